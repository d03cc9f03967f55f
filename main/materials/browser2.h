#pragma once

#include "main/window/frmtest.h" // CommonDialogState

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vex {
class WebBrowser;
}

struct PictureEditor;

// "图片查看": one picture in a browser, and beside it a choice of picture
// editors that start on the picture material selected in the main window.
class Browser2 : public QDialog
{
    Q_OBJECT

public:
    // selectedMaterial: the box that holds the full path of the material the
    // editors open (the main window's Text6); owner: the window the viewer
    // belongs to (it has no task bar entry of its own).
    Browser2(QLineEdit *selectedMaterial, QWidget *owner);

    // The materials tab's "预览": the one modeless viewer, loaded on demand,
    // navigated to the picture and shown without blocking; a viewer that is
    // already open is navigated anew. False when its browser cannot show it.
    static bool ShowPicture(frmTest *mainWindow, const QString &picturePath);
    // The modeless viewer while it is open, else nullptr.
    static Browser2 *openViewer();
    // The picture import dialog's preview: a viewer over owner, navigated to
    // the picture, shown modally. The editors still open the main window's
    // selected material.
    static void ShowModalPicture(QWidget *owner, frmTest *mainWindow, const QString &picturePath);

    vex::WebBrowser *Web = nullptr;
    QGroupBox *Frame1 = nullptr; // 选择图片编辑器
    QRadioButton *Option1 = nullptr; // MS 画图
    QRadioButton *Option2 = nullptr; // FLASH
    QRadioButton *Option3 = nullptr; // Fireworks
    QRadioButton *Option4 = nullptr; // Photoshop
    QPushButton *Command1 = nullptr; // 设置 (MS 画图: never enabled)
    QPushButton *Command2 = nullptr; // 设置 FLASH
    QPushButton *Command3 = nullptr; // 设置 Fireworks
    QPushButton *Command4 = nullptr; // 设置 Photoshop
    QPushButton *Command5 = nullptr; // 确定
    CommonDialogState dlgRTFDialogs{QStringLiteral("dlgRTFDialogs"), {}};

    // Navigates the browser to a picture's full path.
    bool showPicture(const QString &picturePath);

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    void chooseRow(int row);
    void setEditorPath(int row);
    QRadioButton *optionOf(int row) const;
    QPushButton *setButtonOf(int row) const;

    QPointer<QLineEdit> m_selectedMaterial;
};
