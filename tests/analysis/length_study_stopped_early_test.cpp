// Length studies that end before their shortest pile: the reproducer whose
// study of load case 3 passes the deflection limit at trial length 12, the
// same loading with the study in load case 1 (two load cases follow it), and
// the stiff short pile whose shorter lengths lose their soil springs to
// rounding (the solution of 5 ft is out of balance, that of 1 ft would meet
// a small pivot of its pile-head equations). Each run ends with warning 360,
// whose notes name the length, why the study ended there and the lengths not
// computed; the rows
// before it stand (those of the same study with the limit lifted), the plot
// file counts them; and the load cases are those of the run without a study.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_results.h"
#include "analysis/mode_run.h"
#include "engine/warning_log.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Replaced;

const char* kAtLimit = "repro/length-study-stops-at-limit-status0/in.dat";
const char* kSmallPivot = "repro/length-study-small-pivot-stops-run/in.dat";

const std::string kWarningsEnded =
    "The analysis ended with one or more warning messages. See the output report file for more details.";

// The plot file without the records of the length studies (Line 11 and 12),
// which a run without a study writes otherwise.
std::vector<std::string> Without_Study_Records(const test::RunResult& r) {
    std::vector<std::string> out;
    for (const std::string& l : r.plot_lines())
        if (l.find("Line 11:") == std::string::npos && l.find("Line 12:") == std::string::npos) out.push_back(l);
    return out;
}

struct Case {
    const char* name;
    std::string input;     // the file whose study ends early
    std::string lifted;    // the same study with the deflection limit lifted ("" none)
    std::string no_study;  // the same file without a study
    std::vector<std::string> notes;
    std::size_t rows;       // rows of the study kept
    const char* count_record;  // its Line 11 record, up to the label
};

std::vector<Case> Cases() {
    const std::string at_limit = test::Test_Data(kAtLimit);
    const std::string case3_study = "3 1 30000.0 120000.0 100000.0 0\n";
    // The 30-kip case first, with the study; the two cases after it clear
    // the warning counts of the cases before.
    const std::string first =
        Replaced(Replaced(at_limit, "1 1 10000.0 0.0 100000.0 1\n", "1 1 30000.0 120000.0 100000.0 0\n"), case3_study,
                 "3 1 10000.0 0.0 100000.0 1\n");
    const std::string pivot = test::Test_Data(kSmallPivot);
    return {
        {"soft clay, case 3: trial length 12 passes the deflection limit",
         at_limit,
         Replaced(at_limit, "MaxDeflection 2.0\n", "MaxDeflection 100.0\n"),
         Replaced(at_limit, case3_study, "3 1 30000.0 120000.0 100000.0 1\n"),
         {"Length study of load case 3, trial length 12 of 20: pile length 27 ft, pile-head deflection 2.10683 in.",
          "  Passed the deflection limit of 2 in at iteration 11; trial lengths 13 to 20 were not computed.",
          "  Pile lengths of the trial lengths not computed: 24 ft to 3 ft, 3 ft apart."},
         11,
         "   11"},
        {"soft clay, the study in case 1 with two cases after it",
         first,
         Replaced(first, "MaxDeflection 2.0\n", "MaxDeflection 100.0\n"),
         Replaced(first, "1 1 30000.0 120000.0 100000.0 0\n", "1 1 30000.0 120000.0 100000.0 1\n"),
         {"Length study of load case 1, trial length 12 of 20: pile length 27 ft, pile-head deflection 2.10683 in.",
          "  Passed the deflection limit of 2 in at iteration 11; trial lengths 13 to 20 were not computed.",
          "  Pile lengths of the trial lengths not computed: 24 ft to 3 ft, 3 ft apart."},
         11,
         "   11"},
        {"stiff short pile: trial length 16 loses its springs to rounding",
         pivot,
         "",
         Replaced(pivot, "1 1 10000.0 0.0 0.0 0\n", "1 1 10000.0 0.0 0.0 1\n"),
         {"Length study of load case 1, trial length 16 of 20: pile length 5 ft, off balance by 0.00276 of the head "
          "load.",
          "  Lost the soil's resistance to rounding against its bending stiffness; trial lengths 17 to 20 were not "
          "computed.",
          "  Pile lengths of the trial lengths not computed: 4 ft to 1 ft, 1 ft apart."},
         15,
         "   15"},
    };
}

