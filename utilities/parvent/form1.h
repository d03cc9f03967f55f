#pragma once

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vex {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace vex

namespace parvent {

// The converter's only window: a folder's text files on the left, the page
// properties and the commands on the right, the progress bar along the bottom.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    vex::DriveListBox *Drive1;
    vex::DirListBox *Dir1;
    vex::FileListBox *File1;

    QGroupBox *Frame2;
    QLabel *Lbltitle;
    QLineEdit *Txtitle;
    QLabel *Lblfont;
    QLineEdit *Txtfont;
    QLabel *Lblcolor;
    QLineEdit *Txtcolor;
    QLabel *Lblback;
    QLineEdit *Txtback;
    QPushButton *Command1;
    QPushButton *Cmdt2h;
    QPushButton *Cmdexit;

    QProgressBar *ProgressBar1;

    // Names of the files the last conversion could not turn into pages.
    const QStringList &lastFailures() const { return m_failures; }

    void Form_Load();
    void Dir1_Change();
    void Drive1_Change();
    void Cmdt2h_Click();
    void Command1_Click();
    void Cmdexit_Click();

private:
    void SetFileCountCaption();
    void MoveProgress(int value);

    QStringList m_failures;
};

} // namespace parvent
