// Runs every shipped effect in the real web engine, the way a user previews
// it: the code is read out of its rich-text file, shown, moved over and
// clicked, and given a moment for its timers. An effect fails when its script
// reports an error, when nothing is left on the page, or when it reaches for
// anything outside itself (an effect must work offline).
//
// The pages run side by side in a few views; each row then reports what its
// own page did, so a failing effect is named.

#include "platform/rtf/rtfreader.h"
#include "platform/web/webengine.h"
#include "tests/support/programfoldercopy.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineView>

#include <map>
#include <memory>

namespace {

constexpr int kViews = 8;
constexpr int kSettleMs = 300;     // after the load, before the first move
constexpr int kTimersMs = 900;     // after the clicks, for timers and animations
constexpr int kWatchdogMs = 20000; // a page that never answers

const QSize kViewSize(800, 600);

// What one effect did while it ran.
struct Outcome
{
    bool done = false;
    QStringList errors;   // script errors and uncaught exceptions
    QStringList requests; // addresses outside the page, all blocked
    QStringList dialogs;  // alert/confirm/prompt texts, answered at once
    QStringList popups;   // windows the page opened
    int movesSeen = -1;   // mouse moves the page received
    int clicksSeen = -1;
    QString emptiness;    // why the page counts as empty, or empty when it is not
    QString failure;      // the run itself broke down (no load, no answer)
};

// Records and blocks every request of a page for anything but the page
// itself, local files and inline data.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    explicit OfflineInterceptor(Outcome *outcome, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_outcome(outcome)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        static const QStringList allowed = {QStringLiteral("file"), QStringLiteral("data"),
                                            QStringLiteral("blob"), QStringLiteral("about"),
                                            QStringLiteral("javascript")};
        const QUrl url = info.requestUrl();
        if (allowed.contains(url.scheme()))
            return;
        m_outcome->requests << url.toString();
        info.block(true);
    }

private:
    Outcome *m_outcome;
};

// A page that answers script dialogs at once (a real dialog would block the
// run), notes script errors and lets pop-up windows open, recorded.
class ProbePage : public QWebEnginePage
{
public:
    ProbePage(QWebEngineProfile *profile, Outcome *outcome, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_outcome(outcome)
    {
        setUrlRequestInterceptor(new OfflineInterceptor(outcome, this));
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &) override
    {
        if (level == ErrorMessageLevel)
            m_outcome->errors << QStringLiteral("line %1: %2").arg(lineNumber).arg(message);
    }
    void javaScriptAlert(const QUrl &, const QString &msg) override { m_outcome->dialogs << msg; }
    bool javaScriptConfirm(const QUrl &, const QString &msg) override
    {
        m_outcome->dialogs << msg;
        return true;
    }
    bool javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue,
                          QString *result) override
    {
        m_outcome->dialogs << msg;
        *result = defaultValue;
        return true;
    }
    QWebEnginePage *createWindow(WebWindowType) override
    {
        m_outcome->popups << url().toString();
        return new ProbePage(profile(), m_outcome, this);
    }

private:
    Outcome *m_outcome;
};

// Counts the mouse events that reach the document, in a world of its own so
// that the effect's globals are untouched.
const char kCountEvents[] = R"(
(function () {
  if (window.__probe) return;
  window.__probe = { moves: 0, clicks: 0 };
  window.addEventListener('mousemove', function () { window.__probe.moves++; }, true);
  window.addEventListener('click', function () { window.__probe.clicks++; }, true);
})();
)";

const char kReadCounts[] = R"(
JSON.stringify(window.__probe || { moves: -1, clicks: -1 })
)";

// Why the page shows nothing, or '' when it shows something: a body with
// size, and text or at least one element of size that is not hidden.
const char kEmptiness[] = R"(
(function () {
  var b = document.body;
  if (!b) return 'no body';
  var de = document.documentElement;
  var w = Math.max(de.scrollWidth, b.getBoundingClientRect().width);
  var h = Math.max(de.scrollHeight, b.getBoundingClientRect().height);
  if (!(w > 0 && h > 0)) return 'the body has no size';
  if ((b.innerText || '').trim().length > 0) return '';
  var all = b.querySelectorAll('*');
  for (var i = 0; i < all.length; i++) {
    var r = all[i].getBoundingClientRect();
    var s = getComputedStyle(all[i]);
    if (r.width > 0 && r.height > 0 && s.visibility !== 'hidden' && s.display !== 'none') return '';
  }
  return 'no text and no visible element';
})()
)";

QString effectsRoot()
{
    return vex::test::ProgramFolderCopy::buildAppDir() + QStringLiteral("/html/最新");
}

