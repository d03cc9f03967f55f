#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// One extension option of the export dialog: its name, caption, place in the
// frame's grid (row and column from 1) and caption colour.
struct ExportExtension
{
    enum class Colour { Highlight, Default, Red, DarkCyan };
    QString option;  // "Option1"
    QString caption; // ".htm"
    int row = 0;
    int column = 0;
    Colour colour = Colour::Default;
};

// The twenty extensions in the order they are tested.
const QList<ExportExtension> &ExportExtensions();

// The favourite to export: as the favourites tab chose it.
struct FavouriteExport
{
    QString path; // full path; empty while the tab has chosen none
    QString name; // as the list names it
};

// "请选择位置然后导出：": copies the favourite selected on the favourites
// tab into a folder under a chosen extension.
class Form4 : public QDialog
{
    Q_OBJECT

public:
    explicit Form4(FavouriteExport favourite, QWidget *parent = nullptr);

    // The favourites tab's "导出": the dialog over the window, modally.
    static void ShowModal(FavouriteExport favourite, QWidget *window);

    QGroupBox *Frame1 = nullptr; // 驱动器和文件夹
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QGroupBox *Frame2 = nullptr; // 导出后放在下面位置：
    QPlainTextEdit *Text3 = nullptr;
    QGroupBox *Frame3 = nullptr; // 导出后的文件格式为：
    QRadioButton *Option[22] = {}; // Option1 … Option21 as Option[1] … Option[21]
    QPushButton *Command3 = nullptr; // 特别说明
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command2 = nullptr; // 取 消

    void Form_Load();
    void Dir1_Click();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    QString chosenExtension();
    bool exportFavourite();

    FavouriteExport m_favourite;
};
