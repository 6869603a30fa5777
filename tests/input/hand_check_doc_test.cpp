// The passages of the input-format document (docs/input-format.md) that an
// engineer checks a printed number against, each held to the engine: the
// cyclic rule of stiff clay without free water and which criteria use the
// number of cycles, the default k of API sand, the strand laws and the
// prestressing force of a section, the unit weight of a clay's equivalent
// depth, the equivalent depth of stiff clay with free water under another
// criterion, the moment of inertia of a tapered elastic section, the
// rounding of a printed p-y curve, what a run in general units leaves out,
// and the LRFD summary's combination and section 0.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/section_work_record.h"
#include "section/material_laws.h"
#include "section/section_setup.h"
#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Document_Lines;
using test::Document_Words;
using test::Value_Of;

// The y and p of the plot file's Line 8 records of the printed curves.
struct CurvePoint {
    double y = 0.0, p = 0.0;
};
std::vector<CurvePoint> Plotted_Points(const test::RunResult& r) {
    std::vector<CurvePoint> points;
    for (const std::string& line : r.plot_lines()) {
        if (line.find("Line 8(") == std::string::npos) continue;
        std::istringstream in(line);
        CurvePoint c;
        in >> c.y >> c.p;
        points.push_back(c);
    }
    return points;
}

// The pipe of the lateral fixture with one printed curve at `depth_ft`.
test::LateralRun Printed_Curve_Run(const std::string& soil, const std::string& loading, double depth_ft,
                                   bool si = false) {
    test::LateralRun run;
    run.si = si;
    run.soil = soil;
    run.loading = loading;
    run.loads = si ? "1 1 " + test::Num(10000.0 * test::kPoundToKilonewton) + " 0.0 0.0 1\n" : "1 1 10000.0 0.0 0.0 1\n";
    run.print_py = true;
    run.py_depth_count = 1;
    run.py_depths = "1 " + test::Num(si ? depth_ft * test::kFootToMetre : depth_ft) + "\n";
    return run;
}

// One layer of criterion `code` from 0 to 70 ft with `values` at its top and bottom.
std::string One_Layer(int code, const std::string& values, const std::string& depth = "70.0") {
    return "SOIL LAYERS\n1\n" + std::to_string(code) + " 0.0 " + depth + "\n" + values + "\n" + values + "\n";
}

// Every point of the printed cyclic curve of stiff clay without free water
// lies on p = min(pu, 0.5 pu (y / ((1 + 0.6 log10 N) y50))^0.25), that is
// yc = ys + 9.6 (p / pu)^4 y50 log10 N, and the curve ends at 1.25 ymax.
TEST(HandCheckDocument, CyclicStiffClayFollowsItsStatedDeflectionRule) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("yc = ys + 9.6 (p / pu)^4 y50 log10 N = 16 y50 (p / pu)^4 (1 + 0.6 log10 N)"), std::string::npos);
    EXPECT_NE(doc.find("ymax = (16 + 9.6 log10 N) y50, 35.2 y50 for N = 100"), std::string::npos);
    for (const char* cycles : {"   2", " 100", "5000"}) {
        SCOPED_TRACE(cycles);
        const test::RunResult r = test::Run_Input(
            Printed_Curve_Run(One_Layer(3, "50.0 2000.0 0.005"), std::string("CYCLIC  ") + cycles, 10.0).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        const double pu = Value_Of(report, "Pu"), y50 = Value_Of(report, "y50");
        const double N = std::stod(cycles);
        ASSERT_EQ(Value_Of(report, "Number of cycles of loading"), N);
        const std::vector<CurvePoint> points = Plotted_Points(r);
        ASSERT_EQ(points.size(), 17u);
        int below_pu = 0;
        for (const CurvePoint& c : points) {
            const double expected = std::min(pu, 0.5 * pu * std::pow(c.y / ((1.0 + 0.6 * std::log10(N)) * y50), 0.25));
            // pu is printed to 0.001 lb/in, the plot to eight digits.
            EXPECT_NEAR(c.p, expected, 1e-6 * pu) << c.y;
            if (c.p < pu * (1.0 - 1e-6)) {
                ++below_pu;
                EXPECT_NEAR(c.y, 16.0 * y50 * std::pow(c.p / pu, 4.0) + 9.6 * std::pow(c.p / pu, 4.0) * y50 * std::log10(N),
                            1e-5 * c.y + 1e-9);
            }
        }
        EXPECT_GE(below_pu, 14);
        EXPECT_NEAR(points.back().y, 1.25 * (16.0 + 9.6 * std::log10(N)) * y50, 1e-6 * points.back().y);
    }
}

