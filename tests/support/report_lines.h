/*
** Searches in the lines of a report, message file or plot file, shared by the
** tests that check what a run printed.
*/
#ifndef TOVAK_TESTS_SUPPORT_REPORT_LINES_H
#define TOVAK_TESTS_SUPPORT_REPORT_LINES_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace tovak::test {

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

inline int Count_Lines(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// True when `block` stands in `lines` as consecutive lines.
inline bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    if (block.empty()) return true;
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < block.size() && all; ++k) all = lines[i + k] == block[k];
        if (all) return true;
    }
    return false;
}

// The first line equal to `heading` and the lines after it, `count` in all
// (fewer where the lines end first); empty when no line is the heading.
inline std::vector<std::string> Block_After(const std::vector<std::string>& lines, const std::string& heading,
                                            int count) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == heading)
            return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                            lines.begin() + static_cast<long>(std::min(lines.size(), i + count)));
    return {};
}

}  // namespace tovak::test

#endif
