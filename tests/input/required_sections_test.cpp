// Input-data error 89: a run without a section it needs, or whose sections
// give it nothing to compute, stops before the echo with a block naming the
// section; after an earlier call the block says that no earlier call left
// one either. An analysis that runs without load cases still runs without
// LOADING, and a section read with no entries is not called missing.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/input_sections.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;
using test::RunResult;

const char* kRepro = "repro/file-without-sections-or-soil/";

std::string Repro(const char* file) { return test::Test_Data(std::string(kRepro) + file); }

// The text without its section opened by `keyword`.
std::string Without(const std::string& text, std::string_view keyword) {
    for (int rank = 1; rank <= test::kSectionRanks; ++rank)
        if (keyword == test::Section_Name(rank)) return test::Without_Section(text, rank);
    ADD_FAILURE() << "no section " << keyword;
    return text;
}

// The reproducer with the SECTIONS of its variant: an elastic pile in an
// elastic subgrade under three load cases, no analysis mode.
std::string Complete_Lateral() {
    const std::string variant = Repro("variant-no-soil-layers.dat");
    const std::size_t from = variant.find("SECTIONS\n");
    const std::string sections = variant.substr(from, variant.find("PILE BATTER") - from);
    return Replaced(Repro("in.dat"), "SOIL LAYERS\n", sections + "SOIL LAYERS\n");
}

// A pipe pile with all three analysis modes (stiffness matrix by user maxima).
std::string Modes() { return test::Test_Data("echo-analysis-controls-pile.dat"); }

// Modes() with one analysis mode, without the data sections of the others.
std::string Only_Mode(std::string_view option) {
    const struct {
        const char* option;
        const char* data;
    } modes[] = {{"ComputeKmatrix", "FOUNDATION STIFFNESS"},
                 {"ComputePushover", "PILE PUSHOVER ANALYSIS DATA"},
                 {"ComputePileBuckling", "PILE BUCKLING ANALYSIS DATA"}};
    std::string t = Modes();
    for (const auto& m : modes)
        if (m.option != option)
            t = Without(Replaced(t, std::string(m.option) + " YES", std::string(m.option) + " NO"), m.data);
    return t;
}

std::string Ei_Only(const std::string& text) { return Replaced(text, "ComputeEIOnly NO", "ComputeEIOnly YES"); }

std::string Lrfd() { return test::Test_Data("lrfd-battered-two-load-types.dat"); }

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

