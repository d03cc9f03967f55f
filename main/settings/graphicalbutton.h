#pragma once

#include <QPixmap>
#include <QPushButton>

// A command button that can wear a picture as its face, as the old
// graphical-style buttons did: the picture stands centred inside the bevel,
// cut off where it is larger than the button, and the caption is drawn over
// it. Without a picture it is a plain push button in its own colour.
class GraphicalButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(const QString &text, QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
