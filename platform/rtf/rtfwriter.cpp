/*
 * Turns a text document into RTF bytes in one pass over its blocks and fragments. The body is
 * built first, because reading each fragment's format is what fills the shared font and colour
 * tables; the header with those tables is then written in front of it. Control words are emitted
 * just where the formatting differs from the preceding fragment. Text and font names share one
 * escaping routine, which prefers code page bytes and falls back to Unicode escapes.
 */
#include "platform/rtf/rtfwriter.h"

#include "platform/rtf/rtfcodepage.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <vector>

namespace vex {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Character formatting of one fragment, reduced to what the output can express. Two equal values
// mean that no new control words are needed between fragments.
struct WriteProps
{
    // -1 means the fragment names no family; 0 cannot serve for that, as it is the index of the
    // document's default font.
    int font = -1;
    int halfPoints = 0;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const WriteProps &) const = default;
};

void appendNumber(QByteArray &out, int n)
{
    out += QByteArray::number(n);
}

// The unsigned parameter keeps both table indexes within 0 to 15: 0xD6 gives \'d6.
void appendHexByte(QByteArray &out, uchar b)
{
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

// Text of one run, escaped. Font names go through here too, so the rules
// are the same wherever text appears.
void appendText(QByteArray &out, QStringView text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += char(c);
            } else if (c == '\t') {
                // The space ends the control word and is not text; without it, following letters
                // would be read as part of the word.
                out += "\\tab ";
            } else if (c < 0x20 || c == 0x7F) {
                // Control characters must be escaped: RTF readers ignore a raw CR or LF in text.
                appendHexByte(out, uchar(c));
            } else {
                out += char(c);
            }
            continue;
        }
        char bytes[2];
        const int n = rtf::gbkEncode(c, bytes);
        if (n > 0) {
            for (int i = 0; i < n; ++i)
                appendHexByte(out, uchar(bytes[i]));
        } else {
            // \uN takes a signed 16-bit number; '?' is the one fallback
            // character that \uc1 tells a reader to skip.
            out += "\\u";
            appendNumber(out, c >= 0x8000 ? int(c) - 0x10000 : int(c));
            out += '?';
        }
    }
}

// The family list wins over the single family, and just its first entry is used. An empty result
// means the format names no font.
QString familyOf(const QTextCharFormat &f)
{
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty())
            return families.first();
    }
    if (f.hasProperty(QTextFormat::FontFamily))
        return f.property(QTextFormat::FontFamily).toString();
    return QString();
}

class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument *doc)
        : m_doc(doc)
    {
        // The default font takes index 0, which \deff0 in the header refers to.
        m_fonts.push_back(cleanFontName(doc->defaultFont().family()));
        m_fontIndex.insert(m_fonts.front(), 0);
    }

    QByteArray write()
    {
        QByteArray body;
        body.reserve(m_doc->characterCount() + 256);
        body += "\\viewkind4\\uc1\\pard ";
        // Kept across blocks: \par does not reset character formatting, so a new paragraph with
        // the same look needs no new control words.
        WriteProps current;
        for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                const WriteProps props = propsOf(fragment.charFormat());
                if (!(props == current)) {
                    appendProps(body, props);
                    current = props;
                }
                appendText(body, fragment.text());
            }
            // Every paragraph ends in \par, the last one too; readers take the
            // final mark as the end of the last paragraph, not as a new line.
            body += "\\par\r\n";
        }
        // Closes the group that the header below opens with {\rtf1.
        body += "}\r\n";

        QByteArray out;
        out.reserve(body.size() + 512);
        out += "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f";
            appendNumber(out, int(i));
            out += "\\fnil\\fcharset134 ";
            appendText(out, m_fonts[i]);
            out += ";}";
        }
        // The lone ';' is the empty entry 0, so real colours count from 1.
        out += "}\r\n{\\colortbl ;";
        for (const QRgb rgb : m_colors) {
            out += "\\red";
            appendNumber(out, qRed(rgb));
            out += "\\green";
            appendNumber(out, qGreen(rgb));
            out += "\\blue";
            appendNumber(out, qBlue(rgb));
            out += ';';
        }
        out += "}\r\n";
        out += body;
        return out;
    }

private:
    static QString cleanFontName(QString name)
    {
        // A ';' would end the font table entry early.
        name.remove(QLatin1Char(';'));
        return name.trimmed();
    }

    // Also registers unseen fonts and colours, so it must run for all fragments before the tables
    // are written.
    WriteProps propsOf(const QTextCharFormat &f)
    {
        WriteProps p;
        const QString family = cleanFontName(familyOf(f));
        if (!family.isEmpty()) {
            auto it = m_fontIndex.constFind(family);
            if (it == m_fontIndex.constEnd()) {
                // The size is taken before the push, giving the zero-based index of the new entry.
                it = m_fontIndex.insert(family, int(m_fonts.size()));
                m_fonts.push_back(family);
            }
            p.font = *it;
        }
        if (f.hasProperty(QTextFormat::FontPointSize)) {
            // RTF sizes are in half points: 10.5 pt becomes 21. A size that rounds to zero or less
            // stays unset.
            const int half = qRound(f.fontPointSize() * 2);
            if (half > 0)
                p.halfPoints = qMin(half, 3276);
        }
        p.bold = f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold;
        p.italic = f.fontItalic();
        p.underline = f.fontUnderline();
        p.strike = f.fontStrikeOut();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
            // The colour table holds no alpha, so forcing it opaque lets colours that differ just
            // in alpha share an entry.
            const QRgb rgb = f.foreground().color().rgb() | 0xFF000000u;
            auto it = m_colorIndex.constFind(rgb);
            if (it == m_colorIndex.constEnd()) {
                m_colors.push_back(rgb);
                it = m_colorIndex.insert(rgb, int(m_colors.size())); // entry 0 is "automatic"
            }
            p.color = *it;
        }
        return p;
    }

    // \plain first resets everything, so properties that are off need no words of their own. Font
    // 1, 12 pt, bold gives "\plain\f1\fs24\b ", where the space ends the last word.
    static void appendProps(QByteArray &out, const WriteProps &p)
    {
        out += "\\plain";
        if (p.font >= 0) {
            out += "\\f";
            appendNumber(out, p.font);
        }
        if (p.halfPoints > 0) {
            out += "\\fs";
            appendNumber(out, p.halfPoints);
        }
        if (p.bold)
            out += "\\b";
        if (p.italic)
            out += "\\i";
        if (p.underline)
            out += "\\ul";
        if (p.strike)
            out += "\\strike";
        if (p.color > 0) {
            out += "\\cf";
            appendNumber(out, p.color);
        }
        out += ' ';
    }

    const QTextDocument *m_doc;
    std::vector<QString> m_fonts;
    // Maps a cleaned name to its position in m_fonts; both must grow together.
    QHash<QString, int> m_fontIndex;
    std::vector<QRgb> m_colors;
    // Holds the position in m_colors plus one.
    QHash<QRgb, int> m_colorIndex;
};

} // namespace

QByteArray writeRtf(const QTextDocument *doc)
{
    if (!doc)
        return QByteArray();
    return RtfWriter(doc).write();
}

} // namespace vex
