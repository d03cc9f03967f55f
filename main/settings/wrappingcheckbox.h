#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines inside its geometry, as
// the long option texts of the settings centre need.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
