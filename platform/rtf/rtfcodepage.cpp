/*
 * Builds, for each supported Windows code page, a table from bytes to UTF-16 units, and encodes
 * single units as GBK. forCodePage() fills a table through QStringDecoder when a page is first
 * asked for and keeps it in a process-wide map under a mutex; after that, decoding only reads
 * arrays. codePageForCharset() yields the numbers forCodePage() takes. gbkEncode() inverts the 936
 * table on its first non-ASCII character, so both directions rest on the same converter.
 */
#include "platform/rtf/rtfcodepage.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <map>
#include <mutex>

namespace vex::rtf {

namespace {

const char *converterName(int codePage)
{
    switch (codePage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    default: return nullptr;
    }
}

bool isDoubleByteLead(int codePage, int b)
{
    switch (codePage) {
    // The gap from 0xA0 to 0xDF holds single-byte characters, half-width katakana among them,
    // which must not swallow the byte that follows.
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

// Uses a fresh converter per call, so an incomplete sequence leaves no state behind. A result of
// two units, or of none, also becomes U+FFFD, because a table cell holds one unit.
char16_t decodeOne(const char *name, const QByteArray &bytes)
{
    QStringDecoder dec(name);
    const QString s = dec.decode(bytes);
    if (dec.hasError() || s.size() != 1)
        return 0xFFFD;
    return s.at(0).unicode();
}

} // namespace

CodePageTable::CodePageTable(int codePage)
    : m_codePage(codePage)
{
    const char *name = converterName(codePage);
    const bool usable = name && QStringDecoder(name).isValid();
    for (int b = 0; b < 0x80; ++b)
        m_single[b] = char16_t(b);
    for (int b = 0x80; b < 0x100; ++b)
        m_single[b] = usable ? char16_t(0xFFFD) : char16_t(b); // Latin-1 when nothing else exists
    if (!usable)
        return;

    for (int b = 0x80; b < 0x100; ++b) {
        m_lead[b] = isDoubleByteLead(codePage, b);
        if (!m_lead[b])
            m_single[b] = decodeOne(name, QByteArray(1, char(b)));
    }
    // 0x81 is a lead byte in all four double-byte pages, so this one probe tells them from the
    // others, whose m_double stays empty.
    if (!isDoubleByteLead(codePage, 0x81))
        return;

    m_double.assign(size_t(1) << 16, char16_t(0xFFFD));
    for (int lead = 0x81; lead < 0x100; ++lead) {
        if (!m_lead[lead])
            continue;
        // One converter call per lead byte: pairs separated by LF, so that a
        // pair the converter rejects cannot shift the ones after it.
        QByteArray row;
        row.reserve(0xBF * 3);
        for (int trail = 0x40; trail < 0xFF; ++trail) {
            row += char(lead);
            row += char(trail);
            row += '\n';
        }
        QStringDecoder dec(name);
        const QString out = dec.decode(row);
        const QStringList pieces = out.split(QLatin1Char('\n'));
        // The 191 pairs each end in LF, so a clean split gives 191 pieces and an empty last one.
        // With another count, a piece's index no longer tells its trail byte, and the pairs are
        // decoded singly.
        const bool aligned = pieces.size() == 0xBF + 1;
        for (int trail = 0x40; trail < 0xFF; ++trail) {
            char16_t c = 0xFFFD;
            if (aligned) {
                const QString &piece = pieces.at(trail - 0x40);
                if (piece.size() == 1)
                    c = piece.at(0).unicode();
            } else {
                const char pairBytes[2] = {char(lead), char(trail)};
                c = decodeOne(name, QByteArray(pairBytes, 2));
            }
            m_double[size_t(lead) << 8 | size_t(trail)] = c;
        }
    }
}

const CodePageTable &CodePageTable::forCodePage(int codePage)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<CodePageTable>> tables;
    // Mapped before the look-up, so that all unknown numbers, 0 included, share the slot of 936
    // and cannot make the map grow.
    if (!converterName(codePage))
        codePage = 936;
    // Held while a table is built, so a second thread waits instead of seeing it half filled.
    // Entries are never erased, which keeps the returned reference valid.
    std::lock_guard<std::mutex> lock(mutex);
    auto &slot = tables[codePage];
    if (!slot)
        slot = std::make_unique<CodePageTable>(codePage);
    return *slot;
}

int codePageForCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;   // ANSI
    case 2: return 1252;   // symbol fonts carry their glyphs in the ANSI range
    case 128: return 932;  // Shift-JIS
    case 129: return 949;  // Hangul
    case 134: return 936;  // GB2312 / GBK
    case 136: return 950;  // Big5
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;     // 1 (default) and the rest: the document's code page
    }
}

int gbkEncode(char16_t c, char out[2])
{
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    // Built from the decoding table, so that whatever we write decodes back
    // to the same character.
    static const std::vector<quint16> reverse = [] {
        // 0 marks a character without GBK bytes; no real entry needs it, since ASCII has returned
        // before.
        std::vector<quint16> r(size_t(1) << 16, 0);
        const CodePageTable &t = CodePageTable::forCodePage(936);
        if (t.codePage() != 936)
            return r;
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t u = t.single(uchar(b));
            if (!t.isLeadByte(uchar(b)) && u != 0xFFFD && u >= 0x80 && !r[u])
                r[u] = quint16(b);
        }
        for (int lead = 0x81; lead < 0x100; ++lead) {
            if (!t.isLeadByte(uchar(lead)))
                continue;
            for (int trail = 0x40; trail < 0xFF; ++trail) {
                const char16_t u = t.pair(uchar(lead), uchar(trail));
                // The first code found wins: a single byte before a pair, then the lowest pair.
                if (u != 0xFFFD && u >= 0x80 && !r[u])
                    r[u] = quint16(lead << 8 | trail);
            }
        }
        return r;
    }();
    const quint16 v = reverse[c];
    if (!v)
        return 0;
    // Pairs start at 0x8140, so the value alone tells the length: U+4E2D is stored as 0xD6D0 and
    // goes out as 0xD6, 0xD0.
    if (v < 0x100) {
        out[0] = char(v);
        return 1;
    }
    out[0] = char(v >> 8);
    out[1] = char(v & 0xFF);
    return 2;
}

} // namespace vex::rtf
