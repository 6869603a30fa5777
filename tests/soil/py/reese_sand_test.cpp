// Reese sand: the printed and stored curves against the formulas of Reese,
// Cox and Koop evaluated here (static and cyclic, given and default k, the
// three printed shapes, level and sloping ground), the report block and its
// footnotes, a subgrade modulus falling to zero at the pile tip, and each
// error and warning of the criterion.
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
#include "engine/report/format.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/sand_reference.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;
using test::Count_Lines;

// ---- the reference: the 1974 curve evaluated from the input by hand

// One sand layer 0 .. 70 ft, 110 pcf, phi 32 .. 36 degrees, pile 24 in.
constexpr double kB = 24.0;
constexpr double kGamma = 110.0 / 1728.0;
double Phi_At(double x_in) { return (32.0 + 4.0 * x_in / 840.0) * std::numbers::pi / 180.0; }

struct SandReference {
    double kz, pu, pM, yM, yu, m, n, C, yk, pk;
    double Before_Cap(double y) const {
        if (y <= yk && y < yM) return kz * y;
        if (y <= yM) return C * std::pow(y, 1.0 / n);
        if (y <= yu) return pM + m * (y - yM);
        return pu;
    }
    double P(double y) const { return std::min(Before_Cap(y), kz * y); }
};

// The curve at depth x (in) of layer 1 (pile head at the ground surface, so
// z = x). k <= 0 takes the default; theta the effective slope and Y the sign
// of the deflection.
SandReference Reference_At(double x, double k_input, bool cyclic, double theta = 0.0, double Y = 1.0) {
    const double phi = Phi_At(x), z = x, b = kB;
    const test::SandResistance R = test::Sand_Resistance(phi, kGamma, z, b, theta, Y);
    const double Ps = std::min(R.wedge, R.flow);
    const double k = k_input > 0.0 ? k_input : test::Api_Default_K_Above_Water(phi * 180.0 / std::numbers::pi);
    SandReference r{};
    r.kz = k * z;
    r.pu = test::Reese_Table(cyclic ? test::kReeseAc : test::kReeseAs, z / b) * Ps;
    r.pM = test::Reese_Table(cyclic ? test::kReeseBc : test::kReeseBs, z / b) * Ps;
    r.yM = b / 60.0;
    r.yu = 3.0 * b / 80.0;
    r.m = (r.pu - r.pM) / (r.yu - r.yM);
    r.n = r.pM / (r.m * r.yM);
    r.C = r.pM / std::pow(r.yM, 1.0 / r.n);
    r.yk = std::pow(r.C / r.kz, r.n / (r.n - 1.0));
    r.pk = r.C * std::pow(r.yk, 1.0 / r.n);
    return r;
}

int Shape(const SandReference& r) {
    if (r.yk < r.yM && r.yM < r.yu) return 1;
    if (r.yM < r.yk && r.yk < r.yu) return 2;
    if (r.yM < r.yu && r.yu < r.yk) return 3;
    return 0;
}

// The printed y of points 1 .. 15 of a shape.
double Printed_Y(const SandReference& r, int shape, int i) {
    if (i == 1) return 0.0;
    if (shape == 1) {
        if (i <= 12) return r.yk + (i - 2) * (r.yM - r.yk) / 11.0;
        return i == 13 ? r.yM : i == 14 ? 13.0 * kB / 480.0 : r.yu;
    }
    if (shape == 2) return i == 15 ? r.yu : r.yk + (i - 2) * (r.yu - r.yk) / 13.0;
    return (i - 1) * (r.pu / r.kz) / 14.0;
}

std::string Sand_Values(double phi, double k) { return "110.0 " + test::Num(phi) + " " + test::Num(k); }
ClayLayer Sand_Layer(double k_top, double k_bottom) {
    return {5, 0.0, 70.0, Sand_Values(32.0, k_top), Sand_Values(36.0, k_bottom)};
}

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_Reese_Sand); }

