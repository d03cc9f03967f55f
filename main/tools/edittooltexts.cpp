/*
 * Supplies the fixed tables and small text builders behind the page-code tools. The tables are
 * function-local statics, built on the first call and returned by const reference, so callers
 * share one copy that lives until the program exits. Format tags and entities are looked up by key
 * in the same tables that describe their buttons, so a row changed there changes both the button
 * and the inserted text. The element builders keep no state and join their arguments into markup
 * as given.
 */
#include "main/tools/edittooltexts.h"

const QList<KeyedInsert> &FormatTagButtons()
{
    // Row order is toolbar order, and the keys are what FormatTagText compares, so renaming a key
    // here also means changing the code that passes it. The alignment rows keep two spaces between
    // their tags as part of the inserted text.
    static const QList<KeyedInsert> buttons = {
        {QStringLiteral("Bold"), QStringLiteral("B"), QStringLiteral("<B></B>")},
        {QStringLiteral("Italic"), QStringLiteral("I"), QStringLiteral("<I></I>")},
        {QStringLiteral("Underline"), QStringLiteral("U"), QStringLiteral("<U></U>")},
        {QStringLiteral("Align Left"), QStringLiteral("左对齐"),
         QStringLiteral("<p align=\"left\">  </p>")},
        {QStringLiteral("Center"), QStringLiteral("居中"),
         QStringLiteral("<p align=\"center\">  </p>")},
        {QStringLiteral("Align Right"), QStringLiteral("右对齐"),
         QStringLiteral("<p align=\"right\">  </p>")},
        {QStringLiteral("font"), QStringLiteral("字体"), QString()},
    };
    return buttons;
}

QString FontTagText(const QString &face, const QString &size, const QString &colorText)
{
    // The three-argument arg() fills all markers in one pass, so a face name that itself contains
    // "%2" stays as typed; chained arg() calls would replace it with the size. Face "Arial", size
    // "3" and colour "#ff0000" give the attributes face="Arial" Size ="3" color="#ff0000".
    return QStringLiteral("<font face=\"%1\" Size =\"%2\" color=\"%3\">")
        .arg(face, size, colorText);
}

QString FormatTagText(const QString &key, const QString &face, const QString &size,
                      const QString &colorText)
{
    // Has to come before the table search: the font row holds a null text, so the loop would find
    // it and return nothing to insert. The face, size and colour arguments matter for this key
    // alone.
    if (key == QLatin1String("font"))
        return FontTagText(face, size, colorText);
    for (const KeyedInsert &b : FormatTagButtons())
        if (b.key == key)
            return b.text;
    // The comparison is case-sensitive, so "Bold" finds its tag pair while "bold" ends here with a
    // null string.
    return QString();
}

const QList<KeyedInsert> &EntityButtons()
{
    // The keys run from Image2 to Image18 without a gap. The first row inserts a small superscript
    // built from tags, the others a named entity. The caption holds the character itself and the
    // text its entity name, so the page code stays plain ASCII whatever encoding the page is saved
    // in.
    static const QList<KeyedInsert> buttons = {
        {QStringLiteral("Image2"), QStringLiteral("TM"),
         QStringLiteral("<SUP><FONT SIZE=\"-1\">TM</FONT></SUP>")},
        {QStringLiteral("Image3"), QStringLiteral("£"), QStringLiteral("&pound;")},
        {QStringLiteral("Image4"), QStringLiteral("¥"), QStringLiteral("&yen;")},
        {QStringLiteral("Image5"), QStringLiteral("©"), QStringLiteral("&copy;")},
        {QStringLiteral("Image6"), QStringLiteral("§"), QStringLiteral("&sect;")},
        {QStringLiteral("Image7"), QStringLiteral("«"), QStringLiteral("&laquo;")},
        {QStringLiteral("Image8"), QStringLiteral("®"), QStringLiteral("&reg;")},
        {QStringLiteral("Image9"), QStringLiteral("±"), QStringLiteral("&plusmn;")},
        {QStringLiteral("Image10"), QStringLiteral("µ"), QStringLiteral("&micro;")},
        {QStringLiteral("Image11"), QStringLiteral("¢"), QStringLiteral("&cent;")},
        {QStringLiteral("Image12"), QStringLiteral("¶"), QStringLiteral("&para;")},
        {QStringLiteral("Image13"), QStringLiteral("º"), QStringLiteral("&ordm;")},
        {QStringLiteral("Image14"), QStringLiteral("¼"), QStringLiteral("&frac14;")},
        {QStringLiteral("Image15"), QStringLiteral("½"), QStringLiteral("&frac12;")},
        {QStringLiteral("Image16"), QStringLiteral("¾"), QStringLiteral("&frac34;")},
        {QStringLiteral("Image17"), QStringLiteral("¿"), QStringLiteral("&iquest;")},
        {QStringLiteral("Image18"), QStringLiteral("Å"), QStringLiteral("&Aring;")},
    };
    return buttons;
}

