// Buckling analysis of whole runs: the elastic pipe on a soft uniform elastic
// subgrade, whose hyperbolic fit finds the critical thrust of the same
// finite-difference pile computed here from its determinant; the capacity
// lines, a series cut by the sign rule, no recorded trial, a single trial,
// the last trial at the maximum exactly, a trial whose solution is not
// finite, and an unknown head condition.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/fd_pile_model.h"
#include "analysis/mode_run.h"
#include "engine/model/analysis_results.h"
#include "engine/report/report_writers.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::ModeRun;

constexpr double kSoftK = 2.0;  // pci: springs of 48 psi
constexpr int kIncrements = 40;

std::string Buckling_Data(int fixity, int loads, double shear, double max_load) {
    return "PILE BUCKLING ANALYSIS DATA\n" + std::to_string(fixity) + "\n" + std::to_string(loads) + "\n" +
           test::Num(shear) + "\n0.0\n0.0\n0.0\n" + test::Num(max_load) + "\n";
}

ModeRun Buckling_Run(const std::string& data) {
    ModeRun m;
    m.run.increments = kIncrements;
    m.run.soil = test::Elastic_Subgrade_Layer(false, kSoftK, kSoftK);
    m.run.loads = "1 1 1000.0 0.0 0.0 1\n";
    m.options = "ComputePileBuckling";
    m.sections = data;
    return m;
}

test::FdPile Model(test::FdHead head) {
    return {.EI = test::kModePileEI, .Es = kSoftK * 24.0, .L = test::kModePileLength, .increments = kIncrements,
            .head = head};
}

// Line 17: count, capacity, a, b.
std::vector<double> Line_17(const test::RunResult& r) {
    const auto rec = test::Plot_Records(r, "Line 17:");
    return rec.size() == 1 ? test::Record_Numbers(rec[0], 1, 3) : std::vector<double>{};
}

// Trials up to 0.99 of the critical thrust: each deflection is nearly
// y0 / (1 - P / Pcr), whose hyperbola has the asymptote 1 / a = Pcr; the
// higher buckling modes the head load also excites put the estimate 0.2 %
// (free head) and 0.8 % (fixed head) above Pcr, within the 1 % allowed.
// All trials are recorded, the last exactly at the maximum, and 1 / a lies
// above the maximum: the capacity is the maximum, which is also the peak
// thrust reached, so both capacity lines are printed.
TEST(PileBuckling, FitFindsTheCriticalThrustOfTheFiniteDifferencePile) {
    struct Case {
        const char* name;
        int fixity;
        test::FdHead head;
    };
    for (const Case& c : {Case{"shear and moment", 0, test::FdHead::ShearAndMoment},
                          Case{"shear and slope", 1, test::FdHead::ShearAndSlope}}) {
        SCOPED_TRACE(c.name);
        const double Pcr = Model(c.head).Critical_Thrust(2.0e7);
        const double max_load = 0.99 * Pcr;
        const auto r = Buckling_Run(Buckling_Data(c.fixity, 10, 1000.0, max_load)).Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        const auto l17 = Line_17(r);
        ASSERT_EQ(l17.size(), 4u);
        EXPECT_EQ(l17[0], 10);
        EXPECT_NEAR(1.0 / l17[2] / Pcr, 1.0, 0.01);
        EXPECT_NEAR(l17[1] / max_load, 1.0, 1e-7);
        const auto lines = r.report_lines();
        EXPECT_TRUE(test::Has_Line(lines, "Axial Buckling capacity is limited by the axial structural capacity of the pile."));
        EXPECT_TRUE(test::Has_Line(
            lines, "Axial Buckling capacity is limited by the peak axial thrust reached in the buckling analysis."));
        // Each recorded head deflection is the finite-difference pile's.
        const auto l18 = test::Plot_Records(r, "Line 18:");
        ASSERT_EQ(l18.size(), 10u);
        for (const std::string& l : l18) {
            const auto v = test::Record_Numbers(l, 0, 4);
            EXPECT_NEAR(v[1] / Model(c.head).Head_Deflection(v[0], 1000.0), 1.0, 1e-5);
        }
    }
}

