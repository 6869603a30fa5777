// Vuggy limestone: the three-part curve against Reese and Nyman's formulas,
// printed and stored, the report block, warning 308, a rock without
// strength, and a shaft in the rock under soft clay against an independent
// solution.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/warning_log.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/soft_clay_reference.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

constexpr double kB = 24.0;
constexpr double kGamma = 50.0 / 1728.0;
constexpr double kClayC = 500.0 / 144.0;
constexpr double kRockTop = 120.0, kRockBottom = 840.0;

// Soft clay 0 .. 10 ft (50 pcf, 500 psf, e50 0.01) over vuggy limestone
// 10 .. 70 ft with qu 1500 .. 2000 psi.
const ClayLayer kClayOverRock[] = {
    {1, 0.0, 10.0, "50.0 500.0 0.01", "50.0 500.0 0.01"},
    {9, 10.0, 70.0, "50.0 1500.0", "50.0 2000.0"},
};

struct Reference {
    double su, z0, y1, p1, y2;
    double P(double y) const {
        if (y < y1) return 2000.0 * su * y;
        if (y <= y2) return p1 + 100.0 * su * (y - y1);
        return 0.5 * kGamma * kB * z0;
    }
};

// At vertical depth xv; at the rock top qu is the mean of the rock's qu and
// twice the clay's c.
Reference Rock_At(double xv) {
    const double qu = xv == kRockTop ? (2.0 * kClayC + 1500.0) / 2.0
                                     : 1500.0 + 500.0 * (xv - kRockTop) / (kRockBottom - kRockTop);
    Reference r{};
    r.su = qu / 2.0;
    r.z0 = xv;
    r.y1 = 0.0004 * kB;
    r.p1 = 0.8 * kB * r.su;
    r.y2 = 0.0024 * kB;
    return r;
}

void Store_Layer(int L) { test::Store_Layer(L, Compute_PY_Vuggy_Limestone); }

ClayRun Clay_Over_Rock() {
    ClayRun run;
    run.layers = {kClayOverRock[0], kClayOverRock[1]};
    run.shears = {20000.0};
    return run;
}

// The printed points (0, y1, fourteen steps, y2) and the stored secants on
// all three branches, against the formulas; y2 is 0.0024 b.
TEST(VuggyLimestoneCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    ClayRun run = Clay_Over_Rock();
    run.printed_depths = {12.0, 40.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        const Reference ref = Rock_At(run.printed_depths[c] * 12.0);
        SCOPED_TRACE(curves[c].line7);
        ASSERT_EQ(curves[c].y.size(), 17u);
        for (int i = 1; i <= 17; ++i) {
            const double y = i == 1 ? 0.0 : ref.y1 + (i - 2) * (ref.y2 - ref.y1) / 15.0;
            const double p = i == 1 ? 0.0 : i == 2 ? 0.8 * kB * ref.su : ref.P(y);
            EXPECT_NEAR(curves[c].y[i - 1], y, 1e-7 * ref.y2) << "point " << i;
            EXPECT_NEAR(curves[c].p[i - 1], p, 1e-7 * kB * ref.su) << "point " << i;
        }
        EXPECT_NEAR(curves[c].p[16], kB * ref.su, 1e-7 * kB * ref.su);  // b su at y2
    }
    // Store mode, nodes 11 (rock top), 13 and 41; a soil movement changes
    // nothing.
    PileNodes.YSoilNode(13) = 0.01;
    for (double m : {0.0, 0.5, 1.0, 3.0, 6.0, 6.5, 20.0}) {
        for (int k : {11, 13, 41}) PileNodes.YNode(k) = -m * Rock_At((k - 1) * 12.0).y1;
        Store_Layer(2);
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        for (int k : {11, 13, 41}) {
            const Reference ref = Rock_At((k - 1) * 12.0);
            const double y = m * ref.y1;
            const double expected = m == 0.0 ? 2000.0 * ref.su : ref.P(y) / y;
            EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-6 * expected) << "node " << k << ", y/y1 " << m;
        }
    }
    PileNodes.YSoilNode(13) = 0.0;
}

// At zero deflection 2000 su / ym whatever the p-multiplier; above it the
// multipliers scale the secant.
TEST(VuggyLimestoneCurves, Multipliers) {
    ASSERT_EQ(test::Run_Input(test::Clay_Input(Clay_Over_Rock())).status, 0);
    const Reference ref = Rock_At(480.0);  // node 41
    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    PileNodes.YNode(41) = 0.0;
    Store_Layer(2);
    EXPECT_NEAR(PileNodes.EsNode(41), 2000.0 * ref.su / 4.0, 1e-9 * ref.su);
    const double y = 2.0 * ref.y1;
    PileNodes.YNode(41) = 4.0 * y;
    Store_Layer(2);
    EXPECT_NEAR(PileNodes.EsNode(41), 2.0 * ref.P(y) / (4.0 * y), 1e-6 * PileNodes.EsNode(41));
    PyModifierProfile.i_Modifier_Points = 0;
}

