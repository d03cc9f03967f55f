#include "platform/rtf/rtfreader.h"

#include "platform/rtf/rtfcodepage.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vex {

using rtf::CodePageTable;
using rtf::codePageForCharset;

namespace {

// Deeper groups still open and close, but share their parent's state, so a
// document of endless braces costs no memory beyond this.
constexpr size_t kMaxGroupDepth = 4096;
// Bounds for tables that hostile documents could otherwise grow at will.
constexpr int kMaxTableEntries = 65536;
constexpr int kMaxHalfPoints = 3276; // 1638 pt, the largest size the old control knew
constexpr int kMaxUnicodeSkip = 64;
constexpr int kMaxKeywordLength = 32;
// Text handed to the document at once, in characters: large enough that few
// insertions are made, small enough to stay in the cache.
constexpr qsizetype kChunkLength = 1 << 16;
constexpr size_t kFormatCacheSize = 64;

enum class Dest : quint8 { Body, FontTable, ColorTable, Skip };

struct CharProps
{
    int font = -1;      // \fN; -1 = the editor's own font
    int halfPoints = 0; // \fsN; 0 = the editor's own size
    int color = 0;      // \cfN; 0 = automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const CharProps &) const = default;
};

struct GroupState
{
    CharProps chr;
    Dest dest = Dest::Body;
    int uc = 1; // \ucN: fallback characters after each \uN
};

struct FontEntry
{
    QString name;
    int codePage = 0; // 0 = the document's code page
};

enum class Kw : quint8 {
    Unknown, AnsiCpg, DefaultFont, FontTable, ColorTable, SkipDest, Font, Charset, Cpg,
    Red, Green, Blue, Bold, Italic, Underline, UnderlineNone, Strike, Color,
    FontSize, Plain, Par, Char, Uc, U, Bin,
};

struct KwInfo
{
    Kw kw;
    char16_t ch = 0;
};

const std::unordered_map<std::string_view, KwInfo> &keywordList()
{
    static const std::unordered_map<std::string_view, KwInfo> table = [] {
        std::unordered_map<std::string_view, KwInfo> t{
            {"ansicpg", {Kw::AnsiCpg}}, {"deff", {Kw::DefaultFont}}, {"fonttbl", {Kw::FontTable}}, {"colortbl", {Kw::ColorTable}},
            {"f", {Kw::Font}}, {"fcharset", {Kw::Charset}}, {"cpg", {Kw::Cpg}},
            {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
            {"b", {Kw::Bold}}, {"i", {Kw::Italic}}, {"strike", {Kw::Strike}},
            {"ul", {Kw::Underline}}, {"ulnone", {Kw::UnderlineNone}},
            {"cf", {Kw::Color}}, {"fs", {Kw::FontSize}}, {"plain", {Kw::Plain}},
            {"par", {Kw::Par}}, {"line", {Kw::Par}}, {"sect", {Kw::Par}}, {"page", {Kw::Par}},
            {"row", {Kw::Par}},
            {"uc", {Kw::Uc}}, {"u", {Kw::U}}, {"bin", {Kw::Bin}},
            {"tab", {Kw::Char, u'\t'}}, {"cell", {Kw::Char, u'\t'}},
            {"emdash", {Kw::Char, u'\u2014'}}, {"endash", {Kw::Char, u'\u2013'}},
            {"emspace", {Kw::Char, u'\u2003'}}, {"enspace", {Kw::Char, u'\u2002'}},
            {"qmspace", {Kw::Char, u'\u2005'}}, {"bullet", {Kw::Char, u'\u2022'}},
            {"lquote", {Kw::Char, u'\u2018'}}, {"rquote", {Kw::Char, u'\u2019'}},
            {"ldblquote", {Kw::Char, u'\u201C'}}, {"rdblquote", {Kw::Char, u'\u201D'}},
            {"zwj", {Kw::Char, u'\u200D'}}, {"zwnj", {Kw::Char, u'\u200C'}},
            {"ltrmark", {Kw::Char, u'\u200E'}}, {"rtlmark", {Kw::Char, u'\u200F'}},
        };
        for (const char *u : {"uld", "uldb", "uldash", "uldashd", "uldashdd", "ulhwave", "ulldash",
                              "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                              "ululdbwave", "ulw", "ulwave", "uldbwave"})
            t.emplace(u, KwInfo{Kw::Underline});
        // Destinations whose text is not part of the document's text.
        for (const char *d : {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
                              "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
                              "annotation", "atnid", "atnauthor", "fldinst", "xe", "tc", "txe", "rxe",
                              "comment", "author", "operator", "title", "subject", "keywords",
                              "doccomm", "creatim", "revtim", "printim", "buptim", "listtable",
                              "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
                              "colorschememapping", "themedata", "latentstyles", "datastore",
                              "xmlnstbl", "pgdsctbl", "private", "nonshppict", "shppict", "shp",
                              "shpinst", "shptxt", "do", "pn", "pntext", "pntxta", "pntxtb",
                              "listtext", "panose", "falt", "fname", "bkmkstart", "bkmkend",
                              "template", "objdata", "result", "userprops", "docvar", "ftnsep",
                              "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "mmathPr",
                              "background", "wgrffmtfilter", "passwordhash", "protusertbl"})
            t.emplace(d, KwInfo{Kw::SkipDest});
        return t;
    }();
    return table;
}

constexpr unsigned keywordHash(const uchar *s, size_t n)
{
    unsigned h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ s[i]) * 16777619u;
    return h;
}

// Every control word of a document is looked up: a flat table probed with a
// cheap hash keeps that to a few compares.
class KeywordTable
{
public:
    KeywordTable()
    {
        for (const auto &[name, info] : keywordList()) {
            const auto *s = reinterpret_cast<const uchar *>(name.data());
            unsigned i = keywordHash(s, name.size()) & kMask;
            while (m_slots[i].length)
                i = (i + 1) & kMask;
            m_slots[i] = Slot{name.data(), quint8(name.size()), info};
        }
    }

    KwInfo find(const uchar *s, size_t n) const
    {
        for (unsigned i = keywordHash(s, n) & kMask;; i = (i + 1) & kMask) {
            const Slot &slot = m_slots[i];
            if (!slot.length)
                return KwInfo{Kw::Unknown};
            if (slot.length == n && std::memcmp(slot.name, s, n) == 0)
                return slot.info;
        }
    }

private:
    static constexpr unsigned kMask = 511; // well over twice the number of words
    struct Slot
    {
        const char *name = nullptr;
        quint8 length = 0;
        KwInfo info{Kw::Unknown};
    };
    Slot m_slots[kMask + 1];
};

const KeywordTable &keywords()
{
    static const KeywordTable table;
    return table;
}

bool isLetter(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(uchar c) { return c >= '0' && c <= '9'; }
int hexValue(uchar c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Bytes that stand for themselves in running text.
bool isPlainText(uchar c)
{
    return (c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}') || c == '\t';
}

const uchar *skipWhiteSpace(const uchar *p, const uchar *end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\f' || *p == '\v'))
        ++p;
    return p;
}

// One pass over the bytes; every token costs constant work, so the time is
// linear in the input whatever it holds.
class RtfParser
{
public:
    RtfParser(const uchar *begin, const uchar *end, QTextCursor *cursor)
        : m_p(begin), m_end(end), m_cursor(cursor)
    {
        m_stack.reserve(64);
        // The plain text takes about one character per byte of the document
        // at most (a line break, two, comes from two bytes or more), so one
        // allocation mostly holds it; a document holds one chunk at a time.
        grow(m_cursor ? 4096 : (end - begin) + 16);
    }

    QString run()
    {
        while (m_p < m_end && !m_done)
            step();
        flushBytes();
        flushRun(); // a final \par closes the last paragraph and adds no line of its own
        if (m_cursor) {
            flushChunk();
            return QString();
        }
        m_out.resize(m_len);
        if (m_len < m_out.capacity() / 2)
            m_out.squeeze();
        return std::move(m_out);
    }

private:
    void step()
    {
        const uchar c = *m_p;
        switch (c) {
        case '{':
            ++m_p;
            flushBytes();
            m_ucSkip = 0;
            openGroup();
            return;
        case '}':
            ++m_p;
            flushBytes();
            m_ucSkip = 0;
            closeGroup();
            return;
        case '\\':
            ++m_p;
            control();
            return;
        case '\r':
        case '\n':
        case '\0':
            ++m_p;
            return;
        default:
            break;
        }
        if (m_ucSkip > 0) {
            --m_ucSkip;
            ++m_p;
            return;
        }
        if (c >= 0x80) {
            ++m_p;
            putByte(c);
            return;
        }
        if (m_pendingLead >= 0) {
            // The trail byte of a double-byte character may be plain ASCII.
            if (c >= 0x40) {
                ++m_p;
                putByte(c);
                return;
            }
            flushBytes();
        }
        const uchar *q = m_p;
        while (q < m_end && isPlainText(*q))
            ++q;
        if (q == m_p) { // a control character of no meaning in RTF
            ++m_p;
            return;
        }
        putAscii(m_p, q - m_p);
        m_p = q;
    }

    void openGroup()
    {
        if (m_stack.size() < kMaxGroupDepth)
            m_stack.push_back(m_state);
        else
            ++m_overflow;
    }

    void closeGroup()
    {
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_state.dest == Dest::FontTable)
            commitFont();
        if (m_stack.empty()) {
            m_done = true;
            return;
        }
        m_state = m_stack.back();
        m_stack.pop_back();
        m_tableStale = true;
        if (m_stack.empty())
            m_done = true; // the document's own group has ended
    }

    void control()
    {
        if (m_p >= m_end)
            return;
        const uchar c = *m_p;
        if (isLetter(c)) {
            const uchar *nameBegin = m_p;
            while (m_p < m_end && isLetter(*m_p))
                ++m_p;
            const qsizetype nameLength = m_p - nameBegin;
            bool negative = false;
            if (m_p + 1 < m_end && *m_p == '-' && isDigit(m_p[1])) {
                negative = true;
                ++m_p;
            }
            bool hasParam = false;
            qint64 value = 0;
            while (m_p < m_end && isDigit(*m_p)) {
                hasParam = true;
                if (value < qint64(INT_MAX) + 1) // clamp, but read every digit
                    value = value * 10 + (*m_p - '0');
                ++m_p;
            }
            if (m_p < m_end && *m_p == ' ')
                ++m_p;
            if (negative)
                value = -value;
            const int param = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
            const KwInfo info = nameLength <= kMaxKeywordLength ? keywords().find(nameBegin, size_t(nameLength))
                                                                : KwInfo{Kw::Unknown};
            word(info, hasParam, param);
            return;
        }
        ++m_p;
        if (c == '\'') {
            // Two hex digits make a byte; a lone digit (cut short) is dropped.
            int byte = 0;
            int digits = 0;
            while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
                byte = byte << 4 | hexValue(*m_p);
                ++m_p;
                ++digits;
            }
            if (digits < 2)
                return;
            if (m_ucSkip > 0) {
                --m_ucSkip;
                return;
            }
            putByte(uchar(byte));
            return;
        }
        flushBytes();
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            put(char16_t(c));
            break;
        case '~':
            put(u'\u00A0');
            break;
        case '_':
            put(u'\u2011');
            break;
        case '*':
            m_state.dest = Dest::Skip; // an optional destination we do not know
            m_tableStale = true;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default: // \- (optional hyphen), \: and the rest show nothing
            break;
        }
    }

    void word(const KwInfo &info, bool hasParam, int param)
    {
        flushBytes();
        if (m_ucSkip > 0) {
            --m_ucSkip;
            if (info.kw == Kw::Bin)
                skipBinary(param);
            return;
        }
        const bool on = !hasParam || param != 0;
        CharProps &chr = m_state.chr;
        switch (info.kw) {
        case Kw::AnsiCpg: case Kw::DefaultFont: case Kw::FontTable: case Kw::ColorTable: case Kw::SkipDest:
        case Kw::Font: case Kw::Charset: case Kw::Cpg: case Kw::Plain:
            m_tableStale = true;
            break;
        default:
            break;
        }
        switch (info.kw) {
        case Kw::Unknown:
            break;
        case Kw::AnsiCpg:
            if (param > 0)
                m_docCodePage = param;
            break;
        case Kw::DefaultFont:
            m_defaultFont = param;
            break;
        case Kw::FontTable:
            if (m_state.dest == Dest::Body)
                m_state.dest = Dest::FontTable;
            break;
        case Kw::ColorTable:
            if (m_state.dest == Dest::Body) {
                m_state.dest = Dest::ColorTable;
                m_colors.clear();
                m_colorSet = false;
            }
            break;
        case Kw::SkipDest:
            m_state.dest = Dest::Skip;
            break;
        case Kw::Font:
            if (m_state.dest == Dest::FontTable) {
                commitFont();
                m_fontOpen = true;
                m_fontCpgExplicit = false;
                m_fontId = param;
                m_font = FontEntry{};
            } else {
                chr.font = param;
            }
            break;
        case Kw::Charset:
            if (m_state.dest == Dest::FontTable && m_fontOpen && !m_fontCpgExplicit)
                m_font.codePage = codePageForCharset(param);
            break;
        case Kw::Cpg:
            if (m_state.dest == Dest::FontTable && m_fontOpen && param > 0) {
                m_font.codePage = param;
                m_fontCpgExplicit = true;
            }
            break;
        case Kw::Red:
            m_red = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        case Kw::Green:
            m_green = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        case Kw::Blue:
            m_blue = std::clamp(param, 0, 255);
            m_colorSet = true;
            break;
        case Kw::Bold:
            chr.bold = on;
            break;
        case Kw::Italic:
            chr.italic = on;
            break;
        case Kw::Underline:
            chr.underline = on;
            break;
        case Kw::UnderlineNone:
            chr.underline = false;
            break;
        case Kw::Strike:
            chr.strike = on;
            break;
        case Kw::Color:
            chr.color = std::max(param, 0);
            break;
        case Kw::FontSize:
            chr.halfPoints = hasParam ? std::clamp(param, 0, kMaxHalfPoints) : 24;
            break;
        case Kw::Plain:
            chr = CharProps{};
            break;
        case Kw::Par:
            paragraph();
            break;
        case Kw::Char:
            put(info.ch);
            break;
        case Kw::Uc:
            m_state.uc = std::clamp(param, 0, kMaxUnicodeSkip);
            break;
        case Kw::U: {
            int unit = param < 0 ? param + 65536 : param;
            if (unit < 0 || unit > 0xFFFF)
                unit = 0xFFFD;
            put(char16_t(unit));
            m_ucSkip = m_state.uc;
            break;
        }
        case Kw::Bin:
            skipBinary(param);
            break;
        }
    }

    void skipBinary(int count)
    {
        if (count > 0)
            m_p += std::min<qint64>(count, m_end - m_p);
    }

    // --- text -------------------------------------------------------------

    // The table of the text at hand; only a font, a font table or a group's
    // end can change it, and they mark it stale.
    const CodePageTable &table()
    {
        if (!m_tableStale)
            return *m_table;
        m_tableStale = false;
        int cp = m_docCodePage;
        if (m_state.dest == Dest::FontTable && m_fontOpen) {
            if (m_font.codePage)
                cp = m_font.codePage;
        } else {
            // Text before any \f is in the default font's charset.
            const int font = m_state.chr.font >= 0 ? m_state.chr.font : m_defaultFont;
            const auto it = m_fonts.constFind(font);
            if (it != m_fonts.constEnd() && it->codePage)
                cp = it->codePage;
        }
        if (!m_table || m_tableCodePage != cp) {
            m_table = &CodePageTable::forCodePage(cp);
            m_tableCodePage = cp;
        }
        return *m_table;
    }

    void putByte(uchar b)
    {
        const CodePageTable &t = table();
        if (m_pendingLead >= 0) {
            const uchar lead = uchar(m_pendingLead);
            m_pendingLead = -1;
            const char16_t c = t.pair(lead, b);
            if (c != 0xFFFD) {
                put(c);
                return;
            }
            put(u'\uFFFD');
        }
        if (t.isLeadByte(b)) {
            m_pendingLead = b;
            return;
        }
        put(t.single(b));
    }

    void flushBytes()
    {
        if (m_pendingLead >= 0) {
            m_pendingLead = -1;
            put(u'\uFFFD'); // a lead byte without its trail
        }
    }

    void grow(qsizetype need)
    {
        const qsizetype cap = std::max<qsizetype>(need, m_out.size() + m_out.size() / 2);
        m_out.resize(cap);
        m_buf = reinterpret_cast<char16_t *>(m_out.data());
    }

    void reserve(qsizetype n)
    {
        if (m_len + n > m_out.size())
            grow(m_len + n);
    }

    void append(char16_t c)
    {
        reserve(1);
        m_buf[m_len++] = c;
    }

    void put(char16_t c)
    {
        switch (m_state.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (c == u';')
                commitFont();
            else if (m_fontOpen && m_font.name.size() < 256)
                m_font.name += QChar(c);
            return;
        case Dest::ColorTable:
            if (c == u';')
                commitColor();
            return;
        case Dest::Body:
            break;
        }
        // Line breaks that arrive as characters are paragraph breaks, so the
        // plain text and the document always agree on the lines.
        if (c == u'\r' || c == u'\n' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1') {
            paragraph();
            return;
        }
        beginText();
        append(c);
    }

    void putAscii(const uchar *s, qsizetype n)
    {
        if (m_state.dest != Dest::Body) {
            for (qsizetype i = 0; i < n; ++i)
                put(char16_t(s[i]));
            return;
        }
        beginText();
        reserve(n);
        char16_t *out = m_buf + m_len;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = s[i];
        m_len += n;
    }

    // The plain text has the editor's CR LF; a document takes LF, which
    // the cursor turns into a paragraph.
    void lineBreak()
    {
        if (!m_cursor)
            append(u'\r');
        append(u'\n');
    }

    void paragraph()
    {
        if (m_state.dest != Dest::Body)
            return;
        if (m_pendingPar) {
            beginRun();
            lineBreak();
        }
        m_pendingPar = true;
    }

    void beginText()
    {
        beginRun();
        if (m_pendingPar) {
            m_pendingPar = false;
            lineBreak();
        }
    }

    void beginRun()
    {
        if (!m_cursor || m_state.chr == m_runProps)
            return;
        flushRun();
        m_runProps = m_state.chr;
    }

    // Ends the run of one format. Its format is settled now, with the font
    // and colour tables as they stand; the text waits for the rest of the
    // chunk.
    void flushRun()
    {
        if (!m_cursor)
            return;
        if (m_len > m_runStart) {
            m_chunkRuns.push_back(ChunkRun{m_runStart, format(m_runProps)});
            m_runStart = m_len;
        }
        if (m_len >= kChunkLength)
            flushChunk();
    }

    // Qt's document pays for every insertion, so the chunk's text goes in
    // at once in its commonest format, and only the other runs are
    // formatted afterwards: the same document as inserting run by run, in
    // far fewer steps when formats change often.
    void flushChunk()
    {
        if (m_chunkRuns.empty())
            return;
        const QTextCharFormat &base = commonestFormat();
        const int start = m_cursor->position();
        m_out.resize(m_len);
        m_cursor->insertText(m_out, base);
        // The document may share the buffer now; writing on needs our own.
        m_buf = reinterpret_cast<char16_t *>(m_out.data());
        QTextCursor range(m_cursor->document());
        for (size_t i = 0; i < m_chunkRuns.size(); ++i) {
            const ChunkRun &run = m_chunkRuns[i];
            if (run.format == base)
                continue;
            const qsizetype end = i + 1 < m_chunkRuns.size() ? m_chunkRuns[i + 1].start : m_len;
            range.setPosition(start + int(run.start));
            range.setPosition(start + int(end), QTextCursor::KeepAnchor);
            range.setCharFormat(run.format);
        }
        m_chunkRuns.clear();
        m_len = 0;
        m_runStart = 0;
    }

    const QTextCharFormat &commonestFormat() const
    {
        // A handful of candidates is plenty: the choice only saves steps.
        struct Count
        {
            const QTextCharFormat *format;
            qsizetype length;
        };
        Count counts[8];
        int used = 0;
        for (size_t i = 0; i < m_chunkRuns.size(); ++i) {
            const QTextCharFormat &f = m_chunkRuns[i].format;
            const qsizetype length = (i + 1 < m_chunkRuns.size() ? m_chunkRuns[i + 1].start : m_len) - m_chunkRuns[i].start;
            int k = 0;
            while (k < used && !(*counts[k].format == f))
                ++k;
            if (k < used)
                counts[k].length += length;
            else if (used < int(std::size(counts)))
                counts[used++] = Count{&f, length};
        }
        const Count *best = std::max_element(counts, counts + used,
                                             [](const Count &a, const Count &b) { return a.length < b.length; });
        return *best->format;
    }

    QTextCharFormat format(const CharProps &p)
    {
        if (m_formatValid) {
            // Runs of the same few formats alternate: equal properties keep
            // giving the same format object, which compares at a glance.
            for (const auto &[props, f] : m_formatCache)
                if (props == p)
                    return f;
        } else {
            m_formatCache.clear();
            m_formatValid = true;
        }
        QTextCharFormat f;
        if (p.font >= 0) {
            const auto it = m_fonts.constFind(p.font);
            if (it != m_fonts.constEnd() && !it->name.isEmpty())
                f.setFontFamilies(QStringList{it->name});
        }
        if (p.halfPoints > 0)
            f.setFontPointSize(p.halfPoints / 2.0);
        if (p.bold)
            f.setFontWeight(QFont::Bold);
        if (p.italic)
            f.setFontItalic(true);
        if (p.underline)
            f.setFontUnderline(true);
        if (p.strike)
            f.setFontStrikeOut(true);
        if (p.color > 0 && size_t(p.color) < m_colors.size() && m_colors[size_t(p.color)].isValid())
            f.setForeground(m_colors[size_t(p.color)]);
        if (m_formatCache.size() >= kFormatCacheSize)
            m_formatCache.clear();
        m_formatCache.emplace_back(p, f);
        return f;
    }

    // --- tables -----------------------------------------------------------

    void commitFont()
    {
        if (!m_fontOpen)
            return;
        m_fontOpen = false;
        m_fontCpgExplicit = false;
        m_tableStale = true;
        if (m_fonts.size() < kMaxTableEntries || m_fonts.contains(m_fontId)) {
            m_font.name = m_font.name.trimmed();
            m_fonts.insert(m_fontId, m_font);
            m_formatValid = false;
        }
    }

    void commitColor()
    {
        if (m_colors.size() < size_t(kMaxTableEntries))
            m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
        m_formatValid = false;
    }

    const uchar *m_p;
    const uchar *m_end;
    QTextCursor *m_cursor; // null: plain text only
    bool m_done = false;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    qint64 m_overflow = 0;
    int m_ucSkip = 0;

    int m_docCodePage = 936; // the system's code page when a document names none
    int m_defaultFont = -1;
    const CodePageTable *m_table = nullptr;
    int m_tableCodePage = 0;
    bool m_tableStale = true;
    int m_pendingLead = -1;

    // The text not yet handed over: all of it for the plain text, the
    // current run of one format for a document.
    QString m_out;
    char16_t *m_buf = nullptr;
    qsizetype m_len = 0;
    CharProps m_runProps;
    bool m_pendingPar = false;
    struct ChunkRun
    {
        qsizetype start; // in m_out
        QTextCharFormat format;
    };
    std::vector<ChunkRun> m_chunkRuns;
    qsizetype m_runStart = 0;
    std::vector<std::pair<CharProps, QTextCharFormat>> m_formatCache;
    bool m_formatValid = false;

    QHash<int, FontEntry> m_fonts;
    FontEntry m_font;
    int m_fontId = 0;
    bool m_fontOpen = false;
    bool m_fontCpgExplicit = false;

    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

const uchar *documentStart(QByteArrayView data)
{
    const uchar *begin = reinterpret_cast<const uchar *>(data.data());
    const uchar *end = begin + data.size();
    const uchar *p = skipWhiteSpace(begin, end);
    if (end - p < 5 || std::string_view(reinterpret_cast<const char *>(p), 5) != "{\\rtf")
        return nullptr;
    return p;
}

} // namespace

bool isRichText(QByteArrayView data)
{
    return documentStart(data) != nullptr;
}

RtfReadResult insertRtf(QByteArrayView data, QTextCursor &cursor)
{
    const uchar *p = documentStart(data);
    if (!p)
        return RtfReadResult::NotRichText;
    const uchar *end = reinterpret_cast<const uchar *>(data.data()) + data.size();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    RtfParser(p, end, &cursor).run();
    cursor.endEditBlock();
    return RtfReadResult::Ok;
}

RtfReadResult readRtf(QByteArrayView data, QTextDocument *doc)
{
    if (!doc || !isRichText(data))
        return RtfReadResult::NotRichText;
    // Like Qt's own setPlainText, a whole new content starts the document's
    // undo history afresh: recording the build would cost more memory than
    // the document itself.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // What the old content left on the empty paragraph must not colour the new one.
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    insertRtf(data, cursor);
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return RtfReadResult::Ok;
}

QString rtfPlainText(QByteArrayView data, bool *isRtf)
{
    const uchar *p = documentStart(data);
    if (isRtf)
        *isRtf = p != nullptr;
    if (!p)
        return QString();
    const uchar *end = reinterpret_cast<const uchar *>(data.data()) + data.size();
    return RtfParser(p, end, nullptr).run();
}

} // namespace vex
