/*
 * Exercises the undo history, which stores differences between texts and must give back any
 * recorded text exactly. DifferenceOf is checked by itself first, then UndoStack, fed either with
 * whole texts or with reported edits, where both ways have to lead to the same history. The last
 * test drives a real editor window by keys, clipboard and setters, and keeps its own list of texts
 * to compare with the stack as it goes, then undoes to the start and redoes to the end. That test
 * needs an active window with the focus in the editor before keys are sent.
 */
#include "main/window/undostack.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webengine.h"
#include "tests/main/frmtestfixture.h"
#include "tests/support/mainwindowcontrols.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QToolButton>

#include <QTest>

using namespace Qt::StringLiterals;

// The tests share no state: those that need a stack build their own, so they can run singly or in
// another order. A slot ending in _data fills the table for the slot of the same name, which then
// runs once per row.
class tst_Undo : public QObject
{
    Q_OBJECT

private slots:
    void differenceEndsAtTheCaret_data();
    void differenceEndsAtTheCaret();
    void emptyHistoryHasNothingToUndo();
    void baselineIsNeverUndone();
    void everySnapshotYieldsItsWholeText();
    void newChangeAfterUndoEndsRedo();
    void redoStackHoldsMostRecentlyUndoneLast();
    void historyCostsTheEditsNotTheText();
    void editRecordsWhatTheWholeTextWould_data();
    void editRecordsWhatTheWholeTextWould();
    void editThatDoesNotFitIsRefused();
    void editorHistoryFollowsEveryRoute();
};

// The caret is a position in the new text and settles which of several equally valid differences
// is meant. From "ab" to "abb" the new letter may be at 1 or at 2; caret 2 gives start 1, caret 3
// gives start 2.
void tst_Undo::differenceEndsAtTheCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");

    QTest::addRow("typed") << "abc" << "axbc" << 2 << 1 << "" << "x";
    QTest::addRow("typed the letter before the caret again") << "ab" << "abb" << 3 << 2 << "" << "b";
    QTest::addRow("typed inside a run of equal letters") << "ab" << "abb" << 2 << 1 << "" << "b";
    // Taking out either "b" gives "abc". With the caret at 2 the letter removed is the one just
    // behind that place, so the start is 2 and not 1.
    QTest::addRow("backspace") << "abbc" << "abc" << 2 << 2 << "b" << "";
    QTest::addRow("replaced, same length") << "abc" << "axc" << 2 << 1 << "b" << "x";
    QTest::addRow("replaced by a shorter text") << "abcd" << "axd" << 2 << 1 << "bc" << "x";
    // Caret 0 lies before the changed text, so the difference cannot end there. It has to run on
    // over all three letters, or the new text would be lost.
    QTest::addRow("whole text replaced") << "abc" << "xyz" << 0 << 0 << "abc" << "xyz";
    QTest::addRow("line break typed at the start") << "\r\n" << "\r\n\r\n" << 2 << 0 << "" << "\r\n";
    // Position 4 falls between the "\r" and the "\n" of the second break. A difference ending
    // exactly there would insert "\n\r" at 2, so the start moves to 3 and the pair stays whole.
    QTest::addRow("a line break is never split") << "a\r\n" << "a\r\n\r\n" << 4 << 3 << "" << "\r\n";
    QTest::addRow("no change") << "abc" << "abc" << 1 << 1 << "" << "";
    // A caret of 99 in a text of two characters must act like one at the end, not read past it.
    QTest::addRow("caret beyond the text") << "a" << "ab" << 99 << 1 << "" << "b";
}

void tst_Undo::differenceEndsAtTheCaret()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, caret);
    const TextDifference d = DifferenceOf(before, after, caret);
    // QTEST needs the value to have the same type as the column, which was declared as int, hence
    // the cast.
    QTEST(int(d.Start), "start");
    QTEST(d.Removed, "removed");
    QTEST(d.Inserted, "inserted");
    // Applying it gives the new text exactly.
    QCOMPARE(QString(before).replace(d.Start, d.Removed.size(), d.Inserted), after);
}

void tst_Undo::emptyHistoryHasNothingToUndo()
{
    UndoStack s;
    QCOMPARE(s.undoCount(), 0);
    QCOMPARE(s.redoCount(), 0);
    QVERIFY(!s.undo());
    QVERIFY(!s.redo());
    // Asking for an entry that is not there gives an empty one rather than a failure.
    QCOMPARE(s.undoEntry(0).Text, QString());
}

