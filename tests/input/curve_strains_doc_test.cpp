// The passages of the input-format document on what a concrete section's
// moment-curvature table prints, each held to the engine: the compressive
// strain of a prestressed section with the concrete's precompression (and
// the strains at which its curve ends and its capacity is taken), the
// concrete's stress and cracking at its own strain, the "Max Steel Stress"
// as the steel law at the extreme slice, and the moment column that never
// falls, with the stiffness the lateral analysis takes from it.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "section/independent_slices.h"
#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Document_Words;
using test::Value_Of;

// One row of the moment-curvature table of the first thrust, with the text
// of its "Run Msg" column ("C" cracked, "Y" yielded, ...).
struct CurvePoint {
    double phi, M, EI, c, comp_strain, tens_strain, concrete_stress, steel_stress;
    std::string msg;
};

std::vector<CurvePoint> Curve_Of(const std::vector<std::string>& report) {
    std::vector<CurvePoint> points;
    auto at = std::find_if(report.begin(), report.end(),
                           [](const std::string& l) { return l.find("Max Steel") != std::string::npos; });
    if (at == report.end()) return points;
    while (at != report.end() && at->find("-------------") == std::string::npos) ++at;
    for (++at; at != report.end() && !at->empty(); ++at) {
        std::istringstream in(*at);
        CurvePoint p{};
        in >> p.phi >> p.M >> p.EI >> p.c >> p.comp_strain >> p.tens_strain >> p.concrete_stress >> p.steel_stress;
        if (in) {
            std::getline(in, p.msg);
            points.push_back(p);
        }
    }
    return points;
}

// The moment where `strain` of the curve first passes 0.003, by linear
// interpolation between the points.
double Moment_At_0003(const std::vector<CurvePoint>& curve, double (*strain)(const CurvePoint&)) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const double a = strain(curve[i - 1]), b = strain(curve[i]);
        if (a < 0.003 && b >= 0.003) return curve[i - 1].M + (0.003 - a) / (b - a) * (curve[i].M - curve[i - 1].M);
    }
    ADD_FAILURE() << "no point passes 0.003";
    return 0.0;
}

// The number under "Nominal Mom. Cap." of the capacity summary (thrust 1).
double Nominal_Capacity(const std::vector<std::string>& report) {
    for (std::size_t i = 0; i + 3 < report.size(); ++i) {
        if (report[i].find("Nominal Mom. Cap.") == std::string::npos) continue;
        std::istringstream in(report[i + 3]);
        int load = 0;
        double thrust = 0.0, capacity = 0.0;
        in >> load >> thrust >> capacity;
        return capacity;
    }
    ADD_FAILURE() << "no capacity summary";
    return 0.0;
}

// A 24-in. circular pile of 6000-psi concrete with N strands of 0.5 in.,
// 270 ksi (0.153 in2) on a circle under 3 in. of cover, F lb before a loss
// of 0.2; its curve at zero thrust.
std::string Prestressed_Pile(int strands, int force_lb) {
    return "TOVAKP7\nTITLE\nPrestressed pile\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
           "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\n"
           "Iterations 100\nMaxDeflection 10.0\nTolerance 0.00001\nIncrements 100\nPrintSummaryOnly NO\n"
           "PrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n"
           "SECTIONS\n1\n1\n5\n40\n24\n6000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n" +
           std::to_string(strands) + "\n" + std::to_string(force_lb) + "\n0.2\n3\n0\nAXIAL THRUST LOADS\n1\n1 0\nEND\n";
}

// A 36-in. shaft of 4000-psi concrete with three #8 bars of 60 ksi on its
// bending axis (y = 0, at x = -10, 0 and 10 in.); its curve at zero thrust.
std::string Bars_On_The_Axis() {
    return "TOVAKP7\nTITLE\nBars on the axis\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
           "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     1\n"
           "Iterations 100\nMaxDeflection 10.0\nTolerance 0.00001\nIncrements 100\nPrintSummaryOnly NO\n"
           "PrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nSECTIONS\n1\n1\n1\n40\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in noncircular pattern\n60000\n29000000\n3\n1 1 1.0 0.79 -10.0 0.0\n2 1 1.0 0.79 0.0 0.0\n"
           "3 1 1.0 0.79 10.0 0.0\nAXIAL THRUST LOADS\n1\n1 0\nEND\n";
}

