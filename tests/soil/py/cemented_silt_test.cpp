// Cemented silt: the printed and stored curves against the formulas
// evaluated here (frictional part by the sand formulas, cohesive part by
// Matlock's soft clay, static and cyclic, given and default k, level and
// sloping ground); a modulus that stays finite and non-negative although pM
// exceeds pu; a zero strength at the ground surface; and each error of the
// criterion.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/independent_pile.h"
#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/clay_run.h"
#include "soil/py/py_criteria.h"
#include "soil/py/sand_reference.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One cemented-silt layer 0 .. 70 ft, 110 pcf, c 720 .. 2160 psf, phi 32 ..
// 36 degrees, pile 24 in.
constexpr double kB = 24.0;
constexpr double kGamma = 110.0 / 1728.0;
double C_At(double x) { return (720.0 + 1440.0 * x / 840.0) / 144.0; }
double Phi_At(double x) { return (32.0 + 4.0 * x / 840.0) * std::numbers::pi / 180.0; }

std::string Values(double gamma, double c, double phi, double k) {
    return test::Num(gamma) + " " + test::Num(c) + " " + test::Num(phi) + " 0.0 " + test::Num(k);
}
ClayLayer Silt_Layer(double k_top, double k_bottom, double c_top = 720.0) {
    return {11, 0.0, 70.0, Values(110.0, c_top, 32.0, k_top), Values(110.0, 2160.0, 36.0, k_bottom)};
}

struct SiltReference {
    double kz, pu, pM, yM, yu, m, n, C, yk, pu_phi, pu_c;
    double P(double y) const {
        const double p0 = kz * y;
        double p = pu;
        if (y <= yk) p = p0;
        else if (y <= yM) p = C * std::pow(y, 1.0 / n);
        else if (y <= yu) p = pM + m * (y - yM);
        return std::min(p, p0);
    }
};

// The curve at depth x (in) of layer 1, pile head at the ground surface.
SiltReference Reference_At(double x, double k, bool cyclic, double theta = 0.0, double Y = 1.0) {
    const double z = x, b = kB, g = kGamma, c = C_At(x);
    const test::SandResistance R = test::Sand_Resistance(Phi_At(x), g, z, b, theta, Y);
    SiltReference r{};
    r.pu_phi = std::min(R.wedge, R.flow);
    double Np = 3.0 + g * z / c + 0.5 * z / b;
    if (theta != 0.0) {
        const bool same = (Y > 0) == (theta > 0);
        Np *= same ? 1.0 / (1.0 + std::tan(std::fabs(theta)))
                   : std::cos(std::fabs(theta)) * std::sqrt(0.5) / std::cos(std::numbers::pi / 4.0 + std::fabs(theta));
    }
    r.pu_c = std::min(Np, 9.0) * c * b;
    const double A = test::Reese_Table(cyclic ? test::kReeseAc : test::kReeseAs, z / b);
    r.pu = A * r.pu_phi + r.pu_c;
    r.pM = 1.5 * (r.pu_phi + r.pu_c);
    r.yM = b / 60.0;
    r.yu = 3.0 * b / 80.0;
    r.kz = k * z;
    r.m = (r.pu - r.pM) / (r.yu - r.yM);
    r.n = r.pM / (r.m * r.yM);
    r.C = r.pM / std::pow(r.yM, 1.0 / r.n);
    r.yk = std::pow(r.C / r.kz, r.n / (r.n - 1.0));
    return r;
}

// The default k: cohesive part by strength class and loading plus the
// frictional part above the water table (110 pcf) by friction angle.
double Default_K(double c_psi, double phi_deg, bool cyclic) {
    const double bounds[3] = {6.94, 13.88, 27.78};
    const double coh[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
    int cls = 3;
    for (int i = 2; i >= 0; --i)
        if (c_psi < bounds[i]) cls = i;
    return coh[cyclic][cls] + (phi_deg <= 30 ? 25.0 : phi_deg <= 36 ? 90.0 : 225.0);
}

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_Cemented_Silt); }