// The first text recorded is where undoing stops. It counts as an entry, but there is nothing
// before it to go back to, so undo must refuse and leave the present text alone.
void tst_Undo::baselineIsNeverUndone()
{
    UndoStack s;
    s.record(QStringLiteral("base"), 0);
    QVERIFY(!s.canUndo());
    QVERIFY(!s.undo());
    QCOMPARE(s.presentText(), QStringLiteral("base"));
}

// Entry 0 is the baseline and the highest index the present text. The edits run through "hello",
// "hello world", "HELLO world", "HELLO", "a\r\nb", "ab" and "totally new", so there are eight
// texts with the empty one.
void tst_Undo::everySnapshotYieldsItsWholeText()
{
    UndoStack s;
    QStringList texts{QStringLiteral("")};
    QList<int> carets{0};
    s.record(texts.last(), 0);
    // Typing, deleting, replacing and loading in turn.
    const struct { int at; int remove; const char *insert; } edits[] = {
        {0, 0, "hello"}, {5, 0, " world"}, {0, 5, "HELLO"}, {5, 6, ""}, {0, 5, "a\r\nb"}, {1, 2, ""}, {0, 2, "totally new"},
    };
    for (const auto &e : edits) {
        QString t = texts.last();
        t.replace(e.at, e.remove, QString::fromUtf8(e.insert));
        texts << t;
        // The caret stands behind the inserted text. strlen counts bytes, which equals the count
        // of QChars only because the inserted strings are plain ASCII.
        carets << e.at + int(strlen(e.insert));
        s.record(t, carets.last());
    }
    QCOMPARE(s.undoCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(s.undoEntry(i).Text, texts.at(i));
        QCOMPARE(s.undoEntry(i).TextLen, texts.at(i).size());
        QCOMPARE(s.undoEntry(i).SelStart, carets.at(i));
    }
    // Walk back to the baseline and forward again; each step is exact.
    for (int i = texts.size() - 2; i >= 0; --i) {
        QVERIFY(s.undo());
        QCOMPARE(s.presentText(), texts.at(i));
        QCOMPARE(s.undoEntry(i).Text, texts.at(i));
        QCOMPARE(s.nextRedo().Text, texts.at(i + 1));
    }
    // The newest text was undone first and so lies at the bottom of the redo stack.
    QCOMPARE(s.redoEntry(0).Text, texts.last());
    for (int i = 1; i < texts.size(); ++i) {
        QVERIFY(s.redo());
        QCOMPARE(s.presentText(), texts.at(i));
    }
    QVERIFY(!s.redo());
}

void tst_Undo::newChangeAfterUndoEndsRedo()
{
    UndoStack s;
    s.record(QStringLiteral("a"), 1);
    s.record(QStringLiteral("ab"), 2);
    s.record(QStringLiteral("abc"), 3);
    QVERIFY(s.undo());
    QVERIFY(s.undo());
    QCOMPARE(s.redoCount(), 2);
    // The present text is "a" here, with "ab" and "abc" waiting for redo. Recording "aX" must drop
    // both, which leaves two entries, "a" and "aX".
    s.record(QStringLiteral("aX"), 2);
    QCOMPARE(s.redoCount(), 0);
    QVERIFY(!s.canRedo());
    QCOMPARE(s.undoCount(), 2);
    QCOMPARE(s.undoEntry(0).Text, QStringLiteral("a"));
    QVERIFY(s.undo());
    QCOMPARE(s.presentText(), QStringLiteral("a"));
    QVERIFY(s.redo());
    QCOMPARE(s.presentText(), QStringLiteral("aX"));
}

void tst_Undo::redoStackHoldsMostRecentlyUndoneLast()
{
    UndoStack s;
    for (const char *t : {"", "1", "12", "123"})
        s.record(QString::fromLatin1(t), int(strlen(t)));
    // The first undo puts "123" on the redo stack and the second puts "12" on top of it. Redo
    // takes from the top, so nextRedo equals the entry with the highest index.
    s.undo();
    s.undo();
    QCOMPARE(s.redoCount(), 2);
    QCOMPARE(s.redoEntry(0).Text, QStringLiteral("123"));
    QCOMPARE(s.redoEntry(1).Text, QStringLiteral("12"));
    QCOMPARE(s.nextRedo().Text, QStringLiteral("12"));
}

void tst_Undo::historyCostsTheEditsNotTheText()
{
    QString text(50000, u'x');
    UndoStack s;
    s.record(text, 0);
    for (int i = 0; i < 1000; ++i) {
        // Places 40 apart keep the edits from touching one another; the last, at 39960, is still
        // inside the text. When the letter is itself an "x" among others, the caret tells where it
        // went in.
        text.insert(i * 40, QChar(u'a' + i % 26));
        s.record(text, i * 40 + 1);
    }
    // One whole text plus one character per edit.
    QCOMPARE(s.storedCharacters(), text.size() + 1000);
    for (int i = 0; i < 500; ++i)
        s.undo();
    QCOMPARE(s.presentText().size(), 50000 + 500);
    // The present text shrinks by the 500 characters undone, to 50500, but the 1000
    // single-character differences all stay, half of them now for redo. That makes 51500.
    QCOMPARE(s.storedCharacters(), text.size() - 500 + 1000);
}

