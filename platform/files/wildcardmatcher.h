#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace vex {

// File-name wildcards as the old file lists and the system's folder listing
// understood them, and the one matcher every list, search and conversion uses:
// - "*" matches any run of characters (also none), "?" exactly one character;
// - letters compare without regard to case;
// - "[" and every other character stand for themselves (no character classes);
// - a name without a dot also matches as if it ended in an empty extension,
//   so "*.*" lists every file, "*." lists the names without an extension and
//   "readme.*" finds "readme";
// - a pattern may hold several items separated by ";" ("*.gif;*.jpg"); a name
//   matches when any item matches. Blanks around an item are ignored, empty
//   items are skipped, and a pattern without items matches nothing.
// Matching is greedy with one backtrack point, so no pattern can make it take
// more than (name length x pattern length) steps.
class WildcardMatcher
{
public:
    WildcardMatcher() = default;
    explicit WildcardMatcher(const QString &patternList);

    const QString &pattern() const { return m_pattern; }
    QStringList items() const;
    bool isEmpty() const { return m_items.empty(); }

    bool matches(const QString &name) const;
    // The same answer for a name as the folder gave its bytes: what
    // matches(QFile::decodeName(raw)) says, without decoding plain ASCII.
    bool matchesRaw(const char *raw, size_t length) const;

private:
    QString m_pattern;
    std::vector<std::u32string> m_items; // case-folded, runs of "*" collapsed
    std::vector<std::string> m_asciiItems; // the same items when all are ASCII, else empty
};

// One-off form of WildcardMatcher(patternList).matches(name).
bool wildcardMatch(const QString &patternList, const QString &name);

} // namespace vex
