/*
 * Lists the music or picture files of one folder and plays, shows, renames, deletes, imports or
 * exports them. The chosen kind is kept only as the text of Combo2, and what Command5 does only as
 * its caption, so both texts are program state. A pick in Combo2 moves Dir3, whose change moves
 * File3; a click there stores the full path in m_selectedMaterial, on which the commands act. That
 * path survives a re-read, and disabled buttons are what keep it from being used then. Dialogs
 * reach the tab only through the functions made by link().
 */
#include "main/window/materialstab.h"

#include "main/window/windowcontrols.h"

#include "common/programlayout.h"
#include "main/library/libraryfiles.h"
#include "main/materials/browser2.h"
#include "main/materials/form10.h"
#include "main/materials/form12.h"
#include "main/materials/form3.h"
#include "main/materials/form5.h"
#include "main/materials/form8.h"
#include "main/program/programhost.h"
#include "main/sounds/form6.h"
#include "main/sounds/module1.h"
#include "main/window/decorationsteps.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/formcontrols.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

using vex::named;
using vex::twipsRect;

namespace {

// Serves both as the entry in Combo2 and as the text picturesChosen() compares with, so the two
// cannot drift apart.
QString pictureKind() { return QStringLiteral("图片素材"); }
QString musicFolder() { return vex::layout::full(vex::layout::MusicMaterials); }
QString pictureFolder() { return vex::layout::full(vex::layout::PictureMaterials); }

// These three captions are also the modes of Command5, which Command5_Click() tells apart by
// comparing text; they must stay different from one another.
QString auditionCaption() { return QStringLiteral("试听"); }
QString stopCaption() { return QStringLiteral("停止"); }
QString previewCaption() { return QStringLiteral("预览"); }

// The tab's buttons share one size.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    return windowButton(parent, name, caption, left, top, 615, 375);
}

} // namespace

MaterialsTab::MaterialsTab(QGroupBox *frame, QWidget *dialogOwner)
    : QObject(frame)
    , m_dialogOwner(dialogOwner)
    , Frame2(frame)
{
    setObjectName(QStringLiteral("MaterialsTab"));
    Combo2 = named(new QComboBox(Frame2), "Combo2");
    Combo2->setGeometry(twipsRect(0, 240, 1575, 315));
    Combo2->setToolTip(QStringLiteral("这里选择特效"));
    Combo2->addItems({QStringLiteral("音乐素材"), pictureKind()});
    File3 = named(new vex::FileListBox(Frame2), "File3");
    File3->setGeometry(twipsRect(0, 600, 1605, 3150));
    Command5 = button(Frame2, "Command5", auditionCaption(), 120, 3960);
    Command6 = button(Frame2, "Command6", QStringLiteral("刷新"), 840, 3960);
    Command7 = button(Frame2, "Command7", QStringLiteral("改名"), 120, 4440);
    Command8 = button(Frame2, "Command8", QStringLiteral("删除"), 840, 4440);
    Command9 = button(Frame2, "Command9", QStringLiteral("导入"), 120, 4920);
    Command10 = button(Frame2, "Command10", QStringLiteral("导出"), 840, 4920);
    Dir3 = named(new vex::DirListBox(Frame2), "Dir3");
    Dir3->hide();

    File3->setToolTip(QStringLiteral("选择一个项目"));
    Command5->setToolTip(QStringLiteral("将选中的项目打开，试听音乐时可能速度有点慢。"));
    Command7->setToolTip(QStringLiteral("重新命名"));
    Command8->setToolTip(QStringLiteral("删除"));
    Command9->setToolTip(QStringLiteral("从外部的导入"));
    Command10->setToolTip(QStringLiteral("导出"));
    // Nothing is selected yet; File3_Click() turns these buttons on.
    setMaterialButtonsEnabled(false);

    connect(Dir3, &vex::DirListBox::Change, this, &MaterialsTab::Dir3_Change);
    // The signal activated comes only from a pick by the user, so code that changes the index has
    // to call Combo2_Click() itself, as chooseKind() does.
    connect(Combo2, &QComboBox::activated, this, &MaterialsTab::Combo2_Click);
    connect(File3, &vex::FileListBox::Click, this, &MaterialsTab::File3_Click);
    connect(File3, &vex::FileListBox::DblClick, this, &MaterialsTab::File3_DblClick);
    connect(Command5, &QPushButton::clicked, this, &MaterialsTab::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &MaterialsTab::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &MaterialsTab::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &MaterialsTab::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &MaterialsTab::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &MaterialsTab::Command10_Click);
}

