/*
** How two runs of one input are compared, for every harness that compares
** them (the run fixture, the call sequences, the fuzz target): the clock
** lines masked, and the first difference of two texts written out. On the
** standard library alone and inline, so that the fuzz target, which has no
** test framework, uses it as the tests do.
*/
#ifndef TOVAK_TESTS_SUPPORT_RUN_COMPARE_H
#define TOVAK_TESTS_SUPPORT_RUN_COMPARE_H

#include <algorithm>
#include <string>
#include <string_view>

namespace tovak::test {

// The lines that change from run to run of one input: the date and time of
// the analysis in the report and the run time in the run-message file.
inline bool Is_Clock_Line(std::string_view line) {
    return line.starts_with("               Date:  ") || line.starts_with("Runtime = ");
}

// A run's file with each clock line replaced by "<clock>", every other byte
// (line ends included) kept.
inline std::string Without_Clock(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t e = text.find('\n', at);
        const std::size_t end = e == std::string_view::npos ? text.size() : e + 1;
        const std::string_view line = text.substr(at, end - at);
        if (Is_Clock_Line(line)) out += "<clock>\n";
        else out += line;
        at = end;
    }
    return out;
}

// The line of `text` that holds byte p (without its line end), or "<none>"
// when the text ends before it.
inline std::string Line_Holding(std::string_view text, std::size_t p) {
    const std::size_t before = p == 0 ? std::string_view::npos : text.rfind('\n', p - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    if (start >= text.size()) return "<none>";
    const std::size_t e = text.find('\n', start);
    return std::string(text.substr(start, (e == std::string_view::npos ? text.size() : e) - start));
}

// The first difference of a fresh run's text and a later one's, clock lines
// aside: "line N:", the later line and the fresh one ("<none>" past a text's
// end); "" when they are the same.
inline std::string First_Difference(std::string_view fresh, std::string_view later) {
    const std::string f = Without_Clock(fresh), g = Without_Clock(later);
    const std::size_t n = std::min(f.size(), g.size());
    std::size_t p = 0, line = 1;
    for (; p < n && f[p] == g[p]; ++p)
        if (f[p] == '\n') ++line;
    if (p == f.size() && p == g.size()) return "";
    const std::string a = Line_Holding(f, p), b = Line_Holding(g, p);
    std::string out = "line " + std::to_string(line) + ":\n  later: " + b + "\n  fresh: " + a;
    if (a == b) out += "\n  (the line ends differ)";
    return out;
}

}  // namespace tovak::test

#endif
