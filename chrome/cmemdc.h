#pragma once

#include <QImage>

// An off-screen drawing surface that only ever grows, so that repaints of a
// window of the same or a smaller size reuse it. Contents are lost on growth.
class cMemDC
{
public:
    // Grows to the picture's size and copies it in at (0, 0).
    void CreateFromPicture(const QImage &sPic);

    // The surface to paint on; a null image while it has no area. Users
    // who change a painter's state restore it before they end.
    QImage *hdc() { return &m_image; }

    int Width() const { return m_width; }
    void setWidth(int lW);
    int Height() const { return m_height; }
    void setHeight(int lH);

private:
    void RecreateSurface(int width, int height);
    void FreeSurface();

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
};
