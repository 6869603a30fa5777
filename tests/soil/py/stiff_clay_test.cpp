// Stiff clay without free water, with and without the initial line k z y:
// the quarter-power curves against the formulas of Welch and Reese (static;
// cyclic with 1, 10 and 100 cycles; with a given and a default k), the
// defaults by strength class, the report blocks and plot records, errors and
// warnings, whole runs against an independent solution on the same curves;
// and what the three stiff-clay criteria share: a lower layer whose strength
// is 0 at its top, and moduli that no spring can have.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/warning_log.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "soil/py/py_criteria.h"
#include "soil/py/stiff_clay.h"
#include "support/independent_pile.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;
using test::Block_After;

constexpr int kWithoutWater = 3;
constexpr int kWithK = 4;

// ---- the reference: the curve evaluated from the input by hand

// One layer 0 .. 70 ft, effective unit weight 115 pcf, c 1000 .. 3000 psf,
// e50 0.007 .. 0.004, k as the case gives it (pci); in the units of
// computation. The pile head lies at the ground surface.
constexpr double kB = 24.0;
constexpr double kGamma = 115.0 / 1728.0;
double C_At(double x) { return (1000.0 + 2000.0 * x / 840.0) / 144.0; }
double E50_At(double x) { return 0.007 - 0.003 * x / 840.0; }

struct Reference {
    double c, pct, pcd, pu, y50, kz, N;
    bool cyclic, with_k;
    double P(double y) const {
        double p = 0.0;
        // Static: pu beyond 16 y50, whatever the initial line.
        if (!cyclic) {
            if (y > 16.0 * y50) return pu;
            p = 0.5 * pu * std::pow(y / y50, 0.25);
        } else {
            p = std::min(pu, 0.5 * pu * std::pow(y / ((1.0 + 0.6 * std::log10(N)) * y50), 0.25));
        }
        return with_k ? std::min(p, kz * y) : p;
    }
    // Without k: the secant of the static curve at 2e-5 b.
    double Ei() const { return 0.5 * pu * std::pow(2e-5 * kB / y50, 0.25) / (2e-5 * kB); }
    // The curve the engine's springs follow in store mode.
    double Stored(double y) const {
        if (with_k) return P(y);
        return y < 2e-5 * kB ? Ei() * y : P(y);
    }
};

Reference Reference_At(double x, double k, bool cyclic, bool with_k, double N, double e50) {
    Reference r{};
    r.cyclic = cyclic;
    r.with_k = with_k;
    r.N = N;
    r.c = C_At(x);
    const double z = x;
    r.pct = 3.0 * r.c * kB + kGamma * kB * z + 0.5 * r.c * z;
    r.pcd = 9.0 * r.c * kB;
    r.pu = std::min(r.pct, r.pcd);
    r.y50 = 2.5 * e50 * kB;
    r.kz = k * z;
    return r;
}

struct Case {
    const char* name;
    int code;
    bool cyclic;
    int cycles;
    double k_top, k_bottom;  // pci, with k only; 0 asks for the default
    bool default_e50 = false;
};

// The default k of these strengths by class (bounds 6.94, 13.88, 27.78 psi).
double Default_K_At(double x, bool cyclic) {
    const double c = C_At(x);
    if (c < 6.940000057220459) return cyclic ? 100.0 : 250.0;
    if (c < 13.880000114440918) return cyclic ? 200.0 : 500.0;
    if (c < 27.780000686645508) return cyclic ? 400.0 : 1000.0;
    return cyclic ? 800.0 : 2000.0;
}

double K_At(const Case& c, double x) {
    if (c.k_top == 0.0) return Default_K_At(x, c.cyclic);
    return c.k_top + (c.k_bottom - c.k_top) * x / 840.0;
}

// The default epsilon-50 of these strengths by class (the same bounds).
double E50_For(const Case& c, double x) {
    if (!c.default_e50) return E50_At(x);
    const double s = C_At(x);
    if (s < 6.940000057220459) return 0.011;
    if (s < 13.880000114440918) return 0.007;
    if (s < 27.780000686645508) return 0.005;
    return 0.004;
}

Reference Reference_For(const Case& c, double x) {
    return Reference_At(x, c.code == kWithK ? K_At(c, x) : 0.0, c.cyclic, c.code == kWithK, c.cycles, E50_For(c, x));
}

