/*
** Test support for the analysis modes: whole runs of the elastic pipe of
** lateral_input.h on a uniform elastic subgrade with one mode switched on,
** and the numbers of a plot record.
*/
#ifndef TOVAK_TESTS_ANALYSIS_MODE_RUN_H
#define TOVAK_TESTS_ANALYSIS_MODE_RUN_H

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak::test {

// The elastic pipe (24 in., 0.5-in. wall, E = 29e6 psi, 60 ft) on k = 500 pci:
// springs Es = k b per unit length.
inline const double kModePileEI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
inline constexpr double kModeSubgradeK = 500.0;
inline constexpr double kModePileEs = kModeSubgradeK * 24.0;
inline constexpr double kModePileLength = 720.0;

struct ModeRun {
    LateralRun run;
    std::string options;  // option lines replacing "NO" by "YES": "ComputeKmatrix", ...
    std::string sections;  // keyword sections added before LOADING

    ModeRun() {
        run.elastic = true;
        run.soil = Elastic_Subgrade_Layer(false, kModeSubgradeK, kModeSubgradeK);
    }
    std::string Text() const {
        std::string t = run.Text();
        std::size_t from = 0;
        while (from < options.size()) {
            std::size_t to = options.find(' ', from);
            if (to == std::string::npos) to = options.size();
            const std::string word = options.substr(from, to - from) + " NO\n";
            const std::size_t at = t.find(word);
            if (at != std::string::npos) t.replace(at, word.size(), options.substr(from, to - from) + " YES\n");
            from = to + 1;
        }
        t.insert(t.find("LOADING\n"), sections);
        return t;
    }
    RunResult Run() const {
        Clear_Carried_Over_Records();
        return Run_Input(Text());
    }
};

// The plot records whose label holds `label` ("Line 15:").
inline std::vector<std::string> Plot_Records(const RunResult& r, std::string_view label) {
    std::vector<std::string> out;
    for (const std::string& l : r.plot_lines())
        if (l.find(label) != std::string::npos) out.push_back(l);
    return out;
}

// The numbers of a record: `integers` fields of 5 columns, then fields of 15.
inline std::vector<double> Record_Numbers(const std::string& line, int integers, int reals) {
    std::vector<double> v;
    std::size_t at = 0;
    for (int i = 0; i < integers; ++i, at += 5) v.push_back(std::stod(line.substr(at, 5)));
    for (int i = 0; i < reals; ++i, at += 15) v.push_back(std::stod(line.substr(at, 15)));
    return v;
}

inline bool Has_Line(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

}  // namespace tovak::test

#endif
