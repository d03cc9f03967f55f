#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace vex::rtf {

// Byte-to-character tables of one Windows code page, built once from the
// system's converters so that decoding a document is a table look-up per
// byte and never depends on converter state across a document.
class CodePageTable
{
public:
    // The table of a Windows code page number (936, 950, 1252, ...). Unknown
    // or unavailable code pages fall back to 936, the system's own.
    static const CodePageTable &forCodePage(int codePage);

    int codePage() const { return m_codePage; }
    bool isLeadByte(uchar b) const { return m_lead[b]; }
    // U+FFFD where the byte (or pair) means nothing in this code page.
    char16_t single(uchar b) const { return m_single[b]; }
    char16_t pair(uchar lead, uchar trail) const
    {
        return m_double.empty() ? char16_t(0xFFFD) : m_double[size_t(lead) << 8 | trail];
    }

    explicit CodePageTable(int codePage);

private:
    int m_codePage = 0;
    bool m_lead[256] = {};
    char16_t m_single[256] = {};
    std::vector<char16_t> m_double;
};

// The code page a font's \fcharset asks for; 0 when the charset names none.
int codePageForCharset(int charset);

// GBK bytes of one UTF-16 unit: 1 or 2 bytes written to out, or 0 when GBK
// cannot hold the character. Decoding the bytes with the 936 table gives the
// character back.
int gbkEncode(char16_t c, char out[2]);

} // namespace vex::rtf