// Every effect file, as "category/name.htm".
QStringList effectFiles()
{
    QStringList names;
    const QDir root(effectsRoot());
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << root.relativeFilePath(it.next());
    names.sort();
    return names;
}

// The effect's code as the library shows it in its editor.
QString effectCode(const QString &relative)
{
    QFile f(effectsRoot() + QLatin1Char('/') + relative);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    bool isRtf = false;
    const QString text = vex::rtfPlainText(f.readAll(), &isRtf);
    return isRtf ? text : QString();
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

// Runs the effects in a few views side by side.
class EffectRunner
{
public:
    EffectRunner(const QStringList &files, std::map<QString, Outcome> *outcomes)
        : m_files(files)
        , m_outcomes(outcomes)
        , m_profile(new QWebEngineProfile) // off the record: nothing written to disk
    {
        // The engine keeps local pages from remote addresses by default, but
        // a browser the page is copied into does not: let them try, so that
        // the interceptor sees (and blocks) every one.
        m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        // Every outcome exists before the pages that write into it.
        for (const QString &f : files)
            (*outcomes)[f];
        for (int i = 0; i < kViews; ++i) {
            auto slot = std::make_unique<Slot>();
            slot->view = new QWebEngineView;
            slot->view->resize(kViewSize);
            slot->view->show();
            m_slots.push_back(std::move(slot));
        }
    }

    ~EffectRunner()
    {
        for (auto &slot : m_slots) {
            delete slot->view;
            delete slot->page;
        }
        delete m_profile;
    }

    bool run(int timeoutMs)
    {
        for (auto &slot : m_slots)
            startNext(slot.get());
        QElapsedTimer timer;
        timer.start();
        while (m_finished < m_files.size() && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return m_finished == m_files.size();
    }

private:
    struct Slot
    {
        QWebEngineView *view = nullptr;
        ProbePage *page = nullptr;
        QString file;
        int generation = 0;
    };

    // Runs fn later, unless the slot has moved on to another effect by then.
    void later(Slot *slot, int ms, std::function<void()> fn)
    {
        const int generation = slot->generation;
        QTimer::singleShot(ms, [slot, generation, fn] {
            if (slot->generation == generation)
                fn();
        });
    }

    void startNext(Slot *slot)
    {
        if (m_next >= m_files.size())
            return;
        ++slot->generation;
        slot->file = m_files.at(m_next++);
        Outcome *outcome = &(*m_outcomes)[slot->file];
        ProbePage *old = slot->page;
        slot->page = new ProbePage(m_profile, outcome, nullptr);
        QWebEngineScript counter;
        counter.setSourceCode(QString::fromLatin1(kCountEvents));
        counter.setInjectionPoint(QWebEngineScript::DocumentCreation);
        counter.setWorldId(QWebEngineScript::ApplicationWorld);
        counter.setRunsOnSubFrames(false);
        slot->page->scripts().insert(counter);
        slot->view->setPage(slot->page);
        delete old;

        const QString code = effectCode(slot->file);
        if (code.isEmpty()) {
            finish(slot, QStringLiteral("the file holds no rich text"));
            return;
        }
        const int generation = slot->generation;
        QObject::connect(slot->page, &QWebEnginePage::loadFinished, slot->page, [this, slot, generation](bool ok) {
            if (slot->generation != generation || m_outcomes->at(slot->file).done)
                return;
            if (!ok) {
                finish(slot, QStringLiteral("the page did not load"));
                return;
            }
            later(slot, kSettleMs, [this, slot] { moveOver(slot); });
        }, Qt::SingleShotConnection);
        later(slot, kWatchdogMs, [this, slot] { finish(slot, QStringLiteral("the page never answered")); });
        slot->page->setHtml(code, QUrl::fromLocalFile(effectsRoot() + QLatin1Char('/') + slot->file));
    }

    QWidget *target(Slot *slot) const
    {
        return slot->view->focusProxy() ? slot->view->focusProxy() : slot->view;
    }

    // The pointer crosses the page along both diagonals and through the middle.
    void moveOver(Slot *slot)
    {
        QWidget *w = target(slot);
        const int W = kViewSize.width(), H = kViewSize.height();
        for (int k = 0; k <= 10; ++k) {
            sendMouse(w, QEvent::MouseMove, QPoint(20 + k * (W - 40) / 10, 20 + k * (H - 40) / 10), Qt::NoButton);
            sendMouse(w, QEvent::MouseMove, QPoint(W - 20 - k * (W - 40) / 10, 20 + k * (H - 40) / 10), Qt::NoButton);
        }
        sendMouse(w, QEvent::MouseMove, QPoint(W / 2, H / 2), Qt::NoButton);
        later(slot, 150, [this, slot] {
            slot->page->runJavaScript(QString::fromLatin1(kReadCounts), QWebEngineScript::ApplicationWorld,
                                      [this, slot, generation = slot->generation](const QVariant &v) {
                if (slot->generation != generation)
                    return;
                (*m_outcomes)[slot->file].movesSeen
                    = QJsonDocument::fromJson(v.toString().toUtf8()).object().value(QLatin1String("moves")).toInt(-1);
                click(slot);
            });
        });
    }

    // Clicks in the middle, near the top left and lower down, where effects
    // put their buttons and pictures.
    void click(Slot *slot)
    {
        QWidget *w = target(slot);
        for (const QPoint at : {QPoint(kViewSize.width() / 2, kViewSize.height() / 2), QPoint(80, 60),
                                QPoint(kViewSize.width() / 3, kViewSize.height() * 2 / 3)}) {
            sendMouse(w, QEvent::MouseMove, at, Qt::NoButton);
            sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
            sendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        later(slot, kTimersMs, [this, slot] { inspect(slot); });
    }

    void inspect(Slot *slot)
    {
        const int generation = slot->generation;
        slot->page->runJavaScript(QString::fromLatin1(kReadCounts), QWebEngineScript::ApplicationWorld,
                                  [this, slot, generation](const QVariant &counts) {
            if (slot->generation != generation)
                return;
            (*m_outcomes)[slot->file].clicksSeen
                = QJsonDocument::fromJson(counts.toString().toUtf8()).object().value(QLatin1String("clicks")).toInt(-1);
            slot->page->runJavaScript(QString::fromLatin1(kEmptiness), QWebEngineScript::ApplicationWorld,
                                      [this, slot, generation](const QVariant &why) {
                if (slot->generation != generation)
                    return;
                (*m_outcomes)[slot->file].emptiness = why.isValid() ? why.toString() : QStringLiteral("no answer");
                finish(slot, {});
            });
        });
    }

    void finish(Slot *slot, const QString &failure)
    {
        Outcome &outcome = (*m_outcomes)[slot->file];
        if (outcome.done)
            return;
        outcome.done = true;
        outcome.failure = failure;
        ++m_finished;
        ++slot->generation;
        QTimer::singleShot(0, [this, slot] { startNext(slot); });
    }

    QStringList m_files;
    std::map<QString, Outcome> *m_outcomes;
    QWebEngineProfile *m_profile;
    std::vector<std::unique_ptr<Slot>> m_slots;
    int m_next = 0;
    int m_finished = 0;
};

} // namespace

class tst_effectpages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void effectRunsCleanlyOffline_data();
    void effectRunsCleanlyOffline();

private:
    QStringList m_files;
    std::map<QString, Outcome> m_outcomes;
};

void tst_effectpages::initTestCase()
{
    m_files = effectFiles();
    QVERIFY2(m_files.size() >= 12, qPrintable(effectsRoot()));
    EffectRunner runner(m_files, &m_outcomes);
    QVERIFY(runner.run(m_files.size() * kWatchdogMs));
}

void tst_effectpages::effectRunsCleanlyOffline_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : effectFiles())
        QTest::addRow("%s", qPrintable(f)) << f;
}

