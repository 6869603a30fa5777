// A tapered elastic pile on an elastic foundation against the exact tapered
// beam, (EI y'')'' + k b y = 0 solved by shooting, at every head type: the
// error of the head values falls as h squared, as it does for a uniform pile;
// a rigid tapered pile's length study keeps its rows.
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/mode_results.h"
#include "analysis/mode_run.h"
#include "analysis/node_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "run/harness_reset.h"
#include "support/beam_on_foundation.h"
#include "support/run_fixture.h"
#include "support/tapered_beam_on_foundation.h"

namespace tovak {
namespace {

using test::EndCondition;
using test::TaperedBeamOnFoundation;

// A solid circular pole of modulus 1.6e6 psi, 40 ft long, tapering linearly
// in diameter, on a subgrade of 100 pci over its own width.
constexpr double kModulus = 1.6e6, kLength = 480.0, kSubgrade = 100.0;

struct Taper {
    const char* what;
    double head, tip;  // diameters, in
    double Diameter(double x) const { return head + (tip - head) * x / kLength; }
    double EI(double x) const { return kModulus * std::numbers::pi * std::pow(Diameter(x), 4) / 64.0; }
    double Es(double x) const { return kSubgrade * Diameter(x); }
};

struct Head {
    int type;
    double c1, c2;
    EndCondition first, second;
};

// The head values a head type leaves to the solution, in the order y, y', M,
// V of the exact state: two per type.
struct Unknowns {
    int first, second;
};
Unknowns Unknowns_Of(int type) {
    switch (type) {
        case kHeadShearMoment: return {0, 1};
        case kHeadShearSlope:
        case kHeadShearRotationalStiffness: return {0, 2};
        case kHeadDeflectionMoment: return {1, 3};
        default: return {2, 3};
    }
}

// The tapered pole solved once on linear springs in `increments`, with a
// pass of the node results; its head state y, y', M, V.
TaperedBeamOnFoundation::State Solve_Tapered_Pole(const Taper& t, const Head& head, int increments) {
    Reset_Engine_State();
    test::Set_Up_Uniform_Pile(increments, test::UniformPile{.EI = t.EI(0), .Es = t.Es(0), .L = kLength});
    PileSectionTable.Section(1).i_Section_Type_Input = kElasticSection;  // node 2 keeps its own stiffness
    PileNodesRecord& pn = PileNodes;
    for (int i = 1; i <= pn.i_Number_of_Nodes; ++i) {
        pn.EINode(i) = t.EI(pn.XNode(i));
        pn.EsNode(i) = t.Es(pn.XNode(i));
    }
    test::Set_Head_Conditions(head.type, head.c1, head.c2);
    Solve_Finite_Difference_Equations(1);
    for (int i = 1; i <= pn.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
    return {pn.YNode(1), pn.SlopeNode(1), pn.MNode(1), pn.VNode(1)};
}

// The reference itself: with a constant stiffness and modulus it is the
// closed-form beam (Hetenyi's finite beam), to 1e-9.
TEST(TaperedBeamExact, UniformBeamIsTheClosedFormBeam) {
    const double EI = 2.6e10, k = 2400.0;
    TaperedBeamOnFoundation shot([&](double) { return EI; }, [&](double) { return k; }, kLength);
    test::BeamOnFoundation exact(EI, k, 0.0, kLength);
    for (const auto& [first, second] : {std::pair{test::Shear_Is(5000), test::Moment_Is(0)},
                                        std::pair{test::Shear_Is(5000), test::Slope_Is(0)},
                                        std::pair{test::Deflection_Is(0.05), test::Moment_Is(1e5)}}) {
        shot.Solve(first, second, test::Moment_Is(0), test::Shear_Is(0));
        exact.Solve(first, second, test::Moment_Is(0), test::Shear_Is(0));
        // Each value against its own scale: the deflection, its slope over
        // the length, the shear times the length, the shear.
        const double y = exact.Y(0), V = exact.Shear(0);
        EXPECT_NEAR(shot.Head()[0], y, 1e-9 * std::fabs(y));
        EXPECT_NEAR(shot.Head()[1], exact.Slope(0), 1e-9 * std::fabs(y) / kLength);
        EXPECT_NEAR(shot.Head()[2], exact.Moment(0), 1e-9 * std::fabs(V) * kLength);
        EXPECT_NEAR(shot.Head()[3], V, 1e-9 * std::fabs(V));
    }
}

// Tapers narrowing and widening, strong and mild, under each head type, at
// 50 to 400 increments: the two head values each type leaves to the solution
// are within 0.1 (50 / n)^2 of the exact tapered beam's (9 % for the shear at
// a 12-in head given its deflection, at 50 increments; most below 1.5 %), and
// from 50 to 400 increments their error falls by at least 40 (64 at second
// order, 8 at first). A uniform pole, the control, does the same.
TEST(TaperedPile, HeadValuesConvergeAtSecondOrderForEveryHeadType) {
    const Taper tapers[] = {
        {"24 to 12 in", 24.0, 12.0},
        {"12 to 24 in", 12.0, 24.0},
        {"16 to 14 in", 16.0, 14.0},
        {"uniform 24 in", 24.0, 24.0},
    };
    const Head heads[] = {
        {kHeadShearMoment, 5000, 0, test::Shear_Is(5000), test::Moment_Is(0)},
        {kHeadShearSlope, 5000, 0, test::Shear_Is(5000), test::Slope_Is(0)},
        {kHeadShearRotationalStiffness, 5000, 5e8, test::Shear_Is(5000), test::Moment_Is_Stiffness_Times_Slope(5e8)},
        {kHeadDeflectionMoment, 0.05, 1e5, test::Deflection_Is(0.05), test::Moment_Is(1e5)},
        {kHeadDeflectionSlope, 0.05, 0, test::Deflection_Is(0.05), test::Slope_Is(0)},
    };
    constexpr double kBoundAt50 = 0.1;
    for (const Taper& t : tapers) {
        TaperedBeamOnFoundation exact([&](double x) { return t.EI(x); }, [&](double x) { return t.Es(x); }, kLength);
        for (const Head& head : heads) {
            exact.Solve(head.first, head.second, test::Moment_Is(0), test::Shear_Is(0));
            const Unknowns u = Unknowns_Of(head.type);
            for (const int q : {u.first, u.second}) {
                SCOPED_TRACE(std::string(t.what) + ", head type " + std::to_string(head.type) + ", head value " +
                             std::to_string(q));
                const double want = exact.Head()[static_cast<std::size_t>(q)];
                double first_error = 0.0, error = 0.0;
                for (const int n : {50, 100, 200, 400}) {
                    const auto got = Solve_Tapered_Pole(t, head, n);
                    ASSERT_EQ(RunStatus.i_Error_Status, 0);
                    error = std::fabs(got[static_cast<std::size_t>(q)] / want - 1.0);
                    EXPECT_LE(error, kBoundAt50 * (50.0 / n) * (50.0 / n)) << n;
                    if (n == 50) first_error = error;
                }
                EXPECT_GE(first_error, 40.0 * error);
            }
        }
    }
}

}  // namespace
}  // namespace tovak

namespace tovak {
namespace {

// The 24-to-12-in pole of the tests run from its input file, fixed head, 200
// increments: the head deflection of the exact tapered beam to 2e-4 (it was
// 8.7 % above it while the head rows took the stiffness of node 1 alone), and
// the largest shear is the shear applied at the head.
TEST(TaperedPile, FixedHeadPoleRunMatchesTheExactBeam) {
    const Taper t{"24 to 12 in", 24.0, 12.0};
    TaperedBeamOnFoundation exact([&](double x) { return t.EI(x); }, [&](double x) { return t.Es(x); }, kLength);
    exact.Solve(test::Shear_Is(5000), test::Slope_Is(0), test::Moment_Is(0), test::Shear_Is(0));
    test::Clear_Carried_Over_Records();
    const test::RunResult r =
        test::Run_Input(test::Test_Data("repro/tapered-pole-fixed-head-off-exact-beam/in.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    const auto summary = test::Plot_Records(r, "Line 13:");
    ASSERT_EQ(summary.size(), 1u);
    const auto v = test::Record_Numbers(summary[0], 0, 4);
    EXPECT_NEAR(v[1] / exact.Head()[0], 1.0, 2e-4);
    EXPECT_NEAR(std::fabs(v[3]) / 5000.0, 1.0, 1e-9);
}

}  // namespace
}  // namespace tovak

namespace tovak {
namespace {

// A rigid tapered pile (I from 1e6 to 0.6e6 in^4, 20 ft, 100 increments)
// under a head shear of 10000 lb: its study keeps every length from 20 ft
// down to 1 ft, whose moments balance once the check takes the step of
// stiffness the tip row takes (it was cut at its full length, off by
// 0.79 / n of the head load at n increments); each row's largest shear is
// the head shear to 1e-6, the 1-ft row's to 1e-5 (the rounding of springs
// 1e-12 of the bending terms in the sweep). Its 2-ft length was off by 1.1 %
// of the head load while the head equations were eliminated in their rows'
// order, which ended the study there.
TEST(TaperedPile, RigidTaperedStudyKeepsItsRows) {
    test::Clear_Carried_Over_Records();
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/rigid-tapered-study-cut-at-full-length/in.dat"));
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_FALSE(test::Contains(r.report, "Stopped Early")) << r.report;
    const auto rows = test::Plot_Records(r, "Line 12:");
    ASSERT_EQ(rows.size(), 20u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto v = test::Record_Numbers(rows[k], 0, 4);
        EXPECT_NEAR(v[0], 240.0 * (1.0 - 0.05 * static_cast<double>(k)), 1e-3) << k;
        EXPECT_NEAR(std::fabs(v[3]) / 10000.0, 1.0, k + 1 < rows.size() ? 1e-6 : 1e-5) << k;
    }
}

}  // namespace
}  // namespace tovak