// Trials beyond the critical thrust deflect the other way: the fit and the
// plot records stop before the first of them, the table shows every row.
TEST(PileBuckling, SignRuleCutsAtTheFirstReversedDeflection) {
    const double Pcr = Model(test::FdHead::ShearAndMoment).Critical_Thrust(2.0e7);
    // Thrusts 0, 0.3, 0.6, 0.9, 1.2 Pcr.
    const auto r = Buckling_Run(Buckling_Data(0, 5, 1000.0, 1.2 * Pcr)).Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto l17 = Line_17(r);
    ASSERT_EQ(l17.size(), 4u);
    EXPECT_EQ(l17[0], 4);
    EXPECT_EQ(test::Plot_Records(r, "Line 18:").size(), 4u);
    EXPECT_NEAR(1.0 / l17[2] / Pcr, 1.0, 0.01);
}

const std::string kPeakLine =
    "Axial Buckling capacity is limited by the peak axial thrust reached in the buckling analysis.";
const std::string kStructuralLine = "Axial Buckling capacity is limited by the axial structural capacity of the pile.";

std::string Value_Line(std::string text, double value, const std::string& unit) {
    text.resize(55, ' ');
    return text.append("= ").append(Real_Number_Field(value, 12)).append(" ").append(unit);
}

// No trial recorded (the first converges with the head beyond the
// deflection limit and ends the trials with warning 359): the fit block says
// that no capacity was estimated and shows zeros, not what an earlier run
// left in the records, and the plot file gets its zero record.
TEST(PileBuckling, NoRecordedTrialShowsZeros) {
    AnalysisResults.BucklingThrust(1) = 777.0;
    AnalysisResults.YTopBuckling(1) = 7.0;
    AnalysisResults.BucklingFitA = 0.5;
    AnalysisResults.BucklingFitB = 0.25;
    AnalysisResults.BucklingCapacity = 2.0;
    ModeRun m = Buckling_Run(Buckling_Data(0, 3, 1000.0, 1.0e6));
    m.run.max_deflection_in = 1.0e-6;
    const auto r = m.Run();
    ASSERT_EQ(r.status, -359) << r.messages;
    const auto lines = r.report_lines();
    EXPECT_TRUE(test::Has_Line(lines, "No computations for pile buckling were successful."));
    EXPECT_TRUE(test::Has_Line(
        lines, "Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials recorded)"));
    EXPECT_EQ(r.report.find("Pile buckling capacity estimated from hyperbolic curve = " + Real_Number_Field(0.0, 12)),
              std::string::npos);
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Maximum axial thrust from analysis", 0.0, " lb")));
    // a is per unit force, b a length per unit force.
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Fitting parameter a (slope)", 0.0, "1/lb")));
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Fitting parameter b (intercept)", 0.0, "in/lb")));
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Lateral pile deflection at zero axial thrust, y(1)", 0.0, "in ")));
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("R Squared", 0.0, "").substr(0, 69)));
    EXPECT_TRUE(test::Has_Line(lines, kPeakLine));
    EXPECT_TRUE(test::Plot_Records(r, "Line 18:").empty());
    const auto zero = test::Plot_Records(r, "Line 11:");
    ASSERT_FALSE(zero.empty());
    EXPECT_EQ(zero.back().substr(0, 5), "    0");
}

// Where the recorded trials give no hyperbola, the capacity line says why
// instead of showing a capacity of 0: two recorded trials, or three of which
// the third (beyond the critical thrust) deflects the other way. No trial
// stopped the series: no warning.
TEST(PileBuckling, CapacityLineSaysWhyNoneWasEstimated) {
    struct Case {
        const char* name;
        int loads;
        double max_load_of_Pcr;
        const char* line;
    };
    const double Pcr = Model(test::FdHead::ShearAndMoment).Critical_Thrust(2.0e7);
    const Case cases[] = {
        {"two trials", 2, 0.5, "Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials recorded)"},
        {"third trial reversed", 3, 1.2,
         "Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials before the deflection "
         "reverses)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Buckling_Run(Buckling_Data(0, c.loads, 1000.0, c.max_load_of_Pcr * Pcr)).Run();
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_TRUE(test::Has_Line(r.report_lines(), c.line));
        EXPECT_EQ(r.report.find("Pile buckling capacity estimated from hyperbolic curve = " + Real_Number_Field(0.0, 12)),
                  std::string::npos);
    }
}

// A single trial is the trial at zero thrust (not 0 / 0); it is too few
// for a fit, so the capacity is that thrust.
TEST(PileBuckling, SingleTrialIsAtZeroThrust) {
    const auto r = Buckling_Run(Buckling_Data(0, 1, 1000.0, 1.0e6)).Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    const auto l18 = test::Plot_Records(r, "Line 18:");
    ASSERT_EQ(l18.size(), 1u);
    const auto v = test::Record_Numbers(l18[0], 0, 4);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_NEAR(v[1] / Model(test::FdHead::ShearAndMoment).Head_Deflection(0.0, 1000.0), 1.0, 1e-6);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), kPeakLine));
    EXPECT_FALSE(test::Has_Line(r.report_lines(), kStructuralLine));
}