TEST(CementedSiltCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    struct Case {
        const char* name;
        double k;  // 0: the default
        bool cyclic;
    };
    const Case cases[] = {
        {"static, k = 340 pci", 340.0, false},
        {"cyclic, k = 340 pci", 340.0, true},
        {"static, default k", 0.0, false},
        {"cyclic, default k", 0.0, true},
    };
    const double depths_ft[] = {5.0, 20.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {Silt_Layer(c.k, c.k)};
        if (c.cyclic) run.loading = "CYCLIC   100";
        run.printed_depths = {5.0, 20.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 2u);
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(depths_ft[d]);
            const double x = depths_ft[d] * 12.0;
            const double k = c.k > 0.0 ? c.k : Default_K(C_At(x), Phi_At(x) * 180.0 / std::numbers::pi, c.cyclic);
            const SiltReference ref = Reference_At(x, k, c.cyclic);
            EXPECT_NE(curves[d].line7.find("Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. "),
                      std::string::npos);
            for (int i = 0; i < 17; ++i) {
                const double y = i <= 12 ? i * ref.yM / 12.0 : ref.yu * (1.0 + 0.05 * (i - 13));
                EXPECT_NEAR(curves[d].y[i], y, 1e-7 * y + 1e-12) << "point " << i + 1;
                EXPECT_NEAR(curves[d].p[i], ref.P(curves[d].y[i]), 1e-6 * ref.pM) << "point " << i + 1;
            }
        }
        for (double y : {0.0, 0.05, 0.3, 0.6, 2.0}) {
            for (int k : {6, 21}) PileNodes.YNode(k) = y;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            for (int k : {6, 21}) {
                const double x = (k - 1) * 12.0;
                const double kk = c.k > 0.0 ? c.k : Default_K(C_At(x), Phi_At(x) * 180.0 / std::numbers::pi, c.cyclic);
                const SiltReference ref = Reference_At(x, kk, c.cyclic);
                const double expected = y == 0.0 ? ref.kz : ref.P(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-7 * expected) << "node " << k << ", y " << y;
            }
        }
    }
}

// With ordinary strengths pM = 1.5 (pu,phi + pu,c) exceeds pu = A pu,phi +
// pu,c, so m and n are negative and the curve falls from yk on; the cap by the
// initial line still keeps the modulus finite and non-negative at every node
// and deflection.
TEST(CementedSiltCurves, FallingCurveKeepsAFiniteNonNegativeModulus) {
    ClayRun run;
    run.layers = {Silt_Layer(340.0, 340.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const SiltReference ref = Reference_At(60.0, 340.0, false);
    ASSERT_GT(ref.pM, ref.pu);
    EXPECT_LT(ref.m, 0.0);
    EXPECT_LT(ref.n, 0.0);
    for (double y = 1e-6; y < 100.0; y *= 1.7) {
        for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) PileNodes.YNode(k) = y;
        Store_Layer_1();
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) {
            ASSERT_TRUE(std::isfinite(PileNodes.EsNode(k))) << "node " << k << ", y " << y;
            ASSERT_GE(PileNodes.EsNode(k), 0.0) << "node " << k << ", y " << y;
        }
    }
}

// A sloping ground: the frictional part takes the sloping wedge, the
// cohesive part the soft-clay factors F1 and F2, both by the signs of the
// deflection and the slope.
TEST(CementedSiltCurves, SlopingGround) {
    ClayRun run;
    run.layers = {Silt_Layer(340.0, 340.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 4;
    const double theta = 10.0 * std::numbers::pi / 180.0;
    for (double slope : {theta, -theta}) {
        for (double Y : {0.5, -0.5}) {
            SCOPED_TRACE(testing::Message() << "slope " << slope << ", Y " << Y);
            PileNodes.EffectiveSlopeAngle = slope;
            PileNodes.YNode(k) = Y;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            const SiltReference ref = Reference_At(36.0, 340.0, false, slope, Y);
            EXPECT_NEAR(PileNodes.EsNode(k), ref.P(0.5) / 0.5, 1e-7 * ref.P(0.5));
        }
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
}

// The report block, the default k of a worked case (c = 10 psi, 32
// degrees, 0.04 pci, static: 500 + 60 pci), and a positive k at the top
// with 0 at the bottom, which makes the layer's k constant.
TEST(CementedSiltReport, BlockAndSubgradeModulus) {
    ClayRun run;
    const std::string values = Values(0.04 * 1728.0, 1440.0, 32.0, 0.0);
    run.layers = {{11, 0.0, 70.0, values, values}};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    for (const char* line : {
             "p-y Curve Computed Using the Static Criteria for Cemented Silt",
             "Soil Layer Number                                      =            1",
             "Equivalent Depth, x                                    =        5.000 ft",
             "Pile Diameter, B                                       =       24.000 in",
             "Cohesion, c                                            =       10.000 psi",
             "Cohesion, c                                            =     1440.000 psf",
             "Angle of Friction, phi                                 =       32.000 deg.",
             "k (interp. from input)                                 =      560.000 pci",
             "Epsilon50 (interp.)                                    =      0.00500",
             "x/B ratio                                              =        2.500",
             "A parameter = fn(x/B)                                  =      1.23000",
             "B parameter = fn(x/B)                                  =      0.86000",
             "ym = b/60                                              =      0.40000 in",
             "yu = 3b/80                                             =      0.90000 in",
             "----------------    -----------------",
         })
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 0.0);  // the default leaves the layer data as they are

    ClayRun constant;
    constant.layers = {Silt_Layer(340.0, 0.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(constant)).status, 0);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 340.0);
    PileNodes.YNode(41) = 0.0;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 340.0 * 480.0, 1e-6);
}

