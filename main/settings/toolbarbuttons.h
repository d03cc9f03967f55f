#pragma once

#include <QList>
#include <QString>

// The three launcher buttons the settings centre puts where the user's
// desktop offers programs: the main program, the colour tools and the home
// page launcher. On this system each is a desktop entry in the user's
// applications folder, so the desktop's menus and launchers show it.
struct BrowserToolbarButton
{
    QString entryFile;   // file name of its desktop entry
    QString caption;     // what the button shows
    QString program;     // relative to the program folder
    QString icon;        // normal icon, relative to the program folder
    QString hotIcon;     // highlighted icon, relative to the program folder
};

const QList<BrowserToolbarButton> &BrowserToolbarButtons();

// The folder the entries go to: the user's applications folder
// (~/.local/share/applications), unless a test pointed it elsewhere.
QString BrowserButtonsFolder();
// Test seam: an empty folder restores the user's applications folder.
void setBrowserButtonsFolder(const QString &folder);

// The text of one desktop entry for the program folder programFolder.
QString DesktopEntryText(const BrowserToolbarButton &button, const QString &programFolder);

// Writes the three entries for the current program folder into
// BrowserButtonsFolder(), replacing earlier ones. Anything that cannot be
// written is left out without a word; the settings centre opens as usual.
void RegisterBrowserButtons();
// The same into the given folder, for the given program folder.
void RegisterBrowserButtons(const QString &folder, const QString &programFolder);

// An argument of an Exec line, quoted so that any path survives the
// launcher's word splitting and field codes.
QString DesktopExecQuote(const QString &argument);
// A value of any key with the desktop entry escapes (\\ \n \t \r).
QString DesktopValueEscape(const QString &value);
