// Soft clay and soft clay with J: the curves against Matlock's formulas (static
// and cyclic, near the surface and below the transition depth, printed and
// stored), the report block and the plot records, the rules in which the two
// criteria differ, their errors and warnings, and whole runs of a pile in
// soft clay.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/warning_log.h"
#include "engine/model/analysis_results.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_checks.h"
#include "support/independent_pile.h"
#include "support/lateral_input.h"
#include "support/unit_twin.h"
#include "soil/py/matlock_clay.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

using test::ClayLayer;
using test::ClayRun;
using test::Has_Line;
using test::Block_After;

// ---- the reference: Matlock's curve evaluated from the input by hand

// One soft-clay layer 0 .. 70 ft, unit weight 50 pcf, c 400 .. 1200 psf,
// e50 0.02 .. 0.01, in the units of computation (in, psi, pci).
constexpr double kB = 24.0;
constexpr double kGamma = 50.0 / 1728.0;
double C_At(double x_in) { return (400.0 + 800.0 * x_in / 840.0) / 144.0; }
double E50_At(double x_in) { return 0.02 - 0.01 * x_in / 840.0; }

struct Reference {
    double c, y50, Xr, z, pu, pc, pz;
    bool cyclic;
    // p(y) of Matlock's curve for y above the small-deflection range.
    double P(double y) const {
        const double r = y / y50;
        if (!cyclic) return r <= 8.0 ? 0.5 * pu * std::cbrt(r) : pu;
        if (r <= 3.0) return 0.5 * pu * std::cbrt(r);
        if (z >= Xr) return pc;
        if (r > 15.0) return pz;
        return pc + (r - 3.0) * (pz - pc) / 12.0;
    }
    // The modulus for very small deflections: the tangent of the power law at
    // y = 1e-5 y50, d/dy [0.5 pu (y / y50)^(1/3)] = 0.5 pu (1e-5)^(1/3) / (3e-5 y50).
    double Ei() const { return 0.5 * pu * std::cbrt(1e-5) / (3.0 * 1e-5 * y50); }
};

// The routine works with single-precision constants (relative error about
// 1e-7); the small-deflection modulus meets the tangent within this.
constexpr double kEiTolerance = 1e-6;

Reference Reference_At(double x_in, double J, bool cyclic) {
    Reference r{};
    r.c = C_At(x_in);
    r.y50 = 2.5 * E50_At(x_in) * kB;
    r.Xr = std::max(2.5 * kB, 6.0 * r.c * kB / (kGamma * kB + J * r.c));
    r.z = x_in;  // layer 1, pile head at the ground surface
    const double Np = 3.0 + kGamma * r.z / r.c + J * r.z / kB;
    r.pu = std::min(Np, 9.0) * r.c * kB;
    r.pc = 0.5 * std::cbrt(3.0) * r.pu;  // the power law at 3 y50
    r.pz = std::min(r.pc, r.pc * r.z / r.Xr);
    r.cyclic = cyclic;
    return r;
}

ClayLayer One_Layer(int code, double J) {
    const std::string j = code == 15 ? " " + std::to_string(J) : "";
    return {code, 0.0, 70.0, "50.0 400.0 0.02" + j, "50.0 1200.0 0.01" + j};
}

// Calls the layer's routine in store mode for the node grid left by the run.
void Store_Layer_1(int code) { test::Store_Layer(1, code == 1 ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_With_J); }

