#include "main/startup/formqd.h"

#include "common/programlayout.h"
#include "platform/programfolder.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

formqd::formqd(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("formqd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(vex::twipsSize(5880, 3750));
    m_picture.load(vex::layout::full(vex::layout::Splash));
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &formqd::Timer1_Timer);
    Timer1->start();

    // Topmost holds only where a window manager keeps it: without one, the
    // main window, shown after the splash, would cover it. So for as long as
    // it lives the splash goes back on top of any window shown or brought
    // forward after it.
    qApp->installEventFilter(this);
}

bool formqd::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched != this
        && watched->isWidgetType()) {
        // Windows and dialogs only: a menu or a tool tip stays over the splash.
        const Qt::WindowType type = static_cast<QWidget *>(watched)->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    raise();
            });
    }
    return QWidget::eventFilter(watched, event);
}

void formqd::Unload()
{
    Timer1->stop();
    close();
}

void formqd::Timer1_Timer()
{
    Timer1->stop();
    close();
}

void formqd::Form_Click()
{
    Timer1->stop();
    close();
}

void formqd::mousePressEvent(QMouseEvent *) { Form_Click(); }

void formqd::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        p.drawPixmap(rect(), m_picture);
    } else {
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0x1e, 0x3c, 0x72));
        g.setColorAt(1, QColor(0x2a, 0x9d, 0x8f));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        QFont f = font();
        f.setPointSize(28);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Vexaly"));
    }
    // The picture is framed by a line three pixels wide.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}
