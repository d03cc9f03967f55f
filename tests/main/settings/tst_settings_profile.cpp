/*
 * Drives the profile dialog against a copied program folder and checks what reaches the settings
 * file. Most tests put values in the file or the fields, load a form, click its save button and
 * read the result back from disk, by key or as raw bytes, so the form is not its own witness. The
 * rest cover layout, the scroll bars that step numeric fields, modal display and the encoding of
 * the note. The settings file is the shared state: its shipped bytes are captured once and written
 * back before each test.
 */
#include "common/moduleini.h"
#include "main/settings/form9.h"
#include "platform/modal.h"
#include "platform/gbk.h"
#include "platform/mciplayer.h"
#include "tests/support/desktopdoubles.h"
#include <QPushButton>
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/fonts.h"
#include "tests/support/programfoldercopy.h"
#include "tests/support/layoutfit.h"
#include "tests/support/textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Fields are numbered 1 to 28 and the number is part of the key, so field 17 is stored under 资料17.
QString profileKey(int n) { return QStringLiteral("资料") + QString::number(n); }
QString get(int n) { return ReadIniValue(vex::IniPath(), QStringLiteral("database"), profileKey(n)); }
void set(int n, const QString &v) { WriteIniValue(vex::IniPath(), QStringLiteral("database"), profileKey(n), v); }