// Two runs that differ in the number of cycles alone plot the same curve in
// every criterion but the two stiff clays without free water and loess.
TEST(HandCheckDocument, NumberOfCyclesChangesTheCurvesOfThreeCriteriaOnly) {
    EXPECT_NE(Document_Words().find("**The number of cycles** of `OPTIONS` line 8 changes the curves of three criteria "
                                    "only: stiff clay without free water (3) and using k (4) under `CYCLIC` loading"),
              std::string::npos);
    struct Case {
        int code;
        const char* values;
        bool uses_cycles;
    };
    const Case cases[] = {
        {1, "50.0 1000.0 0.01", false},
        {15, "50.0 1000.0 0.01 0.5", false},
        {2, "50.0 2000.0 0.005 500.0", false},
        {3, "50.0 2000.0 0.005", true},
        {4, "50.0 2000.0 0.005 500.0", true},
        {5, "60.0 35.0 0.0", false},
        {6, "60.0 35.0 0.0", false},
        {8, "60.0 1000.0 100000.0 50.0 0.0005", false},
        {11, "60.0 500.0 30.0 0.005 0.0", false},
        {12, "50.0 1000.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Loess takes at most 10 cycles.
        const test::RunResult two = test::Run_Input(Printed_Curve_Run(One_Layer(c.code, c.values), "CYCLIC     2", 10.0).Text());
        const test::RunResult ten = test::Run_Input(Printed_Curve_Run(One_Layer(c.code, c.values), "CYCLIC    10", 10.0).Text());
        ASSERT_EQ(two.status, 0) << two.messages;
        ASSERT_EQ(ten.status, 0) << ten.messages;
        const std::vector<CurvePoint> a = Plotted_Points(two), b = Plotted_Points(ten);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GE(a.size(), 10u);
        bool differ = false;
        for (std::size_t i = 0; i < a.size(); ++i) differ = differ || a[i].y != b[i].y || a[i].p != b[i].p;
        EXPECT_EQ(differ, c.uses_cycles);
    }
}

// The default k of API sand, by the document's table: the three ranges of
// phi, above and below the water table by the average unit weight down to
// the depth (one case has a sand of 60 pcf under a heavy clay, whose
// average is above 77.76 pcf), and SI.
double Documented_Default_K(double phi, bool above_water, bool si) {
    double k = 0.0;
    if (phi > 45.0) k = above_water ? 394.71298 : 228.76556;
    else if (phi < 27.6423) k = (above_water ? 10.206787 : 10.206726) * phi / 27.6423;
    else if (above_water) k = (0.4168 * phi - 8.1254) * phi - 83.664;
    else k = ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
    return si ? k * 271.44714 : k;
}

TEST(HandCheckDocument, ApiSandDefaultKIsTheStatedTable) {
    const std::vector<std::string> doc = Document_Lines();
    EXPECT_TRUE(test::Has_Line(doc, "  | 27.6423 to 45 | (0.4168 φ − 8.1254) φ − 83.664 | ((0.0166 φ − 1.55262) φ + "
                                    "58.42955) φ − 769.18353 |"));
    const std::string doc_words = Document_Words();
    EXPECT_NE(doc_words.find("So φ = 30 gives 34.545 pci below and 47.694 pci above the water table, and φ = 35 in SI "
                             "23240.259 kN/m³ below it."),
              std::string::npos);
    EXPECT_NEAR(Documented_Default_K(30.0, false, false), 34.545, 5e-4);
    EXPECT_NEAR(Documented_Default_K(30.0, true, false), 47.694, 5e-4);
    struct Case {
        std::string soil;
        double phi;
        bool above_water, si;
        double depth_ft;
    };
    const auto api = [](const std::string& values) { return One_Layer(6, values); };
    const double g_si = 0.15708746322685;  // kN/m3 per pcf
    const Case cases[] = {
        {api("110.0 25.0 0.0"), 25.0, true, false, 10.0},
        {api("60.0 25.0 0.0"), 25.0, false, false, 10.0},
        {api("110.0 30.0 0.0"), 30.0, true, false, 10.0},
        {api("60.0 30.0 0.0"), 30.0, false, false, 10.0},
        {api("77.0 40.0 0.0"), 40.0, false, false, 10.0},
        {api("78.0 40.0 0.0"), 40.0, true, false, 10.0},
        {api("110.0 46.0 0.0"), 46.0, true, false, 10.0},
        {api("60.0 46.0 0.0"), 46.0, false, false, 10.0},
        {"SOIL LAYERS\n2\n1 0.0 10.0\n120.0 1000.0 0.01\n120.0 1000.0 0.01\n6 10.0 70.0\n60.0 35.0 0.0\n60.0 35.0 "
         "0.0\n",
         35.0, true, false, 12.0},
        {"SOIL LAYERS\n1\n6 0.0 " + test::Num(70.0 * test::kFootToMetre) + "\n10.0 35.0 0.0\n10.0 35.0 0.0\n", 35.0, false,
         true, 10.0},
        {"SOIL LAYERS\n1\n6 0.0 " + test::Num(70.0 * test::kFootToMetre) + "\n" + test::Num(110.0 * g_si) +
             " 35.0 0.0\n" + test::Num(110.0 * g_si) + " 35.0 0.0\n",
         35.0, true, true, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soil);
        const test::RunResult r = test::Run_Input(Printed_Curve_Run(c.soil, "STATIC     1", c.depth_ft, c.si).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        const double expected = Documented_Default_K(c.phi, c.above_water, c.si);
        // Printed to 0.001; the constants are single-precision values, whose
        // rounding the cubic's cancellation raises to some 1e-6 of k.
        EXPECT_NEAR(Value_Of(report, "k"), expected, 1.5e-3 + 2e-6 * expected);
        EXPECT_TRUE(test::Has_Line(report, "The above p-y curve was computed using the internal default value of k."));
    }
}

// The strand laws as the document's table gives them, against the engine's
// law at strains on the line and beyond it, in tension and compression.
TEST(HandCheckDocument, StrandLawsAreTheStatedOnes) {
    const std::vector<std::string> doc = Document_Lines();
    struct Law {
        int code;
        const char* row;
        double eps_b, fpu, a, b;
    };
    const Law laws[] = {
        {kStrand250, "| 0 | 28500 x for \\|x\\| ≤ 0.0076, beyond sign(x) (250 − 0.04 / (\\|x\\| − 0.0064)) |", 0.0076, 250.0,
         0.04, 0.0064},
        {kStrand270, "| 1 | 28500 x for \\|x\\| ≤ 0.0086, beyond sign(x) (270 − 0.04 / (\\|x\\| − 0.007)) |", 0.0086, 270.0,
         0.04, 0.007},
        {kStrand300, "| 2 | 28500 x for \\|x\\| ≤ 0.0088846, beyond sign(x) (300 − 0.0835 / (\\|x\\| − 0.0071)) |",
         0.0088846, 300.0, 0.0835, 0.0071},
    };
    WorkingSectionRecord& w = SectionWorkRecord;
    test::Set_Slice_Counts();
    w.i_Section_Units = kUnitsUS;
    w.SteelPrestrain = 0.0;
    for (const Law& law : laws) {
        SCOPED_TRACE(law.row);
        EXPECT_TRUE(test::Has_Line(doc, law.row));
        w.i_Reinforcement_Type = law.code;
        for (double x : {0.004, -0.006, 0.0095, -0.012, 0.03}) {
            w.SliceStrain.fill(x);
            Compute_Rebar_Stresses();
            const double m = std::fabs(x);
            const double documented = m <= law.eps_b ? 28500.0 * x : std::copysign(law.fpu - law.a / (m - law.b), x);
            EXPECT_NEAR(w.RebarStress(1), documented, 1e-4) << x;
        }
    }
}

// A prestressed pile of N strands with one initial prestressing force F:
// the section report's steel area is N times the strand's, its stress in
// steel after losses -(1 - loss) F / As and its strain that over 28000 ksi,
// so F is the section's total.
TEST(HandCheckDocument, PrestressingForceIsTheSectionsTotalOverItsStrands) {
    EXPECT_NE(Document_Words().find("with F = 200000 lb and a loss of 0.2 print As = 1.224 in², −130.719 ksi and "
                                    "−0.0046685 (twelve of them, with the same F, −87.146 ksi)"),
              std::string::npos);
    for (int strands : {8, 12}) {
        SCOPED_TRACE(strands);
        const std::string input =
            "TOVAKP7\nTITLE\nPrestressed pile\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
            "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\n"
            "Iterations 100\nMaxDeflection 10.0\nTolerance 0.00001\nIncrements 100\nPrintSummaryOnly NO\n"
            "PrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
            "SECTIONS\n1\n1\n5\n40\n24\n6000\n0.75\nUse default concrete tensile strength\n"
            "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n" +
            std::to_string(strands) + "\n200000\n0.2\n3\n0\nAXIAL THRUST LOADS\n1\n1 100000\nEND\n";
        const test::RunResult r = test::Run_Input(input);
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        const double As = strands * 0.153, Pe = 0.8 * 200.0;  // in2, kips
        EXPECT_EQ(Value_Of(report, "Initial Prestressing Force"), 200.0);
        EXPECT_EQ(Value_Of(report, "Effective Prestressing Force"), Pe);
        EXPECT_NEAR(Value_Of(report, "Area of Steel, As"), As, 5e-4);
        EXPECT_NEAR(Value_Of(report, "Stress in Steel After Losses"), -Pe / As, 5e-4);
        EXPECT_NEAR(Value_Of(report, "Tensile Strain in Steel"), -Pe / (28000.0 * As), 5e-8);
    }
}

// The equivalent depth of a clay layer takes the average unit weight of the
// whole overburden: soft clay of 110 pcf from 0 to 10.5 ft over a clay of
// 50 pcf (soft clay, or stiff clay without free water, whose root is the
// same), both c = 1000 psf, nodes every 7.2 in. The upper layer's integral
// runs by trapezoids, exact for its straight pu, to its last node at
// 10.2 ft; the lower layer's first node is at 10.8 ft.
TEST(HandCheckDocument, ClayEquivalentDepthTakesTheOverburdensAverageUnitWeight) {
    EXPECT_NE(Document_Words().find("takes γ'avg = 108.33 pcf (at its first node, 10.8 ft) and ze = 10.21 ft; its own "
                                    "50 pcf would give 10.71 ft."),
              std::string::npos);
    const double c = 1000.0 / 144.0, b = 24.0, J = 0.5;  // psi, in
    const double g1 = 110.0 / 1728.0, g2 = 50.0 / 1728.0;  // pci
    const double last_node = 122.4, top = 126.0, first_node = 129.6;  // in
    const double F0 = 3.0 * c * b * last_node + (g1 * b + J * c) * last_node * last_node / 2.0;
    const auto root = [&](double g) {
        const double rate = g * b + J * c, Xr = 6.0 * c * b / rate;
        EXPECT_LT(F0, 3.0 * c * b * Xr + rate * Xr * Xr / 2.0);
        EXPECT_LT(top, Xr);
        return (std::sqrt(9.0 * c * c * b * b + 2.0 * rate * F0) - 3.0 * c * b) / rate;
    };
    const double g_avg = (g1 * top + g2 * (first_node - top)) / first_node;
    EXPECT_NEAR(g_avg * 1728.0, 108.33, 5e-3);
    const double ze = root(g_avg), own = root(g2);
    EXPECT_NEAR(ze / 12.0, 10.21, 5e-3);
    EXPECT_NEAR(own / 12.0, 10.71, 5e-3);
    for (int code : {1, 3}) {
        SCOPED_TRACE(code);
        const std::string soil = "SOIL LAYERS\n2\n1 0.0 10.5\n110.0 1000.0 0.01\n110.0 1000.0 0.01\n" +
                                 std::to_string(code) + " 10.5 70.0\n50.0 1000.0 0.01\n50.0 1000.0 0.01\n";
        const test::RunResult r = test::Run_Input(Printed_Curve_Run(soil, "STATIC     1", 15.0).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        const double printed = Value_Of(report, code == 1 ? "Equivalent Depth of p-y curve" : "Equivalent Depth");
        // The curve at 15 ft: 4.5 ft below the layer top, printed to 0.001 ft.
        EXPECT_NEAR(printed, 4.5 + ze / 12.0, 1.5e-3);
        EXPECT_GT(std::fabs(printed - (4.5 + own / 12.0)), 0.4);
    }
}

// Stiff clay with free water steps its residual resistance f pct against
// the ultimate resistance of the soft clay above it: 8 ft of soft clay
// (60 pcf, c = 1000 psf; its integral by trapezoids, exact for its straight
// pu, to its last node at 7.8 ft) over the stiff clay (60 pcf, c = 2000 psf,
// ca = c at its first node, 8.4 ft). The stepping below is the stated rule,
// with As = min(0.6, 0.2345 + 0.2958796 r - 0.0786111 r^2 + 0.0068981 r^3)
// (0.6 beyond r = 3.3). The same stiff clay under itself stays near its
// true depth.
TEST(HandCheckDocument, StiffClayWithFreeWaterUnderAnotherCriterionTakesADeeperEquivalentDepth) {
    EXPECT_NE(Document_Words().find("takes ze = 19.82 ft for its top, and a curve printed at its first node (8.4 ft) is "
                                    "the curve at 20.22 ft (its \"Equivalent Depth\"); under the same stiff clay it "
                                    "prints 8.332 ft there."),
              std::string::npos);
    const double b = 24.0, h = 7.2, g = 60.0 / 1728.0, J = 0.5;  // in, pci
    const double c1 = 1000.0 / 144.0, c = 2000.0 / 144.0, ca = c;  // psi
    double F0 = 0.0;
    for (int k = 1; k * h <= 7.8 * 12.0 + 1e-9; ++k) {
        const auto pu = [&](double z) { return std::min(9.0 * c1 * b, 3.0 * c1 * b + (g * b + J * c1) * z); };
        F0 += (pu((k - 1) * h) + pu(k * h)) / 2.0 * h;
    }
    const auto As = [](double r) {
        return r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
    };
    const double Xr = (11.0 * c - 2.0 * ca) * b / (g * b + 2.83 * ca), step = Xr / 50.0;
    double F = 0.0, f = 0.0, ze = -1.0;
    for (int i = 1; i <= 50 && ze < 0.0; ++i) {
        const double z = i * step, a = As(z / b);
        f = 0.5 * std::sqrt(6.0 * a) - 0.411 - 0.75 * a;
        const double previous = F;
        F += step * f * ((2.0 * ca + g * z) * b + 2.83 * ca * z);
        if (F > F0) ze = z - step * (F - F0) / (F - previous);
    }
    if (ze < 0.0) ze = Xr + (F0 - F) / (11.0 * c * f * b);
    EXPECT_NEAR(ze / 12.0, 19.82, 5e-3);
    EXPECT_NEAR(0.4 + ze / 12.0, 20.22, 5e-3);
    struct Case {
        const char* above;
        double printed;  // ft
    };
    const Case cases[] = {{"1 0.0 8.0\n60.0 1000.0 0.01\n60.0 1000.0 0.01\n", 0.4 + ze / 12.0},
                          {"2 0.0 8.0\n60.0 2000.0 0.005 0.0\n60.0 2000.0 0.005 0.0\n", 8.332}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.above);
        const std::string soil = std::string("SOIL LAYERS\n2\n") + k.above +
                                 "2 8.0 70.0\n60.0 2000.0 0.005 0.0\n60.0 2000.0 0.005 0.0\n";
        const test::RunResult r = test::Run_Input(Printed_Curve_Run(soil, "STATIC     1", 8.4).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        // Printed in F12.3 feet.
        EXPECT_NEAR(Value_Of(r.report_lines(), "Equivalent Depth"), k.printed, 1.5e-3);
    }
}

// A tapered circle, rectangle or pipe takes its inertia from its dimensions
// at every node above the tip (pi D^4 / 64, w d^3 / 12, pi (D^4 - Di^4) / 64)
// and the entered bottom inertia at the tip, even where only the entered
// inertias differ; entered equal, the inertia holds everywhere. The node
// table prints E I in four digits: half a unit of the fourth is at most
// 5e-4 of the value, and the nearest other inertia lies 2 % away.
TEST(HandCheckDocument, TaperedElasticSectionsTakeTheirInertiaFromTheirDimensions) {
    EXPECT_NE(Document_Words().find("24 in. wide with 10000 and 20000 in⁴ entered, every node above the tip takes π 24⁴ "
                                    "/ 64 = 16286 in⁴ (EI = 4.723E+11 lb-in² at E = 29,000,000 psi) and the tip "
                                    "20000 in⁴"),
              std::string::npos);
    const double E = 29.0e6, pi = std::numbers::pi;
    struct Case {
        const char* name;
        const char* shape;  // the lines after the modulus
        double between, tip;  // in4
    };
    const Case cases[] = {
        {"circle of equal widths", "2\n29000000.0\n24.0\n24.0\n452.389\n452.389\n10000.0\n20000.0\n",
         pi * std::pow(24.0, 4) / 64.0, 20000.0},
        {"rectangle of equal sides", "1\n29000000.0\n24.0\n24.0\n12.0\n12.0\n288.0\n288.0\n3000.0\n4000.0\n",
         24.0 * 12.0 * 12.0 * 12.0 / 12.0, 4000.0},
        {"pipe of equal walls", "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2000.0\n2500.0\n",
         pi * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0, 2500.0},
        {"circle entered alike at both ends", "2\n29000000.0\n24.0\n24.0\n452.389\n452.389\n10000.0\n10000.0\n",
         10000.0, 10000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LateralRun run;
        run.soil = test::Elastic_Subgrade_Layer(false, 100.0, 100.0);
        run.loads = "1 1 10000.0 0.0 0.0 0\n";
        const std::string text = test::Replaced(run.Text(), "SECTIONS\n1\n1\n4\n60\n24.0\n0.5\n36000.0\n29000000.0\n",
                                                std::string("SECTIONS\n1\n1\n11\n60\n") + c.shape);
        const test::RunResult r = test::Run_Input(text);
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        for (const char* depth : {"0.00", "1.200", "30.000", "58.800", "60.000"}) {
            SCOPED_TRACE(depth);
            double EI = 0.0;
            ASSERT_TRUE(test::Node_Row_Value(report, depth, test::NodeColumn::Stiffness, EI));
            const double I = std::string(depth) == "60.000" ? c.tip : c.between;
            EXPECT_NEAR(EI / (E * I), 1.0, 5e-4);
        }
    }
}

// A printed API sand curve in SI: its deflections are rounded to four
// decimals of a metre while each p is the curve's at the point's unrounded
// deflection, (i - 1) pi / 16 of the tanh's argument; the plot file holds
// both in eight digits.
TEST(HandCheckDocument, PrintedCurveRoundsItsDeflectionsButNotItsResistances) {
    EXPECT_NE(Document_Words().find("the point at 0.00083609 m prints as 0.0008 beside its p of 57.555 kN/m, which p at "
                                    "0.0008 m would put 4 % lower."),
              std::string::npos);
    const std::string soil =
        "SOIL LAYERS\n1\n6 0.0 " + test::Num(70.0 * test::kFootToMetre) + "\n10.0 35.0 0.0\n10.0 35.0 0.0\n";
    test::LateralRun run = Printed_Curve_Run(soil, "STATIC     1", 0.0, true);
    run.py_depths = "1 3.0\n";
    const test::RunResult r = test::Run_Input(run.Text());
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<std::string> report = r.report_lines();
    const double A = Value_Of(report, "A"), k = Value_Of(report, "k"), z = Value_Of(report, "Equivalent Depth (see note)");
    const double Apu = A * Value_Of(report, "Pu");
    const std::vector<CurvePoint> plotted = Plotted_Points(r);
    ASSERT_EQ(plotted.size(), 17u);
    auto row = std::find(report.begin(), report.end(), "----------------    -----------------");
    ASSERT_NE(row, report.end());
    bool rounding_shows = false;
    for (int i = 1; i <= 17; ++i) {
        ASSERT_LT(row + i, report.end());
        std::istringstream in(row[i]);
        double y = 0.0, p = 0.0;
        in >> y >> p;
        const CurvePoint& c = plotted[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(y, std::round(c.y * 1e4) / 1e4, 1e-9) << row[i];
        EXPECT_NEAR(p, c.p, 5e-4) << row[i];
        EXPECT_NEAR(c.p, Apu * std::tanh((i - 1) * std::numbers::pi / 16.0), 2e-6 * Apu) << row[i];
        // y from p, with k, z and A pu as printed.
        if (i < 17) {
            EXPECT_NEAR(Apu * std::atanh(c.p / Apu) / (k * z), c.y, 1e-4 * c.y + 1e-12) << row[i];
        }
        if (i == 2) {
            EXPECT_EQ(row[i], "         0.0008           57.555");
            rounding_shows = Apu * std::tanh(k * z * y / Apu) < 0.97 * p;
        }
    }
    EXPECT_TRUE(rounding_shows);
}

// The same elastic-subgrade pile in general units and in US customary
// units: in general units the load case prints its rows along the pile but
// no column headings, no pile-head conditions and no output summary.
TEST(HandCheckDocument, GeneralUnitsPrintTheNodeRowsWithoutHeadingsOrSummary) {
    EXPECT_NE(Document_Words().find("Check a model in US customary or SI units first, where every heading and summary is "
                                    "printed, before running it in general units."),
              std::string::npos);
    test::LateralRun run;
    run.soil = test::Elastic_Subgrade_Layer(false, 500.0, 500.0);
    run.loads = "1 1 10000.0 0.0 0.0 1\n";
    const std::string us = run.Text();
    const test::RunResult in_us = test::Run_Input(us);
    const test::RunResult in_general = test::Run_Input(test::Replaced(us, "Units USCS", "Units GENERAL"));
    ASSERT_EQ(in_us.status, 0) << in_us.messages;
    ASSERT_EQ(in_general.status, 0) << in_general.messages;
    const std::string parts[] = {"Output Summary for Load Case No. 1:", "Pile-head conditions are Shear and Moment",
                                 "   Depth    Deflect.    Bending    Shear ", "Pile-head deflection             ="};
    for (const std::string& part : parts) {
        EXPECT_TRUE(test::Contains(in_us.report, part)) << part;
        EXPECT_FALSE(test::Contains(in_general.report, part)) << part;
    }
    // Both print the 51 rows of every second node after the case's heading.
    for (const test::RunResult* r : {&in_us, &in_general}) {
        const std::vector<std::string> report = r->report_lines();
        auto at = std::find(report.begin(), report.end(), "                   for Lateral Loading for Load Case Number 1");
        ASSERT_NE(at, report.end());
        int rows = 0;
        for (auto l = at + 1; l != report.end() && !test::Contains(*l, "Summary of Pile Response"); ++l) {
            std::istringstream in(*l);
            double depth = 0.0;
            if (l->size() > 100 && (in >> depth)) ++rows;
        }
        EXPECT_EQ(rows, 51);
    }
}

// The LRFD summary names the row closest to its capacity: with sections of
// capacity 0 it names one of them (combination 2, section 1 of the kept
// fixture); with elastic sections only, combination 0 and section 0.
TEST(HandCheckDocument, LrfdSummaryNamesCaseAndSectionZeroWithoutACapacity) {
    EXPECT_NE(Document_Words().find("When no row counts, as in a pile of elastic sections only, the report names \"LRFD "
                                    "Load Case No. 0\" and \"Pile Section No. 0\": 0 is no combination and no section of "
                                    "the file"),
              std::string::npos);
    const std::string fixture = test::Test_Data("lrfd-zero-capacity.dat");
    std::string elastic = test::Replaced(fixture, "1\n12\n50.0\n3\n29000000.0\n0.0E7\n0.0E7\n", "1\n11\n50.0\n3\n29000000.0\n");
    elastic = test::Replaced(elastic, "3\n12\n0.25\n3\n29000000.0\n0.0E7\n0.0E7\n", "3\n11\n0.25\n3\n29000000.0\n");
    struct Case {
        std::string input;
        int status;
        const char* combination;
        const char* section;
    };
    const Case cases[] = {
        {fixture, -400, "LRFD Load Case No. 2", "Pile Section No.   1"},
        {elastic, 0, "LRFD Load Case No. 0", "Pile Section No.   0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combination);
        const test::RunResult r = test::Run_Input(c.input);
        ASSERT_EQ(r.status, c.status) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        EXPECT_TRUE(test::Has_Block(report, {"The load case and pile section with the greatest level of developed moment "
                                             "capacity is:",
                                             c.combination, c.section}));
    }
}

}  // namespace
}  // namespace tovak
