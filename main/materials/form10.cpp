/*
 * Lets the user browse drives and folders for a picture, preview it and copy it into the picture
 * materials. The format options set the pattern of the file list, and a click in that list writes
 * the full path into Text1. Preview reads the path back from there, while import goes to the
 * inherited importInto. The constructor builds the controls, connects them and only then checks
 * the first option, an order the initial file filter depends on.
 */
#include "main/materials/form10.h"

#include "common/companions.h"
#include "common/programlayout.h"
#include "main/library/filehelpers.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "main/materials/browser2.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/launcher.h"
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

Form10::Form10(MaterialTabLink tab, QWidget *parent)
    : MaterialImportDialog(std::move(tab), parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("导入图片"));
    setFixedSize(vex::twipsSize(7215, 4515));

    Drive1 = named(new vex::DriveListBox(this), "Drive1");
    Drive1->setGeometry(twipsRect(120, 120, 3015, 315));
    Dir1 = named(new vex::DirListBox(this), "Dir1");
    Dir1->setGeometry(twipsRect(120, 540, 3015, 3255));
    Label1 = named(new QLabel(QStringLiteral("请选择要导入的图片名称。可以双击直接预览"), this), "Label1");
    Label1->setGeometry(twipsRect(3240, 120, 3855, 255));
    filedialogs::setCaptionColor(Label1, filedialogs::darkRed());
    File1 = named(new vex::FileListBox(this), "File1");
    File1->setGeometry(twipsRect(3240, 420, 3855, 2655));
    // Beyond the right edge: it only carries the path.
    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setGeometry(twipsRect(7455, 120, 2895, 285));

    Frame1 = named(new QGroupBox(QStringLiteral("图片格式："), this), "Frame1");
    Frame1->setGeometry(twipsRect(3240, 3120, 3855, 675));
    // Created in the order they stand from left to right, so Option3 comes before Option2. Each
    // starts 915 twips after the last: 120, 1035, 1950, 2865.
    Option1 = option(Frame1, "Option1", QStringLiteral(".gif"), 120, 300, 855, 315);
    Option3 = option(Frame1, "Option3", QStringLiteral(".jpg"), 1035, 300, 855, 315);
    Option2 = option(Frame1, "Option2", QStringLiteral(".bmp"), 1950, 300, 855, 315);
    Option4 = option(Frame1, "Option4", QStringLiteral(" 全部"), 2865, 300, 915, 315);
    auto *kinds = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option3, Option2, Option4}) {
        filedialogs::setCaptionColor(o, filedialogs::red());
        kinds->addButton(o);
    }

    Command1 = button(this, "Command1", QStringLiteral("确 定"), 120, 3900, 1215, 495);
    Command4 = button(this, "Command4", QStringLiteral("预 览"), 1560, 3900, 1215, 495);
    Command3 = button(this, "Command3", QStringLiteral("说 明"), 3000, 3900, 1215, 495);
    Command5 = button(this, "Command5", QStringLiteral("搜 索"), 4440, 3900, 1215, 495);
    Command2 = button(this, "Command2", QStringLiteral("关 闭"), 5880, 3900, 1215, 495);

    // Runs once the controls exist. This constructor itself makes no connection for Dir1 or
    // Command2.
    connectCommonHandlers();
    // toggled reports the option switched off as well as the one switched on; without the test,
    // the old option's pattern would be set too.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Drive1, &vex::DriveListBox::Change, this, &Form10::Drive1_Change);
    connect(File1, &vex::FileListBox::Click, this, &Form10::File1_Click);
    connect(File1, &vex::FileListBox::DblClick, this, &Form10::File1_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form10::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Form10::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form10::Command5_Click);
    // Must come last: checking Option1 emits toggled, and only with the connections in place does
    // that reach Option1_Click and set the pattern to *.gif.
    Form_Load();
}

void Form10::ShowModal(const MaterialTabLink &tab, QWidget *owner)
{
    // On the stack, so the dialog and its controls are gone once the modal run ends; each call
    // starts afresh with .gif chosen.
    Form10 dialog(tab, owner);
    vex::RunModal(&dialog);
}

void Form10::Form_Load() { Option1->setChecked(true); }

void Form10::Option1_Click() { File1->setPattern(QStringLiteral("*.gif")); }
void Form10::Option2_Click() { File1->setPattern(QStringLiteral("*.bmp")); }
void Form10::Option3_Click() { File1->setPattern(QStringLiteral("*.jpg")); }
void Form10::Option4_Click() { File1->setPattern(QStringLiteral("*.*")); }

void Form10::Drive1_Change()
{
    PlayRefreshSound();
    if (!ShowDriveInFolderList(Drive1, Dir1))
        vex::MsgBox(QStringLiteral("设备不可用！"), vex::vbOKOnly | vex::vbExclamation);
}

void Form10::File1_Click()
{
    PlayOpenSound();
    // With Dir1 at "/home/a" and "b.gif" clicked, Text1 becomes "/home/a/b.gif". The path is put
    // together at the click, not when the preview uses it.
    Text1->setText(JoinLibraryPath(Dir1->Path(), File1->FileName()));
}

// Adds no path of its own: the preview shows what Text1 holds, so File1_Click has to have filled
// it before.
void Form10::File1_DblClick() { Command4_Click(); }

void Form10::Command1_Click()
{
    PlayButtonSound();
    // Neither outcome closes the dialog from here: success adds no message, failure shows one.
    if (!importInto(vex::layout::full(vex::layout::PictureMaterials)))
        vex::MsgBox(QStringLiteral("导入图片不成功！"), vex::vbOKOnly | vex::vbExclamation);
}

void Form10::Command4_Click()
{
    PlayWindowSound();
    // Text1 is passed as it stands, even when empty; this handler makes no check of its own.
    Browser2::ShowModalPicture(this, m_tab.selectedPath, Text1->text());
}

void Form10::Command3_Click()
{
    PlayButtonSound();
    vex::MsgBox(QStringLiteral("在左边选择图片所在的驱动器和文件夹，在右边的列表中单击要导入的图片，"
                               "再按“确 定”，图片就复制到图片素材中了。双击图片或按“预 览”可以先看一看。"
                               "导入后窗口不关闭，可以接着导入下一张。"),
                vex::vbOKOnly);
}

void Form10::Command5_Click()
{
    PlayWindowSound();
    vex::StartCompanion(vex::Companion::SearchAssistant);
}