// (N - 1) Max / (N - 1) can miss Max by a unit in the last place; the last
// trial is at Max itself, so with every trial recorded the capacity is the
// maximum and the structural-capacity line is printed.
TEST(PileBuckling, LastTrialIsAtTheMaximumExactly) {
    const double Pcr = Model(test::FdHead::ShearAndMoment).Critical_Thrust(2.0e7);
    int N = 0;
    double max_load = 0.0;
    for (int n = 3; n <= 100 && N == 0; ++n)
        for (int i = 0; i < 1000 && N == 0; ++i) {
            const volatile double x = 0.5 * Pcr + i * 0.0003 * Pcr;
            if ((n - 1) * x / (n - 1) != x) {
                N = n;
                max_load = x;
            }
        }
    ASSERT_GT(N, 0);
    const auto r = Buckling_Run(Buckling_Data(0, N, 1000.0, max_load)).Run();
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto l17 = Line_17(r);
    ASSERT_EQ(l17.size(), 4u);
    EXPECT_EQ(l17[0], N);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), kStructuralLine));
}

// A section computed from its cross-section (here the steel pipe) limits the
// maximum compression to its axial capacity with warning 356; the moment
// percentage is printed only as a number (a section whose capacities are
// not known, 0, gets no percentage line rather than an infinite one).
// "Inf" standing as a word of its own: not a part of a longer word.
bool Has_Word_Inf(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find("Inf"); at != std::string::npos; at = text.find("Inf", at + 1)) {
        const bool before = at > 0 && letter(text[at - 1]);
        const bool after = at + 3 < text.size() && letter(text[at + 3]);
        if (!before && !after) return true;
    }
    return false;
}

TEST(PileBuckling, MaximumAboveTheAxialCapacityIsLowered) {
    ModeRun m = Buckling_Run(Buckling_Data(0, 3, 1000.0, 1.0e9));
    m.run.elastic = false;
    const auto r = m.Run();
    EXPECT_EQ(r.status, -356) << r.messages;
    const auto lines = r.report_lines();
    EXPECT_TRUE(test::Has_Line(lines, "          capacity of the pile."));
    // An infinite value prints as "Inf" (words such as "Information" do not count).
    EXPECT_FALSE(Has_Word_Inf(r.report));
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    for (const std::string& l : lines) {
        if (l.rfind("Maximum moment is ", 0) == 0) {
            EXPECT_NE(l.substr(18, 5).find('.'), std::string::npos) << l;
        }
    }
}

