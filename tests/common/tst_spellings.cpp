// Keeps every settings name, program-folder place and program file name in
// its catalogue: a product source file that spells one as a string literal
// fails here with its file, line and literal. The source tree is read as it
// stands, beside the catalogues it is judged by.


#include "common/companions.h"
#include "common/programlayout.h"
#include "common/settingskeys.h"

#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QStringList productFolders = {"platform", "common", "chrome", "main", "color", "search", "utilities"};

// The catalogues themselves, the one place where the names are spelled.
const QStringList catalogueFiles = {"common/settingskeys.h", "common/settingskeys.cpp", "common/programlayout.h",
                                    "common/programlayout.cpp", "common/companions.h", "common/companions.cpp"};

struct Exception
{
    const char *file;
    const char *literal;
    const char *reason;
};

// Spellings that cannot take their name from a catalogue.
const QList<Exception> exceptions = {
    {"platform/programfolder.cpp", "system.ini",
     "platform lies beneath common and may not include it; IniPath is where every program finds the settings file"},
};

// Names that are also ordinary words the programs show: spelled as a caption,
// a title or a value, they are no use of the name. Such a word is caught only
// where it evidently stands for the setting or the program (the rule above
// spellings() says where).
struct Word
{
    const char *name;
    const char *reason;
};
const QList<Word> words = {
    {"菜单", "the folder of the menu-link effects"},
    {"自动备份", "a menu command and a frame of the settings centre"},
    {"窗体动画", "a menu command"},
    {"音效", "a page of the settings centre"},
    {"FrontPage", "an editor's caption and the name its prompt gives it; also what 默认编辑 stores"},
    {"Dreamweaver", "an editor's caption and the name its prompt gives it; also what 默认编辑 stores"},
    {"MS Word", "an editor's caption and the name its prompt gives it; also what 默认编辑 stores"},
    {"NOTEPAD", "the name the notepad's prompt gives it"},
    {"FLASH", "a picture editor's caption and the name its prompt gives it"},
    {"Fireworks", "a picture editor's caption and the name its prompt gives it"},
    {"Photoshop", "a picture editor's caption and the name its prompt gives it"},
    {"Moravine", "the caption of the menu command that starts the notepad"},
};

struct Literal
{
    int line = 0;
    QString text;    // as the program sees it, escapes undone
    qsizetype start; // the whole expression, a QStringLiteral(…) around it included
    qsizetype end;
};

struct Source
{
    QString code; // comments and the insides of literals blanked, offsets kept
    QList<Literal> literals;
};

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

QChar unescaped(QChar c)
{
    switch (c.unicode()) {
    case 'n': return u'\n';
    case 't': return u'\t';
    case 'r': return u'\r';
    case '0': return QChar(0);
    default: return c;
    }
}

// A small C++ lexer: enough to tell comments, character literals, string
// literals (raw ones too) and #include lines apart.
Source lex(const QString &text)
{
    Source s;
    s.code = text;
    QString &code = s.code;
    const qsizetype n = text.size();
    int line = 1;
    bool includeLine = false;
    bool lineStart = true;
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype j = from; j < to; ++j)
            if (code[j] != u'\n')
                code[j] = u' ';
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'\n') {
            ++line;
            includeLine = false;
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && !c.isSpace()) {
            lineStart = false;
            static const QRegularExpression include(QStringLiteral("^#\\s*include\\b"));
            includeLine = include.match(text.mid(i, 40)).hasMatch();
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
            const qsizetype end = text.indexOf(u'\n', i);
            const qsizetype to = end < 0 ? n : end;
            blank(i, to);
            i = to;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype to = end < 0 ? n : end + 2;
            line += int(QStringView(text).mid(i, to - i).count(u'\n'));
            blank(i, to);
            i = to;
            continue;
        }
        if (c == u'\'' && (i == 0 || !isIdentifierChar(text[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && text[j] != u'\'' && text[j] != u'\n')
                j += text[j] == u'\\' ? 2 : 1;
            blank(i + 1, std::min(j, n));
            i = j + 1;
            continue;
        }
        if (c == u'"') {
            // The prefix (u, u8, L, U, with R for a raw literal) belongs to the literal.
            qsizetype start = i;
            while (start > 0 && isIdentifierChar(text[start - 1]))
                --start;
            const QString prefix = text.mid(start, i - start);
            static const QStringList prefixes = {"", "u", "u8", "U", "L", "R", "uR", "u8R", "UR", "LR"};
            if (!prefixes.contains(prefix))
                start = i;
            const bool raw = prefixes.contains(prefix) && prefix.endsWith(u'R');
            const int firstLine = line;
            QString value;
            qsizetype j = i + 1;
            if (raw) {
                const qsizetype open = text.indexOf(u'(', j);
                const QString close = u')' + text.mid(j, open - j) + u'"';
                const qsizetype end = text.indexOf(close, open);
                value = text.mid(open + 1, end - open - 1);
                j = end + close.size() - 1;
            } else {
                while (j < n && text[j] != u'"' && text[j] != u'\n') {
                    if (text[j] == u'\\' && j + 1 < n) {
                        value += unescaped(text[j + 1]);
                        j += 2;
                    } else {
                        value += text[j++];
                    }
                }
            }
            line += int(QStringView(text).mid(i, j - i).count(u'\n'));
            blank(i + 1, j);
            if (!includeLine)
                s.literals.append({firstLine, value, start, j + 1});
            i = j + 1;
            continue;
        }
        ++i;
    }
    return s;
}

