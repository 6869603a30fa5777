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
        {"no OPTIONS", test::Test_Data("no-options-section.dat"),
         "Problem:  The input data file holds no OPTIONS section: the run has no system of units, no analysis "
         "options and no limits."},
        {"no OPTIONS and no SECTIONS", Without(test::Test_Data("no-options-section.dat"), "SECTIONS"),
         "Problem:  The input data file holds no OPTIONS section: the run has no system of units, no analysis "
         "options and no limits."},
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

// A pipe pile in an elastic subgrade under one load case, every option NO
// but UseSoilMovement YES, and no SOIL MOVEMENTS section.
std::string Movement_Repro() { return test::Repro_File("soil-movement-option-without-section", "in.dat"); }

// The same run complete: every option NO.
std::string Plain_Lateral() { return Replaced(Movement_Repro(), "\nUseSoilMovement YES\n", "\nUseSoilMovement NO\n"); }

// `text` with `section` (its keyword line and data lines) before LOADING.
std::string With_Before_Loading(const std::string& text, const std::string& section) {
    return Replaced(text, "LOADING\n", section + "LOADING\n");
}

std::string With_Before_End(const std::string& text, const std::string& section) {
    return Replaced(text, "END\n", section + "END\n");
}

std::string Option_Yes(const std::string& text, const std::string& option) {
    return Replaced(text, "\n" + option + " NO\n", "\n" + option + " YES\n");
}

// A pushover without LOADING, with PrintPYCurves YES and two printed depths.
std::string Pushover_Repro() { return test::Repro_File("pycurves-asked-in-pushover-only-run", "in.dat"); }

const char* kOneCase = "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n0\n";

