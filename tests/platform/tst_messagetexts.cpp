// Every text a box can show is Chinese, as the rest of the interface: the
// descriptions of the file errors and the texts the sources hand to the
// message and input boxes. The sources are read afresh each run, so a box
// added tomorrow is checked too.

#include "platform/runtimeerror.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The system's own English words, which stay as they are.
const QSet<QString> kEnglishOfTheSystem = {
    QStringLiteral("An error has occured. "), // the frame of the File menu's error message
    QStringLiteral("Error "),                 // ... followed by the number and the description
    // Program file names that "没有找到:" is followed by.
    QStringLiteral("color"), QStringLiteral("Tassomy"), QStringLiteral("Kelvaro"), QStringLiteral("parvent"),
    QStringLiteral("Moravine"),
    // The main program's title, which a box without one shows.
    QStringLiteral("Vexaly"),
};

bool hasHan(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

bool hasLatin(const QString &text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

// A text is Chinese enough when it holds Chinese, or no words at all ("!", "\\。").
bool speaksChinese(const QString &text)
{
    return hasHan(text) || !hasLatin(text) || kEnglishOfTheSystem.contains(text);
}

struct Source
{
    QString path;
    QString text;
};

QList<Source> productSources()
{
    QList<Source> out;
    for (const char *folder : {"main", "common", "color", "search", "utilities", "chrome", "platform"}) {
        QDirIterator it(QStringLiteral(VEX_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                out.append({it.filePath().mid(int(qstrlen(VEX_SOURCE_DIR)) + 1), QString::fromUtf8(f.readAll())});
        }
    }
    return out;
}

// The text from an opening bracket at open to its matching close, brackets
// inside string literals left alone.
QString balanced(const QString &text, qsizetype open, QChar opening, QChar closing)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            return text.mid(open + 1, i - open - 1);
        }
    }
    return {};
}

// The arguments of a call, split at the commas outside brackets and literals.
QStringList topLevelArguments(const QString &args)
{
    QStringList out(QString{});
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QChar c = args.at(i);
        if (inString) {
            if (c == QLatin1Char('\\'))
                out.last() += args.at(i++);
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            out << QString();
            continue;
        }
        if (i < args.size())
            out.last() += args.at(i);
    }
    return out;
}

QStringList literalsIn(const QString &code)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    for (const QRegularExpressionMatch &m : literal.globalMatch(code))
        out << m.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return out;
}

class TextCollector
{
public:
    explicit TextCollector(QList<Source> sources) : m_sources(std::move(sources)) {}

    // Literal -> where a box receives it.
    QMap<QString, QStringList> boxTexts()
    {
        static const QRegularExpression call(QStringLiteral("\\b(MsgBox|InputBox)\\s*\\("));
        for (const Source &s : std::as_const(m_sources)) {
            for (const QRegularExpressionMatch &m : call.globalMatch(s.text)) {
                const QString args = balanced(s.text, m.capturedEnd() - 1, QLatin1Char('('), QLatin1Char(')'));
                if (args.startsWith(QLatin1String("const QString &")))
                    continue; // the box's own declaration
                const int line = int(s.text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
                // The prompt and the title; an input box's third argument is
                // the user's own text (an old name), not ours.
                const QStringList parts = topLevelArguments(args);
                const int title = m.captured(1) == QLatin1String("MsgBox") ? 2 : 1;
                for (int i : {0, title})
                    collect(parts.value(i), s, QStringLiteral("%1:%2").arg(s.path).arg(line), 0);
            }
        }
        return m_found;
    }

private:
    void collect(const QString &code, const Source &where, const QString &origin, int depth)
    {
        for (const QString &l : literalsIn(code))
            m_found[l] << origin;
        if (depth > 2)
            return;
        // Texts that come from a procedure or a variable are followed there.
        static const QRegularExpression name(QStringLiteral("(?<![\\w\"])([A-Za-z_]\\w*)\\s*(\\()?"));
        QString withoutLiterals = code;
        withoutLiterals.replace(QRegularExpression(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\"")), QStringLiteral("\"\""));
        for (const QRegularExpressionMatch &m : name.globalMatch(withoutLiterals)) {
            const QString id = m.captured(1);
            // An object whose member is asked for holds no text of its own.
            const QStringView after = QStringView(withoutLiterals).mid(m.capturedEnd());
            if (m.captured(2).isEmpty() && (after.startsWith(u"->") || after.startsWith(u'.')))
                continue;
            if (m_followed.contains(id) || id.startsWith(QLatin1String("vb")) || id == QLatin1String("QStringLiteral"))
                continue;
            m_followed.insert(id);
            if (!m.captured(2).isEmpty())
                followProcedure(id, origin, depth);
            else
                followVariable(id, where, origin, depth);
        }
    }

