// The passages of the documents that tell an engineer checking a run by hand
// what the report does not say, each held to the engine by a run: frozen
// soil in the layering correction and the depth of a sand's k z, where the
// buckling capacity as limited is printed, the tip-shear curve of one point,
// soft clay's tangent below 1e-5 y50 and the tolerances it defeats, the knife
// edges of a zero strength on an interface and of a strength on a class
// bound, the general units that pass the ranges, and the warnings that end a
// run without load cases.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/analysis_results.h"
#include "support/beam_on_foundation.h"
#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Document_Words;
using test::Value_Of;
using test::Num;

constexpr double kPcfToKnPerM3 = 0.15708746322685;
constexpr double kPsfToKpa = test::kPsiToKpa / 144.0;

// The plot file's records of one kind ("Line 8(" the printed curves, "Line
// 10(" the nodes, "Line 17:" the buckling fit), each record's numbers before
// its label.
std::vector<std::vector<double>> Plot_Records(const test::RunResult& r, const std::string& kind) {
    std::vector<std::vector<double>> records;
    for (const std::string& line : r.plot_lines()) {
        if (line.find(kind) == std::string::npos) continue;
        std::istringstream in(line);
        std::vector<double> numbers;
        for (double v; in >> v;) numbers.push_back(v);
        records.push_back(numbers);
    }
    return records;
}

// A lateral run of the 24-in. pipe under 10,000 lb at a free head, with one
// printed curve at `depth_ft`.
test::LateralRun Pipe_Run(const std::string& soil, double depth_ft, bool si = false) {
    test::LateralRun run;
    run.si = si;
    run.soil = soil;
    run.loads = si ? "1 1 " + Num(10000.0 * test::kPoundToKilonewton) + " 0.0 0.0 1\n" : "1 1 10000.0 0.0 0.0 1\n";
    run.print_py = true;
    run.py_depth_count = 1;
    run.py_depths = "1 " + Num(si ? depth_ft * test::kFootToMetre : depth_ft) + "\n";
    return run;
}

