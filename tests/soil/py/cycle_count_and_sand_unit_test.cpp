// Two small mends of the p-y criteria: a loess layer in a static run without
// a count (which stores none) takes one cycle, as the stiff clays and weak
// rock do; and the Reese sand "Es,lim" unit is the force-per-length text over
// the length, with one blank before it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/records.h"
#include "run/harness_reset.h"
#include "soil/py/clay_run.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

std::vector<std::string> From_First(const std::vector<std::string>& lines, const std::string& heading) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == heading) return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    ADD_FAILURE() << "no " << heading;
    return {};
}

// No count, a count of 0 and a count of 1 give the same curves and the same
// pile response; a count between 0 and 1 keeps the degradation as written
// (a softer curve than one cycle would give).
TEST(LoessCycleCount, StaticRunWithoutCountIsOneCycle) {
    std::vector<std::vector<std::string>> results;
    for (const char* loading : {"STATIC     1", "STATIC", "STATIC     0", "STATIC   0.5"}) {
        SCOPED_TRACE(loading);
        Reset_Engine_State();
        ClayRun run;
        run.layers = {{12, 0.0, 70.0, "50.0 1000.0", "50.0 2000.0"}};
        run.shears = {5000.0};
        run.printed_depths = {2.0};
        run.loading = loading;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        results.push_back(From_First(r.report_lines(), "p-y Curve for Loess"));
        if (results.size() <= 3) {
            EXPECT_TRUE(test::Has_Line(
                results.back(), "Number of Cycles of Loading                            =           1. cycles"));
        }
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
    EXPECT_NE(results[3], results[0]);
}

// The unit of Es,lim in US customary units, with the section stage's force
// label " lb" in force, and in SI.
TEST(ReeseSandReport, EsLimUnitIsForcePerLengthOverLength) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        Reset_Engine_State();
        ClayRun run;
        run.si = si;
        if (si) run.shears = {40.0};  // kN, about the US case's 10,000 lb
        const double d = si ? 70.0 * test::kFootToMetre : 70.0;
        const std::string g = si ? "17.28" : "110.0";
        const std::string k = si ? " 24430.0" : " 90.0";  // pci, and its kN/m^3
        run.layers = {{5, 0.0, d, g + " 32.0" + k, g + " 36.0" + k}};
        run.printed_depths = {si ? 5.0 * test::kFootToMetre : 5.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::string unit = si ? " kN/m/m" : " lb/in/in";
        int found = 0;
        for (const std::string& l : r.report_lines()) {
            if (l.rfind("Es,lim ", 0) != 0) continue;
            ++found;
            EXPECT_EQ(l.substr(l.size() - unit.size()), unit) << l;
            EXPECT_NE(l[l.size() - unit.size() - 1], ' ') << l;  // a number right before the one blank
        }
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
}  // namespace tovak
