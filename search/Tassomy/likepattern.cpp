/*
 * Compiles a wildcard pattern into tokens once and then matches texts against them. The
 * constructor parses the pattern and matches() runs over the tokens; an invalid pattern matches
 * nothing. Both sides are compared as whole code points and exactly, so ignoring case is up to the
 * caller.
 */
#include "search/Tassomy/likepattern.h"

namespace tassomy {

namespace {

// Joins a surrogate pair into one element, so that "?" takes such a character whole; an unpaired
// surrogate stays an element of its own.
std::u32string codePoints(const QString &text)
{
    std::u32string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

} // namespace

bool LikePattern::Token::matchesOne(char32_t c) const
{
    switch (kind) {
    case Literal:
        return c == ch;
    case AnyOne:
        return true;
    case Digit:
        return c >= U'0' && c <= U'9';
    case Set: {
        bool inList = false;
        for (const Range &r : ranges) {
            if (c >= r.low && c <= r.high) {
                inList = true;
                break;
            }
        }
        return inList != negate;
    }
    // A star takes no single character here; matches() handles it before it asks.
    case Star:
        break;
    }
    return false;
}

// Each early return skips the final m_valid = true, which is how a bad pattern is marked.
LikePattern::LikePattern(const QString &pattern)
    : m_pattern(pattern)
{
    const std::u32string p = codePoints(pattern);
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = p[i];
        Token t;
        if (c == U'*') {
            // A run of stars is one star.
            if (!m_tokens.empty() && m_tokens.back().kind == Token::Star)
                continue;
            t.kind = Token::Star;
        } else if (c == U'?') {
            t.kind = Token::AnyOne;
        } else if (c == U'#') {
            t.kind = Token::Digit;
        } else if (c == U'[') {
            size_t j = i + 1;
            t.kind = Token::Set;
            if (j < n && p[j] == U'!') {
                t.negate = true;
                ++j;
            }
            const size_t first = j;
            bool closed = false;
            while (j < n) {
                const char32_t m = p[j];
                if (m == U']') {
                    closed = true;
                    break;
                }
                // A hyphen is literal at the start, before "]" or right after a range: "[A-C]" is
                // one range, "[-A]" and "[A-]" are two single characters, and "[A-C-E]" is A to C,
                // "-" and "E".
                const bool rangeHere = m != U'-' || j == first;
                if (rangeHere && j + 2 < n && p[j + 1] == U'-' && p[j + 2] != U']') {
                    const char32_t high = p[j + 2];
                    if (high < m)
                        return; // a descending range: invalid
                    t.ranges.push_back({m, high});
                    j += 3;
                } else {
                    t.ranges.push_back({m, m});
                    ++j;
                }
            }
            if (!closed)
                return; // "[" never closed: invalid
            i = j;
            // "[]" stands for no character and takes none.
            if (!t.negate && t.ranges.empty())
                continue;
        } else {
            t.ch = c;
        }
        m_tokens.push_back(std::move(t));
    }
    m_valid = true;
}

bool LikePattern::matches(const QString &text) const
{
    if (!m_valid)
        return false;
    return matches(codePoints(text));
}

// Goes back to the latest star on a mismatch and lets it take one more character; earlier stars
// need no retry. "*AB" on "AAB": the star takes nothing, A fits, B fails on the second A; the star
// then takes the first A, and AB fits the rest.
bool LikePattern::matches(const std::u32string &s) const
{
    if (!m_valid)
        return false;
    const size_t n = s.size();
    const size_t m = m_tokens.size();
    size_t si = 0;
    size_t ti = 0;
    size_t starToken = size_t(-1);
    size_t starText = 0;
    while (si < n) {
        if (ti < m && m_tokens[ti].kind == Token::Star) {
            starToken = ti++;
            starText = si;
        } else if (ti < m && m_tokens[ti].matchesOne(s[si])) {
            ++ti;
            ++si;
        } else if (starToken != size_t(-1)) {
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars may stand for nothing, so "A*" matches "A"; another token left over means no
    // match.
    while (ti < m && m_tokens[ti].kind == Token::Star)
        ++ti;
    return ti == m;
}

bool LikeMatch(const QString &text, const QString &pattern, bool *valid)
{
    const LikePattern p(pattern);
    // Lets a caller tell an invalid pattern from a plain mismatch, as both return false; valid may
    // be null.
    if (valid)
        *valid = p.isValid();
    return p.matches(text);
}

} // namespace tassomy