QString EntityText(const QString &key)
{
    for (const KeyedInsert &b : EntityButtons())
        if (b.key == key)
            return b.text;
    return QString();
}

QString SymbolPalette()
{
    // The adjacent literals join into one string. Single spaces separate the symbols, 23 on the
    // first line and 14 on the second; the first line also ends with a space before its line
    // break. The opening CR LF leaves an empty line above the symbols.
    return QStringLiteral("\r\n"
                          "★ ☆ ♀ ☉ ● ◇ ╬ 〖 〗 【 】 〇 ￥ ＊ ﹡ ¤ ? ℃ ← ↑ → ↓ ↖ \r\n"
                          "↗ ↘ ↙ √ ═ ▇ █ ▓ ◆ ▲ △ ▼ ▽ ◎\r\n");
}

const QStringList &AspKeywords()
{
    // Punctuation comes first, then Eof, Bof and Loop, then lower-case words in alphabetical order
    // with the underscore sorted before letters. The order is fixed by hand, as nothing sorts the
    // list at run time, so a new word has to be put in its place. "content_type" and "script_name"
    // each stand twice in a row; a search by text finds the first of the two, and removing one
    // would shift the index of every later entry.
    static const QStringList keywords = {
        QStringLiteral("\")"), QStringLiteral("<%%>"), QStringLiteral("%>"), QStringLiteral("(\""),
        QStringLiteral("<%"), QStringLiteral("="), QStringLiteral("Eof"), QStringLiteral("Bof"),
        QStringLiteral("Loop"), QStringLiteral("abandon"), QStringLiteral("addheader"),
        QStringLiteral("all_http"), QStringLiteral("all_raw"), QStringLiteral("appendtolog"),
        QStringLiteral("appl_md_path"), QStringLiteral("appl_physical_path"),
        QStringLiteral("application"), QStringLiteral("application_onend"),
        QStringLiteral("application_onstart"), QStringLiteral("auth_password"),
        QStringLiteral("auth_type"), QStringLiteral("auth_user"), QStringLiteral("binarywrite"),
        QStringLiteral("browsertype"), QStringLiteral("buffer"), QStringLiteral("cachecontrol"),
        QStringLiteral("cert_cookie"), QStringLiteral("cert_flags"), QStringLiteral("cert_issuer"),
        QStringLiteral("cert_keysize"), QStringLiteral("cert_secretkeysize"),
        QStringLiteral("cert_serialnumber"), QStringLiteral("cert_server_issuer"),
        QStringLiteral("cert_server_subject"), QStringLiteral("cert_subject"),
        QStringLiteral("charset"), QStringLiteral("clear"), QStringLiteral("clientcertificate"),
        QStringLiteral("codepage"), QStringLiteral("collection"), QStringLiteral("content_length"),
        QStringLiteral("content_type"), QStringLiteral("content_type"), QStringLiteral("contents"),
        QStringLiteral("contenttype"), QStringLiteral("cookies"), QStringLiteral("createobject"),
        QStringLiteral("domain"), QStringLiteral("dsn"), QStringLiteral("enablesessionstate"),
        QStringLiteral("end"), QStringLiteral("expires"), QStringLiteral("expiresabsolute"),
        QStringLiteral("false"), QStringLiteral("flush"), QStringLiteral("function"),
        QStringLiteral("gateway_interface"), QStringLiteral("haskeys"),
        QStringLiteral("htmlencode"), QStringLiteral("http_accept"),
        QStringLiteral("http_accept_language"), QStringLiteral("http_connection"),
        QStringLiteral("http_cookie"), QStringLiteral("http_host"), QStringLiteral("http_language"),
        QStringLiteral("http_pragma"), QStringLiteral("http_ua_color"),
        QStringLiteral("http_ua_cpu"), QStringLiteral("http_ua_os"),
        QStringLiteral("http_ua_pixels"), QStringLiteral("http_ua_useragent"),
        QStringLiteral("https"), QStringLiteral("https_keysize"),
        QStringLiteral("https_secretkeysize"), QStringLiteral("https_server_issuer"),
        QStringLiteral("https_server_subject"), QStringLiteral("include"),
        QStringLiteral("instance_id"), QStringLiteral("instance_meta_path"),
        QStringLiteral("isclientconnected"), QStringLiteral("javascript"),
        QStringLiteral("jscript"), QStringLiteral("language"), QStringLiteral("lcid"),
        QStringLiteral("local_addr"), QStringLiteral("lock"), QStringLiteral("logon_user"),
        QStringLiteral("mappath"), QStringLiteral("mswc"), QStringLiteral("objectcontext"),
        QStringLiteral("ontransactionabort"), QStringLiteral("ontransactioncommit"),
        QStringLiteral("path"), QStringLiteral("path_info"), QStringLiteral("path_translated"),
        QStringLiteral("pics"), QStringLiteral("procedure"), QStringLiteral("pw"),
        QStringLiteral("query_string"), QStringLiteral("querystring"), QStringLiteral("redirect"),
        QStringLiteral("rem"), QStringLiteral("remote_addr"), QStringLiteral("remote_host"),
        QStringLiteral("remote_user"), QStringLiteral("request"), QStringLiteral("request_method"),
        QStringLiteral("response"), QStringLiteral("runat"), QStringLiteral("script_map"),
        QStringLiteral("script_name"), QStringLiteral("script_name"),
        QStringLiteral("scripttimeout"), QStringLiteral("secure"), QStringLiteral("server"),
        QStringLiteral("server_name"), QStringLiteral("server_port"),
        QStringLiteral("server_port_secure"), QStringLiteral("server_protocol"),
        QStringLiteral("server_software"), QStringLiteral("servervariables"),
        QStringLiteral("session"), QStringLiteral("session_onend"),
        QStringLiteral("session_onstart"), QStringLiteral("sessionid"), QStringLiteral("set"),
        QStringLiteral("setabort"), QStringLiteral("setcomplete"), QStringLiteral("staticobjects"),
        QStringLiteral("status"), QStringLiteral("sub"), QStringLiteral("timeout"),
        QStringLiteral("transaction"), QStringLiteral("true"), QStringLiteral("uid"),
        QStringLiteral("unlock"), QStringLiteral("url"), QStringLiteral("urlencode"),
        QStringLiteral("virtual"), QStringLiteral("write"),
    };
    return keywords;
}