ClayLayer Layer(int code, double k_top = 0.0, double k_bottom = 0.0, bool default_e50 = false) {
    const std::string kt = code == kWithK ? " " + test::Num(k_top) : "";
    const std::string kb = code == kWithK ? " " + test::Num(k_bottom) : "";
    const std::string et = default_e50 ? " 0.0" : " 0.007", eb = default_e50 ? " 0.0" : " 0.004";
    return {code, 0.0, 70.0, "115.0 1000.0" + et + kt, "115.0 3000.0" + eb + kb};
}

std::string Cyclic_Loading(int cycles) {
    std::string n = std::to_string(cycles);
    return "CYCLIC" + std::string(6 - n.size(), ' ') + n;
}

void Store_Layer_1(int code) { test::Store_Layer(1, code == kWithoutWater ? Compute_PY_Stiff_Clay_Without_Free_Water : Compute_PY_Stiff_Clay_Without_Free_Water_With_K); }

// Every printed point (plot record 8) at a depth where the wedge governs
// (5 ft) and one where the flow does (40 ft), and the stored secant modulus
// at several deflections (zero included), against the formulas.
TEST(StiffClayWithoutFreeWaterCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    const Case cases[] = {
        {"without k, static", kWithoutWater, false, 1, 0, 0},
        {"without k, cyclic, 2 cycles", kWithoutWater, true, 2, 0, 0},
        {"without k, cyclic, 10 cycles", kWithoutWater, true, 10, 0, 0},
        {"without k, cyclic, 100 cycles", kWithoutWater, true, 100, 0, 0},
        {"with k, static, k given", kWithK, false, 1, 500.0, 1500.0},
        {"with k, static, default k", kWithK, false, 1, 0.0, 0.0},
        {"with k, cyclic, 2 cycles, k given", kWithK, true, 2, 500.0, 1500.0},
        {"with k, cyclic, 10 cycles, default k", kWithK, true, 10, 0.0, 0.0},
        {"with k, cyclic, 100 cycles, k given", kWithK, true, 100, 500.0, 1500.0},
        // A small k: the initial line governs over much of the curve.
        {"with k, static, small k", kWithK, false, 1, 2.0, 2.0},
        {"with k, cyclic, small k", kWithK, true, 100, 2.0, 2.0},
        {"without k, static, default epsilon-50", kWithoutWater, false, 1, 0, 0, true},
        {"without k, cyclic, default epsilon-50", kWithoutWater, true, 10, 0, 0, true},
        {"with k, static, default k and epsilon-50", kWithK, false, 1, 0.0, 0.0, true},
        {"with k, cyclic, default k and epsilon-50", kWithK, true, 100, 0.0, 0.0, true},
    };
    const double fractions[] = {1e-5, 5e-5, 1e-4, 5e-4, 0.001, 0.005, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5, 1.0};
    const double depths_ft[] = {5.0, 40.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {Layer(c.code, c.k_top, c.k_bottom, c.default_e50)};
        if (c.cyclic) run.loading = Cyclic_Loading(c.cycles);
        run.printed_depths = {depths_ft[0], depths_ft[1]};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 2u);
        for (int d = 0; d < 2; ++d) {
            const double x = depths_ft[d] * 12.0;
            const Reference ref = Reference_For(c, x);
            const double ymax = 16.0 * ref.y50;
            const double ylast = c.cyclic ? 1.25 * (16.0 + 9.6 * std::log10(double(c.cycles))) * ref.y50 : 16.8 * ref.y50;
            std::vector<double> ys = {0.0};
            for (double f : fractions) ys.push_back(f * ymax);
            ys.push_back((ymax + ylast) / 2.0);
            ys.push_back(ylast);
            ASSERT_EQ(curves[d].y.size(), 17u);
            EXPECT_EQ(curves[d].depth, x);
            for (int i = 0; i < 17; ++i) {
                EXPECT_NEAR(curves[d].y[i], ys[i], 3e-7 * ys[i] + 1e-12) << "depth " << depths_ft[d] << " point " << i + 1;
                // Printed points follow the formula at every deflection.
                const double p = i == 0 ? 0.0 : ref.P(ys[i]);
                EXPECT_NEAR(curves[d].p[i], p, 1e-6 * ref.pu) << "depth " << depths_ft[d] << " point " << i + 1;
            }
        }
        // Store mode on the node grid: node 6 at 5 ft, node 41 at 40 ft.
        for (double m : {0.0, 1e-6, 0.01, 0.3, 1.0, 5.0, 16.0, 30.0, 60.0}) {
            for (int k : {6, 41}) PileNodes.YNode(k) = -m * Reference_For(c, (k - 1) * 12.0).y50;
            Store_Layer_1(c.code);
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            for (int k : {6, 41}) {
                const Reference ref = Reference_For(c, (k - 1) * 12.0);
                const double y = std::fabs(PileNodes.YNode(k));
                const double expected = m == 0.0 ? (ref.with_k ? ref.kz : ref.Ei()) : ref.Stored(y) / y;
                EXPECT_NEAR(PileNodes.EsNode(k), expected, 1e-6 * expected) << "node " << k << ", y/y50 " << m;
            }
        }
    }
}

