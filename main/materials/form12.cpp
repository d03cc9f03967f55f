/*
 * Lets the user find a music file by drive, folder and format and copy it into the music
 * materials. The format options switch the file list's pattern, a click puts the joined path into
 * Text1, and Command1 gives the target folder to the inherited importInto. The first pattern is
 * set directly in the constructor, because the default option is checked before its handler is
 * connected.
 */
#include "main/materials/form12.h"

#include "common/programlayout.h"
#include "main/library/filehelpers.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

Form12::Form12(MaterialTabLink tab, QWidget *parent)
    : MaterialImportDialog(std::move(tab), parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("导入音乐"));
    setFixedSize(vex::twipsSize(6615, 4215));

    Drive1 = named(new vex::DriveListBox(this), "Drive1");
    Drive1->setGeometry(twipsRect(120, 120, 3015, 315));
    Dir1 = named(new vex::DirListBox(this), "Dir1");
    Dir1->setGeometry(twipsRect(120, 540, 3015, 3495));
    Label1 = named(new QLabel(QStringLiteral("请选择要导入的音乐名称。"), this), "Label1");
    Label1->setGeometry(twipsRect(3240, 120, 3255, 255));
    Label1->setFont(filedialogs::systemFont(QStringLiteral("楷体_GB2312"), 10.5));
    filedialogs::setCaptionColor(Label1, filedialogs::darkRed());
    File1 = named(new vex::FileListBox(this), "File1");
    File1->setGeometry(twipsRect(3240, 420, 3255, 2415));
    Text1 = named(new QLineEdit(this), "Text1");
    // The left edge at 6855 lies past the dialog's width of 6615 twips, so the box is out of sight
    // and just holds the path.
    Text1->setGeometry(twipsRect(6855, 120, 2895, 285));

    Frame1 = named(new QGroupBox(QStringLiteral("音乐格式："), this), "Frame1");
    Frame1->setGeometry(twipsRect(3240, 2940, 3255, 1095));
    Option1 = option(Frame1, "Option1", QStringLiteral(".MID"), 120, 300, 1215, 315);
    Option3 = option(Frame1, "Option3", QStringLiteral(".AVI"), 1560, 300, 1215, 315);
    auto *kinds = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option3}) {
        filedialogs::setCaptionColor(o, filedialogs::red());
        kinds->addButton(o);
    }
    // No handler of this class hears this yet, so the pattern has to be set separately below; the
    // two must agree.
    Option1->setChecked(true);
    Command1 = button(Frame1, "Command1", QStringLiteral("确 定"), 120, 660, 1215, 375);
    Command2 = button(Frame1, "Command2", QStringLiteral("关 闭"), 1560, 660, 1215, 375);

    connectCommonHandlers();
    File1->setPattern(QStringLiteral("*.mid"));

    // The option switched off emits toggled as well, and just the one switched on may set the
    // pattern.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Drive1, &vex::DriveListBox::Change, this, &Form12::Drive1_Change);
    connect(File1, &vex::FileListBox::Click, this, &Form12::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
}

void Form12::ShowModal(const MaterialTabLink &tab, QWidget *owner)
{
    Form12 dialog(tab, owner);
    vex::RunModal(&dialog);
}

void Form12::Option1_Click() { File1->setPattern(QStringLiteral("*.mid")); }
void Form12::Option3_Click() { File1->setPattern(QStringLiteral("*.avi")); }

void Form12::Drive1_Change()
{
    // The box offers OK and Cancel, but the answer is not used: either way the handler ends.
    if (!ShowDriveInFolderList(Drive1, Dir1))
        vex::MsgBox(QStringLiteral("设备不可用！"), vex::vbOKCancel | vex::vbCritical);
}

void Form12::File1_Click()
{
    PlayRefreshSound();
    // A folder that already ends in a slash gets no second one: "/m/" and "a.mid" give "/m/a.mid".
    Text1->setText(JoinLibraryPath(Dir1->Path(), File1->FileName()));
}

void Form12::Command1_Click()
{
    PlayButtonSound();
    // importInto is given the target folder but no source, so the source has to come from the
    // dialog's own state.
    if (!importInto(vex::layout::full(vex::layout::MusicMaterials)))
        vex::MsgBox(QStringLiteral("无法导入音乐！可能路径不对。"), vex::vbOKOnly | vex::vbExclamation);
}
