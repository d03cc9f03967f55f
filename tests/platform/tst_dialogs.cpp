// The real dialogs, as the user meets them: Qt's own file, colour and input
// dialogs in Chinese, driven with keys to the focus widget and clicks.

#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/programstart.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {

// One character from U+4E00 to U+9FFF is enough, so a mixed label such as "取消(C)" passes, while an
// empty or purely Latin text fails.
bool isChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(han);
}

// Keeps only visible push buttons, so tool buttons inside a dialog don't count when a test demands
// Chinese of every entry. The order is that of the object tree, not of the screen.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList out;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && qobject_cast<QPushButton *>(b))
            out << b->text();
    return out;
}

// The match is on the whole text, including any "&" that marks a shortcut key; null if no visible
// button carries it.
QAbstractButton *buttonWithText(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text() == text)
            return b;
    return nullptr;
}

// Runs step on the modal dialog of type T once it is up, active and holds the
// focus, as the user meets it.
template <typename T> void whenUp(std::function<void(T *)> step)
{
    // Must be called before the dialog is opened: the opening call blocks, and this timer then
    // fires inside the dialog's own event loop. Whatever step captures by reference has to live
    // until that call returns.
    QTimer::singleShot(50, qApp, [step] {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        QWidget *focus = QApplication::focusWidget();
        if (!d || !d->isActiveWindow() || !focus || !d->isAncestorOf(focus)) {
            // Tries again in another 50 ms, with no limit on the number of tries.
            whenUp<T>(step);
            return;
        }
        step(d);
    });
}

} // namespace