// Frozen soil sums nothing in the layering correction: a layer under 10 ft
// of it takes the equivalent depth 0 for its top (the root of an integral
// of 0), so a curve 5 ft into a soft clay is taken at 5 ft and one 10 ft
// into an API sand at 10 ft. The sand's curve p = A pu tanh(k z y / (A pu))
// gives z back from each printed point as A pu atanh(p / (A pu)) / (k y):
// 120 in, to the digits of k, A and pu as printed (1e-4 of z on the points
// below 0.8 A pu), where its true depth would give 240 in. Its average unit
// weight counts 0 over the frozen soil: 60 pcf over 10 of 20 ft.
TEST(ReadingTheOutputDocument, FrozenSoilAddsNothingToTheLayeringCorrection) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("Loess, weak rock, vuggy limestone, Piedmont, the elastic subgrade and frozen soil sum nothing"),
              std::string::npos);
    EXPECT_NE(doc.find("So soft clay of 50 pcf and c = 1000 psf under 10 ft of frozen soil prints \"Equivalent "
                       "Depth of "
                       "p-y curve = 5.000 ft\" for its curve at 15 ft, and API sand of 60 pcf, φ = 35° under the same "
                       "10 ft prints \"Equivalent Depth (see note) = 10.000 ft\" at 20 ft, its curve's k z taken at "
                       "z = 120 in, not at the 240 in below the ground surface"),
              std::string::npos);
    EXPECT_NE(doc.find("In the first layer z is the depth below the ground surface; in a layer below another it is the "
                       "node's equivalent depth of the layering correction"),
              std::string::npos);
    {
        SCOPED_TRACE("soft clay");
        const test::RunResult r = test::Run_Input(
            Pipe_Run("SOIL LAYERS\n2\n17 0.0 10.0\n1 10.0 70.0\n50.0 1000.0 0.01\n50.0 1000.0 0.01\n", 15.0).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_EQ(Value_Of(r.report_lines(), "Equivalent Depth of p-y curve"), 5.0);
    }
    {
        SCOPED_TRACE("API sand");
        const test::RunResult r = test::Run_Input(
            Pipe_Run("SOIL LAYERS\n2\n17 0.0 10.0\n6 10.0 70.0\n60.0 35.0 0.0\n60.0 35.0 0.0\n", 20.0).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        EXPECT_EQ(Value_Of(report, "Equivalent Depth (see note)"), 10.0);
        EXPECT_NEAR(Value_Of(report, "Avg. Eff. Unit Weight"), 60.0 * 10.0 / 20.0 / 1728.0, 5e-6);
        const double Apu = Value_Of(report, "A") * Value_Of(report, "Pu"), k = Value_Of(report, "k");
        const auto points = Plot_Records(r, "Line 8(");
        ASSERT_EQ(points.size(), 17u);
        int checked = 0;
        for (const auto& point : points) {
            const double y = point.at(0), p = point.at(1);
            if (y <= 0.0 || p > 0.8 * Apu) continue;
            EXPECT_NEAR(Apu * std::atanh(p / Apu) / (k * y), 120.0, 1.2e-2) << y;
            ++checked;
        }
        EXPECT_GE(checked, 4);
    }
}

// The buckling block says the capacity is limited and prints the estimate
// only; the plot file's Line 17 holds the limited capacity. The kept pipe:
// five trials to the maximum compression load of 800,000 lb, all recorded,
// an estimate 1 / a above it, so the capacity is that load, which is also
// the peak thrust: both lines, and 8.0000000E+05 on Line 17. The estimate
// prints in whole pounds, a in eight digits.
TEST(ReadingTheOutputDocument, LimitedBucklingCapacityIsReadInThePlotFile) {
    EXPECT_NE(Document_Words().find("but prints no limited value: read it in the plot file, the second number of its "
                                    "\"Line 17\" record"),
              std::string::npos);
    EXPECT_NE(Document_Words().find("prints an estimate of 852998 lb (its a is 1.1723E-06 1/lb) and both lines, and "
                                    "its "
                                    "Line 17 reads 8.0000000E+05, the 800,000 lb of its last trial."),
              std::string::npos);
    const test::RunResult r = test::Run_Input(test::Test_Data("buckling-without-loading/in.dat"));
    // The soft clay's strength warning (above 1,250 psf) alone.
    ASSERT_EQ(r.status, -3041) << r.messages;
    const std::vector<std::string> report = r.report_lines();
    const double estimate = Value_Of(report, "Pile buckling capacity estimated from hyperbolic curve");
    EXPECT_EQ(estimate, 852998.0);
    EXPECT_EQ(Value_Of(report, "Maximum axial thrust from analysis"), 800000.0);
    EXPECT_TRUE(
        test::Has_Line(report, "Axial Buckling capacity is limited by the axial structural capacity of the pile."));
    EXPECT_TRUE(test::Has_Line(report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "
                                       "buckling analysis."));
    const auto line17 = Plot_Records(r, "Line 17:");
    ASSERT_EQ(line17.size(), 1u);
    ASSERT_GE(line17[0].size(), 4u);
    EXPECT_EQ(line17[0][0], 5.0);
    EXPECT_EQ(line17[0][1], 800000.0);
    EXPECT_NEAR(line17[0][2], 1.1723e-6, 5e-11);
    EXPECT_NEAR(estimate, 1.0 / line17[0][2], 0.5 + 1e-7 * estimate);
    const auto trials = Plot_Records(r, "Line 18:");
    ASSERT_EQ(trials.size(), 5u);
    EXPECT_EQ(trials.back().at(0), 800000.0);
}

// A one-point tip curve (0, V): V above the shear that holds the tip at rest
// holds it there, as a pinned tip (the exact beam on its foundation with
// y(L) = 0 and M(L) = 0, head deflection to the 2e-3 of the file's 100
// increments) and as a straight curve of 6e10 lb/in, the same to 1e-6 of
// the head deflection and 0.01 lb of the tip shear; a V below it lets the
// tip slide at V, as a plateau of V from zero displacement does, to the
// last printed digit. The reproducer's elastic pile: EI 3e10 lb-in², 12 in.
// wide, 200 in. long on 100 pci, 10,000 lb at a free head.
TEST(ReadingTheOutputDocument, OnePointTipCurveHoldsTheTipOrSlidesAtItsShear) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("A curve of one point (0, V) holds the tip at rest with any shear up to V and gives V once a "
                       "larger shear would be needed to hold it"),
              std::string::npos);
    EXPECT_NE(doc.find("holds its tip with (0, 50000 lb) by a shear of 3515.0 lb and deflects 0.1661479 in at the "
                       "head, "
                       "as with its tip pinned (a straight curve of 6e10 lb/in gives the same), and with (0, 2000 lb) "
                       "its tip slides at 2000 lb and the head deflects 0.1762428 in"),
              std::string::npos);
    EXPECT_NE(Document_Words("behaviour.md").find("A tip-shear curve of one point (0, V) is read as a rise from rest "
                                                  "straight up to V and a plateau at V"),
              std::string::npos);
    const std::string fixture = test::Repro_File("tip-shear-linear-curve-never-converges", "in.dat");
    struct Outcome {
        int status = -1;
        double head = 0.0, tip = 0.0, tip_shear = 0.0;
    };
    const auto run = [&](const std::string& curve) {
        const std::string whole = "TIP SHEAR\n2\n1 0.0 0.0\n2 10.0 600000.0\n";
        const test::RunResult r = test::Run_Input(test::Replaced(fixture, whole, "TIP SHEAR\n" + curve));
        Outcome o;
        o.status = r.status;
        o.head = AnalysisResults.YTopCase(1);
        const std::vector<std::string> report = r.report_lines();
        EXPECT_TRUE(test::Node_Row_Value(report, "16.667", test::NodeColumn::Deflection, o.tip));
        EXPECT_TRUE(test::Node_Row_Value(report, "16.667", test::NodeColumn::Shear, o.tip_shear));
        return o;
    };
    const Outcome held = run("1\n1 0.0 50000.0\n"), pinned = run("2\n1 0.0 0.0\n2 10.0 6.0E11\n");
    const Outcome slides = run("1\n1 0.0 2000.0\n"), plateau = run("2\n1 0.0 2000.0\n2 10.0 2000.0\n");
    for (const Outcome* o : {&held, &pinned, &slides, &plateau}) ASSERT_EQ(o->status, 0);

    test::BeamOnFoundation exact(3.0e10, 100.0 * 12.0, 0.0, 200.0);
    exact.Solve(test::Shear_Is(10000.0), test::Moment_Is(0), test::Moment_Is(0), test::Deflection_Is(0));
    EXPECT_NEAR(held.head / exact.Y(0), 1.0, 2e-3);
    EXPECT_NEAR(std::fabs(held.tip_shear) / std::fabs(exact.Shear(200.0)), 1.0, 2e-3);
    EXPECT_EQ(held.tip, 0.0);
    EXPECT_NEAR(held.head, 0.1661479, 5e-8);
    EXPECT_NEAR(std::fabs(held.tip_shear), 3515.0, 0.05);
    EXPECT_NEAR(held.head / pinned.head, 1.0, 1e-6);
    EXPECT_NEAR(held.tip_shear, pinned.tip_shear, 0.01);

    EXPECT_NEAR(slides.head, 0.1762428, 5e-8);
    EXPECT_EQ(std::fabs(slides.tip_shear), 2000.0);
    EXPECT_NE(slides.tip, 0.0);
    EXPECT_EQ(slides.head, plateau.head);
    EXPECT_EQ(slides.tip, plateau.tip);
    EXPECT_EQ(slides.tip_shear, plateau.tip_shear);
}