// Without load cases (in an LRFD run, without combinations) the section
// stage computes the trials' own thrusts, so a maximum above the pipe's
// capacity stops the run (run-time error 24, 26 in LRFD) before the trials.
// The solution names the way out that a run with load cases takes by itself:
// the maximum lowered to the capacity, Fy As = 36 ksi x pi/4 (24^2 - 23^2)
// in^2 = 1,328,893.69 lb, printed in the pounds the maximum is entered in and
// rounded down. That maximum, copied from the line, runs the trials to it;
// with a load case the buckling analysis lowers the maximum to the same
// capacity under warning 356.
TEST(PileBuckling, WithoutLoadCasesAMaximumAboveTheCapacityNamesTheCapacityToLowerItTo) {
    const std::string file = test::Test_Data("repro/buckling-above-capacity-without-load-cases-error24/in.dat");
    const double capacity = 36000.0 * std::numbers::pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    const std::vector<std::string> solution = {
        "SOLUTION: Lower the maximum compression load of the pile buckling analysis to at most",
        "          the nominal axial compressive capacity, 1328893.692 lbs, as the buckling analysis",
        "          lowers it when load cases are given, or change the properties of the section",
        "          to increase the axial structural capacity."};
    const struct {
        const char* what;
        std::string input;
        int status;
        const char* problem;
    } cases[] = {
        {"no load case", file, 224,
         "PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis exceeds the axial "
         "structural capacity in compression."},
        {"LRFD without combinations", test::Replaced(file, "UseLRFD NO", "UseLRFD YES"), 226,
         "PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis exceeds the nominal "
         "axial compression capacity."},
    };
    // The maximum the trials rise to, as the buckling results print it.
    const auto Trials_Maximum = [](const std::vector<std::string>& lines) {
        for (const std::string& l : lines)
            if (l.rfind("Maximum Compression Loading for Pile Buckling Analysis =", 0) == 0) return l;
        return std::string("no buckling results");
    };
    Reset_Engine_State();
    const auto with_case = test::Run_Input(
        test::Replaced(file, "PILE BATTER AND SLOPE", "LOADING\n1\n1 1 70000.0 0.0 0.0 1\n0\nPILE BATTER AND SLOPE"));
    EXPECT_TRUE(test::Has_Line(with_case.report_lines(), "          capacity of the pile.")) << with_case.report;
    EXPECT_EQ(Trials_Maximum(with_case.report_lines()),
              "Maximum Compression Loading for Pile Buckling Analysis =     1328894.  lb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Engine_State();
        const auto r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status);
        const auto lines = r.report_lines();
        const auto at = std::find(lines.begin(), lines.end(), c.problem);
        ASSERT_LT(at + 8, lines.end()) << r.report;
        EXPECT_EQ(std::vector<std::string>(at + 4, at + 8), solution);
        const std::string& line = solution[1];
        const std::size_t from = line.find("capacity, ") + 10;
        const double named = std::stod(line.substr(from, line.find(" lbs") - from));
        EXPECT_LE(named, capacity);
        EXPECT_NEAR(named, capacity, 1e-3);

        Reset_Engine_State();
        const auto lowered = test::Run_Input(test::Replaced(c.input, "\n2000000.0\n", "\n1328893.692\n"));
        EXPECT_NE(lowered.status, c.status) << lowered.report;
        EXPECT_LE(lowered.status, 0) << lowered.report;  // warnings at most
        EXPECT_EQ(Trials_Maximum(lowered.report_lines()), Trials_Maximum(with_case.report_lines()));
    }
}

// Trial 10 of 20 converges with the head beyond the 0.05 m limit. It ends
// the trials with warning 359: the table holds trials 1 to 9 as numbered and
// at their own thrusts (k - 1) 8000 / 19 kN, the trials above are not solved
// (no row past the buckling load, where the head deflection turns negative),
// and the notes name trial 10, its thrust, the limit and the thrusts left.
TEST(PileBuckling, TheFirstTrialBeyondTheLimitEndsTheTrialsWithItsNotes) {
    Reset_Engine_State();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/buckling-trials-past-limit-left-out/in.dat"));
    EXPECT_EQ(r.status, -359) << r.messages;
    const auto lines = r.report_lines();
    const auto head = std::find(lines.begin(), lines.end(),
                                "------------   ------------   ------------   ------------   ------------");
    ASSERT_NE(head, lines.end());
    int rows = 0;
    for (auto row = head + 1; row != lines.end() && !row->empty(); ++row) {
        ++rows;
        std::istringstream fields(*row);
        std::vector<double> v;
        for (double x; fields >> x;) v.push_back(x);
        ASSERT_EQ(v.size(), 5u) << *row;
        EXPECT_EQ(v[0], rows);
        EXPECT_NEAR(v[1], (rows - 1) * 8000.0 / 19.0, 1e-4) << *row;
        EXPECT_GT(v[2], 0.0) << *row;
        EXPECT_LE(v[2], 0.05) << *row;
    }
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(Line_17(r).at(0), 9);
    EXPECT_EQ(test::Plot_Records(r, "Line 18:").size(), 9u);
    EXPECT_TRUE(test::Has_Line(lines, kPeakLine));
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Maximum axial thrust from analysis", 8.0 * 8000.0 / 19.0, " kN")));
    EXPECT_TRUE(test::Has_Line(r.message_lines(), "Computing lateral response of pile buckling trial 10"));
    EXPECT_FALSE(test::Has_Line(r.message_lines(), "Computing lateral response of pile buckling trial 11"));
    std::vector<std::string> notes;
    for (const std::string& l : lines)
        if (l.rfind("Pile buckling trial ", 0) == 0 || l.rfind("  Converged at", 0) == 0 ||
            l.rfind("  Axial thrusts of", 0) == 0)
            notes.push_back(l);
    ASSERT_EQ(notes.size(), 3u) << r.report;
    EXPECT_EQ(notes[0].rfind("Pile buckling trial 10 of 20: axial thrust 3789.47 kN, pile-head deflection 0.0", 0), 0u)
        << notes[0];
    EXPECT_EQ(notes[1].rfind("  Converged at iteration ", 0), 0u);
    EXPECT_NE(notes[1].find(" beyond the deflection limit of 0.05 m; trials 11 to 20 were not computed."),
              std::string::npos)
        << notes[1];
    EXPECT_EQ(notes[2], "  Axial thrusts of the trials not computed: 4210.53 kN to 8000 kN, 421.053 kN apart.");
}

