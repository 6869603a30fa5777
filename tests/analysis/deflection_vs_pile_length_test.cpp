// Deflection versus pile length of whole runs: the elastic pipe on a uniform
// elastic subgrade under a head shear, every trial length against the
// finite-difference solution of that shortened pile set out here; the
// single-precision length factors and the rule that skips lengths reaching
// too little below the ground surface; a study without a point.
#include <cmath>
#include <string>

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

}  // namespace
}  // namespace tovak