// Start and removedLength refer to the text before the edit, the caret to the text after it.
void tst_Undo::editRecordsWhatTheWholeTextWould_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("removedLength");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("caret");

    QTest::addRow("typed") << "abc" << 1 << 0 << "x" << 2;
    QTest::addRow("typed the letter before the caret again") << "ab" << 2 << 0 << "b" << 3;
    QTest::addRow("backspace") << "abbc" << 2 << 1 << "" << 2;
    QTest::addRow("replaced by a shorter text") << "abcd" << 1 << 2 << "x" << 2;
    QTest::addRow("line break") << "a\r\nb" << 3 << 0 << "\r\n" << 5;
    QTest::addRow("whole text replaced") << "abc" << 0 << 3 << "xyz" << 0;
    // An edit reported wider than it is, as a change of the look is.
    QTest::addRow("reported wider") << "abcdef" << 1 << 4 << "bXde" << 3;
    // The text stays the same, yet this still counts as a step: the test goes on to read entry 2
    // and needs two undos to get back to the base.
    QTest::addRow("look only") << "abc" << 0 << 3 << "abc" << 0;
}

// Two stacks get the same history, except that the last step reaches one as an edit and the other
// as a whole text. Counts, differences and storage must then agree.
void tst_Undo::editRecordsWhatTheWholeTextWould()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, removedLength);
    QFETCH(QString, inserted);
    QFETCH(int, caret);
    const QString after = QString(before).replace(start, removedLength, inserted);

    UndoStack byEdit, byText;
    byEdit.record(u"base"_s, 0);
    byText.record(u"base"_s, 0);
    byEdit.record(before, 1);
    byText.record(before, 1);
    QVERIFY(byEdit.recordEdit(start, removedLength, inserted, caret));
    byText.record(after, caret);

    QCOMPARE(byEdit.undoCount(), byText.undoCount());
    QCOMPARE(byEdit.presentText(), after);
    // The base is entry 0 and the text before the edit entry 1, so the edit itself is entry 2.
    QCOMPARE(byEdit.undoEntry(2).SelStart, caret);
    QCOMPARE(byEdit.undoEntry(2).TextLen, after.size());
    const TextDifference e = byEdit.undoDifference(), t = byText.undoDifference();
    QCOMPARE(e.Start, t.Start);
    QCOMPARE(e.Removed, t.Removed);
    QCOMPARE(e.Inserted, t.Inserted);
    // Equal storage shows that the untrimmed width of a reported edit is not kept.
    QCOMPARE(byEdit.storedCharacters(), byText.storedCharacters());
    QVERIFY(byEdit.undo());
    QCOMPARE(byEdit.presentText(), before);
    QVERIFY(byEdit.undo());
    QCOMPARE(byEdit.presentText(), u"base"_s);
    QVERIFY(byEdit.redo() && byEdit.redo());
    QCOMPARE(byEdit.presentText(), after);
}

void tst_Undo::editThatDoesNotFitIsRefused()
{
    UndoStack s;
    QVERIFY(!s.recordEdit(0, 0, u"x"_s, 1)); // no snapshot to start from
    QCOMPARE(s.undoCount(), 0);
    s.record(u"abc"_s, 0);
    // The range must lie inside the present text: 2 + 2 is 4, but "abc" has only 3 characters. A
    // refused edit must leave count and text as they were.
    QVERIFY(!s.recordEdit(2, 2, u"x"_s, 3));
    QVERIFY(!s.recordEdit(-1, 0, u"x"_s, 0));
    QVERIFY(!s.recordEdit(0, -1, u"x"_s, 0));
    QCOMPARE(s.undoCount(), 1);
    QCOMPARE(s.presentText(), u"abc"_s);
    // After an undo the edit applies to the snapshot undone to.
    QVERIFY(s.recordEdit(3, 0, u"d"_s, 4));
    QVERIFY(s.undo());
    // Applied to "abc", the text undone to, this gives "Abc"; applied to the undone "abcd" it
    // would give "Abcd". The step waiting for redo has to go.
    QVERIFY(s.recordEdit(0, 1, u"A"_s, 1));
    QCOMPARE(s.presentText(), u"Abc"_s);
    QCOMPARE(s.redoCount(), 0);
}