// A trial whose solution is not finite ends the trials as the others not
// recorded do. The SI soft-clay reproducer: trial 3 of 4 (593.1 kN) lies
// above the list's last thrust (444.8 kN), whose table the upper section of
// user-entered curves lacks, so its nodes have no bending stiffness and the
// first solution is not a number. Without the test the soft-clay curve took
// its modulus from it and the run stopped with run-time error 34; now the
// two trials recorded are reported, at (k - 1) 889.6444 / 3 kN, with their
// fit block and plot records, and the run ends under warning 359.
TEST(PileBuckling, ATrialWhoseSolutionIsNotFiniteEndsTheTrials) {
    Reset_Engine_State();
    const test::RunResult r =
        test::Run_Input(test::Test_Data("repro/si-buckling-trial-non-finite-modulus-error34/in.dat"));
    EXPECT_EQ(r.status, -359) << r.messages;
    EXPECT_FALSE(test::Contains(r.report, "Runtime Error")) << r.report;
    EXPECT_FALSE(test::Contains(r.messages, "Runtime Error")) << r.messages;
    EXPECT_TRUE(test::Has_Line(r.message_lines(), "The analysis ended normally. "));
    const auto lines = r.report_lines();
    const double step = 889.6444 / 3.0;
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(std::string(7, ' ') + std::to_string(k) + std::string(7, ' '), 0) == 0 &&
                   l.find(Real_Number_Field((k - 1) * step, 12)) == 15;
        });
        EXPECT_NE(row, lines.end()) << r.report;
    }
    EXPECT_TRUE(test::Has_Line(lines, Value_Line("Maximum axial thrust from analysis", step, " kN")));
    EXPECT_TRUE(test::Has_Line(lines, kPeakLine));
    // (The pushover before it writes Line 17 records of its own.)
    const auto count = test::Plot_Records(r, "Line 17: Num. Buckling points");
    ASSERT_EQ(count.size(), 1u) << r.plot;
    EXPECT_EQ(test::Record_Numbers(count[0], 1, 1)[0], 2);
    EXPECT_EQ(test::Plot_Records(r, "Line 18:").size(), 2u);
    const std::vector<std::string> notes = {
        "Pile buckling trial 3 of 4: axial thrust 593.096 kN.",
        "  Deflections not finite at iteration 1; trial 4 was not computed.",
        "  Axial thrust of the trial not computed: 889.644 kN.",
    };
    const auto first = std::search(lines.begin(), lines.end(), notes.begin(), notes.end());
    EXPECT_NE(first, lines.end()) << r.report;
    EXPECT_TRUE(test::Has_Line(r.message_lines(), "Computing lateral response of pile buckling trial 3"));
    EXPECT_FALSE(test::Has_Line(r.message_lines(), "Computing lateral response of pile buckling trial 4"));
}

TEST(PileBuckling, UnknownHeadConditionIsRuntimeError54) {
    const auto r = Buckling_Run(Buckling_Data(3, 3, 1000.0, 1.0e6)).Run();
    EXPECT_EQ(r.status, 254);
    EXPECT_TRUE(test::Has_Line(r.report_lines(), "**** Runtime Error No. 54 ****"));
    EXPECT_TRUE(test::Plot_Records(r, "Line 18:").empty());
}

}  // namespace
}  // namespace tovak
