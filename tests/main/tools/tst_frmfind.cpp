#include "../frmtestfixture.h"
#include "tests/support/desktopdoubles.h"

#include "common/module5.h"
#include "main/sounds/form6.h"
#include "main/tools/htmltagtemplates.h"
#include "main/tools/edittooltexts.h"
#include "main/tools/findreplace.h"
#include "main/tools/frmfind.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "tests/support/htmltagtemplates.h"
#include "tests/support/layoutfit.h"
#include "tests/support/mainwindowcontrols.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using vex::twips;

namespace {

// The match marks stay in the document: the colour of one run of the editor.
QColor colourAt(vex::RichTextBox *editor, int start, int length)
{
    const int keepStart = editor->SelStart();
    const int keepLength = editor->SelLength();
    editor->setSelStart(start);
    editor->setSelLength(length);
    const QColor c = editor->SelColor();
    editor->setSelStart(keepStart);
    editor->setSelLength(keepLength);
    return c;
}

QString lastSound()
{
    const QString f = ProgramHost::current()->soundPlayers(true)->My2->FileName();
    return f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

class tst_Frmfind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Texts and tables, without a window.
    void findTextFromReturnsTheFirstMatchAtOrAfterStart_data();
    void findTextFromReturnsTheFirstMatchAtOrAfterStart();
    void repeatedFindsStepOnThenMissAndStartOver_data();
    void repeatedFindsStepOnThenMissAndStartOver();
    void findReachesMatchesFarIntoALongText();
    void tagTemplatesHoldThe108TagsInOrder();
    void aspKeywordsHoldThe140WordsInOrder();
    void symbolPaletteHoldsTwoLinesOfSymbols();
    void eachFormatKeyGivesItsTagAndOthersNone_data();
    void eachFormatKeyGivesItsTagAndOthersNone();
    void fontTagTakesItsColourAsWebColourText_data();
    void fontTagTakesItsColourAsWebColourText();
    void inputElementTextsCarryTheirFields_data();
    void inputElementTextsCarryTheirFields();

    // Find on the editor.
    void findSelectsAndMarksMatchesAcrossLineBreaks();

    // The window over a standalone editor.
    void toolWindowOpensFixedTopmostOnTheFindTab();
    void enablingFollowsTheTwoBoxes();
    void findWalksOverlappingMatchesThenMissesAndStartsAgain();
    void caseBoxTickedMakesTheCaseCount();
    void replaceTextContainingTheFindTextIsFoundAgain();
    void replaceGoesOverTheCurrentSelection();
    void findPositionOutlivesTheWindow();
    void formatButtonsReplaceTheSelection_data();
    void formatButtonsReplaceTheSelection();
    void fontButtonWithStartingSettingsAndAfterChoosingRed();
    void cancelledColourChangesNothing();
    void entityButtonsReplaceTheSelectionWithTheirEntity_data();
    void entityButtonsReplaceTheSelectionWithTheirEntity();
    void symbolBoxInsertsItsSelection();
    void symbolBoxShowsEverySymbolWithinItsWidth();
    void everyControlFitsAndNoneOverlaps_data();
    void everyControlFitsAndNoneOverlaps();
    void builderFramesOpenBuildAndClose();
    void tabChangeCollapsesAndFieldsSurvive();
    void listsInsertTheChosenEntry();
    void handlersPlayTheirSounds_data();
    void handlersPlayTheirSounds();

    // With the real main window.
    void mainWindowOpensOneToolWindowAboveItself();

private:
    Frmfind *openTool();
    QAction *action(QToolBar *bar, const QString &key);

    FrmTestFixture m;
    std::unique_ptr<vex::RichTextBox> editor;
    std::unique_ptr<vex::ScriptedBoxes> boxes;
};

void tst_Frmfind::initTestCase()
{
    QVERIFY(m.setUp());
}

void tst_Frmfind::init()
{
    Frmfind::FindPosition = 0;
    editor = std::make_unique<vex::RichTextBox>();
    boxes = std::make_unique<vex::ScriptedBoxes>();
}

void tst_Frmfind::cleanup()
{
    delete Frmfind::loaded();
    editor.reset();
    boxes.reset();
    m.unloadWindow();
}

Frmfind *tst_Frmfind::openTool()
{
    Frmfind *w = Frmfind::ShowTool(editor.get(), nullptr);
    return w;
}

QAction *tst_Frmfind::action(QToolBar *bar, const QString &key)
{
    for (QAction *a : bar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// ---- Texts and tables

void tst_Frmfind::findTextFromReturnsTheFirstMatchAtOrAfterStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("caseCounts");
    QTest::addColumn<int>("expected");
    QTest::addRow("first at 1") << "abcabc" << "abc" << 1 << true << 1;
    QTest::addRow("from one after the match") << "abcabc" << "abc" << 2 << true << 4;
    QTest::addRow("at the start position itself") << "abcabc" << "abc" << 4 << true << 4;
    QTest::addRow("none left") << "abcabc" << "abc" << 5 << true << 0;
    QTest::addRow("start past the end") << "abc" << "c" << 9 << true << 0;
    QTest::addRow("case counts") << "ABC abc" << "abc" << 1 << true << 5;
    QTest::addRow("case ignored") << "ABC abc" << "abc" << 1 << false << 1;
    QTest::addRow("CR LF counts two") << "a\r\nb" << "b" << 1 << true << 4;
    QTest::addRow("Chinese") << QStringLiteral("中文网页特效") << QStringLiteral("特效") << 1 << true << 5;
}

void tst_Frmfind::findTextFromReturnsTheFirstMatchAtOrAfterStart()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, start);
    QFETCH(bool, caseCounts);
    QFETCH(int, expected);
    QCOMPARE(FindTextFrom(text, find, start, caseCounts ? Qt::CaseSensitive : Qt::CaseInsensitive),
             expected);
}

