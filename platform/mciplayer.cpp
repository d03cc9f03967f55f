/*
 * Turns command words into moves of a small state machine, m_mode, which the Qt player follows if
 * there is one. The player is created by the first successful "open", unless the seams mute it;
 * without it the modes, the log and commandSent still work. Done comes only from media that
 * reaches its end while playing.
 */
#include "platform/mciplayer.h"

#include "platform/seams.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace vex {

MciPlayer::MciPlayer(QObject *parent)
    : QObject(parent)
{
}

MciPlayer::~MciPlayer() = default;

void MciPlayer::ensureBackend()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        // An end reported after a stop or close has changed the mode is ignored.
        if (s == QMediaPlayer::EndOfMedia && m_mode == Playing) {
            m_mode = Stopped;
            Q_EMIT Done();
        }
    });
    // Errors (missing plug-in, no audio device) stay inside the device, as
    // the old control kept them in its own error state.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &) {
        // Playback that fails goes to Stopped without Done, so a listener cannot take it for a
        // finished file.
        if (m_mode == Playing)
            m_mode = Stopped;
    });
}

void MciPlayer::setCommand(const QString &command)
{
    // Logged as given and before any check, so refused and unknown words appear too. Matching
    // ignores case and outer spaces.
    m_log.append(command);
    Q_EMIT commandSent(command);
    const QString c = command.trimmed().toLower();
    if (c == QLatin1String("open")) {
        if (m_mode != NotOpen)
            return; // the device is busy until closed
        // A missing or unreadable file leaves the device NotOpen, and later commands then do
        // nothing.
        const QFileInfo fi(m_fileName);
        if (!fi.isFile() || !fi.isReadable())
            return;
        // Keeps the name opened, since setFileName() may change m_fileName while the device is
        // open.
        m_opened = m_fileName;
        m_mode = Stopped;
        if (!seams().playersMuted) {
            ensureBackend();
            m_player->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
        }
    } else if (c == QLatin1String("play")) {
        if (m_mode == NotOpen)
            return;
        m_mode = Playing;
        if (m_player) {
            // Rewinds only from a stopped player; "play" after "pause" goes on from where it was.
            if (m_player->playbackState() == QMediaPlayer::StoppedState)
                m_player->setPosition(0);
            m_player->play();
        }
    } else if (c == QLatin1String("stop")) {
        if (m_mode == NotOpen)
            return;
        m_mode = Stopped;
        if (m_player)
            m_player->stop();
    } else if (c == QLatin1String("pause")) {
        if (m_mode == Playing) {
            m_mode = Paused;
            if (m_player)
                m_player->pause();
        } else if (m_mode == Paused) {
            m_mode = Playing;
            if (m_player)
                m_player->play();
        }
    } else if (c == QLatin1String("close")) {
        if (m_mode == NotOpen)
            return;
        // The mode changes before the player is stopped, so signals raised by stopping find the
        // device closed.
        m_mode = NotOpen;
        m_opened.clear();
        if (m_player) {
            m_player->stop();
            m_player->setSource(QUrl());
        }
    }
}

} // namespace vex