// An option that asks for data the file does not give, and a run whose
// sections give a bending-stiffness-only run nothing to compute, stop with
// error 89 before the echo: the block names the section (or the option and
// why its data are missing), and nothing of the echo is written.
TEST(RequiredSections, AnOptionWithoutItsDataStopsWithError89NamingTheSection) {
    const std::string lateral = Plain_Lateral();
    const std::string user_then_pipe = test::Repro_File("user-ei-then-pipe-without-thrust-section", "in.dat");
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> problem;  // the first Problem lines
    } cases[] = {
        {"UseSoilMovement YES without SOIL MOVEMENTS (the reproducer)", Movement_Repro(),
         {"Problem:  UseSoilMovement YES asks for the lateral soil movements, and the input",
          "          data file holds no SOIL MOVEMENTS section after OPTIONS."}},
        {"UseTipShear YES without TIP SHEAR", Option_Yes(lateral, "UseTipShear"),
         {"Problem:  UseTipShear YES asks for the tip shear resistance, and the input",
          "          data file holds no TIP SHEAR section."}},
        {"UseTipShear YES with a TIP SHEAR of no point",
         With_Before_Loading(Option_Yes(lateral, "UseTipShear"), "TIP SHEAR\n0\n"),
         {"Problem:  TIP SHEAR gives 0 curve points:", "          the pile tip would have no shear resistance."}},
        {"PrintPYCurves YES without DEPTHS OF PRINTED P-Y CURVES", Option_Yes(lateral, "PrintPYCurves"),
         {"Problem:  PrintPYCurves YES asks for the printed p-y curves, and the input",
          "          data file holds no DEPTHS OF PRINTED P-Y CURVES section after OPTIONS."}},
        {"PrintPYCurves YES with DEPTHS OF PRINTED P-Y CURVES of no depth",
         With_Before_End(Option_Yes(lateral, "PrintPYCurves"), "DEPTHS OF PRINTED P-Y CURVES\n0\n"),
         {"Problem:  DEPTHS OF PRINTED P-Y CURVES gives 0 depths:", "          no p-y curve would be printed."}},
        {"PrintPYCurves YES in a pushover without LOADING (the reproducer)", Pushover_Repro(),
         {"Problem:  PrintPYCurves YES asks for the p-y curves printed with the results of",
          "          load case 1, and this run has no load case: the input data file holds",
          "          no LOADING section."}},
        {"PrintPYCurves YES in a pushover with a LOADING of no case",
         With_Before_End(Pushover_Repro(), "LOADING\n0\n0\n"),
         {"Problem:  PrintPYCurves YES asks for the p-y curves printed with the results of",
          "          load case 1, and this run has no load case: the input data file holds",
          "          a LOADING section of 0 load cases."}},
        {"PrintPYCurves YES in an LRFD pushover without load combinations", Option_Yes(Pushover_Repro(), "UseLRFD"),
         {"Problem:  PrintPYCurves YES asks for the p-y curves printed with the results of",
          "          load case 1, and this run has no load case: the input data file holds",
          "          no LRFD LOADS and no LRFD FACTORS AND CASES section."}},
        {"GROUPEFF of one depth (the reproducer)", test::Repro_File("groupeff-one-point", "in.dat"),
         {"Problem:  GROUPEFF gives 1 depth: a profile of p-y modifiers takes at least",
          "          two depths, and one would modify no p-y curve."}},
        {"GROUP EFFECT FACTORS of one depth under UsePYModifiers NO",
         With_Before_Loading(lateral, "GROUP EFFECT FACTORS\n1\n1 0.0 0.5 1.0\n"),
         {"Problem:  GROUPEFF gives 1 depth: a profile of p-y modifiers takes at least"}},
        {"a bending-stiffness-only run of an elastic section without thrusts (the reproducer)",
         test::Repro_File("ei-only-elastic-without-thrusts", "in.dat"),
         {"Problem:  The input data file holds no AXIAL THRUST LOADS section and no LOADING",
          "          section: a bending-stiffness-only run has no axial thrust to compute",
          "          the sections at."}},
        {"a bending-stiffness-only run of an elastic-plastic section without thrusts",
         Ei_Only(Replaced(Without(Without(Lrfd(), "LRFD LOADS"), "LRFD FACTORS AND CASES"), "UseLRFD YES",
                          "UseLRFD NO")),
         {"Problem:  The input data file holds no AXIAL THRUST LOADS section and no LOADING"}},
        {"a bending-stiffness-only run of a pipe with a LOADING of no case",
         Ei_Only(Replaced(lateral, kOneCase, "LOADING\n0\n0\n")),
         {"Problem:  The LOADING section gives 0 load cases:",
          "          a bending-stiffness-only run has no axial thrust to compute"}},
        {"a bending-stiffness-only LRFD run without LRFD FACTORS AND CASES",
         Ei_Only(Without(Lrfd(), "LRFD FACTORS AND CASES")),
         {"Problem:  The input data file holds no LRFD FACTORS AND CASES section: a"}},
        {"a bending-stiffness-only run of user curves of none ahead of a pipe",
         With_Before_End(Replaced(user_then_pipe,
                                  "13\n30.0\n24.0\n2\n0.0\n2\n1.0E6\n7.0E10\n2.0E7\n6.0E10\n100000.0\n2\n1.0E6\n"
                                  "7.0E10\n2.0E7\n6.0E10\n",
                                  "13\n30.0\n24.0\n0\n"),
                         "AXIAL THRUST LOADS\n1\n1 50000.0\n"),
         {"Problem:  Pile section 1 of user-entered curves gives 0 curves, and the",
          "          sections after it take their thrusts from its curves: a",
          "          bending-stiffness-only run has no axial thrust to compute", "          pile section 2 at."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, 189) << r.report;
        std::vector<std::string> block = {"**** Input Data Error No. 89 ****", ""};
        block.insert(block.end(), c.problem.begin(), c.problem.end());
        for (const std::vector<std::string>& lines : {r.report_lines(), r.message_lines()})
            EXPECT_TRUE(test::Has_Block(lines, block)) << r.messages;
        // Stopped before the echo, which would claim what the run does not do.
        EXPECT_FALSE(test::Contains(r.report, "Program Options and Settings"));
        EXPECT_TRUE(Has(r.report_lines(), "Tovak ended prematurely due to input error number INP00089"));
    }
}

// The whole block of one option without its data: the problem, then what
// to do, both ways out.
TEST(RequiredSections, TheBlockOfPrintedCurvesWithoutALoadCaseSaysBothWaysOut) {
    Reset_Engine_State();
    const RunResult r = test::Run_Input(Pushover_Repro());
    EXPECT_TRUE(test::Has_Block(
        r.report_lines(),
        {"**** Input Data Error No. 89 ****", "",
         "Problem:  PrintPYCurves YES asks for the p-y curves printed with the results of",
         "          load case 1, and this run has no load case: the input data file holds",
         "          no LOADING section.",
         "Solution: Give at least one load case in LOADING,",
         "          or set PrintPYCurves NO and leave out DEPTHS OF PRINTED P-Y CURVES."}))
        << r.report;
}

