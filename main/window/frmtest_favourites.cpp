#include "main/window/frmtest.h"

#include "main/window/operationbar.h"

#include "main/window/decorationsteps.h"

#include "common/effectcategories.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Favourites tab: the favourites list and its buttons.

namespace {

std::function<void()> g_showForm7;
std::function<void()> g_showForm4;


QString favouritesFolder() { return vex::AppFile(vex::userCategoryRelativeFolder()); }

} // namespace

void frmTest::setNewEffectDialogHook(std::function<void()> showForm7Modally)
{
    g_showForm7 = std::move(showForm7Modally);
}

void frmTest::setExportFavouriteDialogHook(std::function<void()> showForm4Modally)
{
    g_showForm4 = std::move(showForm4Modally);
}

void frmTest::connectFavourites()
{
    Command15->setToolTip(QStringLiteral("将选中的项目改名"));
    Command16->setToolTip(QStringLiteral("刷新当前“收藏”"));
    Command18->setToolTip(QStringLiteral("将修改的内容保存"));
    Command17->setToolTip(QStringLiteral("删除“收藏”中的特效或文本。"));
    Command19->setToolTip(QStringLiteral("将窗体中的文本导入到“收藏”中"));
    Command20->setToolTip(QStringLiteral("将“收藏”中的文本导出"));
    setFavouriteButtonsEnabled(false);

    connect(Dir1, &vex::DirListBox::Change, this, [this] { File1->setPath(Dir1->Path()); });
    connect(menuSctx, &QAction::triggered, this, &frmTest::menuSctx_Click);
    connect(File1, &vex::FileListBox::Click, this, &frmTest::File1_Click);
    connect(File1, &vex::FileListBox::DblClick, this, &frmTest::File1_DblClick);
    connect(File1, &vex::FileListBox::MouseDown, this, &frmTest::File1_MouseDown);
    connect(Command15, &QPushButton::clicked, this, &frmTest::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &frmTest::Command16_Click);
    connect(Command18, &QPushButton::clicked, this, &frmTest::Command18_Click);
    connect(Command17, &QPushButton::clicked, this, &frmTest::Command17_Click);
    connect(Command19, &QPushButton::clicked, this, &frmTest::Command19_Click);
    connect(Command20, &QPushButton::clicked, this, &frmTest::Command20_Click);
}

void frmTest::setFavouriteButtonsEnabled(bool on)
{
    for (QPushButton *b : {Command15, Command17, Command18, Command19, Command20})
        b->setEnabled(on);
}

void frmTest::File1_Click()
{
    const QString name = File1->FileName();
    if (name.isEmpty())
        return;
    m_operationBar->setBanner(name);
    Text2->setText(JoinLibraryPath(Dir1->Path(), name));
    setFavouriteButtonsEnabled(true);
    Text3->setText(QStringLiteral("1"));
    m_operationBar->setTitle(LibraryCountText(File1->ListCount()));

    PlayOpenSound();
    vex::LoadResult loaded = text1->LoadFileEx(Text2->text(), vex::RtfFileType::RichText);
    // Pages and texts that the search assistant copied in are no rich text.
    if (loaded == vex::LoadResult::NotRichText)
        loaded = text1->LoadFileEx(Text2->text(), vex::RtfFileType::PlainText);
    if (loaded != vex::LoadResult::Ok)
        vex::MsgBox(QStringLiteral("出现未知错误！"), vex::vbOKCancel | vex::vbCritical);
}

void frmTest::File1_DblClick()
{
    Command4_Click();
}

void frmTest::File1_MouseDown(int button, int, int, int)
{
    if (button == 2)
        Command1_Click();
}

bool frmTest::rereadFavourites()
{
    m_operationBar->setBanner(BannerSlogan());
    for (QPushButton *b : {Command15, Command17, Command19, Command18, Command20})
        b->setEnabled(false);
    const bool ok = RereadFileList(Dir1, File1, vex::AppFile(QStringLiteral("system")), favouritesFolder(),
                                   [] { PlayRefreshSound(); });
    Text3->setText(QStringLiteral("0"));
    return ok;
}

void frmTest::Command16_Click()
{
    rereadFavourites();
}

void frmTest::Command15_Click()
{
    PlayButtonSound();
    const std::optional<QString> typed =
        vex::InputBox(QStringLiteral("请输入新名称："), QString(), File1->FileName());
    if (!typed || typed->isEmpty()) {
        vex::MsgBox(QStringLiteral("文件名不能为空!"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    if (RenameLibraryFile(Text2->text(), favouritesFolder(), *typed) != RenameResult::Renamed) {
        vex::MsgBox(InvalidFileNameMessage(), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    rereadFavourites();
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command17_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要删除【") + File1->FileName() + QStringLiteral("】吗？");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) == vex::vbOK) {
        if (!DeleteLibraryFile(Text2->text()) || !rereadFavourites()) {
            vex::MsgBox(QStringLiteral("出现求知错误！"), vex::vbOKCancel | vex::vbCritical);
            return;
        }
        Command17->setEnabled(false);
    }
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command18_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要把窗体中的文本内容保存到【") + File1->FileName()
                             + QStringLiteral("】吗？警告：保存后的内容将替代原来的内容！");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) != vex::vbOK)
        return;
    // Text2 keeps the last favourite after a refresh, when the question names
    // none: only a selected favourite is written. The box writes a scratch
    // file and renames it into place, so a failed save leaves the old file.
    const bool selected = Text3->text() == QStringLiteral("1");
    if (!selected || !text1->SaveFile(Text2->text(), vex::RtfFileType::RichText))
        vex::MsgBox(QStringLiteral("出现求知错误！"), vex::vbOKCancel | vex::vbCritical);
}

void frmTest::Command19_Click()
{
    PlayWindowSound();
    if (g_showForm7)
        g_showForm7();
}

void frmTest::Command20_Click()
{
    PlayWindowSound();
    if (g_showForm4)
        g_showForm4();
}

void frmTest::menuSctx_Click()
{
    if (g_showForm7)
        g_showForm7();
}
