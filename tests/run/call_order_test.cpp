// What a run leaves in the records for the stages after it: the load cases
// the input gave, put back whole after the analysis modes, and the p-y
// modifier option, which applies and echoes only what the file gives.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_head_load_cases.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunResult;

// A pile-head stiffness matrix, a pushover and a buckling analysis write
// their steps into the load-case table; the table the input gave is put back
// whole, for the modes and the summary that follow in the run.
TEST(CallOrder, AnalysisModesPutBackTheLoadCasesTheInputGave) {
    Reset_Engine_State();
    ASSERT_LE(test::Run_Input(test::Repro_File("two-call-loading-carried-after-stiffness-matrix", "call1/in.dat")).status, 0);
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    EXPECT_EQ(c.i_Number_of_Load_Cases, 3);
    EXPECT_EQ(c.LoadCondition1(2), 20000.0);
    EXPECT_EQ(c.LoadCondition1(3), 30000.0);
    EXPECT_EQ(c.LoadCondition2(3), 120000.0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(c.i_Load_Type(k), 1) << k;
}

// The OPTIONS line on p-y modifiers without a GROUPEFF section applies no
// multiplier, wherever the ground surface lies: the pile deflects as with
// the option off, and no point the file never gave is checked.
TEST(CallOrder, TheModifierOptionWithoutGroupEffectFactorsAppliesNone) {
    const std::string with_option = test::Repro_File("modifier-option-without-groupeff-error21", "in.dat");
    std::string without_option = with_option;
    const std::size_t at = without_option.find("UsePYModifiers YES");
    ASSERT_NE(at, std::string::npos);
    without_option.replace(at, 18, "UsePYModifiers NO");
    for (const char* file : {"in.dat", "control-ground-at-head.dat"}) {
        Reset_Engine_State();
        EXPECT_EQ(test::Run_Input(test::Repro_File("modifier-option-without-groupeff-error21", file)).status, 0) << file;
    }
    Reset_Engine_State();
    const RunResult on = test::Run_Input(with_option);
    Reset_Engine_State();
    const RunResult off = test::Run_Input(without_option);
    ASSERT_EQ(on.status, 0) << on.report;
    ASSERT_EQ(off.status, 0);
    EXPECT_EQ(on.report.find("Input Data Error No. 21"), std::string::npos);
    const auto deflections = [](const RunResult& r) {
        std::vector<std::string> lines;
        for (const std::string& l : r.report_lines())
            if (l.rfind("Pile-head deflection", 0) == 0) lines.push_back(l);
        return lines;
    };
    EXPECT_FALSE(deflections(on).empty());
    EXPECT_EQ(deflections(on), deflections(off));
}

// The reproducer: the option without GROUPEFF. The echo says that no
// modifier is given and none applied, and prints no table of the preset
// point (p-mult 0, y-mult 0, which reads as no resistance); with a GROUPEFF
// section the echo claims the factors and prints them, as with the option
// off it says so.
TEST(CallOrder, TheEchoOfTheModifierOptionSaysWhatApplies) {
    const std::string with_option = test::Repro_File("modifier-option-without-groupeff-zero-table", "in.dat");
    const std::string groupeff = "GROUPEFF\n2\n1 0.0 0.5 1.0\n2 60.0 1.0 1.0\nLOADING\n";
    const std::string none = " - p-y modifiers selected, but no GROUPEFF section gives any: none applied";
    const std::string uses = " - Analysis uses p-y modification factors for p-y curves";
    const std::string off = " - Use of p-y modification factors for p-y curves not selected";
    const std::string table = "p-y Modification Factors for Group Action";
    const struct {
        const char* what;
        std::string input;
        std::string line;
        bool table;
    } cases[] = {
        {"the option without GROUPEFF", with_option, none, false},
        {"the option with GROUPEFF", test::Replaced(with_option, "LOADING\n", groupeff), uses, true},
        {"the option off", test::Replaced(with_option, "UsePYModifiers YES", "UsePYModifiers NO"), off, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<std::string> lines = r.report_lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_EQ(test::Contains(r.report, table), c.table);
        if (c.table) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "  1            0.000         0.5000         1.0000"),
                      lines.end());
        }
    }
}

}  // namespace
}  // namespace tovak
