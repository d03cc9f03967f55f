/*
 * Drives the screen colour picker and its palette window through their real controls, found by
 * object name, using clicks and hand-built mouse events. A scripted screen takes the sampler's
 * place in most sampling tests, so the test decides where the cursor is and what colour lies
 * there; one test reads real pixels. Scripted boxes and dialogs stand in for the modal ones.
 * Sampled colours are integers with red in the lowest byte, while the text shown is in web order,
 * so 0x563412 reads as #123456. A palette deletes itself after closing, so tests watch it through
 * a QPointer and let the event loop run.
 */
#include "color/colorparts.h"
#include "color/form1.h"
#include "color/frmcolor.h"
#include "color/screensampler.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

// A screen whose cursor and pixels the test sets; it counts pixel reads.
class ScriptedScreen : public vex::ScreenSampler
{
    // Puts this object in the shared sampler slot as it is constructed. Tests declare the screen
    // before the form, so it outlives the form that reads from it.
    vex::test::TakeOver<vex::ScreenSampler *> m_seat{vex::seams().screen, this};

public:

    QPoint cursorPos() const override { return cursor; }
    std::optional<qint32> pixelAt(const QPoint &pos) override
    {
        // Counted before the answer is given, so an unreadable pixel is a read as well. The answer
        // does not depend on the position, which is just recorded.
        ++reads;
        lastRead = pos;
        return pixel;
    }

    QPoint cursor;
    // An empty value plays a pixel that could not be read.
    std::optional<qint32> pixel;
    int reads = 0;
    QPoint lastRead;
};

void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    // The event is placed at the middle of the widget every time. Movement in these tests
    // therefore comes from the scripted cursor and not from the event.
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    // Follows Qt's convention: after a release the button is no longer held, and a move names no
    // button of its own but still reports the held one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    // Sent and not posted, so the form has reacted by the time this returns.
    QApplication::sendEvent(w, &e);
}

// Finds a control by object name and type. A missing one ends the program with its name, so
// callers need no null check.
template<typename T>
T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// What the user sees of the current colour, gathered in one value so that a test can compare a
// state at one moment.
struct Readout
{
    QString red, green, blue, hex;
    QColor preview;
};

Readout readout(frmColor &f)
{
    // The labels give their full text, prefix included, and the preview colour is the label's
    // background role.
    return {child<QLabel>(&f, "lblRed")->text(), child<QLabel>(&f, "lblGreen")->text(),
            child<QLabel>(&f, "lblBlue")->text(), child<QLineEdit>(&f, "txtHex")->text(),
            child<QLabel>(&f, "Picture1")->palette().color(QPalette::Window)};
}

QList<int> sliders(frmColor &f)
{
    return {child<QScrollBar>(&f, "hslRed")->value(), child<QScrollBar>(&f, "hslGreen")->value(),
            child<QScrollBar>(&f, "hslBlue")->value()};
}

// Sets the sliders one after another, so the form passes through mixed colours on the way. A
// slider that already has its value emits no change.
void setSliders(frmColor &f, int r, int g, int b)
{
    child<QScrollBar>(&f, "hslRed")->setValue(r);
    child<QScrollBar>(&f, "hslGreen")->setValue(g);
    child<QScrollBar>(&f, "hslBlue")->setValue(b);
}

QRect inForm(QWidget *form, QWidget *control)
{
    // A control inside a frame has a position relative to that frame. Mapping it to the form makes
    // it comparable with the form's own rectangle.
    return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
}

// Clicks the real button and returns the palette that the picker then holds. With a palette
// already open this is that same one.
Form1 *openPalette(frmColor &picker)
{
    QTest::mouseClick(child<QPushButton>(&picker, "Command5"), Qt::LeftButton);
    return picker.paletteWindow();
}

// Searches all top-level windows instead of asking the picker, so a palette that the picker no
// longer points to would be found too.
QList<QWidget *> visiblePalettes()
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            found.append(w);
    return found;
}

} // namespace

