#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class Form1;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The screen colour picker, the program's start-up window. The user presses
// on the pipette, drags across the screen and releases; the pixel under the
// cursor shows on the three sliders, the preview and as web colour text.
class frmColor : public QWidget
{
    Q_OBJECT
public:
    explicit frmColor(QWidget *parent = nullptr);
    ~frmColor() override;

    QGroupBox *Frame1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtHex = nullptr;
    QLabel *Picture2 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *lblRed = nullptr;
    QScrollBar *hslRed = nullptr;
    QLabel *lblGreen = nullptr;
    QScrollBar *hslGreen = nullptr;
    QLabel *lblBlue = nullptr;
    QScrollBar *hslBlue = nullptr;
    QLabel *Picture333 = nullptr;

    // True from a press on the pipette until its release.
    bool picking = false;

    // The palette window while it is open.
    Form1 *paletteWindow() const;

    void UpdateReadout();
    void UpdatePreview();
    void PickScreenColor();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();
    void hslRed_Change();
    void hslRed_Scroll();
    void hslGreen_Change();
    void hslGreen_Scroll();
    void hslBlue_Change();
    void hslBlue_Scroll();
    void Picture2_MouseDown();
    void Picture2_MouseMove();
    void Picture2_MouseUp();

    void applyLayout(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

    QPointer<Form1> m_form1;
    QPoint m_lastSample; // screen point of the previous sample, (0, 0) at the start
};