// The strain φ c + εpc at the compression face reaches 0.0038 (the end of the
// curve) and 0.003 (the nominal capacity) before the concrete's own strain
// φ c would: the capacity is the table's moment at the printed strain
// 0.003, and the moment at φ c = 0.003 lies above it by the share the
// document gives.
TEST(CurveStrainsDocument, PrestressedCompressionStrainIncludesThePrecompression) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("the moment-curvature table's \"Max Comp Strain\" is φ c + Pe / (Ec Ac)"), std::string::npos);
    EXPECT_NE(doc.find("(f_pc = 355 psi) the moment at φ c = 0.003 is 0.3 % larger than the capacity, with "
                       "sixteen such strands and F = 400000 lb (f_pc = 711 psi) 1.3 %, and that curve ends where φ c "
                       "is 0.00368"),
              std::string::npos);
    struct Case {
        int strands, force;
        double fpc_ksi;  // as the document gives them
        double larger;   // moment at φ c = 0.003 over the capacity, less 1
        double end_bending_strain;  // φ c of the last point, 0 where not stated
    };
    const Case cases[] = {{8, 200000, 0.355, 0.003, 0.0}, {16, 400000, 0.711, 0.013, 0.00368}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.strands);
        const test::RunResult r = test::Run_Input(Prestressed_Pile(k.strands, k.force));
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        EXPECT_NEAR(Value_Of(report, "Stress in Concrete After Losses, f_pc"), k.fpc_ksi, 5e-4);
        const double eps_pc = Value_Of(report, "Compressive Strain in Concrete");
        const std::vector<CurvePoint> curve = Curve_Of(report);
        ASSERT_GE(curve.size(), 10u);
        // Every printed strain is φ c + εpc within the digits printed: the
        // strain's and εpc's to 5e-8 each, φ's to 5e-8 (seven decimals)
        // times c, c's to 5e-8 times φ.
        // The tension face's strain is φ (c - D) alone.
        for (const CurvePoint& p : curve) {
            EXPECT_NEAR(p.comp_strain, p.phi * p.c + eps_pc, 5e-8 * (2.0 + p.c + p.phi)) << p.phi;
            EXPECT_NEAR(p.tens_strain, p.phi * (p.c - 24.0), 5e-8 * (2.0 + std::fabs(p.c - 24.0) + p.phi)) << p.phi;
        }
        // The curve ends at the first point whose printed strain reaches 0.0038.
        EXPECT_GE(curve.back().comp_strain, 0.0038);
        EXPECT_LT(curve[curve.size() - 2].comp_strain, 0.0038);
        if (k.end_bending_strain > 0.0) {
            EXPECT_NEAR(curve.back().phi * curve.back().c, k.end_bending_strain, 5e-6);
        }
        const double capacity = Nominal_Capacity(report);
        EXPECT_NEAR(capacity, Moment_At_0003(curve, [](const CurvePoint& p) { return p.comp_strain; }),
                    1e-6 * capacity);
        const double bending = Moment_At_0003(curve, [](const CurvePoint& p) { return p.phi * p.c; });
        EXPECT_NEAR(bending / capacity - 1.0, k.larger, 5e-4);
    }
}

