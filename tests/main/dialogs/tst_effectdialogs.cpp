#include "dialogsfixture.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include "common/effectcategories.h"
#include "main/library/libraryfiles.h"
#include "main/library/filehelpers.h"
#include "main/library/form4.h"
#include "main/library/form7.h"
#include "main/library/formzy.h"
#include "main/window/listtab.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/web/webengine.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

const QString kEffect = QStringLiteral("彩虹流光文字.htm");
const QString kFavourite = QStringLiteral("常用代码片段.txt");

QString effectFolder(const DialogsFixture &m, const QString &category)
{
    return m.file(vex::effectRelativeFolder(*vex::findEffectCategory(category)));
}

} // namespace

class tst_EffectDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m.load()); }
    void cleanup() { m.unload(); }

    void moveDialogOffersTheCategoriesAndStartsUnfollowed();
    void moveTakesTheEffectToTheCategory_data();
    void moveTakesTheEffectToTheCategory();
    void moveReplacesAFileOfTheSameNameWithoutAsking();
    void moveIntoItsOwnCategoryFailsAndKeepsTheEffect();
    void moveWithNothingSelectedFails();
    void moveButtonOpensTheDialogModally();

    void newEffectDialogOffersThirteenRows();
    void newEffectSavesTheEditorAsRichText_data();
    void newEffectSavesTheEditorAsRichText();
    void newEffectReplacesAnExistingFileWithoutAsking();
    void newEffectRefusesNames_data();
    void newEffectRefusesNames();
    void importButtonOpensTheNewEffectDialog();

    void exportDialogStartsAtTheProgramFolderWithHtm();
    void exportCopiesTheFavouriteUnderTheExtension_data();
    void exportCopiesTheFavouriteUnderTheExtension();
    void exportReplacesAFileOfTheSameName();
    void failedExportReportsAWrongPathAndWritesNothing_data();
    void failedExportReportsAWrongPathAndWritesNothing();
    void exportFolderFollowsClicksNotDriveChanges();
    void unreadableDriveIsReported();
    void leavingAsksFirst();
    void formatsButtonExplainsTheFormats();

private:
    void selectEffect(const QString &name) { QVERIFY(frm::File2(m.w)->setFileName(name)); }
    void selectFavourite(const QString &name) { QVERIFY(frm::File1(m.w)->setFileName(name)); }

    DialogsFixture m;
};

void tst_EffectDialogs::moveDialogOffersTheCategoriesAndStartsUnfollowed()
{
    Formzy d(m.w->effectToMove());
    QCOMPARE(d.windowTitle(), QStringLiteral("请选择要转移到的目标："));
    QStringList rows;
    for (int i = 0; i < d.Combo1->count(); ++i)
        rows << d.Combo1->itemText(i);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.mid(9), (QStringList{QStringLiteral("窗口特效"), QStringLiteral("其它特效"), QStringLiteral("娱乐特效")}));
    QCOMPARE(d.Combo1->currentText(), QStringLiteral("最新特效"));
    QVERIFY(d.Option2->isChecked());
    QVERIFY(!d.Option1->isChecked());
    QCOMPARE(d.Combo1->toolTip(), QStringLiteral("这里选择特效"));
}

void tst_EffectDialogs::moveTakesTheEffectToTheCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("follow");
    QTest::newRow("娱乐特效 followed") << QStringLiteral("娱乐特效") << true;
    QTest::newRow("其它特效 followed") << QStringLiteral("其它特效") << true;
    QTest::newRow("图片特效 not followed") << QStringLiteral("图片特效") << false;
}

void tst_EffectDialogs::moveTakesTheEffectToTheCategory()
{
    QFETCH(QString, category);
    QFETCH(bool, follow);
    selectEffect(kEffect);
    const QString source = m.w->effectsTab().selectedPath();
    const QByteArray bytes = DialogsFixture::contents(source);
    QVERIFY(!bytes.isEmpty());

    vex::ScriptedBoxes boxes;
    Formzy d(m.w->effectToMove());
    d.show();
    d.Combo1->setCurrentText(category);
    (follow ? d.Option1 : d.Option2)->setChecked(true);
    d.Command1->click();

    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!d.isVisible());
    QVERIFY(!QFile::exists(source));
    QCOMPARE(DialogsFixture::contents(JoinLibraryPath(effectFolder(m, category), kEffect)), bytes);
    if (follow) {
        QCOMPARE(frm::Combo1(m.w)->currentText(), category);
        QVERIFY(DialogsFixture::listed(frm::File2(m.w)).contains(kEffect));
    } else {
        // The tab shows its old folder until it reads it again.
        QCOMPARE(frm::Combo1(m.w)->currentText(), QStringLiteral("最新特效"));
        QVERIFY(DialogsFixture::listed(frm::File2(m.w)).contains(kEffect));
        QCOMPARE(m.w->effectsTab().selectedPath(), source);
    }
}

