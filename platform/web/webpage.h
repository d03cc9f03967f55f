#pragma once

#include <QWebEnginePage>

#include <functional>

namespace vex {

// The page behind every WebBrowser. Script dialogs (alert, confirm, prompt)
// go through the program's message and input boxes, so that they look like
// the rest of the program and tests can answer them; script errors are kept
// off the terminal, since previewed effects are full of them and they are not
// ours to fix.
class WebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit WebPage(QObject *parent = nullptr);

    // Asked for each navigation of the top frame to a local file that the
    // engine would load by itself (a link, a form, a script, a redirect; not
    // history or reload); returning true takes it away from the engine.
    std::function<bool(const QUrl &url)> takeLocalNavigation;

signals:
    // The page called window.close() and the engine declined, because the
    // window was not opened by a script and has history behind it. The old
    // control honoured every such request, and the programs expect it to.
    void scriptCloseRefused();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
};

} // namespace vex