// The curves of both criteria, static and cyclic, at a depth above the
// transition depth (5 ft) and one below it (40 ft, pu = 9 c b): every printed
// point (plot record 8, 8 significant digits) and the stored secant modulus
// at several deflections, against the formulas.
TEST(SoftClayCurves, PrintedAndStoredCurvesFollowTheFormulas) {
    struct Case {
        const char* name;
        int code;
        double J;
        bool cyclic;
    };
    const Case cases[] = {
        {"soft clay, static", 1, 0.5, false},
        {"soft clay, cyclic", 1, 0.5, true},
        {"soft clay with J = 0.25, static", 15, 0.25, false},
        {"soft clay with J = 0.25, cyclic", 15, 0.25, true},
    };
    const double depths_ft[] = {5.0, 40.0};
    const double static_points[] = {0,      8.0 / 3375, 64.0 / 3375,  216.0 / 3375,  512.0 / 3375, 1000.0 / 3375,
                                    1728.0 / 3375, 2744.0 / 3375, 4096.0 / 3375, 5832.0 / 3375, 8000.0 / 3375,
                                    10648.0 / 3375, 13824.0 / 3375, 17576.0 / 3375, 21952.0 / 3375, 8.0, 8.5};
    const double cyclic_points[] = {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.5, 2, 2.5, 3, 9, 15, 16};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClayRun run;
        run.layers = {One_Layer(c.code, c.J)};
        if (c.cyclic) run.loading = "CYCLIC   100";
        run.printed_depths = {depths_ft[0], depths_ft[1]};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 2u);
        for (int d = 0; d < 2; ++d) {
            const double x = depths_ft[d] * 12.0;
            const Reference ref = Reference_At(x, c.J, c.cyclic);
            ASSERT_EQ(curves[d].y.size(), 17u);
            EXPECT_EQ(curves[d].depth, x);
            for (int i = 0; i < 17; ++i) {
                const double y = (c.cyclic ? cyclic_points[i] : static_points[i]) * ref.y50;
                // The points are single-precision multiples of y50.
                EXPECT_NEAR(curves[d].y[i], y, 3e-7 * y + 1e-12) << "depth " << depths_ft[d] << " point " << i + 1;
                const double p = i == 0 ? 0.0 : ref.P(y);
                EXPECT_NEAR(curves[d].p[i], p, 1e-6 * ref.pu) << "depth " << depths_ft[d] << " point " << i + 1;
            }
        }
        // Store mode on the node grid (1 ft increments): node 6 at 5 ft, node 41 at 40 ft.
        for (double m : {0.0, 0.5, 2.0, 5.0, 10.0, 20.0}) {
            for (int k : {6, 41}) PileNodes.YNode(k) = -m * Reference_At((k - 1) * 12.0, c.J, c.cyclic).y50;
            Store_Layer_1(c.code);
            ASSERT_EQ(RunStatus.i_Error_Status, 0);
            for (int k : {6, 41}) {
                const Reference ref = Reference_At((k - 1) * 12.0, c.J, c.cyclic);
                // At zero deflection: the tangent of the curve at 1e-5 y50.
                const double expected = m == 0.0 ? ref.Ei() : ref.P(m * ref.y50) / (m * ref.y50);
                EXPECT_NEAR(PileNodes.EsNode(k), expected, kEiTolerance * expected) << "node " << k << ", y/y50 " << m;
                // Below the transition depth the cyclic plateau is the
                // single-precision 0.5 x 3^(1/3) times pu.
                if (c.cyclic && k == 41 && m > 3.0) {
                    EXPECT_NEAR(PileNodes.EsNode(k) * m * ref.y50 / ref.pu, 0.7211247682571411, 1e-12);
                }
            }
        }
    }
}

