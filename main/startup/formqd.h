#pragma once

#include <QWidget>

class QTimer;

// The splash the full main window shows while it loads: topmost, borderless,
// no taskbar entry; it closes itself after two seconds or at a click.
class formqd : public QWidget
{
    Q_OBJECT
public:
    explicit formqd(QWidget *parent = nullptr);

    // Shown without being waited for; a second call keeps the one splash.
    static formqd *ShowSplash();
    static void CloseSplash();
    static formqd *current();

    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Timer1_Timer();
    void Form_Click();
    QPixmap m_picture;
};
