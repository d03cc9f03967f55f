/*
 * Creates Qt controls as children of the given parent, names them and sets their geometry. For
 * buttons and frames the overload taking four numbers converts them with twipsRect() and passes on
 * to the QRect one; options and labels convert in place. The parent deletes its children, so
 * callers keep only plain pointers.
 */
#include "platform/formcontrols.h"

#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vex {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height)
{
    return button(parent, name, caption, twipsRect(left, top, width, height));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setGeometry(place);
    // Inside a QDialog Qt turns this on for push buttons by itself, so it has to be cleared on
    // each one.
    b->setAutoDefault(false);
    return b;
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height)
{
    // Radio buttons under one parent exclude each other, so the parent chosen here also decides
    // the group.
    auto *o = named(new QRadioButton(caption, parent), name);
    o->setGeometry(twipsRect(left, top, width, height));
    return o;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
              int height)
{
    auto *l = named(new QLabel(caption, parent), name);
    l->setGeometry(twipsRect(left, top, width, height));
    return l;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height)
{
    return frame(parent, name, caption, twipsRect(left, top, width, height));
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *f = named(new QGroupBox(caption, parent), name);
    f->setGeometry(place);
    return f;
}

} // namespace vex