// The multipliers scale the stored secant modulus as the frame says, but not
// the small-deflection modulus; a sloping ground applies F1 when deflection
// and slope have the same sign, F2 otherwise.
TEST(SoftClayCurves, MultipliersAndSlopingGround) {
    ClayRun run;
    run.layers = {One_Layer(1, 0.5)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    const int k = 6;
    const Reference ref = Reference_At(60.0, 0.5, false);
    test::Set_Constant_Multipliers(0.0, 2.0, 4.0);
    PileNodes.YNode(k) = 4.0 * 2.0 * ref.y50;  // y = 2 y50 after the y-multiplier
    Store_Layer_1(1);
    EXPECT_NEAR(PileNodes.EsNode(k), 2.0 * ref.P(2.0 * ref.y50) / (4.0 * 2.0 * ref.y50), 1e-7 * PileNodes.EsNode(k));
    PileNodes.YNode(k) = 0.0;
    Store_Layer_1(1);
    EXPECT_NEAR(PileNodes.EsNode(k), 2.0 / 4.0 * ref.Ei(), kEiTolerance * ref.Ei());
    PyModifierProfile.i_Modifier_Points = 0;

    const double theta = 0.2;
    const double F1 = 1.0 / (1.0 + std::tan(theta));
    const double F2 = std::cos(theta) * std::sqrt(0.5) / std::cos(std::numbers::pi / 4.0 + theta);
    const double c = ref.c, z = 60.0;
    const double Np = 3.0 + kGamma * z / c + 0.5 * z / kB;
    for (auto [slope, Y, factor] : {std::tuple{theta, 1.0, F1}, std::tuple{theta, -1.0, F2},
                                    std::tuple{-theta, 1.0, F2}, std::tuple{-theta, -1.0, F1}}) {
        PileNodes.EffectiveSlopeAngle = slope;
        PileNodes.YNode(k) = Y;
        Store_Layer_1(1);
        const double pu = std::min(Np * factor, 9.0) * c * kB;
        const double p = 0.5 * pu * std::cbrt(1.0 / ref.y50);
        EXPECT_NEAR(PileNodes.EsNode(k), p, 1e-6 * p) << slope << " " << Y;
    }
}

// Below 1e-5 y50 the curve is the line Ei y, and the multiplied curve's
// modulus pm Ei / ym, for both soft clays: the two pieces meet at 1e-5 y50
// in the ratio of the power law's secant to its tangent there, 3, whatever
// the multipliers (without them below, the ratio was 3 pm / ym and a large
// pm made the solution cycle).
TEST(SoftClayCurves, SmallDeflectionPieceTakesTheMultipliers) {
    for (int code : {1, 15}) {
        ClayRun run;
        run.layers = {One_Layer(code, 0.5)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const int k = 6;
        const Reference ref = Reference_At(60.0, 0.5, false);
        const double small = 1e-5 * ref.y50;
        for (auto [pm, ym] : {std::pair{1.0, 1.0}, std::pair{5.0, 1.0}, std::pair{80.0, 1.0}, std::pair{2.0, 4.0},
                              std::pair{1.0, 0.5}}) {
            SCOPED_TRACE("criterion " + std::to_string(code) + ", pm " + std::to_string(pm) + ", ym " +
                         std::to_string(ym));
            test::Set_Constant_Multipliers(0.0, pm, ym);
            PileNodes.YNode(k) = ym * 0.999 * small;
            Store_Layer_1(code);
            const double below = PileNodes.EsNode(k);
            EXPECT_NEAR(below, pm / ym * ref.Ei(), kEiTolerance * below);
            PileNodes.YNode(k) = ym * 1.001 * small;
            Store_Layer_1(code);
            const double above = PileNodes.EsNode(k);
            EXPECT_NEAR(above, pm * ref.P(1.001 * small) / (ym * 1.001 * small), 1e-6 * above);
            // 0.5 (1e-5)^(1/3) / 1e-5 over the tangent, at 1.001 times the
            // bound: 3 / 1.001^(2/3).
            EXPECT_NEAR(above / below, 3.0 / std::cbrt(1.001 * 1.001), 1e-5);
        }
        PyModifierProfile.i_Modifier_Points = 0;
    }
}

// The bundled soft-clay pile under group-effect p-multipliers from 1 to 80,
// at the recommended tolerance of 1e-5 in: each converges, and a stiffer
// soil moves the head less. With the small-deflection piece unmultiplied, a
// pm of 5 and more cycled to run-time error 10.
TEST(SoftClayRuns, PMultipliersUpTo80ConvergeAndStiffenThePile) {
    const std::string file = test::Read_File(std::filesystem::path(TOVAK_SOURCE_DIR).parent_path() / "tests" / "data" /
                                             "repro" / "soft-clay-p-multiplier-5-never-converges" / "input.dat");
    const std::string rows = "1 0.0 5.0 1.0\n2 60.0 5.0 1.0\n";
    const std::size_t at = file.find(rows);
    ASSERT_NE(at, std::string::npos);
    double previous = 0.0;
    for (double pm : {1.0, 2.0, 5.0, 20.0, 80.0}) {
        SCOPED_TRACE("pm " + std::to_string(pm));
        std::string input = file;
        input.replace(at, rows.size(),
                      "1 0.0 " + test::Num(pm) + " 1.0\n2 60.0 " + test::Num(pm) + " 1.0\n");
        const test::RunResult r = test::Run_Input(input);
        ASSERT_EQ(r.status, 0) << r.report;
        const double y = std::fabs(AnalysisResults.YTopCase(1));
        EXPECT_GT(y, 0.0);
        if (previous > 0.0) {
            EXPECT_LT(y, previous);
        }
        previous = y;
    }
}

// The small-deflection modulus is the tangent of the curve, a ratio of pu to
// y50 in the file's own units: the same number in every system of units.
TEST(SoftClayCurves, SmallDeflectionModulusByUnits) {
    for (int code : {1, 15}) {
        ClayRun run;
        run.layers = {One_Layer(code, 0.5)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        const Reference ref = Reference_At(60.0, 0.5, false);
        const double Ei = ref.Ei();
        for (int units : {kUnitsUS, kUnitsSI, kUnitsGeneral}) {
            RunOptions.IUNITS = units;
            PileNodes.YNode(6) = 0.0;
            Store_Layer_1(code);
            EXPECT_NEAR(PileNodes.EsNode(6), Ei, kEiTolerance * Ei) << "criterion " << code << ", units " << units;
        }
    }
}

TEST(SoftClayCurves, DefaultEpsilon50ByStrengthClass) {
    struct Case {
        double c;
        int units;
        double e50;
    };
    const Case cases[] = {
        {600.0 / 144.0, 1, 0.01},   {4000.0 / 144.0, 1, 0.005}, {500.0 / 144.0, 1, 0.02},
        {1000.0 / 144.0, 1, 0.01},  {1001.0 / 144.0, 1, 0.005}, {5000.0 / 144.0, 1, 0.004},
        {23.94, 2, 0.02},           {23.95, 2, 0.01},           {191.53, 2, 0.004},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Matlock_Default_E50(c.c, c.units), c.e50, 1e-9) << c.c << " " << c.units;
    // The bounds are the single-precision values.
    EXPECT_EQ(Matlock_Default_E50(27.77777862548828, 1), static_cast<double>(0.004f));
    EXPECT_EQ(Matlock_Default_E50(27.777778, 1), static_cast<double>(0.005f));
    // A strength on a bound (500, 1000 and 4000 psf in single-precision psi,
    // widened; in kPa converted exactly) takes the class above it, the next
    // double below it the class below. The 2000 psf bound parts two classes
    // of one value, 0.005, so no strength can show which side it falls on.
    struct Bound {
        double psi, below, above;
    };
    const Bound bounds[] = {
        {double(3.4722223f), 0.02, 0.01}, {double(6.9444447f), 0.01, 0.005}, {double(27.777779f), 0.005, 0.004}};
    for (const Bound& b : bounds) {
        for (int units : {kUnitsUS, kUnitsSI}) {
            const double on = units == kUnitsUS ? b.psi : b.psi * test::kPsiToKpa;
            SCOPED_TRACE(testing::Message() << on << " in units " << units);
            EXPECT_EQ(Matlock_Default_E50(on, units), double(float(b.above)));
            EXPECT_EQ(Matlock_Default_E50(std::nextafter(on, 0.0), units), double(float(b.below)));
        }
    }
}

// ---- the printed block

TEST(SoftClayReport, BlockOfSoftClayInUSUnits) {
    ClayRun run;
    run.layers = {One_Layer(1, 0.5)};
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> block = Block_After(
        r.report_lines(), "p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions", 31);
    ASSERT_EQ(block.size(), 31u);
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using the Soft Clay Criteria for Static Loading Conditions",
        "",
        "Soil Layer Number                                      =            1",
        "Depth below pile head                                  =        5.000 ft",
        "Depth below ground surface                             =        5.000 ft",
        "Transition Depth Xr                                    =       16.696 ft",
        "Equivalent Depth of p-y curve                          =        5.000 ft",
        "Ground Slope Angle                                     =        0.000 degrees",
        "Pile Batter                                            =        0.000 degrees",
        "Effective Slope                                        =        0.000 degrees",
        "Pile Diameter                                          =       24.000 in",
        "Avg. Eff. Unit Weight                                  =      0.02894 pci",
        "Avg. Eff. Unit Weight                                  =       50.000 pcf",
        "Cohesion, c                                            =        3.175 psi",
        "Cohesion, c                                            =      457.143 psf",
        "Epsilon50 parameter                                    =       0.0193",
        "J (default value)                                      =       0.5000",
        "Static pu_s for flat ground                            =      365.476 lb/in",
        "Static pu_d for flat ground                            =      685.714 lb/in",
        "y_50                                                   =      1.15714 in",
        "p-multiplier                                           =        1.000",
        "y-multiplier                                           =        1.000",
        "Positive-y Sloping Ground Factor                       =        1.000",
        "Negative-y Sloping Ground Factor                       =        1.000",
        "Sloping Ground Factor                                  =        1.000",
        "Positive-y, static pu                                  =      365.476 " +
            std::string(r.report.find(" lb/in") != std::string::npos ? " lb/in" : "lb/in"),
        "",
        "     y, in              p, lb/in",
        "----------------    -----------------",
        "      0.0000               0.0000",
        "     0.00274             24.36508",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(block[i], expected[i]) << "line " << i;
    // No equivalent depth of the layer top or integral lines in US units.
    EXPECT_EQ(r.report.find("Integral F0 for Layer"), std::string::npos);
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].line7,
              "  6.0000000E+01   17" + std::string(84, ' ') +
                  "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1");
    EXPECT_TRUE(Has_Line(r.plot_lines(), "  0.0000000E+00  0.0000000E+00" + std::string(74, ' ') +
                                             "Line 8(1): y(in), p(lb/in), for soft clay"));
}

// The heading follows the number of cycles, the curve the loading; soft
// clay with J has its own labels, point layout and plot texts.
TEST(SoftClayReport, CyclicHeadingAndSoftClayWithJBlock) {
    ClayRun run;
    run.layers = {One_Layer(15, 0.25)};
    run.loading = "STATIC     2";
    run.printed_depths = {5.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    const std::vector<std::string> block = Block_After(
        lines, "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading Conditions", 32);
    ASSERT_EQ(block.size(), 32u);
    EXPECT_EQ(block[2], "Soil Layer Number                                      =            1");
    EXPECT_EQ(block[5].substr(0, 19), "Transition depth Xr");
    EXPECT_EQ(block[6].substr(0, 29), "Equivalent depth of p-y curve");
    EXPECT_EQ(block[12], "Avg. Eff. Unit Weight                                  =     50.00000 pcf");
    EXPECT_EQ(block[15], "Epsilon50 parameter                                    =        0.019");
    EXPECT_EQ(block[16], "J parameter                                            =        0.250");
    EXPECT_EQ(block[21], "y-multiplier                                           =        1.000");
    EXPECT_EQ(block[22], "Number of cycles of loading                            =           2.");
    EXPECT_EQ(block[26].substr(0, 9), "pu_static");
    EXPECT_EQ(block[27].substr(0, 9), "pu_cyclic");
    EXPECT_EQ(block[29], "     y, in              p, lb/in");
    EXPECT_EQ(block[31], "         0.0000           0.0000");
    // The curve is the static one: its sixteenth point is 8 y50 and pu.
    const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
    ASSERT_EQ(curves.size(), 1u);
    const Reference ref = Reference_At(60.0, 0.25, false);
    EXPECT_NEAR(curves[0].y[15], 8.0 * ref.y50, 1e-7 * ref.y50);
    EXPECT_NEAR(curves[0].p[15], ref.pu, 1e-6 * ref.pu);
    EXPECT_EQ(curves[0].line7, "  6.0000000E+01   17" + std::string(84, ' ') +
                                   "Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. 1");
    EXPECT_NE(r.plot.find("Line 8(17): y(in), p(lb/in), for API soft clay\n"), std::string::npos);
}

// SI: depths in metres, the equivalent depth of the layer top and the
// integral of the layer, the SI plot texts.
TEST(SoftClayReport, BlockInSIUnits) {
    ClayRun run;
    run.si = true;
    run.layers = {{1, 0.0, 21.0, "8.0 20.0 0.02", "8.0 60.0 0.01"}};
    run.shears = {100.0};
    // Near zero deflection the modulus steps from the tangent to the secant
    // at 1e-5 y50, about the size of the default tolerance here.
    run.tolerance_in = 1.0e-4;
    run.printed_depths = {1.5};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> lines = r.report_lines();
    EXPECT_TRUE(Has_Line(lines, "Depth below pile head                                  =        1.500 m"));
    EXPECT_TRUE(Has_Line(lines, "Equivalent Depth of Top of Layer 1                     =        0.000 m"));
    bool integral = false;
    for (const std::string& l : lines) integral = integral || l.rfind("Integral F0 for Layer 1      ", 0) == 0;
    EXPECT_TRUE(integral);
    EXPECT_TRUE(Has_Line(lines, "Cohesion, c                                            =       22.857 kPa"));
    EXPECT_TRUE(Has_Line(lines, "     y, m               p, kN/m"));
    EXPECT_NE(r.plot.find("Line 8(1): y(m), p(kN/m), for soft clay\n"), std::string::npos);
}

// ---- errors, warnings and degenerate strengths

TEST(SoftClayErrors, ZeroCohesionAfterTheFirstNode) {
    struct Case {
        int code;
        std::string heading, problem, stop;
        int status;
    };
    const Case cases[] = {
        {1, "**** Input Data Error No. 12 ****",
         "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
         "Tovak ended prematurely due to input error number INP00012", 112},
        {15, "**** Input Data Error No. 71 ****",
         "Problem:  A negative or zero value of cohesion was input for a soft clay soil with J.",
         "Tovak ended prematurely due to input error number INP00071", 171},
    };
    for (const Case& c : cases) {
        ClayRun run;
        const std::string j = c.code == 15 ? " 0.5" : "";
        run.layers = {{c.code, 0.0, 70.0, "50.0 0.0 0.02" + j, "50.0 0.0 0.02" + j}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        EXPECT_EQ(r.status, c.status);
        const std::vector<std::string> m = r.message_lines(), rep = r.report_lines();
        EXPECT_TRUE(Has_Line(m, c.heading));
        EXPECT_TRUE(Has_Line(m, c.problem));
        EXPECT_TRUE(Has_Line(m, "Layer no. = 1, Node no. = 2, Top node in layer = 1, Elevation =     12.000, c(x) =      0.000"));
        EXPECT_TRUE(Has_Line(rep, "Layer no. = 1, Node no. = 2, Top node in layer = 1, Elevation =     12.000, c(x) =      "
                                  "0.000, Pile length =    720.000"));
        EXPECT_TRUE(Has_Line(rep, ", ITOP = 1, IBOT = 61"));
        EXPECT_TRUE(Has_Line(rep, c.stop));
    }
}

// c = 0 at the first node is accepted: pu = 9 c b = 0 and the modulus is 0;
// the printed curve there is finite (pu_s = gamma' z b = 0 at the surface).
TEST(SoftClayErrors, ZeroCohesionAtTheFirstNodeGivesNoResistance) {
    ClayRun run;
    run.layers = {{1, 0.0, 70.0, "50.0 0.0 0.02", "50.0 1200.0 0.01"}};
    run.printed_depths = {0.0};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(PileNodes.EsNode(1), 0.0);
    EXPECT_TRUE(Has_Line(r.report_lines(), "Static pu_s for flat ground                            =        0.000 lb/in"))
        << r.report;
    EXPECT_TRUE(std::isfinite(PileNodes.EsNode(2)) && PileNodes.EsNode(2) > 0.0);
}

// General units have no default epsilon-50: the run ends with status 237
// (soft clay) or 238 (with J), without a message.
TEST(SoftClayErrors, GeneralUnitsNeedEpsilon50) {
    for (auto [code, status] : {std::pair{1, 237}, std::pair{15, 238}}) {
        ClayRun run;
        run.layers = {One_Layer(code, 0.5)};
        ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
        RunOptions.IUNITS = kUnitsGeneral;
        SoilLayerTable.Epsilon50OrKrm(1) = SoilLayerTable.Epsilon50OrKrm(2) = 0.0;
        Store_Layer_1(code);
        EXPECT_EQ(RunStatus.i_Error_Status, status);
        RunOptions.IUNITS = kUnitsUS;
        Store_Layer_1(code);
        EXPECT_EQ(RunStatus.i_Error_Status, 0);  // US customary: the default by strength class
    }
}

// 1250 psf is above the single-precision bound 8.68055534 psi: warning 3041,
// once per node and iteration, its text once in the summary. Not at a layer
// point (the bottom of the upper layer here lies on node 11).
TEST(SoftClayErrors, StrengthWarning) {
    ClayRun run;
    run.layers = {{1, 0.0, 10.0, "50.0 1250.0 0.01", "50.0 1250.0 0.01"},
                  {1, 10.0, 70.0, "50.0 1000.0 0.01", "50.0 1000.0 0.01"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, -3041) << r.report;
    EXPECT_NE(r.report.find("defined using the soft clay criteria.  The input value is greater than 8.68\n"
                            "psi (1,250 psf).  You should check your input data for correctness."),
              std::string::npos);
}

// The strength bounds of warnings 3041 (US) and 3042 (SI) are the
// single-precision values; general units have none.
TEST(SoftClayErrors, StrengthWarningBounds) {
    ClayRun run;
    run.layers = {One_Layer(1, 0.5)};
    ASSERT_EQ(test::Run_Input(test::Clay_Input(run)).status, 0);
    struct Case {
        int units;
        double c;
        int warning;
    };
    const Case cases[] = {
        {1, 1250.0 / 144.0, 3041}, {1, 8.68055534362793, 0}, {2, 59.85, 0},
        {2, 59.85032, 0},          {2, 59.85033, 3042},     {3, 100.0, 0},
    };
    for (const Case& c : cases) {
        RunOptions.IUNITS = c.units;
        SoilLayerTable.CohesionOrQu(1) = SoilLayerTable.CohesionOrQu(2) = c.c;
        WarningLog.i_Warning_Count_By_Id(3041) = WarningLog.i_Warning_Count_By_Id(3042) = 0;
        Store_Layer_1(1);
        const int nodes = PileNodes.i_BottomNodeInRange - PileNodes.i_TopNodeInRange + 1;
        EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(3041), c.warning == 3041 ? nodes : 0) << c.c;
        EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(3042), c.warning == 3042 ? nodes : 0) << c.c;
    }
}

// A negative strength at a layer's first node would make a negative spring:
// the input error of the criterion, as for zero strength further down.
TEST(SoftClayErrors, NegativeCohesionAtTheFirstNode) {
    ClayRun run;
    run.layers = {{1, 0.0, 70.0, "50.0 -100.0 0.02", "50.0 1200.0 0.01"}};
    const test::RunResult r = test::Run_Input(test::Clay_Input(run));
    EXPECT_EQ(r.status, 112);
    EXPECT_TRUE(Has_Line(r.message_lines(), "Layer no. = 1, Node no. = 1, Top node in layer = 1, Elevation =      "
                                            "0.000, c(x) =     -0.694"));
}

// ---- whole runs

// An elastic pile in one soft-clay layer (e50 = 0.01) under head shears of
// 20, 40 and 60 kips: every case converges, the head deflection grows faster
// than the load, and cyclic loading deflects the pile more than static
// loading once the deflections pass 3 y50 (the curves agree below).
TEST(SoftClayRuns, HeadDeflectionGrowsFasterThanTheLoad) {
    std::vector<double> head[2];
    for (int cyclic = 0; cyclic < 2; ++cyclic) {
        ClayRun run;
        run.layers = {{1, 0.0, 70.0, "50.0 400.0 0.01", "50.0 1200.0 0.01"}};
        run.shears = {20000.0, 40000.0, 60000.0};
        if (cyclic) run.loading = "CYCLIC   100";
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        for (int k = 1; k <= 3; ++k)
            EXPECT_TRUE(Has_Line(r.message_lines(), "The convergence criteria have been met for load case " +
                                                        std::to_string(k)));
        EXPECT_NE(r.messages.find("\nThe analysis ended normally."), std::string::npos);
        head[cyclic] = test::Head_Deflections(r);
        ASSERT_EQ(head[cyclic].size(), 3u);
        EXPECT_NEAR(PileNodes.YNode(1), head[cyclic][2], 1e-6 * head[cyclic][2]);
        EXPECT_GT(head[cyclic][0], 0.0);
        EXPECT_GT(head[cyclic][1], 2.0 * head[cyclic][0] * 1.05);
        EXPECT_GT(head[cyclic][2], 1.5 * head[cyclic][1] * 1.05);
    }
    for (int k = 0; k < 3; ++k) EXPECT_GE(head[1][k], head[0][k]) << "case " << k + 1;
    EXPECT_GT(head[1][2], head[0][2] * 1.1);
}

TEST(SoftClayRuns, BundledExampleEndsNormally) {
    const std::string text = test::Read_File(std::string(TOVAK_EXAMPLES_DIR) + "/free-head-pile/free-head-pile.dat");
    const test::RunResult r = test::Run_Input(text);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.messages.find("\nThe analysis ended normally."), std::string::npos);
    EXPECT_EQ(test::Plotted_Curves(r).size(), 3u);
    EXPECT_GT(PileNodes.YNode(1), 0.0);
}

// A pile in one soft-clay layer against the independent solution on
// Matlock's curves written out above: static and cyclic, at a load that
// takes the upper nodes past 3 y50, where the cyclic curve departs.
TEST(SoftClayRuns, HeadDeflectionAndMomentMatchAnIndependentSolution) {
    for (bool cyclic : {false, true}) {
        ClayRun run;
        run.layers = {One_Layer(1, 0.5)};
        run.shears = {80000.0};
        if (cyclic) run.loading = "CYCLIC   100";
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;

        test::IndependentPile pile = test::Steel_Pipe_Pile(80000.0, [cyclic](double y, double x) {
            const Reference ref = Reference_At(x, 0.5, cyclic);
            return y < 1e-5 * ref.y50 ? ref.Ei() * y : ref.P(y);
        });
        // The engine's 60 increments give a difference error near 1e-3.
        test::Expect_Run_Matches(pile, 5e-3, std::to_string(cyclic));
    }
}

// Both soft clays in SI give the pile of their US customary twin (every value
// converted exactly, e50 given): the curves and the small-deflection modulus
// are ratios of the file's own units. Every number of the two reports agrees
// within 1e-5 beyond the printed digits (the solution's round-off, which the
// secant moduli magnify where the deflection crosses zero, reaches 4e-6 of
// the springs' Es h there), for a nonlinear pipe and an elastic one, static
// and cyclic, under a head shear, a shear with a moment and a fixed head with
// thrust; and under p- and y-multipliers, which the small-deflection piece
// takes as the curve does.
TEST(SoftClayRuns, SITwinPrintsTheSameNumbers) {
    struct Case {
        int code;
        bool elastic;
        const char* loading;
        double pm = 1.0, ym = 1.0;  // GROUP EFFECT FACTORS over the pile, none where both are 1
    };
    const Case cases[] = {{1, false, "STATIC     1"}, {15, false, "CYCLIC    20"}, {15, true, "STATIC     1"},
                          {1, true, "CYCLIC   100"}, {1, false, "STATIC     1", 5.0, 2.0},
                          {15, true, "CYCLIC    20", 20.0, 1.0}};
    const double lb = test::kPoundToKilonewton, in_lb = lb * test::kInchToMetre;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.elastic ? " elastic " : " pipe ") + c.loading + " pm " +
                     std::to_string(c.pm) + " ym " + std::to_string(c.ym));
        std::string report[2];
        for (bool si : {false, true}) {
            const double ft = si ? test::kFootToMetre : 1.0, pcf = si ? 0.15708746322685 : 1.0,
                         psf = si ? test::kPsiToKpa / 144.0 : 1.0, f = si ? lb : 1.0, m = si ? in_lb : 1.0;
            const std::string j = c.code == 15 ? " 0.25" : "";
            test::LateralRun run;
            run.si = si;
            run.elastic = c.elastic;
            run.loading = c.loading;
            run.soil = "SOIL LAYERS\n1\n" + std::to_string(c.code) + " 0.0 " + test::Num(70.0 * ft) + "\n" +
                       test::Num(50.0 * pcf) + " " + test::Num(400.0 * psf) + " 0.02" + j + "\n" +
                       test::Num(50.0 * pcf) + " " + test::Num(1200.0 * psf) + " 0.01" + j + "\n";
            run.load_cases = 3;
            run.loads = "1 1 " + test::Num(20000.0 * f) + " 0.0 0.0 1\n2 1 " + test::Num(40000.0 * f) + " " +
                        test::Num(1.2e6 * m) + " 0.0 1\n3 2 " + test::Num(30000.0 * f) + " 0.0 " +
                        test::Num(100000.0 * f) + " 1\n";
            std::string text = run.Text();
            if (c.pm != 1.0 || c.ym != 1.0) {
                const std::string factors = " " + test::Num(c.pm) + " " + test::Num(c.ym) + "\n";
                text = test::Replaced(text, "UsePYModifiers NO\n", "UsePYModifiers YES\n");
                text = test::Replaced(text, "LOADING\n",
                                      "GROUP EFFECT FACTORS\n2\n1 0.0" + factors + "2 " + test::Num(70.0 * ft) +
                                          factors + "LOADING\n");
            }
            const test::RunResult r = test::Run_Input(text);
            ASSERT_EQ(r.status, 0) << r.messages;
            EXPECT_EQ(test::Contains(r.report, "p-y Modification Factors for Group Action"),
                      c.pm != 1.0 || c.ym != 1.0);
            report[si] = r.report;
        }
        EXPECT_EQ(test::Twin_Report_Differences(report[0], report[1], 1e-5), "");
    }
}

// Soft clay in SI at the recommended tolerance, 2.54E-7 m, converges as its
// US twin does at 1E-5 in: in 23 iterations to 0.6633484 in = 0.0168491 m.
TEST(SoftClayRuns, SIAtTheRecommendedToleranceConvergesAsItsUSTwin) {
    const std::string name = "soft-clay-si-small-deflection-modulus";
    double head[2] = {0.0, 0.0};
    for (const char* file : {"us-twin.dat", "in.dat"}) {
        SCOPED_TRACE(file);
        const test::RunResult r = test::Run_Input(test::Repro_File(name, file));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_TRUE(Has_Line(r.report_lines(), "Number of iterations             =             23"));
        const std::vector<double> y = test::Head_Deflections(r);
        ASSERT_EQ(y.size(), 1u);
        head[std::string(file) == "in.dat"] = y[0];
    }
    EXPECT_NEAR(head[0], 0.6633484, 5e-8);
    EXPECT_NEAR(head[1], 0.0168491, 5e-8);
}

}  // namespace
}  // namespace tovak
