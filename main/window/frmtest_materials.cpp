#include "main/window/frmtest.h"

#include "main/window/operationbar.h"

#include "common/programlayout.h"
#include "main/window/decorationsteps.h"

#include "main/sounds/form6.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// Materials tab: music and picture materials. The caption of Command5 is the
// tab's mode ("试听" music idle, "停止" auditioning, "预览" pictures), so its
// click acts on the caption, not on the kind box.

namespace {

std::function<void()> g_showForm12;
std::function<void()> g_showForm10;
std::function<void()> g_showForm3;
std::function<void()> g_showForm8;
std::function<void()> g_showForm5;
std::function<bool(const QString &)> g_showBrowser2;

void runHook(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

QString pictureKind() { return QStringLiteral("图片素材"); }
QString musicFolder() { return vex::layout::full(vex::layout::MusicMaterials); }
QString pictureFolder() { return vex::layout::full(vex::layout::PictureMaterials); }

QString auditionCaption() { return QStringLiteral("试听"); }
QString stopCaption() { return QStringLiteral("停止"); }
QString previewCaption() { return QStringLiteral("预览"); }

} // namespace

void frmTest::setImportMusicDialogHook(std::function<void()> show) { g_showForm12 = std::move(show); }
void frmTest::setImportPicturesDialogHook(std::function<void()> show) { g_showForm10 = std::move(show); }
void frmTest::setExportMusicDialogHook(std::function<void()> show) { g_showForm3 = std::move(show); }
void frmTest::setExportPictureDialogHook(std::function<void()> show) { g_showForm8 = std::move(show); }
void frmTest::setRenamePictureDialogHook(std::function<void()> show) { g_showForm5 = std::move(show); }
void frmTest::setPictureViewerHook(std::function<bool(const QString &)> show) { g_showBrowser2 = std::move(show); }

void frmTest::connectMaterials()
{
    File3->setToolTip(QStringLiteral("选择一个项目"));
    Command5->setToolTip(QStringLiteral("将选中的项目打开，试听音乐时可能速度有点慢。"));
    Command7->setToolTip(QStringLiteral("重新命名"));
    Command8->setToolTip(QStringLiteral("删除"));
    Command9->setToolTip(QStringLiteral("从外部的导入"));
    Command10->setToolTip(QStringLiteral("导出"));
    setMaterialButtonsEnabled(false);

    connect(Dir3, &vex::DirListBox::Change, this, &frmTest::Dir3_Change);
    connect(Combo2, &QComboBox::activated, this, &frmTest::Combo2_Click);
    connect(File3, &vex::FileListBox::Click, this, &frmTest::File3_Click);
    connect(File3, &vex::FileListBox::DblClick, this, &frmTest::File3_DblClick);
    connect(Command5, &QPushButton::clicked, this, &frmTest::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmTest::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmTest::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frmTest::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frmTest::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &frmTest::Command10_Click);
}

bool frmTest::picturesChosen() const { return Combo2->currentText() == pictureKind(); }

QString frmTest::chosenMaterialFolder() const { return picturesChosen() ? pictureFolder() : musicFolder(); }

QString frmTest::otherMaterialFolder() const { return picturesChosen() ? musicFolder() : pictureFolder(); }

QString frmTest::selectedMaterialPath() const { return JoinLibraryPath(Dir3->Path(), File3->FileName()); }

void frmTest::setMaterialButtonsEnabled(bool on)
{
    for (QPushButton *b : {Command5, Command7, Command8, Command10})
        b->setEnabled(on);
}

void frmTest::setMaterialTabLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{File3, Combo2, Command6, Command7, Command8, Command9, Command10})
        w->setEnabled(!locked);
}

void frmTest::showMaterialCount()
{
    m_operationBar->setTitle(QStringLiteral("      本类共收藏了") + QString::number(File3->ListCount()) + QStringLiteral("个素材！"));
}

