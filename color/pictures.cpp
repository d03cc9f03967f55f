/*
 * Paints the picker's pictures in memory with QPainter. The pipette is the shared piece: the
 * cursor wraps it and the window icon lays it over a hue wheel. The drawn tip and the cursor's hot
 * spot both come from kPipetteTip, so they move together, while the rest of the tube has fixed
 * coordinates. The spectrum is computed pixel by pixel instead.
 */
#include "color/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr QPoint kPipetteTip(8, 23);
}

QImage PipetteImage()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Glass tube from the tip up to the right, rubber bulb at its end.
    QPainterPath tube;
    tube.moveTo(kPipetteTip.x() + 0.5, kPipetteTip.y() + 0.5);
    tube.lineTo(11.5, 17.5);
    tube.lineTo(19.5, 9.5);
    tube.lineTo(22.5, 12.5);
    tube.lineTo(14.5, 20.5);
    tube.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 225, 255));
    p.drawPath(tube);

    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(19.0, 4.0, 8.0, 8.0));
    p.drawRect(QRectF(18.0, 9.0, 5.0, 5.0));

    // The drop at the tip marks the hot spot.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(kPipetteTip.x() - 0.5, kPipetteTip.y() - 0.5, 2.0, 2.0));
    return image;
}

QCursor PipetteCursor()
{
    return QCursor(QPixmap::fromImage(PipetteImage()), kPipetteTip.x(), kPipetteTip.y());
}

QIcon PickerIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QConicalGradient wheel(QPointF(16, 16), 0);
    // Seven stops, 60 degrees apart; the last wraps from 360 to hue 0, so the wheel closes on red
    // without a seam.
    for (int i = 0; i <= 6; ++i)
        wheel.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(wheel);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.drawImage(0, 0, PipetteImage());
    // Painting must be finished before the image is converted to a pixmap.
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

QImage SpectrumImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = qMax(1, size.width());
    const int h = qMax(1, size.height());
    for (int y = 0; y < size.height(); ++y) {
        // Lightness 1 at the top, 0.5 (the pure hue) in the middle, 0 at the bottom.
        const float lightness = h > 1 ? 1.0f - float(y) / float(h - 1) : 0.5f;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Dividing by the width rather than width - 1 keeps the last column short of a full
            // turn: at width 6 the hues run from 0 to 5/6.
            const float hue = float(x) / float(w);
            line[x] = QColor::fromHslF(hue >= 1.0f ? 0.0f : hue, 1.0f, lightness).rgb();
        }
    }
    return image;
}
