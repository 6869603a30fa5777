// A call's files depend on its own file, and on an earlier call of the
// process only through the sections its file leaves out, read again as that
// call read them: in their own units, unconverted, unaltered by its analyses.
// The reproducers of the faults found from outside, each second call against
// a fresh run of what it should be (the second file, or the second file with
// the section it lacks written in), and the reader that made up data.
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

// The second call of each reproducer writes the files of its reference run
// alone: the second file itself (a complete file), or the second file with
// the earlier file's section written in where the format places it.
TEST(CallOrder, ASecondCallWritesWhatItsFileAndTheCarriedSectionsWriteAlone) {
    const struct {
        const char* name;
        const char* reference;  // the fresh run the second call must equal
        const char* fault;
    } cases[] = {
        {"two-call-general-units-after-us-run", "call2/in.dat",
         "a general-units pipe computed with the tables of the US section units code"},
        {"two-call-stiffness-matrix-hides-next-summary", "call2/in.dat",
         "the stiffness matrix's flag hid the next run's summary"},
        {"two-call-loading-carried-after-stiffness-matrix", "expected/in.dat",
         "the carried load cases 2 and up held the stiffness steps"},
        {"two-call-carried-soil-movement-echoed-in-inches", "expected/in.dat",
         "a carried US profile echoed in inches under a feet heading"},
        {"two-call-carried-options-lose-switches", "expected/in.dat",
         "carried OPTIONS lost PrintPYCurves, cyclic loading and PrintSummaryOnly"},
    };
    for (const auto& c : cases) {
        Reset_Engine_State();
        const RunResult fresh = test::Run_Input(test::Repro_File(c.name, c.reference));
        EXPECT_LE(fresh.status, 0) << c.name << "\n" << fresh.report;
        Reset_Engine_State();
        EXPECT_LE(test::Run_Input(test::Repro_File(c.name, "call1/in.dat")).status, 0) << c.name;
        const RunResult later = test::Run_Input(test::Repro_File(c.name, "call2/in.dat"));
        test::Expect_Same_Files(fresh, later, std::string(c.name) + " (" + c.fault + ")");
    }
}

// A pile-head stiffness matrix, a pushover and a buckling analysis write
// their steps into the load-case table; the table the input gave is put back
// whole, for a later call that reads LOADING again and for the run itself.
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

// A section an earlier call read in one system of units is never used by a
// run in another: input-data error 87 names the section and both systems. A
// section without units (TITLE) carries across.
TEST(CallOrder, ASectionOfAnotherSystemOfUnitsStopsWithError87) {
    const std::string us = test::Test_Data("../../examples/free-head-pile/free-head-pile.dat");
    const std::string si = test::Repro_File("two-call-carried-depths-in-wrong-units", "call2/in.dat");
    ASSERT_FALSE(us.empty() || si.empty());
    const auto without = [](std::string text, const std::string& keyword, const std::string& next) {
        const std::size_t from = text.find("\n" + keyword + "\n"), to = text.find("\n" + next + "\n");
        EXPECT_TRUE(from != std::string::npos && to != std::string::npos && to > from) << keyword;
        return text.erase(from, to - from);
    };
    const struct {
        std::string earlier, later;
        const char* section;
        const char* read_in;
        const char* run_in;
    } cases[] = {
        {us, without(si, "SECTIONS", "SOIL LAYERS"), "SECTIONS", "US customary units", "SI units"},
        {si, without(us, "SOIL LAYERS", "PILE BATTER AND SLOPE"), "SOIL LAYERS", "SI units", "US customary units"},
    };
    for (const auto& c : cases) {
        Reset_Engine_State();
        ASSERT_LE(test::Run_Input(c.earlier).status, 0) << c.section;
        const RunResult r = test::Run_Input(c.later);
        EXPECT_EQ(r.status, 187) << c.section << "\n" << r.report;
        const std::vector<std::string> block = {
            "**** Input Data Error No. 87 ****",
            "",
            std::string("Problem:  The input data file holds no ") + c.section + " section. The one an earlier run",
            std::string("          read is in ") + c.read_in + ", and this run is in " + c.run_in + ".",
            std::string("Solution: Give the input data file its own ") + c.section + " section,",
            "          in the units of this run.",
        };
        const std::vector<std::string> lines = r.report_lines();
        EXPECT_NE(std::search(lines.begin(), lines.end(), block.begin(), block.end()), lines.end())
            << c.section << "\n" << r.report;
    }
    Reset_Engine_State();
    ASSERT_EQ(test::Run_Input(us).status, test::kExampleStatus);
    const RunResult titled = test::Run_Input(without(si, "TITLE", "OPTIONS"));
    EXPECT_LE(titled.status, 0) << titled.report;
    EXPECT_TRUE(test::Contains(titled.report, "Free-head steel pipe pile in soft clay under lateral load"));
}

// A section whose reader stopped the run is not carried: the next file that
// lacks it runs as it runs alone, not with the earlier, good one.
TEST(CallOrder, ASectionThatStoppedItsRunIsForgotten) {
    const std::string good = test::Test_Data("../../examples/free-head-pile/free-head-pile.dat");
    ASSERT_FALSE(good.empty());
    std::string bad_loading = good;
    const std::size_t loading = bad_loading.find("\nLOADING\n3\n");
    ASSERT_NE(loading, std::string::npos);
    bad_loading.replace(loading, 11, "\nLOADING\n101\n");  // more load cases than the table holds
    std::string no_loading = good;
    no_loading.erase(loading, no_loading.find("\nDEPTHS OF PRINTED P-Y CURVES") - loading);
    Reset_Engine_State();
    const RunResult alone = test::Run_Input(no_loading);
    Reset_Engine_State();
    ASSERT_EQ(test::Run_Input(good).status, test::kExampleStatus);
    ASSERT_EQ(test::Run_Input(bad_loading).status, 182);
    test::Expect_Same_Files(alone, test::Run_Input(no_loading), "a file without LOADING after a refused one");
}

}  // namespace
}  // namespace tovak
