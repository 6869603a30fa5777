// Analysis modes whose series of steps stop early: the reproducers of a
// pushover, a pile-head stiffness matrix and a buckling analysis that each
// pass the deflection limit, and variants of them (a fixed-head series that
// reaches the iteration limit after a complete free-head one, buckling trials
// that stop after six recorded ones). Each run ends with the warning of its
// analysis, whose notes name the step, the limit and what was not computed;
// the run-message file says the run ended with warnings; the failure block
// names each value by what it is; and what was computed before the stop
// stands: the load cases and every step record kept are those of the same
// file run with the limit lifted, in which every step converges.
#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_results.h"
#include "analysis/mode_run.h"
#include "engine/report/channels.h"
#include "engine/warning_log.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;

const char* kPushover = "repro/pushover-stops-early-status0/in.dat";
const char* kStiffness = "repro/stiffness-matrix-stops-early-status0/in.dat";
const char* kBuckling = "repro/buckling-first-trial-fails-status0/in.dat";

const std::string kWarningsEnded =
    "The analysis ended with one or more warning messages. See the output report file for more details.";

std::string Lifted_Deflection_Limit(const std::string& input) {
    return Replaced(input, "MaxDeflection 1.0\n", "MaxDeflection 100.0\n");
}

// The plot records through the summary of the load cases (its last Line 13
// record), without line 1, which carries the stiffness-matrix switch.
std::vector<std::string> Load_Case_Records(const test::RunResult& r) {
    const std::vector<std::string> lines = r.plot_lines();
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("Line 13:") != std::string::npos) end = i + 1;
    if (end < 2) return {};
    return std::vector<std::string>(lines.begin() + 1, lines.begin() + static_cast<long>(end));
}

struct Case {
    const char* name;
    std::string input;   // the file whose analysis stops
    std::string lifted;  // the same file with the limit lifted
    int warning;         // the analysis's warning; the status is its negation
    std::vector<std::vector<std::string>> blocks;  // report lines that stand together
    std::vector<std::string> notes;  // the warning's notes: per stopped series the step, then indented lines
    const char* step_label;                        // the analysis's record of a computed step
    std::size_t steps_kept;
    const char* count_label;  // the record that counts the steps ("" none), and how it starts
    std::string counts;
};

std::vector<Case> Cases() {
    const std::string pushover = test::Test_Data(kPushover);
    // Without the length study of the load case, whose shortest pile does not
    // converge in 30 iterations either.
    const std::string fixed_stops = Replaced(
        Replaced(Replaced(Lifted_Deflection_Limit(pushover), "Iterations 100\n", "Iterations 30\n"), "5\n2.0\n0.1\n",
                 "5\n5.0\n0.1\n"),
        "1 1 1000.0 0.0 0.0 0\n", "1 1 1000.0 0.0 0.0 1\n");
    const std::string stiffness = test::Test_Data(kStiffness);
    const std::string buckling = test::Test_Data(kBuckling);
    const std::string six_trials = Replaced(buckling, "0\n10\n40000.0\n", "0\n10\n22000.0\n");
    return {
        {"pushover of both heads: the free-head step 3 passes the limit, the fixed-head series is still computed",
         pushover,
         Lifted_Deflection_Limit(pushover),
         357,
         {{"Error in computing pile pushover analysis", "i_Pushover_Analysis = 3", "Iteration Count = 11", "",
           "Deflection  =        1.05000", "Moment      =          0.000"},
          {"Error in computing pile pushover analysis", "i_Pushover_Analysis = 8", "Iteration Count = 11", "",
           "Deflection  =        1.05000", "Slope       =        0.00000"}},
         {"Pushover step 3: free head, pile-head deflection 1.05 in.",
          "  Passed the deflection limit of 1 in at iteration 11; free-head steps 4 to 5 were not computed.",
          "Pushover step 8: fixed head, pile-head deflection 1.05 in.",
          "  Passed the deflection limit of 1 in at iteration 11; fixed-head steps 9 to 10 were not computed."},
         "Line 17:",
         4,
         "Line 16:",
         "    2    2    2"},
        {"pushover of both heads: the fixed-head step 8 reaches the iteration limit, the free-head series stands",
         fixed_stops,
         Replaced(fixed_stops, "Iterations 30\n", "Iterations 100\n"),
         357,
         {{"Error in computing pile pushover analysis", "i_Pushover_Analysis = 8", "Iteration Count = 31", "",
           "Deflection  =        2.55000", "Slope       =        0.00000"}},
         {"Pushover step 8: fixed head, pile-head deflection 2.55 in.",
          "  Reached the iteration limit of 30 without converging; fixed-head steps 9 to 10 were not computed."},
         "Line 17:",
         7,
         "Line 16:",
         "    5    2    2"},
        {"stiffness matrix: step 1 passes the limit, no stiffness table",
         stiffness,
         Lifted_Deflection_Limit(stiffness),
         358,
         {{"A computational error occurred when computing the pile-head stiffness matrix", "", "Loading step = 1",
           "Iteration Count = 11", "", "Deflection  =        1.00000", "Slope       =        0.00000"}},
         {"Pile-head stiffness step 1 of 10: zero rotation, pile-head deflection 1 in.",
          "  Passed the deflection limit of 1 in at iteration 11; steps 2 to 10 were not computed."},
         "Line 15:",
         0,
         "",
         ""},
        {"buckling: trial 1 passes the limit, no capacity is estimated",
         buckling,
         Lifted_Deflection_Limit(buckling),
         359,
         {{"No computations for pile buckling were successful."},
          {"Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials recorded)"}},
         {"Pile buckling trial 1 of 10: axial thrust 0 lb.",
          "  Passed the deflection limit of 1 in at iteration 11; trials 2 to 10 were not computed.",
          "  Axial thrusts of the trials not computed: 111111 lb to 1e+06 lb, 111111 lb apart."},
         "Line 18:",
         0,
         "Line 11:",
         "    0"},
        {"buckling: trial 7 passes the limit, the six trials before it are fitted",
         six_trials,
         Lifted_Deflection_Limit(six_trials),
         359,
         {{"Maximum axial thrust from analysis                     =      555556.  lb", "",
           "Axial Buckling capacity is limited by the peak axial thrust reached in the buckling analysis."}},
         {"Pile buckling trial 7 of 10: axial thrust 666667 lb.",
          "  Passed the deflection limit of 1 in at iteration 14; trials 8 to 10 were not computed.",
          "  Axial thrusts of the trials not computed: 777778 lb to 1e+06 lb, 111111 lb apart."},
         "Line 18:",
         6,
         "Line 17:",
         "    6  5.5555556E+05"},
    };
}

