/*
 * Saves the text of the main window's editor as a rich text file in the folder of a chosen
 * category. The row picked in Combo1 is turned into a folder, joined with the typed name and
 * passed to the editor's own save. After a successful save the main window's category box can be
 * moved to the same category. The dialog closes on success and stays open on a refused name or a
 * failed save.
 */
#include "main/library/form7.h"

#include "common/effectcategories.h"
#include "main/window/frmtest.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "main/library/filedialogs.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

Form7::Form7(frmTest *mainWindow, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("将窗体中的文本生成新特效"));
    setFixedSize(vex::twipsSize(5055, 3135));

    Frame2 = named(new QGroupBox(QStringLiteral("类型"), this), "Frame2");
    Frame2->setGeometry(twipsRect(120, 60, 4815, 735));
    Combo1 = named(new QComboBox(Frame2), "Combo1");
    Combo1->setGeometry(twipsRect(240, 300, 4335, 300));
    Combo1->setFont(filedialogs::systemFont(QStringLiteral("宋体"), 9.75));
    Combo1->setToolTip(QStringLiteral("这里选择特效"));
    for (const vex::EffectCategory &category : vex::EffectCategories())
        Combo1->addItem(category.name);
    // The user category is not taken from the category list, so it is added by hand as the last
    // row. TargetFolder likewise treats it apart.
    Combo1->addItem(vex::userCategoryName());

    Frame1 = named(new QGroupBox(QStringLiteral("要生成特效的名称"), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 900, 4815, 1335));
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setGeometry(twipsRect(240, 300, 4335, 375));
    Text1->setFont(filedialogs::systemFont(QStringLiteral("宋体"), 10.5));
    Option1 = option(Frame1, "Option1", QStringLiteral("跟踪目标"), 360, 840, 1695, 375);
    filedialogs::setCaptionColor(Option1, filedialogs::darkRed());
    Option2 = option(Frame1, "Option2", QStringLiteral("不跟踪目标"), 2400, 840, 1695, 375);
    auto *follow = new QButtonGroup(this);
    follow->addButton(Option1);
    follow->addButton(Option2);
    Option1->setChecked(true);

    Command4 = button(this, "Command4", QStringLiteral("完成"), 960, 2400, 1215, 495);
    Command2 = button(this, "Command2", QStringLiteral("退出"), 2760, 2400, 1215, 495);

    connect(Command4, &QPushButton::clicked, this, &Form7::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    Form_Load();
}

void Form7::ShowModal(frmTest *mainWindow)
{
    // The main window is passed twice: once as the source of the editor and category box, once as
    // the dialog's parent.
    Form7 dialog(mainWindow, mainWindow);
    vex::RunModal(&dialog);
}

// Matches the row by its displayed text, so Combo1 must be filled from the same names. The empty
// result for an unknown row is what makes saveNewEffect refuse it.
QString Form7::TargetFolder(const QString &row)
{
    if (row == vex::userCategoryName())
        return vex::AppFile(vex::userCategoryRelativeFolder());
    if (const vex::EffectCategory *category = vex::findEffectCategory(row))
        return vex::AppFile(vex::effectRelativeFolder(*category));
    return {};
}

// Needs a category list with at least one entry, and Combo1 already filled, since the row is
// selected by its text.
void Form7::Form_Load() { Combo1->setCurrentText(vex::EffectCategories().first().name); }

// Checks everything before the editor writes, and plays the sound and follows the category only
// once the file is saved. A false result does not say which step failed.
bool Form7::saveNewEffect()
{
    const QString folder = TargetFolder(Combo1->currentText());
    const QString name = Text1->text();
    // The name is taken as typed, but only as one file of the chosen folder.
    if (!m_main || folder.isEmpty() || !IsListedFileName(name))
        return false;
    if (!m_main->editorBox()->SaveFile(JoinLibraryPath(folder, name), vex::RtfFileType::RichText))
        return false;
    PlayButtonSound();
    // 用户自添加 has no row in the main window's category box: following it
    // changes nothing there; the favourites tab shows the file at its next
    // refresh.
    if (Option1->isChecked()) {
        // Combo1 here is read from the dialog, while the box set below belongs to the main window.
        if (const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText()))
            m_main->Combo1->setCurrentText(category->name);
    }
    return true;
}

void Form7::Command4_Click()
{
    PlayButtonSound();
    // An empty name is caught before the save so that it gets its own message and the focus
    // returns to the name field.
    if (Text1->text().isEmpty()) {
        vex::MsgBox(QStringLiteral("文件名不能为空！"), vex::vbOKOnly | vex::vbExclamation);
        Text1->setEnabled(true);
        Text1->setFocus();
        return;
    }
    if (!saveNewEffect()) {
        vex::MsgBox(QStringLiteral("文件名称不合法！文件名中不能有“\\ / : ? “ < > | *"),
                    vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    accept();
}

void Form7::Command2_Click()
{
    PlayButtonSound();
    reject();
}
