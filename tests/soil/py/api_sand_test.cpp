// API sand: the printed and stored curves against p = A pu tanh(k z y / (A pu))
// evaluated here from the wedge formulas (static and cyclic, given and
// default k, level and sloping ground), the report block, a layer without
// unit weight, a steel pipe in API sand, and each error and warning of the
// criterion.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/independent_pile.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/sand_reference.h"
#include "support/lateral_input.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;

// One API sand layer 0 .. 70 ft, 110 pcf, phi 32 .. 36 degrees, pile 24 in.
constexpr double kB = 24.0;
constexpr double kGamma = 110.0 / 1728.0;
double Phi_At(double x_in) { return (32.0 + 4.0 * x_in / 840.0) * std::numbers::pi / 180.0; }

struct ApiReference {
    double A, pu, kz;
    double P(double y) const { return A * pu * std::tanh(kz * y / (A * pu)); }
};

// The curve at depth x (in) of layer 1 (pile head at the ground surface):
// the shallow resistance by the wedge formula, the deep one by the flow
// formula, on level ground or with the sloping-ground factors (Y the sign of
// the deflection).
ApiReference Reference_At(double x, double k_input, bool cyclic, double theta = 0.0, double Y = 1.0) {
    const double phi = Phi_At(x), z = x, b = kB;
    const test::SandResistance R = test::Sand_Resistance(phi, kGamma, z, b, theta, Y);
    const double k = k_input > 0.0 ? k_input : test::Api_Default_K_Above_Water(phi * 180.0 / std::numbers::pi);
    return {cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b), std::min(R.wedge, R.flow), k * z};
}

std::string Values(double gamma, double phi, double k) {
    return test::Num(gamma) + " " + test::Num(phi) + " " + test::Num(k);
}
ClayLayer Api_Layer(double k) { return {6, 0.0, 70.0, Values(110.0, 32.0, k), Values(110.0, 36.0, k)}; }

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_API_Sand); }

// The 17 printed points are equally spaced up to k z y / (A pu) = pi, where
// p = 0.99627 A pu; the stored modulus is the secant of the same curve, and
// k z at zero deflection (0 at the ground surface).
TEST(ApiSandCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    struct Case {
        const char* name;
        double k;
        bool cyclic;
    };
    const Case cases[] = {
        {"static, k = 100 pci", 100.0, false},
        {"cyclic, k = 100 pci", 100.0, true},
        {"static, default k", 0.0, false},
    };
    const double depths_ft[] = {1.0, 5.0, 20.0};  // static A = 2.6, 1.0 and 0.9
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {Api_Layer(c.k)};
        if (c.cyclic) run.loading = "CYCLIC   100";
        run.printed_depths = {1.0, 5.0, 20.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 3u);
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(depths_ft[d]);
            const ApiReference ref = Reference_At(depths_ft[d] * 12.0, c.k, c.cyclic);
            ASSERT_EQ(curves[d].y.size(), 17u);
            EXPECT_NE(curves[d].line7.find("Line 7:  p-y curve depth in API sand, no. p-y points on curve no. "),
                      std::string::npos);
            const double dy = std::numbers::pi / 16.0 * ref.A * ref.pu / ref.kz;
            for (int i = 0; i < 17; ++i) {
                EXPECT_NEAR(curves[d].y[i], i * dy, 1e-7 * i * dy) << "point " << i + 1;
                EXPECT_NEAR(curves[d].p[i], ref.P(i * dy), 1e-6 * ref.pu) << "point " << i + 1;
            }
            EXPECT_NEAR(curves[d].p[16], 0.99627 * ref.A * ref.pu, 1e-5 * ref.pu);
        }
        for (double y : {0.0, 0.1, 0.5, 2.0}) {
            for (int k : {1, 6, 21}) PileNodes.YNode(k) = y;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            EXPECT_EQ(PileNodes.EsNode(1), 0.0);  // ground surface: p = 0, and k z = 0
            for (int k : {6, 21}) {
                const ApiReference ref = Reference_At((k - 1) * 12.0, c.k, c.cyclic);
                const double expected = y == 0.0 ? ref.kz : ref.P(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-7 * expected) << "node " << k << ", y " << y;
            }
        }
    }
}

