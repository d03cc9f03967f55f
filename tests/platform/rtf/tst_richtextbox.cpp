/*
 * Tests a rich text box whose text, lengths and selections count a line break as the two
 * characters CR LF, while the QTextDocument beneath it counts one position per break. The tests
 * build a box, drive it through its setters, key presses or a file, then compare its text,
 * selection, colours and the number of textChanged signals. Functions ending in _data supply the
 * rows for the test of the same name. File tests write into a temporary folder and load the result
 * into a second box. Change tracking is checked by replaying the reported changes on a copy of the
 * earlier text, so tracking has to be switched on before the edits.
 */
#include "platform/gbk.h"
#include "platform/rtf/richtextbox.h"
#include "platform/rtf/rtfreader.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

using namespace Qt::StringLiterals;
using vex::LoadResult;
using vex::RichTextBox;
using vex::RtfFileType;

namespace {

using vex::test::readAll;
using vex::test::writeBytes;

// The character formats of a document as runs, one line each: where the run
// starts and ends and what the library's files can set on it.
QStringList formatRuns(const QTextDocument *doc)
{
    // The open run is held in runStart, runEnd and runKey until a fragment comes that does not
    // continue it.
    QStringList runs;
    int runStart = 0;
    int runEnd = 0;
    QString runKey;
    // The run starts out as 0 to 0, so the first call, made before any fragment was taken in, adds
    // no line.
    const auto flush = [&] {
        if (runEnd > runStart)
            runs << u"%1-%2 %3"_s.arg(runStart).arg(runEnd).arg(runKey);
    };
    // Positions are those of the document, where the break between two blocks takes one position
    // but belongs to no fragment. A run therefore ends at each line end: "ab" and "cd" on two
    // lines in one format give 0-2 and 3-5.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            // A missing foreground is spelled out as "no colour", so text without a colour of its
            // own differs from text explicitly set to black.
            const QString key = u"%1 %2pt w%3%4%5 %6"_s.arg(f.fontFamilies().toStringList().join(u','))
                                    .arg(f.fontPointSize())
                                    .arg(f.fontWeight())
                                    .arg(f.fontItalic() ? u" italic"_s : QString())
                                    .arg(f.fontUnderline() ? u" underline"_s : QString())
                                    .arg(f.hasProperty(QTextFormat::ForegroundBrush)
                                             ? f.foreground().color().name()
                                             : u"no colour"_s);
            // Neighbouring fragments can differ in a property the key leaves out. Joining them
            // keeps such a difference from showing up as a new run.
            if (key == runKey && fragment.position() == runEnd) {
                runEnd += fragment.length();
                continue;
            }
            flush();
            runStart = fragment.position();
            runEnd = runStart + fragment.length();
            runKey = key;
        }
    }
    // The last run has no follower to write it out.
    flush();
    return runs;
}

// Page code of about the size given, with Chinese text on every line.
QString largePage(qsizetype size)
{
    // The size counts UTF-16 units, not bytes. The page is made of whole lines, so it may run past
    // the size by less than one line, and it ends in a line break.
    QString page;
    for (int n = 0; page.size() < size; ++n)
        page += u"<div class=\"effect\">网页特效 line %1</div>\r\n"_s.arg(n);
    return page;
}

} // namespace