void tst_effectpages::effectRunsCleanlyOffline()
{
    QFETCH(QString, file);
    QVERIFY(m_outcomes.count(file));
    const Outcome &o = m_outcomes.at(file);
    QVERIFY2(o.failure.isEmpty(), qPrintable(o.failure));
    QVERIFY2(o.errors.isEmpty(), qPrintable(o.errors.join(QLatin1Char('\n'))));
    QVERIFY2(o.requests.isEmpty(), qPrintable(QStringLiteral("reaches outside: ") + o.requests.join(QLatin1Char(' '))));
    // The pokes reached the page, so its handlers really ran.
    QVERIFY2(o.movesSeen > 0, qPrintable(QStringLiteral("moves seen: %1").arg(o.movesSeen)));
    QVERIFY2(o.clicksSeen > 0 || !o.popups.isEmpty(), qPrintable(QStringLiteral("clicks seen: %1").arg(o.clicksSeen)));
    QVERIFY2(o.emptiness.isEmpty(), qPrintable(o.emptiness));
    if (!o.dialogs.isEmpty() || !o.popups.isEmpty())
        qInfo("%s: dialogs %s; pop-ups %s", qPrintable(file), qPrintable(o.dialogs.join(QLatin1String(" | "))),
              qPrintable(o.popups.join(QLatin1Char(' '))));
}

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    tst_effectpages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_effectpages.moc"
