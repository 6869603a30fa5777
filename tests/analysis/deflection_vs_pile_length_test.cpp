// Deflection versus pile length of whole runs: the elastic pipe on a uniform
// elastic subgrade under a head shear, every trial length against the
// finite-difference solution of that shortened pile set out here; the
// single-precision length factors and the rule that skips lengths reaching
// too little below the ground surface; a study without a point; a study
// that ends at the first length past its buckling load; the modes after a
// study.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/fd_pile_model.h"
#include "analysis/mode_run.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

using test::ModeRun;

constexpr int kIncrements = 100;
constexpr double kShear = 10000.0;

// The pile with its single soil layer starting `ground_ft` below the head,
// one case of head shear with the study asked for (last field 0).
ModeRun Study_Run(double ground_ft) {
    ModeRun m;
    m.run.increments = kIncrements;
    m.run.soil = "SOIL LAYERS\n1\n13 " + test::Num(ground_ft) + " " + test::Num(ground_ft + 70.0) + "\n50.0 500.0\n50.0 500.0\n";
    m.run.loads = "1 1 " + test::Num(kShear) + " 0.0 0.0 0\n";
    return m;
}

// f(k) = 1 - 0.05 k in single precision.
double Factor(int k) {
    const float f = 1.0f - static_cast<float>(k) * 0.05f;
    return f;
}

TEST(DeflectionVsPileLength, EveryTrialLengthIsTheSolutionOfTheShortenedPile) {
    const auto r = Study_Run(0.0).Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto l11 = test::Plot_Records(r, "Line 11:");
    ASSERT_EQ(l11.size(), 1u);
    EXPECT_EQ(l11[0].substr(0, 5), "   20");
    const auto l12 = test::Plot_Records(r, "Line 12:");
    ASSERT_EQ(l12.size(), 20u);
    EXPECT_EQ(Factor(19), 0.050000011920928955);
    const auto lines = r.report_lines();
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k + 1);
        const auto v = test::Record_Numbers(l12[static_cast<std::size_t>(k)], 0, 4);
        const double Lk = Factor(k) * test::kModePileLength;
        EXPECT_NEAR(v[0], Lk, 1e-6 * Lk);
        // The springs of the nodes of the shortened pile: the engine halves
        // nothing, every node has k b.
        const test::FdPile pile{.EI = test::kModePileEI, .Es = test::kModePileEs, .L = Lk, .increments = kIncrements};
        const double y = pile.Head_Deflection(0.0, kShear);
        EXPECT_NEAR(v[1] / y, 1.0, 1e-6);
        EXPECT_GT(v[2] * y, 0.0);  // the moment of largest magnitude bends the pile the way it deflects
        EXPECT_NEAR(v[3], kShear, 1e-6 * kShear);  // the head carries the largest shear
        // Report row: the length in feet in 11 columns, then deflection,
        // moment and shear in 14 each.
        const std::string length = Real_Number_Field(Lk / 12.0, 11);
        bool found = false;
        for (const std::string& l : lines) found = found || (l.size() == 11 + 3 * 14 && l.rfind(length, 0) == 0);
        EXPECT_TRUE(found) << length;
    }
    EXPECT_TRUE(test::Has_Line(lines, "Boundary Condition Type 1, Shear and Moment"));
    EXPECT_TRUE(test::Has_Line(lines, "Shear      = " + Format_Fixed(kShear, 15, 0) + "  lb"));
    EXPECT_TRUE(test::Has_Line(lines, "Axial Load = " + Format_Fixed(0.0, 15, 0) + "  lb"));
    EXPECT_TRUE(test::Has_Line(lines, "    feet         inches        ln-lbs          lbs "));
}

// Trial lengths that would reach less than 5 % of the full length below the
// ground surface are skipped: with the ground 30 % below the head trials 1
// to 13 are solved; with 20 %, the factor 0.25 of trial 16 lies just below
// 0.2 + 0.05000000074505806, so trials 1 to 15.
TEST(DeflectionVsPileLength, LengthsTooShortBelowTheGroundAreSkipped) {
    struct Case {
        double ground_ft;
        int points;
    };
    for (const Case& c : {Case{18.0, 13}, Case{12.0, 15}}) {
        SCOPED_TRACE(c.ground_ft);
        const auto r = Study_Run(c.ground_ft).Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        const auto l12 = test::Plot_Records(r, "Line 12:");
        ASSERT_EQ(l12.size(), static_cast<std::size_t>(c.points));
        const auto last = test::Record_Numbers(l12.back(), 0, 4);
        EXPECT_NEAR(last[0], Factor(c.points - 1) * test::kModePileLength, 1e-4);
    }
}