    void followProcedure(const QString &id, const QString &origin, int depth)
    {
        // Only procedures that make a text.
        const QRegularExpression definition(QStringLiteral("\\bQString\\s+(?:\\w+::)*%1\\s*\\([^;{}]*\\)\\s*(const)?\\s*\\{")
                                                .arg(QRegularExpression::escape(id)));
        for (const Source &s : std::as_const(m_sources)) {
            for (const QRegularExpressionMatch &m : definition.globalMatch(s.text))
                collect(balanced(s.text, m.capturedEnd() - 1, QLatin1Char('{'), QLatin1Char('}')), s,
                        origin + QStringLiteral(" via ") + id, depth + 1);
        }
    }

    void followVariable(const QString &id, const Source &where, const QString &origin, int depth)
    {
        const QRegularExpression assignment(QStringLiteral("\\b%1\\s*(=(?!=)|\\+=)([^;]*);").arg(QRegularExpression::escape(id)));
        for (const QRegularExpressionMatch &m : assignment.globalMatch(where.text))
            collect(m.captured(2), where, origin + QStringLiteral(" via ") + id, depth + 1);
    }

    QList<Source> m_sources;
    QMap<QString, QStringList> m_found;
    QSet<QString> m_followed;
};

} // namespace

class tst_MessageTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errorDescriptionsAreChinese()
    {
        QStringList english;
        for (int number = 1; number < 1000; ++number) {
            const vex::RuntimeError e = vex::RuntimeError::fromNumber(number);
            if (!hasHan(e.description))
                english << QStringLiteral("%1 %2").arg(number).arg(e.description);
        }
        if (!hasHan(vex::RuntimeError::unencodableText().description))
            english << vex::RuntimeError::unencodableText().description;
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    void everyBoxTextIsChinese()
    {
        const QMap<QString, QStringList> texts = TextCollector(productSources()).boxTexts();
        // The scan must see the boxes it is meant to check.
        QVERIFY2(texts.contains(QStringLiteral("你真的要退出吗？注意保存哟！")), "the main window's closing question");
        QVERIFY2(texts.contains(QStringLiteral("请输入新名称：")), "the rename input box");
        QVERIFY2(texts.contains(QStringLiteral("An error has occured. ")), "the File menu's error message");
        QStringList english;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (!speaksChinese(it.key()))
                english << QStringLiteral("\"%1\" at %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    void theSystemsEnglishWordsAreTheOnlyOnesLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chinese");
        QTest::addRow("Chinese message") << QStringLiteral("无法删除") << true;
        QTest::addRow("only marks") << QStringLiteral("！") << true;
        QTest::addRow("Chinese with a file name") << QStringLiteral(".htm格式可以直接用IE打开") << true;
        QTest::addRow("the error frame") << QStringLiteral("An error has occured. ") << true;
        QTest::addRow("an English description") << QStringLiteral("File not found") << false;
        QTest::addRow("an English message") << QStringLiteral("Could not save the file") << false;
    }
    void theSystemsEnglishWordsAreTheOnlyOnesLeft()
    {
        QFETCH(QString, text);
        QTEST(speaksChinese(text), "chinese");
    }
};

QTEST_GUILESS_MAIN(tst_MessageTexts)
#include "tst_messagetexts.moc"
