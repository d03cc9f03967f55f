// Checks the shipped program folder as the build assembles it: every file
// that the programs open by a fixed name is there and is of the format the
// reader expects.

#include "tests/support/programfoldercopy.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QtTest>

using vex::test::ProgramFolderCopy;

namespace {

// Joins a path below the built program folder, such as song/y2.mid, to that folder's own path. The
// slots open the assembled files themselves through it and only read them.
QString appFile(const QString &relative)
{
    return ProgramFolderCopy::buildAppDir() + QLatin1Char('/') + relative;
}

using vex::test::readAll;

// Puts four bytes together, lowest first: 24 08 00 00 (hex) gives 0x0824, or 2084. Each byte goes
// through uchar because a plain char may be signed, and one from 0x80 up would then spread its
// sign over the higher bits. Nothing checks the range here, so the caller must know that at + 3
// lies inside the array.
quint32 le32(const QByteArray &b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
        | quint32(uchar(b[at + 3])) << 24;
}

// The plain text of one of our rich-text files: enough of a reader to see
// that the escapes decode to the page code (the real reader lives in the
// platform layer and has its own tests).
QString plainTextOfRtf(const QByteArray &rtf)
{
    // The text is taken to begin right after this control word, whose six characters are the 6
    // added below; what precedes it is skipped. A file without it gives an empty string, which
    // then fails the callers' checks for page tags.
    const int start = rtf.indexOf("\\fs18 ");
    if (start < 0)
        return {};
    QByteArray bytes;
    for (int i = start + 6; i < rtf.size(); ++i) {
        const char c = rtf[i];
        // The first bare closing brace ends the text. An escaped one never gets here, since the
        // backslash branch takes both of its characters at once.
        if (c == '}')
            break;
        // Line breaks in the file itself are layout, not text; only the control word par yields a
        // newline.
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // A backslash as the very last byte gets a zero here, falls through to the control-word
        // branch with an empty word, and the loop ends.
        const char n = i + 1 < rtf.size() ? rtf[i + 1] : char(0);
        if (n == '\\' || n == '{' || n == '}') {
            bytes += n;
            ++i;
        } else if (n == '\'') {
            // One hex escape is one byte, not one character: a Chinese character takes two bytes
            // in GBK, so the bytes are gathered first and decoded together at the end. The step of
            // 3 and the loop's own increment pass the backslash, the quote and both digits.
            bytes += char(rtf.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            int j = i + 1;
            while (j < rtf.size() && QChar::isLetter(uchar(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            if (word == "par")
                bytes += '\n';
            // One blank after a control word belongs to the word and is dropped; a second one
            // would be text.
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            // The loop adds one again. In "\par x" the word ends at offset 4 and its blank at 5,
            // so i becomes 4 and the next character read is the x.
            i = j - 1;
        }
    }
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

const QStringList kCategoryFolders = {
    QStringLiteral("4.0"), QStringLiteral("1.0"), QStringLiteral("菜单"), QStringLiteral("图片"),
    QStringLiteral("文字"), QStringLiteral("鼠标"), QStringLiteral("链接"), QStringLiteral("时间"),
    QStringLiteral("页面"), QStringLiteral("窗口"), QStringLiteral("娱乐"), QStringLiteral("其它"),
};

} // namespace

// The slots share no state and change no file, so they can run in any order or alone. QtTest calls
// each _data slot before its namesake, and a row per file, folder or set lets one bad item fail
// under its own name without hiding the others.
class tst_content : public QObject
{
    Q_OBJECT

private slots:
    void everyCategoryHoldsEnoughRichTextPages_data();
    void everyCategoryHoldsEnoughRichTextPages();
    void favouritesAndTemplateAreRichText();
    void everySoundSetHoldsFiveWaveFiles_data();
    void everySoundSetHoldsFiveWaveFiles();
    void typingSoundIsAWaveFile();
    void songsAreMidiFiles_data();
    void songsAreMidiFiles();
    void iconsAndPicturesLoad_data();
    void iconsAndPicturesLoad();
    void colourSchemePicturesLoadDespiteTheirJpgNames();
    void settingsFileIsGbkWithCrLfAndOnlyHeadersAndKeyLines();
    void settingsKeysFollowAHeaderOrAKeyLine();
    void pagesAreDeclaredGbkAndDecode_data();
    void pagesAreDeclaredGbkAndDecode();
};

void tst_content::everyCategoryHoldsEnoughRichTextPages_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("least");
    // A real choice in every category.
    for (const QString &f : kCategoryFolders)
        QTest::addRow("%s", qPrintable(f)) << f << 10;
}

void tst_content::everyCategoryHoldsEnoughRichTextPages()
{
    QFETCH(QString, folder);
    QFETCH(int, least);
    // Existence is checked before the count, so that a missing folder is reported by its path and
    // not as 0 effects.
    const QDir dir(appFile(QStringLiteral("html/最新/") + folder));
    QVERIFY2(dir.exists(), qPrintable(dir.path()));
    const QFileInfoList files = dir.entryInfoList(QDir::Files);
    QVERIFY2(files.size() >= least, qPrintable(QStringLiteral("%1 effects").arg(files.size())));
    for (const QFileInfo &fi : files) {
        const QByteArray data = readAll(fi.filePath());
        QVERIFY2(data.startsWith("{\\rtf"), qPrintable(fi.fileName()));
        const QString text = plainTextOfRtf(data);
        // The code is a whole page whose script survived the escaping.
        QVERIFY2(text.contains(QStringLiteral("<html>")) && text.contains(QStringLiteral("</html>")),
                 qPrintable(fi.fileName()));
        // Bytes that are no valid GBK decode to the replacement character.
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(fi.fileName()));
        // A script brace left unescaped shows up here: from a bare {a} the reader keeps the
        // opening brace and stops at the closing one, so the counts are 1 and 0.
        QCOMPARE(text.count(QLatin1Char('{')), text.count(QLatin1Char('}')));
    }
}

void tst_content::favouritesAndTemplateAreRichText()
{
    const QDir fav(appFile(QStringLiteral("html/用户自添加")));
    QVERIFY(fav.entryInfoList(QDir::Files).size() >= 2);
    for (const QFileInfo &fi : fav.entryInfoList(QDir::Files))
        QVERIFY2(readAll(fi.filePath()).startsWith("{\\rtf"), qPrintable(fi.fileName()));

    const QString tmpl = plainTextOfRtf(readAll(appFile(QStringLiteral("html/000.txt"))));
    QVERIFY(tmpl.startsWith(QStringLiteral("<html>")));
    QVERIFY(tmpl.contains(QStringLiteral("<title>新建网页</title>")));
    QVERIFY(tmpl.contains(QStringLiteral("charset=gbk")));
}

void tst_content::everySoundSetHoldsFiveWaveFiles_data()
{
    QTest::addColumn<int>("set");
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("set %d", n) << n;
}

void tst_content::everySoundSetHoldsFiveWaveFiles()
{
    QFETCH(int, set);
    QByteArray previous;
    for (int k = 2; k <= 6; ++k) {
        const QString path = appFile(QStringLiteral("动画图片/ico/%1/%2.wav").arg(set).arg(k));
        const QByteArray data = readAll(path);
        // The plain RIFF, format and data headers take 12 + 24 + 8 = 44 bytes, so a longer file
        // has room for samples. The check also covers le32 below, which reads bytes 4 to 7
        // unchecked.
        QVERIFY2(data.size() > 44, qPrintable(path));
        QVERIFY(data.startsWith("RIFF"));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        // The RIFF size field leaves out the tag and itself, eight bytes in all: a file of 2092
        // bytes must carry 2084. A truncated file fails here.
        QCOMPARE(le32(data, 4), quint32(data.size() - 8));
        QVERIFY(data != previous); // five different sounds
        previous = data;
    }
}

void tst_content::typingSoundIsAWaveFile()
{
    const QByteArray data = readAll(appFile(QStringLiteral("song/声音/3.wav")));
    QVERIFY(data.startsWith("RIFF"));
    QCOMPARE(data.mid(8, 4), QByteArray("WAVE"));
}

void tst_content::songsAreMidiFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("start-up tune") << QStringLiteral("song/y2.mid");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("song %d", n) << QStringLiteral("song/song%1.mid").arg(n);
    const QDir materials(appFile(QStringLiteral("song/音乐素材")));
    const QStringList names = materials.entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name);
    // A failure leaves the function before the rows below are added; without this check an empty
    // folder would simply add none.
    QVERIFY(names.size() >= 3);
    for (const QString &name : names)
        QTest::addRow("%s", qPrintable(name)) << QStringLiteral("song/音乐素材/") + name;
}

void tst_content::songsAreMidiFiles()
{
    QFETCH(QString, path);
    const QByteArray data = readAll(appFile(path));
    // The length 8 is given because the constructor would otherwise stop at the first zero byte
    // and compare the tag alone.
    QVERIFY2(data.startsWith(QByteArray("MThd\0\0\0\6", 8)), qPrintable(path));
    // Tag, length field and six bytes of header data make 4 + 4 + 6 = 14, so the first track must
    // follow at once.
    QVERIFY(data.indexOf("MTrk") == 14);
}

void tst_content::iconsAndPicturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (int k = 1; k <= 8; ++k)
        QTest::addRow("frame %d", k) << QStringLiteral("动画图片/ico/icon%1.ico").arg(k);
    for (const char *name : {"1.0.ico", "1.ico", "2.0.ico", "2.ico", "3.ico", "4.ico", "vexaly.png", "splash.png"})
        QTest::addRow("system/%s", name) << QStringLiteral("system/") + QLatin1String(name);
    // These rows come from the folder's contents, so an added picture is checked without a change
    // here.
    const QDir pictures(appFile(QStringLiteral("动画图片/用户自添图片")));
    for (const QString &name : pictures.entryList(QDir::Files, QDir::Name))
        QTest::addRow("%s", qPrintable(name)) << QStringLiteral("动画图片/用户自添图片/") + name;
}