void tst_Frmfind::repeatedFindsStepOnThenMissAndStartOver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QList<int>>("positions");
    QTest::addRow("overlapping, miss, again from the top")
        << "aaaa" << "aa" << QList<int>{1, 2, 3, 0, 1};
    QTest::addRow("over line breaks") << "b\r\nb\r\nb" << "b" << QList<int>{1, 4, 7, 0, 1};
    QTest::addRow("not there") << "abc" << "x" << QList<int>{0, 0};
    QTest::addRow("empty find text never matches") << "abc" << "" << QList<int>{0, 0};
}

void tst_Frmfind::repeatedFindsStepOnThenMissAndStartOver()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QList<int>, positions);
    qint32 position = 0;
    QList<int> seen;
    for (int i = 0; i < positions.size(); ++i)
        seen << FindNextPosition(text, find, position, Qt::CaseSensitive);
    QCOMPARE(seen, positions);
}

void tst_Frmfind::findReachesMatchesFarIntoALongText()
{
    // Effects of more than 32767 characters are common enough; their later
    // matches must be found like the first ones.
    const QString text = QString(40000, QLatin1Char('x')) + QStringLiteral("needle")
        + QString(30000, QLatin1Char('y')) + QStringLiteral("needle");
    qint32 position = 0;
    QCOMPARE(FindNextPosition(text, QStringLiteral("needle"), position, Qt::CaseSensitive), 40001);
    QCOMPARE(FindNextPosition(text, QStringLiteral("needle"), position, Qt::CaseSensitive), 70007);
    QCOMPARE(FindNextPosition(text, QStringLiteral("needle"), position, Qt::CaseSensitive), 0);

    editor->setText(text);
    position = 70006;
    QVERIFY(FindNextInEditor(editor.get(), QStringLiteral("needle"), position, Qt::CaseSensitive));
    QCOMPARE(editor->SelStart(), 70006);
    QCOMPARE(editor->SelText(), QStringLiteral("needle"));
}

void tst_Frmfind::tagTemplatesHoldThe108TagsInOrder()
{
    const QStringList &t = HtmlTagTemplates();
    QCOMPARE(t.size(), 108);
    QCOMPARE(t.first(), QStringLiteral("<!doctype>"));
    QCOMPARE(t[1], QStringLiteral("<a href=\"http://\" target=\"_Blank\" ></a>"));
    QCOMPARE(t[12], QStringLiteral("<bgsound src=\"\" loop=\"0\">"));
    QCOMPARE(t[37], QStringLiteral("<font face=\"Verdana\"></font>"));
    QCOMPARE(t[52], QStringLiteral("<img src=\"\" Alt=\"\" border=\"0\">"));
    QCOMPARE(t[60], QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(HtmlTagTemplatesMailAddress()));
    QCOMPARE(t[62], QStringLiteral("<marquee  direction=left  behaviour= slide >text</marquee>"));
    QCOMPARE(t.last(), QStringLiteral("<xmp></xmp>"));
    QVERIFY2(vex::test::isMailLinkTemplate(t.value(60)), qPrintable(t.value(60)));
    QStringList written = t;
    written[60] = QString();
    QCOMPARE(written, vex::test::expectedHtmlTagTemplates());
    QCOMPARE(QSet<QString>(t.begin(), t.end()).size(), 108);
    QVERIFY(!t.contains(HtmlTagTemplatesPlaceholder()));
    QCOMPARE(HtmlTagTemplatesPlaceholder(), QStringLiteral("插入HTML标记"));
}

