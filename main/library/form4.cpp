/*
 * Builds the export dialog and copies one favourite to the folder shown in Text3, under its name
 * plus an extension. A table drives the twenty fixed extension options, and a further option asks
 * for a typed one. Clicking a folder fills Text3, which is what the export reads, so a path typed
 * there counts as well. Command1 closes the dialog only after a successful copy; a failure leaves
 * it open for another try.
 */
#include "main/library/form4.h"

#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "main/library/filehelpers.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. List order decides the option number, while row and column only decide the place on
// screen: .html is last in the list, yet sits in row 1, column 2.
const QList<ExportExtension> &ExportExtensions()
{
    using C = ExportExtension::Colour;
    static const QList<ExportExtension> rows = {
        {QStringLiteral("Option1"), QStringLiteral(".htm"), 1, 1, C::Highlight},
        {QStringLiteral("Option2"), QStringLiteral(".txt"), 4, 1, C::Default},
        {QStringLiteral("Option3"), QStringLiteral(".rtf"), 4, 2, C::Default},
        {QStringLiteral("Option4"), QStringLiteral(".ini"), 4, 4, C::Default},
        {QStringLiteral("Option5"), QStringLiteral(".log"), 4, 3, C::Default},
        {QStringLiteral("Option6"), QStringLiteral(".frm"), 5, 1, C::Red},
        {QStringLiteral("Option7"), QStringLiteral(".cls"), 5, 2, C::Red},
        {QStringLiteral("Option8"), QStringLiteral(".bas"), 5, 3, C::Red},
        {QStringLiteral("Option9"), QStringLiteral(".vbp"), 5, 4, C::Red},
        {QStringLiteral("Option10"), QStringLiteral(".xml"), 1, 4, C::DarkCyan},
        {QStringLiteral("Option11"), QStringLiteral(".js"), 1, 3, C::DarkCyan},
        {QStringLiteral("Option12"), QStringLiteral(".css"), 2, 3, C::DarkCyan},
        {QStringLiteral("Option13"), QStringLiteral(".bwt"), 2, 2, C::DarkCyan},
        {QStringLiteral("Option14"), QStringLiteral(".jsp"), 2, 1, C::DarkCyan},
        {QStringLiteral("Option15"), QStringLiteral(".shtm"), 2, 4, C::DarkCyan},
        {QStringLiteral("Option16"), QStringLiteral(".lbi"), 3, 4, C::DarkCyan},
        {QStringLiteral("Option17"), QStringLiteral(".asp"), 3, 3, C::DarkCyan},
        {QStringLiteral("Option18"), QStringLiteral(".php"), 3, 2, C::DarkCyan},
        {QStringLiteral("Option19"), QStringLiteral(".cfm"), 3, 1, C::DarkCyan},
        {QStringLiteral("Option20"), QStringLiteral(".html"), 1, 2, C::DarkCyan},
    };
    return rows;
}

Form4::Form4(FavouriteExport favourite, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_favourite(std::move(favourite))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("请选择位置然后导出："));
    setFixedSize(vex::twipsSize(9375, 4095));

    Frame1 = named(new QGroupBox(QStringLiteral("驱动器和文件夹"), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4455, 3975));
    Drive1 = named(new vex::DriveListBox(Frame1), "Drive1");
    Drive1->setGeometry(twipsRect(120, 300, 4215, 315));
    Dir1 = named(new vex::DirListBox(Frame1), "Dir1");
    Dir1->setGeometry(twipsRect(120, 720, 4215, 3135));

    Frame2 = named(new QGroupBox(QStringLiteral("导出后放在下面位置："), this), "Frame2");
    Frame2->setGeometry(twipsRect(4680, 60, 4575, 1335));
    Text3 = named(new QPlainTextEdit(Frame2), "Text3");
    Text3->setGeometry(twipsRect(120, 300, 4335, 915));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setFont(filedialogs::systemFont(QStringLiteral("宋体"), 10.5));

    Frame3 = named(new QGroupBox(QStringLiteral("导出后的文件格式为："), this), "Frame3");
    Frame3->setGeometry(twipsRect(4680, 1440, 4575, 2055));
    // Option[21] is a child of the dialog and the others are children of Frame3. Radio buttons
    // exclude each other by themselves only under one parent, so this group is what makes all of
    // them a single choice.
    auto *formats = new QButtonGroup(this);
    for (int i = 0; i < ExportExtensions().size(); ++i) {
        const ExportExtension &row = ExportExtensions().at(i);
        // Grid places count from 1, with steps of 1095 twips across and 345 down. For .ini, at row
        // 4 and column 4, x is 120 + 3 * 1095 = 3405 and y is 300 + 3 * 345 = 1335.
        QRadioButton *o = option(Frame3, row.option.toLatin1().constData(), row.caption,
                                 120 + (row.column - 1) * 1095, 300 + (row.row - 1) * 345, 1035, 315);
        switch (row.colour) {
        case ExportExtension::Colour::Highlight:
            filedialogs::setCaptionColor(o, QColor(0x00, 0xC0, 0x00));
            // The tooltip background is read from the option's own palette, so this highlight
            // follows the desktop's colours rather than a fixed value.
            filedialogs::setBackgroundColor(o, o->palette().color(QPalette::ToolTipBase));
            break;
        case ExportExtension::Colour::Red:
            filedialogs::setCaptionColor(o, filedialogs::red());
            break;
        case ExportExtension::Colour::DarkCyan:
            filedialogs::setCaptionColor(o, filedialogs::darkCyan());
            break;
        case ExportExtension::Colour::Default:
            break;
        }
        // Option[0] stays null, so that the index equals the number in the control's name; loops
        // over the array must start at 1.
        Option[i + 1] = o;
        formats->addButton(o);
    }
    Option[21] = option(this, "Option21", QStringLiteral("格式自定义"), 4680, 3600, 1455, 375);
    filedialogs::setBackgroundColor(Option[21], QColor(0xFF, 0xC0, 0x80));
    formats->addButton(Option[21]);

    Command3 = button(this, "Command3", QStringLiteral("特别说明"), 6240, 3600, 975, 375);
    Command1 = button(this, "Command1", QStringLiteral("确 定"), 7260, 3600, 975, 375);
    Command2 = button(this, "Command2", QStringLiteral("取 消"), 8280, 3600, 975, 375);

    // The lists are placed before their signals are connected, so opening the dialog does not run
    // Drive1_Change or its message. Text3 therefore gets its first path from Form_Load.
    StartListsAtProgramFolder(Drive1, Dir1);
    connect(Dir1, &vex::DirListBox::Click, this, &Form4::Dir1_Click);
    connect(Drive1, &vex::DriveListBox::Change, this, &Form4::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    // Comes last because it uses Dir1, Text3 and Option[1], which must exist by then.
    Form_Load();
}

