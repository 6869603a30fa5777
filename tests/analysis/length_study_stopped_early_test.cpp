// How length studies end. The reproducer whose study of load case 3 passes
// the deflection limit at trial length 12, the same loading with the study in
// load case 1 (two load cases follow it), a pile whose last trial length
// passes the limit, and the reproducer whose trial length 19 converges above
// its buckling load reach the study's natural end: a line under the table and
// in the run-message file names the length and why it ended there, and the
// status is that of the run without the study. A rigid pile whose shears
// are lost to rounding (3 ft at 400 increments) ends with warning 360, whose
// notes name the length, why the study ended there and the lengths not
// computed; a stiff short pile solves every length down to 1 ft. Either way
// the rows before it stand (those of the
// same study with the limit lifted), the plot file counts them, and the load
// cases are those of the run without a study.
#include <algorithm>
#include <limits>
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
const char* kShearLost = "repro/length-study-shear-out-of-balance/in.dat";
const char* kTaperedPole = "repro/length-study-tapered-pole-cut-at-full-length/in.dat";
const char* kAboveBuckling = "repro/length-study-trial-above-buckling-load-status0/in.dat";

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

// The study's rows and the rest of the run against the same study with the
// deflection limit lifted (`lifted`, "" for none) and the run without the
// study (`no_study`): the rows are the first of the lifted study's, counted
// by the Line 11 record; the load cases, their summary and the records after
// them are those of the run without the study.
void Expect_Rows_And_Load_Cases(const test::RunResult& r, const std::string& lifted, const std::string& no_study,
                                std::size_t kept) {
    const auto rows = test::Plot_Records(r, "Line 12:");
    ASSERT_EQ(rows.size(), kept);
    const auto counts = test::Plot_Records(r, "Line 11: Num. points on Ytop vs. pile length curve");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(std::stoul(counts[0].substr(0, 5)), kept);
    if (!lifted.empty()) {
        test::Clear_Carried_Over_Records();
        const test::RunResult full = test::Run_Input(lifted);
        const auto all_rows = test::Plot_Records(full, "Line 12:");
        ASSERT_GT(all_rows.size(), rows.size()) << full.messages;
        EXPECT_EQ(rows, std::vector<std::string>(all_rows.begin(), all_rows.begin() + static_cast<long>(kept)));
    }
    test::Clear_Carried_Over_Records();
    const test::RunResult plain = test::Run_Input(no_study);
    EXPECT_EQ(Without_Study_Records(r), Without_Study_Records(plain));
    EXPECT_EQ(test::Block_After(r.report_lines(), "                           Summary of Pile Response(s)", 12),
              test::Block_After(plain.report_lines(), "                           Summary of Pile Response(s)", 12));
}

struct NaturalEnd {
    const char* name;
    std::string input;     // the file whose study passes the deflection limit
    std::string lifted;    // the same study with the limit lifted ("" none)
    std::string no_study;  // the same file without a study
    int status;            // that of the run without the study
    std::string last_row;  // the table's last row
    std::string end_line;  // the line under the table and in the run-message file
    const char* trial_line;  // the run-message line of the trial length that passed
    std::size_t rows;
};

