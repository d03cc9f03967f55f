/*
 * Drives the search window: it starts walks over one drive or all of them, shows their hits in
 * batches and opens previews and the add dialogs for the selected hit. The walk's callbacks only
 * collect hits and the current folder; SearchFolder puts them on screen between slices and
 * processes events there, so any handler can run in the middle of a search. Handlers therefore
 * talk to a running search through flags: StopRequested asks it to end, m_closing abandons it, and
 * m_searching blocks a second one. After a search returns, m_closing must be tested before the
 * controls are touched.
 */
#include "search/Kelvaro/form1.h"

#include "search/Kelvaro/browser.h"
#include "search/Kelvaro/form2.h"
#include "search/Kelvaro/form3.h"
#include "search/Kelvaro/kelvarotexts.h"
#include "platform/modal.h"
#include "search/Kelvaro/picturepatterns.h"

#include "platform/files/classiclistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/formcontrols.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace kelvaro {

namespace {

// Holds a row's raw path bytes, set only on rows whose text does not encode back to them.
constexpr int kRawPathRole = Qt::UserRole;
constexpr qint64 kFrameMilliseconds = 30;
// 8 ms, while the frame above is 30 ms: about four full slices pass between two repaints of the
// results.
constexpr qint64 kSliceNanoseconds = 8'000'000;

QFont songFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // Changes one role in a copy of the widget's palette and leaves its other colours as they
    // were.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QAction *makeItem(QMenu *menu, const char *name, const QString &caption, Qt::Key key)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(key));
    // The key works wherever the focus is in the window, provided the action also belongs to a
    // widget there; see addActions in buildMenu.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

// With CustomizeWindowHint only the named parts appear: a title bar with a close button, without
// minimise or maximise, which suits the fixed size.
Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::form1Caption());
    // The outer size is about 8445 x 7845 twips; this is what is left inside
    // a single border and the caption.
    setFixedSize(vex::twipsSize(8355, 7440));
    move(0, 0);

    // Both builders must run before setAddCommandsEnabled below, which uses the buttons and the
    // menu actions alike.
    buildControls();
    buildMenu();

    // The two lists grow together: entry i of one belongs to entry i of the other. With a pump
    // each hit is shown at once, before the pump runs.
    m_walk.onHit = [this](const QString &path, const QByteArray &raw) {
        m_pendingHits.append(path);
        m_pendingRawHits.append(raw);
        if (m_pump)
            showPendingHits();
    };
    // Only the latest folder is kept; those passed between two repaints are never shown.
    m_walk.onFolder = [this](const QString &folder) {
        m_shownFolder = folder;
        if (m_pump)
            showWalkStatus();
    };
    m_walk.doEvents = [this] {
        if (m_pump)
            m_pump();
    };
    // Clears the request as it takes it up, so one press ends one search.
    m_walk.takeStop = [this] {
        if (!StopRequested)
            return false;
        StopRequested = false;
        // However the search was started: an index past every drive.
        DriveIndex = 255;
        return true;
    };
    m_walk.abandoned = [this] { return m_closing; };

    // At start: nothing found, nothing to add, no status yet.
    Label1->hide();
    setAddCommandsEnabled(false);
}

Form1::~Form1()
{
    // The preview window is made without a parent, so Qt does not delete it along with this form.
    delete m_browser;
}