class tst_Color : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Tests close windows again and again. Otherwise closing the last visible one would ask the
    // application to quit and could cut later waits short.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void cleanup()
    {
        // Palettes delete themselves when closed; let that happen between tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pickerStartsCompactTopmostAtTopLeft()
    {
        frmColor f;
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
        QCOMPARE(f.windowTitle(), QStringLiteral("Vexaly---屏幕取色"));
        for (const char *name : {"hslRed", "hslGreen", "hslBlue"}) {
            auto *s = child<QScrollBar>(&f, name);
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 255);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->pageStep(), 10);
            QCOMPARE(s->value(), 0);
        }
        const Readout r = readout(f);
        // The labels have no number yet: a readout is written on a slider change, and the starting
        // value 0 is not a change.
        QCOMPARE(r.red, QStringLiteral("R:"));
        QCOMPARE(r.green, QStringLiteral("G:"));
        QCOMPARE(r.blue, QStringLiteral("B:"));
        QCOMPARE(r.hex, QString());
        QCOMPARE(r.preview, f.palette().color(QPalette::Button));
        QCOMPARE(child<QLabel>(&f, "Label1")->text(), QStringLiteral("网页颜色为："));
    }

    void readoutFollowsSliders_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("hex");
        QTest::newRow("full red") << 255 << 0 << 0 << "#FF0000";
        QTest::newRow("orange") << 255 << 128 << 0 << "#FF8000";
        // 15 is F in hexadecimal and must be written as 0F: 00, 0F and FF give #000FFF. Without
        // the padding the text would be a digit short.
        QTest::newRow("small green part keeps two digits") << 0 << 15 << 255 << "#000FFF";
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("white") << 255 << 255 << 255 << "#FFFFFF";
    }
    void readoutFollowsSliders()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QString, hex);
        frmColor f;
        setSliders(f, 1, 1, 1); // so that black is a change too
        setSliders(f, r, g, b);
        const Readout out = readout(f);
        QCOMPARE(out.red, QStringLiteral("R: %1").arg(r));
        QCOMPARE(out.green, QStringLiteral("G: %1").arg(g));
        QCOMPARE(out.blue, QStringLiteral("B: %1").arg(b));
        QCOMPARE(out.hex, hex);
        // The preview is checked apart from the text, since both are derived from the sliders.
        QCOMPARE(out.preview, QColor(r, g, b));
    }

    void eachSliderChangeUpdatesTheReadoutAtOnce()
    {
        frmColor f;
        // Just one slider moves, but the whole readout is expected: red appears as 0, and 128 is
        // 0x80, which gives #008000.
        child<QScrollBar>(&f, "hslGreen")->setValue(128);
        const Readout out = readout(f);
        QCOMPARE(out.red, QStringLiteral("R: 0"));
        QCOMPARE(out.green, QStringLiteral("G: 128"));
        QCOMPARE(out.hex, QStringLiteral("#008000"));
    }

    void dragSamplesUnderCursorUntilRelease()
    {
        ScriptedScreen screen;
        frmColor f;
        auto *pipette = child<QLabel>(&f, "Picture2");

        // This is the position the form samples at. Where the event lies on the pipette plays no
        // part.
        screen.cursor = QPoint(100, 100);
        screen.pixel = 0xFFFFFF;
        // The press alone takes a sample, before any move.
        sendMouse(pipette, QEvent::MouseButtonPress);
        QVERIFY(f.picking);
        QCOMPARE(screen.reads, 1);
        QCOMPARE(screen.lastRead, QPoint(100, 100));
        Readout out = readout(f);
        QCOMPARE(out.red, QStringLiteral("R: 255"));
        QCOMPARE(out.green, QStringLiteral("G: 255"));
        QCOMPARE(out.blue, QStringLiteral("B: 255"));
        QCOMPARE(out.hex, QStringLiteral("#FFFFFF"));
        QCOMPARE(out.preview, QColor(Qt::white));
        // BitmapCursor is the shape Qt reports for a pointer made from a pixmap, so this shows
        // that the pipette pointer is set.
        QCOMPARE(pipette->cursor().shape(), Qt::BitmapCursor);

        // The cursor has not moved: no new sample.
        screen.pixel = 0x000000;
        // The pixel under the cursor is now black, so a read by mistake would also show in the
        // sliders.
        sendMouse(pipette, QEvent::MouseMove);
        QCOMPARE(screen.reads, 1);
        QCOMPARE(sliders(f), (QList<int>{255, 255, 255}));

        // Moved: red 0, green 15, blue 255 (&HFF0F00).
        screen.cursor = QPoint(400, 30);
        screen.pixel = 0xFF0F00;
        sendMouse(pipette, QEvent::MouseMove);
        QCOMPARE(screen.reads, 2);
        QCOMPARE(readout(f).hex, QStringLiteral("#000FFF"));

        sendMouse(pipette, QEvent::MouseButtonRelease);
        QVERIFY(!f.picking);
        screen.cursor = QPoint(10, 10);
        screen.pixel = 0x0000FF;
        // The cursor has moved and the pixel is another colour, so just the ended pick keeps this
        // move from sampling.
        sendMouse(pipette, QEvent::MouseMove);
        QCOMPARE(screen.reads, 2);
        QCOMPARE(sliders(f), (QList<int>{0, 15, 255}));
        // The pipette pointer stays after the release.
        QCOMPARE(pipette->cursor().shape(), Qt::BitmapCursor);
    }

    void movesWithoutPressAndClickInPlaceSampleAsExpected()
    {
        ScriptedScreen screen;
        frmColor f;
        auto *pipette = child<QLabel>(&f, "Picture2");
        screen.cursor = QPoint(50, 60);
        screen.pixel = 0x123456;
        // The event reports the left button as held, yet nothing is read: picking starts with a
        // press on the pipette, not with the button state of a move.
        sendMouse(pipette, QEvent::MouseMove);
        QCOMPARE(screen.reads, 0);

        // A press and release without moving samples once, under the pipette.
        sendMouse(pipette, QEvent::MouseButtonPress, Qt::RightButton);
        // The right button picks just as the left one does.
        sendMouse(pipette, QEvent::MouseButtonRelease, Qt::RightButton);
        QCOMPARE(screen.reads, 1);
        // In 0x123456 the lowest byte 0x56 is red, 0x34 is green and 0x12 is blue.
        QCOMPARE(sliders(f), (QList<int>{0x56, 0x34, 0x12}));

        // A second press at the same place takes no new sample either.
        sendMouse(pipette, QEvent::MouseButtonPress);
        QCOMPARE(screen.reads, 1);
    }

    void sampleThatIsNoColourKeepsSliders_data()
    {
        QTest::addColumn<std::optional<qint32>>("pixel");
        QTest::addColumn<QList<int>>("expected");
        // Without a colour no slider is touched.
        QTest::newRow("unreadable pixel") << std::optional<qint32>() << QList<int>{10, 20, 30};
        // In whole-number division that cuts towards zero, -1 leaves -1 for red, which is outside
        // 0 to 255, so red keeps its 10. Green and blue come out as 0 and are set.
        QTest::newRow("minus one keeps red") << std::optional<qint32>(-1) << QList<int>{10, 0, 0};
        // 0x01000000 divided by 65536 is 256, one above the slider's maximum, so blue keeps its
        // 30. Red and green are 0 and are taken over.
        QTest::newRow("blue part 256 keeps blue") << std::optional<qint32>(0x01000000) << QList<int>{0, 0, 30};
        // The bytes from the lowest up are 0x20, 0x40 and 0x80, all within range.
        QTest::newRow("a colour sets all three") << std::optional<qint32>(0x00804020) << QList<int>{0x20, 0x40, 0x80};
    }
    void sampleThatIsNoColourKeepsSliders()
    {
        QFETCH(std::optional<qint32>, pixel);
        QFETCH(QList<int>, expected);
        ScriptedScreen screen;
        frmColor f;
        // Three different values, so that the result shows which slider was kept.
        setSliders(f, 10, 20, 30);
        screen.cursor = QPoint(5, 5);
        screen.pixel = pixel;
        sendMouse(child<QLabel>(&f, "Picture2"), QEvent::MouseButtonPress);
        QCOMPARE(sliders(f), expected);
    }

    void realGrabReadsTheWindowUnderTheCursor()
    {
        // Without a frame the whole rectangle shows the chosen colour.
        QWidget block(nullptr, Qt::FramelessWindowHint);
        block.setAutoFillBackground(true);
        QPalette p = block.palette();
        p.setColor(QPalette::Window, QColor(18, 52, 86));
        block.setPalette(p);
        block.setGeometry(420, 320, 120, 80);
        block.show();
        QVERIFY(QTest::qWaitForWindowExposed(&block));
        // The middle of the 120 by 80 block, as far as possible from its edges.
        const QPoint centre = block.mapToGlobal(QPoint(60, 40));
        // Retried, because an exposed window may not be on screen with its colour yet. Red 18 is
        // 0x12, green 52 is 0x34 and blue 86 is 0x56, with red in the lowest byte.
        QTRY_COMPARE(QtScreenSampler().pixelAt(centre), std::optional<qint32>(0x563412));

        // The whole way: the real cursor over the block, a press on the pipette.
        frmColor f;
        // No scripted screen exists in this test, so the form asks for the real cursor position
        // and the real pixel.
        QCursor::setPos(centre);
        sendMouse(child<QLabel>(&f, "Picture2"), QEvent::MouseButtonPress);
        QCOMPARE(sliders(f), (QList<int>{18, 52, 86}));
        QCOMPARE(readout(f).hex, QStringLiteral("#123456"));
        sendMouse(child<QLabel>(&f, "Picture2"), QEvent::MouseButtonRelease);
    }

    void layoutsShowAndHideTheSlidersAndSpectrum()
    {
        frmColor f;
        auto *frame = child<QGroupBox>(&f, "Frame1");
        const QSize compact = f.size();
        const QRect client = f.rect();
        // Sizes are given in twips, 1440 to the inch. At 96 dpi that is 15 to the pixel, so 4305
        // by 1095 is 287 by 73 pixels.
        QCOMPARE(frame->size(), vex::twipsSize(4305, 1095));
        QCOMPARE(child<QLabel>(&f, "Picture1")->height(), vex::twips(495));
        QVERIFY(client.contains(inForm(&f, frame)));
        // In the small layout the sliders and the spectrum lie outside the client area. The test
        // goes by their position and not by their visible flag.
        QVERIFY(!client.intersects(inForm(&f, child<QScrollBar>(&f, "hslRed"))));
        QVERIFY(!client.intersects(inForm(&f, child<QLabel>(&f, "Picture333"))));

        // "-" at the start is already applied.
        QTest::mouseClick(child<QPushButton>(&f, "Command2"), Qt::LeftButton);
        QCOMPARE(f.size(), compact);

        // The large layout must grow the frame and the window together, so that the sliders fit
        // inside.
        QTest::mouseClick(child<QPushButton>(&f, "Command1"), Qt::LeftButton);
        QCOMPARE(frame->size(), vex::twipsSize(7545, 2855));
        QVERIFY(f.width() > compact.width() && f.height() > compact.height());
        for (const char *name : {"hslRed", "hslGreen", "hslBlue", "lblBlue"})
            QVERIFY2(f.rect().contains(inForm(&f, f.findChild<QWidget *>(QLatin1String(name)))), name);
        QVERIFY(f.rect().contains(inForm(&f, child<QLabel>(&f, "Picture333"))));
        QVERIFY(!child<QLabel>(&f, "Picture333")->pixmap().isNull());

        QTest::mouseClick(child<QPushButton>(&f, "Command2"), Qt::LeftButton);
        // Compared with the size noted at the start, so going there and back must not lose or gain
        // a pixel.
        QCOMPARE(f.size(), compact);
        QCOMPARE(frame->size(), vex::twipsSize(4305, 1095));
    }

    void helpAndAboutBoxesCarryTheProgramTitle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("help") << "Command3"
                              << QStringLiteral("单击左侧的小取色器按住不放,移动到要获取的颜色处松手，即可取色。");
        // An empty prompt tells the test to look for a key word instead of the complete text.
        QTest::newRow("about") << "Command4" << QString();
    }
    void helpAndAboutBoxesCarryTheProgramTitle()
    {
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        // Records message boxes and keeps them from waiting for a user. It must exist before the
        // click.
        vex::ScriptedBoxes boxes;
        frmColor f;
        QTest::mouseClick(f.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 1);
        const vex::RecordedBox &box = boxes.boxes().first();
        QCOMPARE(box.title, QStringLiteral("Vexaly---屏幕取色"));
        QCOMPARE(box.buttons, int(vex::vbOKOnly));
        if (!prompt.isEmpty())
            QCOMPARE(box.prompt, prompt);
        else
            QVERIFY(box.prompt.contains(QStringLiteral("取色")));
    }

    void paletteOpensOnceAndClosesWithThePicker()
    {
        // On the heap so that the picker can be deleted by hand after the checks on what closing
        // it leaves behind.
        auto *f = new frmColor;
        f->show();
        Form1 *palette = openPalette(*f);
        QVERIFY(palette);
        // A second click must give the same window and not a second palette.
        QCOMPARE(openPalette(*f), palette);
        QCOMPARE(visiblePalettes().size(), 1);
        QCOMPARE(palette->windowTitle(), QStringLiteral("颜色配制"));
        QCOMPARE(palette->geometry(), vex::twipsRect(45, 3855, 6135, 2070));

        // Becomes null when the palette is destroyed, which tells a deleted window from one merely
        // hidden.
        QPointer<Form1> watch(palette);
        QVERIFY(f->close());
        QVERIFY(visiblePalettes().isEmpty());
        // The palette vanishes at once, but its deletion waits for the event loop, which the retry
        // keeps running.
        QTRY_VERIFY(watch.isNull());
        // Nothing of the program is left on screen, so it ends.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        delete f;
    }

    void reopenedPaletteStartsBlackAgain()
    {
        frmColor f;
        Form1 *palette = openPalette(f);
        // Swatch 35 is the red one, #FF0000, as the swatch table in this class shows.
        QTest::mouseClick(palette->Picture[35], Qt::LeftButton);
        QTest::mouseClick(palette->Command2, Qt::LeftButton);
        QCOMPARE(palette->Text1->text(), QStringLiteral("颜色数值:#FF0000"));
        QPointer<Form1> watch(palette);
        palette->close();
        // Waits for the old palette to be gone, so that the next click has to build a new one.
        QTRY_VERIFY(watch.isNull());

        palette = openPalette(f);
        QVERIFY(palette && palette != watch);
        QCOMPARE(palette->Text1->text(), QStringLiteral("颜色数值"));
        // White on black is the starting state. After a choice both roles have the chosen colour,
        // so a leftover from the first palette would show.
        QCOMPARE(palette->Label1->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(palette->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    void swatchTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("web");
        // Laid out as on screen, five rows of eight. An entry holds the number in the control's
        // name and the web colour expected for it.
        const char *grid[5][8] = {
            {"41 #FFC0FF", "6 #C0C0FF", "11 #C0FFFF", "16 #C0FFC0", "21 #FFFFC0", "26 #FFE0C0", "31 #FFC0C0", "36 #FFFFFF"},
            {"2 #FF80FF", "7 #8080FF", "12 #80FFFF", "17 #80FF80", "22 #FFFF80", "27 #FFC080", "32 #FF8080", "37 #E0E0E0"},
            {"5 #FF00FF", "10 #0000FF", "15 #00FFFF", "20 #00FF00", "25 #FFFF00", "30 #FF8000", "35 #FF0000", "40 #C0C0C0"},
            {"4 #C000C0", "9 #0000C0", "14 #00C0C0", "19 #00C000", "24 #C0C000", "29 #C04000", "34 #C00000", "39 #808080"},
            {"3 #800080", "8 #000080", "13 #008080", "18 #008000", "23 #808000", "28 #804000", "33 #800000", "38 #000000"},
        };
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 8; ++column) {
                const QStringList cell = QString::fromLatin1(grid[row - 1][column - 1]).split(QLatin1Char(' '));
                const QString name = QStringLiteral("Picture") + cell[0];
                QTest::addRow("%s", qPrintable(name)) << name << column << row << cell[1];
            }
    }
    void swatchTable()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, web);
        Form1 palette;
        auto *swatch = palette.findChild<QLabel *>(name);
        QVERIFY(swatch);
        // Swatches are 480 twips apart across and 360 down, starting at (120, 240). Picture35 in
        // column 7, row 3 is thus at 120 + 480 * 6 = 3000 and 240 + 360 * 2 = 960.
        QCOMPARE(swatch->geometry(), vex::twipsRect(120 + 480 * (column - 1), 240 + 360 * (row - 1), 375, 255));
        QCOMPARE(swatch->parentWidget(), palette.Frame1);

        // A click shows the colour at once but leaves the text until "确定".
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(palette.Label1->palette().color(QPalette::Window), QColor(web));
        // Text and background get the same colour, so the label becomes one plain patch.
        QCOMPARE(palette.Label1->palette().color(QPalette::WindowText), QColor(web));
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值"));
        QTest::mouseClick(palette.Command2, Qt::LeftButton);
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值:") + web);
    }

    void paletteHasFortySwatches()
    {
        Form1 palette;
        int swatches = 0;
        // A match adds 1, as true converts to 1. This finds a surplus swatch, which the table test
        // would not notice because it looks up known names.
        for (QLabel *l : palette.Frame1->findChildren<QLabel *>())
            swatches += l->objectName().startsWith(QLatin1String("Picture"));
        QCOMPARE(swatches, 40);
    }

    void okBeforeAnyChoiceGivesBlack()
    {
        Form1 palette;
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值"));
        // Confirming without a choice is valid and writes the starting colour, black.
        QTest::mouseClick(palette.Command2, Qt::LeftButton);
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值:#000000"));
    }

    void moreWithOkWritesTheChosenColourAtOnce()
    {
        // Must be in place before the click, since it answers the colour dialog in the user's
        // stead with the queued colour.
        vex::ScriptedDialogs dialogs;
        dialogs.queueColor(QColor(Qt::red));
        Form1 palette;
        QTest::mouseClick(palette.Command4, Qt::LeftButton);
        QCOMPARE(dialogs.colorRequests(), 1);
        // The text is written without a click on Command2, unlike after choosing a swatch.
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值:#FF0000"));
        QCOMPARE(palette.Label1->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(palette.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    void moreWithCancelChangesNothing()
    {
        vex::ScriptedDialogs dialogs; // nothing queued: the dialog is cancelled
        Form1 palette;
        // A choice other than the starting black is made first, so that a reset by the cancelled
        // dialog would be noticed. Swatch 20 is #00FF00.
        QTest::mouseClick(palette.Picture[20], Qt::LeftButton);
        QTest::mouseClick(palette.Command4, Qt::LeftButton);
        QCOMPARE(dialogs.colorRequests(), 1);
        // The swatch was never confirmed and the dialog was cancelled, so the text still has no
        // number.
        QCOMPARE(palette.Text1->text(), QStringLiteral("颜色数值"));
        QCOMPARE(palette.Label1->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
    }
};

QTEST_MAIN(tst_Color)
#include "tst_color.moc"
