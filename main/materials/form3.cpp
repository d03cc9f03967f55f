/*
 * Lets the user pick a folder by drive and directory for exporting music from the materials tab.
 * The constructor creates the controls, then connects the drive list, the confirm button and the
 * shared handlers. Confirming goes straight to the inherited exportSelected, so this class does
 * none of the copying itself.
 */
#include "main/materials/form3.h"

#include "main/library/filehelpers.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using filedialogs::button;
using filedialogs::named;
using vex::twipsRect;

Form3::Form3(MaterialTabLink tab, QWidget *parent)
    : MaterialExportDialog(std::move(tab), parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("导出音乐"));
    setFixedSize(vex::twipsSize(4815, 4815));

    Frame1 = named(new QGroupBox(QStringLiteral("音乐导出后放在下面位置："), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4575, 4095));
    Label1 = named(new QLabel(QStringLiteral("音乐导出后放在下面位置："), Frame1), "Label1");
    Label1->setGeometry(twipsRect(120, 300, 4335, 255));
    Label1->setFont(filedialogs::systemFont(QStringLiteral("楷体_GB2312"), 10.5));
    Drive1 = named(new vex::DriveListBox(Frame1), "Drive1");
    Drive1->setGeometry(twipsRect(120, 660, 4335, 315));
    Dir1 = named(new vex::DirListBox(Frame1), "Dir1");
    Dir1->setGeometry(twipsRect(120, 1080, 4335, 2415));
    Text3 = named(new QLineEdit(Frame1), "Text3");
    Text3->setGeometry(twipsRect(120, 3600, 4335, 330));
    // The user can read and copy the text but not type a folder; setText from code still works.
    Text3->setReadOnly(true);

    Command1 = button(this, "Command1", QStringLiteral("确定"), 840, 4260, 1215, 435);
    Command2 = button(this, "Command2", QStringLiteral("取消"), 2760, 4260, 1215, 435);

    connect(Drive1, &vex::DriveListBox::Change, this, &Form3::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    // Called once the lists, Text3 and both buttons exist. This constructor itself makes no
    // connection for Dir1 or Command2.
    connectCommonHandlers();
}

void Form3::ShowModal(const MaterialTabLink &tab, QWidget *owner)
{
    Form3 dialog(tab, owner);
    vex::RunModal(&dialog);
}

void Form3::Drive1_Change()
{
    PlayRefreshSound();
    // OK and Cancel have the same effect here, as the answer is not used.
    if (!ShowDriveInFolderList(Drive1, Dir1))
        vex::MsgBox(QStringLiteral("设备不可用！"), vex::vbOKCancel | vex::vbCritical);
}

void Form3::Command1_Click()
{
    // The text reports a failed export; it is handed over with the call, and this handler shows no
    // message itself.
    exportSelected(QStringLiteral("导出音乐不成功，路径不正确！也可能是此处无法放置。"));
}