// No length within the limits (every trial converges with the head beyond the
// deflection limit): the no-success lines and a Line 11 record of 0 points.
TEST(DeflectionVsPileLength, NoPointGivesTheNoSuccessLines) {
    ModeRun m = Study_Run(0.0);
    m.run.max_deflection_in = 1.0e-6;
    const auto r = m.Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(test::Has_Line(r.report_lines(),
                               "No computations for top deflection vs. pile length were successful for this load case."));
    const auto l11 = test::Plot_Records(r, "Line 11:");
    ASSERT_EQ(l11.size(), 1u);
    EXPECT_EQ(l11[0].substr(0, 5), "    0");
    EXPECT_TRUE(test::Plot_Records(r, "Line 12:").empty());
}

// A trial length is tested against its buckling load as a load case is.
// The pipe on k = 20 pci under a thrust of 3,000 kips: the critical thrusts
// of the trial lengths, from the determinant of each shortened
// finite-difference pile, fall below it first at trial length 14 (21 ft,
// 2,513 kips; 24 ft buckles at 3,256 kips). So the study keeps trial lengths
// 1 to 13, each the solution of its shortened pile at the thrust (to 1e-6),
// and ends with its line at trial length 14; the load case alone on a pile of
// 21 ft stops with run-time error 52, and on one of 24 ft is solved to the
// study's last row. Both sides of the cut are tested by the one rule.
TEST(DeflectionVsPileLength, StudyEndsAtTheFirstTrialLengthAboveItsBucklingLoad) {
    constexpr double kThrust = 3.0e6;
    constexpr double kStiffK = 20.0;
    constexpr int kCut = 14;  // the first trial length past its buckling load
    const auto pile = [](int k) {
        return test::FdPile{.EI = test::kModePileEI, .Es = kStiffK * 24.0, .L = Factor(k) * test::kModePileLength,
                            .increments = kIncrements};
    };
    // The reference's own margins: every kept length 8 % or more above the
    // thrust, the cut one 16 % below it (a scan in steps of 3 kips, finer
    // than the gap of any two buckling loads of these piles).
    for (int k = 0; k < kCut - 1; ++k) EXPECT_GT(pile(k).Critical_Thrust(2.0 * kThrust), 1.08 * kThrust) << k + 1;
    EXPECT_LT(pile(kCut - 1).Critical_Thrust(2.0 * kThrust), 0.84 * kThrust);

    const auto run = [&](double length_ft, int study_flag) {
        ModeRun m;
        m.run.increments = kIncrements;
        m.run.pile_length_ft = length_ft;
        m.run.soil = test::Elastic_Subgrade_Layer(false, kStiffK, kStiffK);
        m.run.loads = "1 1 " + test::Num(kShear) + " 0.0 " + test::Num(kThrust) + " " + std::to_string(study_flag) + "\n";
        return m.Run();
    };
    const test::RunResult r = run(60.0, 0);
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto rows = test::Plot_Records(r, "Line 12:");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCut - 1));
    for (int k = 0; k < kCut - 1; ++k) {
        SCOPED_TRACE(k + 1);
        const auto v = test::Record_Numbers(rows[static_cast<std::size_t>(k)], 0, 4);
        EXPECT_NEAR(v[1] / pile(k).Head_Deflection(kThrust, kShear), 1.0, 1e-6);
    }
    const std::string end_line =
        "Trial length 14 (21 ft) has no stable deflected shape: the axial thrust of 3e+06 lb lies above its "
        "buckling load; the shorter lengths were not solved.";
    EXPECT_TRUE(test::Has_Line(r.report_lines(), end_line)) << r.report;
    // In the run-message file, right after the progress line of that length.
    const auto messages = r.message_lines();
    const auto trial = std::find(messages.begin(), messages.end(),
                                 "Computing lateral response of pile for load case number 1, trial length 14");
    ASSERT_NE(trial, messages.end()) << r.messages;
    ASSERT_NE(trial + 1, messages.end());
    EXPECT_EQ(*(trial + 1), end_line);
    EXPECT_FALSE(test::Contains(r.messages, "trial length 15"));

    const test::RunResult cut = run(Factor(kCut - 1) * 60.0, 1);
    EXPECT_EQ(cut.status, 252) << cut.messages;
    EXPECT_TRUE(test::Has_Line(cut.report_lines(), "**** Runtime Error No. 52 ****"));
    const test::RunResult kept = run(Factor(kCut - 2) * 60.0, 1);
    ASSERT_EQ(kept.status, 0) << kept.messages;
    const auto nodes = test::Plot_Records(kept, "Line 10(");
    ASSERT_FALSE(nodes.empty());
    const double head = test::Record_Numbers(nodes[0], 0, 2)[1];
    EXPECT_NEAR(head / test::Record_Numbers(rows.back(), 0, 4)[1], 1.0, 1e-9);
}

}  // namespace
}  // namespace tovak