// Qt Test calls the private slots as tests, in the order declared here. A slot ending in _data
// runs first, and its test then runs once for each row it added.
class tst_RichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void textUsesCrLfWhateverWasSet_data();
    void textUsesCrLfWhateverWasSet();
    void setTextIsOneChange();
    void selectionCountsLineBreaksAsTwo_data();
    void selectionCountsLineBreaksAsTwo();
    void positionsConvertBothWays();
    void selTextReplacesAtCaretAndLeavesCaretAfter();
    void selTextReplacesAcrossLineBreaksAsOneChange();
    void selColorColoursOnlyTheSelection();
    void selColorChangesNoText();
    void pastedRichTextArrivesAsPlainText();
    void richTextFileKeepsTextAndColoursThroughSaveAndLoad();
    void loadRichTextRefusesOtherFiles();
    void loadPlainTextDetectsEncoding_data();
    void loadPlainTextDetectsEncoding();
    void loadMissingFileIsIoError();
    void savePlainTextWritesGbkCrLf();
    void savePlainTextRefusesWhatGbkCannotHold();
    void textRtfRoundTripsAndAcceptsPlainText();
    void bigTextsAreQuick();
    void changesRebuildTheTextWhateverMakesThem_data();
    void changesRebuildTheTextWhateverMakesThem();
    void changesAreOnlyKeptWhenAsked();
    void everyShippedEffectKeepsItsTextAndFormatsThroughSaveAndLoad_data();
    void everyShippedEffectKeepsItsTextAndFormatsThroughSaveAndLoad();
    void loadedFormatsArePainted();
    void largeFileLoadsWhileTheEventLoopGoesOn_data();
    void largeFileLoadsWhileTheEventLoopGoesOn();
};

void tst_RichTextBox::textUsesCrLfWhateverWasSet_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addRow("CR LF") << u"a\r\nb"_s << u"a\r\nb"_s;
    QTest::addRow("LF") << u"a\nb\n"_s << u"a\r\nb\r\n"_s;
    QTest::addRow("CR") << u"a\rb"_s << u"a\r\nb"_s;
    // CR LF is one break, the lone LF behind it a second and the final CR a third, so the three
    // spellings must give exactly three breaks.
    QTest::addRow("mixed") << u"a\r\n\nb\r"_s << u"a\r\n\r\nb\r\n"_s;
    // QTextDocument::toPlainText turns U+00A0 into an ordinary space, so text fetched that way
    // would fail this row.
    QTest::addRow("no-break space kept") << u"a\u00A0b"_s << u"a\u00A0b"_s;
}

void tst_RichTextBox::textUsesCrLfWhateverWasSet()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    RichTextBox box;
    box.setText(input);
    QCOMPARE(box.Text(), text);
    // The length has to agree with Text(), with two for each line break, and not with the
    // document's own count.
    QCOMPARE(box.TextLength(), text.size());
    QCOMPARE(box.SelStart(), 0);
}

void tst_RichTextBox::setTextIsOneChange()
{
    RichTextBox box;
    box.setText(u"old"_s);
    // The spy is attached after the first setText, so it counts the replacement alone. Clearing
    // the old text and inserting the new must not signal separately.
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    box.setText(u"one\r\ntwo\r\nthree"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.Text(), u"one\r\ntwo\r\nthree"_s); // the handler sees the whole new text
}

void tst_RichTextBox::selectionCountsLineBreaksAsTwo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("selText");
    // Text: "ab" CR LF "cd" CR LF "ef"; positions 2,3 and 6,7 are the breaks.
    QTest::addRow("second line") << 4 << 2 << 4 << 2 << u"cd"_s;
    QTest::addRow("a line break") << 2 << 2 << 2 << 2 << u"\r\n"_s;
    QTest::addRow("across a break") << 1 << 4 << 1 << 4 << u"b\r\nc"_s;
    QTest::addRow("everything") << 0 << 10 << 0 << 10 << u"ab\r\ncd\r\nef"_s;
    // The text is 10 long, so from 8 there are 2 characters left and the length 99 is cut down to
    // 2.
    QTest::addRow("length past the end") << 8 << 99 << 8 << 2 << u"ef"_s;
    QTest::addRow("start past the end") << 99 << 1 << 10 << 0 << QString();
    // A selection cannot begin inside a break: a start of 3 moves back to 2, before the CR.
    QTest::addRow("start between CR and LF") << 3 << 0 << 2 << 0 << QString();
    // An end inside a break moves the other way, from 3 on to 4, so a break touched by the
    // selection is selected whole.
    QTest::addRow("end between CR and LF") << 0 << 3 << 0 << 4 << u"ab\r\n"_s;
    QTest::addRow("negative length") << 5 << -3 << 5 << 0 << QString();
}

