#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QWebEnginePage;
class QWebEngineNewWindowRequest;
class QWebEngineLoadingInfo;

namespace vex {

// The embedded web browser, with the programming model of the old browser
// control: Navigate, GoBack, GoForward, Refresh, Stop, LocationURL, and the
// events DownloadBegin, ProgressChange, DownloadComplete, StatusTextChange,
// TitleChange, NavigateComplete and WindowClosing.
//
// The web engine is started late: constructing a WebBrowser does not touch it;
// the view is made on the first Navigate or the first time the widget is
// shown, so that the windows that hold a browser come up at once.
//
// Pages without a charset of their own are read as GBK, the code page of the
// system's files (local files as localpage.h says; other pages by the engine's
// default encoding, which it honours only where its own guess fails; pages
// inside a script-opened popup are left to the engine's guess, so that the
// opener keeps its hold on the window).
//
// A page that asks for a new window (window.open, target="_blank") gets one:
// a small top-level window of ours with a browser of its own, sized as the
// page asked, which closes when its page calls window.close(). Previewed
// window effects open such popups on purpose, and a user expects to see them
// as a browser would show them.
//
// A page's own window.close() ends this browser: WindowClosing is raised,
// the view is taken away, and from then on Navigate, GoBack, GoForward and
// Refresh fail (return false) until the program makes a new WebBrowser. The
// windows that hold one decide what the user is told.
//
// Every script error stays inside the page; alert, confirm and prompt use the
// program's message and input boxes (platform/msgbox.h).
class WebBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit WebBrowser(QWidget *parent = nullptr);
    ~WebBrowser() override;

    // A local path (absolute, or relative to the working folder), a file://
    // URL, an http(s) URL or any other address the engine knows; a bare host
    // name such as "www.example.com" is taken as http. An empty address shows
    // an empty page. Returns false only when this browser was ended by its
    // page (see WindowClosing); load errors show the engine's own error page.
    bool Navigate(const QString &urlOrPath);

    // false when there is no page to go to (or the browser was ended).
    bool GoBack();
    bool GoForward();
    bool Refresh();
    void Stop();

    // The address of the page shown, or of the page a GoBack/GoForward just
    // asked for; empty before the first navigation.
    QString LocationURL() const;
    // The page's title (the engine gives the address while there is none).
    QString LocationName() const;
    QString documentTitle() const { return LocationName(); }
    // A page is loading.
    bool Busy() const { return m_busy; }

    bool canGoBack() const;
    bool canGoForward() const;

    // The page ended this browser with window.close().
    bool isClosed() const { return m_closed; }
    // The view exists (the engine was asked for it); for callers and tests
    // that must not start the engine early.
    bool hasView() const { return m_view != nullptr; }
    // Makes the view now; nullptr once the browser was ended.
    QWebEngineView *view();
    QWebEnginePage *page() const;

signals:
    void DownloadBegin();
    // progress runs from 0 to progressMax (100).
    void ProgressChange(int progress, int progressMax);
    void DownloadComplete();
    void StatusTextChange(const QString &text);
    void TitleChange(const QString &title);
    // The page at url has loaded (raised after DownloadComplete).
    void NavigateComplete(const QString &url);
    // The page at url could not be loaded (raised after DownloadComplete).
    void NavigateError(const QString &url);
    // Back and forward availability changed.
    void CommandStateChange(bool canGoBack, bool canGoForward);
    // The page asked to close its window; the browser is ended right after.
    void WindowClosing();
    // A page opened a popup window of ours (already shown).
    void NewWindow(vex::WebBrowser *popup);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createView();
    void load(const QUrl &url);
    bool handOverLocal(const QUrl &url);
    void onLoadStarted();
    void onLoadProgress(int progress);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onLoadFinished(bool ok);
    void handOverTaken(const QUrl &url);
    void forgetHandOver();
    void onUrlChanged(const QUrl &url);
    void onWindowCloseRequested();
    void onNewWindowRequested(QWebEngineNewWindowRequest &request);
    void updateCommandState();
    QUrl locationOf(const QUrl &historyUrl) const;

    QWebEngineView *m_view = nullptr;
    bool m_closed = false;
    bool m_busy = false;
    int m_lastProgress = -1;
    bool m_couldGoBack = false;
    bool m_couldGoForward = false;
    QUrl m_requested; // asked for but not yet shown by the view
    QUrl m_engineLoads; // given to the engine by load(), not to be taken back
    QUrl m_takenOver; // refused to the engine, handed over once that has ended
    QUrl m_handingOver; // a taken-over page on its way, until its load ends
    bool m_handOverArrived = false; // the view shows it
    bool m_handOverEndedEarly = false; // the engine ended the load before that
    bool m_handOverStarts = false; // the next start is the taken-over page's
    bool m_scriptOpened = false; // a popup whose opener may still hold it
    // Handed-over pages: the history keeps them under their data address; the
    // file each stands for and the bytes it was given.
    QHash<QUrl, QUrl> m_fileOfHistoryUrl;
    QHash<QUrl, QByteArray> m_handedBytes;
};

// The address Navigate goes to for urlOrPath (see Navigate).
QUrl webAddress(const QString &urlOrPath);

} // namespace vex
