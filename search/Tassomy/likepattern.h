#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tassomy {

// The old language's pattern operator ("name Like pattern"), compared
// character by character (binary, case-sensitive):
// - "*" any run of characters (also none), "?" exactly one character,
//   "#" exactly one digit 0-9;
// - "[list]" one character of the list, "[!list]" one character not in it;
//   "a-z" inside a list is a range, a "-" first (after "!") or last stands
//   for itself, and "[]" matches no character at all (it is dropped);
// - "!" outside a list, "]" outside a list and every other character stand
//   for themselves; "[*]", "[?]", "[#]" and "[[]" match those characters.
// A "[" that is never closed, or a range whose ends are in descending order,
// makes an invalid pattern: it matches nothing and isValid() is false, which
// callers report as the language reported its run-time error.
//
// Characters are whole code points, so a character outside the basic plane
// is one "?". Matching is greedy with one backtrack point (every token but
// "*" takes one character), at most name length x pattern length steps.
class LikePattern
{
public:
    LikePattern() = default;
    explicit LikePattern(const QString &pattern);

    const QString &pattern() const { return m_pattern; }
    bool isValid() const { return m_valid; }
    bool matches(const QString &text) const;
    bool matches(const std::u32string &text) const;

private:
    struct Range
    {
        char32_t low;
        char32_t high;
    };
    struct Token
    {
        enum Kind { Literal, AnyOne, Digit, Star, Set } kind = Literal;
        char32_t ch = 0;
        bool negate = false;
        std::vector<Range> ranges;
        bool matchesOne(char32_t c) const;
    };

    QString m_pattern;
    bool m_valid = false;
    std::vector<Token> m_tokens;
};

// One-off form: text Like pattern. *valid (when given) is false for an
// invalid pattern, which then matches nothing.
bool LikeMatch(const QString &text, const QString &pattern, bool *valid = nullptr);

} // namespace tassomy
