// Liquefied sand: the printed and stored curves against Rollins' formulas
// evaluated here (capped and uncapped, below a first layer and as the first
// layer in SI), the report block and its notes, the integral and its copy,
// and a pile wholly in liquefied sand, which has no spring at its first
// solution.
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
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "support/lateral_input.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;

// The value of a labelled line ("label ... = value unit").
double Labelled_Value(const std::vector<std::string>& lines, const std::string& label, int occurrence = 1) {
    for (const std::string& l : lines)
        if (l.rfind(label, 0) == 0 && l.size() > 57 && l.substr(55, 2) == "= " && --occurrence == 0)
            return std::stod(l.substr(57, 12));
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

// Rollins' curve from the depth in metres zn and the pile width in metres;
// US customary units when `us` (y in inches, p in lb/in).
struct LiquefiedReference {
    double A, B, C, Pd, pu, Pu, yu;
    bool capped, us;
    double P(double y) const {
        const double y_mm = us ? y * 25.4 : y * 1000.0;
        const double kn = Pd * A * std::pow(B * y_mm, C);
        return std::min(us ? kn * 5.7101474 : kn, Pu);
    }
};

LiquefiedReference Reference(double zn, double bm, bool us) {
    LiquefiedReference r{};
    r.us = us;
    r.A = 3e-7 * std::pow(zn + 1.0, 6.05);
    r.B = 2.8 * std::pow(zn + 1.0, 0.11);
    r.C = 2.85 * std::pow(zn + 1.0, -0.41);
    r.Pd = bm <= 0.3 ? bm / 0.3 : 3.81 * std::log(bm) + 5.6;
    const double limit = r.A * std::pow(150.0 * r.B, r.C);
    r.capped = limit >= 15.0;
    r.pu = std::min(limit, 15.0);
    const double yu_mm = r.capped ? std::pow(r.pu / r.A, 1.0 / r.C) / r.B : 150.0;
    r.yu = us ? yu_mm / 25.4 : yu_mm / 1000.0;
    r.Pu = r.Pd * r.pu * (us ? 5.7101474 : 1.0);
    return r;
}

// Soft clay 0 .. 10 ft over liquefied sand 10 .. 70 ft, 50 pcf throughout.
constexpr double kGammaPci = 50.0 / 1728.0;
std::vector<ClayLayer> Clay_Over_Liquefied_Sand() {
    return {{1, 0.0, 10.0, "50.0 400.0 0.02", "50.0 500.0 0.02"}, {7, 10.0, 70.0, "50.0", "50.0"}};
}
// The depth in metres of equal vertical stress in 10 kN/m3 below the first layer.
double Normalized_Depth_US(double x_in) { return kGammaPci * x_in / 0.0368396 * 0.0254; }

void Store_Layer(int L) { test::Store_Layer(L, Compute_PY_Liquefied_Sand); }

// An uncapped curve (layer 1 at 2 ft) prints the fixed deflections in
// inches; a capped one (below clay, at 20 and 40 ft) steps of yu / 15.
TEST(LiquefiedSandCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    const double bm = 24.0 * 0.0254;
    const double fixed_in[17] = {0,   0.125, 0.25, 0.375, 0.5, 1,   1.5, 2,        2.5,
                                 3, 3.5,   4,    4.5,   5,   5.5, 150 / 25.4, 157.5 / 25.4};
    {
        ClayRun run;
        run.layers = {{7, 0.0, 3.0, "50.0", "50.0"}, {1, 3.0, 70.0, "50.0 400.0 0.02", "50.0 1200.0 0.01"}};
        run.printed_depths = {2.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 1u);
        const LiquefiedReference ref = Reference(24.0 * 0.0254, bm, true);  // layer 1: the true depth
        ASSERT_FALSE(ref.capped);
        for (int i = 0; i < 17; ++i) {
            EXPECT_NEAR(curves[0].y[i], fixed_in[i], 1e-6 * std::max(fixed_in[i], 1e-3)) << "point " << i + 1;
            EXPECT_NEAR(curves[0].p[i], ref.P(curves[0].y[i]), 1e-6 * ref.Pu) << "point " << i + 1;
        }
        // The plot's Line 8 of this criterion has no unit words and the point in I2.
        EXPECT_NE(r.plot.find("Line 8( 1): y, p, for liquefied sand"), std::string::npos);
    }
    ClayRun run;
    run.layers = Clay_Over_Liquefied_Sand();
    run.printed_depths = {20.0, 40.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 2u);
    for (int d = 0; d < 2; ++d) {
        const LiquefiedReference ref = Reference(Normalized_Depth_US((d == 0 ? 20.0 : 40.0) * 12.0), bm, true);
        ASSERT_TRUE(ref.capped);
        EXPECT_NE(curves[d].line7.find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. "),
                  std::string::npos);
        for (int i = 0; i < 17; ++i) {
            const double y = i == 16 ? 1.05 * ref.yu : i * ref.yu / 15.0;
            EXPECT_NEAR(curves[d].y[i], y, 1e-6 * std::max(y, 1e-3)) << "depth " << d << " point " << i + 1;
            EXPECT_NEAR(curves[d].p[i], ref.P(curves[d].y[i]), 1e-6 * ref.Pu) << "depth " << d << " point " << i + 1;
        }
    }
    // Store mode: no modulus at zero deflection; a y-multiplier of 2 halves
    // the deflection entering the curve and the modulus.
    const int k = 21;  // 20 ft
    const LiquefiedReference ref = Reference(Normalized_Depth_US(240.0), bm, true);
    PileNodes.YNode(k) = 0.0;
    Store_Layer(2);
    EXPECT_EQ(PileNodes.EsNode(k), 0.0);
    for (double y : {0.1, 1.0, 3.0}) {
        PileNodes.YNode(k) = y;
        Store_Layer(2);
        EXPECT_NEAR(PileNodes.EsNode(k), ref.P(y) / y, 1e-6 * ref.P(y) / y) << y;
    }
    test::Set_Constant_Multipliers(0.0, 1.0, 2.0);
    PileNodes.YNode(k) = 1.0;
    Store_Layer(2);
    EXPECT_NEAR(PileNodes.EsNode(k), 0.5 * ref.P(0.5) / 0.5, 1e-6 * ref.P(0.5));
    PyModifierProfile.i_Modifier_Points = 0;
    // The integral is kept in the copy too.
    EXPECT_GT(SoilLayerTable.FIntegralLayer(2), 0.0);
    EXPECT_EQ(SoilLayerTable.FIntegralLayerCopy(2), SoilLayerTable.FIntegralLayer(2));
}

// Layer 1 in SI at 2 m below the ground surface: zn = 2; the block's
// values and notes.
TEST(LiquefiedSandReport, FirstLayerInSI) {
    ClayRun run;
    run.si = true;
    run.shears = {40.0};
    run.layers = {{7, 0.0, 3.0, "15.0", "15.0"}, {1, 3.0, 25.0, "15.0 20.0 0.02", "15.0 60.0 0.01"}};
    run.printed_depths = {2.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const LiquefiedReference ref = Reference(2.0, 0.6096, false);
    EXPECT_TRUE(Has_Line(lines, "p-y Curve Computed Using Liquefied Sand Criteria"));
    EXPECT_NEAR(Labelled_Value(lines, "A "), ref.A, 1e-5);
    EXPECT_NEAR(Labelled_Value(lines, "B "), ref.B, 1e-5);
    EXPECT_NEAR(Labelled_Value(lines, "C "), ref.C, 1e-5);
    EXPECT_NEAR(Labelled_Value(lines, "Pd "), ref.Pd, 1e-5);
    EXPECT_NEAR(Labelled_Value(lines, "Upper limit Pu"), ref.Pu, 1e-3);
    EXPECT_NEAR(Labelled_Value(lines, "Pile Diameter in meters"), 0.610, 1e-9);
    // Layer 1 takes the true depth: no normalized-depth line, no note.
    EXPECT_EQ(r.report.find("Normalized depth below ground surface"), std::string::npos);
    EXPECT_EQ(r.report.find("The depth of the p-y curve was equated"), std::string::npos);
    EXPECT_EQ(r.report.find("NOTE: The normalized depth"), std::string::npos);
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(curves[0].p[i], ref.P(curves[0].y[i]), 1e-6 * ref.Pu);
}

// Deeper than 6 m of normalized depth: the note, the curve computed all the same.
TEST(LiquefiedSandReport, DeepNote) {
    ClayRun run;
    run.layers = Clay_Over_Liquefied_Sand();
    run.printed_depths = {60.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    EXPECT_TRUE(Has_Line(lines, "NOTE: The normalized depth of the p-y curve is deeper than the depth of "));
    EXPECT_TRUE(Has_Line(lines, "The depth of the p-y curve was equated to the initial vertical stress divided "));
    EXPECT_NEAR(Labelled_Value(lines, "Normalized depth below ground surface in meters*"),
                Normalized_Depth_US(720.0), 1e-3);
}

// A pile wholly in liquefied sand has no spring at zero deflection: its first
// solution is singular, and the run stops with run-time error 48 instead of
// reporting a deflection, with or without a thrust (without one the head
// system would meet a small pivot, whose error 11 advises reducing the load,
// which no load would mend).
TEST(LiquefiedSandRuns, PileWhollyInLiquefiedSandStops) {
    struct Case {
        const char* name;
        double axial;
        int status;
    };
    const Case cases[] = {
        {"no axial load: no soil spring, run-time error 48", 0.0, 248},
        {"with axial load: no soil spring, run-time error 48", 100000.0, 248},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LateralRun run;
        run.soil = "SOIL LAYERS\n1\n7 0.0 70.0\n50.0\n50.0\n";
        run.loads = "1 1 10000.0 0.0 " + test::Num(c.axial) + " 0\n";
        const test::RunResult r = test::Run_Input(run.Text());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.report.find("Pile-head deflection "), std::string::npos);
    }
}

// Soft clay over liquefied sand against the independent solution on
// Matlock's curve and Rollins' curve written out here. The node at the
// interface takes the lower layer's spring, an error of the order of the
// increment where the stiff clay ends (1.6 % at 300 increments against a
// fine grid), so the independent solution takes the engine's grid: the
// comparison then measures the curves and the solution alone.
TEST(LiquefiedSandRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    ClayRun run;
    run.layers = Clay_Over_Liquefied_Sand();
    run.shears = {10000.0};
    run.increments = 300;
    run.tolerance_in = 1e-9;
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const double bm = 24.0 * 0.0254;
    test::IndependentPile pile = test::Steel_Pipe_Pile(10000.0, [bm](double y, double x) {
        const double a = std::fabs(y);
        double p;
        if (x < 120.0) {  // soft clay: c 400 .. 500 psf, e50 0.02 .. 0.02, J = 0.5
            const double c = (400.0 + 100.0 * x / 120.0) / 144.0, y50 = 2.5 * 0.02 * 24.0;
            const double pu = std::min(3.0 + kGammaPci * x / c + 0.5 * x / 24.0, 9.0) * c * 24.0;
            p = a < 1e-5 * y50 ? 0.5 * pu * std::cbrt(1e-5) / (3e-5 * y50) * a
                               : (a <= 8.0 * y50 ? 0.5 * pu * std::cbrt(a / y50) : pu);
        } else {
            p = Reference(Normalized_Depth_US(x), bm, true).P(a);
        }
        return std::copysign(p, y);
    });
    pile.increments = 300;
    test::Expect_Run_Matches(pile, 1e-3);
}

}  // namespace
}  // namespace tovak
