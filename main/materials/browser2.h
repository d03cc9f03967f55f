#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vex {
class WebBrowser;
}

struct PictureEditor;

// "图片查看": one picture in a browser, and beside it a choice of picture
// editors that start on the picture material selected on the materials tab.
class Browser2 : public QDialog
{
    Q_OBJECT

public:
    // The full path of the material the editors open, asked when 确定 is
    // pressed: the tab's selection may have moved on since the viewer opened.
    using SelectedMaterial = std::function<QString()>;

    // owner: the window the viewer belongs to (it has no task bar entry of
    // its own).
    Browser2(SelectedMaterial selectedMaterial, QWidget *owner);

    // The materials tab's "预览": the tab's one modeless viewer, made into
    // viewer on demand, navigated to the picture and shown without blocking;
    // a viewer that is already open is navigated anew. False when its
    // browser cannot show it.
    static bool ShowPicture(QPointer<Browser2> &viewer, QWidget *owner, const SelectedMaterial &selectedMaterial,
                            const QString &picturePath);
    // The picture import dialog's preview: a viewer over owner, navigated to
    // the picture, shown modally. The editors still open the tab's selected
    // material.
    static void ShowModalPicture(QWidget *owner, const SelectedMaterial &selectedMaterial, const QString &picturePath);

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
    // The path dialog of "设置": it keeps the file chosen last.
    struct
    {
        QString FileName;
    } dlgRTFDialogs;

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

    SelectedMaterial m_selectedMaterial;
};