std::vector<NaturalEnd> Natural_Ends() {
    const std::string at_limit = test::Test_Data(kAtLimit);
    const std::string case3_study = "3 1 30000.0 120000.0 100000.0 0\n";
    const std::string case3_plain = "3 1 30000.0 120000.0 100000.0 1\n";
    const std::string lifted_limit = "MaxDeflection 100.0\n";
    // The 30-kip case first, with the study; the two cases after it clear
    // the warning counts of the cases before.
    const std::string first =
        Replaced(Replaced(at_limit, "1 1 10000.0 0.0 100000.0 1\n", "1 1 30000.0 120000.0 100000.0 0\n"), case3_study,
                 "3 1 10000.0 0.0 100000.0 1\n");
    // A clay whose strength passes 1,250 psf above the tip (warning 3041):
    // the run ends with that warning's identifier, as without the study.
    const std::string strong = Replaced(at_limit, "50.0 1200.0 0.01\n", "50.0 1500.0 0.01\n");
    // The ground 21.5 ft below the head: trial length 12 (27 ft) is the last
    // that reaches 5 % of the pile below the ground, and it passes the limit.
    std::string deep = Replaced(Replaced(Replaced(at_limit, "1 0.0 70.0\n", "1 21.5 70.0\n"), "MaxDeflection 2.0\n",
                                         lifted_limit),
                                "PrintPYCurves YES", "PrintPYCurves NO");
    deep = Replaced(Replaced(deep, "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 20.0\n", ""),
                    "LOADING\n3\n1 1 10000.0 0.0 100000.0 1\n2 1 20000.0 0.0 100000.0 1\n" + case3_study,
                    "LOADING\n1\n1 1 300.0 0.0 10000.0 0\n");
    const std::string soft_end =
        "Trial length 12 (27 ft) passed the deflection limit of 2 in, its pile-head deflection 2.10683 in; the "
        "shorter lengths were not solved.";
    const char* soft_row = "    30.0000     1.8221018      2816572.        30000.";
    // The study of the 3-kip case at a tenth of the loads: trial length 19
    // (6 ft) converges above its buckling load (a head of -5.33 in against
    // the shear), as would the 3-ft one; the 18 rows before it stand.
    const std::string buckles = test::Test_Data(kAboveBuckling);
    return {
        {"soft clay, case 3: trial length 12 passes the limit", at_limit, Replaced(at_limit, "MaxDeflection 2.0\n", lifted_limit),
         Replaced(at_limit, case3_study, case3_plain), 0, soft_row, soft_end,
         "Computing lateral response of pile for load case number 3, trial length 12", 11},
        {"soft clay, the study in case 1 with two cases after it", first,
         Replaced(first, "MaxDeflection 2.0\n", lifted_limit),
         Replaced(first, "1 1 30000.0 120000.0 100000.0 0\n", "1 1 30000.0 120000.0 100000.0 1\n"), 0, soft_row,
         soft_end, "Computing lateral response of pile for load case number 1, trial length 12", 11},
        {"stronger clay: warning 3041 keeps its identifier", strong, Replaced(strong, "MaxDeflection 2.0\n", lifted_limit),
         Replaced(strong, case3_study, case3_plain), -3041, "",
         "Trial length 12 (27 ft) passed the deflection limit of 2 in, its pile-head deflection 2.03704 in; the "
         "shorter lengths were not solved.",
         "Computing lateral response of pile for load case number 3, trial length 12", 11},
        {"ground 21.5 ft down: the shortest length passes the limit", deep, "",
         Replaced(deep, "1 1 300.0 0.0 10000.0 0\n", "1 1 300.0 0.0 10000.0 1\n"), 0,
         "    30.0000     0.1592032        80201. -1546.8045852",
         "Trial length 12 (27 ft) passed the deflection limit of 100 in, its pile-head deflection 148.815 in; it was "
         "the shortest length of the study.",
         "Computing lateral response of pile for load case number 1, trial length 12", 11},
        {"soft clay, a tenth of the loads: trial length 19 lies above its buckling load", buckles, "",
         Replaced(buckles, "3 1 3000.0 12000.0 100000.0 0\n", "3 1 3000.0 12000.0 100000.0 1\n"), 0,
         "     9.0000     0.6701419       113383. -3943.6043281",
         "Trial length 19 (6 ft) has no stable deflected shape: the axial thrust of 100000 lb lies above its buckling "
         "load; the shorter lengths were not solved.",
         "Computing lateral response of pile for load case number 3, trial length 19", 18},
    };
}

TEST(LengthStudyNaturalEnd, ALineUnderTheTableAndNoWarning) {
    for (const NaturalEnd& c : Natural_Ends()) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Stopped Early")) << r.report;
        EXPECT_FALSE(test::Contains(r.report, "Runtime Error")) << r.report;
        const auto lines = r.report_lines();
        // The table's last row, a blank line and the line of the end.
        if (!c.last_row.empty()) {
            EXPECT_TRUE(test::Has_Block(lines, {c.last_row, "", c.end_line})) << r.report;
        } else {
            EXPECT_TRUE(test::Has_Line(lines, c.end_line)) << r.report;
        }
        EXPECT_TRUE(test::Has_Block(r.message_lines(), {c.trial_line, c.end_line})) << r.messages;
        if (c.status == 0) {
            EXPECT_FALSE(test::Contains(r.messages, kWarningsEnded));
        }
        Expect_Rows_And_Load_Cases(r, c.lifted, c.no_study, c.rows);
        test::Clear_Carried_Over_Records();
        EXPECT_EQ(test::Run_Input(c.no_study).status, c.status);
    }
}

struct Stopped {
    const char* name;
    std::string input;     // the file whose study ends early
    std::string no_study;  // the same file without a study
    std::vector<std::string> notes;
    std::size_t rows;  // rows of the study kept
};

std::vector<Stopped> Stopped_Studies() {
    const std::string shear = test::Test_Data(kShearLost);
    return {
        {"rigid pile at 400 increments: trial length 18 loses its shears to rounding",
         shear,
         Replaced(shear, "1 1 10000.0 0.0 0.0 0\n", "1 1 10000.0 0.0 0.0 1\n"),
         {"Length study of load case 1, trial length 18 of 20: pile length 3 ft, out of force balance.",
          "  Horizontal forces off by 0.00505 of the applied loads, above 0.001; trial lengths 19 to 20 were not "
          "computed.",
          "  Pile lengths of the trial lengths not computed: 2 ft to 1 ft, 1 ft apart."},
         17},
    };
}