// Every printed point lies on the curve of the formulas, at the deflections
// of the curve's shape; each shape is printed once; the stored secant
// modulus follows the same curve and k z at zero deflection.
TEST(ReeseSandCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    struct Case {
        const char* name;
        double k;  // pci at top and bottom; 0 for the default
        bool cyclic;
        int shapes[3];  // of the curves at 5, 10 and 20 ft
    };
    const Case cases[] = {
        {"static, k = 300 pci: normal shape", 300.0, false, {1, 1, 1}},
        {"cyclic, default k: normal shape", 0.0, true, {1, 1, 1}},
        {"static, k = 20 pci: tri-linear, then bi-linear", 20.0, false, {2, 3, 3}},
    };
    const double depths_ft[] = {5.0, 10.0, 20.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {Sand_Layer(c.k, c.k)};
        if (c.cyclic) run.loading = "CYCLIC   100";
        run.printed_depths = {5.0, 10.0, 20.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 3u);
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(depths_ft[d]);
            const SandReference ref = Reference_At(depths_ft[d] * 12.0, c.k, c.cyclic);
            ASSERT_EQ(Shape(ref), c.shapes[d]);
            ASSERT_EQ(curves[d].y.size(), 17u);
            EXPECT_NE(curves[d].line7.find("Line 7:  p-y curve depth in sand, no. p-y points on curve no. "),
                      std::string::npos);
            for (int i = 1; i <= 17; ++i) {
                const double y = curves[d].y[i - 1], p = curves[d].p[i - 1];
                if (i <= 15) {
                    EXPECT_NEAR(y, Printed_Y(ref, c.shapes[d], i), 1e-7 * ref.yu) << "point " << i;
                }
                EXPECT_NEAR(p, ref.P(y), 1e-6 * ref.pu) << "point " << i;
            }
            // The bi-linear curve reaches pu on the initial line at point 15.
            if (c.shapes[d] == 3) {
                EXPECT_NEAR(curves[d].p[14], ref.pu, 1e-6 * ref.pu);
            }
        }
        // Store mode on the node grid: node 6 at 5 ft, node 21 at 20 ft.
        for (double f : {0.0, 0.3, 1.0, 2.0, 10.0}) {
            for (int k : {6, 21}) PileNodes.YNode(k) = -f * Reference_At((k - 1) * 12.0, c.k, c.cyclic).yu;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            for (int k : {6, 21}) {
                const SandReference ref = Reference_At((k - 1) * 12.0, c.k, c.cyclic);
                const double y = f * ref.yu;
                const double expected = f == 0.0 ? ref.kz : ref.P(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-7 * expected) << "node " << k << ", y/yu " << f;
            }
        }
    }
}

