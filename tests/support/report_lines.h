/*
** Searches in the lines of a report, message file or plot file, shared by the
** tests that check what a run printed.
*/
#ifndef TOVAK_TESTS_SUPPORT_REPORT_LINES_H
#define TOVAK_TESTS_SUPPORT_REPORT_LINES_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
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

// The columns of a row of the node table of a load case ("Depth X" to
// "Distrib. Lat. Load"), in order.
enum class NodeColumn { Depth, Deflection, Moment, Shear, Slope, Stress, Stiffness, SoilReaction, Spring, Load };

// The value in `column` of the first row of the node table whose depth, as
// printed (F10.3 text such as "10.200"), is `depth`; false when no row has it.
inline bool Node_Row_Value(const std::vector<std::string>& lines, const std::string& depth, NodeColumn column,
                           double& value) {
    constexpr std::size_t kColumns = 10;
    if (depth.size() > 10) return false;
    const std::string lead = std::string(10 - depth.size(), ' ') + depth + " ";
    for (const std::string& line : lines) {
        if (line.compare(0, lead.size(), lead) != 0) continue;
        std::istringstream in(line);
        double v[kColumns] = {};
        for (double& x : v) in >> x;
        if (!in) continue;
        value = v[static_cast<std::size_t>(column)];
        return true;
    }
    return false;
}

// The node tables of a report, one per load case in order: the rows after
// the dashes under the units line of the total stress ("psi*" or "kPa*"),
// each with its values in NodeColumn order (the columns a row prints, at
// least the six up to the total stress; a value it does not print is 0).
using NodeTableRow = std::array<double, 10>;
inline std::vector<std::vector<NodeTableRow>> Node_Tables(const std::vector<std::string>& lines) {
    std::vector<std::vector<NodeTableRow>> tables;
    const auto stress_units = [](const std::string& l) {
        return l.find("psi*") != std::string::npos || l.find("kPa*") != std::string::npos;
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].rfind("---------- ----------", 0) != 0 || !stress_units(lines[i - 1])) continue;
        tables.emplace_back();
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
            std::istringstream in(lines[j]);
            NodeTableRow row{};
            std::size_t read = 0;
            while (read < row.size() && in >> row[read]) ++read;
            if (read < 6) break;
            tables.back().push_back(row);
        }
    }
    return tables;
}

}  // namespace tovak::test

#endif