TEST(ModesStoppedEarly, WarningStatusAndWhatStands) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, -c.warning) << r.messages;
        const auto lines = r.report_lines();
        for (const auto& block : c.blocks) EXPECT_TRUE(test::Has_Block(lines, block)) << block.front();
        // Every step of these series is driven by a deflection.
        for (const std::string& l : lines) EXPECT_NE(l.rfind("Shear Force =", 0), 0u) << l;

        // The summary: the count, the text and the notes of the warning.
        const auto series = std::count_if(c.notes.begin(), c.notes.end(),
                                          [](const std::string& n) { return n.rfind("  ", 0) != 0; });
        std::vector<std::string> summary = {"The following warning was reported " + std::to_string(series) + " times",
                                            ""};
        for (std::string_view l : Warning_Text(c.warning)) summary.emplace_back(l);
        summary.insert(summary.end(), c.notes.begin(), c.notes.end());
        summary.push_back("");
        EXPECT_TRUE(test::Has_Block(lines, summary));
        EXPECT_TRUE(test::Has_Line(r.message_lines(), kWarningsEnded));

        test::Clear_Carried_Over_Records();
        const test::RunResult full = test::Run_Input(c.lifted);
        ASSERT_EQ(full.status, 0) << full.messages;
        const auto kept = Load_Case_Records(r);
        EXPECT_FALSE(kept.empty());
        EXPECT_EQ(kept, Load_Case_Records(full));
        const auto steps = test::Plot_Records(r, c.step_label);
        const auto all_steps = test::Plot_Records(full, c.step_label);
        EXPECT_EQ(steps.size(), c.steps_kept);
        EXPECT_GT(all_steps.size(), steps.size());
        for (const std::string& s : steps)
            EXPECT_NE(std::find(all_steps.begin(), all_steps.end(), s), all_steps.end()) << s;
        if (*c.count_label) {
            const auto counts = test::Plot_Records(r, c.count_label);
            ASSERT_FALSE(counts.empty());
            EXPECT_EQ(counts.back().substr(0, c.counts.size()), c.counts);
        }
    }
}

// The last lines of a failure block name the step's two values by its head
// condition type, whatever the analysis.
TEST(ModesStoppedEarly, FailureBlockNamesTheValuesOfTheHeadCondition) {
    struct Row {
        int type;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {1, {"Shear Force =       1000.000", "Moment      =       2000.000", ""}},
        {2, {"Shear Force =       1000.000", "Slope       =     2000.00000", ""}},
        {3, {"Shear Force =       1000.000", "Rot. Rest.  =   2.000000E+03", ""}},
        {4, {"Deflection  =     1000.00000", "Moment      =       2000.000", ""}},
        {5, {"Deflection  =     1000.00000", "Slope       =     2000.00000", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        test::RunDirectory d;
        const std::string path = (d.path() / "block.out").string();
        Open_Output_Channel(Report, path);
        Print_Step_Condition_Values(row.type, 1000.0, 2000.0);
        Close_Channel(Report);
        EXPECT_EQ(test::Split_Lines(test::Read_File(path)), row.lines);
    }
}

}  // namespace
}  // namespace tovak
