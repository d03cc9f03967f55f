/*
 * Supplies the HTML snippets that the template boxes offer, together with a placeholder item and a
 * sample mail address. The list is assembled once, on the first request, and then handed out by
 * const reference, so callers share one copy that they can't change. Its single computed entry,
 * the mail link, takes its address from the same function that callers can use, which keeps the
 * two in step. The placeholder is not part of the list; a box that wants it has to add it.
 */
#include "main/tools/htmltagtemplates.h"

namespace {

// Builds the one template that isn't a fixed literal. The address goes into the markup without
// escaping, so it must contain no quote or angle bracket.
QString mailLink()
{
    const QString address = HtmlTagTemplatesMailAddress();
    // arg() replaces every occurrence of the lowest-numbered marker, so this one argument fills
    // both the href and the visible text.
    return QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address);
}

// Returns the templates in display order: the doctype entry first, the rest by tag name. The mail
// link stands where "mail" would sort, between listing and map. A new entry shifts the index of
// everything after it.
QStringList buildTemplates()
{
    return {
        QStringLiteral("<!doctype>"),
        QStringLiteral("<a href=\"http://\" target=\"_Blank\" ></a>"),
        QStringLiteral("<abbrev></abbrev>"),
        QStringLiteral("<acronym></acronym>"),
        QStringLiteral("<address></address>"),
        QStringLiteral("<applet></applet>"),
        QStringLiteral("<area>"),
        QStringLiteral("<au></au>"),
        QStringLiteral("<b></b>"),
        QStringLiteral("<banner></banner>"),
        QStringLiteral("<base>"),
        QStringLiteral("<basefont>"),
        QStringLiteral("<bgsound src=\"\" loop=\"0\">"),
        QStringLiteral("<big></big>"),
        QStringLiteral("<blink></blink>"),
        QStringLiteral("<blockquote></blockquote>"),
        QStringLiteral("<body></body>"),
        QStringLiteral("<bq></bq>"),
        QStringLiteral("<br>"),
        QStringLiteral("<caption></caption>"),
        QStringLiteral("<center></center>"),
        QStringLiteral("<cite></cite>"),
        QStringLiteral("<code></code>"),
        QStringLiteral("<col></col>"),
        QStringLiteral("<colgroup></colgroup>"),
        QStringLiteral("<comment></comment>"),
        QStringLiteral("<dd>"),
        QStringLiteral("<del></del>"),
        QStringLiteral("<dfn></dfn>"),
        QStringLiteral("<dir></dir>"),
        QStringLiteral("<div></div>"),
        QStringLiteral("<dl></dl>"),
        QStringLiteral("<dt>"),
        QStringLiteral("<em></em>"),
        QStringLiteral("<embed>"),
        QStringLiteral("<fig></fig>"),
        QStringLiteral("<fn></fn>"),
        QStringLiteral("<font face=\"Verdana\"></font>"),
        QStringLiteral("<form></form>"),
        QStringLiteral("<frame></frame>"),
        QStringLiteral("<frameset></frameset>"),
        QStringLiteral("<h1></h1>"),
        QStringLiteral("<h2></h2>"),
        QStringLiteral("<h3></h3>"),
        QStringLiteral("<h4></h4>"),
        QStringLiteral("<h5></h5>"),
        QStringLiteral("<h6></h6>"),
        QStringLiteral("<head></head>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<html></html>"),
        QStringLiteral("<i></i>"),
        QStringLiteral("<iframe></iframe>"),
        QStringLiteral("<img src=\"\" Alt=\"\" border=\"0\">"),
        QStringLiteral("<input type=></input>"),
        QStringLiteral("<ins></ins>"),
        QStringLiteral("<isindex>"),
        QStringLiteral("<kbd></kbd>"),
        QStringLiteral("<li>"),
        QStringLiteral("<link>"),
        QStringLiteral("<listing></listing>"),
        mailLink(),
        QStringLiteral("<map></map>"),
        QStringLiteral("<marquee  direction=left  behaviour= slide >text</marquee>"),
        QStringLiteral("<menu></menu>"),
        QStringLiteral("<multicol></multicol>"),
        QStringLiteral("<nextid>"),
        QStringLiteral("<nobr></nobr>"),
        QStringLiteral("<noframes></noframes>"),
        QStringLiteral("<noscript></noscript>"),
        QStringLiteral("<note></note>"),
        QStringLiteral("<object></object>"),
        QStringLiteral("<ol></ol>"),
        QStringLiteral("<option>"),
        QStringLiteral("<overlay>"),
        QStringLiteral("<p></p>"),
        QStringLiteral("<param></param>"),
        QStringLiteral("<person></person>"),
        QStringLiteral("<plaintext></plaintext>"),
        QStringLiteral("<pre></pre>"),
        QStringLiteral("<range>"),
        QStringLiteral("<s></s>"),
        QStringLiteral("<samp></samp>"),
        QStringLiteral("<script></script>"),
        QStringLiteral("<select></select>"),
        QStringLiteral("<small></small>"),
        QStringLiteral("<spacer>"),
        QStringLiteral("<span></span>"),
        QStringLiteral("<spot>"),
        QStringLiteral("<strike></strike>"),
        QStringLiteral("<strong></strong>"),
        QStringLiteral("<style></style>"),
        QStringLiteral("<sub></sub>"),
        QStringLiteral("<sup></sup>"),
        QStringLiteral("<tab>"),
        QStringLiteral("<tbody></tbody>"),
        QStringLiteral("<td></td>"),
        QStringLiteral("<textarea></textarea>"),
        QStringLiteral("<tfoot></tfoot>"),
        QStringLiteral("<th></th>"),
        QStringLiteral("<thead></thead>"),
        QStringLiteral("<title></title>"),
        QStringLiteral("<tr></tr>"),
        QStringLiteral("<tt></tt>"),
        QStringLiteral("<u></u>"),
        QStringLiteral("<ul></ul>"),
        QStringLiteral("<var></var>"),
        QStringLiteral("<wbr></wbr>"),
        QStringLiteral("<xmp></xmp>"),
    };
}

} // namespace

// The reference stays valid until the program's statics are destroyed, so callers may keep it or
// iterate over it without copying.
const QStringList &HtmlTagTemplates()
{
    // Initialised on the first call only; since C++11 concurrent first callers wait for that one
    // initialisation. The mail address is therefore read once, and later calls return the text
    // built then.
    static const QStringList templates = buildTemplates();
    return templates;
}

// A box that puts this item in front has its rows shifted by one against the list: the doctype
// entry is index 0 in HtmlTagTemplates() but row 1 in that box.
QString HtmlTagTemplatesPlaceholder()
{
    return QStringLiteral("插入HTML标记");
}

QString HtmlTagTemplatesMailAddress()
{
    // A reserved example domain: the template is a pattern to fill in, and
    // must never send mail anywhere by accident.
    return QStringLiteral("name@example.com");
}