// The settings file without its database lines, to see what else a save touched.
QByteArray otherLines()
{
    QFile f(vex::IniPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    // Lines are decoded from GBK before the prefix test because the key prefix is Chinese text.
    // Each piece gets its line break back, which may add one at the end of the file, but both
    // sides of a comparison are built the same way.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!vex::fromGbk(line).startsWith(QStringLiteral("资料")))
            out += line + '\n';
    return out;
}

// Raw bytes, so a comparison also catches changes in order, encoding or line ends that a read by
// key would hide.
QByteArray iniBytes()
{
    QFile f(vex::IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test finds the private slots by name: initTestCase runs once, init before each test and again
// before each data row, and a slot ending in _data supplies the rows for its namesake.
class tst_SettingsProfile : public QObject
{
    Q_OBJECT

private slots:
    // One copy of the program folder; every test starts from the shipped
    // settings file, the only file the profile touches.
    void initTestCase()
    {
        // Static, so the object outlives this function and is still there for the later tests.
        static const vex::test::MutedPlayers muted;
        vex::InstallFontSubstitutions();
        m_folder = std::make_unique<vex::test::ProgramFolderCopy>();
        QVERIFY(m_folder->isValid());
        // The path has to point at the copy before the settings file is first read, or the bytes
        // kept below would not be the copy's.
        vex::setAppPath(m_folder->path());
        m_shippedIni = iniBytes();
        QVERIFY(!m_shippedIni.isEmpty());
    }
    void init()
    {
        // Write access comes back first, because a failed check in the read-only test returns
        // before that test restores it.
        QFile::setPermissions(vex::IniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile ini(vex::IniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(ini.write(m_shippedIni), m_shippedIni.size());
    }

    void everyFieldLoadsFromItsKey()
    {
        // A different value per key makes two swapped fields show up as a mismatch.
        for (int n = 1; n <= 28; ++n)
            set(n, QStringLiteral("值") + QString::number(n));
        Form9 f;
        f.Form_Load();
        for (int n = 1; n <= 28; ++n)
            QCOMPARE(f.fieldText(n), QStringLiteral("值") + QString::number(n));
        QCOMPARE(f.Text1->text(), QStringLiteral("值1"));
        QCOMPARE(f.text24->currentText(), QStringLiteral("值24"));
        QCOMPARE(f.windowTitle(), QStringLiteral("用户值1的个人资料"));
    }

    void everyLabelShowsItsWholeCaption()
    {
        Form9 f;
        f.Form_Load();
        const QList<QLabel *> labels = f.findChildren<QLabel *>();
        // Without a minimum count, a form with no labels would pass the loop below untested.
        QVERIFY(labels.size() >= 20);
        for (const QLabel *l : labels) {
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
            // Siblings share their parent's coordinates, so their geometries can be compared
            // directly. Children that are not widgets cast to null and are skipped.
            for (const QObject *o : l->parentWidget()->children()) {
                const auto *other = qobject_cast<const QWidget *>(o);
                // The form is never shown here, so isVisible would be false for all its children;
                // isHidden is true just for those hidden on purpose.
                if (other && other != l && !other->isHidden())
                    QVERIFY2(!other->geometry().intersects(l->geometry()),
                             qPrintable(l->text() + QStringLiteral(" / ") + other->objectName()));
            }
        }
        for (const QWidget *w : f.findChildren<QWidget *>()) {
            // A child's geometry is relative to its group box, whose rect starts at 0,0, so the
            // two can be compared as they are.
            if (!w->isHidden() && !w->isWindow() && w->parentWidget() && w->parentWidget()->inherits("QGroupBox"))
                QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }

    // Shown as on screen, every caption and field fits its control and no
    // two controls lie over each other.
    void everyControlFitsAndNoneOverlaps()
    {
        Form9 f;
        f.Form_Load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QStringList faults = vex::test::layoutFaults(&f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every number a spin bar can give, with its unit, shows whole in its field.
    void spinFieldsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("field");
        QTest::addRow("age") << "VScroll1" << "Text4";
        QTest::addRow("height") << "VScroll2" << "Text10";
        QTest::addRow("weight") << "VScroll3" << "Text9";
        QTest::addRow("month") << "VScroll4" << "Text5";
        QTest::addRow("day") << "VScroll5" << "Text28";
    }
    void spinFieldsShowTheirWholeText()
    {
        QFETCH(QString, bar);
        QFETCH(QString, field);
        Form9 f;
        f.Form_Load();
        f.show();
        auto *spin = f.findChild<QScrollBar *>(bar);
        auto *edit = f.findChild<QLineEdit *>(field);
        QVERIFY(spin && edit);
        // Both ends of the range are included, since the widest text need not belong to the
        // largest number.
        for (int v = spin->minimum(); v <= spin->maximum(); ++v) {
            spin->setValue(v);
            const QString clipped = vex::test::lineEditClipping(edit);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
    }

    void emptyNameLeavesTheGenericCaption()
    {
        set(1, QString());
        Form9 f;
        f.Form_Load();
        QCOMPARE(f.windowTitle(), QStringLiteral("用户的个人资料"));
    }

    void saveStoresAllFieldsInOrderAndNothingElse()
    {
        // Taken before the form exists, so a write made while loading would be noticed too.
        const QByteArray before = otherLines();
        Form9 f;
        f.Form_Load();
        for (int n = 1; n <= 28; ++n)
            f.setFieldText(n, QStringLiteral("f") + QString::number(n));
        f.text8->setEditText(QStringLiteral("大学")); // not an item of its list
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        for (int n = 1; n <= 28; ++n)
            QCOMPARE(get(n), n == 8 ? QStringLiteral("大学") : QStringLiteral("f") + QString::number(n));
        QCOMPARE(otherLines(), before);
        QCOMPARE(f.windowTitle(), QStringLiteral("用户f1的个人资料"));

        Form9 again;
        // A second form has just the file to go by, so this proves that free text outside the list
        // survives loading as well as saving.
        again.Form_Load();
        QCOMPARE(again.text8->currentText(), QStringLiteral("大学"));
    }

    void aFieldTheFileCannotHoldSavesNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("net name") << 17 << "Text17" << "网名";
        QTest::newRow("note") << 16 << "Text16" << "备注";
        QTest::newRow("list") << 23 << "text23" << "最喜欢的聊天室";
        // With the bad character in field 28, the 27 fields before it are all storable. A save
        // that checked each field just before writing it would already have changed the file.
        QTest::newRow("birthday day, the last key") << 28 << "Text28" << "生日";
    }
    void aFieldTheFileCannotHoldSavesNothing()
    {
        QFETCH(int, n);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        const QByteArray before = iniBytes();
        vex::ScriptedBoxes boxes;
        Form9 f;
        f.Form_Load();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // All fields get new text, so even one stored key would alter the file's bytes.
        for (int n = 1; n <= 28; ++n)
            f.setFieldText(n, QStringLiteral("新") + QString::number(n));
        auto *w = f.findChild<QWidget *>(field);
        QVERIFY(w);
        // A third of the way across hits the text part of a combo box, not the arrow at its right
        // end: in a field 90 wide the click is at x 30.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 3, w->height() / 2));
        // An editable combo box passes focus to the line edit inside it, so a focused child counts
        // too. Focus may arrive through later events, hence the retry.
        QTRY_VERIFY(QApplication::focusWidget() == w || QApplication::focusWidget()->parentWidget() == w);
        // An emoji, as an input method delivers it: one key event with its text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\U0001F600"));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        // Confirms the character really arrived; otherwise the save would have nothing to refuse.
        QVERIFY(f.fieldText(n).contains(QStringLiteral("\U0001F600")));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Comparing the whole list also proves that exactly one box appeared.
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral("个人资料没有能保存！“") + caption + QStringLiteral("”里有设置文件不能保存的字符。")});
        QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
        QCOMPARE(iniBytes(), before); // not one key stored
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        const QByteArray before = iniBytes();
        // Reading stays allowed, so the form loads normally and just the save fails.
        QFile::setPermissions(vex::IniPath(), QFileDevice::ReadOwner);
        vex::ScriptedBoxes boxes;
        Form9 f;
        f.Form_Load();
        f.Text1->setText(QStringLiteral("张三"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("个人资料没有能保存！设置文件不能写入。")});
        QFile::setPermissions(vex::IniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(iniBytes(), before);
    }

    void closingWithoutSavingDiscards()
    {
        Form9 f;
        f.Form_Load();
        f.Text2->setText(QStringLiteral("Nobody"));
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        QCOMPARE(get(2), QString());
    }

    void noteWithLineBreaksTravelsInOneLine()
    {
        Form9 f;
        f.Form_Load();
        // Mixes real breaks, one of them at the end, with a typed backslash followed by n, which
        // must come back as two characters and not as a break.
        const QString note = QStringLiteral("第一行\n第二行 C:\\n\\x\n");
        f.Text16->setPlainText(note);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(!get(16).contains(QLatin1Char('\n')));
        QCOMPARE(get(17), QString()); // the line after it is still its own
        Form9 again;
        again.Form_Load();
        QCOMPARE(again.Text16->toPlainText(), note);
    }

    void spinBarsStepTheirFieldsWithinLimits_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        const int down = QAbstractSlider::SliderSingleStepAdd; // lower arrow
        const int up = QAbstractSlider::SliderSingleStepSub;   // upper arrow
        // The shown number runs against the bar: a step down raises the bar's value by one and
        // lowers the number, so the first step from the top gives 99. At either end the value
        // cannot change, and the field keeps its text.
        QTest::newRow("age down") << "VScroll1" << down << "Text4" << "99 周岁";
        QTest::newRow("age up at the top") << "VScroll1" << up << "Text4" << "old";
        QTest::newRow("height down") << "VScroll2" << down << "Text10" << "214 CM";
        QTest::newRow("weight down") << "VScroll3" << down << "Text9" << "199 KG";
        QTest::newRow("month down") << "VScroll4" << down << "Text5" << "11月";
        QTest::newRow("day up") << "VScroll5" << up << "Text28" << "2日";
        QTest::newRow("day down at the bottom") << "VScroll5" << down << "Text28" << "old";
    }

    void spinBarsStepTheirFieldsWithinLimits()
    {
        QFETCH(QString, bar);
        QFETCH(int, action);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Form9 f;
        f.Form_Load();
        auto *edit = f.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // A marker no bar produces, so an untouched field can be told from a rewritten one.
        edit->setText(QStringLiteral("old"));
        auto *scroll = f.findChild<QScrollBar *>(bar);
        QVERIFY(scroll);
        scroll->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(edit->text(), expected);
    }

    void showModalLoadsFirst()
    {
        set(1, QStringLiteral("张三"));
        QString seen;
        std::optional<vex::test::ModalRunner> runner;
        // Must be in place before ShowModal, because the title is read and the dialog closed from
        // this callback while that call is still running.
        runner.emplace([&](QDialog *d) {
            seen = d->objectName() + QLatin1Char(':') + d->windowTitle();
            d->close();
        });
        Form9::ShowModal();
        runner.reset();
        QCOMPARE(seen, QStringLiteral("Form9:用户张三的个人资料"));
    }

    void encodedNoteHoldsNoLineBreakAndDecodesBack_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("plain") << "abc";
        QTest::newRow("breaks") << "a\nb\n\nc";
        // After C++ escaping the text starts with a backslash and n and ends in two backslashes,
        // so an encoder that left backslashes alone would decode it wrongly.
        QTest::newRow("backslashes") << "\\n is not a break \\\\";
        QTest::newRow("empty") << "";
    }

    void encodedNoteHoldsNoLineBreakAndDecodesBack()
    {
        QFETCH(QString, note);
        const QString stored = EncodeProfileNote(note);
        QVERIFY(!stored.contains(QLatin1Char('\n')));
        QCOMPARE(DecodeProfileNote(stored), note);
        // A carriage return is not kept: a CR LF pair comes back as a single line feed.
        QCOMPARE(DecodeProfileNote(EncodeProfileNote(QStringLiteral("a\r\nb"))), QStringLiteral("a\nb"));
    }

private:
    std::unique_ptr<vex::test::ProgramFolderCopy> m_folder;
    // Must be filled before any test writes to the file, as init restores from it.
    QByteArray m_shippedIni;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A fixed style keeps control metrics from following the desktop's own style, which the layout
    // and clipping checks depend on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_SettingsProfile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_profile.moc"
