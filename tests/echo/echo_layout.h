/*
** Expected lines of the echo, built column by column: Pad(text, c) fills the
** text with blanks so that the next text starts in column c.
*/
#ifndef TOVAK_TESTS_ECHO_ECHO_LAYOUT_H
#define TOVAK_TESTS_ECHO_ECHO_LAYOUT_H

#include <string>
#include <string_view>

namespace tovak::test {

inline std::string Pad(std::string_view text, std::size_t column) {
    std::string s(text);
    if (s.size() < column - 1) s.append(column - 1 - s.size(), ' ');
    return s;
}

// "   label" with "= " in column 56, the value field and the unit.
inline std::string Value_Line(std::string_view label, std::string_view field, std::string_view unit) {
    std::string s = Pad(std::string("   ").append(label), 56);
    s.append("= ").append(field).append(" ").append(unit);
    return s;
}

// The 80-dash rule of the block headings.
inline std::string Rule() { return std::string(80, '-'); }

}  // namespace tovak::test

#endif