void tst_content::iconsAndPicturesLoad()
{
    QFETCH(QString, path);
    QImage image(appFile(path));
    // A missing file and one that cannot be decoded both give a null image.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= 16 && image.height() >= 16);
}

void tst_content::colourSchemePicturesLoadDespiteTheirJpgNames()
{
    const QStringList names = {
        QStringLiteral("gudian.jpg"), QStringLiteral("qingchun111.jpg"), QStringLiteral("qingchun.jpg"),
        QStringLiteral("BCG_009.JPG"), QStringLiteral("langmang.jpg"), QStringLiteral("danya.jpg"),
        QStringLiteral("wenxin111.jpg"), QStringLiteral("wenxin.jpg"), QStringLiteral("wenjing.jpg"),
        QStringLiteral("reqing.jpg"), QStringLiteral("123.jpg"), QStringLiteral("dianya.jpg"),
        QStringLiteral("xxx1.jpg"), QStringLiteral("me.jpg"), QStringLiteral("nvhai.jpg"),
        QStringLiteral("pubu.jpg"), QStringLiteral("bingshi.jpg"), QStringLiteral("congyu.jpg"),
        QStringLiteral("cl.jpg"), QStringLiteral("xxx2.jpg"),
    };
    for (const QString &name : names) {
        const QString path = appFile(QStringLiteral("动画图片/ico/") + name);
        // Tells a missing file from an undecodable one. On a case-sensitive file system the
        // spelling counts, as in BCG_009.JPG.
        QVERIFY2(QFileInfo::exists(path), qPrintable(name));
        // A plain QImage(path) guesses the format from the content when the
        // suffix does not fit, which is how the scheme loads them.
        QVERIFY2(!QImage(path).isNull(), qPrintable(name));
    }
}