// Soft clay below 1e-5 y50 is the line through zero of the curve's slope
// there, Ei = 0.5 pu (1e-5)^(1/3) / (3e-5 y50): a uniform clay (c = 500 psf,
// ε50 = 0.02, so pu = 9 c b = 750 lb/in and y50 = 1.2 in, as its printed
// curve at 30 ft says) around the 24-in. pipe under 1000 lb. At 1e-5 in it
// converges, and every node from 18 ft down, deflecting less than 1e-5 y50,
// has p / y = Ei to the eight digits of the plot file (1e-6); at 1e-6 in it
// ends with error 10.
// A 40-ft elastic pipe under 20,000 lb (c 500 to 1500 psf, ε50 0.02 to 0.01
// over 60 ft), whose tip moves 1.2e-5 in, converges at 1e-6 in with a tip
// curve scaled to microinches and without one, and stops with error 10 at
// 1e-7 in either way.
TEST(ReadingTheOutputDocument, SoftClayTangentNearZeroDeflectionDefeatsFineTolerances) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("Below a deflection of 1e-5 y50 (y50 = 2.5 ε50 b) the curve is the straight line through zero "
                       "with the curve's slope at that deflection, p = Ei y with Ei = 0.5 pu (1e-5)^(1/3) / (3 × 1e-5 "
                       "y50), which reaches only a third of the curve's 0.5 pu (y / y50)^(1/3) there"),
              std::string::npos);
    EXPECT_NE(doc.find("converges in 11 iterations at 1e-5 in and stops with error 10 at 1e-6 in, its deflections "
                       "still "
                       "changing by 1.4e-6 in after 500 iterations; its nodes from 18 ft down deflect less than "
                       "1.2e-5 in and hold Ei = 224420 lb/in², with pu = 9 c b = 750 lb/in and y50 = 1.2 in."),
              std::string::npos);
    EXPECT_NE(doc.find("The recommended convergence tolerance of line 11, 1.0E-5 in, is also about the finest that a "
                       "pile in soft clay meets reliably"),
              std::string::npos);
    EXPECT_NE(doc.find("a tip-shear curve scaled to such displacements converges at a tolerance of 1e-6 in, and at "
                       "1e-7 in the case stops with run-time error 10 with the curve as without it"),
              std::string::npos);

    const double pu = 9.0 * 500.0 / 144.0 * 24.0, y50 = 2.5 * 0.02 * 24.0;
    const double Ei = 0.5 * pu * std::cbrt(1e-5) / (3e-5 * y50);
    EXPECT_NEAR(Ei * 1e-5 * y50, 0.5 * pu * std::cbrt(1e-5) / 3.0, 1e-9);
    EXPECT_NEAR(Ei, 224420.0, 0.5);
    const auto uniform = [](double tolerance) {
        test::LateralRun run = Pipe_Run("SOIL LAYERS\n1\n1 0.0 70.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n", 30.0);
        run.loads = "1 1 1000.0 0.0 0.0 1\n";
        run.iterations = 500;
        run.tolerance_in = tolerance;
        return test::Run_Input(run.Text());
    };
    const test::RunResult converged = uniform(1e-5);
    ASSERT_EQ(converged.status, 0) << converged.messages;
    const std::vector<std::string> report = converged.report_lines();
    EXPECT_EQ(Value_Of(report, "Positive-y, static pu"), 750.0);
    EXPECT_EQ(Value_Of(report, "y_50"), 1.2);
    EXPECT_TRUE(test::Contains(converged.report, "Number of iterations             =             11"));
    int below = 0;
    for (const auto& node : Plot_Records(converged, "Line 10(")) {
        const double depth = node.at(0), y = node.at(1), p = node.at(4);
        if (depth < 18.0 * 12.0 - 1e-9) continue;
        EXPECT_LT(std::fabs(y), 1e-5 * y50) << depth;
        if (y == 0.0) continue;
        EXPECT_NEAR(-p / y, Ei, 1e-6 * Ei) << depth;
        ++below;
    }
    EXPECT_GE(below, 30);
    const test::RunResult fine = uniform(1e-6);
    EXPECT_EQ(fine.status, 210);
    EXPECT_TRUE(
        test::Contains(fine.report, "Maximum change in nodal deflections                      =   1.4164E-06 in"));

    // The 40-ft pipe, with its microinch tip curve and without.
    for (bool with_curve : {true, false}) {
        SCOPED_TRACE(with_curve ? "microinch tip curve" : "no tip curve");
        for (const auto& [tolerance, status] : {std::pair{1e-6, 0}, std::pair{1e-7, 210}}) {
            test::LateralRun run;
            run.elastic = true;
            run.pile_length_ft = 40.0;
            run.iterations = 500;
            run.tolerance_in = tolerance;
            run.soil = "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 500.0 0.02\n50.0 1500.0 0.01\n";
            run.loads = "1 1 20000 0.0 0.0 1\n";
            std::string text = run.Text();
            if (with_curve)
                text = test::Replaced(text, "LOADING\n",
                                      "TIP SHEAR\n4\n1 0 0\n2 2.4523884e-06 101.488705\n3 6.130971e-06 60.893223\n"
                                      "4 2.4523884e-05 40.595482\nLOADING\n");
            const test::RunResult r = test::Run_Input(text);
            EXPECT_EQ(r.status, status) << tolerance;
            if (status == 0) {
                double tip = 0.0;
                ASSERT_TRUE(test::Node_Row_Value(r.report_lines(), "40.000", test::NodeColumn::Deflection, tip));
                EXPECT_NEAR(std::fabs(tip), 1.2e-5, 0.1e-5);
            }
        }
    }
}

