// Stiff clay with free water: the curves against the formulas of Reese, Cox
// and Koop (static; cyclic with 1, 10 and 100 cycles; with a given k and the
// default k), the defaults of k and epsilon-50 by strength class, the report
// block and plot records, the errors and warnings, and whole runs checked
// against an independent solution on the same curves.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/warning_log.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;
using test::Block_After;

// ---- the reference: the curve evaluated from the input by hand

// One layer 0 .. 70 ft, effective unit weight 50 pcf, c 1000 .. 3000 psf,
// e50 0.007 .. 0.004, k as the case gives it (pci); in the units of
// computation (in, psi, pci). The pile head lies at the ground surface.
constexpr double kB = 24.0;
constexpr double kGamma = 50.0 / 1728.0;
double C_At(double x) { return (1000.0 + 2000.0 * x / 840.0) / 144.0; }
double E50_At(double x) { return 0.007 - 0.003 * x / 840.0; }

// The single-precision constants of the curves, widened.
constexpr double k0_6 = 0.6000000238418579, k0_45 = 0.44999998807907104, k1_8 = 1.7999999523162842;

struct Reference {
    double c, ca, y50, As, Ac, pc, pr, kz, yp;
    bool cyclic;
    double P(double y) const {
        double p = 0.0;
        if (!cyclic) {
            if (y <= As * y50)
                p = 0.5 * pc * std::sqrt(y / y50);
            else if (y <= 6.0 * As * y50)
                p = pc * (0.5 * std::sqrt(y / y50) - 0.055 * std::pow(y / (As * y50) - 1.0, 1.25));
            else if (y <= 18.0 * As * y50)
                p = 0.5 * std::sqrt(6.0 * As) * pc - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
            else
                p = pr;
        } else {
            if (y <= k0_6 * yp)
                p = Ac * pc * (1.0 - std::pow(std::fabs((y - k0_45 * yp) / (k0_45 * yp)), 2.5));
            else if (y <= k1_8 * yp)
                p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
            else
                p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
        }
        return std::min(p, kz * y);
    }
};

double As_Of(double r) {
    return r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}