void tst_Frmfind::aspKeywordsHoldThe140WordsInOrder()
{
    const QStringList &k = AspKeywords();
    QCOMPARE(k.size(), 140);
    QCOMPARE(k.mid(0, 7), (QStringList{QStringLiteral("\")"), QStringLiteral("<%%>"),
                                       QStringLiteral("%>"), QStringLiteral("(\""),
                                       QStringLiteral("<%"), QStringLiteral("="),
                                       QStringLiteral("Eof")}));
    QCOMPARE(k.last(), QStringLiteral("write"));
    const QStringList rest{
        "Eof", "Bof", "Loop", "abandon", "addheader", "all_http", "all_raw", "appendtolog", "appl_md_path",
        "appl_physical_path", "application", "application_onend", "application_onstart", "auth_password",
        "auth_type", "auth_user", "binarywrite", "browsertype", "buffer", "cachecontrol", "cert_cookie",
        "cert_flags", "cert_issuer", "cert_keysize", "cert_secretkeysize", "cert_serialnumber",
        "cert_server_issuer", "cert_server_subject", "cert_subject", "charset", "clear", "clientcertificate",
        "codepage", "collection", "content_length", "content_type", "content_type", "contents", "contenttype",
        "cookies", "createobject", "domain", "dsn", "enablesessionstate", "end", "expires", "expiresabsolute",
        "false", "flush", "function", "gateway_interface", "haskeys", "htmlencode", "http_accept",
        "http_accept_language", "http_connection", "http_cookie", "http_host", "http_language", "http_pragma",
        "http_ua_color", "http_ua_cpu", "http_ua_os", "http_ua_pixels", "http_ua_useragent", "https",
        "https_keysize", "https_secretkeysize", "https_server_issuer", "https_server_subject", "include",
        "instance_id", "instance_meta_path", "isclientconnected", "javascript", "jscript", "language", "lcid",
        "local_addr", "lock", "logon_user", "mappath", "mswc", "objectcontext", "ontransactionabort",
        "ontransactioncommit", "path", "path_info", "path_translated", "pics", "procedure", "pw",
        "query_string", "querystring", "redirect", "rem", "remote_addr", "remote_host", "remote_user",
        "request", "request_method", "response", "runat", "script_map", "script_name", "script_name",
        "scripttimeout", "secure", "server", "server_name", "server_port", "server_port_secure",
        "server_protocol", "server_software", "servervariables", "session", "session_onend", "session_onstart",
        "sessionid", "set", "setabort", "setcomplete", "staticobjects", "status", "sub", "timeout",
        "transaction", "true", "uid", "unlock", "url", "urlencode", "virtual", "write"};
    QCOMPARE(k.mid(6), rest);
    QCOMPARE(k.count(QStringLiteral("content_type")), 2);
    QCOMPARE(k.count(QStringLiteral("script_name")), 2);
    QCOMPARE(QSet<QString>(k.begin(), k.end()).size(), 138);
}

void tst_Frmfind::symbolPaletteHoldsTwoLinesOfSymbols()
{
    const QString p = SymbolPalette();
    QVERIFY(p.startsWith(QLatin1String("\r\n")));
    QVERIFY(p.endsWith(QLatin1String("\r\n")));
    const QStringList lines = p.split(QLatin1String("\r\n"));
    QCOMPARE(lines.size(), 4); // empty, two symbol lines, empty
    QCOMPARE(lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 23);
    QVERIFY(lines[1].endsWith(QLatin1Char(' ')));
    QCOMPARE(lines[2].split(QLatin1Char(' ')).size(), 14);
    QVERIFY(lines[1].split(QLatin1Char(' ')).contains(QStringLiteral("?")));
    QVERIFY(lines[1].startsWith(QStringLiteral("★ ☆")));
    QVERIFY(lines[2].endsWith(QStringLiteral("▽ ◎")));
    QCOMPARE(p, QStringLiteral("\r\n★ ☆ ♀ ☉ ● ◇ ╬ 〖 〗 【 】 〇 ￥ ＊ ﹡ ¤ ? ℃ ← ↑ → ↓ ↖ \r\n↗ ↘ ↙ √ ═ ▇ █ ▓ ◆ ▲ △ ▼ ▽ ◎\r\n"));
}

// The seven format tags, by their keys, as the window's format buttons insert them.
static void addFormatTagRows()
{
    QTest::addRow("Bold") << "Bold" << "<B></B>";
    QTest::addRow("Italic") << "Italic" << "<I></I>";
    QTest::addRow("Underline") << "Underline" << "<U></U>";
    QTest::addRow("Align Left") << "Align Left" << "<p align=\"left\">  </p>";
    QTest::addRow("Center") << "Center" << "<p align=\"center\">  </p>";
    QTest::addRow("Align Right") << "Align Right" << "<p align=\"right\">  </p>";
    QTest::addRow("font") << "font" << QStringLiteral("<font face=\"宋体\" Size =\"2\" color=\"#000000\">");
}

void tst_Frmfind::eachFormatKeyGivesItsTagAndOthersNone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    addFormatTagRows();
    QTest::addRow("keys compare exactly") << "bold" << QString();
    QTest::addRow("unknown") << "Strike" << QString();
}

void tst_Frmfind::eachFormatKeyGivesItsTagAndOthersNone()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString text = FormatTagText(key, QStringLiteral("宋体"), QStringLiteral("2"), WebColorText(0));
    QCOMPARE(text, expected);
    QCOMPARE(text.isNull(), expected.isNull());
}

void tst_Frmfind::fontTagTakesItsColourAsWebColourText_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("colourText");
    QTest::addRow("red") << 255 << "#FF0000";
    QTest::addRow("green") << 65280 << "#00FF00";
    QTest::addRow("blue") << 16711680 << "#0000FF";
    QTest::addRow("white") << 16777215 << "#FFFFFF";
}

void tst_Frmfind::fontTagTakesItsColourAsWebColourText()
{
    QFETCH(int, colour);
    QFETCH(QString, colourText);
    QCOMPARE(FontTagText(QStringLiteral("Arial"), QStringLiteral("5"), WebColorText(colour)),
             QStringLiteral("<font face=\"Arial\" Size =\"5\" color=\"%1\">").arg(colourText));
}

