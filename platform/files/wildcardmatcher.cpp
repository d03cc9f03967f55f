#include "platform/files/wildcardmatcher.h"

namespace vex {

namespace {

std::u32string folded(const QString &text)
{
    const QList<uint> ucs4 = text.toCaseFolded().toUcs4();
    return std::u32string(ucs4.cbegin(), ucs4.cend());
}

// Greedy two-pointer match: on a mismatch only the most recent "*" takes one
// more character. Earlier stars never need to be revisited, because whatever
// the later star can reach includes everything an earlier one could.
bool matchItem(const std::u32string &pattern, const std::u32string &name)
{
    const size_t np = pattern.size();
    const size_t nn = name.size();
    size_t p = 0;
    size_t n = 0;
    size_t star = std::u32string::npos;
    size_t resume = 0;
    while (n < nn) {
        if (p < np && pattern[p] == U'*') {
            star = p++;
            resume = n;
        } else if (p < np && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::u32string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < np && pattern[p] == U'*')
        ++p;
    return p == np;
}

} // namespace

WildcardMatcher::WildcardMatcher(const QString &patternList)
    : m_pattern(patternList)
{
    const QStringList parts = patternList.split(u';');
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        std::u32string f = folded(item);
        std::u32string collapsed;
        collapsed.reserve(f.size());
        for (char32_t c : f) {
            if (c == U'*' && !collapsed.empty() && collapsed.back() == U'*')
                continue;
            collapsed.push_back(c);
        }
        m_items.push_back(std::move(collapsed));
    }
}

QStringList WildcardMatcher::items() const
{
    QStringList out;
    for (const QString &part : m_pattern.split(u';')) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            out << item;
    }
    return out;
}

bool WildcardMatcher::matches(const QString &name) const
{
    if (m_items.empty() || name.isEmpty())
        return false;
    const std::u32string n = folded(name);
    const bool dotless = n.find(U'.') == std::u32string::npos;
    std::u32string withEmptyExtension;
    if (dotless)
        withEmptyExtension = n + U'.';
    for (const std::u32string &item : m_items) {
        if (matchItem(item, n))
            return true;
        if (dotless && matchItem(item, withEmptyExtension))
            return true;
    }
    return false;
}

bool wildcardMatch(const QString &patternList, const QString &name)
{
    return WildcardMatcher(patternList).matches(name);
}

} // namespace vex
