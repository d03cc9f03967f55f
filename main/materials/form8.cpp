/*
 * Lets the user pick a folder and copies the picture selected on the materials tab into it. The
 * constructor builds the controls, connects its own handlers and leaves the shared ones to
 * connectCommonHandlers; choosing a drive moves the folder list, and the folder list fills Text3.
 * 确定 passes a failure text to exportSelected, which copies into whatever folder Text3 names at
 * that moment.
 */
#include "main/materials/form8.h"

#include "main/library/filehelpers.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using filedialogs::button;
using filedialogs::named;
using vex::twipsRect;

Form8::Form8(MaterialTabLink tab, QWidget *parent)
    : MaterialExportDialog(std::move(tab), parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("图片导出后放在下面位置："));
    setFixedSize(vex::twipsSize(4815, 4455));

    Frame1 = named(new QGroupBox(QStringLiteral("请选择导出后图片要存放的位置："), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4575, 3735));
    Drive1 = named(new vex::DriveListBox(Frame1), "Drive1");
    Drive1->setGeometry(twipsRect(120, 300, 4335, 315));
    Dir1 = named(new vex::DirListBox(Frame1), "Dir1");
    Dir1->setGeometry(twipsRect(120, 720, 4335, 2415));
    Text3 = named(new QLineEdit(Frame1), "Text3");
    Text3->setGeometry(twipsRect(120, 3240, 4335, 330));
    filedialogs::setCaptionColor(Text3, filedialogs::darkBlue());

    Command1 = button(this, "Command1", QStringLiteral("确 定"), 840, 3900, 1215, 435);
    Command2 = button(this, "Command2", QStringLiteral("取 消"), 2760, 3900, 1215, 435);

    connect(Dir1, &vex::DirListBox::Click, this, &Form8::Dir1_Click);
    connect(Drive1, &vex::DriveListBox::Change, this, &Form8::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    // Must come after the controls are made, because it uses Drive1, Dir1, Command2 and Text3.
    connectCommonHandlers();
}

void Form8::ShowModal(const MaterialTabLink &tab, QWidget *owner)
{
    Form8 dialog(tab, owner);
    vex::RunModal(&dialog);
}

// Shows the folder on a click as well; the base class does the same when the folder list changes.
void Form8::Dir1_Click() { Text3->setText(Dir1->Path()); }

void Form8::Drive1_Change()
{
    PlayRefreshSound();
    // A drive that cannot be shown is reported and the dialog stays open.
    if (!ShowDriveInFolderList(Drive1, Dir1))
        vex::MsgBox(QStringLiteral("设备不可用！"), vex::vbOKOnly | vex::vbExclamation);
}

void Form8::Command1_Click()
{
    exportSelected(QStringLiteral("导出图片不成功，路径不正确！也可能是此处无法放置。"));
}
