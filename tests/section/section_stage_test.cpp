// The per-section stage in whole bending-stiffness-only runs: every family of
// input types is set up, reported and computed; the capacities and curves of
// a drilled shaft, a rectangular section and a steel pipe agree with
// computations written here from the material laws alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/analysis_results.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "run/harness_reset.h"
#include "section/analyze_pile_section.h"
#include "section/independent_slices.h"
#include "support/lateral_input.h"
#include "support/output_channels.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kStrandConcrete =
    "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Eight #8 bars (1.0 in, 0.79 sq. in.) on a circle with 3 in of cover.
const std::string kBarCircle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1.0\n0.79\n3\n0\n";
// Four #8 bars entered one by one at 9 in above and below mid-depth.
const std::string kBarsOneByOne =
    "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n4\n"
    "1 8 1.0 0.79 -6 -9\n2 8 1.0 0.79 6 -9\n3 8 1.0 0.79 6 9\n4 8 1.0 0.79 -6 9\n";
const std::string kStrands = "Autoposition strands\n1\n3\n8\n400\n0.2\n3\n0\n";

// A bending-stiffness-only run (US customary) of one section at thrusts of 0
// and 200 kips.
std::string EI_Only_Input(const std::string& section) {
    return "TOVAKP7\nTITLE\nBending stiffness of one section\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
           "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\n"
           "Loading STATIC     1\nIterations 100\nMaxDeflection 10.0\nTolerance 0.00001\nIncrements 100\n"
           "PrintSummaryOnly NO\nPrintIncrement 1\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nSECTIONS\n1\n1\n" +
           section + "AXIAL THRUST LOADS\n2\n1 0\n2 200000\nEND\n";
}

struct CurvePoint {
    double M_in_lb, phi;
};

struct EIRun {
    test::RunResult result;
    std::vector<std::vector<CurvePoint>> mei;  // the moment-versus-EI files written, in name order
    double axial_capacity = 0.0;               // kept with the stored section
};

EIRun Run_EI_Only(const std::string& section) {
    test::RunDirectory dir;
    dir.Write_Standard_Names();
    dir.Write_MEI_Names("mei1.txt\nmei2.txt\nmei3.txt\n");
    dir.Write_Input(EI_Only_Input(section));
    EIRun r;
    r.result = dir.Run();
    r.axial_capacity = PileSectionTable.Section(1).AxialCompressionCapacity;
    for (const char* name : {"mei1.txt", "mei2.txt", "mei3.txt"}) {
        const std::filesystem::path p = dir.path() / name;
        if (!std::filesystem::exists(p)) continue;
        std::istringstream in(test::Read_File(p));
        std::vector<CurvePoint> curve;
        CurvePoint c{};
        while (in >> c.M_in_lb >> c.phi) curve.push_back(c);
        r.mei.push_back(curve);
    }
    return r;
}

// The number of the row of thrust t of the capacity summary: thrust, moment.
struct SummaryRow {
    double thrust = 0.0, moment = 0.0;
};
SummaryRow Summary_Row(const std::vector<std::string>& lines, int t) {
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1") != std::string::npos;
    });
    SummaryRow row;
    if (at == lines.end()) return row;
    for (auto l = at; l != lines.end(); ++l) {
        std::istringstream in(*l);
        int n = 0;
        if (in >> n >> row.thrust >> row.moment && n == t) return row;
    }
    return {};
}

