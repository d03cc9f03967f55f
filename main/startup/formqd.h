#pragma once

#include <QWidget>

class QTimer;

// The splash the full main window shows while it loads: topmost, borderless,
// no taskbar entry; it closes itself after two seconds or at a click. The
// application object shows it and keeps the one splash.
class formqd : public QWidget
{
    Q_OBJECT
public:
    explicit formqd(QWidget *parent = nullptr);

    // Closes the splash before its time.
    void Unload();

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