TEST(LengthStudyStoppedEarly, WarningRowsKeptAndLoadCasesUnchanged) {
    for (const Stopped& c : Stopped_Studies()) {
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
        EXPECT_TRUE(test::Has_Block(lines, summary)) << r.report;
        EXPECT_TRUE(test::Has_Line(r.message_lines(), kWarningsEnded));
        EXPECT_TRUE(test::Has_Line(lines, std::string("The analysis ended normally. ")));
        // The run went on: no error block, the summary of all cases follows.
        EXPECT_FALSE(test::Contains(r.report, "Runtime Error")) << r.report;
        EXPECT_FALSE(test::Contains(r.messages, "Runtime Error"));
        EXPECT_FALSE(test::Contains(r.report, "passed the deflection limit"));
        Expect_Rows_And_Load_Cases(r, "", c.no_study, c.rows);
        test::Clear_Carried_Over_Records();
        EXPECT_EQ(test::Run_Input(c.no_study).status, 0);
    }
}

// Every row of the two stiff piles against the rigid pile on uniform springs
// under a head shear H: y = 4 H / (Es L), the largest moment 4 H L / 27 (at
// a third of the length) and the largest shear H at the head, with Es = k b =
// 50 x 36 = 1800 psi. The finite-difference model differs by its
// discretisation (0.05 %); the moments of the shortest rows kept, from second
// differences of nearly straight deflections, by up to 0.25 %; the largest
// shears, from third differences, by 1e-2 lb or the rounding of deflections
// to the last bit of the head's, 2 EI eps y / h^3 (EI = 2.9e13 lb-in^2;
// 1.8 lb of 13.7 at 1 ft and 100 increments). With the head equations
// eliminated in their rows' order the short pile lost its rows from 5 ft on
// (its head 0.4 % low, 4 ft 3 % high, 3 ft 24 % low, 2 ft with the wrong
// sign) and the rigid pile from 14 ft on (a largest shear of 10,097 lb, 13 ft
// one of 10,205 lb); the rigid pile at 400 increments now keeps its rows to
// 4 ft, its 3-ft row out of force balance by the sweep's own rounding.
TEST(LengthStudyStoppedEarly, StiffPileRowsAgainstTheRigidPile) {
    const struct {
        const char* file;
        std::size_t rows;
        int increments;
    } cases[] = {{kSmallPivot, 20, 100}, {kShearLost, 17, 400}};
    constexpr double H = 10000.0, Es = 1800.0, EI = 2.9e13;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(test::Test_Data(c.file));
        const auto rows = test::Plot_Records(r, "Line 12:");
        ASSERT_EQ(rows.size(), c.rows);
        for (const std::string& row : rows) {
            const auto v = test::Record_Numbers(row, 0, 4);
            const double L = v[0];
            SCOPED_TRACE(L);
            EXPECT_NEAR(v[1] / (4.0 * H / (Es * L)), 1.0, 1e-3);
            EXPECT_NEAR(v[2] / (4.0 * H * L / 27.0), 1.0, 3e-3);
            // The head carries the largest shear.
            const double h = L / c.increments;
            const double rounding = 2.0 * EI * std::numeric_limits<double>::epsilon() * v[1] / (h * h * h);
            EXPECT_NEAR(v[3], H, std::max(1e-2, rounding));
        }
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
        {kSmallPivot, {"   20"}},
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

// Studies of tapered and uniform piles, free and fixed heads, against the
// rows a build that did not judge the horizontal balance printed (revision
// 9b49073): every one of its rows is printed, the same numbers. The counts
// and rows below were read from the Line 12 records of the plot files of
// these very inputs run by tovak-run built from 9b49073. The tapered poles'
// rows have since moved with the head rows, which now take the taper (EI'
// y'' in the head shear): by 0.9 % at most, so they are held to 1 % of that
// build's numbers; the uniform ones to their last printed digit, which the
// head equations solved with pivoting move on the 2-ft trial. A uniform
// rigid pile at 400 increments, whose head equations that build eliminated
// in their rows' order, printed 11 rows, its shears lost to rounding from 14
// ft on (its 15-ft row 1.4e-4 off the rigid pile's moment): it now keeps 17,
// to 4 ft, and ends under warning 360 where the sweep itself loses its
// shears to rounding.
// The full length is the load case's own solution: its row is the case's
// head deflection, largest moment and largest shear (its Line 13 record).
TEST(LengthStudyRows, EveryRowOfTheStudyWithoutTheHorizontalBalance) {
    const std::string pole = test::Test_Data(kTaperedPole);
    const std::string load = "1 1 5000 0.0 0.0 0\n", fixed = "1 2 5000 0.0 0.0 0\n";
    const std::string taper = "16\n14\n201.06193\n153.93804\n3216.9909\n1885.741\n";
    const std::string widening = "14\n16\n153.93804\n201.06193\n1885.741\n3216.9909\n";
    const std::string uniform = "16\n16\n201.06193\n201.06193\n3216.9909\n3216.9909\n";
    const std::string clay = "1 0.0 50\n50.0 400.0 0.02\n50.0 1200.0 0.01\n";
    const std::string subgrade = "13 0.0 50\n50.0 100\n50.0 100\n";
    const struct {
        const char* name;
        std::string input;
        std::size_t earlier_rows;  // rows 9b49073 printed
        std::size_t rows;          // rows printed now
        const char* last_row;      // 9b49073's record of a row printed now (the last), its four numbers
        double tolerance = 1e-2;   // relative, its numbers against that build's
        std::size_t row = 0;       // the row last_row is (0: the last)
    } cases[] = {
        {"16-to-14-in pole, free head", pole, 20, 20,
         "  2.4000006E+01  3.7882130E-01  1.7769798E+04  5.0000000E+03"},
        {"16-to-14-in pole, fixed head", Replaced(pole, load, fixed), 20, 20,
         "  2.4000006E+01  9.5852372E-02 -6.0114858E+04  5.0000000E+03"},
        {"16-to-14-in pole, head deflection and slope", Replaced(pole, load, "1 5 0.2 0.0 0.0 0\n"), 20, 20,
         "  2.4000006E+01  2.0000000E-01 -1.2543217E+05  1.0485710E+04"},
        {"16-to-14-in pole standing 10 ft above the ground", Replaced(pole, "13 0.0 50\n", "13 10.0 50\n"), 15, 15,
         "  1.4400001E+02  3.6262051E+01  6.0442437E+05 -3.9066120E+04"},
        {"16-to-14-in pole in soft clay", Replaced(pole, subgrade, clay), 18, 18,
         "  7.1999989E+01  5.1378933E+00  7.6607392E+04  5.0000000E+03"},
        {"14-to-16-in pole, fixed head, thrust 20 kips", Replaced(Replaced(pole, taper, widening), load,
                                                                  "1 2 5000 0.0 20000.0 0\n"),
         20, 20, "  2.4000006E+01  9.5011515E-02 -5.9228234E+04  5.0000000E+03"},
        {"uniform 16-in pole, free head", Replaced(pole, taper, uniform), 20, 20,
         "  2.4000006E+01  3.7885884E-01  1.7771612E+04  5.0000000E+03", 1e-7},
        {"uniform 16-in pole, fixed head", Replaced(Replaced(pole, taper, uniform), load, fixed), 20, 20,
         "  2.4000006E+01  9.5365628E-02 -5.9811735E+04  5.0000000E+03", 1e-7},
        {"uniform rigid pile at 400 increments", test::Test_Data(kShearLost), 11, 17,
         "  1.8000000E+02  1.2347938E-01  2.6667351E+05  9.9999998E+03", 2e-4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        const test::RunResult r = test::Run_Input(c.input);
        const bool all = c.rows == c.earlier_rows;
        EXPECT_EQ(r.status, all ? 0 : -kLengthStudyStoppedWarning) << r.messages;
        EXPECT_EQ(test::Contains(r.report, "out of moment balance") || test::Contains(r.report, "out of force balance"), !all)
            << r.report;
        EXPECT_FALSE(test::Contains(r.report, "No computations for top deflection")) << r.report;
        const auto rows = test::Plot_Records(r, "Line 12:");
        ASSERT_EQ(rows.size(), c.rows) << r.messages;
        const auto got = test::Record_Numbers(rows[(c.row != 0 ? c.row : c.rows) - 1], 0, 4);
        const auto earlier = test::Record_Numbers(c.last_row, 0, 4);
        EXPECT_EQ(got[0], earlier[0]);
        for (int k = 1; k < 4; ++k) EXPECT_NEAR(got[k] / earlier[k], 1.0, c.tolerance) << k;
        const auto counts = test::Plot_Records(r, "Line 11: Num. points on Ytop vs. pile length curve");
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(std::stoul(counts[0].substr(0, 5)), c.rows);
        // Row 1 against the load case: head deflection, moment and shear.
        const auto summary = test::Plot_Records(r, "Line 13:");
        ASSERT_EQ(summary.size(), 1u);
        const auto first = test::Record_Numbers(rows.front(), 0, 4);
        const auto own = test::Record_Numbers(summary[0], 0, 4);
        EXPECT_EQ(first[1], own[1]);
        EXPECT_EQ(first[2], own[2]);
        EXPECT_EQ(first[3], own[3]);
    }
}

}  // namespace
}  // namespace tovak