TEST(SectionStage, EveryInputTypeFamilyRunsInABendingStiffnessOnlyRun) {
    struct Case {
        const char* what;
        std::string section;
        const char* title;       // first line of the dimension block; "" for none
        bool computed;           // curves from the cross-section, one file per thrust
        const char* note;        // a line only this kind of section writes
    };
    const char* summary = "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1";
    const Case cases[] = {
        {"rectangular", "0\n40\n24\n18\n" + kConcrete + kBarsOneByOne,
         "Dimensions and Properties of Rectangular Concrete Pile:", true, "Reinforcing Bar Details:"},
        {"drilled shaft", "1\n40\n36\n" + kConcrete + kBarCircle,
         "Dimensions and Properties of Drilled Shaft (Bored Pile):", true,
         "NOTE: The positions of the above rebars were computed by Tovak"},
        {"cased shaft", "2\n40\n36\n0.5\n36000\n29000000\n" + kConcrete + kBarCircle,
         "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", true,
         "NOTE: The positions of the above rebars were computed by Tovak"},
        {"cased shaft with filled core", "3\n40\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + kConcrete +
                                             kBarCircle,
         "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:", true,
         "Note that the core is assumed to be filled with concrete"},
        {"steel pipe", "4\n40\n24\n0.5\n36000\n29000000\n", "Dimensions and Properties of Steel Pipe Pile:", true,
         "   Y = part of pipe section has yielded."},
        {"circular solid prestressed", "5\n40\n24\n" + kStrandConcrete + kStrands,
         "Dimensions and Properties of Circular Prestressed Pile:", true, "Prestressing Strand Details:"},
        {"circular hollow prestressed", "6\n40\n24\n12\n" + kStrandConcrete + kStrands,
         "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", true, "Prestressing Strand Details:"},
        {"square solid prestressed", "7\n40\n24\n1\n" + kStrandConcrete + kStrands,
         "Dimensions of Square Prestressed Pile Section:", true, "Prestressing Strand Details:"},
        {"square hollow prestressed", "8\n40\n24\n12\n1\n" + kStrandConcrete + kStrands,
         "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", true,
         "Prestressing Strand Details:"},
        {"octagonal solid prestressed", "9\n40\n24\n" + kStrandConcrete + kStrands,
         "Dimensions and Properties of Octagonal Prestressed Pile:", true, "Prestressing Strand Details:"},
        {"octagonal hollow prestressed", "10\n40\n24\n12\n" + kStrandConcrete + kStrands,
         "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", true,
         "Prestressing Strand Details:"},
        {"elastic", "11\n40\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n", "", false,
         "Moment-curvature properties were derived from elastic section properties"},
        {"elastic-plastic", "12\n40\n3\n29000000\n7000000\n7000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n",
         "", false, "Moment-curvature properties were derived from elastic-plastic section properties"},
        {"user-entered EI", "13\n40\n36\n1\n0\n3\n1000000\n1e11\n5000000\n8e10\n9000000\n3e10\n", "", false,
         "Moment-Curvature properties for Section 1 were determined from input nonlinear "},
    };
    for (const Case& c : cases) {
        const EIRun r = Run_EI_Only(c.section);
        ASSERT_EQ(r.result.status, 0) << c.what << "\n" << r.result.messages;
        const auto lines = r.result.report_lines();
        if (*c.title != '\0') {
            EXPECT_TRUE(test::Has_Line(lines, c.title)) << c.what;
            EXPECT_TRUE(test::Has_Line(lines, "Length of Section" + std::string(38, ' ') + "=     40.00000 ft") ||
                        test::Has_Line(lines, "Length of Section" + std::string(38, ' ') + "=     40.000 ft"))
                << c.what;
        }
        EXPECT_TRUE(test::Has_Line(lines, c.note)) << c.what;
        EXPECT_EQ(test::Has_Line(lines, summary), c.computed) << c.what;
        EXPECT_EQ(r.mei.size(), c.computed ? 2u : 0u) << c.what;
        for (const auto& curve : r.mei) {
            EXPECT_GE(curve.size(), 10u) << c.what;
            for (const CurvePoint& p : curve) ASSERT_TRUE(std::isfinite(p.M_in_lb) && p.phi > 0.0) << c.what;
        }
        if (c.computed) EXPECT_GT(r.axial_capacity, 0.0) << c.what;
        else EXPECT_EQ(r.axial_capacity, 0.0) << c.what;
    }
}

