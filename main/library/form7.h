#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmTest;

// "将窗体中的文本生成新特效": saves the editor's text as a new effect in a
// category, or as a favourite.
class Form7 : public QDialog
{
    Q_OBJECT

public:
    explicit Form7(frmTest *mainWindow, QWidget *parent = nullptr);

    // The favourites tab's "导入" and the File menu's "生成新特效 ...": the
    // dialog over the main window, modally.
    static void ShowModal(frmTest *mainWindow);

    // The folder of a row of Combo1 (a category or 用户自添加), as a full
    // path; empty for a caption that is no row.
    static QString TargetFolder(const QString &row);

    QGroupBox *Frame2 = nullptr; // 类型
    QComboBox *Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr; // 要生成特效的名称
    QLineEdit *Text1 = nullptr;
    QRadioButton *Option1 = nullptr; // 跟踪目标
    QRadioButton *Option2 = nullptr; // 不跟踪目标
    QPushButton *Command4 = nullptr; // 完成
    QPushButton *Command2 = nullptr; // 退出

    void Form_Load();
    void Command4_Click();
    void Command2_Click();

private:
    bool saveNewEffect();

    QPointer<frmTest> m_main;
};
