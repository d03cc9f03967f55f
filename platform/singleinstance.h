#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace vex {

// One running instance per user. The first instance listens on a local
// socket; a later start connects, asks it to come to the front and ends.
// A socket file left behind by a crashed instance refuses connections and is
// only then removed, so it never blocks a start.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another live instance answered (it has been asked to come
    // to the front). Otherwise this instance now listens.
    bool otherInstanceRunning();
    bool isListening() const;

    static QString defaultName();

Q_SIGNALS:
    // A later start asked this instance to come to the front.
    void activationRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace vex
