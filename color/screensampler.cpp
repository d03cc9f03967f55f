#include "color/screensampler.h"

#include "color/colorparts.h"
#include "platform/seams.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

QPoint QtScreenSampler::cursorPos() const { return QCursor::pos(); }

std::optional<qint32> QtScreenSampler::pixelAt(const QPoint &screenPos)
{
    QScreen *screen = QGuiApplication::screenAt(screenPos);
    if (!screen)
        return std::nullopt;
    // Window 0 is the whole screen; the offset is taken from the screen's
    // own origin.
    const QPoint local = screenPos - screen->geometry().topLeft();
    // With a screen origin of (1920, 0), screen point (2000, 50) is grabbed at (80, 50).
    const QPixmap pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (pixel.isNull())
        return std::nullopt;
    const QImage image = pixel.toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return ColorValue(image.pixelColor(0, 0));
}

vex::ScreenSampler *activeScreenSampler()
{
    static QtScreenSampler real;
    vex::ScreenSampler *standIn = vex::seams().screen;
    return standIn ? standIn : &real;
}
