#include "platform/web/webbrowser.h"

#include "platform/web/localpage.h"
#include "platform/web/webpage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vex {

namespace {
// A popup that names no size of its own.
constexpr QSize kPopupSize(800, 600);

bool hasScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    return scheme.match(text).hasMatch();
}
} // namespace

QUrl webAddress(const QString &urlOrPath)
{
    const QString text = urlOrPath.trimmed();
    if (text.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    if (text.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(text);
    if (hasScheme(text))
        return QUrl(text, QUrl::TolerantMode);
    const QFileInfo local(text);
    if (local.exists())
        return QUrl::fromLocalFile(local.absoluteFilePath());
    return QUrl::fromUserInput(text);
}

WebBrowser::WebBrowser(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

WebBrowser::~WebBrowser() = default;

QWebEngineView *WebBrowser::view()
{
    if (!m_view && !m_closed)
        createView();
    return m_view;
}

QWebEnginePage *WebBrowser::page() const
{
    return m_view ? m_view->page() : nullptr;
}

void WebBrowser::createView()
{
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("webView"));
    auto *p = new WebPage(m_view);
    m_view->setPage(p);

    QWebEngineSettings *settings = p->settings();
    settings->setDefaultTextEncoding(QStringLiteral("GBK"));
    // Window effects open their own pop-ups and close them again.
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);

    p->takeLocalNavigation = [this](const QUrl &url) {
        if (url == m_engineLoads) {
            m_engineLoads.clear(); // load() already chose the engine for it
            return false;
        }
        // Handing a page over severs the window from the script that opened
        // it (w.close(), w.document from the opener); a popup keeps the
        // engine's reading instead.
        if (m_scriptOpened || !localPageFor(url.toLocalFile()))
            return false;
        // The engine reports the refused navigation as a load that starts and
        // is stopped. Handing over before that stop arrives lets the stop end
        // the handed-over load instead: the browser would call it finished
        // (and failed) before the page is there, and never learn the file
        // behind its history entry. So the page is handed over once the
        // refused navigation has ended (onLoadingChanged).
        m_takenOver = url;
        return true;
    };

    connect(m_view, &QWebEngineView::loadStarted, this, &WebBrowser::onLoadStarted);
    connect(m_view, &QWebEngineView::loadProgress, this, &WebBrowser::onLoadProgress);
    // The end of a load with the engine's reason, which tells a page that
    // failed from one the engine gave up on before it arrived.
    connect(p, &QWebEnginePage::loadingChanged, this, &WebBrowser::onLoadingChanged);
    connect(m_view, &QWebEngineView::titleChanged, this, &WebBrowser::TitleChange);
    connect(m_view, &QWebEngineView::urlChanged, this, &WebBrowser::onUrlChanged);
    connect(p, &QWebEnginePage::linkHovered, this, &WebBrowser::StatusTextChange);
    connect(p, &QWebEnginePage::windowCloseRequested, this, &WebBrowser::onWindowCloseRequested);
    connect(p, &WebPage::scriptCloseRefused, this, &WebBrowser::onWindowCloseRequested,
            Qt::QueuedConnection);
    connect(p, &QWebEnginePage::newWindowRequested, this, &WebBrowser::onNewWindowRequested);

    layout()->addWidget(m_view);
}

void WebBrowser::showEvent(QShowEvent *event)
{
    view();
    QWidget::showEvent(event);
}

bool WebBrowser::Navigate(const QString &urlOrPath)
{
    if (!view())
        return false;
    const QUrl url = webAddress(urlOrPath);
    m_requested = url;
    forgetHandOver();
    load(url);
    return true;
}

void WebBrowser::load(const QUrl &url)
{
    if (handOverLocal(url))
        return;
    m_engineLoads = url;
    m_view->setUrl(url);
}

bool WebBrowser::handOverLocal(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const std::optional<LocalPage> local = localPageFor(url.toLocalFile());
    if (!local)
        return false;
    m_handedBytes.insert(url, local->bytes);
    m_view->page()->setContent(local->bytes, QString::fromLatin1(local->mimeType), url);
    return true;
}

QUrl WebBrowser::locationOf(const QUrl &historyUrl) const
{
    return m_fileOfHistoryUrl.value(historyUrl, historyUrl);
}

bool WebBrowser::GoBack()
{
    if (!m_view || !m_view->history()->canGoBack())
        return false;
    m_requested = locationOf(m_view->history()->backItem().url());
    forgetHandOver();
    m_view->back();
    return true;
}

bool WebBrowser::GoForward()
{
    if (!m_view || !m_view->history()->canGoForward())
        return false;
    m_requested = locationOf(m_view->history()->forwardItem().url());
    forgetHandOver();
    m_view->forward();
    return true;
}

bool WebBrowser::Refresh()
{
    if (!m_view)
        return false;
    // A handed-over page reloads as it was handed over: when the file has
    // changed since, it is handed over afresh (a new history entry, the only
    // way the engine takes new content).
    const QUrl url = m_view->url();
    if (m_handedBytes.contains(url)) {
        const std::optional<LocalPage> local = localPageFor(url.toLocalFile());
        if (!local || local->bytes != m_handedBytes.value(url)) {
            m_requested = url;
            load(url);
            return true;
        }
    }
    m_view->reload();
    return true;
}

void WebBrowser::Stop()
{
    forgetHandOver();
    if (m_view)
        m_view->stop();
}

QString WebBrowser::LocationURL() const
{
    if (!m_requested.isEmpty())
        return m_requested.toString();
    return m_view ? m_view->url().toString() : QString();
}

QString WebBrowser::LocationName() const
{
    return m_view ? m_view->title() : QString();
}

bool WebBrowser::canGoBack() const
{
    return m_view && m_view->history()->canGoBack();
}

bool WebBrowser::canGoForward() const
{
    return m_view && m_view->history()->canGoForward();
}

void WebBrowser::forgetHandOver()
{
    m_takenOver.clear();
    m_handingOver.clear();
    m_handOverArrived = false;
    m_handOverEndedEarly = false;
    m_handOverStarts = false;
}

void WebBrowser::handOverTaken(const QUrl &url)
{
    if (!m_view)
        return;
    m_handingOver = url;
    m_handOverArrived = false;
    m_handOverEndedEarly = false;
    m_handOverStarts = true;
    load(url);
}

void WebBrowser::onLoadStarted()
{
    if (m_handOverStarts) {
        // Goes on from the refused navigation's start: one load to the user.
        m_handOverStarts = false;
        if (m_busy)
            return;
    }
    m_busy = true;
    m_lastProgress = -1;
    emit DownloadBegin();
}

void WebBrowser::onLoadProgress(int progress)
{
    if (!m_busy || progress == m_lastProgress)
        return;
    m_lastProgress = progress;
    emit ProgressChange(progress, 100);
}

void WebBrowser::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return; // loadStarted says so
    const bool ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    if (!m_takenOver.isEmpty()) {
        const QUrl url = m_takenOver;
        m_takenOver.clear();
        // The page's renderer reports the end of the refused navigation once
        // more, on a way of its own; a round trip to it lets that pass first.
        m_handingOver = url;
        QPointer<WebBrowser> self(this);
        m_view->page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                                      [self, url](const QVariant &) {
                                          if (self && self->m_handingOver == url)
                                              self->handOverTaken(url);
                                      });
        if (!ok)
            return; // the refused navigation itself: the load goes on
    }
    if (!m_handingOver.isEmpty()) {
        // Should the renderer's report still come after the hand-over has
        // begun, the engine calls the load failed without a reason, shows
        // the page a moment later all the same and never reports an end for
        // it. The load then ends when the page is there.
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus
            && info.errorDomain() == QWebEngineLoadingInfo::NoErrorDomain && !m_handOverArrived) {
            m_handOverEndedEarly = true;
            return;
        }
        forgetHandOver();
    }
    onLoadFinished(ok);
}