void frmTest::Combo2_Click()
{
    PlayRefreshSound();
    if (!Dir3->setPath(chosenMaterialFolder())) {
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    Command5->setText(picturesChosen() ? previewCaption() : auditionCaption());
    setMaterialButtonsEnabled(false);
    showMaterialCount();
}

void frmTest::Dir3_Change() { File3->setPath(Dir3->Path()); }

void frmTest::File3_Click()
{
    m_operationBar->setBanner(File3->FileName());
    Text6->setText(selectedMaterialPath());
    setMaterialButtonsEnabled(true);
    showMaterialCount();
}

void frmTest::File3_DblClick() { Command5_Click(); }

void frmTest::Command5_Click()
{
    PlayButtonSound();
    const QString mode = Command5->text();
    if (mode == auditionCaption()) {
        m_operationBar->setBanner(File3->FileName());
        Text6->setText(selectedMaterialPath());
        setMaterialButtonsEnabled(true);
        // The audition takes the music player over; the song marks of the
        // music menu stay where they were.
        vex::MciPlayer *MM1 = Form6::instance()->MM1;
        MM1->setCommand(QStringLiteral("Close"));
        MM1->setFileName(Text6->text());
        MM1->setCommand(QStringLiteral("Open"));
        MM1->setCommand(QStringLiteral("Play"));
        Command5->setText(stopCaption());
        setMaterialTabLocked(true);
        Command5->setToolTip(QStringLiteral("停止正在试听的音乐"));
    } else if (mode == stopCaption()) {
        // Stop, not Close: the file stays open in the player.
        Form6::instance()->MM1->setCommand(QStringLiteral("Stop"));
        Command5->setText(auditionCaption());
        setMaterialTabLocked(false);
        Command5->setToolTip(QStringLiteral("试听的音乐"));
    } else if (mode == previewCaption()) {
        if (g_showBrowser2 && !g_showBrowser2(Text6->text()))
            vex::MsgBox(QStringLiteral("这个格式的音乐无法试听！"), vex::vbOKCancel | vex::vbCritical);
    }
}

bool frmTest::rereadMaterialList()
{
    setMaterialButtonsEnabled(false);
    PlayRefreshSound();
    // Passing through the other kind's folder makes the list read its own
    // folder again; the caption of Command5 stays.
    return RereadFileList(Dir3, File3, otherMaterialFolder(), chosenMaterialFolder());
}

void frmTest::Command6_Click()
{
    const bool reread = rereadMaterialList();
    m_operationBar->setBanner(BannerSlogan());
    if (!reread)
        vex::MsgBox(QStringLiteral("！"), vex::vbOKCancel | vex::vbCritical);
}

void frmTest::Command7_Click()
{
    if (picturesChosen()) {
        PlayButtonSound();
        runHook(g_showForm5);
        return;
    }
    renameMusicMaterial();
}

void frmTest::renameMusicMaterial()
{
    PlayButtonSound();
    const QString typed = vex::InputBox(QStringLiteral("请输入新名称："), QString(), File3->FileName()).value_or(QString());
    if (typed.isEmpty()) {
        vex::MsgBox(QStringLiteral("文件名不能为空"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    // A music material always becomes a MIDI name, whatever it was before.
    // The name is one plain file name in the music folder and never takes
    // the place of a file already there.
    if (RenameLibraryFile(Text6->text(), musicFolder(), typed + QStringLiteral(".mid")) != RenameResult::Renamed) {
        vex::MsgBox(QStringLiteral("音乐名称为空或不合法！（文件名中不能有“\\ / : ? “ < > |）"),
                    vex::vbOKCancel | vex::vbCritical);
        return;
    }
    Command6_Click();
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command8_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要删除") + QStringLiteral("【") + File3->FileName()
                             + QStringLiteral("】") + QStringLiteral("吗？");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) == vex::vbOK) {
        if (!DeleteLibraryFile(Text6->text()) || !rereadMaterialList()) {
            vex::MsgBox(QStringLiteral("无法删除"), vex::vbOKOnly | vex::vbExclamation);
            return;
        }
    }
    m_operationBar->setBanner(BannerSlogan());
}

void frmTest::Command9_Click()
{
    PlayWindowSound();
    runHook(picturesChosen() ? g_showForm10 : g_showForm12);
}

void frmTest::Command10_Click()
{
    PlayWindowSound();
    runHook(picturesChosen() ? g_showForm8 : g_showForm3);
}
