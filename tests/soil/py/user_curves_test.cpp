// User-entered p-y curves: the curve at a node between the layer's top and
// bottom curves, printed and stored, the initial modulus, the resistance
// integral, the report block, the curves the engine cannot use, and a pile
// in such a layer against an independent solution.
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
#include "engine/model/user_py_curves.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

// ---- the reference: the two curves as entered, interpolated by hand

struct Curve {
    std::vector<double> y, p;
    // Linear between the points, constant beyond the last.
    double P(double v) const {
        if (v >= y.back()) return p.back();
        for (std::size_t j = 1; j < y.size(); ++j)
            if (v <= y[j]) return p[j - 1] + (p[j] - p[j - 1]) * (v - y[j - 1]) / (y[j] - y[j - 1]);
        return p.back();
    }
    std::string Lines() const {
        std::string s = "50.0 " + std::to_string(y.size()) + "\n";
        for (std::size_t j = 0; j < y.size(); ++j) s += test::Num(y[j]) + " " + test::Num(p[j]) + "\n";
        s.pop_back();
        return s;
    }
};

// One layer 0 .. 70 ft (0 .. 840 in) with a soft curve at its top and a stiff
// one at its bottom (in, lb/in).
const Curve kTop = {{0.0, 0.2, 1.0, 3.0}, {0.0, 200.0, 600.0, 800.0}};
const Curve kBottom = {{0.0, 0.1, 0.5, 2.0, 4.0}, {0.0, 1000.0, 3000.0, 5000.0, 5500.0}};
constexpr double kDepthTop = 0.0, kDepthBottom = 840.0;

double P_At(double y, double x) {
    const double t = (x - kDepthTop) / (kDepthBottom - kDepthTop);
    return kTop.P(y) + (kBottom.P(y) - kTop.P(y)) * t;
}

ClayRun User_Run() {
    ClayRun run;
    run.layers = {ClayLayer{14, 0.0, 70.0, kTop.Lines(), kBottom.Lines()}};
    run.shears = {20000.0};
    return run;
}

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_User_Curves); }

// The printed points at 20 ft and at the pile tip, 60 ft (plot record 8) and the stored secants at
// deflections inside segments, on a point, and beyond both curves' last
// points, against the curves interpolated by depth.
TEST(UserCurves, PrintedAndStoredCurvesInterpolateBetweenTheLayersCurves) {
    ClayRun run = User_Run();
    run.printed_depths = {20.0, 60.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    const float fractions[] = {0.0f,     0.0002f, 0.00125f, 0.0025f,  0.00375f, 0.005f,  0.00625f, 0.0075f, 0.00875f,
                               0.01f,    0.01125f, 0.0125f, 0.01375f, 0.015f,   0.04f,   0.075f,   0.1f};
    for (int c = 0; c < 2; ++c) {
        const double x = run.printed_depths[c] * 12.0;
        SCOPED_TRACE(curves[c].line7);
        EXPECT_EQ(curves[c].depth, x);
        ASSERT_EQ(curves[c].y.size(), 17u);
        for (int i = 0; i < 17; ++i) {
            const double y = double(fractions[i]) * 24.0;
            EXPECT_NEAR(curves[c].y[i], y, 1e-7 * y) << "point " << i + 1;
            EXPECT_NEAR(curves[c].p[i], P_At(y, x), 1e-7 * P_At(y, x) + 1e-9) << "point " << i + 1;
        }
    }
    // Node 21 at 20 ft, node 61 at the pile tip (60 ft).
    for (double y : {0.05, 0.1, 0.35, 1.0, 2.5, 3.5, 6.0}) {
        for (int k : {21, 61}) PileNodes.YNode(k) = -y;
        Store_Layer_1();
        for (int k : {21, 61}) {
            const double expected = P_At(y, (k - 1) * 12.0) / y;
            EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-12 * expected) << "node " << k << ", y " << y;
        }
    }
}