void tst_Frmfind::inputElementTextsCarryTheirFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("expected");
    QTest::addRow("check box, empty") << "checkbox" << QStringList{"", "", ""} << false
                                      << "<input type=checkbox name= value= >";
    QTest::addRow("check box, ticked") << "checkbox" << QStringList{"N", "V", "T"} << true
                                       << "<input type=checkbox name=N value=V checked>T";
    QTest::addRow("check box, unticked") << "checkbox" << QStringList{"N", "V", "T"} << false
                                         << "<input type=checkbox name=N value=V >T";
    QTest::addRow("radio, ticked") << "radio" << QStringList{"sex", "m", QStringLiteral("男")} << true
                                   << QStringLiteral("<input type=radio name=sex value=m checked>男");
    QTest::addRow("radio, unticked") << "radio" << QStringList{"a", "b", "c"} << false
                                     << "<input type=radio name=a value=b >c";
    QTest::addRow("text input") << "text" << QStringList{"user", "x y", "20", "8"} << false
                                << "<input type=text name=user value=x y size=20 maxlength=8>";
    QTest::addRow("text input, empty") << "text" << QStringList{"", "", "", ""} << false
                                       << "<input type=text name= value= size= maxlength=>";
}

void tst_Frmfind::inputElementTextsCarryTheirFields()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(bool, checked);
    QFETCH(QString, expected);
    QString text;
    if (kind == QLatin1String("checkbox"))
        text = CheckBoxElementText(fields[0], fields[1], fields[2], checked);
    else if (kind == QLatin1String("radio"))
        text = RadioButtonElementText(fields[0], fields[1], fields[2], checked);
    else
        text = TextInputElementText(fields[0], fields[1], fields[2], fields[3]);
    QCOMPARE(text, expected);
}

// ---- Find on the editor

void tst_Frmfind::findSelectsAndMarksMatchesAcrossLineBreaks()
{
    editor->setText(QStringLiteral("line1\r\nfoo\r\n中foo"));
    qint32 position = 0;
    QVERIFY(FindNextInEditor(editor.get(), QStringLiteral("foo"), position, Qt::CaseSensitive));
    QCOMPARE(position, 8);
    QCOMPARE(editor->SelStart(), 7);
    QCOMPARE(editor->SelLength(), 3);
    QCOMPARE(editor->SelText(), QStringLiteral("foo"));
    QCOMPARE(editor->SelColor(), QColor(255, 0, 0));

    QVERIFY(FindNextInEditor(editor.get(), QStringLiteral("foo"), position, Qt::CaseSensitive));
    QCOMPARE(editor->SelStart(), 13);
    QCOMPARE(editor->SelText(), QStringLiteral("foo"));
    // The first match stays red after the selection moved on; the rest keeps
    // its colour.
    QCOMPARE(colourAt(editor.get(), 7, 3), QColor(255, 0, 0));
    QVERIFY(colourAt(editor.get(), 0, 5) != QColor(255, 0, 0));
    QCOMPARE(editor->Text(), QStringLiteral("line1\r\nfoo\r\n中foo"));

    QVERIFY(!FindNextInEditor(editor.get(), QStringLiteral("foo"), position, Qt::CaseSensitive));
    QCOMPARE(position, 0);
    QCOMPARE(editor->SelStart(), 13); // a miss leaves the editor alone
}

// ---- The window

