#pragma once

#include "platform/controlsfwd.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where a new effect comes from: the editor whose text it saves, and how the
// effect tab follows it into its category (跟踪目标).
struct NewEffectSource
{
    vex::RichTextBox *editor = nullptr;
    std::function<void(const QString &category)> follow;
};

// "将窗体中的文本生成新特效": saves the editor's text as a new effect in a
// category, or as a favourite.
class Form7 : public QDialog
{
    Q_OBJECT

public:
    explicit Form7(NewEffectSource source, QWidget *parent = nullptr);

    // The favourites tab's "导入" and the File menu's "生成新特效 ...": the
    // dialog over the window, modally.
    static void ShowModal(NewEffectSource source, QWidget *window);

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

    QPointer<vex::RichTextBox> m_editor;
    std::function<void(const QString &category)> m_follow;
};