void tst_EffectDialogs::moveReplacesAFileOfTheSameNameWithoutAsking()
{
    selectEffect(kEffect);
    const QByteArray bytes = DialogsFixture::contents(m.w->effectsTab().selectedPath());
    const QString target = JoinLibraryPath(effectFolder(m, QStringLiteral("文字特效")), kEffect);
    QVERIFY(DialogsFixture::write(target, "an older effect of that name"));

    vex::ScriptedBoxes boxes;
    Formzy d(m.w->effectToMove());
    d.Combo1->setCurrentText(QStringLiteral("文字特效"));
    d.Command1->click();
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(DialogsFixture::contents(target), bytes);
}

void tst_EffectDialogs::moveIntoItsOwnCategoryFailsAndKeepsTheEffect()
{
    selectEffect(kEffect);
    const QString source = m.w->effectsTab().selectedPath();
    const QByteArray bytes = DialogsFixture::contents(source);

    vex::ScriptedBoxes boxes;
    Formzy d(m.w->effectToMove());
    d.show();
    d.Combo1->setCurrentText(QStringLiteral("最新特效"));
    d.Command1->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("无法转移！")});
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
    QCOMPARE(boxes.boxes().first().icon, 0);
    QVERIFY(d.isVisible());
    QCOMPARE(DialogsFixture::contents(source), bytes);
}

void tst_EffectDialogs::moveWithNothingSelectedFails()
{
    vex::ScriptedBoxes boxes;
    Formzy d(m.w->effectToMove());
    d.show();
    d.Combo1->setCurrentText(QStringLiteral("页面特效"));
    d.Command1->click();
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("无法转移！")});
    QVERIFY(d.isVisible());
    QVERIFY(DialogsFixture::filesIn(effectFolder(m, QStringLiteral("页面特效"))).isEmpty()
            || !DialogsFixture::filesIn(effectFolder(m, QStringLiteral("页面特效"))).contains(kEffect));
}

void tst_EffectDialogs::moveButtonOpensTheDialogModally()
{
    selectEffect(kEffect);
    int opened = 0;
    m.onModal<Formzy>([&](Formzy &d) {
        ++opened;
        QCOMPARE(d.parentWidget(), static_cast<QWidget *>(m.w));
        d.Combo1->setCurrentText(QStringLiteral("时间特效"));
        d.Option1->setChecked(true);
        d.Command1->click();
    });
    frm::Command26(m.w)->click();
    QCOMPARE(opened, 1);
    QCOMPARE(frm::Combo1(m.w)->currentText(), QStringLiteral("时间特效"));
    QVERIFY(QFile::exists(JoinLibraryPath(effectFolder(m, QStringLiteral("时间特效")), kEffect)));
}

void tst_EffectDialogs::newEffectDialogOffersThirteenRows()
{
    Form7 d(m.w->newEffectSource());
    QCOMPARE(d.windowTitle(), QStringLiteral("将窗体中的文本生成新特效"));
    QCOMPARE(d.Combo1->count(), 13);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(d.Combo1->itemText(i), vex::EffectCategories().at(i).name);
    QCOMPARE(d.Combo1->itemText(12), QStringLiteral("用户自添加"));
    QCOMPARE(d.Combo1->currentText(), QStringLiteral("最新特效"));
    QVERIFY(d.Option1->isChecked());
}

void tst_EffectDialogs::newEffectSavesTheEditorAsRichText_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QString>("shownCategory");
    QTest::newRow("图片特效 followed") << QStringLiteral("图片特效") << QStringLiteral("html/最新/图片") << true
                                     << QStringLiteral("图片特效");
    QTest::newRow("图片特效 not followed") << QStringLiteral("图片特效") << QStringLiteral("html/最新/图片") << false
                                         << QStringLiteral("最新特效");
    QTest::newRow("用户自添加 followed") << QStringLiteral("用户自添加") << QStringLiteral("html/用户自添加") << true
                                      << QStringLiteral("最新特效");
}