// A layered soil text in US customary units or its exact SI twin: each layer
// a code, its depths (ft) and one value line at its top and one at its
// bottom, (γ' pcf, c psf, a plain value).
struct ClayLayer {
    int code;
    double top, bottom;
    double top_c, bottom_c;
};
std::string Clay_Soil(const std::vector<ClayLayer>& layers, double gamma, double third, bool si) {
    std::string t = "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    const auto ft = [si](double v) { return Num(si ? v * test::kFootToMetre : v); };
    const auto line = [&](double c) {
        return Num(si ? gamma * kPcfToKnPerM3 : gamma) + " " + Num(si ? c * kPsfToKpa : c) + " " + Num(third) + "\n";
    };
    for (const ClayLayer& L : layers)
        t += std::to_string(L.code) + " " + ft(L.top) + " " + ft(L.bottom) + "\n" + line(L.top_c) + line(L.bottom_c);
    return t;
}

// A strength of 0 on both sides of an interface on a node stops with
// input-data error 12 or runs as the node's depth rounds: at 8.4 ft (node 15
// of the pipe's 100 increments) US stops and SI runs, at 10.8 ft both stop;
// a 0 on one side alone runs. A strength on the single-precision class
// bound of stiff clay's default ε50, 6.94 psi as 6.9400000572 psi: 999.3600082
// psf lies below it in US and in its exact SI twin (ε50 0.011: y50 = 2.5
// ε50 b, 0.660 in and 0.0168 m), 47.84962 kPa, the same to seven digits,
// above it (0.007: 0.0107 m). y50 prints three decimals.
TEST(ReadingTheOutputDocument, ZeroStrengthOnAnInterfaceAndStrengthOnAClassBoundAreKnifeEdges) {
    EXPECT_NE(Document_Words().find("Soft clays meeting at 8.4 ft, on a node of a 60-ft pile of 100 increments, with "
                                    "c = 0 at the bottom of the upper layer and at the top of the lower one, stop with "
                                    "error 12 in US customary units and run in SI (meeting at 10.8 ft, both stop)."),
              std::string::npos);
    EXPECT_NE(Document_Words("behaviour.md")
                  .find("c = 999.3600082 psf takes 0.011 in US customary units, as does its SI twin to every digit, "
                        "while the same strength written to seven digits in SI, 47.84962 kPa, takes 0.007"),
              std::string::npos);
    EXPECT_NEAR(double(6.94f) * 144.0, 999.36000824, 1e-8);
    EXPECT_LT(999.3600082, double(6.94f) * 144.0);
    EXPECT_GT(47.84962, double(6.94f) * test::kPsiToKpa);
    struct Interface {
        double depth;
        bool upper_zero, si;
        int status;
    };
    const Interface interfaces[] = {
        {8.4, true, false, 112}, {8.4, true, true, 0},     {10.8, true, false, 112},
        {10.8, true, true, 112}, {8.4, false, false, 0},   {8.4, false, true, 0},
    };
    for (const Interface& k : interfaces) {
        SCOPED_TRACE(Num(k.depth) + (k.si ? " SI" : " US") + (k.upper_zero ? "" : ", lower layer's top only"));
        const std::string soil = Clay_Soil({{1, 0.0, k.depth, 1000.0, k.upper_zero ? 0.0 : 1000.0},
                                            {1, k.depth, 70.0, 0.0, 1000.0}},
                                           50.0, 0.01, k.si);
        test::LateralRun run = Pipe_Run(soil, 5.0, k.si);
        run.print_py = false;
        const test::RunResult r = test::Run_Input(run.Text());
        EXPECT_EQ(r.status, k.status) << r.messages;
        if (k.status == 112) {
            EXPECT_TRUE(test::Contains(r.messages, "**** Input Data Error No. 12 ****"));
        }
    }
    struct Bound {
        const char* what;
        std::string soil;
        bool si;
        double y50;  // as printed
    };
    const auto stiff = [](double c, bool si) { return Clay_Soil({{3, 0.0, 70.0, c, c}}, 50.0, 0.0, si); };
    const Bound bounds[] = {
        {"US", stiff(999.3600082, false), false, 2.5 * 0.011 * 24.0},
        {"exact SI twin", stiff(999.3600082, true), true, 2.5 * 0.011 * 0.6096},
        {"SI to seven digits", "SOIL LAYERS\n1\n3 0.0 " + Num(70.0 * test::kFootToMetre) + "\n" +
                                   Num(50.0 * kPcfToKnPerM3) + " 47.84962 0.0\n" + Num(50.0 * kPcfToKnPerM3) +
                                   " 47.84962 0.0\n",
         true, 2.5 * 0.007 * 0.6096},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.what);
        const test::RunResult r = test::Run_Input(Pipe_Run(b.soil, 10.0, b.si).Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_NEAR(Value_Of(r.report_lines(), "y50"), b.y50, 5e-4);
    }
}