void tst_Frmfind::toolWindowOpensFixedTopmostOnTheFindTab()
{
    Frmfind *w = openTool();
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), QStringLiteral("Frmfind"));
    QCOMPARE(w->windowTitle(), QStringLiteral("编辑窗口"));
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->Height(), 2400);
    QCOMPARE(w->Top(), 5205);
    QCOMPARE(w->y(), twips(5205));
    QCOMPARE(w->minimumSize(), w->maximumSize());

    QStringList tabs;
    for (int i = 0; i < w->SSTab2->count(); ++i)
        tabs << w->SSTab2->tabText(i);
    QCOMPARE(tabs, (QStringList{QStringLiteral("字体设置"), QStringLiteral("插入特殊符号"),
                                QStringLiteral("插入控件"), QStringLiteral("查找文本"),
                                QStringLiteral("插入语言标记")}));
    QCOMPARE(w->SSTab2->currentIndex(), 3);

    QVERIFY(!w->CmdFind->isEnabled());
    QVERIFY(!w->CmdReplace->isEnabled());
    QVERIFY(!w->Text2->isEnabled());
    QVERIFY(!w->Check1->isChecked());
    QCOMPARE(w->Check1->text(), QStringLiteral("区分大小写"));
    QCOMPARE(w->Combo1->currentText(), QStringLiteral("宋体"));
    QCOMPARE(w->Combo1->count(), 0);
    QCOMPARE(w->Combo2->currentText(), QStringLiteral("2"));
    QCOMPARE(w->Combo2->count(), 7);
    QCOMPARE(w->fontColorValue(), 0);
    QCOMPARE(w->Combo3->currentText(), QStringLiteral("<%%>"));
    QCOMPARE(w->Combo3->count(), 140);
    QCOMPARE(w->Combo5->currentText(), QStringLiteral("<!doctype>"));
    QCOMPARE(w->Combo5->count(), 108);
    QStringList templates;
    for (int i = 0; i < w->Combo5->count(); ++i)
        templates << w->Combo5->itemText(i);
    QVERIFY2(vex::test::isMailLinkTemplate(templates.value(60)), qPrintable(templates.value(60)));
    templates[60] = QString();
    QCOMPARE(templates, vex::test::expectedHtmlTagTemplates());
    QString palette = QStringLiteral("\r\n★ ☆ ♀ ☉ ● ◇ ╬ 〖 〗 【 】 〇 ￥ ＊ ﹡ ¤ ? ℃ ← ↑ → ↓ ↖ \r\n↗ ↘ ↙ √ ═ ▇ █ ▓ ◆ ▲ △ ▼ ▽ ◎\r\n");
    palette.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(w->Text8->toPlainText(), palette);
    QCOMPARE(w->unavailablePictures.size(), 14);
    for (const char *name : {"Text1", "Text2", "Check1", "CmdFind", "CmdReplace", "Toolbar3",
                             "Toolbar5", "Toolbar6", "picCheckBox", "picRadioBut", "picTxtVis",
                             "picButton", "Frame2", "Frame3", "Frame4", "txtMax", "Command5"})
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
    // Every entity button fits its row (none hides in the overflow menu).
    w->SSTab2->setCurrentIndex(1);
    for (QAction *a : w->Toolbar5->actions())
        QVERIFY2(w->Toolbar5->widgetForAction(a)->isVisible(), qPrintable(a->objectName()));
    w->SSTab2->setCurrentIndex(3);
    // The builder frames lie outside the collapsed window.
    for (QGroupBox *f : {w->Frame2, w->Frame3, w->Frame4})
        QVERIFY(f->y() >= w->height());
}

void tst_Frmfind::enablingFollowsTheTwoBoxes()
{
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("a"));
    QVERIFY(w->CmdFind->isEnabled());
    QVERIFY(w->Text2->isEnabled());
    QVERIFY(!w->CmdReplace->isEnabled());
    w->Text2->setText(QStringLiteral("b")); // before any find
    QVERIFY(w->CmdReplace->isEnabled());
    w->Text1->clear();
    QVERIFY(!w->CmdFind->isEnabled());
    QVERIFY(!w->Text2->isEnabled());
    QVERIFY(!w->CmdReplace->isEnabled());
    w->Text1->setText(QStringLiteral("c"));
    QVERIFY(w->CmdFind->isEnabled());
    QVERIFY(w->Text2->isEnabled());
    QVERIFY(w->CmdReplace->isEnabled());
    w->Text2->clear();
    QVERIFY(!w->CmdReplace->isEnabled());
}

void tst_Frmfind::findWalksOverlappingMatchesThenMissesAndStartsAgain()
{
    editor->setText(QStringLiteral("xaaaa"));
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("aa"));
    QList<int> starts;
    for (int i = 0; i < 3; ++i) {
        w->CmdFind->click();
        starts << editor->SelStart();
        QCOMPARE(editor->SelText(), QStringLiteral("aa"));
    }
    QCOMPARE(starts, (QList<int>{1, 2, 3}));
    QVERIFY(boxes->boxes().isEmpty());

    w->CmdFind->click();
    QCOMPARE(boxes->boxes().size(), 1);
    const vex::RecordedBox box = boxes->boxes().first();
    QCOMPARE(box.prompt, QStringLiteral("未找到指定字符串或者已经查找完毕！"));
    QCOMPARE(box.buttons, int(vex::vbOKOnly));
    QCOMPARE(box.icon, 0);
    QCOMPARE(Frmfind::FindPosition, 0);

    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 1);
    QCOMPARE(boxes->boxes().size(), 1);
}

void tst_Frmfind::caseBoxTickedMakesTheCaseCount()
{
    editor->setText(QStringLiteral("ABC abc"));
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("abc"));
    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 0); // unticked: the case is ignored

    Frmfind::FindPosition = 0;
    w->Check1->setChecked(true);
    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 4);
    w->CmdFind->click();
    QCOMPARE(boxes->boxes().size(), 1); // "ABC" is no match
}

void tst_Frmfind::replaceTextContainingTheFindTextIsFoundAgain()
{
    editor->setText(QStringLiteral("x-x"));
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("x"));
    w->Text2->setText(QStringLiteral("yx"));
    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 0);

    w->CmdReplace->click();
    QCOMPARE(editor->Text(), QStringLiteral("yx-x"));
    QCOMPARE(editor->SelStart(), 1); // the x inside the inserted yx
    QCOMPARE(editor->SelLength(), 1);
    QVERIFY(w->CmdReplace->isEnabled());

    w->CmdReplace->click();
    QCOMPARE(editor->Text(), QStringLiteral("yyx-x"));
    QCOMPARE(editor->SelStart(), 2);

    // Each replace moves on by one character; the user still reaches the end.
    for (int i = 0; i < 10 && boxes->boxes().isEmpty(); ++i)
        w->CmdFind->click();
    QCOMPARE(boxes->boxes().size(), 1);
}

