#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QWidget>


namespace vex::test {

// Every object of type T under root named objectName. A child window (a
// viewer, a tool window, a dialog) is a form of its own that reuses names
// such as Label2 or Web, so its subtree is passed over; a popup menu belongs
// to the control it opens from and is searched.
template<typename T>
QList<T *> controlsNamed(const QObject *root, QStringView objectName)
{
    QList<T *> found;
    for (QObject *child : root->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w && w->isWindow() && w->windowType() != Qt::Popup)
            continue;
        if (auto *t = qobject_cast<T *>(child); t && child->objectName() == objectName)
            found.append(t);
        found.append(controlsNamed<T>(child, objectName));
    }
    return found;
}

// The one control of type T named objectName under root. None or more than
// one ends the test program at once with the name: the caller would
// otherwise go on with a null or the wrong control and fail somewhere that
// says nothing about why.
template<typename T = QWidget>
T *control(const QObject *root, QStringView objectName)
{
    const QList<T *> found = controlsNamed<T>(root, objectName);
    if (found.size() != 1) {
        const QString where = root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                            : root->objectName();
        const QByteArray message = QStringLiteral("control %1 of type %2 under %3: %4 found, expected one")
                                       .arg(objectName, QString::fromLatin1(T::staticMetaObject.className()), where)
                                       .arg(found.size())
                                       .toLocal8Bit();
        qFatal("%s", message.constData());
    }
    return found.first();
}

} // namespace vex::test