void tst_content::settingsFileIsGbkWithCrLfAndOnlyHeadersAndKeyLines()
{
    const QByteArray raw = readAll(appFile(QStringLiteral("system.ini")));
    QVERIFY(!raw.isEmpty());
    QVERIFY(raw.endsWith("\r\n"));
    // Together the two counts rule out a lone line feed or carriage return: "a\r\nb\n" has two
    // line feeds but one pair.
    QCOMPARE(raw.count('\n'), raw.count("\r\n"));
    QCOMPARE(raw.count('\r'), raw.count("\r\n"));

    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(raw);
    QVERIFY(!gbk.hasError());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));

    // The last CR LF, assured above, is cut off first; otherwise split would end with an empty
    // line, which matches neither pattern.
    const QStringList lines = text.left(text.size() - 2).split(QStringLiteral("\r\n"));
    static const QRegularExpression header(QStringLiteral("^\\[[^\\[\\]]+\\]$"));
    // A key may not begin with a blank, an equals sign or a bracket. The first equals sign ends
    // it; the value may be empty or hold more of them.
    static const QRegularExpression keyLine(QStringLiteral("^[^\\s=\\[][^=]*=.*$"));
    for (const QString &line : lines)
        QVERIFY2(header.match(line).hasMatch() || keyLine.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.contains(QStringLiteral("[编辑器]")));
    QVERIFY(lines.contains(QStringLiteral("子菜单字体设置=宋体")));
}

void tst_content::settingsKeysFollowAHeaderOrAKeyLine()
{
    // The first line is a header and nothing stands between a header and
    // its keys: the reader cannot find a key that follows anything else.
    QStringDecoder gbk("GBK");
    const QStringList lines = QString(gbk.decode(readAll(appFile(QStringLiteral("system.ini"))))).split(QStringLiteral("\r\n"));
    QVERIFY(lines.first().startsWith(QLatin1Char('[')));
    // The text is not trimmed here, so the last element is the empty string after the final line
    // break. The bound keeps lines[i + 1] inside the list.
    for (int i = 1; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('[')))
            QVERIFY2(!lines[i + 1].startsWith(QLatin1Char('[')), qPrintable(lines[i] + QStringLiteral(" has no key")));
    }
    // Editor paths keep their one trailing blank.
    QVERIFY(lines.contains(QStringLiteral("NOTEPAD=/usr/bin/gedit ")));
}

void tst_content::pagesAreDeclaredGbkAndDecode_data()
{
    QTest::addColumn<QString>("path");
    for (const char *p : {"help/help.htm", "help/高级编辑.htm", "help/粘贴板.htm", "system/转载/jstur.htm",
                          "system/1.html", "system/心情.html"})
        QTest::addRow("%s", p) << QString::fromUtf8(p);
}

void tst_content::pagesAreDeclaredGbkAndDecode()
{
    QFETCH(QString, path);
    const QByteArray raw = readAll(appFile(path));
    // Searched in the raw bytes, since ASCII text is the same in GBK. The quotes and the lower
    // case are part of what must match.
    QVERIFY2(raw.contains("charset=\"gbk\""), qPrintable(path));
    // A fresh decoder for each page, as it carries its state and error flag from one decode to the
    // next.
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(raw);
    QVERIFY(!gbk.hasError());
    QVERIFY(text.contains(QStringLiteral("</html>")));
}

// No GUI application is needed: QImage works without one, whereas QPixmap would not.
QTEST_GUILESS_MAIN(tst_content)
#include "tst_content.moc"
