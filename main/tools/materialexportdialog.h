#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLineEdit;
class QPushButton;
class frmTest;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// What the music and the picture export dialogs share: a frame with the
// drive and folder lists, the chosen folder in Text3, and the copy of the
// material selected on the main window's materials tab into it.
class MaterialExportDialog : public QDialog
{
    Q_OBJECT

public:
    QGroupBox *Frame1 = nullptr;
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QLineEdit *Text3 = nullptr; // the target folder
    QPushButton *Command1 = nullptr; // 确定
    QPushButton *Command2 = nullptr; // 取消

    void Form_Load();
    void Dir1_Change();
    void Command2_Click();

protected:
    MaterialExportDialog(frmTest *mainWindow, QWidget *parent);

    // Connects the handlers both dialogs have and fills Text3: the derived
    // dialog calls it once its controls exist.
    void connectCommonHandlers();

    // 确定: copies the selected material into Text3's folder and closes, or
    // says failureMessage and stays open.
    void exportSelected(const QString &failureMessage);

    QPointer<frmTest> m_main;
};
