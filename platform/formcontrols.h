#pragma once

#include <QString>

class QGroupBox;
class QRect;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// How every form makes its controls: named as the form names them (tests
// and the forms themselves find them by that name) and placed in twips.
namespace vex {

template<typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A push button at a place in twips. Enter presses only a form's default
// button: a button does not become the default because it has the focus,
// so Enter in a text box never presses some other button of the form.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height);
// The same at a rectangle in pixels.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place);
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height);
QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
              int height);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &place);

} // namespace vex