double Ac_Of(double r) {
    return r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

// At depth x (in) with subgrade modulus k (pci) and epsilon-50 e50.
Reference Reference_At(double x, double k, double e50, bool cyclic) {
    Reference r{};
    r.cyclic = cyclic;
    r.c = C_At(x);
    r.ca = (C_At(0.0) + r.c) / 2.0;  // the average from the ground surface of a linear c
    const double z = x;
    r.As = As_Of(z / kB);
    r.Ac = Ac_Of(z / kB);
    const double pct = 2.0 * r.ca * kB + kGamma * kB * z + 2.83 * r.ca * z;
    r.pc = std::min(pct, 11.0 * r.c * kB);
    r.y50 = e50 * kB;
    r.yp = 4.1 * r.As * r.y50;
    r.pr = cyclic ? r.pc * (0.936 * r.Ac - 0.4182 * r.As) : r.pc * (0.5 * std::sqrt(6.0 * r.As) - 0.411 - 0.75 * r.As);
    r.kz = k * z;
    return r;
}

struct Case {
    const char* name;
    bool cyclic;
    int cycles;
    double k_top, k_bottom;  // pci; 0 asks for the default
    bool default_e50 = false;
};

// The default k of this layer's strengths (1000 .. 3000 psf): by class.
double Default_K_At(double x, bool cyclic) {
    const double c = C_At(x);
    if (c < 6.94444465637207) return cyclic ? 100.0 : 250.0;
    if (c < 13.88888931274414) return cyclic ? 200.0 : 500.0;
    if (c < 27.77777862548828) return cyclic ? 400.0 : 1000.0;
    return cyclic ? 800.0 : 2000.0;
}

// The default epsilon-50 of these strengths by class.
double E50_For(const Case& c, double x) {
    if (!c.default_e50) return E50_At(x);
    const double s = C_At(x);
    if (s < 6.94444465637207) return 0.011;
    if (s < 13.88888931274414) return 0.007;
    if (s < 27.77777862548828) return 0.005;
    return 0.004;
}

double K_At(const Case& c, double x) {
    if (c.k_top <= 0.0) return Default_K_At(x, c.cyclic);
    return c.k_top + (c.k_bottom - c.k_top) * x / 840.0;
}

ClayLayer Layer(double k_top, double k_bottom, const std::string& e50_top = "0.007",
                const std::string& e50_bottom = "0.004") {
    return {2, 0.0, 70.0, "50.0 1000.0 " + e50_top + " " + test::Num(k_top),
            "50.0 3000.0 " + e50_bottom + " " + test::Num(k_bottom)};
}

void Store_Layer_1() { test::Store_Layer(1, Compute_PY_Stiff_Clay_With_Free_Water); }

// Every printed point (plot record 8) at a depth where the wedge governs
// (5 ft) and one where the flow does (40 ft), and the stored secant modulus
// at several deflections, against the formulas.
TEST(StiffClayWithFreeWaterCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    const Case cases[] = {
        {"static, k given", false, 1, 500.0, 1500.0},
        {"static, default k", false, 1, 0.0, 0.0},
        {"cyclic, 2 cycles, k given", true, 2, 500.0, 1500.0},
        {"cyclic, 10 cycles, k given", true, 10, 500.0, 1500.0},
        {"cyclic, 100 cycles, default k", true, 100, 0.0, 0.0},
        // A small k: the initial line governs over much of the curve.
        {"static, small k", false, 1, 5.0, 5.0},
        {"cyclic, small k", true, 100, 5.0, 5.0},
        {"static, default k and epsilon-50", false, 1, 0.0, 0.0, true},
        {"cyclic, default k and epsilon-50", true, 10, 0.0, 0.0, true},
    };
    const double static_points[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 10, 14, 18, 19};
    const double cyclic_points[] = {0,   0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4,
                                    0.45, 0.5, 0.55, 0.6, 1.0, 1.4, 1.8, 1.9};
    const double depths_ft[] = {5.0, 40.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {c.default_e50 ? Layer(c.k_top, c.k_bottom, "0.0", "0.0") : Layer(c.k_top, c.k_bottom)};
        if (c.cyclic) run.loading = "CYCLIC   " + std::string(c.cycles < 10 ? "  " : c.cycles < 100 ? " " : "") +
                                    std::to_string(c.cycles);
        run.printed_depths = {depths_ft[0], depths_ft[1]};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 2u);
        for (int d = 0; d < 2; ++d) {
            const double x = depths_ft[d] * 12.0;
            const Reference ref = Reference_At(x, K_At(c, x), E50_For(c, x), c.cyclic);
            ASSERT_EQ(curves[d].y.size(), 17u);
            EXPECT_EQ(curves[d].depth, x);
            for (int i = 0; i < 17; ++i) {
                const double y = c.cyclic ? cyclic_points[i] * ref.yp : static_points[i] * ref.As * ref.y50;
                EXPECT_NEAR(curves[d].y[i], y, 3e-7 * y + 1e-12) << "depth " << depths_ft[d] << " point " << i + 1;
                EXPECT_NEAR(curves[d].p[i], ref.P(y), 1e-6 * ref.pc) << "depth " << depths_ft[d] << " point " << i + 1;
            }
        }
        // Store mode on the node grid (1 ft increments): node 6 at 5 ft, node 41 at 40 ft.
        for (double m : {0.0, 0.3, 1.0, 3.0, 7.0, 12.0, 25.0}) {
            auto ref_at = [&](int k) {
                const double x = (k - 1) * 12.0;
                return Reference_At(x, K_At(c, x), E50_For(c, x), c.cyclic);
            };
            for (int k : {6, 41}) {
                const Reference ref = ref_at(k);
                PileNodes.YNode(k) = -m * (c.cyclic ? ref.yp / 4.0 : ref.As * ref.y50);
            }
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            for (int k : {6, 41}) {
                const Reference ref = ref_at(k);
                const double y = std::fabs(PileNodes.YNode(k));
                const double expected = m == 0.0 ? ref.kz : ref.P(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-6 * expected) << "node " << k << ", m " << m;
            }
        }
    }
}