qsizetype skipSpaceBack(const QString &code, qsizetype i)
{
    while (i > 0 && code[i - 1].isSpace())
        --i;
    return i;
}

qsizetype skipSpace(const QString &code, qsizetype i)
{
    while (i < code.size() && code[i].isSpace())
        ++i;
    return i;
}

QString identifierBefore(const QString &code, qsizetype end, qsizetype *start = nullptr)
{
    qsizetype i = end;
    while (i > 0 && isIdentifierChar(code[i - 1]))
        --i;
    if (start)
        *start = i;
    return code.mid(i, end - i);
}

const QStringList wrappers = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QStringView", "QString",
                              "QByteArrayLiteral", "QUtf8StringView", "QAnyStringView", "fromUtf8", "fromLatin1"};

// Widens each literal to the wrapper call around it: QStringLiteral("…").
void widenToWrappers(Source &s)
{
    for (Literal &l : s.literals) {
        for (;;) {
            const qsizetype open = skipSpaceBack(s.code, l.start);
            if (open == 0 || s.code[open - 1] != u'(')
                break;
            qsizetype nameStart = 0;
            const QString name = identifierBefore(s.code, skipSpaceBack(s.code, open - 1), &nameStart);
            const qsizetype close = skipSpace(s.code, l.end);
            if (!wrappers.contains(name) || close >= s.code.size() || s.code[close] != u')')
                break;
            l.start = nameStart;
            l.end = close + 1;
        }
    }
}

// The function whose argument list holds the expression at `at`, or nothing
// when the expression is not an argument (an initialiser, a return value).
QString callee(const QString &code, qsizetype at)
{
    int parens = 0, braces = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = code[i];
        if (c == u')') {
            ++parens;
        } else if (c == u'(') {
            if (parens > 0) {
                --parens;
                continue;
            }
            qsizetype nameStart = 0;
            const QString name = identifierBefore(code, skipSpaceBack(code, i), &nameStart);
            if (name.isEmpty() || QStringList{"if", "while", "for", "switch", "return"}.contains(name))
                return {};
            if (!wrappers.contains(name))
                return name;
            i = nameStart;
        } else if (c == u'}') {
            ++braces;
        } else if (c == u'{') {
            if (braces > 0) {
                --braces;
                continue;
            }
            // A braced list inside the arguments, or the body of a function or block.
            const qsizetype before = skipSpaceBack(code, i);
            if (before == 0 || !QStringLiteral("(,{=").contains(code[before - 1]))
                return {};
        } else if (c == u';' && parens == 0 && braces == 0) {
            return {};
        }
    }
    return {};
}

// An identifier's words, lower case: ReadIniValue → read, ini, value.
QStringList wordsOf(const QString &identifier)
{
    static const QRegularExpression word(QStringLiteral("[A-Z]?[a-z]+|[A-Z]+(?![a-z])|[0-9]+"));
    QStringList out;
    for (auto it = word.globalMatch(identifier); it.hasNext();)
        out << it.next().captured().toLower();
    return out;
}

bool speaksOf(const QString &identifier, const QStringList &of)
{
    const QStringList w = wordsOf(identifier);
    return std::any_of(w.cbegin(), w.cend(), [&](const QString &x) { return of.contains(x); });
}

