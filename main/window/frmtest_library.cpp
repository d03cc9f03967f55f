#include "main/window/frmtest.h"

#include "main/window/operationbar.h"

#include "common/companions.h"
#include "main/window/decorationsteps.h"

#include "common/effectcategories.h"
#include "common/moduleini.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Effect library tab: the category box, the effect list and its buttons.

namespace {

std::function<void()> g_showFormzy;


QString categoryFolder(const vex::EffectCategory &category)
{
    return vex::AppFile(vex::effectRelativeFolder(category));
}

QString neighbourFolder(const vex::EffectCategory &category)
{
    return vex::AppFile(QStringLiteral("html/最新/") + category.refreshVia);
}

} // namespace

void frmTest::setMoveEffectDialogHook(std::function<void()> showFormzyModally)
{
    g_showFormzy = std::move(showFormzyModally);
}

void frmTest::connectLibrary()
{
    Command25->setToolTip(QStringLiteral("为特效重新命名"));
    Command12->setToolTip(QStringLiteral("刷新当前特效"));
    Command24->setToolTip(QStringLiteral("保存修改"));
    Command23->setToolTip(QStringLiteral("删除选中的特效。"));
    Command26->setToolTip(QStringLiteral("将特效转移"));
    Command22->setToolTip(QStringLiteral("搜索特效"));
    setEffectButtonsEnabled(false);

    // The effect list follows its folder list.
    connect(Dir2, &vex::DirListBox::Change, this, [this] { File2->setPath(Dir2->Path()); });
    // A change of the category from code (the move and new-effect dialogs
    // follow their target) must show that category as a pick does.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmTest::Combo1_Click);
    connect(File2, &vex::FileListBox::Click, this, &frmTest::File2_Click);
    connect(File2, &vex::FileListBox::DblClick, this, &frmTest::File2_DblClick);
    connect(File2, &vex::FileListBox::MouseDown, this, &frmTest::File2_MouseDown);
    connect(Command25, &QPushButton::clicked, this, &frmTest::Command25_Click);
    connect(Command12, &QPushButton::clicked, this, &frmTest::Command12_Click);
    connect(Command24, &QPushButton::clicked, this, &frmTest::Command24_Click);
    connect(Command23, &QPushButton::clicked, this, &frmTest::Command23_Click);
    connect(Command26, &QPushButton::clicked, this, &frmTest::Command26_Click);
    connect(Command22, &QPushButton::clicked, this, &frmTest::Command22_Click);
}

void frmTest::setEffectButtonsEnabled(bool on)
{
    for (QPushButton *b : {Command22, Command23, Command24, Command25, Command26})
        b->setEnabled(on);
}

QString frmTest::namedEffectPath() const
{
    // After a change of category the buttons stay on while the list names
    // nothing: Text4 is then a file of another category that no question
    // names, and no command may touch it.
    const QString name = File2->FileName();
    if (name.isEmpty() || JoinLibraryPath(Dir2->Path(), name) != Text4->text())
        return {};
    return Text4->text();
}

void frmTest::Combo1_Click()
{
    PlayRefreshSound();
    const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText());
    if (!category || !Dir2->setPath(categoryFolder(*category))) {
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    // Dir2 may already show the folder (the load points it there too): the
    // list is the folder's own either way.
    if (File2->Path() != Dir2->Path())
        File2->setPath(Dir2->Path());
    m_operationBar->setTitle(LibraryCountText(File2->ListCount()));
}

void frmTest::File2_Click()
{
    const QString name = File2->FileName();
    if (name.isEmpty())
        return;
    PlayOpenSound();
    setEffectButtonsEnabled(true);
    const QString path = JoinLibraryPath(Dir2->Path(), name);
    m_operationBar->setBanner(name);
    Text4->setText(path);

    if (text1->LoadFileEx(path, vex::RtfFileType::RichText) != vex::LoadResult::Ok) {
        vex::MsgBox(QStringLiteral("出现错误！可能文件已丢失，或者已经转移。“Vexaly”正在试图尝试刷新！"),
                    vex::vbOKOnly | vex::vbExclamation);
        Command12_Click();
        return;
    }
    m_operationBar->setBanner(name);
    m_operationBar->setTitle(LibraryCountText(File2->ListCount()));
}

void frmTest::File2_DblClick()
{
    Command4_Click();
}

void frmTest::File2_MouseDown(int button, int, int, int)
{
    if (button == 2)
        Command1_Click();
}

void frmTest::Command12_Click()
{
    setEffectButtonsEnabled(false);
    PlayRefreshSound();
    const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText());
    if (!category || !RereadFileList(Dir2, File2, neighbourFolder(*category), categoryFolder(*category))) {
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command23_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要删除【") + File2->FileName() + QStringLiteral("】吗？");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) != vex::vbOK)
        return;
    if (!DeleteLibraryFile(namedEffectPath())) {
        vex::MsgBox(QStringLiteral("出现错误！"), vex::vbOKOnly | vex::vbExclamation);
        Command12_Click();
        return;
    }
    m_operationBar->setBanner(BannerSlogan());
    Command12_Click();
}

void frmTest::Command24_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要把窗体中的文本内容保存到【") + File2->FileName()
                             + QStringLiteral("】吗？警告：保存后的内容将替代原来的内容！");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) != vex::vbOK)
        return;
    // The box writes a scratch file and renames it into place, so a failed
    // save leaves the old effect whole.
    const QString path = namedEffectPath();
    if (path.isEmpty() || !text1->SaveFile(path, vex::RtfFileType::RichText))
        vex::MsgBox(QStringLiteral("出现未知错误！"), vex::vbOKCancel | vex::vbCritical);
}

void frmTest::Command25_Click()
{
    PlayButtonSound();
    const QString path = namedEffectPath();
    const std::optional<QString> typed =
        vex::InputBox(QStringLiteral("请输入新名称："), QString(), File2->FileName());
    if (!typed || typed->isEmpty()) {
        vex::MsgBox(QStringLiteral("文件名不能为空"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText());
    if (path.isEmpty() || !category
        || RenameLibraryFile(path, categoryFolder(*category), *typed) != RenameResult::Renamed) {
        vex::MsgBox(InvalidFileNameMessage(), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    Command12_Click();
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command26_Click()
{
    PlayWindowSound();
    if (g_showFormzy)
        g_showFormzy();
}

void frmTest::Command22_Click()
{
    PlayWindowSound();
    // Without a permit the search program ends on its own at once; a
    // settings file that cannot be written is no reason to keep it from
    // trying, as at the window's load.
    WriteIniValueIfPossible(vex::IniPath(), QStringLiteral("自动备份"), QStringLiteral("pnod"),
                            QString::number(kTassomyPermitting));
    vex::StartCompanion(vex::Companion::KeywordSearch);
}