// The steel law at the slice of largest stress, the extreme slice, whether
// a bar lies there or not. Bars on the axis of a shaft: the printed stress
// is Es times the strain at the tension face, limited to fy (or that at the
// compression face where it is larger), to within one slice's depth, and
// reaches fy while the bars' own stress is far below it. Strands: the law of
// the strand at the face's strain plus the prestrain, beyond that of the
// outermost strand.
TEST(CurveStrainsDocument, MaxSteelStressIsTheLawAtTheExtremeSlice) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("\"Max Steel Stress\" is the steel's law at the section's slice of the largest stress"),
              std::string::npos);
    EXPECT_NE(doc.find("prints −60 ksi from a curvature of 6.94e-5 rad/in on, where its bars' own stress, "
                       "29000 φ (c − 18 in), is −25.2 ksi"),
              std::string::npos);
    {
        SCOPED_TRACE("bars on the axis");
        const test::RunResult r = test::Run_Input(Bars_On_The_Axis());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<CurvePoint> curve = Curve_Of(r.report_lines());
        ASSERT_GE(curve.size(), 10u);
        const double D = 36.0, slice = D / 100.0, Es = 29000.0, fy = 60.0;
        const CurvePoint* first_yield = nullptr;
        const auto law = [&](double x) { return std::clamp(Es * x, -fy, fy); };
        for (const CurvePoint& p : curve) {
            // The larger of the two faces' laws (the compression face's once
            // both have yielded), to within the change of the law over one
            // slice, the extreme slice's centroid lying inside the face.
            const double tension = law(p.phi * (p.c - D)), compression = law(p.phi * p.c);
            const double largest = std::max(std::fabs(tension), std::fabs(compression));
            const double within = std::max(std::fabs(law(p.phi * (p.c - D + slice)) - tension),
                                           std::fabs(law(p.phi * (p.c - slice)) - compression));
            EXPECT_NEAR(std::fabs(p.steel_stress), largest, within + 1e-6) << p.phi;
            if (!first_yield && p.steel_stress == -fy) first_yield = &p;
        }
        ASSERT_NE(first_yield, nullptr);
        EXPECT_NEAR(first_yield->phi, 6.94e-5, 5e-8);
        EXPECT_NEAR(Es * first_yield->phi * (first_yield->c - D / 2.0), -25.2, 0.05);
    }
    {
        SCOPED_TRACE("strands");
        const test::RunResult r = test::Run_Input(Prestressed_Pile(8, 200000));
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> report = r.report_lines();
        const double prestrain = Value_Of(report, "Tensile Strain in Steel");
        const std::vector<CurvePoint> curve = Curve_Of(report);
        ASSERT_GE(curve.size(), 10u);
        // The law of 270-ksi strands, in ksi.
        const auto law = [](double x) {
            const double m = std::fabs(x);
            return m <= 0.0086 ? 28500.0 * x : std::copysign(270.0 - 0.04 / (m - 0.007), x);
        };
        const double D = 24.0, slice = D / 100.0, outermost = 12.0 + 8.75;  // depth of the outermost strand
        for (const CurvePoint& p : curve) {
            const double face = law(p.phi * (p.c - D) + prestrain);
            const double within = std::fabs(law(p.phi * (p.c - D + slice) + prestrain) - face);
            EXPECT_NEAR(p.steel_stress, face, within + 1e-6) << p.phi;
        }
        const CurvePoint& last = curve.back();
        EXPECT_LT(last.steel_stress, law(last.phi * (last.c - outermost) + prestrain) - 0.5);
    }
}