void Form1::buildControls()
{
    Drive1 = new vex::DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(vex::twipsRect(120, 120, 2535, 330));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Enter must not add the typed pattern to the list (nor raise a pick twice).
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(vex::twipsRect(2760, 120, 1695, 330));
    Combo1->setFont(songFont(9.75));
    setTextColour(Combo1, QPalette::Text, QColor(0, 0, 255));
    Combo1->addItems({QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.gif"),
                      QStringLiteral("*.jpg"), QStringLiteral("*.*")});

    Command3 = vex::button(this, "Command3", QStringLiteral("自定义搜索"), vex::twipsRect(4560, 105, 1335, 360));
    // Text2 and Command5 share the place of Command3 and are shown in its stead: 5430 + 465 ends
    // at 5895, just as 4560 + 1335 does.
    Text2 = new QLineEdit(QStringLiteral("*.*"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(songFont(10.5));
    Text2->setGeometry(vex::twipsRect(4560, 120, 855, 330));
    Text2->hide();
    Command5 = vex::button(this, "Command5", QStringLiteral("确定"), vex::twipsRect(5430, 105, 465, 360));
    Command5->hide();
    Command10 = vex::button(this, "Command10", QStringLiteral("使用说明"), vex::twipsRect(6000, 105, 1215, 360));

    const int top = 600;
    const int width = 1275;
    // A button's width of 1275 plus a gap of 90. The sixth starts at 120 + 5 * 1365 = 6945 and
    // ends at 8220, within the list's right edge at 8235.
    const int step = 1365;
    Command6 = vex::button(this, "Command6", QStringLiteral("开始搜索"), vex::twipsRect(120 + 0 * step, top, width, 405));
    Command1 = vex::button(this, "Command1", QStringLiteral("搜索全部"), vex::twipsRect(120 + 1 * step, top, width, 405));
    Command8 = vex::button(this, "Command8", QStringLiteral("停止搜索"), vex::twipsRect(120 + 2 * step, top, width, 405));
    Command9 = vex::button(this, "Command9", QStringLiteral("预 览"), vex::twipsRect(120 + 3 * step, top, width, 405));
    Command2 = vex::button(this, "Command2", QStringLiteral("添加到收藏"), vex::twipsRect(120 + 4 * step, top, width, 405));
    Command7 = vex::button(this, "Command7", QStringLiteral("导入到素材"), vex::twipsRect(120 + 5 * step, top, width, 405));

    List1 = new vex::ClassicListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(vex::twipsRect(120, 1140, 8115, 5040));
    setTextColour(List1, QPalette::Text, QColor(0xC0, 0, 0));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(vex::twipsRect(120, 6270, 8115, 1080));
    // A child of the frame, so its position counts from the frame's corner, not the window's.
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(vex::twipsRect(60, 60, 7995, 960));
    Label1->setFont(songFont(9.75, true));
    // Folder names are shown literally, even when they contain something that looks like markup.
    Label1->setTextFormat(Qt::PlainText);

    // Never shown: it keeps the pattern by which Command2_Click and Command7_Click decide whether
    // the hits are pictures. The searches themselves read Combo1.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Text1->setEnabled(false);

    connect(Combo1, &QComboBox::editTextChanged, this, &Form1::Combo1_Change);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(List1, &vex::ClassicListBox::Click, this, &Form1::List1_Click);
    connect(List1, &vex::ClassicListBox::DblClick, this, &Form1::List1_DblClick);
    connect(List1, &vex::ClassicListBox::MouseUp, this, &Form1::List1_MouseUp);

    Combo1->setCurrentIndex(0); // "*.htm", which the pattern of record copies
    // Filling the empty box may already have made the first entry current, before the connections
    // existed. setCurrentIndex then signals no change, so the text is copied by hand.
    Text1->setText(Combo1->currentText());
}

void Form1::buildMenu()
{
    menuyj = new QMenu(QStringLiteral("右键"), this);
    menuyj->setObjectName(QStringLiteral("menuyj"));
    menusopen = makeItem(menuyj, "menusopen", QStringLiteral("开始搜索"), Qt::Key_F1);
    menussall = makeItem(menuyj, "menussall", QStringLiteral("搜索全部"), Qt::Key_F2);
    menustopss = makeItem(menuyj, "menustopss", QStringLiteral("停止搜索"), Qt::Key_F3);
    menuyj1 = menuyj->addSeparator();
    menuyj1->setObjectName(QStringLiteral("menuyj1"));
    menucbd = makeItem(menuyj, "menucbd", QStringLiteral("预览"), Qt::Key_F4);
    menuyj2 = menuyj->addSeparator();
    menuyj2->setObjectName(QStringLiteral("menuyj2"));
    menutjdsc = makeItem(menuyj, "menutjdsc", QStringLiteral("添加到收藏"), Qt::Key_F5);
    menudrsc = makeItem(menuyj, "menudrsc", QStringLiteral("导入到素材"), Qt::Key_F6);

    // The menu is never shown in a bar, yet its keys work all the time.
    addActions({menusopen, menussall, menustopss, menucbd, menutjdsc, menudrsc});

    connect(menusopen, &QAction::triggered, this, &Form1::menusopen_Click);
    connect(menussall, &QAction::triggered, this, &Form1::menussall_Click);
    connect(menustopss, &QAction::triggered, this, &Form1::menustopss_Click);
    connect(menucbd, &QAction::triggered, this, &Form1::menucbd_Click);
    connect(menutjdsc, &QAction::triggered, this, &Form1::menutjdsc_Click);
    connect(menudrsc, &QAction::triggered, this, &Form1::menudrsc_Click);
}

// ---- state helpers ----------------------------------------------------------

void Form1::setSearchingStyle()
{
    // The font and palette are set once per search rather than with each status; setEndedStyle
    // clears the flag for the next one.
    if (m_searchingStyle)
        return;
    m_searchingStyle = true;
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(songFont(10));
    setTextColour(Label1, QPalette::WindowText, QColor(0, 0, 255));
}

void Form1::setEndedStyle(const QString &caption)
{
    m_searchingStyle = false;
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(songFont(14, true));
    setTextColour(Label1, QPalette::WindowText, QColor(0, 255, 0));
    Label1->setText(caption);
}

// The menu actions go with the buttons: a disabled action also ignores its shortcut key, so F5 and
// F6 cannot get round a greyed button.
void Form1::setAddCommandsEnabled(bool enabled)
{
    Command2->setEnabled(enabled);
    Command7->setEnabled(enabled);
    menutjdsc->setEnabled(enabled);
    menudrsc->setEnabled(enabled);
}

// The stop button and its action are left out on purpose of this switch, as they must work while a
// search runs.
void Form1::setSearchCommandsEnabled(bool enabled)
{
    Command6->setEnabled(enabled);
    Command1->setEnabled(enabled);
    menusopen->setEnabled(enabled);
    menussall->setEnabled(enabled);
}

void Form1::showPendingHits()
{
    if (m_pendingHits.isEmpty())
        return;
    // One insertion for the whole batch: the list lays its rows out once per
    // batch, not once per hit. The raw path is kept only where the shown one
    // does not lead back to the file.
    const int first = List1->count();
    List1->addItems(m_pendingHits);
    for (qsizetype i = 0; i < m_pendingRawHits.size(); ++i) {
        // The batch begins at the old row count: with 40 rows present, hits 0, 1 and 2 are rows
        // 40, 41 and 42.
        if (QFile::encodeName(m_pendingHits.at(i)) != m_pendingRawHits.at(i))
            List1->item(first + int(i))->setData(kRawPathRole, m_pendingRawHits.at(i));
    }
    // Both lists are emptied together, or later hits would be paired with the wrong raw paths.
    m_pendingHits.clear();
    m_pendingRawHits.clear();
}

void Form1::showWalkStatus()
{
    // A null folder means that nothing new has been entered since the last repaint; it is set back
    // to null below.
    if (m_shownFolder.isNull())
        return;
    setSearchingStyle();
    Label1->setText(QString(30, u' ') + texts::searching() + u'\n' + m_shownFolder + QStringLiteral("..."));
    m_shownFolder = QString();
}

QString Form1::searchPattern() const
{
    // Only leading blanks are dropped: "  *.gif " becomes "*.gif ", with the trailing blank still
    // part of the pattern.
    QString pattern = Combo1->currentText();
    qsizetype blanks = 0;
    while (blanks < pattern.size() && pattern.at(blanks) == u' ')
        ++blanks;
    return pattern.mid(blanks);
}

void Form1::beginSearch()
{
    // A stop pressed while nothing ran belongs to no search: it must not cut
    // the next one short at its first folder.
    StopRequested = false;
    // From here until endSearch the search handlers return at once, even when they are reached
    // through processEvents.
    m_searching = true;
    setSearchCommandsEnabled(false);
    // Read anew for each search, so drives mounted since the last one are known. A search of all
    // drives uses one list throughout; a drive's own root may be in it, as only subfolders are
    // checked against it.
    m_walk.setMountPoints(currentMountPoints());
}

void Form1::endSearch()
{
    // The search commands stay disabled here: the callers enable them only after making sure that
    // the window is not closing.
    m_searching = false;
}

QString Form1::selectedHit() const
{
    const int row = List1->selectedRow();
    return row < 0 ? QString() : List1->item(row)->text();
}

QByteArray Form1::selectedRawHit() const
{
    const int row = List1->selectedRow();
    if (row < 0)
        return QByteArray();
    const QVariant raw = List1->item(row)->data(kRawPathRole);
    // Rows without stored bytes have a text that encodes back to the exact path, as
    // showPendingHits made sure.
    return raw.isValid() ? raw.toByteArray() : QFile::encodeName(List1->item(row)->text());
}

// ---- searching --------------------------------------------------------------

WalkEnd Form1::SearchFolder(const QString &path, const QString &pattern)
{
    const QByteArray root = QFile::encodeName(path);
    if (m_pump) {
        // A pump stands for the event loop at every hand-back and may change
        // the files in between, so each folder is read when the walk gets there.
        m_walk.setReaders(0);
        const WalkEnd end = m_walk.run(root, pattern);
        showPendingHits();
        // Drops a folder name not yet shown, so it cannot turn up as the first status of a later
        // search.
        m_shownFolder = QString();
        return end;
    }
    // The folders are read ahead on threads of their own; this thread reports
    // what they found in slices short enough that every click is answered at
    // once, and shows the hits and the folder at a screen's pace: no one reads
    // faster, and painting after each of thousands of hits would cost more
    // than the walk itself.
    m_walk.setReaders(searchReaders());
    m_walk.start(root, pattern);
    QElapsedTimer frame;
    frame.start();
    bool shownAny = false;
    for (;;) {
        // Callbacks made in here only fill the pending lists, as there is no pump; the list and
        // label change below.
        const std::optional<WalkEnd> end = m_walk.advance(kSliceNanoseconds);
        if (end) {
            // Hits of the last slice may not have had their frame yet.
            showPendingHits();
            m_shownFolder = QString(); // the caller shows how the search ended
            return *end;
        }
        // The first hits show at once, the rest once a frame.
        if ((!shownAny && !m_pendingHits.isEmpty()) || frame.elapsed() >= kFrameMilliseconds) {
            // Stays false while only folder names have been shown, so the first hit still appears
            // without waiting for a frame.
            shownAny = shownAny || !m_pendingHits.isEmpty();
            showPendingHits();
            showWalkStatus();
            frame.restart();
        }
        // Clicks, keys and a close of the window are handled here, between slices, when the walk
        // is not in the middle of a step.
        QCoreApplication::processEvents();
        if (m_closing) {
            // The window is going: the readers are joined and the collected hits dropped, so that
            // the list is not touched again.
            m_walk.cancel();
            m_pendingHits.clear();
            m_pendingRawHits.clear();
            return WalkEnd::Stopped;
        }
    }
}

void Form1::Search()
{
    List1->clear();
    // A member, because takeStop moves it past the last drive when a stop is taken up.
    DriveIndex = 0;
    setCursor(Qt::WaitCursor);
    const QString pattern = searchPattern();
    const int count = Drive1->ListCount();
    // A walk that finished or failed leads on to the next drive. With 3 drives the index ends at 3
    // after a full run, and at 255 after a stop.
    while (DriveIndex < count) {
        const QString root = Drive1->ListPath(DriveIndex);
        Label1->setText(texts::searching() + QStringLiteral(" \n") + root.toUpper() + QStringLiteral("..."));
        // A drive that cannot be read ends only its own walk; a stop ends them all.
        if (SearchFolder(root, pattern) == WalkEnd::Stopped)
            break;
        ++DriveIndex;
    }
    // The walk was abandoned by closeEvent; the label and cursor are left alone.
    if (m_closing)
        return;
    Label1->setText(texts::searchEnded());
    unsetCursor();
}

// ---- handlers ---------------------------------------------------------------

void Form1::Combo1_Change(const QString &text)
{
    Text1->setText(text);
}

void Form1::Combo1_Click(int)
{
    // Picking the entry that is already current changes no text and so never reaches
    // Combo1_Change; it still arrives here.
    Text1->setText(Combo1->currentText());
}

void Form1::Command3_Click()
{
    Text2->show();
    Command5->show();
    Command3->hide();
    // Stays so until a row of the list is clicked, which List1_Click answers by enabling them
    // again.
    setAddCommandsEnabled(false);
}

void Form1::Command5_Click()
{
    Text2->hide();
    Command5->hide();
    Command3->show();
    // The changed text comes back through Combo1_Change, which passes it on to Text1.
    Combo1->setEditText(Text2->text());
}

void Form1::Command10_Click()
{
    vex::MsgBox(texts::instructions(), vex::vbOKOnly);
}

void Form1::Command6_Click()
{
    // A second search would restart m_walk and clear the list under the one still running further
    // up the call stack.
    if (m_searching)
        return;
    Label1->show();
    List1->clear();
    // Drive and pattern are taken before any event is processed, so changing the controls during
    // the search affects only the next one.
    const QString root = Drive1->DrivePath();
    const QString pattern = searchPattern();
    beginSearch();
    // Without a drive path no folder is walked, and the ended message appears at once.
    if (!root.isEmpty())
        SearchFolder(root, pattern);
    endSearch();
    // The window was closed during the walk; nothing of it may be touched from here on.
    if (m_closing)
        return;
    setSearchCommandsEnabled(true);
    setEndedStyle(u'\n' + texts::searchEnded());
    // Done after the walk, since a click on a hit during it may have enabled them; the row has to
    // be clicked again.
    setAddCommandsEnabled(false);
}

void Form1::Command1_Click()
{
    if (m_searching)
        return;
    // Done before the walk, unlike in Command6_Click, so a hit clicked while the search runs keeps
    // the commands enabled.
    setAddCommandsEnabled(false);
    Label1->show();
    beginSearch();
    Search();
    endSearch();
    if (m_closing)
        return;
    setSearchCommandsEnabled(true);
    setEndedStyle(texts::searchEnded());
}

void Form1::Command8_Click()
{
    // Only sets the flag. The walk takes it up after the current folder's own files, so more hits
    // may still arrive, and a folder status may replace this text before the end.
    StopRequested = true;
    Label1->setText(u'\n' + texts::searchStopped());
}

void Form1::Command9_Click()
{
    // A page can close its own browser control, which then cannot be used again, so a new window
    // replaces it. The null test has to come first.
    if (!m_browser || m_browser->Web->isClosed()) {
        delete m_browser;
        m_browser = new Browser();
    }
    const QString address = selectedHit();
    // The browser control did not show its first page reliably until asked twice.
    const int times = PreviewShown ? 1 : 2;
    for (int i = 0; i < times; ++i)
        m_browser->showAndNavigate(address);
    // Not reset when a new window is made, so only the first preview navigates twice.
    PreviewShown = true;
}

void Form1::Command2_Click()
{
    // The pattern decides, not the selected file's own name.
    if (PictureExtension(Text1->text())) {
        vex::MsgBox(texts::pictureNotForFavourites(), vex::vbOKOnly);
        return;
    }
    // Gets the raw path, not the shown text, so that files whose names do not decode cleanly can
    // still be reached.
    Form2 dialog(this, selectedRawHit());
    vex::RunModal(&dialog);
}

void Form1::Command7_Click()
{
    const std::optional<QString> extension = PictureExtension(Text1->text());
    if (!extension) {
        vex::MsgBox(texts::onlyPicturesForMaterials(), vex::vbOKOnly);
        return;
    }
    // The extension is known to be present here, because the missing case has returned above.
    Form3 dialog(this, selectedRawHit(), *extension);
    vex::RunModal(&dialog);
}

void Form1::List1_Click()
{
    setAddCommandsEnabled(true);
}

void Form1::List1_DblClick()
{
    Command9_Click();
}

void Form1::List1_MouseUp(int button, int, int x, int y)
{
    if (button != 2)
        return;
    // The position arrives in twips within the list's viewport, while popup wants screen pixels.
    // popup returns at once, so a running search is not held up by an open menu.
    menuyj->popup(List1->viewport()->mapToGlobal(QPoint(x / vex::kTwipsPerPixel, y / vex::kTwipsPerPixel)));
}

void Form1::menusopen_Click()
{
    // This and the menu handlers below run the button handlers, so shortcut keys meet the same
    // checks, such as the one against a second search.
    Command6_Click();
}

void Form1::menussall_Click()
{
    Command1_Click();
}

void Form1::menustopss_Click()
{
    Command8_Click();
}

void Form1::menucbd_Click()
{
    Command9_Click();
}

void Form1::menutjdsc_Click()
{
    Command2_Click();
}

void Form1::menudrsc_Click()
{
    Command7_Click();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The program ends with this window, whatever runs: a walk in progress
    // leaves at its next hand-back, before it touches the list again.
    m_closing = true;
    // Makes a walk end at its next folder as well, should that come before the closing flag is
    // asked for.
    StopRequested = true;
    if (m_browser)
        m_browser->close();
    event->accept();
    // Sent last, when the flags are set and the preview has been told to close, so whoever
    // receives it finds the form already shutting down.
    Q_EMIT Unloaded();
}

} // namespace kelvaro