// The defaults by strength class, at node 41 (z = 480 in): k from the
// modulus at zero deflection (k z), epsilon-50 from the secant on the
// first branch of the curve, with a given k too large to cut it.
TEST(StiffClayWithFreeWaterCurves, DefaultKAndEpsilon50ByStrengthClass) {
    ClayRun run;
    run.layers = {Layer(500.0, 1500.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    struct Default {
        int units;
        double c;  // psi, kPa
        double k_static, k_cyclic, e50;
    };
    const Default cases[] = {
        {1, 500.0 / 144.0, 250.0, 100.0, 0.011},
        {1, 1500.0 / 144.0, 500.0, 200.0, 0.007},
        // 1000 psf lies below the single-precision bound: the lowest class.
        {1, 1000.0 / 144.0, 250.0, 100.0, 0.011},
        // 4000 psf lies below its bound too.
        {1, 4000.0 / 144.0, 1000.0, 400.0, 0.005},
        {1, 4001.0 / 144.0, 2000.0, 800.0, 0.004},
        {2, 47.88, 67861.78125, 27144.7109375, 0.011},
        {2, 47.8803, 135723.5625, 54289.421875, 0.007},
        {2, 100.0, 271447.125, 108578.84375, 0.005},
        {2, 191.53, 542894.25, 217157.6875, 0.004},
        // On each bound (single-precision 1000, 2000 and 4000 psf in psi,
        // widened; in kPa converted exactly) the class above; the next double
        // below it the class below.
        {1, double(6.9444447f), 500.0, 200.0, 0.007},
        {1, std::nextafter(double(6.9444447f), 0.0), 250.0, 100.0, 0.011},
        {1, double(13.888889f), 1000.0, 400.0, 0.005},
        {1, std::nextafter(double(13.888889f), 0.0), 500.0, 200.0, 0.007},
        {1, double(27.777779f), 2000.0, 800.0, 0.004},
        {1, std::nextafter(double(27.777779f), 0.0), 1000.0, 400.0, 0.005},
        {2, double(6.9444447f) * test::kPsiToKpa, 135723.5625, 54289.421875, 0.007},
        {2, std::nextafter(double(6.9444447f) * test::kPsiToKpa, 0.0), 67861.78125, 27144.7109375, 0.011},
        {2, double(13.888889f) * test::kPsiToKpa, 271447.125, 108578.84375, 0.005},
        {2, std::nextafter(double(13.888889f) * test::kPsiToKpa, 0.0), 135723.5625, 54289.421875, 0.007},
        {2, double(27.777779f) * test::kPsiToKpa, 542894.25, 217157.6875, 0.004},
        {2, std::nextafter(double(27.777779f) * test::kPsiToKpa, 0.0), 271447.125, 108578.84375, 0.005},
    };
    const int k = 41;
    const double z = 480.0;
    for (const Default& d : cases) {
        for (bool cyclic : {false, true}) {
            SCOPED_TRACE(std::to_string(d.c) + (cyclic ? " cyclic" : " static"));
            RunOptions.IUNITS = d.units;
            RunOptions.b_CyclicLoading = cyclic;
            SoilLayerTable.CohesionOrQu(1) = SoilLayerTable.CohesionOrQu(2) = d.c;
            SoilLayerTable.Epsilon50OrKrm(1) = SoilLayerTable.Epsilon50OrKrm(2) = 0.0;
            SoilLayerTable.KLayerTop(1) = SoilLayerTable.KLayerBottom(1) = 0.0;
            PileNodes.YNode(k) = 0.0;
            Store_Layer_1();
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            EXPECT_NEAR(PileNodes.EsNode(k) / z, cyclic ? d.k_cyclic : d.k_static, 1e-9);
            if (cyclic) continue;
            // First branch, y = 0.5 As y50: p = 0.5 pc sqrt(y / y50).
            SoilLayerTable.KLayerTop(1) = SoilLayerTable.KLayerBottom(1) = 1e12;
            const double As = 0.6, y50 = d.e50 * kB, y = 0.5 * As * y50;
            const double pc = std::min(2.0 * d.c * kB + kGamma * kB * z + 2.83 * d.c * z, 11.0 * d.c * kB);
            PileNodes.YNode(k) = y;
            Store_Layer_1();
            EXPECT_NEAR(PileNodes.EsNode(k), 0.5 * pc * std::sqrt(y / y50) / y, 1e-6 * PileNodes.EsNode(k));
        }
    }
}

// A bottom k of 0 takes the top value and keeps it in the layer table; the
// multipliers scale the secant modulus but not the initial slope k z.
TEST(StiffClayWithFreeWaterCurves, BottomKAndMultipliers) {
    ClayRun run;
    run.layers = {Layer(300.0, 0.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 300.0);
    PileNodes.YNode(41) = 0.0;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 300.0 * 480.0, 1e-6);
    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 300.0 * 480.0, 1e-6);
    const Reference ref = Reference_At(480.0, 300.0, E50_At(480.0), false);
    const double y = 3.0 * ref.As * ref.y50;
    PileNodes.YNode(41) = 4.0 * y;
    Store_Layer_1();
    EXPECT_NEAR(PileNodes.EsNode(41), 2.0 * ref.P(y) / (4.0 * y), 1e-6 * PileNodes.EsNode(41));
    PyModifierProfile.i_Modifier_Points = 0;
}

// On sloping ground the wedge resistance takes F1 where deflection and slope
// have the same sign and F2 (with the double-precision sine of 45 degrees)
// where they differ; a deflection of 0 counts as negative.
TEST(StiffClayWithFreeWaterCurves, SlopingGround) {
    ClayRun run;
    run.layers = {Layer(1e9, 1e9)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 6;
    const double x = 60.0, theta = 0.2;
    const double F1 = 1.0 / (1.0 + std::tan(theta));
    const double F2 = std::cos(theta) * std::sqrt(0.5) / std::cos(std::numbers::pi / 4.0 + theta);
    const Reference flat = Reference_At(x, 1e9, E50_At(x), false);
    const double pct = 2.0 * flat.ca * kB + kGamma * kB * x + 2.83 * flat.ca * x;
    for (auto [slope, sign, factor] : {std::tuple{theta, 1.0, F1}, std::tuple{theta, -1.0, F2},
                                       std::tuple{-theta, 1.0, F2}, std::tuple{-theta, -1.0, F1}}) {
        PileNodes.EffectiveSlopeAngle = slope;
        Reference ref = flat;
        ref.pc = std::min(pct * factor, 11.0 * flat.c * kB);
        ref.pr = ref.pc * (0.5 * std::sqrt(6.0 * ref.As) - 0.411 - 0.75 * ref.As);
        const double y = 2.0 * ref.As * ref.y50;
        PileNodes.YNode(k) = sign * y;
        Store_Layer_1();
        EXPECT_NEAR(PileNodes.EsNode(k), ref.P(y) / y, 1e-6 * PileNodes.EsNode(k)) << slope << " " << sign;
    }
    PileNodes.EffectiveSlopeAngle = 0.0;
}

// ---- the printed block

TEST(StiffClayWithFreeWaterReport, StaticBlockInUSUnits) {
    ClayRun run;
    run.layers = {Layer(500.0, 1500.0)};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =        5.000 ft",
        "Depth below ground surface                             =        5.000 ft",
        "Equivalent Depth                                       =        5.000 ft",
        "Diameter                                               =       24.000 in",
        "c (at curve depth)                                     =        7.937  lb/in**2",
        "Average cohesion, c                                    =      7.44048 psi",
        "Undrained cohesion, c                                  =   1071.42857 psf",
        "Average Eff. Unit Weight                               =      0.02894 pci",
        "Average Eff. Unit Weight                               =       50.000 pcf",
        "k                                                      =      571.429 pci",
        "Epsilon50                                              =      0.00679",
        "y50                                                    =        0.163 in",
        "As                                                     =        0.591",
        "Ac (not used)                                          =      0.30000",
        "pct                                                    =     1662.202 lb/in",
        "pcd                                                    =     2095.238 lb/in",
        "pc                                                     =     1662.202 lb/in",
        "pu                                                     =      145.070 lb/in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in             p,  lb/in",
        "----------------    -----------------",
        "         0.0000           0.0000",
    };
    const std::vector<std::string> block = Block_After(r.report_lines(), expected[0], 27);
    ASSERT_EQ(block.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(block[i], expected[i]) << "line " << i;
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  6.0000000E+01   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 1");
    std::string line8 = "  0.0000000E+00  0.0000000E+00";
    line8.append(74, ' ');
    line8 += "Line 8(1): y(in), p(lb/in), for stiff clay with free water";
    EXPECT_TRUE(Has_Line(r.plot_lines(), line8));
}

TEST(StiffClayWithFreeWaterReport, CyclicBlockAndSIPlotTexts) {
    ClayRun run;
    run.layers = {Layer(500.0, 1500.0)};
    run.loading = "CYCLIC    10";
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> block =
        Block_After(r.report_lines(), "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water", 31);
    ASSERT_EQ(block.size(), 31u);
    EXPECT_EQ(block[7], "c (at curve depth)                                     =        7.937 psi");
    EXPECT_EQ(block[8], "c (at curve depth)                                     =     1142.857 psf");
    EXPECT_EQ(block[9], "Average cohesion, c                                    =        7.440 psi");
    EXPECT_EQ(block[17], "Ac                                                     =      0.30000");
    EXPECT_EQ(block[23], "y-multiplier                                           =      1.00000");
    EXPECT_EQ(block[24], "Number of Cycles of Loading                            =          10.");
    EXPECT_EQ(block[25], "");
    EXPECT_EQ(block[26], "        y, in             p,  lb/in");
    // Cyclic points are written (F15.4,F17.3).
    EXPECT_EQ(block[28], "         0.0000            0.000");

    run.si = true;
    run.layers = {{2, 0.0, 21.0, "8.0 50.0 0.007 135000.0", "8.0 150.0 0.004 400000.0"}};
    run.shears = {100.0};
    run.printed_depths = {1.5};
    const test::RunResult si = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(si.status, 0) << si.report;
    EXPECT_TRUE(Has_Line(si.report_lines(), "Depth below pile head                                  =        1.500 m"));
    EXPECT_TRUE(Has_Line(si.report_lines(), "        y, m             p,  kN/m"));
    EXPECT_NE(si.plot.find("Line 8(17): y(m), p(kN/m), for stiff clay with free water\n"), std::string::npos);
}

// ---- errors and warnings

TEST(StiffClayWithFreeWaterErrors, ZeroCohesionAfterTheFirstNode) {
    ClayRun run;
    run.layers = {{2, 0.0, 70.0, "50.0 0.0 0.007 500.0", "50.0 0.0 0.007 500.0"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, 114);
    for (const std::vector<std::string>& lines : {r.message_lines(), r.report_lines()}) {
        EXPECT_TRUE(Has_Line(lines, "**** Input Data Error No. 14 ****"));
        EXPECT_TRUE(Has_Line(lines, "Problem:  Zero was input for the cohesion of a stiff clay. "));
        EXPECT_TRUE(Has_Line(lines, "input so that the strength values are correct for the soil types specified."));
    }
    // A negative strength at the first node is stopped the same way.
    run.layers = {{2, 0.0, 70.0, "50.0 -10.0 0.007 500.0", "50.0 1000.0 0.007 500.0"}};
    EXPECT_EQ(test::Run_Input(test::Clay_Input(run)).status, 114);
}

// c = 0 at the first node is accepted: the modulus there is 0.
TEST(StiffClayWithFreeWaterErrors, ZeroCohesionAtTheFirstNode) {
    ClayRun run;
    run.layers = {{2, 0.0, 70.0, "50.0 0.0 0.007 500.0", "50.0 3000.0 0.004 500.0"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, -3051) << r.report;  // c below 500 psf near the top
    EXPECT_EQ(PileNodes.EsNode(1), 0.0);
    EXPECT_GT(PileNodes.EsNode(2), 0.0);
}

// Warnings 3051 to 3054 at the single-precision bounds, per node; none at
// a layer point or in general units.
TEST(StiffClayWithFreeWaterErrors, StrengthWarnings) {
    ClayRun run;
    run.layers = {Layer(500.0, 1500.0)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    struct Warn {
        int units;
        double c;
        int warning;
    };
    // The SI rows are the US rows converted exactly: the twin is warned alike.
    std::vector<Warn> cases = {{1, 500.0 / 144.0, 3051}, {1, 3.472222328186035, 0}, {1, 8000.0 / 144.0, 0},
                               {1, 55.556, 3052},        {3, 1.0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Warn us = cases[i];
        cases.push_back({2, us.c * test::kPsiToKpa, us.warning == 0 ? 0 : us.warning + 2});
    }
    for (const Warn& w : cases) {
        RunOptions.IUNITS = w.units;
        SoilLayerTable.CohesionOrQu(1) = SoilLayerTable.CohesionOrQu(2) = w.c;
        for (int id = 3051; id <= 3054; ++id) WarningLog.i_Warning_Count_By_Id(id) = 0;
        Store_Layer_1();
        const int nodes = PileNodes.i_BottomNodeInRange - PileNodes.i_TopNodeInRange + 1;
        for (int id = 3051; id <= 3054; ++id)
            EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(id), id == w.warning ? nodes : 0) << w.c << " " << id;
    }
}

// ---- whole runs

// One layer of stiff clay with free water (c 1000 .. 3000 psf, k 500 .. 1500
// pci) under a head shear of 30 kips: static and cyclic runs converge, are
// reported, and agree with the independent solution on the curves written
// out above; cyclic loading deflects the pile more. The resistance of these
// curves is concentrated in the top few feet, so the difference error of 1 ft
// increments is some 4 %: the independent solution is taken on the engine's
// grid, where only the curves and the iterations can differ, and on a fine
// grid, which the engine approaches as its increments shrink.
TEST(StiffClayWithFreeWaterRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    double head[2] = {0.0, 0.0};
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        ClayRun run;
        run.layers = {Layer(500.0, 1500.0)};
        run.shears = {30000.0};
        if (cyclic) run.loading = "CYCLIC   100";
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(Has_Line(r.message_lines(), "The convergence criteria have been met for load case 1"));
        EXPECT_NE(r.messages.find("\nThe analysis ended normally."), std::string::npos);
        const std::vector<double> reported = test::Head_Deflections(r);
        ASSERT_EQ(reported.size(), 1u);
        head[cyclic] = reported[0];

        test::IndependentPile pile = test::Steel_Pipe_Pile(30000.0, [cyclic](double y, double x) {
            return Reference_At(x, 500.0 + 1000.0 * x / 840.0, E50_At(x), cyclic).P(y);
        });
        pile.increments = 60;
        test::Expect_Run_Matches(pile, 1e-4);
        EXPECT_NEAR(reported[0], AnalysisResults.YTopCase(1), 1e-4 * reported[0]);
        // On 3 in increments within 5e-3 of the fine-grid solution.
        run.increments = 240;
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        pile.increments = 1000;
        test::Expect_Run_Matches(pile, 5e-3);
    }
    EXPECT_GT(head[1], head[0] * 1.1);
}

}  // namespace
}  // namespace tovak
