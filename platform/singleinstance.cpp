/*
 * Tries the name as a client first and becomes the server only when nobody answers. The connected
 * probe is kept for activateRunningInstance(), which uses it up; otherwise the server turns later
 * messages into activationRequested(). Call otherInstanceRunning() once: a listening instance that
 * asks again would reach its own server.
 */
#include "platform/singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace vex {

namespace {
const QByteArray kActivate = "activate\n";
}

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName()
{
    // The user id keeps different users' instances apart.
    return QStringLiteral("vexaly-brolvex-%1").arg(::getuid());
}

bool SingleInstance::isListening() const { return m_server && m_server->isListening(); }

bool SingleInstance::otherInstanceRunning()
{
    auto *probe = new QLocalSocket(this);
    probe->connectToServer(m_name);
    // Blocks the start for at most a second.
    if (probe->waitForConnected(1000)) {
        m_running = probe;
        return true;
    }
    // Only a socket that nobody answers on is a leftover; any other failure
    // leaves the name alone.
    if (probe->error() == QLocalSocket::ConnectionRefusedError)
        QLocalServer::removeServer(m_name);
    delete probe;

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains("activate"))
                    Q_EMIT activationRequested();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return false;
}

void SingleInstance::activateRunningInstance()
{
    if (!m_running)
        return;
    m_running->write(kActivate);
    // The write is only buffered; waiting pushes it out before the caller ends.
    m_running->waitForBytesWritten(1000);
    m_running->disconnectFromServer();
    m_running->deleteLater();
    m_running = nullptr;
}

} // namespace vex