void tst_RichTextBox::selectionCountsLineBreaksAsTwo()
{
    QFETCH(int, start);
    QFETCH(int, length);
    RichTextBox box;
    box.setText(u"ab\r\ncd\r\nef"_s);
    // The start is set first because the length is counted from it.
    box.setSelStart(start);
    box.setSelLength(length);
    QTEST(box.SelStart(), "selStart");
    QTEST(box.SelLength(), "selLength");
    QTEST(box.SelText(), "selText");
}

void tst_RichTextBox::positionsConvertBothWays()
{
    RichTextBox box;
    // There is a break at the very start, an empty line in the middle and a break at the end. The
    // text is 12 long with 4 breaks, so box position 12 is cursor position 8.
    const QString text = u"\r\nab\r\n\r\ncd\r\n"_s;
    box.setText(text);
    // The loop includes the text's size, since the caret may also stand behind the last character.
    for (int i = 0; i <= text.size(); ++i) {
        // At 1 the character before is the CR of the first break, so 1 lies between CR and LF and
        // no cursor position matches it. The plain conversion takes it back to 0.
        const bool insideBreak = i > 0 && text.at(i - 1) == u'\r';
        const int cursor = box.toCursorPosition(i);
        if (!insideBreak)
            QCOMPARE(box.toBoxPosition(cursor), i);
        else
            QCOMPARE(box.toBoxPosition(cursor), i - 1);
        // With true as second argument a position inside a break goes forward instead, here from 1
        // to 2. This is the direction needed for the end of a selection.
        QCOMPARE(box.toBoxPosition(box.toCursorPosition(i, true)), insideBreak ? i + 1 : i);
    }
}

void tst_RichTextBox::selTextReplacesAtCaretAndLeavesCaretAfter()
{
    RichTextBox box;
    box.setText(u"<p>\r\nold\r\n</p>"_s);
    // "<p>" and its break take 5 characters, so 5 to 8 is the word "old".
    box.setSelStart(5);
    box.setSelLength(3);
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    box.setSelText(u"<b></b>"_s);
    // Removing the selection and inserting the new text are two edits for the document, yet a
    // handler must hear of them once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.Text(), u"<p>\r\n<b></b>\r\n</p>"_s);
    // The caret ends behind the insertion: start 5 plus the 7 characters of "<b></b>".
    QCOMPARE(box.SelStart(), 12);
    QCOMPARE(box.SelLength(), 0);

    spy.clear();
    box.setSelText(QString()); // nothing selected, nothing inserted: no change
    QCOMPARE(spy.count(), 0);
}

void tst_RichTextBox::selTextReplacesAcrossLineBreaksAsOneChange()
{
    RichTextBox box;
    box.setText(u"ab\r\ncd"_s);
    box.setSelStart(1);
    box.setSelLength(4); // "b" CR LF "c"
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    // The lone LF becomes CR LF on the way in, so these 6 characters take up 7 in the box.
    box.setSelText(u"1\r\n2\n3"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.Text(), u"a1\r\n2\r\n3d"_s);
    // Start 1 plus the 7 characters inserted. Counting the string as it was passed would give 7
    // and leave the caret before the "3".
    QCOMPARE(box.SelStart(), 8);
    // Two breaks lie before the caret, so box position 8 has to be cursor position 6.
    QCOMPARE(box.toCursorPosition(box.SelStart()), box.textCursor().position());
}