// Each dialog test arms whenUp first, then makes the blocking call. The step copies what it sees
// into locals of the test, and these are checked once the dialog has closed.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // What every program does first.
        vex::PrepareProgram(QStringLiteral("Vexaly"), QDir::tempPath());
        // Without a loaded translation translate() hands back "Cancel" itself, so a missing
        // Chinese catalogue shows up here, before any dialog is opened.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    }

    void fileDialogColumnsSpeakChinese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFile f(dir.filePath(QStringLiteral("page.htm")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(675, 'x')) == 675);
        f.close();

        QStringList header;
        QMap<QString, QStringList> rows;
        whenUp<QFileDialog>([&](QFileDialog *d) {
            // The detail view the user reads, with the texts it paints.
            auto *view = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            QAbstractItemModel *shown = view->model();
            // The file system model fills in the background, and a row can be there before its
            // details are. So this keeps events running until both rows have a date in column 3,
            // for at most ten seconds.
            const bool filled = QTest::qWaitFor([&] {
                if (shown->rowCount(view->rootIndex()) < 2)
                    return false;
                for (int row = 0; row < 2; ++row)
                    if (shown->index(row, 3, view->rootIndex()).data().toString().isEmpty())
                        return false;
                return true;
            }, 10000);
            if (filled) {
                for (int c = 0; c < shown->columnCount(view->rootIndex()); ++c)
                    header << shown->headerData(c, Qt::Horizontal).toString();
                for (int row = 0; row < shown->rowCount(view->rootIndex()); ++row) {
                    QStringList cells;
                    for (int c = 0; c < header.size(); ++c)
                        cells << shown->index(row, c, view->rootIndex()).data().toString();
                    // Keyed by name, so the checks below don't depend on how the view sorts the
                    // folder and the file.
                    rows.insert(cells.constFirst(), cells);
                }
            }
            // Runs even when the wait timed out; otherwise ShowOpen would not return. The rows are
            // then empty, and the size check below reports it.
            d->reject();
        });
        vex::FileDialogRequest r;
        r.title = QStringLiteral("打开");
        r.initialDir = dir.path();
        QVERIFY(!vex::ShowOpen(nullptr, r).has_value());

        QVERIFY2(rows.size() == 2, "waited for the dialog to list the folder and the file with their dates");
        QCOMPARE(header, (QStringList{QStringLiteral("名称"), QStringLiteral("体积"), QStringLiteral("类型"),
                                      QStringLiteral("修改日期")}));
        // A folder shows no size, so this cell is expected to be empty.
        QCOMPARE(rows.value(QStringLiteral("sub")).value(1), QString());
        QCOMPARE(rows.value(QStringLiteral("sub")).value(2), QStringLiteral("文件夹"));
        QCOMPARE(rows.value(QStringLiteral("page.htm")).value(1), QStringLiteral("675 字节"));
        // Year first, month, day and hour with or without a leading zero, minutes always in two
        // digits: "2024/3/5 9:07" matches.
        static const QRegularExpression chineseDate(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$"));
        for (const QStringList &cells : std::as_const(rows))
            QVERIFY2(chineseDate.match(cells.value(3)).hasMatch(), qPrintable(cells.join(QLatin1Char('|'))));
    }

    void inputBoxReadsChineseAndTakesTheTypedText()
    {
        QStringList buttons;
        whenUp<QInputDialog>([&](QInputDialog *d) {
            buttons = buttonTexts(d);
            QWidget *focus = QApplication::focusWidget();
            // Selects the preset "旧", so that the typed text replaces it instead of being added to
            // it.
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, QStringLiteral("my editor"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(vex::InputBox(QStringLiteral("请输入名称："), QString(), QStringLiteral("旧")),
                 std::optional<QString>(QStringLiteral("my editor")));
        // Both lists are sorted because the order of the buttons may differ with the platform's
        // style.
        buttons.sort();
        QStringList expected{QStringLiteral("确定"), QStringLiteral("取消")};
        expected.sort();
        QCOMPARE(buttons, expected);

        // Cancelling has to give no value at all, which is different from an empty text.
        whenUp<QInputDialog>([](QInputDialog *d) { buttonWithText(d, QStringLiteral("取消"))->click(); });
        QVERIFY(!vex::InputBox(QStringLiteral("请输入名称：")).has_value());
    }

    void saveDialogAsksInChineseBeforeReplacingAFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addRow("replace it") << true;
        QTest::addRow("keep it") << false;
    }
    void saveDialogAsksInChineseBeforeReplacingAFile()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("old.htm"));
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        QStringList dialogButtons;
        QString question;
        whenUp<QFileDialog>([&](QFileDialog *d) {
            dialogButtons = buttonTexts(d);
            // Armed before Return is pressed: the key opens the question in a nested event loop,
            // so the keyClick below comes back only after the box has been answered.
            whenUp<QMessageBox>([&, d](QMessageBox *box) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                // The reject is delayed so that the message box can close first. With d as the
                // timer's context, it is dropped if the file dialog is already gone.
                if (!replace) // the dialog stays for another name; the user gives up
                    QTimer::singleShot(50, d, &QDialog::reject);
            });
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, QStringLiteral("old.htm"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        vex::FileDialogRequest r;
        r.title = QStringLiteral("保存文件");
        r.filter = QStringLiteral("htm (*.htm)");
        r.initialDir = dir.path();
        const std::optional<QString> chosen = vex::ShowSave(nullptr, r);

        // The test for an empty list is needed because all_of is true when there is nothing to
        // check.
        QVERIFY2(!dialogButtons.isEmpty() && std::all_of(dialogButtons.cbegin(), dialogButtons.cend(), isChinese),
                 qPrintable(dialogButtons.join(QLatin1Char('|'))));
        QVERIFY2(question.contains(QStringLiteral("old.htm")) && isChinese(question),
                 qPrintable(question));
        if (replace)
            QCOMPARE(chosen, std::optional<QString>(existing));
        else
            QVERIFY(!chosen.has_value());
    }

    void colourDialogStartsEveryCallWithBlackCustomColours()
    {
        // Qt keeps the custom colours for the whole application, so this red would show in the
        // first call unless ShowColor resets it. The green set in slot 3 during the first call
        // tests the same for the second.
        QColorDialog::setCustomColor(0, QColor(255, 0, 0));
        QList<QColor> custom;
        QString title;
        QStringList buttons;
        for (int call = 0; call < 2; ++call) {
            // Emptied for each call, or the second would compare 32 colours with the expected 16.
            custom.clear();
            whenUp<QColorDialog>([&](QColorDialog *d) {
                title = d->windowTitle();
                buttons = buttonTexts(d);
                for (int i = 0; i < QColorDialog::customCount(); ++i)
                    custom << QColorDialog::customColor(i);
                // A custom colour the user adds lives only for this call.
                QColorDialog::setCustomColor(3, QColor(0, 255, 0));
                // Differs from the black passed in, so the result must come from the dialog and
                // not from the starting colour.
                d->setCurrentColor(QColor(1, 2, 3));
                d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
            QCOMPARE(vex::ShowColor(nullptr, QColor(0, 0, 0)), std::optional<QColor>(QColor(1, 2, 3)));
            QCOMPARE(custom, QList<QColor>(16, QColor(0, 0, 0)));
        }
        QVERIFY2(isChinese(title), qPrintable(title));
        QVERIFY2(!buttons.isEmpty() && std::all_of(buttons.cbegin(), buttons.cend(), isChinese),
                 qPrintable(buttons.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
