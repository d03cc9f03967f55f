/*
 * Free functions that build or wire single controls and keep no state between calls. A control
 * made here belongs to the parent or menu it is given, so Qt deletes it together with that owner
 * and callers need not.
 */
#include "main/window/windowcontrols.h"

#include "main/settings/graphicalbutton.h"
#include "main/window/eventwatcher.h"
#include "platform/formcontrols.h"
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

QPushButton *windowButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                          int width, int height, const QString &tip)
{
    auto *b = vex::named(new GraphicalButton(caption, parent), name);
    b->setGeometry(vex::twipsRect(left, top, width, height));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *windowPicture(QWidget *parent, const char *name, int left, int top, int width, int height,
                      const QString &tip)
{
    auto *l = vex::named(new QLabel(parent), name);
    l->setGeometry(vex::twipsRect(left, top, width, height));
    l->setToolTip(tip);
    l->setScaledContents(true);
    return l;
}

void onPictureClick(QLabel *picture, std::function<void()> click)
{
    EventWatcher::watch(picture, [picture, click = std::move(click)](QEvent *e) {
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        // The label keeps the mouse from press to release, so a release can arrive from outside
        // it: on a picture 100 pixels wide, x = 100 is already out and runs nothing. Dragging off
        // the picture thus cancels the click.
        if (m->button() == Qt::LeftButton && picture->rect().contains(m->position().toPoint()))
            click();
        return false;
    });
}

QAction *addWindowMenuItem(QWidget *window, QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &key)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    // An empty key, the default, leaves the item without a shortcut.
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
    return a;
}

QAction *addMenuSeparator(QMenu *menu, const char *name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}