namespace tovak {
namespace {

// What a run prints after its load cases and their studies: the report
// from the summary of the responses on (the stiffness matrix, the pushover,
// the buckling) and the plot records that follow the studies' (13 on).
struct AfterTheCases {
    std::string report;
    std::vector<std::string> plot;
};

AfterTheCases After_The_Cases(const test::RunResult& r) {
    AfterTheCases a;
    const std::size_t from = r.report.find("Summary of Pile Response(s)");
    if (from != std::string::npos) a.report = r.report.substr(from);
    for (const std::string& line : r.plot_lines())
        if (!test::Contains(line, "Line 11:") && !test::Contains(line, "Line 12:") &&
            (test::Contains(line, "Line 1") || test::Contains(line, "Line 2")))
            a.plot.push_back(line);
    return a;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A study leaves the modes that follow the load cases the full pile's node
// loads: the stiffness matrix, the pushover and the buckling print the same
// with the study asked for (flag 0) as without it (flag 1), under a
// distributed load (the matrix and the pushover of the study's last, shortest
// trial length differed: K22 13124 against 15483) and under soil movement.
TEST(DeflectionVsPileLength, ModesAfterAStudyPrintWhatTheyPrintWithoutIt) {
    const std::string movement = Replaced(
        Replaced(test::Test_Data("soil-movement-pile.dat"), "ComputePushover NO", "ComputePushover YES"), "0\nSOIL MOVEMENTS",
        "0\nPILE PUSHOVER ANALYSIS DATA\n2\n2\n6\n0.1\n0.4\n0.7\n1.0\n1.3\n1.6\n0.0\nSOIL MOVEMENTS");
    const struct {
        const char* what;
        std::string with_study, case_line, without_line;
    } cases[] = {
        {"distributed load, matrix, pushover and buckling",
         test::Test_Data("repro/length-study-changes-following-modes/in.dat"),
         "1 1 126.497714 192.78245 208.510406 0\n", "1 1 126.497714 192.78245 208.510406 1\n"},
        {"soil movement, pushover", movement, "1 1 0.0 0.0 0.0 0\n", "1 1 0.0 0.0 0.0 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::Contains(c.with_study, c.case_line));
        test::Clear_Carried_Over_Records();
        const test::RunResult with = test::Run_Input(c.with_study);
        test::Clear_Carried_Over_Records();
        const test::RunResult without = test::Run_Input(Replaced(c.with_study, c.case_line, c.without_line));
        EXPECT_EQ(with.status, without.status) << with.messages;
        ASSERT_TRUE(test::Contains(with.report, "Pile-head Deflection vs. Pile Length")) << with.report;
        ASSERT_TRUE(test::Contains(with.report, "Pushover")) << with.report;
        const AfterTheCases a = After_The_Cases(with), b = After_The_Cases(without);
        ASSERT_FALSE(a.report.empty());
        EXPECT_EQ(a.report, b.report);
        EXPECT_EQ(a.plot, b.plot);
    }
}

}  // namespace
}  // namespace tovak
