/*
 * Holds one off-screen image for reuse between paintings; a setter reallocates it only when its
 * own dimension has to grow, keeping the other as it is.
 */
#include "chrome/cmemdc.h"

#include <QPainter>

void cMemDC::setWidth(int lW)
{
    if (m_width < lW)
        RecreateSurface(lW, m_height);
}

void cMemDC::setHeight(int lH)
{
    if (m_height < lH)
        RecreateSurface(m_width, lH);
}

void cMemDC::RecreateSurface(int width, int height)
{
    // Must come before the sizes are stored, since it zeroes them; width and height are copies and
    // survive it.
    FreeSurface();
    m_width = width;
    m_height = height;
    if (width > 0 && height > 0) {
        m_image = QImage(width, height, QImage::Format_RGB32);
        if (m_image.isNull()) {   // out of memory: an empty surface
            m_width = 0;
            m_height = 0;
        }
    }
}

void cMemDC::FreeSurface()
{
    m_image = QImage();
    m_width = 0;
    m_height = 0;
}

void cMemDC::CreateFromPicture(const QImage &sPic)
{
    setWidth(sPic.width());
    setHeight(sPic.height());
    if (m_image.isNull() || sPic.isNull())
        return;
    QPainter p(&m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, sPic);
}
