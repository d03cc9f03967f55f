#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// What the move works on: the effect the effect tab shows, and how the tab
// follows the effect into its new category (跟踪目标).
struct EffectMove
{
    QString path; // full path; empty while the tab shows none
    QString name; // as the list names it
    std::function<void(const QString &category)> follow;
};

// "请选择要转移到的目标：": moves the effect selected on the effect tab into
// another category.
class Formzy : public QDialog
{
    Q_OBJECT

public:
    explicit Formzy(EffectMove move, QWidget *parent = nullptr);

    // The effect tab's "转移": the dialog over the window, modally.
    static void ShowModal(EffectMove move, QWidget *window);

    QGroupBox *Frame1 = nullptr;     // 请选择要转移到：
    QRadioButton *Option1 = nullptr; // 跟踪目标
    QRadioButton *Option2 = nullptr; // 不跟踪目标
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr; // 确定
    QPushButton *Command2 = nullptr; // 取消

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    bool moveEffect();

    EffectMove m_move;
};