void tst_EffectDialogs::newEffectSavesTheEditorAsRichText()
{
    QFETCH(QString, row);
    QFETCH(QString, folder);
    QFETCH(bool, follow);
    QFETCH(QString, shownCategory);
    // Chinese, a character GBK cannot hold, quotes and braces, two lines.
    const QString text = QStringLiteral("<p>新特效 \"{x}\" \\ 한</p>\r\n<b>二</b>");
    frm::text1(m.w)->setText(text);

    vex::ScriptedBoxes boxes;
    Form7 d(m.w->newEffectSource());
    d.show();
    d.Combo1->setCurrentText(row);
    d.Text1->setText(QStringLiteral("test"));
    (follow ? d.Option1 : d.Option2)->setChecked(true);
    d.Command4->click();

    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!d.isVisible());
    const QString saved = m.file(folder + QStringLiteral("/test"));
    QVERIFY(DialogsFixture::contents(saved).startsWith("{\\rtf"));
    vex::RichTextBox reread;
    QVERIFY(reread.LoadFile(saved, vex::RtfFileType::RichText));
    QCOMPARE(reread.Text(), text);
    QCOMPARE(frm::Combo1(m.w)->currentText(), shownCategory);
}

void tst_EffectDialogs::newEffectReplacesAnExistingFileWithoutAsking()
{
    const QString target = m.file(QStringLiteral("html/最新/图片/test"));
    QVERIFY(DialogsFixture::write(target, "old"));
    frm::text1(m.w)->setText(QStringLiteral("new text"));
    vex::ScriptedBoxes boxes;
    Form7 d(m.w->newEffectSource());
    d.Combo1->setCurrentText(QStringLiteral("图片特效"));
    d.Text1->setText(QStringLiteral("test"));
    d.Command4->click();
    QVERIFY(boxes.boxes().isEmpty());
    vex::RichTextBox reread;
    QVERIFY(reread.LoadFile(target, vex::RtfFileType::RichText));
    QCOMPARE(reread.Text(), QStringLiteral("new text"));
}

void tst_EffectDialogs::newEffectRefusesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("文件名称不合法！文件名中不能有“\\ / : ? “ < > | *");
    QTest::newRow("empty") << QString() << QStringLiteral("文件名不能为空！");
    QTest::newRow("up and out") << QStringLiteral("../../escaped") << invalid;
    QTest::newRow("sub folder") << QStringLiteral("a/b") << invalid;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << invalid;
    QTest::newRow("dot dot") << QStringLiteral("..") << invalid;
    QTest::newRow("hidden by a leading dot") << QStringLiteral(".x") << invalid;
    QTest::newRow("dot") << QStringLiteral(".") << invalid;
    QTest::newRow("colon") << QStringLiteral("a:b") << invalid;
    QTest::newRow("star") << QStringLiteral("a*") << invalid;
    QTest::newRow("control") << QStringLiteral("a\tb") << invalid;
}

void tst_EffectDialogs::newEffectRefusesNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString folder = m.file(QStringLiteral("html/最新/4.0"));
    const QStringList before = DialogsFixture::filesIn(folder);
    const QStringList rootBefore = DialogsFixture::filesIn(m.file(QStringLiteral("html")));
    frm::text1(m.w)->setText(QStringLiteral("text"));

    vex::ScriptedBoxes boxes;
    Form7 d(m.w->newEffectSource());
    d.show();
    d.Text1->setText(name);
    d.Command4->click();
    QCOMPARE(boxes.prompts(), QStringList{message});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QVERIFY(d.isVisible());
    QCOMPARE(DialogsFixture::filesIn(folder), before);
    QCOMPARE(DialogsFixture::filesIn(m.file(QStringLiteral("html"))), rootBefore);
    QVERIFY(!QFile::exists(m.file(QStringLiteral("escaped"))));
}

void tst_EffectDialogs::importButtonOpensTheNewEffectDialog()
{
    selectFavourite(kFavourite);
    int opened = 0;
    m.onModal<Form7>([&](Form7 &d) {
        ++opened;
        d.Combo1->setCurrentText(QStringLiteral("用户自添加"));
        d.Text1->setText(QStringLiteral("从编辑器来"));
        d.Command4->click();
    });
    frm::Command19(m.w)->click();
    QCOMPARE(opened, 1);
    QVERIFY(QFile::exists(m.file(QStringLiteral("html/用户自添加/从编辑器来"))));
}