TEST(VuggyLimestoneReport, BlockInUSUnits) {
    ClayRun run;
    run.layers = {{9, 0.0, 70.0, "50.0 2000.0", "50.0 2000.0"}};
    run.shears = {1000.0};
    run.printed_depths = {10.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const auto at = std::find(lines.begin(), lines.end(), "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 29);
    const std::string fpl = r.report.find(" lb/in") != std::string::npos ? " lb/in" : "lb/in";
    // su = 1000 psi, y1 = 0.0096 in, p1 = 19200 lb/in, y2 = 0.0576 in, b su = 24000.
    const std::vector<std::string> expected = {
        "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =       10.000 ft",
        "Depth below ground surface                             =       10.000 ft",
        "Shaft Diameter                                         =       24.000 in",
        "Uniaxial Compressive Strength                          =     2000.000 psi",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in        p, " + fpl,
        "---------------   ---------------",
        "         0.0000           0.0000",
        "        0.00960           19200.",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)], expected[i]) << i;
    EXPECT_EQ(at[28], "        0.05760           24000.");
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  1.2000000E+02   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in vuggy limestone, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for vuggy limestone rock\n"), std::string::npos);
}

// Warning 308 at each node strictly below the layer top, once per failing
// bound: qu outside 1000 .. 2500 psi (6894.76 .. 17236.89 kPa); none in
// general units.
TEST(VuggyLimestoneErrors, StrengthWarning) {
    ASSERT_EQ(test::Run_Input(test::Clay_Input(Clay_Over_Rock())).status, 0);
    struct Case {
        int units;
        double qu;
        bool warns;
    };
    const Case cases[] = {{1, 999.0, true},     {1, 1000.0, false},     {1, 2500.0, false},
                          {1, 3000.0, true},    {2, 6894.7, true},      {2, 6894.76, false},
                          {2, 17236.89, false}, {2, 17236.9, true},     {3, 10.0, false}};
    // The rock-top node (11) lies on the layer top: never a warning.
    const int below_top = SoilLayerTable.i_BottomNodeInLayer(2) - SoilLayerTable.i_TopNodeInLayer(2);
    for (const Case& c : cases) {
        RunOptions.IUNITS = c.units;
        SoilLayerTable.CohesionOrQu(3) = SoilLayerTable.CohesionOrQu(4) = c.qu;
        WarningLog.i_Warning_Count_By_Id(308) = 0;
        Store_Layer(2);
        EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(308), c.warns ? below_top : 0) << c.units << " " << c.qu;
    }
}

// Without strength the curve's second break is 0 / 0 and every spring 0:
// the rock criteria's input error 62.
TEST(VuggyLimestoneErrors, NoStrengthStopsTheRun) {
    ClayRun run;
    run.layers = {{9, 0.0, 70.0, "50.0 0.0", "50.0 0.0"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, 162);
    const std::vector<std::string> m = r.message_lines();
    const auto at = std::find(m.begin(), m.end(), "**** Input Data Error No. 62 ****");
    ASSERT_NE(at, m.end()) << r.messages;
    ASSERT_GE(m.end() - at, 5);
    EXPECT_EQ(at[2], "Problem:   The input value for compressive strength is less than or equal to zero.");
    EXPECT_EQ(at[4], "Solution:  Check the input values for layer 1");
}

// A shaft in vuggy limestone under 10 ft of soft clay, 20 kips at the head:
// the rock stays on its two lines. Against the independent solution on the
// engine's grid to rounding, on a fine grid within 0.5 %.
TEST(VuggyLimestoneRuns, ShaftInRockUnderSoftClayMatchesAnIndependentSolution) {
    ClayRun run = Clay_Over_Rock();
    run.increments = 500;
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    test::IndependentPile pile = test::Steel_Pipe_Pile(20000.0, [](double y, double x) {
        if (x < kRockTop) return test::Soft_Clay_Static_P(y, x, kClayC, kGamma, 0.01, kB);
        return Rock_At(x).P(y);
    });
    test::Expect_Run_Matches_On_Grids(pile, {{500, 2e-5}, {2880, 5e-3}});
}

// The fixture of this criterion (nonlinear pipe section, printed curves)
// ends normally with both of its curves in the criterion's plot records.
TEST(VuggyLimestoneRuns, FixtureEndsNormally) {
    test::Expect_Fixture_Ends_Normally("shaft-in-vuggy-limestone-under-clay.dat", "vuggy limestone");
}

}  // namespace
}  // namespace tovak
