#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace vex::test {

// Runs f, from the event loop, once a popup other than notThis is open: a
// modal menu loop keeps running meanwhile.
inline void whenPopupOpens(std::function<void(QMenu *)> f, QMenu *notThis = nullptr)
{
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, f, notThis] {
        auto *p = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (p && p != notThis && p->isVisible()) {
            t->stop();
            t->deleteLater();
            f(p);
        }
    });
    t->start();
}

// Closes every open popup, innermost first, so a test that ends inside a menu
// leaves none behind for the next.
inline void closePopups()
{
    while (QWidget *p = QApplication::activePopupWidget())
        p->close();
}

} // namespace vex::test