// A sloping ground: the wedge takes the sloping active coefficient and the
// factors of Reese and others, f = 1 + t where deflection and slope have the
// same sign and 1 - t where they differ; the flow resistance stays.
TEST(ReeseSandCurves, SlopingGroundByTheSignOfTheDeflection) {
    ClayRun run;
    run.layers = {Sand_Layer(300.0, 300.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 4;  // 3 ft: the wedge controls
    const double theta = 10.0 * std::numbers::pi / 180.0;
    for (double slope : {theta, -theta}) {
        for (double Y : {0.5, -0.5}) {
            SCOPED_TRACE(testing::Message() << "slope " << slope << ", Y " << Y);
            PileNodes.EffectiveSlopeAngle = slope;
            PileNodes.YNode(k) = Y;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            const SandReference ref = Reference_At(36.0, 300.0, false, slope, Y);
            const SandReference level = Reference_At(36.0, 300.0, false);
            EXPECT_NEAR(PileNodes.EsNode(k), ref.P(0.5) / 0.5, 1e-7 * ref.P(0.5));
            // Deflection and slope of the same sign (f = 1 + t) meet less
            // resistance than level ground, of opposite signs more.
            const bool same = (Y > 0) == (slope > 0);
            if (same) {
                EXPECT_LT(ref.pu, level.pu);
            } else {
                EXPECT_GT(ref.pu, level.pu);
            }
        }
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
}

// The report block of a printed curve: heading, labels, the shape line, the
// marked rows and the footnotes; the default k sets both k values of the
// layer to 0.
TEST(ReeseSandReport, BlockShapeLinesAndFootnotes) {
    ClayRun run;
    run.layers = {Sand_Layer(0.0, 0.0)};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    for (const char* line : {
             "p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions",
             "Soil Layer Number                                      =            1",
             "Depth below pile head                                  =        5.000 ft",
             "Equivalent Depth (see note)                            =        5.000 ft",
             "Pile Diameter, b                                       =       24.000 in",
             "Angle of Friction                                      =       32.286 degrees",
             "Avg. Eff. Unit Weight                                  =      110.000 pcf",
             "K0                                                     =        0.400",
             "A (static)                                             =       1.2300",
             "B (static)                                             =       0.8600",
             "Ym = b/60                                              =       0.4000 in",
             "Yu = 3b/80                                             =       0.9000 in",
             "This p-y curve is computed using the equivalent depth.",
             "This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu.",
             "         y, in           p,  lb/in",
             "----------------    -----------------",
             "* p value(s) computed using p = k * Eff x * y ",
             "The above p-y curve was computed using internal default values of k.",
         })
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    // The default k of 32.286 degrees above the water table.
    const SandReference ref = Reference_At(60.0, 0.0, false);
    const std::string kpy = "kpy                                                    =       ";
    bool found = false;
    for (const std::string& l : lines)
        if (l.rfind(kpy, 0) == 0) {
            found = true;
            EXPECT_NEAR(std::stod(l.substr(kpy.size())), ref.kz / 60.0, 1e-3);
        }
    EXPECT_TRUE(found);
    // Only the row at y = yk comes from the initial line.
    int marked = 0;
    for (const std::string& l : lines) marked += l.size() > 4 && l.substr(l.size() - 4) == "   *";
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 0.0);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 0.0);
}

// k falling linearly to 0 at the layer bottom, which is the pile tip: the
// curve printed there has no initial slope, so it is p = 0 at finite
// deflections instead of rows at infinite ones; the run ends normally.
TEST(ReeseSandCurves, SubgradeModulusFallingToZeroAtThePileTip) {
    ClayRun run;
    run.layers = {{5, 0.0, 60.0, Sand_Values(32.0, 100.0), Sand_Values(36.0, 0.0)}};
    run.printed_depths = {30.0, 60.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.report.find("Not-a-N"), std::string::npos);
    EXPECT_EQ(r.report.find("Infinity"), std::string::npos);
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_TRUE(std::isfinite(curves[1].y[i]));
        EXPECT_EQ(curves[1].p[i], 0.0);
    }
    EXPECT_NEAR(curves[1].y[14], 3.0 * kB / 80.0, 1e-9);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 0.0);
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 100.0);
}

// Below a clay layer the sand curves use the equivalent depth of the layer
// top. Reese sand computes it once per run, at its first store-mode call;
// API sand at every store-mode call.
TEST(ReeseSandCurves, EquivalentDepthOncePerRunApiSandAtEveryCall) {
    for (int code : {5, 6}) {
        SCOPED_TRACE(code == 5 ? "Reese sand" : "API sand");
        ClayRun run;
        run.layers = {{1, 0.0, 10.0, "50.0 400.0 0.02", "50.0 500.0 0.02"},
                      {code, 10.0, 70.0, Sand_Values(32.0, 100.0), Sand_Values(36.0, 100.0)}};
        run.printed_depths = {20.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const double ze = SoilLayerTable.XEquivDepthLayerTop(2);
        EXPECT_GT(ze, 0.0);
        EXPECT_LT(ze, 120.0);  // the clay above resists less than sand would
        const std::string expected = "Equivalent Depth (see note)                            =       " +
                                     Format_Fixed((240.0 - 120.0 + ze) / 12.0, 6, 3) + " ft";
        EXPECT_TRUE(Has_Line(r.report_lines(), expected)) << expected;
        // A later call with another integral above: only API sand recomputes.
        SoilLayerTable.FIntegralLayer(1) *= 2.0;
        test::Store_Layer(2, code == 5 ? Compute_PY_Reese_Sand : Compute_PY_API_Sand);
        if (code == 5) {
            EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), ze);
        } else {
            EXPECT_GT(SoilLayerTable.XEquivDepthLayerTop(2), ze);
        }
    }
}