// A sloping ground: the shallow resistance takes the sloping active
// coefficient and the factors of Reese and others by the signs of deflection
// and slope.
TEST(ApiSandCurves, SlopingGround) {
    ClayRun run;
    run.layers = {Api_Layer(100.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 4;  // 3 ft: the shallow resistance controls
    const double theta = 10.0 * std::numbers::pi / 180.0;
    for (double slope : {theta, -theta}) {
        for (double Y : {0.5, -0.5}) {
            SCOPED_TRACE(testing::Message() << "slope " << slope << ", Y " << Y);
            PileNodes.EffectiveSlopeAngle = slope;
            PileNodes.YNode(k) = Y;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            const ApiReference ref = Reference_At(36.0, 100.0, false, slope, Y);
            EXPECT_NEAR(PileNodes.EsNode(k), ref.P(0.5) / 0.5, 1e-7 * ref.P(0.5));
            EXPECT_NE(ref.pu, Reference_At(36.0, 100.0, false).pu);
        }
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
}

// The sign of the ground slope, from the file to the criterion: a positive
// angle in PILE BATTER AND SLOPE is a ground that falls away in the
// direction of a positive head shear, so the positive deflection it causes
// meets the factor f = 1 + t, a smaller wedge: less resistance than on level
// ground; a negative angle, ground rising in that direction, gives more.
TEST(ApiSandCurves, PositiveGroundSlopeFallsAwayInTheDirectionOfThePositiveLoad) {
    const int k = 6;  // 5 ft below the head, at the ground surface
    const double level_pu = Reference_At(60.0, 100.0, false).pu;
    for (double degrees : {15.0, -15.0}) {
        SCOPED_TRACE(degrees);
        ClayRun run;
        run.layers = {Api_Layer(100.0)};
        run.slope_deg = degrees;
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const double theta = degrees * std::numbers::pi / 180.0;
        EXPECT_NEAR(PileNodes.GroundSlopeAngle, theta, 1e-15);
        EXPECT_NEAR(PileNodes.EffectiveSlopeAngle, theta, 1e-15);
        const double y = PileNodes.YNode(k);
        ASSERT_GT(y, 0.0);  // the positive shear pushes the pile the positive way
        Store_Layer_1();
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        const ApiReference ref = Reference_At(60.0, 100.0, false, theta, y);
        EXPECT_NEAR(PileNodes.EsNode(k), ref.P(y) / y, 1e-7 * ref.P(y) / y);
        if (degrees > 0.0) EXPECT_LT(ref.pu, 0.8 * level_pu);
        else EXPECT_GT(ref.pu, level_pu);
    }
}

TEST(ApiSandReport, BlockAndDefaultNote) {
    ClayRun run;
    run.layers = {Api_Layer(0.0)};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    for (const char* line : {
             "p-y Curve Computed Using API Sand Criteria for Static Loading",
             "Soil Layer Number                                      =            1",
             "Depth below pile head                                  =        5.000 ft",
             "Equivalent Depth (see note)                            =        5.000 ft",
             "Diameter                                               =       24.000 in",
             "Friction Angle phi                                     =       32.286 deg.",
             "Avg. Eff. Unit Weight                                  =      110.000 pcf",
             "A                                                      =      1.00000",
             "This p-y curve is computed using the equivalent depth.",
             "    y, inches           p, lb/inch   ",
             "----------------    -----------------",
             "         0.0000            0.000",
             "The above p-y curve was computed using the internal default value of k.",
         })
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 0.0);
}

// A steel pipe (the nonlinear pipe section) in API sand converges and its
// results are reported.
TEST(ApiSandRuns, SteelPipeConvergesAndIsReported) {
    test::LateralRun run;
    run.soil = "SOIL LAYERS\n1\n6 0.0 70.0\n" + Values(110.0, 32.0, 0.0) + "\n" + Values(110.0, 36.0, 0.0) + "\n";
    run.loads = "1 1 20000.0 0.0 0.0 0\n";
    const test::RunResult r = test::Run_Input(run.Text());
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<double> y = test::Head_Deflections(r);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_GT(y[0], 0.05);
    EXPECT_LT(y[0], 1.0);
}

// No unit weight: no resistance, so the curve is p = 0 rather than not a
// number, and a pile with no spring left stops with run-time error 48.
// (Without axial load the elimination meets the small pivot of run-time error
// 11 first; with it, rounding keeps every pivot above that limit.)
TEST(ApiSandRuns, NoUnitWeightStopsWithoutSprings) {
    test::LateralRun run;
    run.soil = "SOIL LAYERS\n1\n6 0.0 70.0\n" + Values(0.0, 32.0, 100.0) + "\n" + Values(0.0, 36.0, 100.0) + "\n";
    run.loads = "1 1 20000.0 0.0 100000.0 0\n";
    const test::RunResult r = test::Run_Input(run.Text());
    EXPECT_EQ(r.status, 248);
    EXPECT_TRUE(Has_Line(r.report_lines(), "**** Runtime Error No. 48 ****"));
    PileNodes.YNode(11) = 0.5;
    Store_Layer_1();
    EXPECT_EQ(PileNodes.EsNode(11), 0.0);
}

TEST(ApiSandErrors, InputErrorsWarningAndDefaultInGeneralUnits) {
    struct Case {
        const char* name;
        double phi;
        double slope_deg;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {"zero friction angle: input error 1", 0.0, 0.0, 101, "**** Input Data Error No. 1 ****"},
        {"slope above the friction angle: input error 2", 30.0, 35.0, 102, "**** Input Data Error No. 2 ****"},
        {"friction angle of 19 degrees: warning 303", 19.0, 0.0, -303, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        ClayRun run;
        run.layers = {{6, 0.0, 70.0, Values(110.0, c.phi, 100.0), Values(110.0, c.phi, 100.0)}};
        run.slope_deg = c.slope_deg;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status) << r.report;
        if (*c.text) {
            EXPECT_TRUE(Has_Line(r.message_lines(), c.text)) << r.messages;
            EXPECT_TRUE(Has_Line(r.report_lines(), c.text));
        }
    }
    // The default k cannot be had in general units: run-time error 13.
    test::Clear_Carried_Over_Records();
    ClayRun run;
    run.layers = {Api_Layer(0.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    RunOptions.IUNITS = kUnitsGeneral;
    Store_Layer_1();
    EXPECT_EQ(RunStatus.i_Error_Status, 213);
}

// A pile in one API sand layer (default k) against the independent solution
// on the curves written out above, static and cyclic.
TEST(ApiSandRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    test::Expect_Static_And_Cyclic_Runs_Match(
        {Api_Layer(0.0)}, 20000.0, 300, 1e-2,
        [](double y, double x, bool cyclic) {
            if (x <= 0.0) return 0.0;
            return std::copysign(Reference_At(x, 0.0, cyclic).P(std::fabs(y)), y);
        });
}

}  // namespace
}  // namespace tovak