TEST(StiffClayWithoutFreeWaterCurves, DefaultsByStrengthClass) {
    // c in psi; each row is also run in SI, converted exactly, and takes the
    // same class there: the kPa bounds are the psi bounds converted.
    struct Default {
        double c;
        int cls;
        bool one_below = false;  // the next double below c in its system
    };
    // The bounds: single-precision 6.94, 13.88 and 27.78 psi, widened.
    const double bounds[3] = {double(6.94f), double(13.88f), double(27.78f)};
    const Default cases[] = {
        {6.93, 0}, {6.94, 0},  // 999.36 psf, below the single-precision bound 6.940000057
        {6.945, 1},
        // 1000 psf lies above the bound of 6.94 psi, 2000 psf above 13.88 psi.
        {1000.0 / 144.0, 1}, {1500.0 / 144.0, 1}, {2000.0 / 144.0, 2}, {3000.0 / 144.0, 2},
        {27.78, 2}, {27.7801, 3},
        // A strength on a bound belongs to the class above it, one step below
        // to the class below.
        {bounds[0], 1}, {bounds[0], 0, true},
        {bounds[1], 2}, {bounds[1], 1, true},
        {bounds[2], 3}, {bounds[2], 2, true},
    };
    const double e50[4] = {0.011, 0.007, 0.005, 0.004};
    // Static and cyclic k by class: pci, and kN/m3 as the table holds them.
    const double k_us[2][4] = {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}};
    const double k_si[2][4] = {{67861.796875, 135723.59375, 271447.1875, 542894.375},
                               {27144.7109375, 54289.3984375, 108578.8984375, 217157.703125}};
    for (const Default& d : cases) {
        for (int units : {kUnitsUS, kUnitsSI}) {
            const bool si = units == kUnitsSI;
            const double on = si ? d.c * test::kPsiToKpa : d.c;
            const double c = d.one_below ? std::nextafter(on, 0.0) : on;
            const auto cls = static_cast<std::size_t>(d.cls);
            EXPECT_EQ(Welch_Reese_Default_E50(c, units), double(float(e50[cls]))) << c;
            EXPECT_EQ(Welch_Reese_Default_K(c, units, false), (si ? k_si : k_us)[0][cls]) << c;
            EXPECT_EQ(Welch_Reese_Default_K(c, units, true), (si ? k_si : k_us)[1][cls]) << c;
        }
    }
}

// The defaults reach the curves: epsilon-50 0 takes the default of the
// node's c, and k 0 at the layer top takes the default in US customary and
// SI units; general units have no default and refuse the layer (run-time
// error 63) before a modulus is stored; a bottom k of 0 takes the top value
// and keeps it.
TEST(StiffClayWithoutFreeWaterCurves, DefaultsInTheCurvesAndKAlongTheLayer) {
    ClayRun run;
    run.layers = {{kWithK, 0.0, 70.0, "115.0 1500.0 0.0 0.0", "115.0 1500.0 0.0 500.0"}};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 41;
    const double z = 480.0, c = 1500.0 / 144.0;
    PileNodes.YNode(k) = 0.0;
    Store_Layer_1(kWithK);
    EXPECT_NEAR(PileNodes.EsNode(k), 500.0 * z, 1e-6);  // the default, not 0 .. 500 along the layer
    RunOptions.IUNITS = kUnitsGeneral;
    PileNodes.EsNode(k) = -1.0;
    Store_Layer_1(kWithK);
    EXPECT_EQ(RunStatus.i_Error_Status, 263);
    EXPECT_EQ(PileNodes.EsNode(k), -1.0);
    RunStatus.i_Error_Status = 0;
    RunOptions.IUNITS = kUnitsUS;
    // On the power law, beyond the initial line: y50 from the default 0.007.
    const Reference ref = Reference_At(z, 500.0, false, true, 1.0, 0.007);
    const double y = 5.0 * ref.y50;
    PileNodes.YNode(k) = y;
    Store_Layer_1(kWithK);
    EXPECT_NEAR(PileNodes.EsNode(k), 0.5 * std::min(ref.pct, 9.0 * c * kB) * std::pow(5.0, 0.25) / y,
                1e-6 * PileNodes.EsNode(k));

    SoilLayerTable.KLayerTop(1) = 300.0;
    SoilLayerTable.KLayerBottom(1) = 0.0;
    PileNodes.YNode(k) = 0.0;
    Store_Layer_1(kWithK);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 300.0);
    EXPECT_NEAR(PileNodes.EsNode(k), 300.0 * z, 1e-6);
}