namespace {

// Shared by the checkbox and radio builders, which differ only in the type word. That word is read
// as Latin-1, so it must be plain ASCII. The name and value are written without quotation marks,
// and HTML ends an unquoted value at the first space, so each is expected to be a single word.
QString choiceElement(const char *type, const QString &name, const QString &value,
                      const QString &caption, bool checked)
{
    // The space after the value is written in either case, to keep "checked" apart from it. Type
    // "checkbox", name "a", value "1", caption "Yes" give type=checkbox name=a value=1 checked,
    // then the closing bracket and Yes; unchecked, only the space remains before the bracket. The
    // caption follows the tag as ordinary page text, so it may contain spaces.
    return QStringLiteral("<input type=") + QLatin1String(type) + QStringLiteral(" name=") + name
        + QStringLiteral(" value=") + value + QStringLiteral(" ")
        + (checked ? QStringLiteral("checked") : QString()) + QStringLiteral(">") + caption;
}

} // namespace

QString CheckBoxElementText(const QString &name, const QString &value, const QString &caption,
                            bool checked)
{
    return choiceElement("checkbox", name, value, caption, checked);
}

// Browsers treat radio buttons with the same name in a form as one group, so a group is built by
// calling this once per choice with the same name and a different value.
QString RadioButtonElementText(const QString &name, const QString &value,
                               const QString &caption, bool checked)
{
    return choiceElement("radio", name, value, caption, checked);
}

QString TextInputElementText(const QString &name, const QString &value, const QString &size,
                             const QString &maxLength)
{
    // Size and maximum length are strings and are not checked for being numbers. Name "q", value
    // "x", size "20" and maximum "50" give type=text name=q value=x size=20 maxlength=50. There is
    // no caption here, so the text ends at the closing bracket.
    return QStringLiteral("<input type=text name=") + name + QStringLiteral(" value=") + value
        + QStringLiteral(" size=") + size + QStringLiteral(" maxlength=") + maxLength
        + QStringLiteral(">");
}
