/*
 * Renames the picture selected on the materials tab, leaving its bytes alone and giving it the
 * typed name plus the extension of the ticked option. The constructor ends in Form_Load, so an
 * extension is ticked before the dialog shows. 确定 runs Command1_Click, which hands over to
 * renamePicture: that renames the file in the picture materials folder, then has the tab reread
 * the folder through m_tab. A failed step leaves the dialog open for another name.
 */
#include "main/materials/form5.h"

#include "common/programlayout.h"
#include "main/library/filehelpers.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

Form5::Form5(MaterialTabLink tab, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_tab(std::move(tab))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("为图片改名"));
    setFixedSize(vex::twipsSize(4575, 2775));

    Frame1 = named(new QGroupBox(QStringLiteral("请输入新名称："), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4335, 735));
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setGeometry(twipsRect(120, 300, 4095, 330));
    Text1->setFont(filedialogs::systemFont(QStringLiteral("宋体"), 10.5));

    Frame2 = named(new QGroupBox(QStringLiteral("图片格式为："), this), "Frame2");
    Frame2->setGeometry(twipsRect(120, 900, 4335, 735));
    Option1 = option(Frame2, "Option1", QStringLiteral(".gif"), 240, 300, 975, 315);
    Option3 = option(Frame2, "Option3", QStringLiteral(".jpg"), 1320, 300, 975, 315);
    Option4 = option(Frame2, "Option4", QStringLiteral(".dib"), 2400, 300, 975, 315);
    Option2 = option(Frame2, "Option2", QStringLiteral(".bmp"), 3480, 300, 735, 315);
    // Hidden, so the user cannot tick .bmp, although chosenExtension still looks at it.
    Option2->setVisible(false);
    // The group keeps the four options exclusive, so one tick decides the extension.
    auto *kinds = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option3, Option4, Option2}) {
        filedialogs::setCaptionColor(o, filedialogs::red());
        kinds->addButton(o);
    }

    Command1 = button(this, "Command1", QStringLiteral("确定"), 240, 1860, 1215, 495);
    Command2 = button(this, "Command2", QStringLiteral("取消"), 1680, 1860, 1215, 495);
    Command3 = button(this, "Command3", QStringLiteral("警告"), 3120, 1860, 1215, 495);

    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    Form_Load();
}

void Form5::ShowModal(const MaterialTabLink &tab, QWidget *owner)
{
    Form5 dialog(tab, owner);
    vex::RunModal(&dialog);
}

// Ticks .gif, so chosenExtension has an answer from the start.
void Form5::Form_Load() { Option1->setChecked(true); }

QString Form5::chosenExtension() const
{
    // The caption itself is returned, dot included (Option3 gives ".jpg"), so changing an option's
    // caption changes the file name that gets written.
    for (QRadioButton *o : {Option1, Option2, Option3, Option4})
        if (o->isChecked())
            return o->text();
    return {};
}

bool Form5::renamePicture()
{
    // A dialog whose link serves no tab stops here, before the disk is touched.
    if (!m_tab.servesATab())
        return false;
    // The bytes stay as they are whatever the extension; a name already in
    // the folder is never replaced.
    const QString newName = Text1->text() + chosenExtension();
    const QString folder = vex::layout::full(vex::layout::PictureMaterials);
    // With "photo" typed and .jpg ticked this asks for photo.jpg; every result other than Renamed
    // counts as a failure.
    if (RenameLibraryFile(m_tab.path(), folder, newName) != RenameResult::Renamed)
        return false;
    return m_tab.reread(folder);
}

void Form5::Command1_Click()
{
    PlayButtonSound();
    // Tested before the extension is added: an empty box would otherwise ask for a file called
    // just ".gif".
    if (Text1->text().isEmpty()) {
        vex::MsgBox(QStringLiteral("图片名称不能为空！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    if (!renamePicture()) {
        vex::MsgBox(QStringLiteral("图片名称不合法！（文件名中不能有\\ / : ? “ < > | *）或是已有这个名称，请令行起名！"),
                    vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    accept();
}

void Form5::Command2_Click()
{
    PlayButtonSound();
    reject();
}

void Form5::Command3_Click()
{
    vex::MsgBox(QStringLiteral("格式改变不正确可能导致图片不可用！"), vex::vbOKOnly | vex::vbExclamation);
}