void tst_EffectDialogs::exportDialogStartsAtTheProgramFolderWithHtm()
{
    Form4 d(m.w->favouriteToExport());
    QCOMPARE(d.windowTitle(), QStringLiteral("请选择位置然后导出："));
    QCOMPARE(d.Dir1->Path(), QDir(m.file(QString())).absolutePath());
    QCOMPARE(d.Text3->toPlainText(), d.Dir1->Path());
    QVERIFY(d.findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
    // One choice over all 21 options.
    auto *custom = d.findChild<QRadioButton *>(QStringLiteral("Option21"));
    QVERIFY(custom);
    custom->setChecked(true);
    for (int i = 1; i <= 20; ++i) {
        auto *o = d.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(i));
        QVERIFY(o);
        QCOMPARE(o->text(), ExportExtensions().at(i - 1).caption);
        QVERIFY(!o->isChecked());
    }
}

void tst_EffectDialogs::exportCopiesTheFavouriteUnderTheExtension_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow(".htm") << QStringLiteral("Option1") << QVariant() << kFavourite + QStringLiteral(".htm");
    QTest::newRow(".html") << QStringLiteral("Option20") << QVariant() << kFavourite + QStringLiteral(".html");
    QTest::newRow(".vbp") << QStringLiteral("Option9") << QVariant() << kFavourite + QStringLiteral(".vbp");
    QTest::newRow("custom .xyz") << QStringLiteral("Option21") << QVariant(QStringLiteral(".xyz"))
                                 << kFavourite + QStringLiteral(".xyz");
    QTest::newRow("custom cancelled") << QStringLiteral("Option21") << QVariant() << kFavourite;
}

void tst_EffectDialogs::exportCopiesTheFavouriteUnderTheExtension()
{
    QFETCH(QString, option);
    QFETCH(QVariant, typed);
    QFETCH(QString, expected);
    selectFavourite(kFavourite);
    const QByteArray bytes = DialogsFixture::contents(m.w->favouritesTab().selectedPath());
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir out;

    vex::ScriptedBoxes boxes;
    if (typed.isValid())
        boxes.queueInput(typed.toString());
    Form4 d(m.w->favouriteToExport());
    d.show();
    d.findChild<QRadioButton *>(option)->setChecked(true);
    d.Text3->setPlainText(out.path());
    d.Command1->click();

    if (option == QStringLiteral("Option21")) {
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().kind, vex::RecordedBox::Input);
        QCOMPARE(boxes.boxes().first().prompt, QStringLiteral("请输入自定义的文件格式（要加上“.”哟！）："));
    } else {
        QVERIFY(boxes.boxes().isEmpty());
    }
    QVERIFY(!d.isVisible());
    QCOMPARE(DialogsFixture::filesIn(out.path()), QStringList{expected});
    QCOMPARE(DialogsFixture::contents(out.filePath(expected)), bytes);
}

void tst_EffectDialogs::exportReplacesAFileOfTheSameName()
{
    selectFavourite(kFavourite);
    QTemporaryDir out;
    const QString target = out.filePath(kFavourite + QStringLiteral(".htm"));
    QVERIFY(DialogsFixture::write(target, "older export"));
    vex::ScriptedBoxes boxes;
    Form4 d(m.w->favouriteToExport());
    d.Text3->setPlainText(out.path());
    d.Command1->click();
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(DialogsFixture::contents(target), DialogsFixture::contents(m.w->favouritesTab().selectedPath()));
}

void tst_EffectDialogs::failedExportReportsAWrongPathAndWritesNothing_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("folder"); // relative to a scratch folder; "" = the scratch folder
    QTest::addColumn<QVariant>("typed");
    QTest::newRow("nothing selected") << false << QString() << QVariant();
    QTest::newRow("folder missing") << true << QStringLiteral("missing") << QVariant();
    QTest::newRow("extension leading out") << true << QString() << QVariant(QStringLiteral("/../../evil"));
    QTest::newRow("extension with a colon") << true << QString() << QVariant(QStringLiteral(":x"));
}