// c = 0 at the ground surface is accepted there: the node has no
// resistance instead of 0 / 0, the printed curve is p = 0 and the run ends
// normally.
TEST(CementedSiltCurves, ZeroStrengthAtTheGroundSurface) {
    ClayRun run;
    run.layers = {Silt_Layer(340.0, 340.0, 0.0)};
    run.printed_depths = {0.0, 5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.report.find("Not-a-N"), std::string::npos);
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(curves[0].p[i], 0.0);
    for (double y : {0.0, 0.5}) {
        PileNodes.YNode(1) = y;
        Store_Layer_1();
        EXPECT_EQ(PileNodes.EsNode(1), 0.0);
    }
}

TEST(CementedSiltErrors, InputAndRuntimeErrors) {
    struct Case {
        const char* name;
        double c_top, c_bottom, phi, slope_deg;
        int status;
        const char* text;
    };
    const Case cases[] = {
        {"no strength below the top: input error 48", 0.0, 0.0, 32.0, 0.0, 148, "**** Input Data Error No. 48 ****"},
        {"no friction angle: input error 10", 720.0, 720.0, 0.0, 0.0, 110, "**** Input Data Error No. 10 ****"},
        {"slope above the friction angle: run-time error 23", 720.0, 720.0, 30.0, 35.0, 223,
         "**** Runtime Error No. 23 ****"},
        {"no strength at the top, slope at the friction angle: input error 11", 0.0, 720.0, 30.0, 29.999999999, 111,
         "**** Input Data Error No. 11 ****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        ClayRun run;
        run.layers = {{11, 0.0, 70.0, Values(110.0, c.c_top, c.phi, 340.0), Values(110.0, c.c_bottom, c.phi, 340.0)}};
        run.slope_deg = c.slope_deg;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_TRUE(Has_Line(r.message_lines(), c.text)) << r.messages;
        EXPECT_TRUE(Has_Line(r.report_lines(), c.text));
    }
}

// A pile in one cemented-silt layer against the independent solution on the
// curves written out above, static and cyclic, at a load that takes the
// upper nodes beyond yk onto the falling part of the curve.
TEST(CementedSiltRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        ClayRun run;
        run.layers = {Silt_Layer(340.0, 340.0)};
        run.shears = {100000.0};
        run.increments = 300;
        if (cyclic) run.loading = "CYCLIC   100";
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        ASSERT_GT(AnalysisResults.YTopCase(1), Reference_At(12.0, 340.0, cyclic).yk);
        test::IndependentPile pile;
        pile.EI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
        pile.L = 720.0;
        pile.head_shear = 100000.0;
        pile.p = [cyclic](double y, double x) {
            if (x <= 0.0) return 0.0;
            return std::copysign(Reference_At(x, 340.0, cyclic).P(std::fabs(y)), y);
        };
        const test::IndependentSolution s = test::Solve_Independent_Pile(pile);
        EXPECT_NEAR(AnalysisResults.YTopCase(1), s.head_deflection, 1e-2 * s.head_deflection);
        EXPECT_NEAR(AnalysisResults.MMaxCase(1), s.largest_moment, 1e-2 * std::fabs(s.largest_moment));
    }
}

}  // namespace
}  // namespace tovak
