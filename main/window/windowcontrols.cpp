#include "main/window/windowcontrols.h"

#include "main/settings/graphicalbutton.h"
#include "platform/formcontrols.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenu>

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

QAction *addWindowMenuItem(QWidget *window, QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &key)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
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
