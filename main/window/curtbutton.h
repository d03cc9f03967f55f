#pragma once

#include <QAbstractButton>
#include <QColor>

// The many-styled push button of the simplified window: a caption drawn in
// its own text colour, an edge line in the edge colour, and a face that turns
// to the hover colour while the mouse is over it. Appearance picks the face:
//   0 flat, 1 raised (3D bevel), 2 rounded, 3 soft (rounded with a gradient).
// Its one event is the click (QAbstractButton::clicked).
class CurtButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QColor HoverColor READ HoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor EdgeColor READ EdgeColor WRITE setEdgeColor)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)

public:
    enum AppearanceStyle { Flat = 0, Raised = 1, Rounded = 2, Soft = 3 };

    explicit CurtButton(QWidget *parent = nullptr);
    explicit CurtButton(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    QColor HoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);
    QColor EdgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);

    int Appearance() const { return m_appearance; }
    // Values outside 0..3 are drawn as Soft.
    void setAppearance(int appearance);

    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString &tip) { setToolTip(tip); }

    // The mouse is over the button (the face shows the hover colour).
    bool isHovered() const { return m_hovered; }

    // The colour of an old colour value &HBBGGRR (red in the low byte).
    static QColor fromColorValue(qint32 value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_foreColor = Qt::black;
    QColor m_hoverColor = QColor(0xE0, 0xEC, 0xFF);
    QColor m_edgeColor = QColor(0x80, 0x80, 0x80);
    int m_appearance = Soft;
    bool m_hovered = false;
};
