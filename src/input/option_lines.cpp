/*
** What the lines of OPTIONS accept (see the header).
*/
#include "input/option_lines.h"

namespace tovak {
namespace {

// The first item of `line` after leading blanks and tabs, up to the next
// blank or tab; empty for a line of blanks.
std::string_view First_Word(std::string_view line) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const std::string_view rest = line.substr(b);
    return rest.substr(0, rest.find_first_of(" \t"));
}

}  // namespace

int Option_Value_Number(const OptionLine& o, std::string_view line) {
    for (std::size_t k = 0; k < o.values.size(); ++k) {
        const std::string_view v = o.values[k];
        if (v.empty()) break;
        if (line.size() == o.word.size() + 1 + v.size() && line.starts_with(o.word) && line[o.word.size()] == ' ' &&
            line.ends_with(v))
            return static_cast<int>(k) + 1;
    }
    return 0;
}

std::string Option_Line_Accepted(const OptionLine& o) {
    if (!o.accepted.empty()) return std::string(o.accepted);
    // "\"<word> <a>\", \"<word> <b>\" or \"<word> <c>\"".
    std::string text;
    std::size_t n = 0;
    while (n < o.values.size() && !o.values[n].empty()) ++n;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) text += k + 1 == n ? " or " : ", ";
        text.append("\"").append(o.word).append(" ").append(o.values[k]).append("\"");
    }
    text += ", from column 1, upper case, one blank";
    if (o.form == OptionLineForm::YesOnly) text += "; a line that does not name the option switches the analysis off";
    return text + ".";
}

std::string Option_Line_Accepted(std::string_view line) {
    const std::string_view word = First_Word(line);
    if (word.empty()) return {};
    for (const OptionLine& o : kOptionLineTable)
        if (!o.word.empty() && o.word == word) return Option_Line_Accepted(o);
    return {};
}

}  // namespace tovak