// General units in a fresh process give no units code: a concrete section
// stops with run-time error 57 rather than reporting stiffnesses that are
// not numbers; a steel pipe, whose curve does not depend on the units,
// is computed.
TEST(SectionStage, ConcreteSectionInGeneralUnitsIsRuntimeError57) {
    auto general = [](const std::string& section) {
        std::string input = EI_Only_Input(section);
        input.replace(input.find("Units USCS"), 10, "Units GENERAL");
        Reset_Engine_State();
        test::RunDirectory dir;
        dir.Write_Standard_Names();
        dir.Write_MEI_Names("mei1.txt\nmei2.txt\n");
        dir.Write_Input(input);
        return dir.Run();
    };
    const test::RunResult rc = general("1\n40\n36\n" + kConcrete + kBarCircle);
    EXPECT_EQ(rc.status, 257) << rc.report;
    for (const auto& lines : {rc.report_lines(), rc.message_lines()}) {
        EXPECT_TRUE(test::Has_Line(lines, "**** Runtime Error No. 57 ****"));
        EXPECT_TRUE(test::Has_Line(
            lines, "Problem:  Pile section 1 is computed from its cross-section in general units."));
    }
    const test::RunResult pipe = general("4\n40\n24\n0.5\n36000\n29000000\n");
    EXPECT_EQ(pipe.status, 0) << pipe.report;
    for (const std::string& text : {pipe.report, pipe.plot})
        for (const char* bad : {"NaN", "Not-a-Number", "Infinity"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

// A concrete section without a compressive strength above the tensile
// strength of its law (7.5 sqrt(f'c) psi with bars: f'c of 56.25 psi) has
// no concrete law: its strain at fracture and modulus are square roots.
TEST(SectionStage, ConcreteWithoutStrengthIsRuntimeError58) {
    for (const char* fc : {"0\n", "-4000\n", "56.2\n"}) {
        std::string concrete = kConcrete;
        concrete.replace(0, 5, fc);
        const EIRun r = Run_EI_Only("1\n40\n36\n" + concrete + kBarCircle);
        EXPECT_EQ(r.result.status, 258) << fc << r.result.report;
        EXPECT_TRUE(r.mei.empty());
        for (const auto& lines : {r.result.report_lines(), r.result.message_lines()})
            EXPECT_TRUE(test::Has_Line(
                lines, "Problem:  The compressive strength of the concrete of pile section 1 is too small"));
        for (const char* bad : {"NaN", "Not-a-Number", "Infinity"})
            EXPECT_EQ(r.result.report.find(bad), std::string::npos) << bad;
    }
    // Just above the limit the law holds and the section is computed.
    std::string concrete = kConcrete;
    concrete.replace(0, 5, "56.3\n");
    const EIRun r = Run_EI_Only("1\n40\n36\n" + concrete + kBarCircle);
    EXPECT_NE(r.result.status, 258);
    for (const char* bad : {"NaN", "Not-a-Number", "Infinity"})
        EXPECT_EQ(r.result.report.find(bad), std::string::npos) << bad;
}

// A steel pipe whose yield stress, modulus or wall is not above 0 has
// curvature steps of 0 (or not numbers): it stops with run-time error 59, in
// a lateral run too, where a thrust of 0 passes the capacity checks of a
// capacity of 0. (A wall of 0 was found by the fuzz campaign: its curve of
// values that are not numbers sent the stiffness lookup out of its table.)
// A modulus of 0 under a positive yield stress is stopped earlier, when read
// (input-data error 83: a yield stress at or above the modulus).
TEST(SectionStage, PipeWithoutSteelPropertiesIsRuntimeError59) {
    for (const char* steel : {"24.0\n0.5\n0\n29000000\n", "24.0\n0.5\n36000\n0\n", "24.0\n0.5\n-36000\n29000000\n",
                              "24.0\n0\n36000\n29000000\n", "24.0\n12.5\n36000\n29000000\n"}) {
        const bool read_error = std::string_view(steel) == "24.0\n0.5\n36000\n0\n";
        test::Clear_Carried_Over_Records();
        test::LateralRun run;
        run.soil = test::Elastic_Subgrade_Layer(false, 100.0, 500.0);
        run.loads = "1 1 10000.0 0.0 0.0 1\n";
        std::string text = run.Text();
        text.replace(text.find("24.0\n0.5\n36000.0\n29000000.0\n"), 28, steel);
        const test::RunResult r = test::Run_Input(text);
        EXPECT_EQ(r.status, read_error ? 183 : 259) << steel << r.report;
        for (const auto& lines : {r.report_lines(), r.message_lines()})
            EXPECT_TRUE(read_error || test::Has_Line(lines, "Problem:  The steel pipe of pile section 1 has a yield "
                                                            "stress, elastic modulus,"));
        for (const std::string& text_out : {r.report, r.plot})
            for (const char* bad : {"NaN", "Not-a-Number", "Infinity"})
                EXPECT_EQ(text_out.find(bad), std::string::npos) << bad;
    }
}

// A micropile carries only its length (the echo of the pile stops such a
// run first, with this block): there is no cross-section to compute,
// and the working record of another section must not pass for its
// stiffness.
class SectionStageUnit : public test::OutputChannelsTest {};

TEST_F(SectionStageUnit, MicropileStopsWithRuntimeError55) {
    Reset_All_Records();
    RunOptions.IUNITS = kUnitsUS;
    PileSectionTable.i_Number_of_Sections = 2;
    PileSectionTable.Section(2).i_Section_Type_Input = kMicropile;
    SectionWorkRecord.i_Pile_Section_Type = kKindRoundPile;  // left by an earlier section
    RunStatus.i_Current_Section = 2;
    Analyze_Pile_Section();
    EXPECT_EQ(RunStatus.i_Error_Status, 255);
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(2, 1), 0);
    for (Channel ch : {Report, Message}) {
        const auto lines = Lines(ch);
        EXPECT_TRUE(test::Has_Line(lines, "**** Runtime Error No. 55 ****"));
        EXPECT_TRUE(test::Has_Line(lines,
                                   "Problem:  Pile section 2 is a micropile. The input gives no cross-section for"));
    }
}

// Nominal moment capacity of the reference section: the moment at the
// curvature whose compression-face strain is 0.003, where a concrete
// section's moment is the largest reached so far (it never falls from one
// point to the next). The curve is followed in small curvature steps.
double Reference_Capacity(const test::RefSlices& ref, double depth, double P) {
    double c = 0.5 * depth, largest = 0.0, phi = 1.0e-7;
    for (;;) {
        test::RefPoint at = ref.Balance_Near(phi, P, false, c);
        if (at.c * phi >= 0.003) {
            // Back to the curvature of exactly 0.003, by bisection.
            double lo = phi / 1.01, hi = phi;
            for (int n = 0; n < 60; ++n) {
                const double mid = 0.5 * (lo + hi);
                at = ref.Balance_Near(mid, P, false, c);
                if (at.c * mid < 0.003) lo = mid;
                else hi = mid;
            }
            return std::max(largest, at.M);
        }
        c = at.c;
        largest = std::max(largest, at.M);
        phi *= 1.01;
    }
}

// The curve of the reference at the engine's curvatures, with the engine's
// rule that a concrete section's moment never falls from one point to the next.
std::vector<double> Reference_Moments(const test::RefSlices& ref, double depth, double P,
                                      const std::vector<CurvePoint>& curve) {
    std::vector<double> M;
    double c = 0.5 * depth, largest = 0.0;
    for (const CurvePoint& p : curve) {
        const test::RefPoint at = ref.Balance_Near(p.phi, P, false, c);
        c = at.c;
        largest = std::max(largest, at.M);
        M.push_back(largest);
    }
    return M;
}

void Expect_Concrete_Section_Matches(const char* what, const std::string& section, const test::RefSection& s,
                                     double Pn_kips) {
    const EIRun r = Run_EI_Only(section);
    ASSERT_EQ(r.result.status, 0) << r.result.messages;
    ASSERT_EQ(r.mei.size(), 2u) << what;
    // The axial capacity 0.85 f'c (Ag - As) + fy As, kept in pounds.
    EXPECT_NEAR(r.axial_capacity, Pn_kips * 1000.0, 1e-6 * Pn_kips * 1000.0) << what;
    const test::RefSlices ref(s);
    const auto lines = r.result.report_lines();
    const double thrusts[2] = {0.0, 200.0};
    for (int t = 1; t <= 2; ++t) {
        const double P = thrusts[t - 1];
        const SummaryRow row = Summary_Row(lines, t);
        EXPECT_NEAR(row.thrust, P, 1e-9) << what;
        const double Mn = Reference_Capacity(ref, s.depth, P);
        EXPECT_NEAR(row.moment / Mn, 1.0, 5e-3) << what << " thrust " << t;
        const auto& curve = r.mei[static_cast<std::size_t>(t - 1)];
        const std::vector<double> M = Reference_Moments(ref, s.depth, P, curve);
        for (std::size_t k = 0; k < curve.size(); ++k)
            EXPECT_NEAR(curve[k].M_in_lb / 1000.0 / M[k], 1.0, 1e-2)
                << what << " thrust " << t << " point " << k + 1 << " phi " << curve[k].phi;
    }
}

TEST(SectionStage, ConcreteSectionsAgreeWithAnIndependentSliceComputation) {
    const double pi = std::numbers::pi;
    test::RefSection shaft;
    shaft.circle = true;
    shaft.depth = 36.0;
    const double r = (36.0 - 1.0) / 2.0 - 3.0;
    for (int k = 0; k < 8; ++k) shaft.bars.push_back({r * std::sin(k * pi / 4.0), 0.79});
    const double Ag = pi * 18.0 * 18.0, As = 8 * 0.79;
    Expect_Concrete_Section_Matches("drilled shaft", "1\n40\n36\n" + kConcrete + kBarCircle, shaft,
                                    0.85 * 4.0 * (Ag - As) + 60.0 * As);

    test::RefSection rect;
    rect.depth = 24.0;
    rect.width = 18.0;
    rect.bars = {{-9.0, 0.79}, {-9.0, 0.79}, {9.0, 0.79}, {9.0, 0.79}};
    Expect_Concrete_Section_Matches("rectangular", "0\n40\n24\n18\n" + kConcrete + kBarsOneByOne, rect,
                                    0.85 * 4.0 * (24.0 * 18.0 - 4 * 0.79) + 60.0 * 4 * 0.79);
}

// A steel ring of elastic-perfectly-plastic steel integrated in 20,000 strips:
// the moment at curvature phi under thrust P (kips, in, ksi).
double Ring_Moment(double D, double t, double E, double Fy, double phi, double P) {
    const double R = 0.5 * D, Ri = R - t;
    constexpr int kStrips = 20000;
    auto width = [&](double y) {
        const double outer = 2.0 * std::sqrt(std::max(0.0, R * R - y * y));
        const double inner = std::abs(y) < Ri ? 2.0 * std::sqrt(Ri * Ri - y * y) : 0.0;
        return outer - inner;
    };
    auto sums = [&](double y0, double& force, double& moment) {
        force = moment = 0.0;
        const double h = D / kStrips;
        for (int k = 0; k < kStrips; ++k) {
            const double y = -R + (k + 0.5) * h;
            const double stress = std::clamp(E * phi * (y - y0), -Fy, Fy);
            force += stress * width(y) * h;
            moment += stress * width(y) * h * y;
        }
    };
    double lo = -R, hi = R, f = 0.0, m = 0.0;
    for (int n = 0; n < 60; ++n) {
        const double mid = 0.5 * (lo + hi);
        sums(mid, f, m);
        if (f > P) lo = mid;  // force falls as the neutral axis rises
        else hi = mid;
    }
    sums(0.5 * (lo + hi), f, m);
    return m;
}

TEST(SectionStage, SteelPipeAgreesWithAnIntegratedRing) {
    const EIRun r = Run_EI_Only("4\n40\n24\n0.5\n36000\n29000000\n");
    ASSERT_EQ(r.result.status, 0) << r.result.messages;
    ASSERT_EQ(r.mei.size(), 2u);
    // Pn = Fy As, kept in pounds.
    const double As = std::numbers::pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    EXPECT_NEAR(r.axial_capacity, 36.0 * As * 1000.0, 1e-6 * 36.0 * As * 1000.0);
    const auto lines = r.result.report_lines();
    const double thrusts[2] = {0.0, 200.0};
    for (int t = 1; t <= 2; ++t) {
        const auto& curve = r.mei[static_cast<std::size_t>(t - 1)];
        double largest = 0.0;
        for (const CurvePoint& p : curve) {
            const double M = Ring_Moment(24.0, 0.5, 29000.0, 36.0, p.phi, thrusts[t - 1]);
            EXPECT_NEAR(p.M_in_lb / 1000.0 / M, 1.0, 1e-2) << "thrust " << t << " phi " << p.phi;
            largest = std::max(largest, M);
        }
        EXPECT_NEAR(Summary_Row(lines, t).moment / largest, 1.0, 5e-3) << t;
    }
}

// A lateral run of the 36-in. shaft in an elastic subgrade, its section given
// by `section`, under a head shear of 10 kips and a moment of 5,000 in-kips.
test::RunResult Lateral_Shaft_Run(const std::string& section) {
    test::Clear_Carried_Over_Records();
    test::LateralRun run;
    run.soil = test::Elastic_Subgrade_Layer(false, 100.0, 500.0);
    run.loads = "1 1 10000.0 5000000.0 0.0 1\n";
    std::string text = run.Text();
    const std::size_t from = text.find("SECTIONS\n") + 9, to = text.find("SOIL LAYERS");
    text.replace(from, to - from, "1\n1\n" + section);
    return test::Run_Input(text);
}

// The head moment lies well above the cracking moment of the shaft: the
// nodes near the head lose stiffness and the head deflects more than a pile
// of the uncracked stiffness; nodes whose moment stays below cracking keep it.
TEST(SectionStage, CrackedShaftDeflectsMoreThanItsUncrackedStiffness) {
    const test::RunResult rc = Lateral_Shaft_Run("1\n60\n36\n" + kConcrete + kBarCircle);
    ASSERT_EQ(rc.status, 0) << rc.messages;
    const double EI0 = MomentCurvatureTables.CurveEI(1, 1, 1) * 1000.0;  // lb-in^2
    const double M1 = MomentCurvatureTables.CurveMoment(1, 1, 1) * 1000.0;  // in-lb, first point of the curve
    ASSERT_GT(EI0, 0.0);
    // The cracking moment: the largest moment of the curve before its
    // stiffness first falls below 95 % of the initial one.
    double Mcr = 0.0;
    for (int k = 1; k <= MomentCurvatureTables.i_Curve_Points(1, 1); ++k) {
        if (MomentCurvatureTables.CurveEI(1, 1, k) * 1000.0 < 0.95 * EI0) break;
        Mcr = MomentCurvatureTables.CurveMoment(1, 1, k) * 1000.0;
    }
    ASSERT_GT(Mcr, 0.0);
    ASSERT_LT(Mcr, 0.5 * 5.0e6);
    const double y_rc = AnalysisResults.YTopCase(1);
    const int v = PileNodes.i_Number_of_Nodes;
    int below_first_point = 0;
    for (int i = 1; i < v; ++i) {
        const double M = std::fabs(PileNodes.MNode(i));
        if (M > Mcr) {
            EXPECT_LT(PileNodes.EINode(i), 0.95 * EI0) << i;
        }
        if (M <= M1) {
            ++below_first_point;
            EXPECT_NEAR(PileNodes.EINode(i) / EI0, 1.0, 1e-12) << i;
        }
    }
    EXPECT_LT(PileNodes.EINode(1), 0.2 * EI0);  // the head carries the full moment
    EXPECT_GT(below_first_point, 0);

    // The same pile as an elastic section of the uncracked stiffness.
    const double E = 3.6e6, I = EI0 / E, A = std::numbers::pi * 18.0 * 18.0;
    const test::RunResult el = Lateral_Shaft_Run("11\n60\n2\n" + test::Num(E) + "\n36\n36\n" + test::Num(A) + "\n" +
                                                 test::Num(A) + "\n" + test::Num(I) + "\n" + test::Num(I) + "\n");
    ASSERT_EQ(el.status, 0) << el.messages;
    const double y_el = AnalysisResults.YTopCase(1);
    EXPECT_GT(y_rc, 1.2 * y_el) << y_rc << " " << y_el;
}

}  // namespace
}  // namespace tovak
