/*
 * Routes what a page asks of its host to the program: script dialogs become modal boxes whose
 * answers go back to the script, top-frame navigations to local files are offered to a callback,
 * and one console message is turned into a signal.
 */
#include "platform/web/webpage.h"

#include "platform/msgbox.h"

#include <QLoggingCategory>

namespace vex {

namespace {
// Off by default; QT_LOGGING_RULES="vex.web.script=true" shows what pages report.
Q_LOGGING_CATEGORY(lcScript, "vex.web.script", QtWarningMsg)

// The engine says so only in the console, and only for the top frame.
constexpr QLatin1String kCloseRefused("Scripts may close only the windows that were opened by them.");
} // namespace

WebPage::WebPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The callback is tested before it is called, because calling an empty std::function throws.
    // If it is unset or returns false, the engine decides as usual.
    if (isMainFrame && url.isLocalFile() && type != NavigationTypeBackForward
        && type != NavigationTypeReload && takeLocalNavigation && takeLocalNavigation(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void WebPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    MsgBox(msg, vbOKOnly | vbExclamation);
}

bool WebPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    return MsgBox(msg, vbOKCancel | vbQuestion) == vbOK;
}

bool WebPage::javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue,
                               QString *result)
{
    const std::optional<QString> answer = InputBox(msg, QString(), defaultValue);
    // Only a missing answer counts as cancelled; an empty text that was confirmed still returns
    // true.
    if (!answer)
        return false;
    if (result)
        *result = *answer;
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                       int lineNumber, const QString &sourceID)
{
    // The refusal is recognised by its exact text at warning level, and is not logged.
    if (level == WarningMessageLevel && message.trimmed() == kCloseRefused) {
        emit scriptCloseRefused();
        return;
    }
    if (level == ErrorMessageLevel)
        qCDebug(lcScript).noquote() << sourceID << lineNumber << message;
    else
        qCDebug(lcScript).noquote() << message;
}

} // namespace vex