// Controls: the same runs with the data their options ask for, or without
// the option, run; a bending-stiffness-only run reads no soil, so the
// options about soil data ask it for nothing.
TEST(RequiredSections, OptionsWithTheirDataRun) {
    const std::string lateral = Plain_Lateral();
    const std::string ei_soil_options =
        With_Before_Loading(Ei_Only(Option_Yes(Option_Yes(Option_Yes(Movement_Repro(), "UseTipShear"), "PrintPYCurves"),
                                               "UsePYModifiers")),
                            "GROUPEFF\n1\n1 0.0 0.5 1.0\n");
    const struct {
        const char* name;
        std::string input;
        const char* shows;  // a report line of what was asked for
    } cases[] = {
        {"every option NO", lateral, "Computed Values of Pile Loading and Deflection"},
        {"UseSoilMovement YES with SOIL MOVEMENTS",
         With_Before_End(Movement_Repro(), "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n"),
         "Lateral Soil Movements"},
        {"UseTipShear YES with TIP SHEAR",
         With_Before_Loading(Option_Yes(lateral, "UseTipShear"), "TIP SHEAR\n2\n1 0.0 0.0\n2 1.0 1000.0\n"),
         " - Analysis includes tip shear resistance for short pile or shaft"},
        {"PrintPYCurves YES with depths and a load case",
         With_Before_End(Option_Yes(lateral, "PrintPYCurves"), "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n"),
         "p-y Curves Reported for Specified Depths"},
        {"the pushover with PrintPYCurves YES and a load case", With_Before_End(Pushover_Repro(), kOneCase),
         "p-y Curves Reported for Specified Depths"},
        {"the pushover without PrintPYCurves",
         Replaced(Without(Pushover_Repro(), "DEPTHS OF PRINTED P-Y CURVES"), "\nPrintPYCurves YES\n",
                  "\nPrintPYCurves NO\n"),
         "Results of Push-over Analysis"},
        {"GROUPEFF of two depths",
         Replaced(test::Repro_File("groupeff-one-point", "in.dat"), "GROUPEFF\n1\n1 0.0 0.5 1.0\n",
                  "GROUPEFF\n2\n1 0.0 0.5 1.0\n2 60.0 0.5 1.0\n"),
         " - Analysis uses p-y modification factors for p-y curves"},
        {"UsePYModifiers YES without GROUPEFF", Option_Yes(lateral, "UsePYModifiers"),
         " - p-y modifiers selected, but no GROUPEFF section gives any: none applied"},
        {"a bending-stiffness-only run under the soil options without their data", ei_soil_options,
         "Number of Axial Thrust Force Values Determined from Input Data = 1"},
        {"a bending-stiffness-only run of an elastic section with thrusts",
         With_Before_End(test::Repro_File("ei-only-elastic-without-thrusts", "in.dat"),
                         "AXIAL THRUST LOADS\n1\n1 0.0\n"),
         "Moment-curvature properties were derived from elastic section properties"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Engine_State();
        const RunResult r = test::Run_Input(c.input);
        EXPECT_LE(r.status, 0) << r.messages;
        EXPECT_TRUE(test::Contains(r.report, c.shows)) << r.report;
    }
}

// The moment-versus-EI files a run writes, in the order of the names list.
std::vector<std::string> Mei_Files_Of(const std::string& input, int& status) {
    Reset_Engine_State();
    std::vector<std::string> files;
    status = test::Run_Input_With_MEI_Files(input, 4, files).status;
    return files;
}

// A section of user-entered curves ahead of a computed one gives it the
// thrusts of its curves: the pipe after it gets the tables the same pipe
// gets on its own at those thrusts (0 and 100000 lb).
TEST(RequiredSections, UserCurvesAheadOfAComputedSectionGiveItTheirThrusts) {
    const std::string both = test::Repro_File("user-ei-then-pipe-without-thrust-section", "in.dat");
    const std::size_t from = both.find("SECTIONS\n");
    const std::string pipe_alone =
        both.substr(0, from) + "SECTIONS\n1\n1\n4\n30.0\n24.0\n0.5\n36000.0\n29000000.0\n" +
        "AXIAL THRUST LOADS\n2\n1 0.0\n2 100000.0\nEND\n";
    int status_both = 0, status_alone = 0;
    const std::vector<std::string> after_curves = Mei_Files_Of(both, status_both);
    const std::vector<std::string> alone = Mei_Files_Of(pipe_alone, status_alone);
    EXPECT_EQ(status_both, 0);
    ASSERT_EQ(status_alone, 0);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(after_curves, alone);
}

}  // namespace
}  // namespace tovak