// The functions read the tab when they are called, not when the link is made, so a dialog sees the
// selection of that moment. Once the tab is gone they give an empty text or false.
MaterialTabLink MaterialsTab::link()
{
    // A dialog may outlive the tab when its window goes first.
    QPointer<MaterialsTab> tab(this);
    MaterialTabLink l;
    l.selectedPath = [tab] { return tab ? tab->m_selectedMaterial : QString(); };
    l.selectedName = [tab] { return tab ? tab->File3->FileName() : QString(); };
    l.rereadList = [tab](const QString &folder) { return tab && tab->rereadListIn(folder); };
    return l;
}

// The caller names the folder and Combo2 is not consulted. Unlike rereadMaterialList(), this
// leaves the buttons enabled or disabled as they were.
bool MaterialsTab::rereadListIn(const QString &materialFolder)
{
    return RereadFileList(Dir3, File3, vex::layout::full(vex::layout::SystemFolder), materialFolder,
                          [] { PlayButtonSound(); });
}

Browser2 *MaterialsTab::pictureViewer() const { return m_viewer; }

void MaterialsTab::chooseKind(const QString &kind)
{
    // A kind the box does not hold gives index -1 and an empty text, which picturesChosen() takes
    // as not pictures, so the music folder is shown.
    Combo2->setCurrentIndex(Combo2->findText(kind));
    Combo2_Click();
}

// Moves the lists only: Combo2, the caption of Command5, the buttons and the count stay as they
// are.
void MaterialsTab::showFolder(const QString &folder) { Dir3->setPath(folder); }

QList<QPushButton *> MaterialsTab::buttons() const
{
    return {Command5, Command6, Command7, Command8, Command9, Command10};
}

bool MaterialsTab::picturesChosen() const { return Combo2->currentText() == pictureKind(); }

QString MaterialsTab::chosenMaterialFolder() const { return picturesChosen() ? pictureFolder() : musicFolder(); }

// The detour for a re-read: with pictures chosen the lists go to the music folder first and then
// back to the picture folder.
QString MaterialsTab::otherMaterialFolder() const { return picturesChosen() ? musicFolder() : pictureFolder(); }

// Built from what the lists show now, whereas m_selectedMaterial holds the path from the last
// click or audition.
QString MaterialsTab::listedMaterialPath() const { return JoinLibraryPath(Dir3->Path(), File3->FileName()); }

// Command6 (refresh) and Command9 (import) are left out because they need no selected file.
void MaterialsTab::setMaterialButtonsEnabled(bool on)
{
    for (QPushButton *b : {Command5, Command7, Command8, Command10})
        b->setEnabled(on);
}

// Command5 is not in the list, as it is the button that ends the audition. Unlocking enables
// everything here without asking for a selection; that holds because Command5_Click() takes the
// lock only after it has stored a path and enabled the material buttons.
void MaterialsTab::setMaterialTabLocked(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{File3, Combo2, Command6, Command7, Command8, Command9, Command10})
        w->setEnabled(!locked);
}

void MaterialsTab::showMaterialCount()
{
    emit countTextChanged(QStringLiteral("      本类共收藏了") + QString::number(File3->ListCount())
                          + QStringLiteral("个素材！"));
}

// If the folder cannot be shown, the method returns before the caption, the buttons and the count
// change. After a success the buttons go off, since m_selectedMaterial still names a file of the
// earlier choice.
void MaterialsTab::Combo2_Click()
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

void MaterialsTab::Dir3_Change() { File3->setPath(Dir3->Path()); }

// The path is stored before the buttons are enabled, so that a command never starts without one.
void MaterialsTab::File3_Click()
{
    emit bannerTextChanged(File3->FileName());
    m_selectedMaterial = listedMaterialPath();
    setMaterialButtonsEnabled(true);
    showMaterialCount();
}

// Does whatever the caption of Command5 says, play or show. It cannot stop a song, because File3
// is disabled during an audition.
void MaterialsTab::File3_DblClick() { Command5_Click(); }