// The same pipe in API sand (k given) in general units of millimetres and
// newtons, of metres and kilonewtons, and of metres and newtons: the first
// two pass the ranges and deflect 25.4 and 0.0254 times the US file's head
// deflection (to 1e-6, the rounding of the converted inputs), the node
// table's head row printing the SI numbers with the point moved; metres and
// newtons stop with input-data error 84 on the yield stress, 2.48e8 Pa.
TEST(ReadingTheOutputDocument, MillimetresAndNewtonsPassTheRangesAndGiveTheSINumbers) {
    EXPECT_NE(Document_Words().find("deflects 0.0961 in at the head in US customary units, 0.002442 in metres and "
                                    "kilonewtons and 2.4421 in millimetres and newtons, with a head shear of 44482 N "
                                    "against 44.4822 kN; the same pile in metres and newtons stops with input-data "
                                    "error 84 on its yield stress."),
              std::string::npos);
    struct Units {
        const char* what;
        bool general;
        double length, force;  // per in, per lb
        int status;
        double deflection, shear;  // of the head row, as printed
    };
    const double lb = test::kPoundToKilonewton;
    const Units units[] = {
        {"US customary", false, 1.0, 1.0, 0, 0.0961, 10000.0},
        {"metres and kilonewtons", true, 0.0254, lb, 0, 0.002442, 44.4822},
        {"millimetres and newtons", true, 25.4, 1000.0 * lb, 0, 2.4421, 44482.0},
        {"metres and newtons", true, 0.0254, 1000.0 * lb, 184, 0.0, 0.0},
    };
    double us_head = 0.0;
    for (const Units& u : units) {
        SCOPED_TRACE(u.what);
        const double L = u.length, F = u.force, depth = u.general ? 12.0 * L : 1.0;
        const double stress = F / (L * L), weight = u.general ? F / (L * L * L) / 1728.0 : 1.0;
        const double k = 60.0 * F / (L * L * L);
        const std::string layer = Num(62.4 * weight) + " 35.0 " + Num(k) + "\n";
        const std::string text =
            "TOVAKP7\nTITLE\nunits\n\n\n\n\nOPTIONS\n" + std::string(u.general ? "Units GENERAL\n" : "Units USCS\n") +
            "UseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\n"
            "Loading STATIC     1\nIterations 1000\nMaxDeflection " + Num(100.0 * L) + "\nTolerance " + Num(1e-9 * L) +
            "\nIncrements 100\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\nComputeInteraction NO\n"
            "ComputePushover NO\nComputePileBuckling NO\nSECTIONS\n1\n1\n4\n" + Num(60.0 * depth) + "\n" +
            Num(24.0 * L) + "\n" + Num(0.5 * L) + "\n" + Num(36000.0 * stress) + "\n" + Num(29.0e6 * stress) +
            "\nSOIL LAYERS\n1\n6 0 " + Num(70.0 * depth) + "\n" + layer + layer + "LOADING\n1\n1 1 " +
            Num(10000.0 * F) + " 0 " + Num(100000.0 * F) + " 1\n0\nEND\n";
        const test::RunResult r = test::Run_Input(text);
        ASSERT_EQ(r.status, u.status) << r.messages;
        if (u.status != 0) {
            EXPECT_TRUE(test::Contains(r.messages, "The yield stress of the pipe"));
            EXPECT_TRUE(test::Contains(r.messages, "(at most 6.9e+07)"));
            continue;
        }
        const double head = AnalysisResults.YTopCase(1);
        if (!u.general) us_head = head;
        EXPECT_NEAR(head, us_head * L, 1e-6 * std::fabs(us_head * L));
        const std::vector<std::string> report = r.report_lines();
        double deflection = 0.0, shear = 0.0;
        ASSERT_TRUE(test::Node_Row_Value(report, "0.00", test::NodeColumn::Deflection, deflection));
        ASSERT_TRUE(test::Node_Row_Value(report, "0.00", test::NodeColumn::Shear, shear));
        EXPECT_EQ(deflection, u.deflection);
        EXPECT_EQ(shear, u.shear);
    }
}

