#include "platform/files/wildcardmatcher.h"

#include <QFile>

#include <string_view>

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
// The name may be taken as if it ended in one more character (the empty
// extension of a dotless name) without copying it.
template<typename Char>
bool matchItem(std::basic_string_view<Char> pattern, std::basic_string_view<Char> name, Char extra = 0)
{
    const size_t np = pattern.size();
    const size_t nn = name.size() + (extra ? 1 : 0);
    const auto at = [&](size_t i) { return i < name.size() ? name[i] : extra; };
    size_t p = 0;
    size_t n = 0;
    size_t star = size_t(-1);
    size_t resume = 0;
    while (n < nn) {
        if (p < np && pattern[p] == Char('*')) {
            star = p++;
            resume = n;
        } else if (p < np && (pattern[p] == Char('?') || pattern[p] == at(n))) {
            ++p;
            ++n;
        } else if (star != size_t(-1)) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < np && pattern[p] == Char('*'))
        ++p;
    return p == np;
}

bool isAscii(std::u32string_view text)
{
    for (char32_t c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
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
    // Case folding leaves ASCII in ASCII, so an ASCII pattern can be matched
    // byte for byte against the many names that are plain ASCII too.
    bool ascii = !m_items.empty();
    for (const std::u32string &item : m_items)
        ascii = ascii && isAscii(item);
    if (ascii) {
        for (const std::u32string &item : m_items)
            m_asciiItems.emplace_back(item.cbegin(), item.cend());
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
    for (const std::u32string &item : m_items) {
        if (matchItem<char32_t>(item, n))
            return true;
        if (dotless && matchItem<char32_t>(item, n, U'.'))
            return true;
    }
    return false;
}

bool WildcardMatcher::matchesRaw(const char *raw, size_t length) const
{
    if (m_items.empty() || length == 0)
        return false;
    if (m_asciiItems.empty() || length > 255)
        return matches(QFile::decodeName(QByteArray(raw, qsizetype(length))));
    char folded[256];
    bool dotless = true;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c >= 0x80 || c == 0)
            return matches(QFile::decodeName(QByteArray(raw, qsizetype(length))));
        folded[i] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : char(c);
        dotless = dotless && c != '.';
    }
    const std::string_view n(folded, length);
    for (const std::string &item : m_asciiItems) {
        if (matchItem<char>(item, n))
            return true;
        if (dotless && matchItem<char>(item, n, '.'))
            return true;
    }
    return false;
}

bool wildcardMatch(const QString &patternList, const QString &name)
{
    return WildcardMatcher(patternList).matches(name);
}

} // namespace vex
