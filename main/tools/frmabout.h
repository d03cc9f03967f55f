#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;

// The about box: a borderless picture with the home page and mail links and
// an OK button drawn from a label and four lines.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // The main window's Help menu "关于": the box, modally, without a sound.
    static void ShowModal(QWidget *mainWindow);

    // The mail address the box shows (ContactMailAddress without a scheme)
    // and the address its link opens.
    static QString shownMailAddress();
    static QString mailLinkTarget();

    QFrame *Shape1 = nullptr;
    QLabel *Label11 = nullptr; // home page
    QLabel *Label8 = nullptr;  // mail
    QLabel *Label1 = nullptr;  // "  确定"
    QFrame *Line2 = nullptr;   // left edge of the drawn button
    QFrame *Line3 = nullptr;   // top
    QFrame *Line4 = nullptr;   // bottom
    QFrame *Line5 = nullptr;   // right

    void Form_MouseMove();
    void Label1_MouseMove();
    void Label1_MouseDown();
    void Label11_MouseMove();
    void Label11_Click();
    void Label8_MouseMove();
    void Label8_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture; // the name and the ground the links read on
    void setButtonLook(const QColor &leftTop, const QColor &bottomRight);
};