// The number of cycles: without k raised to at least 1, with k only from 0
// to 1; the raised value stays in the run options.
TEST(StiffClayWithoutFreeWaterCurves, NumberOfCyclesRaised) {
    for (int code : {kWithoutWater, kWithK}) {
        ClayRun run;
        run.layers = {Layer(code, 500.0, 500.0)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        RunOptions.NumberOfCycles = 0.0;
        Store_Layer_1(code);
        EXPECT_EQ(RunOptions.NumberOfCycles, 1.0);
        RunOptions.NumberOfCycles = 0.5;
        Store_Layer_1(code);
        EXPECT_EQ(RunOptions.NumberOfCycles, code == kWithK ? 0.5 : 1.0);
    }
}

// Outside the small-deflection range the multipliers scale the secant as the
// frame says; without k the small-deflection modulus carries them too, with
// k the initial slope k z does not.
TEST(StiffClayWithoutFreeWaterCurves, Multipliers) {
    for (int code : {kWithoutWater, kWithK}) {
        ClayRun run;
        run.layers = {Layer(code, 500.0, 500.0)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const Reference ref = Reference_At(480.0, 500.0, false, code == kWithK, 1.0, E50_At(480.0));
        test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
        PileNodes.YNode(41) = 0.0;
        Store_Layer_1(code);
        EXPECT_NEAR(PileNodes.EsNode(41), code == kWithK ? ref.kz : 2.0 / 4.0 * ref.Ei(), 1e-6 * PileNodes.EsNode(41));
        const double y = 2.0 * ref.y50;
        PileNodes.YNode(41) = 4.0 * y;
        Store_Layer_1(code);
        EXPECT_NEAR(PileNodes.EsNode(41), 2.0 * ref.P(y) / (4.0 * y), 1e-6 * PileNodes.EsNode(41));
        PyModifierProfile.i_Modifier_Points = 0;
    }
}

// Sloping ground: F1 = 1 / (1 + tan a) where deflection and slope have the
// same sign, F2 = cos a sin 45 / cos(45 + a) (single-precision sine) where
// they differ.
TEST(StiffClayWithoutFreeWaterCurves, SlopingGround) {
    for (int code : {kWithoutWater, kWithK}) {
        ClayRun run;
        run.layers = {Layer(code, 1e9, 1e9)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const double x = 60.0, theta = 0.1;
        const double F1 = 1.0 / (1.0 + std::tan(theta));
        const double F2 = std::cos(theta) * 0.7071067690849304 / std::cos(std::numbers::pi / 4.0 + theta);
        const Reference flat = Reference_At(x, 1e9, false, code == kWithK, 1.0, E50_At(x));
        for (auto [slope, sign, factor] : {std::tuple{theta, 1.0, F1}, std::tuple{theta, -1.0, F2},
                                           std::tuple{-theta, 1.0, F2}, std::tuple{-theta, -1.0, F1}}) {
            PileNodes.EffectiveSlopeAngle = slope;
            Reference ref = flat;
            ref.pu = std::min(flat.pct * factor, flat.pcd);
            const double y = 3.0 * ref.y50;
            PileNodes.YNode(6) = sign * y;
            Store_Layer_1(code);
            EXPECT_NEAR(PileNodes.EsNode(6), ref.P(y) / y, 1e-6 * PileNodes.EsNode(6)) << code << " " << slope;
        }
        PileNodes.EffectiveSlopeAngle = 0.0;
    }
}

// ---- the printed blocks

void Expect_Block(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    const std::vector<std::string> block = Block_After(lines, expected[0], static_cast<int>(expected.size()));
    ASSERT_EQ(block.size(), expected.size()) << expected[0];
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(block[i], expected[i]) << "line " << i;
}

TEST(StiffClayWithoutFreeWaterReport, StaticBlocksInUSUnits) {
    ClayRun run;
    run.layers = {Layer(kWithoutWater)};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    Expect_Block(r.report_lines(), {
        "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =        5.000 ft",
        "Depth below ground surface                             =        5.000 ft",
        "Equivalent Depth                                       =        5.000 ft",
        "Ground Slope Angle                                     =        0.000 degrees",
        "Pile Batter Angle                                      =        0.000 degrees",
        "Effective Slope                                        =        0.000 degrees",
        "Diameter                                               =       24.000 in",
        "Undrained cohesion, c                                  =        7.937 psi",
        "Undrained cohesion, c                                  =     1142.857 psf",
        "Average Eff. Unit Weight                               =      0.06655 pci",
        "Average Eff. Unit Weight                               =      115.000 pcf",
        "Epsilon-50                                             =      0.00679",
        "Pct                                                    =      905.357  lb/in",
        "Pcd                                                    =     1714.286  lb/in",
        "Pu                                                     =      905.357  lb/in",
        "y50                                                    =        0.407 in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in            p,  lb/in",
        "----------------    -----------------",
        "         0.0000           0.0000",
    });
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7, "  6.0000000E+01   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for stiff clay w/o water\n"), std::string::npos);

    run.layers = {Layer(kWithK, 500.0, 1500.0)};
    const test::RunResult rk = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(rk.status, 0) << rk.report;
    Expect_Block(rk.report_lines(), {
        "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        "with Option of Defining Initial k",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =        5.000 ft",
        "Depth below ground surface                             =        5.000 ft",
        "Equivalent Depth                                       =        5.000 ft",
        "Diameter                                               =       24.000 in",
        "Undrained cohesion, c                                  =        7.937 psi",
        "Undrained cohesion, c                                  =     1142.857 psf",
        "Average Eff. Unit Weight                               =      0.06655 pci",
        "Average Eff. Unit Weight                               =      115.000 pcf",
        "k                                                      =         571. pci",
        "Epsilon-50                                             =      0.00679",
        "Pct                                                    =      905.357  lb/in",
        "Pcd                                                    =     1714.286  lb/in",
        "Pu                                                     =      905.357  lb/in",
        "y50                                                    =        0.407 in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "        y, in            p,  lb/in",
        "----------------    -----------------",
        "         0.0000           0.0000",
    });
    const std::vector<test::PlottedCurve> kcurves = test::Plotted_Curves(rk);
    ASSERT_EQ(kcurves.size(), 1u);
    EXPECT_EQ(kcurves[0].line7,
              "  6.0000000E+01   17" + std::string(84, ' ') +
                  "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. 1");
    EXPECT_NE(rk.plot.find("Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k\n"), std::string::npos);
}

// Cyclic blocks: the number of cycles; with k in SI some unit texts stand at
// their stored width, cut to their fields (a blank between kN and the slash).
TEST(StiffClayWithoutFreeWaterReport, CyclicBlocks) {
    ClayRun run;
    run.layers = {Layer(kWithoutWater)};
    run.loading = Cyclic_Loading(100);
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    EXPECT_TRUE(Has_Line(lines, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"));
    EXPECT_TRUE(Has_Line(lines, "Number of cycles of loading                            =         100."));

    run.si = true;
    run.layers = {{kWithK, 0.0, 21.0, "18.0 50.0 0.007 135000.0", "18.0 150.0 0.004 400000.0"}};
    run.shears = {100.0};
    run.printed_depths = {1.5};
    const test::RunResult si = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(si.status, 0) << si.report;
    const std::vector<std::string> block = Block_After(
        si.report_lines(), "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water", 24);
    ASSERT_EQ(block.size(), 24u);
    EXPECT_EQ(block[1], "with Option of Defining Initial k");
    EXPECT_EQ(block[4], "Depth below pile head                                  =        1.500 m");
    EXPECT_EQ(block[6], "Equivalent Depth                                       =        1.500 m ");
    EXPECT_EQ(block[7], "Diameter                                               =        0.610 m ");
    EXPECT_EQ(block[12].substr(0, 3), "Pct");
    EXPECT_EQ(block[12].substr(69), "  kN/m ");
    EXPECT_EQ(block[15].substr(69), " m  ");
    EXPECT_EQ(block[18], "Number of Cycles of Loading                            =         100.");
    EXPECT_EQ(block[19], "");
    EXPECT_EQ(block[20], "        y, m             p,  kN/m ");
    EXPECT_NE(si.plot.find("Line 8(1): y(m), p(kN/m), for stiff clay w/o water with k\n"), std::string::npos);
}

// ---- errors and warnings

TEST(StiffClayWithoutFreeWaterErrors, ZeroCohesionAfterTheFirstNode) {
    struct Error {
        int code;
        std::string solution;
    };
    const Error cases[] = {
        {kWithoutWater, "Solution:  Please check the values of soil shear strength and revise the input data."},
        {kWithK, "Solution:  Please check the values of soil shear strength and revise "},
    };
    for (const Error& e : cases) {
        ClayRun run;
        const std::string k = e.code == kWithK ? " 500.0" : "";
        run.layers = {{e.code, 0.0, 70.0, "115.0 0.0 0.007" + k, "115.0 0.0 0.007" + k}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, 113);
        for (const std::vector<std::string>& lines : {r.message_lines(), r.report_lines()}) {
            EXPECT_TRUE(Has_Line(lines, "**** Input Data Error No. 13 ****"));
            EXPECT_TRUE(Has_Line(lines, "Problem:  Zero was input for cohesion of stiff clay without free water."));
            EXPECT_TRUE(Has_Line(lines, e.solution));
        }
        // A negative strength at the first node is stopped the same way.
        run.layers = {{e.code, 0.0, 70.0, "115.0 -10.0 0.007" + k, "115.0 1000.0 0.007" + k}};
        EXPECT_EQ(test::Run_Input(test::Clay_Input(run)).status, 113);
        // Zero at the first node is accepted.
        run.layers = {{e.code, 0.0, 70.0, "115.0 0.0 0.007" + k, "115.0 3000.0 0.004" + k}};
        const test::RunResult zero = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(zero.status, e.code == kWithK ? -3261 : -3061) << zero.report;
        EXPECT_EQ(PileNodes.EsNode(1), 0.0);
    }
}

TEST(StiffClayWithoutFreeWaterErrors, StrengthWarnings) {
    for (int code : {kWithoutWater, kWithK}) {
        ClayRun run;
        run.layers = {Layer(code, 500.0, 500.0)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const int base = code == kWithK ? 3261 : 3061;
        struct Warn {
            int units;
            double c;
            int offset;  // 0 .. 3, or -1 for none
        };
        // The SI rows are the US rows converted exactly: the twin is warned
        // alike (500 psf is 23.94013 kPa, not 23.94).
        std::vector<Warn> cases = {{1, 500.0 / 144.0, 0},  {1, 3.472222328186035, -1}, {1, 8000.0 / 144.0, -1},
                                   {1, 55.556, 1},         {3, 1.0, -1}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Warn us = cases[i];
            cases.push_back({2, us.c * test::kPsiToKpa, us.offset < 0 ? -1 : us.offset + 2});
        }
        cases.push_back({2, 23.94, 2});  // below 500 psf
        for (const Warn& w : cases) {
            RunOptions.IUNITS = w.units;
            SoilLayerTable.CohesionOrQu(1) = SoilLayerTable.CohesionOrQu(2) = w.c;
            for (int i = 0; i < 4; ++i) WarningLog.i_Warning_Count_By_Id(base + i) = 0;
            Store_Layer_1(code);
            const int nodes = PileNodes.i_BottomNodeInRange - PileNodes.i_TopNodeInRange + 1;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(base + i), i == w.offset ? nodes : 0)
                    << code << " " << w.c << " " << base + i;
        }
    }
}

// ---- what the three stiff clays share

// Layer 1 ends at 10 ft with c = 0 there, and layer 2 starts with c = 0: the
// resistance at the top of layer 2 is nothing, so no equivalent depth
// matches the integral above. The layer is evaluated at its actual depth,
// and every modulus is finite.
TEST(StiffClayShared, ZeroStrengthAtTheTopOfALowerLayer) {
    for (int code : {2, kWithoutWater, kWithK}) {
        SCOPED_TRACE(code);
        const std::string k = code == kWithoutWater ? "" : " 500.0";
        const std::string e = " 0.007";
        ClayRun run;
        run.layers = {{code, 0.0, 10.0, "115.0 2000.0" + e + k, "115.0 0.0" + e + k},
                      {code, 10.0, 70.0, "115.0 0.0" + e + k, "115.0 3000.0" + e + k}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_LE(r.status, 0) << r.report;
        EXPECT_GT(SoilLayerTable.FIntegralLayer(1), 0.0);
        EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), 120.0);
        for (int n = 1; n <= PileNodes.i_Number_of_Nodes; ++n) EXPECT_TRUE(std::isfinite(PileNodes.EsNode(n))) << n;
        EXPECT_TRUE(std::isfinite(AnalysisResults.YTopCase(1)));
    }
}

std::string With_Slope(std::string text, double slope_deg) {
    const std::size_t at = text.find("LOADING\n");
    text.insert(at, "PILE BATTER AND SLOPE\n" + test::Num(slope_deg) + "\n0.0\n");
    return text;
}

// Past 45 degrees of effective slope the factor F2 is negative, and so are
// the resistance and the modulus where it applies; a negative k makes
// negative moduli too. Neither is solved as if it were a soil: run-time
// error 51. Below 45 degrees the run ends normally.
TEST(StiffClayShared, NegativeModulusStopsTheRun) {
    for (int code : {2, kWithoutWater, kWithK}) {
        SCOPED_TRACE(code);
        ClayRun run;
        const std::string k = code == kWithoutWater ? "" : " 500.0";
        run.layers = {{code, 0.0, 70.0, "115.0 1000.0 0.007" + k, "115.0 3000.0 0.004" + k}};
        run.shears = {20000.0};
        test::RunResult r = test::Run_Input(With_Slope(test::Clay_Input(run), -60.0));
        EXPECT_EQ(r.status, 251) << r.report;
        for (const std::vector<std::string>& lines : {r.message_lines(), r.report_lines()})
            EXPECT_TRUE(Has_Line(lines, "**** Runtime Error No. 51 ****"));
        EXPECT_EQ(r.messages.find("The analysis ended normally."), std::string::npos);
        EXPECT_NE(r.messages.find("The analysis ended due to runtime error No. 51"), std::string::npos);
        r = test::Run_Input(With_Slope(test::Clay_Input(run), -20.0));
        EXPECT_EQ(r.status, 0) << r.report;
    }
    ClayRun run;
    run.layers = {{kWithK, 0.0, 70.0, "115.0 1000.0 0.007 -100.0", "115.0 3000.0 0.004 -100.0"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, 251);
    EXPECT_TRUE(Has_Line(r.report_lines(), "Problem:  The soil modulus computed for node 2 in soil layer 1 is negative."));
}

// The moduli a stiff clay stores without stopping: a number neither
// negative nor infinite, and a modulus that is not a number (run-time error
// 28 stops its solution later); negative zero is not negative.
TEST(StiffClayShared, StorableModuli) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Es;
        bool storable;
    } cases[] = {
        {0.0, true},          {-0.0, true},  {4.9e-324, true}, {1.0e300, true},
        {std::numeric_limits<double>::max(), true}, {std::nan(""), true}, {-4.9e-324, false},
        {-1.0, false},        {inf, false},  {-inf, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Stiff_Clay_Storable_Modulus(c.Es), c.storable) << c.Es;
}

// The three stiff clays in one profile, static and cyclic: both load cases
// converge, each layer prints its curve, and the layers below the first are
// evaluated at finite equivalent depths from the integrals above them.
TEST(StiffClayShared, LayeredProfileInStoreAndPrintMode) {
    const std::string text = test::Test_Data("stiff-clay-layers-pile.dat");
    for (bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        std::string input = text;
        if (cyclic) input.replace(input.find("Loading STATIC     1"), 20, "Loading CYCLIC    20");
        const test::RunResult r = test::Run_Input(input);
        // The cyclic run's length study of load case 2 reaches the iteration
        // limit at trial length 14: warning 360.
        ASSERT_EQ(r.status, cyclic ? -360 : 0) << r.report;
        for (int k = 1; k <= 2; ++k)
            EXPECT_TRUE(Has_Line(r.message_lines(),
                                 "The convergence criteria have been met for load case " + std::to_string(k)));
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 3u);
        const char* soils[] = {"stiff clay with free water,", "stiff clay w/o free water,",
                               "stiff clay w/o free water with k,"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(curves[i].line7.find(soils[i]), std::string::npos) << curves[i].line7;
            ASSERT_EQ(curves[i].p.size(), 17u);
            EXPECT_GT(curves[i].p[16], 0.0);
        }
        for (int L : {2, 3}) {
            const double ze = SoilLayerTable.XEquivDepthLayerTop(L);
            EXPECT_TRUE(std::isfinite(ze) && ze > 0.0) << L << " " << ze;
        }
        const std::vector<double> head = test::Head_Deflections(r);
        ASSERT_EQ(head.size(), 2u);
        EXPECT_GT(head[1], 2.0 * head[0]);
    }
}

// Each criterion in SI units gives the pile of its US customary twin (every
// value converted exactly, given e50 and k): the curves hold no unit of
// their own apart from the defaults.
TEST(StiffClayShared, SITwinGivesTheSameResponse) {
    const double pcf = 0.15708746322685, psf = test::kPsiToKpa / 144.0, pci = test::kPciToKnPerM3;
    for (int code : {2, kWithoutWater, kWithK}) {
        for (bool cyclic : {false, true}) {
            SCOPED_TRACE(std::to_string(code) + (cyclic ? " cyclic" : " static"));
            const bool k = code != kWithoutWater;
            auto values = [&](double f_gamma, double f_c, double f_k, double c, double kv) {
                return test::Num(115.0 * f_gamma) + " " + test::Num(c * f_c) + " 0.006" +
                       (k ? " " + test::Num(kv * f_k) : "");
            };
            ClayRun us;
            us.layers = {{code, 0.0, 70.0, values(1, 1, 1, 1000.0, 500.0), values(1, 1, 1, 3000.0, 1500.0)}};
            us.shears = {30000.0};
            if (cyclic) us.loading = Cyclic_Loading(10);
            const test::RunResult ru = test::Run_Input(test::Clay_Input(us));
            ASSERT_EQ(ru.status, 0) << ru.report;
            const double y_us = AnalysisResults.YTopCase(1), m_us = AnalysisResults.MMaxCase(1);

            ClayRun si = us;
            si.si = true;
            si.layers = {{code, 0.0, 70.0 * test::kFootToMetre, values(pcf, psf, pci, 1000.0, 500.0),
                          values(pcf, psf, pci, 3000.0, 1500.0)}};
            si.shears = {30000.0 * test::kPoundToKilonewton};
            const test::RunResult rs = test::Run_Input(test::Clay_Input(si));
            ASSERT_EQ(rs.status, 0) << rs.report;
            EXPECT_NEAR(AnalysisResults.YTopCase(1), y_us * test::kInchToMetre, 1e-5 * y_us * test::kInchToMetre);
            const double m_si = m_us * test::kPoundToKilonewton * test::kInchToMetre;
            EXPECT_NEAR(AnalysisResults.MMaxCase(1), m_si, 1e-5 * std::fabs(m_si));
        }
    }
}

// ---- whole runs

// One layer of each criterion under a head shear of 40 kips: static and
// cyclic runs converge, are reported, and agree with the independent
// solution on the curves written out above; cyclic loading deflects the
// pile more. The independent solution is taken on the engine's grid, where
// only the curves and the iterations can differ, and on a fine grid, which
// the engine approaches as its increments shrink: with k the stiff
// near-surface springs leave a difference error of about 7 % at 1 ft, 1.2 %
// at 3 in and below 0.5 % at 1.5 in.
TEST(StiffClayWithoutFreeWaterRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    for (int code : {kWithoutWater, kWithK}) {
        double head[2] = {0.0, 0.0};
        for (bool cyclic : {false, true}) {
            SCOPED_TRACE(std::to_string(code) + (cyclic ? " cyclic" : " static"));
            const Case c = {"run", code, cyclic, 100, 500.0, 1500.0};
            ClayRun run;
            run.layers = {Layer(code, c.k_top, c.k_bottom)};
            run.shears = {40000.0};
            if (cyclic) run.loading = Cyclic_Loading(100);
            const test::RunResult r = test::Run_Input(test::Clay_Input(run));
            ASSERT_EQ(r.status, 0) << r.report;
            EXPECT_TRUE(Has_Line(r.message_lines(), "The convergence criteria have been met for load case 1"));
            EXPECT_NE(r.messages.find("\nThe analysis ended normally."), std::string::npos);
            const std::vector<double> reported = test::Head_Deflections(r);
            ASSERT_EQ(reported.size(), 1u);
            head[cyclic] = reported[0];

            test::IndependentPile pile =
                test::Steel_Pipe_Pile(40000.0, [c](double y, double x) { return Reference_For(c, x).Stored(y); });
            pile.increments = 60;
            test::Expect_Run_Matches(pile, 1e-4);
            EXPECT_NEAR(reported[0], AnalysisResults.YTopCase(1), 1e-4 * reported[0]);
            run.increments = 480;
            ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
            pile.increments = 1000;
            test::Expect_Run_Matches(pile, 5e-3);
        }
        EXPECT_GT(head[1], head[0] * 1.1) << code;
    }
}

}  // namespace
}  // namespace tovak
