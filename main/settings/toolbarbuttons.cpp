/*
 * Describes the launcher buttons and writes each as a desktop entry file. RegisterBrowserButtons()
 * picks the target and program folders and hands them to the overload that loops over the button
 * list. DesktopEntryText() turns one button into text, making its relative paths absolute and
 * escaping the values. The target folder comes from a shared override string when that is set,
 * otherwise from the standard applications location.
 */
#include "main/settings/toolbarbuttons.h"

#include "common/companions.h"
#include "common/programlayout.h"
#include "platform/programfolder.h"
#include "platform/atomicfile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Returned by reference so that the setter can assign through it; the static is constructed on the
// first call and lasts for the run.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

QString joined(const QString &folder, const QString &relative)
{
    QString f = folder;
    // Trailing slashes go first, so that "/opt/app//" and "1.png" join as "/opt/app/1.png" with
    // one slash between them.
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f + QLatin1Char('/') + relative;
}

} // namespace

const QList<BrowserToolbarButton> &BrowserToolbarButtons()
{
    // The desktop shows PNG, XPM and SVG icons, not .ico: the entries name the
    // PNG pictures shipped beside the .ico files.
    namespace layout = vex::layout;
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // callers loop over it.
    static const QList<BrowserToolbarButton> buttons = {
        {QStringLiteral("vexaly-brolvex.desktop"), QStringLiteral("Vexaly"), vex::MainProgram.toString(),
         layout::systemFile(u"1.png"), layout::systemFile(u"1.0.png")},
        {QStringLiteral("vexaly-color.desktop"), QStringLiteral("屏幕取色"),
         vex::companion(vex::Companion::ColourTools).fileName.toString(), layout::systemFile(u"4.png"),
         layout::systemFile(u"3.png")},
        {QStringLiteral("vexaly-ostrel.desktop"), QStringLiteral("Orrisway主页"), layout::systemFile(vex::HomePageLauncher),
         layout::systemFile(u"2.png"), layout::systemFile(u"2.0.png")},
    };
    return buttons;
}

QString BrowserButtonsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

void setBrowserButtonsFolder(const QString &folder) { folderOverride() = folder; }

QString DesktopValueEscape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // One pass over the input: a backslash added here is not looked at again, so nothing is
    // escaped twice.
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString DesktopExecQuote(const QString &argument)
{
    // Inside double quotes the launcher takes " ` $ and \ literally only when
    // escaped; a % would start a field code.
    QString out = QStringLiteral("\"");
    // The path /opt/a$b 100% comes out as "/opt/a\$b 100%%", with the quotes included; the space
    // needs no escape inside them.
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString DesktopEntryText(const BrowserToolbarButton &button, const QString &programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    // The Exec argument is quoted first and value-escaped second, because a reader undoes the two
    // in the opposite order. A $ in the folder becomes \$ by quoting and then \\$ in the file.
    QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=") + DesktopValueEscape(button.caption),
        // The main program starts its companions from its working folder.
        QStringLiteral("Exec=") + DesktopValueEscape(DesktopExecQuote(joined(folder, button.program))),
        QStringLiteral("Path=") + DesktopValueEscape(folder),
        QStringLiteral("Icon=") + DesktopValueEscape(joined(folder, button.icon)),
        QStringLiteral("X-Vexaly-HotIcon=") + DesktopValueEscape(joined(folder, button.hotIcon)),
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Development;WebDevelopment;"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RegisterBrowserButtons(const QString &folder, const QString &programFolder)
{
    // mkpath() also succeeds when the folder already exists, so only an empty name or a folder
    // that cannot be made stops here.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    for (const BrowserToolbarButton &b : BrowserToolbarButtons()) {
        vex::writeFileAtomically(joined(folder, b.entryFile), DesktopEntryText(b, programFolder).toUtf8());
    }
}

void RegisterBrowserButtons()
{
    RegisterBrowserButtons(BrowserButtonsFolder(), vex::AppPath());
}
