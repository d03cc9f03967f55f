#pragma once

#include "main/materials/materialtablink.h"

#include <QDialog>

class QPushButton;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// What every material import and export dialog has: a drive and a folder
// list, 确定, a button that only closes, and the link to the materials tab
// it serves.
class MaterialDialog : public QDialog
{
    Q_OBJECT

public:
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command2 = nullptr; // 关 闭 / 取 消

    void Command2_Click();

protected:
    MaterialDialog(MaterialTabLink tab, QWidget *parent);

    MaterialTabLink m_tab;
};