// At zero deflection: the secants to the second points, interpolated by
// depth, whatever the multipliers; above it the multipliers scale the secant.
// A node outside the curves' depths offers no resistance.
TEST(UserCurves, InitialModulusMultipliersAndDepthsOutsideTheCurves) {
    ASSERT_EQ(test::Run_Input(test::Clay_Input(User_Run())).status, 0);
    const int k = 21;
    const double t = 240.0 / 840.0;
    const double E0 = 200.0 / 0.2 + (1000.0 / 0.1 - 200.0 / 0.2) * t;
    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    PileNodes.YNode(k) = 0.0;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(k), E0, 1e-12 * E0);
    PileNodes.YNode(k) = 4.0 * 0.35;  // y = 0.35 after the y-multiplier
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(k), 2.0 * P_At(0.35, 240.0) / (4.0 * 0.35), 1e-12 * PileNodes.EsNode(k));
    PyModifierProfile.i_Modifier_Points = 0;

    // Both curves at one depth: the top curve there, not 0 / 0.
    UserPyCurves.UserCurveP(1, 0) = UserPyCurves.UserCurveP(2, 0) = 240.0;
    PileNodes.YNode(k) = 0.5;
    Store_Layer_1();
    EXPECT_EQ(PileNodes.EsNode(k), kTop.P(0.5) / 0.5);
    UserPyCurves.UserCurveP(2, 0) = 840.0;

    UserPyCurves.UserCurveP(1, 0) = 100.0;  // the top curve now lies at 100 in
    PileNodes.YNode(2) = PileNodes.YNode(11) = 0.5;
    Store_Layer_1();
    EXPECT_EQ(PileNodes.EsNode(2), 0.0);  // 12 in: above the top curve
    const double t11 = (120.0 - 100.0) / (840.0 - 100.0);
    EXPECT_NEAR(PileNodes.EsNode(11), (kTop.P(0.5) + (kBottom.P(0.5) - kTop.P(0.5)) * t11) / 0.5, 1e-9);
}

// The resistance integral: one increment times the last resistances,
// interpolated by depth, per node of the layer, the first included.
TEST(UserCurves, ResistanceIntegral) {
    ASSERT_EQ(test::Run_Input(test::Clay_Input(User_Run())).status, 0);
    Store_Layer_1();
    double expected = 0.0;
    for (int k = 1; k <= 61; ++k) expected += 12.0 * (800.0 + (k - 1) * 12.0 * (5500.0 - 800.0) / 840.0);
    EXPECT_NEAR(SoilLayerTable.FIntegralLayer(1), expected, 1e-9 * expected);
}

TEST(UserCurves, ReportBlockInUSUnits) {
    ClayRun run = User_Run();
    run.printed_depths = {20.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const auto at =
        std::find(lines.begin(), lines.end(), "p-y Curve Computed by Interpolation Between User-input Curves");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 29);
    const std::string fpl = r.report.find(" lb/in") != std::string::npos ? " lb/in" : "lb/in";
    const std::vector<std::string> expected = {
        "p-y Curve Computed by Interpolation Between User-input Curves",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =       20.000 ft",
        "Depth below ground surface                             =       20.000 ft",
        "Pile diameter                                          =       24.000 in",
        "p-multiplier                                           =        1.000",
        "y-multiplier                                           =        1.000",
        "",
        "      y, in             p, " + fpl,
        "----------------    ----------------",
        "         0.0000              0.0000",
        // 0.0048 in: 0.0048 x (1000 + 9000 x 2/7) = 17.1429 lb/in
        "         0.0048             17.1429",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)], expected[i]) << i;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  2.4000000E+02   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for user-input p-y curve\n"), std::string::npos);
}

// A curve the search and the initial modulus cannot use stops the run
// instead of giving springs that are not numbers.
TEST(UserCurves, CurvesThatCannotBeUsedStopTheRun) {
    struct Case {
        const char* name;
        std::string top, bottom;
        std::string problem;
    };
    const std::string good = kBottom.Lines();
    const Case cases[] = {
        {"one point at the top", "50.0 1\n0.0 0.0", good, "top"},
        {"no point at the bottom", good, "50.0 0", "bottom"},
        {"second deflection 0", "50.0 3\n-0.1 -10.0\n0.0 0.0\n1.0 100.0", good, "top"},
        {"deflections not ascending", good, "50.0 3\n0.0 0.0\n0.5 100.0\n0.5 200.0", "bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {ClayLayer{14, 0.0, 70.0, c.top, c.bottom}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, 180);
        const std::string problem = "Problem:  The user-input p-y curve at the " + c.problem +
                                    " of soil layer 1 has fewer than two points, deflections that";
        const std::vector<std::string> m = r.message_lines();
        EXPECT_NE(std::find(m.begin(), m.end(), problem), m.end()) << r.messages;
        EXPECT_NE(r.report.find(problem), std::string::npos);
    }
}

// A pile in the user-curve layer under 20 kips, against the independent
// solution on the curves as entered: on the engine's grid to rounding, on a
// fine grid within 1 %.
TEST(UserCurves, PileMatchesAnIndependentSolution) {
    const test::RunResult r = test::Run_Input(test::Clay_Input(User_Run()));
    ASSERT_EQ(r.status, 0) << r.report;
    const test::IndependentPile pile = test::Steel_Pipe_Pile(20000.0, P_At);
    test::Expect_Run_Matches_On_Grids(pile, {{60, 2e-5}, {1200, 1e-2}});
}

// The fixture of this criterion (nonlinear pipe section, printed curves)
// ends normally with both of its curves in the criterion's plot records.
TEST(UserCurves, FixtureEndsNormally) {
    test::Expect_Fixture_Ends_Normally("pile-in-user-py-curves.dat", "user-input p-y curve");
}

}  // namespace
}  // namespace tovak
