// Loess: the hyperbolic curve from the cone tip resistance against its
// formulas (within two widths of the head and below, static and cyclic),
// printed and stored, the modulus at no deflection, the report block, input
// error 70 on both sides of the cycles the curve covers, and a pile in loess
// against an independent solution.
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
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

constexpr double kB = 24.0;
constexpr double kYref = 0.117;  // in

// One loess layer 0 .. 70 ft with qc 1000 .. 2000 psi.
const ClayLayer kLoess = {12, 0.0, 70.0, "50.0 1000.0", "50.0 2000.0"};

struct Reference {
    double qc, pu0, pu, Ei;
    double P(double y) const { return Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / kYref)) * y / kYref); }
};

// At depth x (in) along the (vertical) pile, for N cycles.
Reference Loess_At(double x, double N) {
    Reference r{};
    r.qc = 1000.0 + 1000.0 * x / 840.0;
    // Half at the head, three quarters one width down, all from two widths on.
    if (x < 2.0 * kB) r.qc *= 0.5 + 0.5 * x / (2.0 * kB);
    r.pu0 = 0.409 * r.qc;
    r.pu = kB * r.pu0 / (1.0 + 0.24 * std::log(N));
    r.Ei = r.pu / kYref;
    return r;
}

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_Loess); }

// The printed points (0 .. 50 yref) at 2 ft (qc reduced to 0.75 qc) and at
// 20 ft, and the stored secants, static and after 10 cycles.
TEST(LoessCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    const double ratios[] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
    for (double N : {1.0, 10.0}) {
        SCOPED_TRACE(N);
        ClayRun run;
        run.layers = {kLoess};
        run.shears = {5000.0};
        if (N > 1.0) run.loading = "CYCLIC    10";
        run.printed_depths = {2.0, 20.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 2u);
        for (int c = 0; c < 2; ++c) {
            const Reference ref = Loess_At(run.printed_depths[c] * 12.0, N);
            ASSERT_EQ(curves[c].y.size(), 17u);
            for (int i = 0; i < 17; ++i) {
                const double y = ratios[i] * kYref;
                // yref is the single-precision 0.117.
                EXPECT_NEAR(curves[c].y[i], y, 1e-7 * y) << "point " << i + 1;
                EXPECT_NEAR(curves[c].p[i], ref.P(y), 1e-6 * ref.pu) << "point " << i + 1;
            }
            EXPECT_LT(curves[c].p[16], ref.pu);
        }
        EXPECT_NEAR(Loess_At(480.0, 10.0).pu, Loess_At(480.0, 1.0).pu / (1.0 + 0.24 * std::log(10.0)), 1e-9);
        // Nodes 1 (the head: 0.5 qc), 3 (one width: 0.75 qc), 4 (0.875 qc),
        // 5 (two widths: qc) and 41.
        for (double y : {0.0, 0.01, 0.117, 0.5, 3.0}) {
            for (int k : {1, 3, 4, 5, 41}) PileNodes.YNode(k) = y;
            Store_Layer_1();
            for (int k : {1, 3, 4, 5, 41}) {
                const Reference ref = Loess_At((k - 1) * 12.0, N);
                // At no deflection the limit of the secant, the initial slope.
                const double expected = y == 0.0 ? ref.Ei : ref.P(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-6 * expected) << "node " << k << ", y " << y;
            }
        }
    }
}

// The multipliers scale the modulus at no deflection too.
TEST(LoessCurves, Multipliers) {
    ClayRun run;
    run.layers = {kLoess};
    run.shears = {5000.0};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const Reference ref = Loess_At(480.0, 1.0);
    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    PileNodes.YNode(41) = 0.0;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 0.5 * ref.Ei, 1e-6 * ref.Ei);
    PileNodes.YNode(41) = 4.0 * 0.2;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 2.0 * ref.P(0.2) / (4.0 * 0.2), 1e-6 * PileNodes.EsNode(41));
    PyModifierProfile.i_Modifier_Points = 0;
}