void tst_Frmfind::replaceGoesOverTheCurrentSelection()
{
    editor->setText(QStringLiteral("one two"));
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("two"));
    w->Text2->setText(QStringLiteral("2"));
    w->CmdFind->click();
    // The user selects something else before replacing.
    editor->setSelStart(0);
    editor->setSelLength(3);
    w->CmdReplace->click();
    QCOMPARE(editor->Text(), QStringLiteral("2 two"));
    // The find after the replace starts one after the last match (at 5).
    QCOMPARE(boxes->boxes().size(), 1);
}

void tst_Frmfind::findPositionOutlivesTheWindow()
{
    editor->setText(QStringLiteral("ab ab ab"));
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("ab"));
    w->CmdFind->click();
    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 3);
    QPointer<Frmfind> closed = w;
    w->close();
    QTRY_VERIFY(!closed);
    QVERIFY(!Frmfind::loaded());

    w = openTool();
    QVERIFY(w->Text1->text().isEmpty());
    QVERIFY(!w->CmdFind->isEnabled());
    QCOMPARE(w->SSTab2->currentIndex(), 3);
    w->Text1->setText(QStringLiteral("ab"));
    w->CmdFind->click();
    QCOMPARE(editor->SelStart(), 6);
}

void tst_Frmfind::formatButtonsReplaceTheSelection_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("inserted");
    addFormatTagRows();
}

void tst_Frmfind::formatButtonsReplaceTheSelection()
{
    QFETCH(QString, key);
    QFETCH(QString, inserted);
    editor->setText(QStringLiteral("ab\r\nCDEF"));
    editor->setSelStart(5);
    editor->setSelLength(2);
    Frmfind *w = openTool();
    QAction *a = action(w->Toolbar3, key);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("ab\r\nC") + inserted + QStringLiteral("F"));
    QCOMPARE(editor->SelStart(), 5 + int(inserted.size()));
    QCOMPARE(editor->SelLength(), 0);
}

void tst_Frmfind::fontButtonWithStartingSettingsAndAfterChoosingRed()
{
    Frmfind *w = openTool();
    action(w->Toolbar3, QStringLiteral("font"))->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<font face=\"宋体\" Size =\"2\" color=\"#000000\">"));

    vex::ScriptedDialogs dialogs;
    dialogs.queueColor(QColor(255, 0, 0));
    w->Command1->click();
    QCOMPARE(dialogs.colorRequests(), 1);
    QCOMPARE(w->fontColorValue(), 255);
    QCOMPARE(w->Picture4->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(w->lblSample->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    editor->setText(QString());
    w->Combo1->setEditText(QStringLiteral("黑体"));
    w->Combo2->setEditText(QStringLiteral("5"));
    action(w->Toolbar3, QStringLiteral("font"))->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<font face=\"黑体\" Size =\"5\" color=\"#FF0000\">"));
}

void tst_Frmfind::cancelledColourChangesNothing()
{
    Frmfind *w = openTool();
    vex::ScriptedDialogs dialogs;
    dialogs.queueColor(QColor(0, 0, 255));
    w->Command1->click();
    dialogs.queueColor(std::nullopt);
    w->Command1->click();
    QCOMPARE(dialogs.colorRequests(), 2);
    QCOMPARE(w->fontColorValue(), 16711680);
    QVERIFY(boxes->boxes().isEmpty());
}

void tst_Frmfind::entityButtonsReplaceTheSelectionWithTheirEntity_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("inserted");
    QTest::addRow("trade mark") << "Image2" << "<SUP><FONT SIZE=\"-1\">TM</FONT></SUP>";
    QTest::addRow("pound") << "Image3" << "&pound;";
    QTest::addRow("yen") << "Image4" << "&yen;";
    QTest::addRow("copy") << "Image5" << "&copy;";
    QTest::addRow("sect") << "Image6" << "&sect;";
    QTest::addRow("laquo") << "Image7" << "&laquo;";
    QTest::addRow("reg") << "Image8" << "&reg;";
    QTest::addRow("plusmn") << "Image9" << "&plusmn;";
    QTest::addRow("micro") << "Image10" << "&micro;";
    QTest::addRow("cent") << "Image11" << "&cent;";
    QTest::addRow("para") << "Image12" << "&para;";
    QTest::addRow("ordm") << "Image13" << "&ordm;";
    QTest::addRow("frac14") << "Image14" << "&frac14;";
    QTest::addRow("frac12") << "Image15" << "&frac12;";
    QTest::addRow("frac34") << "Image16" << "&frac34;";
    QTest::addRow("iquest") << "Image17" << "&iquest;";
    QTest::addRow("Aring") << "Image18" << "&Aring;";
}

void tst_Frmfind::entityButtonsReplaceTheSelectionWithTheirEntity()
{
    QFETCH(QString, key);
    QFETCH(QString, inserted);
    editor->setText(QStringLiteral("[sel]"));
    editor->setSelStart(1);
    editor->setSelLength(3);
    Frmfind *w = openTool();
    QCOMPARE(w->Toolbar5->actions().size(), 17);
    QAction *a = action(w->Toolbar5, key);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("[") + inserted + QStringLiteral("]"));
}