// The name a literal is given to: `section = "…"`, or `key() { return "…"; }`.
QString givenTo(const QString &code, qsizetype at)
{
    const qsizetype from = std::max<qsizetype>(0, at - 300);
    const QString before = code.mid(from, at - from);
    static const QRegularExpression assigned(QStringLiteral("(\\w+)\\s*=\\s*$"));
    static const QRegularExpression returned(
        QStringLiteral("(\\w+)\\s*\\([^()]*\\)\\s*(?:const\\s*)?(?:noexcept\\s*)?\\{\\s*return\\s*$"));
    for (const QRegularExpression *re : {&assigned, &returned}) {
        const QRegularExpressionMatch m = re->match(before);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

struct Names
{
    QSet<QString> settings;                 // every section and key
    QSet<std::pair<QString, QString>> pairs; // (section, key)
    QStringList places;                     // longest first
    QSet<QString> programs;
    QSet<QString> words;
};

Names catalogueNames()
{
    Names n;
    for (const vex::ini::Key &k : vex::ini::AllKeys()) {
        n.settings << k.section.toString() << k.key.toString();
        n.pairs.insert({k.section.toString(), k.key.toString()});
    }
    for (QStringView p : vex::layout::Places())
        n.places << p.toString();
    std::sort(n.places.begin(), n.places.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (QStringView p : vex::ProgramFileNames())
        n.programs << p.toString();
    for (const Word &w : words)
        n.words << QString::fromUtf8(w.name);
    return n;
}

struct Spelling
{
    QString file;
    int line = 0;
    QString literal;
    QString what;

    QString text() const { return QStringLiteral("%1:%2: \"%3\" spells %4").arg(file).arg(line).arg(literal, what); }
};

// The rule. A literal spells
// - a program-folder place when its path, in either slash style and without
//   the slashes at its ends, is the place or begins with the place and a
//   slash: "song\\y2.mid", "动画图片/ico/" + set;
// - a settings name or a program's file name when it is the whole name.
// Whole literals only: a message that holds a name among other text is no
// use of it. A program's title (PrepareProgram's, or what a …Title() gives)
// is text for the user, not the file name it happens to equal. A name that
// is also an ordinary word (`words`) counts only where it stands for the
// setting or the program: as an argument of a call that reads or stores
// settings or starts a program (ReadIniValue, StoreSetting, StartProgram…),
// next to its partner in a literal (section, key) pair, or given to a name
// of a section or key (`section = "…"`, `permitKey() { return "…"; }`).
QList<Spelling> spellings(const QString &file, const QString &text, const Names &names)
{
    Source s = lex(text);
    widenToWrappers(s);
    QList<bool> paired(s.literals.size(), false);
    for (qsizetype i = 1; i < s.literals.size(); ++i) {
        const Literal &a = s.literals[i - 1], &b = s.literals[i];
        if (s.code.mid(a.end, b.start - a.end).trimmed() == QLatin1String(",")
            && names.pairs.contains({a.text, b.text}))
            paired[i - 1] = paired[i] = true;
    }
    static const QStringList settingsOrStarting = {"ini", "read", "store", "write", "setting", "settings",
                                                   "start", "launch", "exec", "execute"};
    QList<Spelling> out;
    for (qsizetype i = 0; i < s.literals.size(); ++i) {
        const Literal &l = s.literals[i];
        QString path = l.text;
        path.replace(u'\\', u'/');
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        while (path.endsWith(u'/'))
            path.chop(1);
        const auto place = std::find_if(names.places.cbegin(), names.places.cend(), [&](const QString &p) {
            return path == p || path.startsWith(p + u'/');
        });
        if (!path.isEmpty() && place != names.places.cend()) {
            out.append({file, l.line, l.text, QStringLiteral("the program-folder place %1").arg(*place)});
            continue;
        }
        const bool setting = names.settings.contains(l.text);
        const bool program = names.programs.contains(l.text);
        if (!setting && !program)
            continue;
        const QString call = callee(s.code, l.start);
        const QString given = givenTo(s.code, l.start);
        if (program && !setting && (call == QLatin1String("PrepareProgram") || speaksOf(call, {"title"})
                                    || speaksOf(given, {"title"})))
            continue;
        if (names.words.contains(l.text) && !paired[i] && !speaksOf(call, settingsOrStarting)
            && !speaksOf(given, {"section", "key"}))
            continue;
        out.append({file, l.line, l.text,
                    setting ? QStringLiteral("a settings name") : QStringLiteral("a program's file name")});
    }
    return out;
}

QStringList productFiles(const QString &rootPath, const QStringList &folders)
{
    const QDir root(rootPath);
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(root.filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

bool excepted(const Spelling &s)
{
    return std::any_of(exceptions.cbegin(), exceptions.cend(), [&](const Exception &e) {
        return s.file == QLatin1String(e.file) && s.literal == QString::fromUtf8(e.literal);
    });
}

QList<Spelling> spellingsUnder(const QString &rootPath, const QStringList &folders, const Names &names)
{
    QList<Spelling> out;
    for (const QString &file : productFiles(rootPath, folders)) {
        if (catalogueFiles.contains(file))
            continue;
        QFile f(QDir(rootPath).filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        out += spellings(file, QString::fromUtf8(f.readAll()), names);
    }
    return out;
}

// QtTest cuts a long failure message short: the faults go out one a line.
QByteArray report(const QStringList &faults)
{
    for (const QString &f : faults)
        qWarning().noquote() << f;
    return QByteArray::number(faults.size()) + " faults, listed above";
}

} // namespace

class tst_Spellings : public QObject
{
    Q_OBJECT

    Names names;
    QStringList files;
    QList<Spelling> found;

private Q_SLOTS:
    void initTestCase()
    {
        names = catalogueNames();
        QVERIFY(names.settings.size() > 50 && names.places.size() > 15 && names.programs.size() == 7);
        for (const Word &w : words)
            QVERIFY2(names.settings.contains(QString::fromUtf8(w.name)) || names.programs.contains(QString::fromUtf8(w.name)),
                     qPrintable(QStringLiteral("%1 is a catalogue name").arg(QString::fromUtf8(w.name))));
        files = productFiles(QStringLiteral(VEX_SOURCE_DIR), productFolders);
        // A wrong source root would read nothing and let every rule pass.
        for (const QString &folder : productFolders)
            QVERIFY2(std::any_of(files.cbegin(), files.cend(), [&](const QString &f) { return f.startsWith(folder + u'/'); }),
                     qPrintable(QStringLiteral("no source files read under %1/%2").arg(VEX_SOURCE_DIR, folder)));
        found = spellingsUnder(QStringLiteral(VEX_SOURCE_DIR), productFolders, names);
    }

    void noProductFileSpellsACatalogueName()
    {
        QStringList faults;
        for (const Spelling &s : std::as_const(found))
            if (!excepted(s))
                faults << s.text();
        QVERIFY2(faults.isEmpty(), report(faults));
    }

    void everyExceptionIsStillNeeded()
    {
        QStringList faults;
        for (const Exception &e : exceptions)
            if (std::none_of(found.cbegin(), found.cend(), [&](const Spelling &s) {
                    return s.file == QLatin1String(e.file) && s.literal == QString::fromUtf8(e.literal);
                }))
                faults << QStringLiteral("%1 no longer spells \"%2\": delete the exception").arg(e.file, QString::fromUtf8(e.literal));
        QVERIFY2(faults.isEmpty(), report(faults));
    }

    // The tree passes whether or not the rule looks; these lines show what it
    // takes for a spelling and what it leaves alone.
    void theRuleCatchesSpellingsAndNothingElse_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("caught");

        QTest::addRow("a section and key read")
            << "s = ReadIniValue(ini, QStringLiteral(\"菜单\"), QStringLiteral(\"主菜单字体大小\"));"
            << QStringList{"菜单", "主菜单字体大小"};
        QTest::addRow("a pair in a helper's call") << "x = read(u\"打字\", u\"打字1\");" << QStringList{"打字", "打字1"};
        QTest::addRow("a key alone after a section function")
            << "WriteIniValueIfPossible(ini, section(), QStringLiteral(\"ff\"), v);" << QStringList{"ff"};
        QTest::addRow("a distinctive key anywhere")
            << "storeMenuColour(Combo3, QStringLiteral(\"菜单字体主颜色\"), Label12);" << QStringList{"菜单字体主颜色"};
        QTest::addRow("a word returned as a section")
            << "QString section() { return QStringLiteral(\"自动备份\"); }" << QStringList{"自动备份"};
        QTest::addRow("a word given to a section variable")
            << "const QString section = QStringLiteral(\"菜单\");" << QStringList{"菜单"};
        QTest::addRow("a word stored in a braced list")
            << "storeAll({{a, b}, {section, QStringLiteral(\"FrontPage\"), c}});" << QStringList{"FrontPage"};
        QTest::addRow("a word as a menu caption")
            << "menuZDBF = checkable(item(meunSetsystem, \"menuZDBF\", QStringLiteral(\"自动备份\")));" << QStringList{};
        QTest::addRow("a word as a tab and an editor list")
            << "SSTab1->addTab(page, QStringLiteral(\"音效\"));\nCombo1->addItems({QStringLiteral(\"FrontPage\"), "
               "QStringLiteral(\"MS Word\")});"
            << QStringList{};
        QTest::addRow("a category row") << "{QStringLiteral(\"菜单链接\"), QStringLiteral(\"菜单\"), QStringLiteral(\"页面\"), true},"
                                        << QStringList{};
        QTest::addRow("a name inside a message") << "MsgBox(QStringLiteral(\"没有找到:Tassomy\") + QStringLiteral(\"自动备份了\"));"
                                                 << QStringList{};
        QTest::addRow("names in comments")
            << "// ReadIniValue(ini, \"菜单\", \"ff\")\n/* \"song\\\\y2.mid\" */ QString permitKey(); // \"pnod\""
            << QStringList{};
        QTest::addRow("a place with backslashes") << "vex::AppFile(QStringLiteral(\"song\\\\y2.mid\"));"
                                                  << QStringList{"song\\y2.mid"};
        QTest::addRow("a place leading a longer path")
            << "AppFile(QStringLiteral(\"动画图片\\\\ico\\\\icon\") + n); AppFile(u\"html/最新/\" + c);"
            << QStringList{"动画图片\\ico\\icon", "html/最新/"};
        QTest::addRow("a place behind a slash") << "path + QStringLiteral(\"/system.tmp\");" << QStringList{"/system.tmp"};
        QTest::addRow("names that only begin like a place")
            << "a = \"systematic\"; b = \"system.html\"; c = \"songs/x\"; d = \"html\";" << QStringList{};
        QTest::addRow("a program started") << "StartProgramByName(QStringLiteral(\"Tassomy\"));" << QStringList{"Tassomy"};
        QTest::addRow("a program in a table") << "{QStringLiteral(\"vexaly-color.desktop\"), QStringLiteral(\"屏幕取色\"), "
                                                 "QStringLiteral(\"color\")},"
                                              << QStringList{"color"};
        QTest::addRow("a program's title")
            << "vex::PrepareProgram(QStringLiteral(\"Tassomy\"));\ninline QString programTitle() { return "
               "QStringLiteral(\"Kelvaro\"); }"
            << QStringList{};
        QTest::addRow("a program word as a caption and as a start")
            << "menuXQ = item(m, \"menuXQ\", QStringLiteral(\"Moravine\"));\nvex::StartProgramByName(u\"Moravine\"_s);"
            << QStringList{"Moravine"};
        QTest::addRow("an include line") << "#include \"color/form1.h\"\n#  include \"system\"" << QStringList{};
        QTest::addRow("a raw literal and a character") << "x = R\"(ff)\"; c = 'f'; n = 1'000; y = \"pnod\";"
                                                       << QStringList{"ff", "pnod"};
    }
    void theRuleCatchesSpellingsAndNothingElse()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, caught);
        QStringList literals;
        for (const Spelling &s : spellings(QStringLiteral("main/x.cpp"), code, names))
            literals << s.literal;
        QCOMPARE(literals, caught);
    }

    void aSpellingIsReportedWithItsFileAndLine()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QMap<QString, QByteArray> tree = {
            {"chrome/a.cpp", "// none here\n\nconst auto t = ReadIniValue(p, QStringLiteral(\"菜单\"),\n"
                             "                            QStringLiteral(\"子菜单字体设置\"));\n"},
            {"common/settingskeys.cpp", "Key k{u\"菜单\", u\"子菜单字体设置\"};\n"},
            {"search/b.h", "#pragma once\ninline QString f() { return QStringLiteral(\"song/y2.mid\"); }\n"},
        };
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(it.key()).path()));
            QFile f(root.filePath(it.key()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        QStringList texts;
        for (const Spelling &s : spellingsUnder(root.path(), productFolders, names))
            texts << s.text();
        QCOMPARE(texts, (QStringList{"chrome/a.cpp:3: \"菜单\" spells a settings name",
                                     "chrome/a.cpp:4: \"子菜单字体设置\" spells a settings name",
                                     "search/b.h:2: \"song/y2.mid\" spells the program-folder place song/y2.mid"}));
    }
};

QTEST_GUILESS_MAIN(tst_Spellings)
#include "tst_spellings.moc"