TEST(LoessReport, BlockInUSUnits) {
    ClayRun run;
    run.layers = {{12, 0.0, 70.0, "50.0 1000.0", "50.0 1000.0"}};
    run.shears = {5000.0};
    run.printed_depths = {2.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const auto at = std::find(lines.begin(), lines.end(), "p-y Curve for Loess");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 16);
    const std::string fpl = r.report.find(" lb/in") != std::string::npos ? " lb/in" : "lb/in";
    // qc' = 0.75 x 1000, p_u0 = 0.409 x 750 = 306.75 psi, p_u = 24 p_u0 = 7362,
    // Ei = 7362 / 0.117 = 62923.079 with the single-precision constants.
    const std::vector<std::string> expected = {
        "p-y Curve for Loess",
        "",
        "Soil Layer Number                                      =          1",
        "Depth below pile head                                  =        2.000 ft",
        "Depth below ground surface                             =        2.000 ft",
        "Shaft Diameter                                         =       24.000 in",
        "Depth Adj. Cone tip resistance                         =      750.000 psi",
        "Initial Modulus, Ei                                    =    62923.079 psi",
        "p_u0                                                   =      306.750 psi",
        "p_u                                                    =     7362.000 " + fpl,
        "Number of Cycles of Loading                            =           1. cycles",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in        p, " + fpl,
        "---------------   ---------------",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)], expected[i]) << i;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  2.4000000E+01   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in Loess, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for Loess\n"), std::string::npos);
}

// More than 10.1 cycles: input error 70 before any node. So few cycles that
// 1 + 0.24 ln|N| is not above 0 would leave the layer without resistance:
// the same error. A count of 0 (a static run without a count) is one cycle.
TEST(LoessErrors, CyclesOutsideTheCurve) {
    struct Case {
        const char* loading;
        int status;
        const char* second_line;
    };
    const Case cases[] = {
        {"STATIC  10.2", 170, "This value is greater than 10. "},
        {"STATIC   -11", 170, "This value is greater than 10. "},
        {"STATIC  10.1", 0, nullptr},
        {"STATIC     0", 0, nullptr},
        {"STATIC", 0, nullptr},
        {"STATIC  0.01", 170, "This value is less than 1. "},
        {"STATIC   0.5", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        ClayRun run;
        run.layers = {kLoess};
        run.shears = {5000.0};
        run.loading = c.loading;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status) << r.report;
        if (c.status == 0) continue;
        const std::vector<std::string> lines = r.report_lines();
        const auto at = std::find(lines.begin(), lines.end(), "**** Input Data Error No. 70 ****");
        ASSERT_NE(at, lines.end());
        ASSERT_GE(lines.end() - at, 5);
        EXPECT_EQ(at[2].substr(0, 91),
                  "PROBLEM: Soil layer 1 is a loess and the input value for the number of cycles of loading = ");
        EXPECT_EQ(at[3], std::string(c.second_line) +
                             "The soil model for loess is valid only for 1 to 10 cycles of loading. ");
        EXPECT_EQ(at[4],
                  "SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
        EXPECT_EQ(r.messages.find("Input Data Error No. 70"), std::string::npos);  // report only
    }
}

// A pile wholly in loess under 20 kips: the first solution has springs (the
// initial slopes), and the result matches the independent solution, on the
// engine's grid to rounding and on a fine grid within 1 %.
TEST(LoessRuns, PileMatchesAnIndependentSolution) {
    ClayRun run;
    run.layers = {kLoess};
    run.shears = {20000.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const test::IndependentPile pile =
        test::Steel_Pipe_Pile(20000.0, [](double y, double x) { return Loess_At(x, 1.0).P(y); });
    test::Expect_Run_Matches_On_Grids(pile, {{60, 2e-5}, {1200, 1e-2}});
}

// The fixture of this criterion (nonlinear pipe section, printed curves)
// ends normally with both of its curves in the criterion's plot records.
TEST(LoessRuns, FixtureEndsNormally) {
    test::Expect_Fixture_Ends_Normally("pile-in-loess.dat", "Loess");
}

}  // namespace
}  // namespace tovak