void tst_Frmfind::symbolBoxInsertsItsSelection()
{
    editor->setText(QStringLiteral("abc"));
    editor->setSelStart(1);
    editor->setSelLength(1);
    Frmfind *w = openTool();

    QTextCursor c(w->Text8->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    w->Text8->setTextCursor(c);
    w->Command5->click();
    QCOMPARE(editor->Text(), QStringLiteral("a★c"));
    QCOMPARE(editor->SelStart(), 2);

    // Across the line break: the editor gets CR LF.
    QTextCursor across(w->Text8->document()->findBlockByNumber(1));
    across.movePosition(QTextCursor::EndOfBlock);
    across.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 2);
    across.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 4); // "↖ ", break, "↗"
    w->Text8->setTextCursor(across);
    w->Command5->click();
    QCOMPARE(editor->Text(), QStringLiteral("a★↖ \r\n↗c"));

    // Nothing selected in the box: the editor's selection is deleted.
    editor->setSelStart(0);
    editor->setSelLength(2);
    w->Text8->moveCursor(QTextCursor::Start);
    w->Command5->click();
    QCOMPARE(editor->Text(), QStringLiteral("↖ \r\n↗c"));
}

void tst_Frmfind::symbolBoxShowsEverySymbolWithinItsWidth()
{
    Frmfind *w = openTool();
    w->findChild<QTabWidget *>(QStringLiteral("SSTab2"))->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->Text8->isVisible());
    // No line runs past the right edge: the box wraps instead.
    QCOMPARE(w->Text8->horizontalScrollBar()->maximum(), 0);
    const QString text = w->Text8->toPlainText();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        QTextCursor c(w->Text8->document());
        c.setPosition(i);
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        w->Text8->setTextCursor(c);
        w->Text8->ensureCursorVisible();
        QTextCursor before(w->Text8->document());
        before.setPosition(i);
        const QRect from = w->Text8->cursorRect(before);
        const QRect to = w->Text8->cursorRect(c);
        QVERIFY2(w->Text8->viewport()->rect().contains(from) && w->Text8->viewport()->rect().contains(to)
                     && to.left() >= from.left(),
                 qPrintable(QStringLiteral("%1 (character %2) cannot be seen").arg(text.at(i)).arg(i)));
    }
}

void tst_Frmfind::everyControlFitsAndNoneOverlaps_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addRow("every tab") << QString();
    QTest::addRow("check box builder open") << "picCheckBox";
    QTest::addRow("option button builder open") << "picRadioBut";
    QTest::addRow("text box builder open") << "picTxtVis";
}

void tst_Frmfind::everyControlFitsAndNoneOverlaps()
{
    QFETCH(QString, builder);
    vex::InstallFontSubstitutions();
    Frmfind *w = openTool();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (!builder.isEmpty()) {
        auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
        auto *picture = w->findChild<QWidget *>(builder);
        QVERIFY(tabs && picture);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(picture))
                tabs->setCurrentIndex(i);
        QTest::mouseClick(picture, Qt::LeftButton);
    }
    const QStringList faults = vex::test::layoutFaults(w, {});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Frmfind::builderFramesOpenBuildAndClose()
{
    editor->setText(QStringLiteral("<>"));
    editor->setSelStart(1);
    Frmfind *w = openTool();
    w->picCheckBox->click();
    QCOMPARE(w->Height(), 4575);
    QCOMPARE(w->Top(), 3435);
    QCOMPARE(w->y(), twips(3435));
    QCOMPARE(w->Frame2->pos(), QPoint(0, twips(2040)));
    QCOMPARE(w->Frame3->y(), twips(8160));
    QCOMPARE(w->Frame4->y(), twips(8160));
    QVERIFY(w->Frame2->geometry().bottom() < w->height());

    w->cmdOK->click(); // empty fields, unticked
    QCOMPARE(editor->Text(), QStringLiteral("<<input type=checkbox name= value= >>"));
    w->txtName->setText(QStringLiteral("n"));
    w->Checked->setChecked(true);
    editor->setText(QString());
    w->cmdOK->click(); // the frame stays open for variations
    QCOMPARE(editor->Text(), QStringLiteral("<input type=checkbox name=n value= checked>"));
    QCOMPARE(w->Height(), 4575);

    w->picTxtVis->click();
    QCOMPARE(w->Frame4->pos(), QPoint(0, twips(2040)));
    QCOMPARE(w->Frame2->y(), twips(8160));
    w->Text7->setText(QStringLiteral("t"));
    w->txtSize->setText(QStringLiteral("10"));
    editor->setText(QString());
    w->Command3->click();
    QCOMPARE(editor->Text(), QStringLiteral("<input type=text name=t value= size=10 maxlength=>"));

    w->Command4->click();
    QCOMPARE(w->Frame4->y(), twips(6000));
    QCOMPARE(w->Height(), 2400);
    QCOMPARE(w->Top(), 5205);

    w->picRadioBut->click();
    w->Text5->setText(QStringLiteral("r"));
    editor->setText(QString());
    w->cmdOK2->click();
    QCOMPARE(editor->Text(), QStringLiteral("<input type=radio name=r value= >"));
    w->Command2->click();
    QCOMPARE(w->Frame3->y(), twips(6000));
    QCOMPARE(w->Height(), 2400);
}

