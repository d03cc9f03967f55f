"""Rich-text documents whose plain text is page code.

The library keeps every effect, favourite and template as a rich-text file in
the GBK code page, so the plain text goes through a careful escaper: the three
RTF specials are backslashed, every non-ASCII character becomes its GBK bytes
as \\'hh pairs (a \\uN escape only for the rare character GBK cannot hold),
and each line break becomes a paragraph mark.
"""

HEADER = (
    "{\\rtf1\\ansi\\ansicpg936\\deff0"
    "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 "
)


def _escape_char(ch):
    code = ord(ch)
    if ch == "\\" or ch == "{" or ch == "}":
        return "\\" + ch
    if ch == "\t":
        return "\\tab "
    if 0x20 <= code < 0x7F:
        return ch
    if code < 0x20 or code == 0x7F:
        return ""  # other control characters carry nothing a page needs
    try:
        raw = ch.encode("gbk")
    except UnicodeEncodeError:
        # \uN takes a signed 16-bit number; characters beyond the BMP go as
        # a surrogate pair, each followed by the one-byte fallback "?".
        units = ch.encode("utf-16-le")
        out = []
        for i in range(0, len(units), 2):
            unit = units[i] | (units[i + 1] << 8)
            if unit > 32767:
                unit -= 65536
            out.append("\\u%d?" % unit)
        return "".join(out)
    return "".join("\\'%02x" % b for b in raw)


def rtf_escape(text):
    """The body of a document for the plain text, paragraph marks included."""
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    parts = []
    for ch in text:
        if ch == "\n":
            parts.append("\\par\r\n")
        else:
            parts.append(_escape_char(ch))
    return "".join(parts)


def rtf_document(text):
    """Bytes of a whole rich-text file. Every line, the last included, ends
    with a paragraph mark, as the editor's own saves do."""
    if not text.endswith("\n"):
        text += "\n"
    body = HEADER + rtf_escape(text) + "}\r\n"
    # Everything is ASCII by now.
    return body.encode("ascii")