// Each error and the warning of the criterion, provoked in a whole run.
TEST(ReeseSandErrors, InputRuntimeErrorsAndWarning) {
    struct Case {
        const char* name;
        double phi_top, gamma;
        double slope_deg;
        int status;
        const char* text;  // a line of the run-message file
    };
    const Case cases[] = {
        {"zero friction angle: input error 8", 0.0, 110.0, 0.0, 108, "**** Input Data Error No. 8 ****"},
        {"slope above the friction angle: input error 9", 30.0, 110.0, 35.0, 109, "**** Input Data Error No. 9 ****"},
        {"friction angle of 19 degrees: warning 302", 19.0, 110.0, 0.0, -302,
         "An unreasonable value for friction angle was input for a Reese sand layer. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Clear_Carried_Over_Records();
        ClayRun run;
        const std::string values = "110.0 " + test::Num(c.phi_top) + " 100.0";
        run.layers = {{5, 0.0, 70.0, values, values}};
        run.slope_deg = c.slope_deg;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_TRUE(Has_Line(r.message_lines(), c.text)) << r.messages;
    }
    // Below the first layer a slope that reaches the friction angle stops the
    // run in the same way (the sloping active coefficient has no value there).
    for (int code : {5, 6}) {
        SCOPED_TRACE(code == 5 ? "Reese sand below clay" : "API sand below clay");
        test::Clear_Carried_Over_Records();
        ClayRun run;
        run.layers = {{1, 0.0, 10.0, "50.0 400.0 0.02", "50.0 500.0 0.02"},
                      {code, 10.0, 70.0, Sand_Values(30.0, 100.0), Sand_Values(30.0, 100.0)}};
        run.slope_deg = 35.0;
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, code == 5 ? 109 : 102);
        EXPECT_NE(r.report.find("internal friction angle of the sand."), std::string::npos);
    }
    // No unit weight: no resistance, so the curve is p = 0 at every node
    // rather than a secant modulus that is not a number; the pile, left
    // without a spring, stops with run-time error 48.
    test::Clear_Carried_Over_Records();
    ClayRun run;
    run.layers = {{5, 0.0, 70.0, "0.0 32.0 100.0", "0.0 36.0 100.0"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, 248);
    const std::vector<std::string> lines = r.report_lines();
    EXPECT_EQ(Count_Lines(lines, "**** Runtime Error No. 31 ****"), 0);
    for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k) EXPECT_EQ(PileNodes.EsNode(k), 0.0) << k;
}

// A subgrade modulus that is not a number gives run-time error 32 at zero deflection.
TEST(ReeseSandErrors, InitialModulusNotANumber) {
    ClayRun run;
    run.layers = {Sand_Layer(100.0, 100.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    SoilLayerTable.KLayerTop(1) = std::nan("");
    PileNodes.YNode.fill(0.0);
    Store_Layer_1();
    EXPECT_EQ(RunStatus.i_Error_Status, 232);
}

// A pile in one sand layer against the independent solution on the curves
// written out above (300 increments, so that the engine's difference error
// stays well inside the 1 % compared): static and cyclic.
TEST(ReeseSandRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    test::Expect_Static_And_Cyclic_Runs_Match(
        {Sand_Layer(150.0, 150.0)}, 20000.0, 300, 1e-2,
        [](double y, double x, bool cyclic) {
            if (x <= 0.0) return 0.0;
            return std::copysign(Reference_At(x, 150.0, cyclic).P(std::fabs(y)), y);
        });
}

}  // namespace
}  // namespace tovak