// The caption decides the branch. For music it goes round: "试听" plays and becomes "停止", which
// stops and becomes "试听" again. For pictures "预览" stays as it is.
void MaterialsTab::Command5_Click()
{
    PlayButtonSound();
    const QString mode = Command5->text();
    if (mode == auditionCaption()) {
        emit bannerTextChanged(File3->FileName());
        m_selectedMaterial = listedMaterialPath();
        setMaterialButtonsEnabled(true);
        // The audition takes the music player over; the song marks of the
        // music menu stay where they were.
        vex::MciPlayer *MM1 = ProgramHost::current()->soundPlayers(true)->MM1;
        // An earlier audition was only stopped, so its file may still be open. It has to be closed
        // before the new name is set, and the name has to be set before Open, which uses it.
        MM1->setCommand(QStringLiteral("Close"));
        MM1->setFileName(m_selectedMaterial);
        MM1->setCommand(QStringLiteral("Open"));
        MM1->setCommand(QStringLiteral("Play"));
        Command5->setText(stopCaption());
        // Keeps the kind, the list and the file commands still while the song plays.
        setMaterialTabLocked(true);
        Command5->setToolTip(QStringLiteral("停止正在试听的音乐"));
    } else if (mode == stopCaption()) {
        // Stop, not Close: the file stays open in the player.
        ProgramHost::current()->soundPlayers(true)->MM1->setCommand(QStringLiteral("Stop"));
        // No need to ask for the kind here: Combo2 was locked during the audition, so it is still
        // music.
        Command5->setText(auditionCaption());
        setMaterialTabLocked(false);
        Command5->setToolTip(QStringLiteral("试听的音乐"));
    } else if (mode == previewCaption()) {
        // Passes the path of the present selection and also a function from link() that reads the
        // selection whenever it is called later.
        if (!Browser2::ShowPicture(m_viewer, m_dialogOwner, link().selectedPath, m_selectedMaterial))
            vex::MsgBox(QStringLiteral("这个格式的音乐无法试听！"), vex::vbOKCancel | vex::vbCritical);
    }
}

// The buttons go off before the read and stay off even if it fails; m_selectedMaterial keeps its
// old path meanwhile.
bool MaterialsTab::rereadMaterialList()
{
    setMaterialButtonsEnabled(false);
    PlayRefreshSound();
    // Passing through the other kind's folder makes the list read its own
    // folder again; the caption of Command5 stays.
    return RereadFileList(Dir3, File3, otherMaterialFolder(), chosenMaterialFolder());
}

// The slogan replaces the file name in the banner whether or not the read succeeded, as nothing is
// selected any more.
void MaterialsTab::Command6_Click()
{
    const bool reread = rereadMaterialList();
    emit bannerTextChanged(BannerSlogan());
    if (!reread)
        vex::MsgBox(QStringLiteral("！"), vex::vbOKCancel | vex::vbCritical);
}

// The sound is played once on either way: here for pictures, and inside renameMusicMaterial() for
// music.
void MaterialsTab::Command7_Click()
{
    if (picturesChosen()) {
        PlayButtonSound();
        Form5::ShowModal(link(), m_dialogOwner);
        return;
    }
    renameMusicMaterial();
}

void MaterialsTab::renameMusicMaterial()
{
    PlayButtonSound();
    // Cancelling gives no value and is turned into an empty text, so it ends in the same message
    // as an empty name.
    const QString typed = vex::InputBox(QStringLiteral("请输入新名称："), QString(), File3->FileName()).value_or(QString());
    if (typed.isEmpty()) {
        vex::MsgBox(QStringLiteral("文件名不能为空"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    // A music material always becomes a MIDI name, whatever it was before.
    // The name is one plain file name in the music folder and never takes
    // the place of a file already there.
    if (RenameLibraryFile(m_selectedMaterial, musicFolder(), typed + QStringLiteral(".mid")) != RenameResult::Renamed) {
        vex::MsgBox(QStringLiteral("音乐名称为空或不合法！（文件名中不能有“\\ / : ? “ < > |）"),
                    vex::vbOKCancel | vex::vbCritical);
        return;
    }
    // Reads the list again so that the new name appears, and leaves the buttons off until the next
    // click on a file.
    Command6_Click();
    emit bannerTextChanged(BannerSlogan());
}

void MaterialsTab::Command8_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要删除") + QStringLiteral("【") + File3->FileName()
                             + QStringLiteral("】") + QStringLiteral("吗？");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) == vex::vbOK) {
        // If the delete fails, the list is not read again and the selection stays. The same
        // message also covers a deleted file whose folder could not be re-read. Both return before
        // the slogan, so the banner keeps its text; cancelling the question does bring the slogan.
        if (!DeleteLibraryFile(m_selectedMaterial) || !rereadMaterialList()) {
            vex::MsgBox(QStringLiteral("无法删除"), vex::vbOKOnly | vex::vbExclamation);
            return;
        }
    }
    emit bannerTextChanged(BannerSlogan());
}

// The kind picks the dialog. It is handed link() instead of the tab itself, which lets it ask for
// a re-read of a folder without touching the controls.
void MaterialsTab::Command9_Click()
{
    PlayWindowSound();
    if (picturesChosen())
        Form10::ShowModal(link(), m_dialogOwner);
    else
        Form12::ShowModal(link(), m_dialogOwner);
}

// Unlike the import, this button is enabled only after a file was chosen, so the link has a
// selected path to give to the dialog.
void MaterialsTab::Command10_Click()
{
    PlayWindowSound();
    if (picturesChosen())
        Form8::ShowModal(link(), m_dialogOwner);
    else
        Form3::ShowModal(link(), m_dialogOwner);
}
