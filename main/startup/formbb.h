#pragma once

#include <QWidget>

class MainWindowOpeners;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The edition chooser: the simplified window or the full main window.
class Formbb : public QWidget
{
    Q_OBJECT
public:
    explicit Formbb(MainWindowOpeners &open, QWidget *parent = nullptr);

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr; // 简化版
    QRadioButton *Option2 = nullptr; // 完全版
    QPushButton *Command1 = nullptr;

private:
    void Command1_Click();

    MainWindowOpeners &m_open;
};