// The dialog is a local object and is destroyed on return, together with its controls and its copy
// of the favourite.
void Form4::ShowModal(FavouriteExport favourite, QWidget *window)
{
    Form4 dialog(std::move(favourite), window);
    vex::RunModal(&dialog);
}

void Form4::Form_Load()
{
    PlayRefreshSound();
    Dir1_Click();
    Option[1]->setChecked(true);
}

// Overwrites whatever was typed in Text3 with the folder list's path.
void Form4::Dir1_Click() { Text3->setPlainText(Dir1->Path()); }

void Form4::Drive1_Change()
{
    PlayRefreshSound();
    if (!ShowDriveInFolderList(Drive1, Dir1))
        vex::MsgBox(QStringLiteral("设备不可用！"), vex::vbOKOnly | vex::vbExclamation);
}

// Returns the caption of the checked option, which is itself the extension with its dot. The
// custom option opens a prompt on each call, so call this once per export. A cancelled prompt
// gives an empty string.
QString Form4::chosenExtension()
{
    for (int i = 1; i <= 20; ++i)
        if (Option[i]->isChecked())
            return Option[i]->text();
    if (Option[21]->isChecked())
        return vex::InputBox(QStringLiteral("请输入自定义的文件格式（要加上“.”哟！）：")).value_or(QString());
    return {};
}

// Joins name and extension before checking them, so the check covers the final file name: "clock"
// with ".htm" is tested and written as "clock.htm". The extension is fetched first, so the custom
// prompt appears even when no favourite was chosen. The result is false for a missing favourite, a
// refused name and a failed copy alike.
bool Form4::exportFavourite()
{
    const QString extension = chosenExtension();
    const QString favourite = m_favourite.path;
    const QString name = m_favourite.name;
    // The typed extension is part of one file name in the chosen folder: a
    // "/" in it must not lead the copy elsewhere.
    if (favourite.isEmpty() || name.isEmpty() || !IsPlainFileName(name + extension))
        return false;
    return CopyFileReplacing(favourite, JoinLibraryPath(Text3->toPlainText(), name + extension));
}

void Form4::Command1_Click()
{
    PlayButtonSound();
    if (!exportFavourite()) {
        // The box offers OK and Cancel, but its answer is not used; either way the dialog stays
        // open with its settings intact.
        vex::MsgBox(QStringLiteral("导出文件不成功，路径不正确！也可能是此处无法放置。"),
                    vex::vbOKCancel | vex::vbCritical);
        return;
    }
    accept();
}

void Form4::Command2_Click()
{
    PlayButtonSound();
    // Only OK closes the dialog; any other answer returns to it unchanged.
    if (vex::MsgBox(QStringLiteral("你确定要退出此窗口吗？"), vex::vbOKCancel | vex::vbQuestion) == vex::vbOK)
        reject();
}

void Form4::Command3_Click()
{
    PlayButtonSound();
    vex::MsgBox(QStringLiteral(".htm格式可以直接用IE打开；.txt,.ini.log.rtf等可以用写字扳打开；以红色宋体显示的："
                               "frm,bas,cls,vbp等是VB专用格式，你可以导出后直接用VB编辑；jsp.asp.bwt.xml.cfm.php.css."
                               "lbi.shtm.js等格式导出后可以用Dreamweaver打开！"),
                vex::vbOKOnly);
}
