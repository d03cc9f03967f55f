#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace tassomy {

// Anything that ends a search: a folder that cannot be opened or read, an
// invalid pattern, a hit list that has grown past its limit.
class SearchError : public std::runtime_error
{
public:
    explicit SearchError(const char *why) : std::runtime_error(why) {}
};

// The two patterns of one search for keyword K, K taken as typed: "*." + K
// (the extension is K) and "*" + K + "*" (the name holds K).
struct SearchPatterns
{
    QString extension;
    QString name;
};
SearchPatterns BuildSearchPatterns(const QString &keyword);

// Walks a folder tree depth-first: first the files of a folder (every
// regular file, hidden ones too, in the stable order of the folder lister),
// then each subfolder the same way. Links to folders are not followed, so a
// link that points back up the tree cannot make the walk endless.
class FileFinder
{
public:
    // Before each file is compared: its bare name.
    std::function<void(const QString &name)> onLook;
    // A file whose upper-cased name matches the upper-cased pattern: its bare
    // name and its full path. May throw SearchError to end the walk.
    std::function<void(const QString &name, const QString &path)> onHit;
    // After each file, matching or not; returning false ends the walk.
    std::function<bool()> afterFile;

    // Lists the matching files of the tree at folder. Returns false when
    // afterFile ended the walk early; throws SearchError on a folder that
    // cannot be read or an invalid pattern (at the first file compared).
    bool findfile(const QString &folder, const QString &pattern);

private:
    bool walk(const QByteArray &rawFolder, const class LikePattern &pattern);
};

} // namespace tassomy