void tst_RichTextBox::selColorColoursOnlyTheSelection()
{
    RichTextBox box;
    box.setText(u"find me\r\nhere"_s);
    // The colour of untouched text is read from the box, so the test does not depend on what the
    // default is.
    const QColor plain = box.SelColor();
    box.setSelStart(5);
    box.setSelLength(4); // "me" CR LF
    box.setSelColor(QColor(255, 0, 0));
    QCOMPARE(box.SelColor(), QColor(255, 0, 0));

    box.setSelStart(0);
    box.setSelLength(2);
    QCOMPARE(box.SelColor(), plain);
    box.setSelLength(7); // "find me": mixed colours
    // An invalid colour is the answer when the selection has no single colour, so callers must
    // test isValid() before using it.
    QVERIFY(!box.SelColor().isValid());
    // With nothing selected, the colour is that of the character before the caret, here the "e" at
    // 6.
    box.setSelStart(7); // caret after "me"
    QCOMPARE(box.SelColor(), QColor(255, 0, 0));
}

void tst_RichTextBox::selColorChangesNoText()
{
    RichTextBox box;
    box.setText(u"abc"_s);
    box.setSelStart(1);
    box.setSelLength(1);
    // QTextDocument counts applying a format as a change of its contents. The box must not pass
    // that on as textChanged, or colouring would look like an edit to its listeners.
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    box.setSelColor(Qt::red);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(box.Text(), u"abc"_s);
    QCOMPARE(box.SelStart(), 1);
    QCOMPARE(box.SelLength(), 1);
}

void tst_RichTextBox::pastedRichTextArrivesAsPlainText()
{
    // A paste or a drop ends in insertFromMimeData.
    struct DropTarget : RichTextBox
    {
        using RichTextBox::insertFromMimeData;
    } box;
    // Both forms are on offer, and they differ: the HTML holds a table and an image, the plain
    // text two lines. Whichever form the box took can thus be told from the result.
    QMimeData mime;
    mime.setHtml(u"<table><tr><td>x</td></tr></table><img src=\"a.png\">"_s);
    mime.setText(u"x\ny"_s);
    box.insertFromMimeData(&mime);
    QCOMPARE(box.Text(), u"x\r\ny"_s);
    // A table in a QTextDocument is a child frame of the root frame, so none may be there.
    QCOMPARE(box.document()->rootFrame()->childFrames().size(), 0);
}

void tst_RichTextBox::richTextFileKeepsTextAndColoursThroughSaveAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"特效.rtf"_s);
    RichTextBox box;
    // The text mixes Chinese, an emoji of two UTF-16 units, and braces with a backslash, which are
    // syntax in RTF and have to be escaped.
    box.setText(u"<html>\r\n中文 😀 {\\}\r\n</html>\r\n"_s);
    // "<html>" and its break take 8 characters, so 8 to 10 are the two Chinese ones.
    box.setSelStart(8);
    box.setSelLength(2);
    box.setSelColor(QColor(255, 0, 0));
    QString error;
    QVERIFY2(box.SaveFile(path, RtfFileType::RichText, &error), qPrintable(error));

    RichTextBox other;
    QSignalSpy spy(&other, &RichTextBox::textChanged);
    QCOMPARE(other.LoadFileEx(path, RtfFileType::RichText), LoadResult::Ok);
    // However many steps the load takes, listeners hear of it once, and the caret ends at the
    // start.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(other.Text(), box.Text());
    QCOMPARE(other.SelStart(), 0);
    other.setSelStart(8);
    other.setSelLength(2);
    QCOMPARE(other.SelColor(), QColor(255, 0, 0));
    // Position 11 is behind the coloured pair and the space after it, so the red must have ended
    // by then.
    other.setSelStart(11);
    other.setSelLength(1);
    QVERIFY(other.SelColor() != QColor(255, 0, 0));
}

void tst_RichTextBox::loadRichTextRefusesOtherFiles()
{
    RichTextBox box;
    box.setText(u"keep"_s);
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    const QString page = QFINDTESTDATA("fixtures/page-gbk.htm");
    // The refusal has a result of its own, apart from IoError, so that a caller can tell a
    // readable file of another kind and load it as plain text.
    QCOMPARE(box.LoadFileEx(page, RtfFileType::RichText), LoadResult::NotRichText);
    QVERIFY(!box.LoadFile(page, RtfFileType::RichText));
    QCOMPARE(box.Text(), u"keep"_s);
    // A refused load must leave the box untouched and send no signal.
    QCOMPARE(spy.count(), 0);
    // The caller's fallback, as File > Open does it.
    QCOMPARE(box.LoadFileEx(page, RtfFileType::PlainText), LoadResult::Ok);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.Text(), u"<html>\r\n<body>中文</body>\r\n</html>\r\n"_s);
}

