/*
 * Searches a folder tree depth first, reporting through optional callbacks: onLook before a file
 * is tested, onHit on a match, afterFile once it is done. The files of a folder come before its
 * subfolders. A false from afterFile ends the whole walk, and an unreadable folder at any depth
 * ends it with a SearchError.
 */
#include "search/Tassomy/findfile.h"

#include "search/Tassomy/likepattern.h"

#include "platform/files/folderlister.h"
#include "platform/files/wildcardmatcher.h"

#include <QFile>

namespace tassomy {

SearchPatterns BuildSearchPatterns(const QString &keyword)
{
    // The keyword "gif" gives "*.gif" and "*gif*".
    return {QStringLiteral("*.") + keyword, QStringLiteral("*") + keyword + QStringLiteral("*")};
}

bool FileFinder::findfile(const QString &folder, const QString &pattern)
{
    // Upper-cased here, as is each file name before matching, so letter case does not affect a
    // hit.
    const LikePattern compiled(pattern.toUpper());
    return walk(QFile::encodeName(folder), compiled);
}

bool FileFinder::walk(const QByteArray &rawFolder, const LikePattern &pattern)
{
    static const vex::WildcardMatcher everyFile(QStringLiteral("*"));
    bool ok = false;
    const QList<vex::FolderEntry> files = vex::listFolderEntries(rawFolder, everyFile, vex::ListOption::Hidden, &ok);
    if (!ok)
        throw SearchError("folder cannot be read");
    for (const vex::FolderEntry &file : files) {
        if (onLook)
            onLook(file.name);
        if (!pattern.isValid())
            throw SearchError("invalid pattern");
        if (pattern.matches(file.name.toUpper()) && onHit)
            onHit(file.name, QFile::decodeName(vex::joinRawPath(rawFolder, file.raw)));
        if (afterFile && !afterFile())
            return false;
    }
    // Leaving out folder links keeps a link to a parent folder from sending the recursion round in
    // circles.
    const QList<vex::FolderEntry> folders =
        vex::listSubfolderEntries(rawFolder, vex::ListOption::Hidden | vex::ListOption::NoFolderLinks, &ok);
    if (!ok)
        throw SearchError("folder cannot be read");
    for (const vex::FolderEntry &sub : folders) {
        // Descends by raw bytes, not decoded text, so a name that does not survive decoding can
        // still be opened.
        if (!walk(vex::joinRawPath(rawFolder, sub.raw), pattern))
            return false;
    }
    return true;
}

} // namespace tassomy