TEST(LengthStudyStoppedEarly, WarningRowsKeptAndLoadCasesUnchanged) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, -kLengthStudyStoppedWarning) << r.messages;
        const auto lines = r.report_lines();
        // The summary: the count, the text and the notes of the warning.
        std::vector<std::string> summary = {"The following warning was reported 1 times", ""};
        for (std::string_view l : Warning_Text(kLengthStudyStoppedWarning)) summary.emplace_back(l);
        summary.insert(summary.end(), c.notes.begin(), c.notes.end());
        summary.push_back("");
        EXPECT_TRUE(test::Has_Block(lines, summary));
        EXPECT_TRUE(test::Has_Line(r.message_lines(), kWarningsEnded));
        EXPECT_TRUE(test::Has_Line(lines, std::string("The analysis ended normally. ")));
        // The run went on: no error block, the summary of all cases follows.
        EXPECT_FALSE(test::Contains(r.report, "Runtime Error")) << r.report;
        EXPECT_FALSE(test::Contains(r.messages, "Runtime Error"));
        EXPECT_TRUE(test::Contains(r.report, "Summary of Pile Response(s)"));

        // The study's rows, counted by its Line 11 record.
        const auto rows = test::Plot_Records(r, "Line 12:");
        ASSERT_EQ(rows.size(), c.rows);
        const auto counts = test::Plot_Records(r, "Line 11: Num. points on Ytop vs. pile length curve");
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0].substr(0, 5), c.count_record);
        if (!c.lifted.empty()) {
            test::Clear_Carried_Over_Records();
            const test::RunResult full = test::Run_Input(c.lifted);
            const auto all_rows = test::Plot_Records(full, "Line 12:");
            ASSERT_GT(all_rows.size(), rows.size()) << full.messages;
            EXPECT_EQ(rows, std::vector<std::string>(all_rows.begin(), all_rows.begin() + static_cast<long>(c.rows)));
        }

        // The load cases, their summary and the records after them are those
        // of the run without the study, which ends normally.
        test::Clear_Carried_Over_Records();
        const test::RunResult plain = test::Run_Input(c.no_study);
        ASSERT_EQ(plain.status, 0) << plain.messages;
        EXPECT_EQ(Without_Study_Records(r), Without_Study_Records(plain));
        EXPECT_EQ(test::Block_After(lines, "                           Summary of Pile Response(s)", 12),
                  test::Block_After(plain.report_lines(), "                           Summary of Pile Response(s)", 12));
    }
}

// Every row of the stiff short pile against the rigid pile on uniform
// springs, y = 4 H / (Es L) with Es = k b = 50 x 36 = 1800 psi: the
// finite-difference model differs by its discretisation (0.1 %). Shorter
// piles keep their springs only in the last digits of their equations
// (rounding against EI = 2.9e13 lb-in^2): 5 ft printed 0.4 % low, 4 ft 3 %
// high, 3 ft 24 % low and 2 ft with the wrong sign; none of them is a row.
TEST(LengthStudyStoppedEarly, StiffShortPileRowsAgainstTheRigidPile) {
    test::Clear_Carried_Over_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data(kSmallPivot));
    const auto rows = test::Plot_Records(r, "Line 12:");
    ASSERT_EQ(rows.size(), 15u);
    for (const std::string& row : rows) {
        const auto v = test::Record_Numbers(row, 0, 4);
        SCOPED_TRACE(v[0]);
        EXPECT_NEAR(v[1] / (4.0 * 10000.0 / (1800.0 * v[0])), 1.0, 1e-3);
        EXPECT_NEAR(v[3], 10000.0, 1e-2);  // the head carries the largest shear
    }
}

// Studies of piles whose solutions balance keep every trial length: a
// flexible elastic pile under three load cases, and a pile loaded by
// soil movement alone (the moment of the movement's loads is the whole load).
TEST(LengthStudyStoppedEarly, BalancedStudiesKeepEveryRow) {
    const struct {
        const char* file;
        std::vector<std::string> counts;  // the Line 11 records, up to the label
    } cases[] = {
        {"elastic-subgrade-pile.dat", {"   20", "   20", "   20"}},
        {"soil-movement-pile.dat", {"   20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(test::Test_Data(c.file));
        EXPECT_EQ(r.status, 0) << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Stopped Early"));
        std::vector<std::string> counts;
        for (const std::string& l : test::Plot_Records(r, "Line 11: Num. points on Ytop vs. pile length curve"))
            counts.push_back(l.substr(0, 5));
        EXPECT_EQ(counts, c.counts);
    }
}

}  // namespace
}  // namespace tovak