// The concrete of a prestressed section is at its own slice strain
// φ (c − u): "Max Concrete Stress" is the law f'c (2x − x²), x = ε / ε0, at
// the centre of the outermost slice, φ (c − D / 200), on the rows whose
// curvature prints in nine decimals (so that φ (c − u) is known to 1e-6 of
// itself), far from the law at the printed "Max Comp Strain", which adds
// εpc. The first cracked row ("C") is the first whose own tension-face
// strain φ (c − D) passes the fracture strain, while φ (c − D) + εpc, the
// face test with the precompression added, has not.
TEST(CurveStrainsDocument, PrestressedConcreteTakesItsOwnStrainAndTheTableAddsThePrecompression) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("the first row (φ = 1.25e-6 rad/in, c = 67.6124897 in) prints 0.0001648, that is "
                       "φ c = 0.0000845 plus 0.0000803, and a \"Max Concrete Stress\" of 0.4302231 ksi, the law "
                       "f'c (2x − x²), x = ε / ε0 with ε0 = 0.00231, at the concrete's own strain in its outermost "
                       "slice (a hundredth of the depth thick), φ (c − 0.12 in) = 0.0000844; at the printed "
                       "0.0001648 the law would give 0.83 ksi."),
              std::string::npos);
    const test::RunResult r = test::Run_Input(Prestressed_Pile(8, 200000));
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<std::string> report = r.report_lines();
    const double fc = 6.0, D = 24.0;  // ksi, in
    const double Ec = 57000.0 * std::sqrt(1000.0 * fc);  // psi
    EXPECT_NEAR(Value_Of(report, "Modulus of Elasticity of Concrete"), Ec, 0.5);
    const double eps0 = double(1.7f) * 1000.0 * fc / Ec;
    EXPECT_NEAR(eps0, 0.00231, 5e-6);
    const auto law = [&](double e) { return fc * (2.0 * e / eps0 - (e / eps0) * (e / eps0)); };
    const double eps_pc = Value_Of(report, "Compressive Strain in Concrete");
    const double fracture = Value_Of(report, "Tensile Strain at Fracture of Concrete");
    const std::vector<CurvePoint> curve = Curve_Of(report);
    ASSERT_GE(curve.size(), 10u);

    const CurvePoint& first = curve.front();
    EXPECT_EQ(first.phi, 1.25e-6);
    EXPECT_EQ(first.c, 67.6124897);
    EXPECT_EQ(first.comp_strain, 0.0001648);
    EXPECT_EQ(first.concrete_stress, 0.4302231);
    EXPECT_NEAR(first.phi * first.c, 0.0000845, 5e-8);
    EXPECT_NEAR(eps_pc, 0.0000803, 5e-8);
    EXPECT_NEAR(first.phi * (first.c - D / 200.0), 0.0000844, 5e-8);
    EXPECT_NEAR(law(first.comp_strain), 0.83, 5e-3);

    int rows = 0;
    for (const CurvePoint& p : curve) {
        if (p.phi >= 1e-5) break;
        ++rows;
        const double own = p.phi * (p.c - D / 200.0);
        ASSERT_LT(own, eps0);
        // The stress prints seven decimals, c seven: 2e-6 ksi covers both.
        EXPECT_NEAR(p.concrete_stress, law(own), 2e-6) << p.phi;
        EXPECT_GT(law(p.comp_strain) - p.concrete_stress, 0.2) << p.phi;
    }
    EXPECT_GE(rows, 5);

    auto cracked = std::find_if(curve.begin(), curve.end(),
                                [](const CurvePoint& p) { return p.msg.find('C') != std::string::npos; });
    ASSERT_NE(cracked, curve.end());
    ASSERT_NE(cracked, curve.begin());
    EXPECT_LT(cracked->tens_strain, fracture);
    EXPECT_GT((cracked - 1)->tens_strain, fracture);
    EXPECT_GT(cracked->tens_strain + eps_pc, fracture);
}

