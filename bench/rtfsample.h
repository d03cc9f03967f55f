#pragma once

// A generated, heavily formatted rich-text document of page code: ASCII lines, GBK text as \'hh
// pairs, \uN characters and colour changes, the mixture the library's effect
// files hold.
#include <QByteArray>

namespace vex::bench {

inline QByteArray generateRtfDocument(qsizetype targetBytes)
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                   "{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
                   "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
                   "\\viewkind4\\uc1\\pard\\f0\\fs18 ");
    rtf.reserve(targetBytes + 256);
    int line = 0;
    while (rtf.size() < targetBytes) {
        switch (line++ % 4) {
        case 0:
            rtf += "<script language=\"JavaScript\">function move(x) \\{ return x + 1; \\}</script>\\par\r\n";
            break;
        case 1:
            rtf += "<!-- \\'d6\\'d0\\'ce\\'c4\\'cc\\'d8\\'d0\\'a7\\'a3\\'ba\\'ca\\'f3\\'b1\\'ea\\'b8\\'fa\\'cb\\'e6 -->\\par\r\n";
            break;
        case 2:
            rtf += "\\cf1\\b <b>\\cf0\\b0 text\\tab \\cf2\\i tail\\i0\\cf0 \\par\r\n";
            break;
        default:
            rtf += "{\\f1 unicode \\u8364?\\u-10179?\\u-8704? end}\\par\r\n";
            break;
        }
    }
    return rtf + "}";
}

} // namespace vex::bench
