#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace vex {

// One running instance per user. The first instance listens on a local
// socket; a later start connects, tells its user, then asks the running one
// to come to the front and ends.
// A socket file left behind by a crashed instance refuses connections and is
// only then removed, so it never blocks a start.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another live instance answered; it stays connected until
    // activateRunningInstance(). Otherwise this instance now listens.
    bool otherInstanceRunning();
    // Asks the instance that answered to come to the front.
    void activateRunningInstance();
    bool isListening() const;

    static QString defaultName();

Q_SIGNALS:
    // A later start asked this instance to come to the front.
    void activationRequested();

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
    QLocalSocket *m_running = nullptr;
};

} // namespace vex