// The editor's history is kept from its changes alone; whatever makes a
// change, the present snapshot is the editor's text, and undoing and redoing
// every step gives back each text exactly.
void tst_Undo::editorHistoryFollowsEveryRoute()
{
    FrmTestFixture m;
    QVERIFY(m.setUp());
    frmTest *w = m.loadWindow();
    // A failing QVERIFY returns from the function at once, so the guard is what unloads the window
    // then. It is declared after the fixture and therefore runs before the fixture is destroyed.
    const auto unload = qScopeGuard([&] { m.unloadWindow(); });
    w->activateWindow();
    // Without an active window the application has no focus widget, and the keys below would have
    // no receiver.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(frm::text1(w)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), frm::text1(w));
    const auto keys = [] { return QApplication::focusWidget(); };
    vex::RichTextBox *box = frm::text1(w);

    // The text after loading is the baseline, so an index in this list is also an index in the
    // window's undo stack.
    QStringList texts{box->Text()};
    // Runs a change and, if the text differs afterwards, expects exactly one more history entry
    // holding that text. A failing QVERIFY2 returns from this lambda only, so the steps after it
    // still run.
    const auto step = [&](const char *what, const std::function<void()> &change) {
        change();
        if (box->Text() == texts.last())
            return; // no change, no step
        texts << box->Text();
        QVERIFY2(w->undoStacks().presentText() == box->Text(), what);
        QVERIFY2(w->undoStacks().undoCount() == texts.size(), what);
    };
    for (const char c : {'a', 'b', ' ', 'c'})
        step("typed", [&] { QTest::keyClick(keys(), c); });
    step("Enter", [&] { QTest::keyClick(keys(), Qt::Key_Return); });
    step("typed a Chinese character", [&] {
        // keyClick takes a key code or a single-byte character, so the event for this letter is
        // built by hand and carries it as text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"中"_s);
        QApplication::sendEvent(keys(), &press);
    });
    step("typed again", [&] { QTest::keyClick(keys(), 'd'); });
    // Only the Backspace alters the text. Moving the caret before it must add no entry, or the
    // count would be too high.
    step("Backspace over the line break", [&] {
        box->setSelStart(4);
        QTest::keyClick(keys(), Qt::Key_Right);
        QTest::keyClick(keys(), Qt::Key_Right);
        QTest::keyClick(keys(), Qt::Key_Backspace);
    });
    // Removing the three selected characters and putting in the new one must be one entry, not
    // two.
    step("selection typed over", [&] {
        box->setSelStart(1);
        box->setSelLength(3);
        QTest::keyClick(keys(), Qt::Key_Z);
    });
    // The text is equal here, so step returns before its checks. An entry made by mistake would
    // show in the next step, where the count would be one too high.
    step("coloured, no step", [&] {
        box->setSelStart(0);
        box->setSelLength(2);
        box->setSelColor(Qt::red);
    });
    step("typed after the colour", [&] {
        box->setSelStart(2);
        QTest::keyClick(keys(), Qt::Key_Q);
    });
    step("pasted", [&] {
        QApplication::clipboard()->setText(u"p1\np2"_s);
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
    });
    step("rich text loaded", [&] { box->setTextRTF(QByteArray("{\\rtf1 one\\par {\\b two} three}")); });
    step("selected text set", [&] {
        box->setSelStart(5);
        box->setSelText(u"\r\nnew\r\n"_s);
    });
    // An undo, then a new change in its place.
    w->Undo();
    // The list drops the undone text as well, so its size again matches the number of undo
    // entries. The next step then also proves that the new change took the place of the undone
    // one.
    texts.removeLast();
    QCOMPARE(box->Text(), texts.last());
    step("typed after an undo", [&] {
        box->setSelStart(3);
        QTest::keyClick(keys(), Qt::Key_Y);
    });
    step("whole text set", [&] { box->setText(u"all\r\nnew"_s); });

    for (qsizetype i = texts.size() - 2; i >= 0; --i) {
        w->Undo();
        QCOMPARE(box->Text(), texts.at(i));
    }
    // Back at the baseline, the button must show that nothing is left to undo.
    QVERIFY(!frm::cmdUndo(w)->isEnabled());
    for (qsizetype i = 1; i < texts.size(); ++i) {
        w->Redo();
        QCOMPARE(box->Text(), texts.at(i));
    }
    QVERIFY(!frm::cmdRedo(w)->isEnabled());
}

// Qt WebEngine needs settings made before the application object exists, so prepareWebEngine comes
// first. The window test needs that object in turn, so qExec runs last.
int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_Undo test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_undo.moc"