// The moment column of a concrete section keeps the larger of the moment a
// row's strains carry and the moment of the row before it. The shaft of bars
// on its axis holds its cracking moment on 87 rows. The moment its strains
// carry, from an independent integration of 100 slices (the concrete law,
// cracked concrete carrying no tension, elastic-plastic bars) at each row's
// printed curvature and neutral axis, is less than the held moment on every
// held row after the first, 137 in-kip at 1e-5 and 1333 at 9.94e-5 rad/in,
// and the printed moment again once the column rises. The printed
// curvatures of those rows have three to four digits: the integration keeps
// the force in balance to 0.5 % of the bars' yield force and the moments to
// 1 in-kip.
TEST(CurveStrainsDocument, ConcreteMomentNeverFallsWhileItsStrainsCarryLess) {
    const std::string doc = Document_Words();
    EXPECT_NE(doc.find("the shaft of three #8 bars above prints 2141.498 in-kip on 87 rows, from a curvature of "
                       "6.25e-6 to 1.594e-4 rad/in"),
              std::string::npos);
    EXPECT_NE(doc.find("carry 137 in-kip at 1e-5 rad/in and 1333 in-kip at 9.94e-5 rad/in; from 1.644e-4 rad/in "
                       "they carry more (2165.389 in-kip) and the moment rises with them."),
              std::string::npos);
    EXPECT_NE(doc.find("at 1e-5 rad/in 214149831 kip-in², 15.7 times the 1.37e7 kip-in² the strains give"),
              std::string::npos);
    EXPECT_NE(doc.find("carries 2142450 in-lb at 10.8 ft, where its printed EI of 2.123E+10 lb-in² puts its curvature "
                       "at 1.0e-4 rad/in, well inside the held rows."),
              std::string::npos);
    const test::RunResult r = test::Run_Input(Bars_On_The_Axis());
    ASSERT_EQ(r.status, 0) << r.messages;
    const std::vector<CurvePoint> curve = Curve_Of(r.report_lines());
    ASSERT_GE(curve.size(), 100u);
    for (std::size_t i = 1; i < curve.size(); ++i) EXPECT_GE(curve[i].M, curve[i - 1].M) << curve[i].phi;

    const double held = 2141.4983056;
    std::vector<const CurvePoint*> rows;
    for (const CurvePoint& p : curve)
        if (p.M == held) rows.push_back(&p);
    ASSERT_EQ(rows.size(), 87u);
    EXPECT_EQ(rows.front()->phi, 6.25e-6);
    EXPECT_EQ(rows.back()->phi, 0.0001594);

    test::RefSection shaft;
    shaft.circle = true;
    shaft.depth = 36.0;
    shaft.bars = {{0.0, 0.79}, {0.0, 0.79}, {0.0, 0.79}};
    const test::RefSlices slices(shaft);
    const double yield_force = 3.0 * 0.79 * 60.0;  // kips
    const auto carried = [&](const CurvePoint& p) {
        const test::RefPoint q = slices.Evaluate(p.phi, p.c, true);
        EXPECT_LT(std::fabs(q.force), 5e-3 * yield_force) << p.phi;
        return q.M;
    };
    for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_LT(carried(*rows[k]), held - 1.0) << rows[k]->phi;
    const auto row_at = [&](double phi) {
        auto at = std::find_if(curve.begin(), curve.end(), [&](const CurvePoint& p) { return p.phi == phi; });
        EXPECT_NE(at, curve.end()) << phi;
        return at == curve.end() ? curve.front() : *at;
    };
    const CurvePoint at_1e5 = row_at(0.0000100);
    EXPECT_NEAR(carried(at_1e5), 137.0, 0.5);
    EXPECT_NEAR(carried(row_at(0.0000994)), 1333.0, 1.0);
    EXPECT_EQ(at_1e5.EI, 214149831.0);
    EXPECT_NEAR(at_1e5.EI, held / 1e-5, 1.0);
    EXPECT_NEAR(at_1e5.EI / (carried(at_1e5) / 1e-5), 15.7, 0.05);
    EXPECT_NEAR(carried(at_1e5) / 1e-5, 1.37e7, 5e4);
    const CurvePoint rising = row_at(0.0001644);
    EXPECT_EQ(rising.M, 2165.3890092);
    EXPECT_NEAR(carried(rising), rising.M, 1.0);

    // The same section as a 60-ft pile in soft clay under 40,000 lb at a free
    // head: the node at 10.8 ft has a curvature M / EI inside the held rows
    // and carries the held moment, to the 1e-3 that the iterations leave
    // between a node's moment and the table's at its curvature.
    test::LateralRun pile;
    pile.soil = "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 1000.0 0.01\n50.0 1000.0 0.01\n";
    pile.loads = "1 1 40000.0 0.0 0.0 1\n";
    pile.iterations = 500;
    const std::string input = Bars_On_The_Axis();
    const std::size_t from = input.find("SECTIONS\n"), to = input.find("AXIAL THRUST");
    const std::string section = test::Replaced(input.substr(from, to - from), "\n1\n40\n36\n", "\n1\n60\n36\n");
    const std::string lateral =
        test::Replaced(pile.Text(), "SECTIONS\n1\n1\n4\n60\n24.0\n0.5\n36000.0\n29000000.0\n", section);
    const test::RunResult bent = test::Run_Input(lateral);
    ASSERT_EQ(bent.status, 0) << bent.messages;
    double M = 0.0, EI = 0.0;
    ASSERT_TRUE(test::Node_Row_Value(bent.report_lines(), "10.800", test::NodeColumn::Moment, M));
    ASSERT_TRUE(test::Node_Row_Value(bent.report_lines(), "10.800", test::NodeColumn::Stiffness, EI));
    EXPECT_EQ(M, 2142450.0);
    EXPECT_EQ(EI, 2.123e10);
    EXPECT_GT(M / EI, rows.front()->phi);
    EXPECT_LT(M / EI, rows.back()->phi);
    EXPECT_NEAR(M / EI, 1.0e-4, 0.05e-4);
    EXPECT_NEAR(M / 1000.0, held, 1e-3 * held);
}

}  // namespace
}  // namespace tovak