// A pushover, a stiffness matrix and a buckling analysis of a 36-in. shaft
// of four #4 bars (60 ksi) in soft clay, whose section stage raises warning
// 305, each without LOADING and with a load case at its thrust: the load
// case clears the warning counts, so only the run without it ends with 305
// and prints it in its warning summary.
TEST(ReadingTheOutputDocument, SectionWarningsEndOnlyTheRunWithoutLoadCases) {
    EXPECT_NE(Document_Words().find("the first load case clears the warning counts, so a warning that the sections "
                                    "raise "
                                    "(305, too many moment-curvature values, or 355, a capacity reached below a strain "
                                    "of 0.003) ends the run without load cases and not its twin."),
              std::string::npos);
    const std::string pipe = "4\n60.0\n24.0\n0.5\n36000.0\n29000000.0\n";
    const std::string shaft =
        "1\n60.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n60000.0\n29000000.0\n4\n1\n0.5\n0.2\n3.0\n0.0\n";
    // The soft clay's strength kept within 1,250 psf, clear of its warning.
    const auto shaft_in_clay = [&](std::string t) {
        return test::Replaced(test::Replaced(t, pipe, shaft), "55.0 1500.0 0.006", "55.0 1000.0 0.006");
    };
    const auto pushover = [&](const char* file) {
        std::string t = shaft_in_clay(test::Repro_File("pushover-without-loading-elastic-answer", file));
        t = test::Replaced(t, "6\n3.0\n0.1\n200000.0\n", "6\n3.0\n0.1\n0.0\n");
        return t.find("LOADING") == std::string::npos ? t : test::Replaced(t, "0.0 200000.0 1", "0.0 0.0 1");
    };
    const auto matrix = [&](const char* file) {
        return test::Replaced(shaft_in_clay(test::Repro_File("kmatrix-without-loading-elastic-answer", file)),
                              "FOUNDATION STIFFNESS\n2\n3\n1\n2.0\n", "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n");
    };
    const auto buckling = [&](const char* file) {
        return test::Replaced_All(shaft_in_clay(test::Test_Data(std::string("buckling-without-loading/") + file)),
                                  "70000.0", "30000.0");
    };
    const struct {
        const char* what;
        std::string alone, twin;
        int alone_status, twin_status;
    } cases[] = {
        {"pushover that stops early", pushover("in.dat"), pushover("with-load-case.dat"), -300, -357},
        {"stiffness matrix", matrix("in.dat"), matrix("with-load-case.dat"), -305, 0},
        {"buckling", buckling("in.dat"), buckling("with-load-cases.dat"), -305, 0},
    };
    const std::string warning = "Too many values were calculated for moment-curvature.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::RunResult alone = test::Run_Input(c.alone), twin = test::Run_Input(c.twin);
        EXPECT_EQ(alone.status, c.alone_status) << alone.messages;
        EXPECT_EQ(twin.status, c.twin_status) << twin.messages;
        EXPECT_TRUE(test::Has_Line(alone.report_lines(), warning));
        EXPECT_FALSE(test::Has_Line(twin.report_lines(), warning));
    }
}

}  // namespace
}  // namespace tovak