void tst_RichTextBox::loadPlainTextDetectsEncoding_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addRow("GBK with CR LF") << u"fixtures/page-gbk.htm"_s;
    // This file needs both a different decoding and its breaks turned into CR LF to end up equal
    // to the GBK one.
    QTest::addRow("UTF-8 with LF") << u"fixtures/page-utf8.htm"_s;
}

void tst_RichTextBox::loadPlainTextDetectsEncoding()
{
    QFETCH(QString, fixture);
    RichTextBox box;
    QVERIFY(box.LoadFile(QFINDTESTDATA(fixture), RtfFileType::PlainText));
    QCOMPARE(box.Text(), u"<html>\r\n<body>中文</body>\r\n</html>\r\n"_s);
}

void tst_RichTextBox::loadMissingFileIsIoError()
{
    QTemporaryDir dir;
    RichTextBox box;
    box.setText(u"keep"_s);
    QString error;
    // A file that cannot be opened reports IoError even when rich text was asked for, and the old
    // text stays.
    QCOMPARE(box.LoadFileEx(dir.filePath(u"gone.rtf"_s), RtfFileType::RichText, &error), LoadResult::IoError);
    QVERIFY(!error.isEmpty());
    QCOMPARE(box.LoadFileEx(dir.filePath(u"gone.txt"_s), RtfFileType::PlainText), LoadResult::IoError);
    QCOMPARE(box.Text(), u"keep"_s);
}

void tst_RichTextBox::savePlainTextWritesGbkCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    RichTextBox box;
    box.setText(u"<p>中文</p>\n<br>\n"_s);
    QVERIFY(box.SaveFile(path, RtfFileType::PlainText));
    // The two Chinese characters are D6 D0 and CE C4 in GBK, and the lone LFs of the input reach
    // the disk as CR LF.
    QCOMPARE(readAll(path), QByteArray("<p>\xd6\xd0\xce\xc4</p>\r\n<br>\r\n"));
}