void WebBrowser::onLoadFinished(bool ok)
{
    if (!m_busy)
        return;
    if (m_lastProgress != 100)
        emit ProgressChange(100, 100);
    m_busy = false;
    m_lastProgress = -1;
    m_requested.clear();
    const QUrl historyUrl = m_view->history()->currentItem().url();
    if (historyUrl.scheme() == u"data" && m_view->url().isLocalFile())
        m_fileOfHistoryUrl.insert(historyUrl, m_view->url());
    updateCommandState();
    emit DownloadComplete();
    if (!m_view)
        return; // a handler ended the browser
    const QString url = m_view->url().toString();
    if (ok)
        emit NavigateComplete(url);
    else
        emit NavigateError(url);
}

void WebBrowser::onUrlChanged(const QUrl &url)
{
    if (url == m_requested)
        m_requested.clear();
    updateCommandState();
    if (!m_handingOver.isEmpty() && url == m_handingOver) {
        m_handOverArrived = true;
        if (m_handOverEndedEarly) {
            forgetHandOver();
            onLoadFinished(true);
        }
    }
}

void WebBrowser::updateCommandState()
{
    const bool back = canGoBack();
    const bool forward = canGoForward();
    if (back == m_couldGoBack && forward == m_couldGoForward)
        return;
    m_couldGoBack = back;
    m_couldGoForward = forward;
    emit CommandStateChange(back, forward);
}

void WebBrowser::onWindowCloseRequested()
{
    if (m_closed || !m_view)
        return;
    m_closed = true;
    emit WindowClosing();

    // The engine is inside the page's call right now: let the view go once it
    // has returned.
    QWebEngineView *gone = m_view;
    m_view = nullptr;
    m_requested.clear();
    forgetHandOver();
    const bool wasBusy = m_busy;
    m_busy = false;
    gone->hide();
    disconnect(gone, nullptr, this, nullptr);
    disconnect(gone->page(), nullptr, this, nullptr);
    gone->page()->deleteLater();
    gone->deleteLater();
    if (wasBusy)
        emit DownloadComplete();
    updateCommandState();
}

void WebBrowser::onNewWindowRequested(QWebEngineNewWindowRequest &request)
{
    auto *popup = new WebBrowser(this);
    popup->setObjectName(QStringLiteral("webPopup"));
    popup->setWindowFlag(Qt::Window);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->m_scriptOpened = true;
    popup->setWindowTitle(request.requestedUrl().toString());

    const QRect asked = request.requestedGeometry();
    if (asked.width() > 0 && asked.height() > 0)
        popup->resize(asked.size());
    else
        popup->resize(kPopupSize);
    if (asked.x() != 0 || asked.y() != 0)
        popup->move(asked.topLeft());

    connect(popup, &WebBrowser::TitleChange, popup, &QWidget::setWindowTitle);
    connect(popup, &WebBrowser::WindowClosing, popup, &QWidget::close);

    request.openIn(popup->view()->page());
    popup->show();
    emit NewWindow(popup);
}

} // namespace vex