void tst_Frmfind::tabChangeCollapsesAndFieldsSurvive()
{
    Frmfind *w = openTool();
    w->picCheckBox->click();
    w->txtValue->setText(QStringLiteral("kept"));
    w->SSTab2->setCurrentIndex(0);
    QCOMPARE(w->Height(), 2400);
    QCOMPARE(w->Top(), 5205);
    QVERIFY(w->Frame2->y() >= w->height());
    w->picCheckBox->click();
    QCOMPARE(w->Height(), 4575);
    QCOMPARE(w->txtValue->text(), QStringLiteral("kept"));
}

void tst_Frmfind::listsInsertTheChosenEntry()
{
    editor->setText(QStringLiteral("AB"));
    editor->setSelStart(1);
    Frmfind *w = openTool();
    emit w->Combo5->activated(0); // the first entry: there is no placeholder
    QCOMPARE(editor->Text(), QStringLiteral("A<!doctype>B"));

    editor->setSelStart(0);
    editor->setSelLength(1);
    w->Combo5->setCurrentIndex(107);
    emit w->Combo5->activated(107);
    QCOMPARE(editor->Text(), QStringLiteral("<xmp></xmp><!doctype>B"));

    editor->setText(QString());
    emit w->Combo3->activated(w->Combo3->currentIndex());
    QCOMPARE(editor->Text(), QStringLiteral("<%%>"));
    w->Combo3->setCurrentIndex(139);
    emit w->Combo3->activated(139);
    QCOMPARE(editor->Text(), QStringLiteral("<%%>write"));
}

void tst_Frmfind::handlersPlayTheirSounds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("sound");
    // 2 button, 5 window, 6 refresh
    QTest::addRow("tab change") << "SSTab2" << "6.wav";
    QTest::addRow("format tag") << "Toolbar3" << "2.wav";
    QTest::addRow("font face") << "Combo1" << "2.wav";
    QTest::addRow("font size") << "Combo2" << "6.wav";
    QTest::addRow("font colour") << "Command1" << "5.wav";
    QTest::addRow("entity") << "Toolbar5" << "2.wav";
    QTest::addRow("symbol") << "Command5" << "2.wav";
    QTest::addRow("builder") << "picRadioBut" << "2.wav";
    QTest::addRow("build") << "Command3" << "2.wav";
    QTest::addRow("close builder") << "cmdCancel" << "2.wav";
    QTest::addRow("asp") << "Combo3" << "6.wav";
    QTest::addRow("html") << "Combo5" << "6.wav";
    QTest::addRow("find") << "CmdFind" << "2.wav";
}

void tst_Frmfind::handlersPlayTheirSounds()
{
    QFETCH(QString, control);
    QFETCH(QString, sound);
    Frmfind *w = openTool();
    w->Text1->setText(QStringLiteral("x"));
    vex::ScriptedDialogs dialogs; // the colour dialog is cancelled
    m.players()->My2->setFileName(QString());
    if (control == QLatin1String("SSTab2"))
        w->SSTab2->setCurrentIndex(1);
    else if (control == QLatin1String("Toolbar3"))
        w->Toolbar3->actions().first()->trigger();
    else if (control == QLatin1String("Toolbar5"))
        w->Toolbar5->actions().first()->trigger();
    else if (auto *combo = w->findChild<QComboBox *>(control))
        emit combo->activated(0);
    else if (auto *b = w->findChild<QAbstractButton *>(control))
        b->click();
    else
        QFAIL("no such control");
    QCOMPARE(lastSound(), sound);
}

// ---- With the real main window

void tst_Frmfind::mainWindowOpensOneToolWindowAboveItself()
{
    frmTest *main = m.loadWindow();
    QVERIFY(main);
    frm::text1(main)->setText(QStringLiteral("hello"));
    frm::text1(main)->setSelStart(5);
    const qsizetype steps = main->undoStacks().undoCount();

    frm::menuFind(main)->trigger();
    Frmfind *w = Frmfind::loaded();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    QCOMPARE(w->parentWidget(), main);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    frm::asPopup10(main)->click();
    QCOMPARE(Frmfind::loaded(), w); // one window only

    // An insertion is an ordinary change of the editor: one undo step.
    action(w->Toolbar3, QStringLiteral("Bold"))->trigger();
    QCOMPARE(frm::text1(main)->Text(), QStringLiteral("hello<B></B>"));
    QCOMPARE(main->undoStacks().undoCount(), steps + 1);
    QVERIFY(frm::cmdUndo(main)->isEnabled());

    // The main window takes the tool window down with it.
    QPointer<Frmfind> tool = w;
    m.unloadWindow();
    QVERIFY(!tool);
    QVERIFY(!Frmfind::loaded());
}

QTEST_MAIN(tst_Frmfind)
#include "tst_frmfind.moc"