void tst_RichTextBox::savePlainTextRefusesWhatGbkCannotHold()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.htm"_s);
    // An existing file is put in place first, to show that a refused save neither empties nor
    // overwrites it.
    QVERIFY(writeBytes(path, "old page"));
    RichTextBox box;
    // GBK has neither Hangul nor emoji, so the save has to fail and must not write substitutes.
    box.setText(u"한국어 😀"_s);
    QString error;
    QVERIFY(!box.SaveFile(path, RtfFileType::PlainText, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old page"));
    // Rich text holds every character.
    QVERIFY(box.SaveFile(path, RtfFileType::RichText));
    // The name still ends in .htm, so the type passed in decides how the file is read, not its
    // ending.
    RichTextBox other;
    QVERIFY(other.LoadFile(path, RtfFileType::RichText));
    QCOMPARE(other.Text(), u"한국어 😀"_s);
}

void tst_RichTextBox::textRtfRoundTripsAndAcceptsPlainText()
{
    RichTextBox box;
    box.setText(u"a\r\n\tb 中"_s);
    const QString rtf = box.TextRTF();
    QVERIFY(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg936"_s));
    RichTextBox other;
    QSignalSpy spy(&other, &RichTextBox::textChanged);
    other.setTextRTF(rtf);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(other.Text(), box.Text());
    other.setTextRTF(u"{\\rtf1 直接 \\b x}"_s); // characters beyond ASCII stand for themselves
    QCOMPARE(other.Text(), u"直接 x"_s);
    // Bytes that do not begin as RTF are taken over as plain text, with no error.
    other.setTextRTF(QByteArray("not rich"));
    QCOMPARE(other.Text(), u"not rich"_s);
}

void tst_RichTextBox::bigTextsAreQuick()
{
    QString line = u"<div class=\"effect\">中文特效 line</div>\r\n"_s;
    QString text;
    // A line is 37 characters, so 54,055 lines are needed. Work that grew with the square of the
    // number of lines would break the time limit.
    while (text.size() < 2'000'000)
        text += line;
    RichTextBox box;
    QElapsedTimer timer;
    timer.start();
    box.setText(text);
    QCOMPARE(box.Text().size(), text.size());
    const QString rtf = box.TextRTF();
    RichTextBox other;
    other.setTextRTF(rtf);
    QCOMPARE(other.TextLength(), text.size());
    // A selection near the end has all the line breaks before it, which is the costly case for
    // converting positions.
    other.setSelStart(text.size() - 10);
    other.setSelLength(10);
    QCOMPARE(other.SelText(), text.right(10));
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

void tst_RichTextBox::changesRebuildTheTextWhateverMakesThem_data()
{
    QTest::addColumn<QString>("route");
    // The row name is also the value the test branches on. A name without a branch there would
    // change nothing and fail on the empty list of changes.
    for (const char *route : {"typed", "Enter", "Backspace over a line break", "Delete of a selection over lines",
                              "typed over a selection", "selected text set", "whole text set", "rich text set",
                              "pasted", "coloured, then typed"})
        QTest::newRow(route) << QString::fromLatin1(route);
}

void tst_RichTextBox::changesRebuildTheTextWhateverMakesThem()
{
    QFETCH(QString, route);
    RichTextBox box;
    // Positions: "ab" 0-1, break 2-3, "cd" 4-5, break 6-7, the Chinese pair 8-9, "ef" 10-11.
    box.setText(u"ab\r\ncd\r\n中文ef"_s);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The key presses go to the widget with the focus, so the box has to get it first.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(QApplication::focusWidget(), &box);
    // Nothing may change between switching the tracking on and taking the copy, because the
    // changes are replayed on that copy.
    box.setTracksTextChanges(true);
    const QString before = box.Text();
    QWidget *keys = QApplication::focusWidget();

    box.setSelStart(4); // at the start of "cd"
    if (route == u"typed") {
        QTest::keyClick(keys, Qt::Key_X);
    } else if (route == u"Enter") {
        QTest::keyClick(keys, Qt::Key_Return);
    } else if (route == u"Backspace over a line break") {
        QTest::keyClick(keys, Qt::Key_Backspace);
    } else if (route == u"Delete of a selection over lines") {
        box.setSelStart(1);
        // From 1 to 9 the selection takes in two whole breaks and the first Chinese character, so
        // three lines become one.
        box.setSelLength(8);
        QTest::keyClick(keys, Qt::Key_Delete);
    } else if (route == u"typed over a selection") {
        // The end at 7 lies between CR and LF and moves on to 8, so the typed letter also replaces
        // the break.
        box.setSelLength(3);
        QTest::keyClick(keys, Qt::Key_Z);
    } else if (route == u"selected text set") {
        box.setSelLength(2);
        box.setSelText(u"1\r\n2\n3"_s);
    } else if (route == u"whole text set") {
        box.setText(u"new\r\ntext"_s);
    } else if (route == u"rich text set") {
        box.setTextRTF(QByteArray("{\\rtf1 one\\par {\\b two}}"));
    } else if (route == u"pasted") {
        // The clipboard holds a lone LF. The change has to report it as CR LF, or the replay would
        // come out one character short.
        QApplication::clipboard()->setText(u"p\nq"_s);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    } else if (route == u"coloured, then typed") {
        // Colouring from 4 to 10 alters no text, but it must not upset the record. The letter
        // typed at 9 then lands in the middle of the coloured part.
        box.setSelLength(6);
        box.setSelColor(Qt::red);
        box.setSelStart(9);
        QTest::keyClick(keys, Qt::Key_Y);
    }

    QList<vex::BoxTextChange> changes;
    QVERIFY(box.takeTextChanges(&changes));
    QVERIFY(!changes.isEmpty());
    QString rebuilt = before;
    // Each position refers to the text as the change before it left it, so the changes have to be
    // applied in order.
    for (const vex::BoxTextChange &c : changes) {
        // QString::replace quietly cuts a range that runs past the end, so a wrong range is caught
        // here instead.
        QVERIFY(c.Start >= 0 && c.Start + c.RemovedLength <= rebuilt.size());
        rebuilt.replace(c.Start, c.RemovedLength, c.Inserted);
    }
    QCOMPARE(rebuilt, box.Text());
    // True with an empty list means that nothing has changed. False would mean that the changes
    // cannot be told and the text must be read anew.
    QVERIFY(box.takeTextChanges(&changes));
    QVERIFY(changes.isEmpty()); // handed over once
}

void tst_RichTextBox::changesAreOnlyKeptWhenAsked()
{
    RichTextBox box;
    box.setText(u"abc"_s);
    QList<vex::BoxTextChange> changes;
    QVERIFY(!box.takeTextChanges(&changes)); // not asked for: nothing to follow by

    box.setTracksTextChanges(true);
    // A caller that stops taking them is told to read the whole text, and
    // the box does not hold on to an ever longer list.
    for (int i = 0; i < 100; ++i)
        box.setSelText(u"x"_s);
    QVERIFY(!box.takeTextChanges(&changes));
    QVERIFY(changes.isEmpty());
    // The false answer above ends the gap: changes made from here on are recorded again.
    box.setSelText(u"y"_s);
    QVERIFY(box.takeTextChanges(&changes));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().Start, 100); // the caret was left at the start
    QCOMPARE(changes.first().RemovedLength, 0);
    QCOMPARE(changes.first().Inserted, u"y"_s);
}

void tst_RichTextBox::everyShippedEffectKeepsItsTextAndFormatsThroughSaveAndLoad_data()
{
    QTest::addColumn<QString>("path");
    const QDir html(vex::test::ProgramFolderCopy::buildAppDir() + u"/html"_s);
    // The effects lie in subfolders too, so the search goes down into them.
    QDirIterator it(html.path(), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // The path goes in through "%s" because addRow reads its first argument as a printf
        // format, where a percent sign in a file name would do harm.
        QTest::addRow("%s", qPrintable(html.relativeFilePath(path))) << path;
        ++files;
    }
    // An empty or half-filled folder would give few rows or none, and the test would pass without
    // having checked much.
    QVERIFY2(files > 100, "the program folder holds the shipped effects");
}

void tst_RichTextBox::everyShippedEffectKeepsItsTextAndFormatsThroughSaveAndLoad()
{
    QFETCH(QString, path);
    const QByteArray bytes = readAll(path);
    QVERIFY(vex::isRichText(bytes));
    // What the reader makes of the file on a document of its own.
    QTextDocument read;
    vex::readRtf(bytes, &read);
    // These runs are the reference for both comparisons below: the box after its own load, and a
    // second box after saving and loading again.
    const QStringList runs = formatRuns(&read);

    RichTextBox box;
    QCOMPARE(box.LoadFileEx(path, RtfFileType::RichText), LoadResult::Ok);
    QCOMPARE(formatRuns(box.document()), runs);
    QTemporaryDir dir;
    const QString saved = dir.filePath(u"saved.rtf"_s);
    QVERIFY(box.SaveFile(saved, RtfFileType::RichText));
    RichTextBox again;
    QCOMPARE(again.LoadFileEx(saved, RtfFileType::RichText), LoadResult::Ok);
    QCOMPARE(again.Text(), box.Text());
    QCOMPARE(formatRuns(again.document()), runs);
}

void tst_RichTextBox::loadedFormatsArePainted()
{
    RichTextBox box;
    box.resize(400, 200);
    // \fs counts half points, so the first run is 10 points and the second 36. The first colour
    // table entry is empty, which makes red number 1.
    box.setTextRTF(QByteArray("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\fs20 small\\par"
                              "\\cf1\\b\\fs72 BIG\\par}"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.viewport()->grab().toImage();
    // Both start outside the picture, so the first red pixel sets them both. If there is none,
    // bottom stays -1 and the check below fails.
    int top = shot.height();
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Smoothed glyph edges blend into the background. The limits accept nearly pure red
            // and leave those pixels out.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    QVERIFY2(bottom >= 0, "the red run is painted red");
    // 36 points are taller than 25 pixels at any screen resolution.
    QVERIFY2(bottom - top > 25, qPrintable(u"red glyphs %1 pixels tall"_s.arg(bottom - top)));
}

void tst_RichTextBox::largeFileLoadsWhileTheEventLoopGoesOn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    const QString page = largePage(3'000'000);
    QTest::addRow("GBK page") << vex::toGbk(page) << int(RtfFileType::PlainText) << page;
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg936{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 red\\cf0 ");
    QString text = u"red"_s;
    for (int n = 0; rtf.size() < 3'000'000; ++n) {
        // The hex pairs are the GBK bytes of the two Chinese characters. The space after them is
        // text, as a hex escape has no delimiter, and the raw line break after \par counts for
        // nothing.
        rtf += "<p>\\'d6\\'d0\\'ce\\'c4 " + QByteArray::number(n) + "</p>\\par\r\n";
        text += u"<p>中文 %1</p>\r\n"_s.arg(n);
    }
    // The text ends in a word, because a \par at the very end would close the last line without
    // adding a break.
    rtf += "end}";
    QTest::addRow("rich text") << rtf << int(RtfFileType::RichText) << text + u"end"_s;
}

void tst_RichTextBox::largeFileLoadsWhileTheEventLoopGoesOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"large.htm"_s);
    QVERIFY(writeBytes(path, bytes));

    RichTextBox box;
    box.setText(u"before"_s);
    // Tracking is on before the load, to see what becomes of it when the whole text is exchanged.
    box.setTracksTextChanges(true);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QSignalSpy spy(&box, &RichTextBox::textChanged);
    // A timer due at once runs only if the event loop turns during the load,
    // and then finds the old text still whole.
    QString seenDuringLoad;
    QTimer::singleShot(0, &box, [&] { seenDuringLoad = box.Text(); });
    QCOMPARE(box.LoadFileEx(path, RtfFileType(type)), LoadResult::Ok);
    // Had the event loop not turned, the string would still be empty. Had the text been filled in
    // piecemeal, part of the new one would show here.
    QCOMPARE(seenDuringLoad, u"before"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.SelStart(), 0);
    QList<vex::BoxTextChange> changes;
    QVERIFY(!box.takeTextChanges(&changes)); // a whole new text: read it whole
    if (RtfFileType(type) == RtfFileType::RichText) {
        // The caret is at 0 after the load, so a length of 3 selects "red", the coloured part.
        box.setSelLength(3);
        QCOMPARE(box.SelColor(), QColor(255, 0, 0));
        box.setSelStart(0);
    }

    // A load slow enough for the busy bar gives that bar the keys; on a
    // desktop the window manager hands them back to the window when the bar
    // closes, and the offscreen platform has none to do so.
    box.activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(&box, 30000), "the box's window has the keys again after the load");

    // Typing goes on in the loaded text, followed change by change.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(QApplication::focusWidget(), &box);
    // The click above has moved the caret, so the position is set after it. In both texts 10 lies
    // in the first line, before any break.
    box.setSelStart(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(box.Text(), QString(text).insert(10, u'x'));
    QVERIFY(box.takeTextChanges(&changes));
    // The load itself leaves no entry behind: the list starts with the first edit after the false
    // answer.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().Start, 10);
    QCOMPARE(changes.first().Inserted, u"x"_s);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc code for
// it has to be included at the end.
QTEST_MAIN(tst_RichTextBox)
#include "tst_richtextbox.moc"
