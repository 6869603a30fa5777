// Weak rock: the curve against Reese's formulas (near the rock top and deeper
// than three widths, with the depth measured from the top of a run of rock
// layers), printed and stored, the report block, the errors and warnings of
// the criterion, and a drilled shaft socketed in rock under soft clay against
// an independent solution.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/warning_log.h"
#include "engine/report/channels.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/soft_clay_reference.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;

// ---- the reference: Reese's weak-rock curve evaluated from the input by hand

constexpr double kB = 24.0;

// Soft clay 0 .. 10 ft (50 pcf, 500 psf, e50 0.01) over weak rock 10 .. 70 ft:
// qu 500 .. 800 psi, Eir 20000 .. 40000 psi, RQD 30 .. 60 %, k_rm 0.0002 ..
// 0.0004, unit weight 50 pcf throughout.
const ClayLayer kClayOverRock[] = {
    {1, 0.0, 10.0, "50.0 500.0 0.01", "50.0 500.0 0.01"},
    {8, 10.0, 70.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 800.0 40000.0 60.0 0.0004"},
};
constexpr double kRockTop = 120.0, kRockBottom = 840.0;
constexpr double kClayC = 500.0 / 144.0, kGamma = 50.0 / 1728.0;

struct Reference {
    double qu, rqd, Eir, krm, xr;
    double alpha, pur, Mir, yrm, yA;
    double Linear(double y) const { return Mir * y; }
    double Nonlinear(double y) const { return std::min(pur, pur / 2.0 * std::pow(y / yrm, 0.25)); }
    double P(double y) const { return y < yA ? Linear(y) : Nonlinear(y); }
};

Reference Make_Reference(double qu, double rqd, double Eir, double krm, double xr) {
    Reference r{};
    r.qu = qu;
    r.rqd = rqd;
    r.Eir = Eir;
    r.krm = krm;
    r.xr = xr;
    r.alpha = 1.0 - rqd / 150.0;
    if (xr > 3.0 * kB) {
        r.pur = 5.2 * r.alpha * qu * kB;
        r.Mir = 500.0 * Eir;
    } else {
        r.pur = r.alpha * qu * kB * (1.0 + 1.4 * xr / kB);
        r.Mir = Eir * (100.0 + 400.0 * xr / (3.0 * kB));
    }
    r.yrm = krm * kB;
    r.yA = std::pow(r.pur / (2.0 * std::pow(r.yrm, 0.25) * r.Mir), 1.333);
    return r;
}

// The rock of kClayOverRock at vertical depth xv (in). At the rock top qu is
// the mean of the rock's qu and twice the clay's c, RQD the rock's (the clay
// has none), k_rm the lower layer's.
Reference Rock_At(double xv) {
    const double t = (xv - kRockTop) / (kRockBottom - kRockTop);
    const double qu = xv == kRockTop ? (2.0 * kClayC + 500.0) / 2.0 : 500.0 + 300.0 * t;
    return Make_Reference(qu, 30.0 + 30.0 * t, 20000.0 + 20000.0 * t, 0.0002 + 0.0002 * t, xv - kRockTop + 1e-8);
}

// Store mode over layer L of the node grid the run left.
void Store_Layer(int L) { test::Store_Layer(L, Compute_PY_Weak_Rock, 1); }

// Every printed point (plot record 8, 8 significant digits) at a depth one
// width into the rock and one far below three widths, and the stored moduli
// on both sides of yA, against the formulas.
TEST(WeakRockCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    ClayRun run;
    run.layers = {kClayOverRock[0], kClayOverRock[1]};
    run.printed_depths = {12.0, 40.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    const float fractions[] = {0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (int c = 0; c < 2; ++c) {
        const double x = run.printed_depths[c] * 12.0;
        const Reference ref = Rock_At(x);
        const test::PlottedCurve& curve = curves[c];
        SCOPED_TRACE(curve.line7);
        ASSERT_EQ(curve.y.size(), 17u);
        EXPECT_EQ(curve.depth, x);
        const double R = 16.0 * ref.yrm - ref.yA;
        for (int i = 1; i <= 17; ++i) {
            double y = 0.0;
            if (i == 2) y = ref.yA;
            if (i >= 3 && i <= 15) y = ref.yA + fractions[i - 3] * R;
            if (i == 16) y = 16.0 * ref.yrm;
            if (i == 17) y = 20.0 * ref.yrm;
            EXPECT_NEAR(curve.y[i - 1], y, 1e-6 * ref.yrm) << "point " << i;
            // From yA on the points lie on the branch with exponent 0.25.
            const double p = i == 1 ? 0.0 : ref.Nonlinear(y);
            EXPECT_NEAR(curve.p[i - 1], p, 1e-6 * ref.pur) << "point " << i;
        }
        EXPECT_NEAR(curve.p[15], ref.pur, 1e-6 * ref.pur);
        EXPECT_NEAR(curve.p[16], ref.pur, 1e-6 * ref.pur);
    }
    // Store mode: node 11 at the rock top, 13 at 2 ft into the rock (xr <=
    // 3b), 41 at 30 ft (xr > 3b).
    for (double m : {0.0, 0.5, 1.5, 4.0, 12.0, 30.0}) {
        for (int k : {11, 13, 41}) PileNodes.YNode(k) = m * Rock_At((k - 1) * 12.0).yA;
        Store_Layer(2);
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        for (int k : {11, 13, 41}) {
            const Reference ref = Rock_At((k - 1) * 12.0);
            const double y = m * ref.yA;
            const double expected = m < 1.0 ? ref.Mir : ref.P(y) / y;
            EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-6 * expected) << "node " << k << ", y/yA " << m;
        }
    }
}

// Depth into the rock runs from the top of the uppermost of an unbroken run
// of rock layers; below three widths pur = 5.2 alpha qu b and Mir = 500 Eir.
// The multipliers leave Mir alone
// below yA and scale the secant above it.
TEST(WeakRockCurves, DepthIntoRockAndMultipliers) {
    ClayRun run;
    run.layers = {{8, 0.0, 10.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 500.0 20000.0 30.0 0.0002"},
                  {8, 10.0, 70.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 500.0 20000.0 30.0 0.0002"}};
    run.shears = {1000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    // Node 13 at 12 ft: 24 in into layer 2, 144 in below the top of the run.
    const Reference deep = Make_Reference(500.0, 30.0, 20000.0, 0.0002, 144.0 + 1e-8);
    PileNodes.YNode(13) = 10.0 * deep.yA;
    Store_Layer(2);
    EXPECT_NEAR(PileNodes.EsNode(13), deep.P(10.0 * deep.yA) / (10.0 * deep.yA), 1e-6 * PileNodes.EsNode(13));
    // The offset of 1e-8 puts node 7, 6 ft = 3b into layer 1, just below
    // 3b: the deep forms. Node 6, 5 ft in, takes the shallow ones.
    PileNodes.YNode(6) = PileNodes.YNode(7) = 0.0;
    Store_Layer(1);
    EXPECT_EQ(PileNodes.EsNode(7), 500.0 * 20000.0);
    EXPECT_NEAR(PileNodes.EsNode(6), 20000.0 * (100.0 + 400.0 * (60.0 + 1e-8) / 72.0), 1e-6 * PileNodes.EsNode(6));

    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    PileNodes.YNode(13) = 0.5 * 4.0 * deep.yA;  // y = yA / 2 after the y-multiplier
    Store_Layer(2);
    EXPECT_NEAR(PileNodes.EsNode(13), deep.Mir, 1e-6 * deep.Mir);
    PileNodes.YNode(13) = 10.0 * 4.0 * deep.yA;
    Store_Layer(2);
    const double y = 10.0 * deep.yA;
    EXPECT_NEAR(PileNodes.EsNode(13), 2.0 * deep.P(y) / (4.0 * y), 1e-6 * PileNodes.EsNode(13));
    PyModifierProfile.i_Modifier_Points = 0;
}

// The printed block, US customary units: 50 pcf, qu 600 psi, Eir 30000 psi,
// RQD 60 %, k_rm 0.0004, at 2 ft in a rock layer from the ground surface:
// xr = 24 in, alpha = 0.6, pur = 0.6 x 600 x 24 x 2.4 = 20736, Mir = 30000 x
// (100 + 400/3) = 7.0e6, yrm = 0.0096, yA = (20736 / (2 x 0.0096^0.25 x
// 7e6))^1.333 = 0.000796 in.
TEST(WeakRockReport, BlockInUSUnits) {
    ClayRun run;
    run.layers = {{8, 0.0, 70.0, "50.0 600.0 30000.0 60.0 0.0004", "50.0 600.0 30000.0 60.0 0.0004"}};
    run.shears = {1000.0};
    run.printed_depths = {2.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const auto at = std::find(lines.begin(), lines.end(), "p-y Curve Computed Using Weak Rock Criteria");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 43);
    const Reference ref = Make_Reference(600.0, 60.0, 30000.0, 0.0004, 24.0 + 1e-8);
    EXPECT_NEAR(ref.pur, 20736.0, 1e-3);
    const std::string pu_unit = " lb/in";  // composed with the section stage's force label " lb"
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using Weak Rock Criteria",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =        2.000 ft",
        "Depth below ground surface                             =        2.000 ft",
        "Diameter                                               =       24.000 in",
        "Unconfined Compressive Strength                        =      600.000 psi",
        "Avg. Eff. Unit Weight                                  =      0.02894 pci",
        "Avg. Eff. Unit Weight                                  =       50.000 pcf",
        "Xr                                                     =       24.000 in",
        "RQD                                                    =       60.000 %",
        "Eir                                                    =       30000. " + pu_unit + "**2",
        // alpha_r carries the single-precision 1/150.
        "Pu                                                     =    20735.999 " + pu_unit,
        "k_rm                                                   =      0.00040",
        "K_ir                                                   =  7.00000E+06 " + pu_unit + "**2",
        "Alpha_r                                                =        0.600",
        "Yu                                                     =      0.90000 in",
        "Yrm                                                    =      0.00960 in",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)], expected[i]) << i;
    EXPECT_EQ(at[18].substr(0, 58), "Y_A                                                    =  ");
    EXPECT_NEAR(std::stod(at[18].substr(57)), ref.yA, 1e-5 * ref.yA);
    EXPECT_EQ(at[19], "p-multiplier                                           =      1.00000");
    EXPECT_EQ(at[20], "y-multiplier                                           =      1.00000");
    EXPECT_EQ(at[21], "");
    EXPECT_EQ(at[22], "        y, in                p, " + pu_unit);
    EXPECT_EQ(at[23], "----------------    -----------------");
    EXPECT_EQ(at[24], "         0.0000           0.0000");
    EXPECT_EQ(at[25], "      0.0007958       5563.27667");  // yA
    EXPECT_EQ(at[40], "        0.19200           20736.");  // 20 yrm: pur
    EXPECT_EQ(at[41], "");
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  2.4000000E+01   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in weak rock, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for weak rock\n"), std::string::npos);
}

// ---- errors and warnings

TEST(WeakRockErrors, InputErrorsStopTheRun) {
    struct Case {
        const char* name;
        std::string values;
        int status;
        std::vector<std::string> message;  // lines of the run-message file
    };
    const Case cases[] = {
        {"qu of 0", "50.0 0.0 20000.0 30.0 0.0002", 162,
         {"**** Input Data Error No. 62 ****", "",
          "Problem:   The input value for compressive strength is less than or equal to zero.", "",
          "Solution:  Check the input values for layer 1"}},
        {"qu below 1e-10 after the first node", "50.0 0.00000000001 20000.0 30.0 0.0002", 116,
         {"**** Input Data Error No. 16 ****", "", "An error was detected when computing the p-y curve for weak rock.",
          "Problem:   The input value for the compressive strength of a weak rock was ",
          "           input as negative or zero (0).", "",
          "Solution:  Check the depth values for soil layering and soil shear strength ",
          "           values and correct the input data.", ""}},
        {"k_rm of 0", "50.0 500.0 20000.0 30.0 0.0", 163,
         {"**** Input Data Error No. 63 ****", "",
          "Problem:  The input value for k_rm for weak rock is less than or equal to zero.", "",
          "Solution: Check the input values for layer 1", ""}},
        {"RQD above 100", "50.0 500.0 20000.0 120.0 0.0002", 149,
         {"**** Input Data Error No. 49 ****", "",
          "Problem:  The interpolated value of RQD used for p-y curves in weak rock "}},
        // No initial slope: the run stops instead of giving springs of 0.
        {"Eir of 0", "50.0 500.0 0.0 30.0 0.0002", 180,
         {"**** Input Data Error No. 80 ****", "",
          "Problem:  The input value for Eir for weak rock is less than or equal to zero.",
          "Solution: Check the input values for layer 1"}},
        {"negative Eir", "50.0 500.0 -20000.0 30.0 0.0002", 180,
         {"Problem:  The input value for Eir for weak rock is less than or equal to zero."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {{8, 0.0, 70.0, c.values, c.values}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status);
        const std::vector<std::string> m = r.message_lines();
        auto at = std::find(m.begin(), m.end(), c.message[0]);
        ASSERT_NE(at, m.end()) << r.messages;
        for (std::size_t i = 1; i < c.message.size(); ++i) {
            ASSERT_NE(at + static_cast<long>(i), m.end());
            EXPECT_EQ(at[static_cast<long>(i)], c.message[i]);
        }
        EXPECT_TRUE(Has_Line(r.report_lines(), c.message[0]));
    }
}

// yrm = k_rm b of 0 (a pile of no width here): run-time error 22.
TEST(WeakRockErrors, NoWidthGivesRuntimeError22) {
    ClayRun run;
    run.layers = {{8, 0.0, 70.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 500.0 20000.0 30.0 0.0002"}};
    run.shears = {1000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    for (int i = 1; i <= PileSectionTable.i_Section_Points; ++i) PileSectionTable.SectionPointWidth(i) = 0.0;
    test::RunDirectory dir;
    Open_Output_Channel(Message, (dir.path() / "messages.out").string());
    Open_Output_Channel(Report, (dir.path() / "report.out").string());
    Store_Layer(1);
    Close_Channel(Message);
    Close_Channel(Report);
    EXPECT_EQ(RunStatus.i_Error_Status, 222);
    const std::vector<std::string> m = test::Split_Lines(test::Read_File(dir.path() / "messages.out"));
    const std::vector<std::string> expected = {
        "**** Runtime Error No. 22 ****", "", "An error was detected when computing the p-y curve for weak rock.",
        "Problem:  The input value for k_rm is less than or equal to 0. ", "",
        "Solution:  Check the input values for the week rock properties in the soil layer 1", ""};
    ASSERT_GE(m.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(m[i], expected[i]);
}

// A rock without strength at the rock top (under a clay whose strength falls
// to 0 there) gives no resistance at that node: the diagnostic lines, no
// error, a modulus of 0, and the run goes on.
TEST(WeakRockErrors, NoStrengthAtTheRockTopGivesNoResistance) {
    ClayRun run;
    run.layers = {{1, 0.0, 10.0, "50.0 500.0 0.01", "50.0 0.0 0.01"},
                  {8, 10.0, 70.0, "50.0 0.0 20000.0 30.0 0.0002", "50.0 800.0 40000.0 30.0 0.0002"}};
    run.shears = {1000.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    // qu rises from 0: below 100 psi near the top.
    ASSERT_EQ(r.status, -3071) << r.report;
    EXPECT_TRUE(Has_Line(r.message_lines(), " ERROR 2 BEFORE EQN 11"));
    EXPECT_TRUE(Has_Line(r.message_lines(), " ERROR 3"));
    EXPECT_EQ(PileNodes.EsNode(11), 0.0);
    EXPECT_GT(PileNodes.EsNode(12), 0.0);
}

// Warnings once per node and call: strength outside 100 .. 1000 psi (US) or
// the same range converted, 689.4757 .. 6894.757 kPa (SI), none in general
// units; k_rm outside 0.00005 ..
// 0.0005 (single-precision bounds) in all units. None at a layer point.
TEST(WeakRockErrors, WarningsByUnitsAndBounds) {
    ClayRun run;
    run.layers = {{8, 0.0, 70.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 500.0 20000.0 30.0 0.0002"}};
    run.shears = {1000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    struct Case {
        int units;
        double qu, krm;
        int warning;
    };
    const Case cases[] = {
        {1, 99.0, 0.0002, 3071},   {1, 1001.0, 0.0002, 3072},   {1, 100.0, 0.0002, 0},
        {2, 689.0, 0.0002, 3073},  {2, 6894.8, 0.0002, 3074},   {2, 689.48, 0.0002, 0},
        {3, 1.0, 0.0002, 0},       {3, 500.0, 0.00004, 316},    {1, 500.0, 0.0005, 0},
        {1, 500.0, 0.0005001, 317}, {1, 500.0, double(0.00005f), 0},
    };
    const int nodes = SoilLayerTable.i_BottomNodeInLayer(1) - SoilLayerTable.i_TopNodeInLayer(1) + 1;
    for (const Case& c : cases) {
        RunOptions.IUNITS = c.units;
        SoilLayerTable.CohesionOrQu(1) = SoilLayerTable.CohesionOrQu(2) = c.qu;
        SoilLayerTable.Epsilon50OrKrm(1) = SoilLayerTable.Epsilon50OrKrm(2) = c.krm;
        for (int id : {3071, 3072, 3073, 3074, 316, 317}) WarningLog.i_Warning_Count_By_Id(id) = 0;
        Store_Layer(1);
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        for (int id : {3071, 3072, 3073, 3074, 316, 317})
            EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(id), id == c.warning ? nodes : 0)
                << "units " << c.units << ", qu " << c.qu << ", k_rm " << c.krm << ", warning " << id;
    }
}

// A static run with no cycles: the criterion makes it 1 for the rest of the run.
TEST(WeakRockErrors, NoCyclesBecomeOne) {
    ClayRun run;
    run.layers = {{8, 0.0, 70.0, "50.0 500.0 20000.0 30.0 0.0002", "50.0 500.0 20000.0 30.0 0.0002"}};
    run.loading = "STATIC     0";
    run.shears = {1000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    EXPECT_EQ(RunOptions.NumberOfCycles, 1.0);
}

// ---- whole runs

// A drilled shaft socketed in weak rock under 10 ft of soft clay, free head
// under 150 kips, against the independent solution on the two curves written
// out above. On the engine's own grid (500 increments) the two solutions
// agree to rounding: what is left measures the curves. The jump of the
// springs at the rock top makes the grid's error first order; on a fine grid
// the independent solution still lies within 0.5 %.
TEST(WeakRockRuns, ShaftSocketedInRockUnderSoftClayMatchesAnIndependentSolution) {
    ClayRun run;
    run.layers = {kClayOverRock[0], kClayOverRock[1]};
    run.shears = {150000.0};
    run.increments = 500;
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;

    test::IndependentPile pile = test::Steel_Pipe_Pile(150000.0, [](double y, double x) {
        if (x < kRockTop) return test::Soft_Clay_Static_P(y, x, kClayC, kGamma, 0.01, kB);
        return Rock_At(x).P(y);
    });
    test::Expect_Run_Matches_On_Grids(pile, {{500, 2e-5}, {2880, 5e-3}});
}

// The fixture of this criterion (nonlinear pipe section, printed curves)
// ends normally with both of its curves in the criterion's plot records.
TEST(WeakRockRuns, FixtureEndsNormally) {
    test::Expect_Fixture_Ends_Normally("shaft-in-weak-rock-under-clay.dat", "weak rock");
}

}  // namespace
}  // namespace tovak