void tst_EffectDialogs::failedExportReportsAWrongPathAndWritesNothing()
{
    QFETCH(bool, selected);
    QFETCH(QString, folder);
    QFETCH(QVariant, typed);
    if (selected)
        selectFavourite(kFavourite);
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkpath(QStringLiteral("a/b")));
    const QString target = folder.isEmpty() ? out.filePath(QStringLiteral("a/b")) : out.filePath(folder);

    vex::ScriptedBoxes boxes;
    if (typed.isValid())
        boxes.queueInput(typed.toString());
    Form4 d(m.w->favouriteToExport());
    d.show();
    if (typed.isValid())
        d.findChild<QRadioButton *>(QStringLiteral("Option21"))->setChecked(true);
    d.Text3->setPlainText(target);
    d.Command1->click();
    const QStringList prompts = boxes.prompts();
    QCOMPARE(prompts.last(), QStringLiteral("导出文件不成功，路径不正确！也可能是此处无法放置。"));
    QCOMPARE(boxes.boxes().last().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes.boxes().last().icon, int(vex::vbCritical));
    QVERIFY(d.isVisible());
    QCOMPARE(DialogsFixture::filesIn(out.path()), QStringList());
    QCOMPARE(DialogsFixture::filesIn(out.filePath(QStringLiteral("a"))), QStringList());
    QCOMPARE(DialogsFixture::filesIn(out.filePath(QStringLiteral("a/b"))), QStringList());
}

void tst_EffectDialogs::exportFolderFollowsClicksNotDriveChanges()
{
    QVERIFY(QDir(m.file(QString())).mkpath(QStringLiteral("导出")));
    Form4 d(m.w->favouriteToExport());
    const QString start = d.Text3->toPlainText();
    // Opening a folder changes the list's path, but the box follows clicks.
    int row = -1;
    for (int i = 0; i < d.Dir1->ListCount(); ++i)
        if (d.Dir1->List(i).endsWith(QStringLiteral("导出")))
            row = i;
    QVERIFY(row >= 0);
    QVERIFY(d.Dir1->setPath(d.Dir1->List(row)));
    QCOMPARE(d.Text3->toPlainText(), start);
    d.Dir1->setListIndex(-2); // a click in the list highlights the parent
    QCOMPARE(d.Text3->toPlainText(), m.file(QStringLiteral("导出")));
    // A drive change alone leaves the box as it was.
    vex::ScriptedBoxes boxes;
    d.Drive1->setDrives({vex::DriveEntry{QStringLiteral("/"), QString()}, vex::DriveEntry{m.file(QString()), QStringLiteral("X")}});
    d.Drive1->setListIndex(d.Drive1->ListIndex() == 0 ? 1 : 0);
    QCOMPARE(d.Text3->toPlainText(), m.file(QStringLiteral("导出")));
}

void tst_EffectDialogs::unreadableDriveIsReported()
{
    Form4 d(m.w->favouriteToExport());
    const QString before = d.Dir1->Path();
    vex::ScriptedBoxes boxes;
    d.Drive1->setDrives({vex::DriveEntry{QStringLiteral("/"), QString()},
                         vex::DriveEntry{QStringLiteral("/no/such/volume"), QStringLiteral("gone")}});
    d.Drive1->setListIndex(1);
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("设备不可用！")});
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbExclamation));
    QCOMPARE(d.Dir1->Path(), before);
}

void tst_EffectDialogs::leavingAsksFirst()
{
    vex::ScriptedBoxes boxes;
    Form4 d(m.w->favouriteToExport());
    d.show();
    boxes.queueAnswer(vex::vbCancel);
    d.Command2->click();
    QVERIFY(d.isVisible());
    QCOMPARE(boxes.prompts(), QStringList{QStringLiteral("你确定要退出此窗口吗？")});
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKCancel));
    QCOMPARE(boxes.boxes().first().icon, int(vex::vbQuestion));
    boxes.queueAnswer(vex::vbOK);
    d.Command2->click();
    QVERIFY(!d.isVisible());
}

void tst_EffectDialogs::formatsButtonExplainsTheFormats()
{
    vex::ScriptedBoxes boxes;
    Form4 d(m.w->favouriteToExport());
    d.Command3->click();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY(boxes.prompts().first().startsWith(QStringLiteral(".htm格式可以直接用IE打开；")));
    QCOMPARE(boxes.boxes().first().buttons, int(vex::vbOKOnly));
}

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    tst_EffectDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_effectdialogs.moc"