TEST(RequiredSections, AMissingOrEmptySectionStopsWithError89NamingIt) {
    const std::string modes = Modes();
    const std::string kmatrix_method_1 = Replaced(Without(modes, "LOADING"), "FOUNDATION STIFFNESS\n2\n8\n1\n1.5\n0.01\n",
                                                  "FOUNDATION STIFFNESS\n1\n8\n1\n");
    const struct {
        const char* name;
        std::string input;
        std::string problem;  // the first Problem line
    } cases[] = {
        {"no SECTIONS (the reproducer)", Repro("in.dat"),
         "Problem:  The input data file holds no SECTIONS section: the run has no pile."},
        {"no SOIL LAYERS (the reproducer's variant)", Repro("variant-no-soil-layers.dat"),
         "Problem:  The input data file holds no SOIL LAYERS section: the pile stands in no soil."},
        {"a bending-stiffness-only run without SECTIONS",
         Ei_Only(Without(Complete_Lateral(), "SECTIONS")),
         "Problem:  The input data file holds no SECTIONS section: the run has no pile."},
        {"a bending-stiffness-only run of a computed section without thrusts",
         Ei_Only(Without(test::Test_Data("../../examples/free-head-pile/free-head-pile.dat"), "LOADING")),
         "Problem:  The input data file holds no AXIAL THRUST LOADS section and no LOADING"},
        {"no LOADING and no analysis mode", Without(Complete_Lateral(), "LOADING"),
         "Problem:  The input data file holds no LOADING section,"},
        {"a LOADING of no load case and no analysis mode",
         Replaced(Complete_Lateral(), "LOADING\n3\n1 1 100.0 0.0 0.0 0\n2 1 0.0 100.0 0.0 1\n3 2 100.0 0.0 0.0 1\n",
                  "LOADING\n0\n"),
         "Problem:  The LOADING section gives 0 load cases,"},
        {"the stiffness matrix by method 1 without LOADING", kmatrix_method_1,
         "Problem:  The input data file holds no LOADING section,"},
        {"ComputeKmatrix YES without FOUNDATION STIFFNESS", Without(modes, "FOUNDATION STIFFNESS"),
         "Problem:  ComputeKmatrix YES asks for the pile-head stiffness matrix, and the input"},
        {"ComputePushover YES without PILE PUSHOVER ANALYSIS DATA", Without(modes, "PILE PUSHOVER ANALYSIS DATA"),
         "Problem:  ComputePushover YES asks for the pushover analysis, and the input"},
        {"ComputePileBuckling YES without PILE BUCKLING ANALYSIS DATA", Without(modes, "PILE BUCKLING ANALYSIS DATA"),
         "Problem:  ComputePileBuckling YES asks for the buckling analysis, and the input"},
        {"FOUNDATION STIFFNESS of no step", Replaced(modes, "FOUNDATION STIFFNESS\n2\n8\n", "FOUNDATION STIFFNESS\n2\n0\n"),
         "Problem:  FOUNDATION STIFFNESS gives 0 stiffness steps:"},
        {"PILE PUSHOVER ANALYSIS DATA of no deflection",
         Replaced(modes, "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.5\n1.0\n2.0\n", "PILE PUSHOVER ANALYSIS DATA\n2\n2\n0\n"),
         "Problem:  PILE PUSHOVER ANALYSIS DATA gives 0 pushover deflections:"},
        {"PILE BUCKLING ANALYSIS DATA of no trial",
         Replaced(modes, "PILE BUCKLING ANALYSIS DATA\n2\n10\n", "PILE BUCKLING ANALYSIS DATA\n2\n-1\n"),
         "Problem:  PILE BUCKLING ANALYSIS DATA gives -1 trial loads:"},
        {"an LRFD run without LRFD LOADS", Without(Lrfd(), "LRFD LOADS"),
         "Problem:  The input data file holds LRFD FACTORS AND CASES and no LRFD LOADS"},
        {"an LRFD run without LRFD FACTORS AND CASES", Without(Lrfd(), "LRFD FACTORS AND CASES"),
         "Problem:  The input data file holds LRFD LOADS and no LRFD FACTORS AND CASES"},
        {"an LRFD run without either LRFD section", Without(Without(Lrfd(), "LRFD LOADS"), "LRFD FACTORS AND CASES"),
         "Problem:  This LRFD run has no LRFD LOADS and no LRFD FACTORS AND CASES section,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 189) << r.messages;
        for (const std::vector<std::string>& lines : {r.report_lines(), r.message_lines()}) {
            EXPECT_TRUE(Has(lines, "**** Input Data Error No. 89 ****"));
            EXPECT_TRUE(Has(lines, c.problem)) << r.messages;
        }
        // Named before the echo, whose checks would report what the missing
        // section leaves instead (error 17 or 18).
        EXPECT_EQ(r.report.find("Pile Structural Properties and Geometry"), std::string::npos);
        EXPECT_TRUE(Has(r.report_lines(), "Tovak ended prematurely due to input error number INP00089"));
    }
}

// The whole block of a missing section, the same in a call after one whose
// file held the section: every call is a fresh run.
TEST(RequiredSections, TheBlockOfAMissingSectionIsTheSameInEveryCall) {
    Reset_Engine_State();
    test::RunDirectory d;
    d.Write_Standard_Names();
    d.Write_Input(Repro("in.dat"));
    const RunResult fresh = d.Run();
    d.Write_Input(Complete_Lateral());
    ASSERT_EQ(d.Run().status, 0);
    d.Write_Input(Repro("in.dat"));
    const RunResult again = d.Run();
    const std::vector<std::string> block = {
        "**** Input Data Error No. 89 ****",
        "",
        "Problem:  The input data file holds no SECTIONS section: the run has no pile.",
        "Solution: Add the SECTIONS section to the input data file.",
    };
    for (const RunResult* r : {&fresh, &again}) {
        EXPECT_EQ(r->status, 189);
        for (const auto& lines : {r->report_lines(), r->message_lines()}) EXPECT_TRUE(test::Has_Block(lines, block));
    }
    test::Expect_Same_Files(fresh, again, "the file without SECTIONS after a complete one");
}

// Runs whose analyses need no load case run without LOADING: the stiffness
// matrix by method 0 (the default shear and moment) or 2 (its own maxima),
// the pushover (its own deflections and thrust), the buckling analysis (its
// own head loads). A section read with no entries is not called missing: the
// echo's checks of what it gives stop the run.
TEST(RequiredSections, AnalysesThatNeedNoLoadCaseRunWithoutLoading) {
    const struct {
        const char* name;
        std::string input;
        const char* shows;  // a report line of the analysis
    } cases[] = {
        {"stiffness matrix by user maxima", Without(Only_Mode("ComputeKmatrix"), "LOADING"),
         "Computed Pile-head Stiffness Matrix Values"},
        {"stiffness matrix by the loads of case 1",
         Replaced(Without(Only_Mode("ComputeKmatrix"), "LOADING"), "FOUNDATION STIFFNESS\n2\n8\n1\n1.5\n0.01\n",
                  "FOUNDATION STIFFNESS\n0\n8\n1\n"),
         "Computed Pile-head Stiffness Matrix Values"},
        {"pushover", Without(Only_Mode("ComputePushover"), "LOADING"), "Results of Push-over Analysis"},
        {"buckling", Without(Only_Mode("ComputePileBuckling"), "LOADING"), "Results of Pile Buckling Analysis"},
        {"all three", Without(Modes(), "LOADING"), "Results of Pile Buckling Analysis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_LE(r.status, 0) << r.messages;
        EXPECT_NE(r.report.find(c.shows), std::string::npos) << r.report;
    }
    const struct {
        const char* name;
        std::string input;
        int status;
    } empty[] = {
        {"SECTIONS of no section", Replaced(Without(Complete_Lateral(), "SECTIONS"), "SOIL LAYERS\n", "SECTIONS\n0\nSOIL LAYERS\n"), 117},
        {"SOIL LAYERS of no layer",
         Replaced(Complete_Lateral(), "SOIL LAYERS\n1\n13 0.0 35.0\n10.0 20000.0\n10.0 20000.0\n", "SOIL LAYERS\n0\n"),
         118},
    };
    for (const auto& c : empty) {
        Reset_Engine_State();
        EXPECT_EQ(test::Run_Input(c.input).status, c.status) << c.name;
    }
}

}  // namespace
}  // namespace tovak
