// The finite-difference solution and the node results against the exact
// solution of an elastic pile on an elastic foundation, discrete equilibrium,
// the tip-shear curve as a spring of the tip row against the exact beam with a
// tip spring, the change of deflection and run-time error 11.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/fd_pile_model.h"
#include "analysis/node_results.h"
#include "support/beam_on_foundation.h"
#include "support/lateral_input.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"
#include "support/tapered_beam_on_foundation.h"

namespace tovak {
namespace {

using test::BeamOnFoundation;
using test::Curve_Shear;
using test::UniformPile;

double Relative_Error(double computed, double exact) { return std::fabs(computed - exact) / std::fabs(exact); }

// A line of a table of errors, printed with a failure only.
template <class... Values>
std::string Formatted(const char* format, Values... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// One solution and a pass of node results over all nodes.
void Solve_And_Compute_Nodes() {
    Solve_Finite_Difference_Equations(1);
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
}

// A tip-shear curve of (displacement, shear) points, as the run's own TIP
// SHEAR section gives it.
void Set_Tip_Shear_Curve(const std::vector<std::pair<double, double>>& curve) {
    TipShearCurve.i_Tip_Shear_Points = static_cast<int>(curve.size());
    for (int k = 1; k <= TipShearCurve.i_Tip_Shear_Points; ++k) {
        TipShearCurve.YTipShear(k) = curve[static_cast<std::size_t>(k - 1)].first;
        TipShearCurve.VTipShear(k) = curve[static_cast<std::size_t>(k - 1)].second;
    }
}

double Largest_Node_Moment() {
    double m = 0;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i)
        if (std::fabs(PileNodes.MNode(i)) > std::fabs(m)) m = PileNodes.MNode(i);
    return m;
}

// ---------------------------------------------------------------------------
// The exact solution itself.

TEST(BeamOnFoundationExact, MatchesHetenyiFiniteBeamWithoutAxialLoad) {
    // Hetenyi, free-free beam of length L loaded at end x = 0, with
    // lambda = (k / 4EI)^(1/4), s = sinh lambda L, c = cosh, sn = sin, cs = cos,
    // den = s^2 - sn^2. End force H (deflection positive along H):
    //     y(0) = 2 H lambda / k (s c - sn cs) / den,  y'(0) = -2 H lambda^2 / k (s^2 + sn^2) / den.
    // End moment M0 (here M = EI y'', so M0 > 0 bends the head toward +y):
    //     y(0) = 2 M0 lambda^2 / k (s^2 + sn^2) / den,  y'(0) = -4 M0 lambda^3 / k (s c + sn cs) / den.
    const UniformPile p;
    const double lam = std::pow(p.Es / (4 * p.EI), 0.25);
    const double s = std::sinh(lam * p.L), c = std::cosh(lam * p.L);
    const double sn = std::sin(lam * p.L), cs = std::cos(lam * p.L);
    const double den = s * s - sn * sn;
    const double H = 100, M0 = 200;

    BeamOnFoundation shear(p.EI, p.Es, 0, p.L);
    shear.Solve(test::Shear_Is(H), test::Moment_Is(0), test::Moment_Is(0), test::Shear_Is(0));
    EXPECT_NEAR(shear.Y(0) / (2 * H * lam / p.Es * (s * c - sn * cs) / den), 1.0, 1e-12);
    EXPECT_NEAR(shear.Slope(0) / (-2 * H * lam * lam / p.Es * (s * s + sn * sn) / den), 1.0, 1e-12);

    BeamOnFoundation moment(p.EI, p.Es, 0, p.L);
    moment.Solve(test::Shear_Is(0), test::Moment_Is(M0), test::Moment_Is(0), test::Shear_Is(0));
    EXPECT_NEAR(moment.Y(0) / (2 * M0 * lam * lam / p.Es * (s * s + sn * sn) / den), 1.0, 1e-12);
    EXPECT_NEAR(moment.Slope(0) / (-4 * M0 * lam * lam * lam / p.Es * (s * c + sn * cs) / den), 1.0, 1e-12);
}

TEST(BeamOnFoundationExact, AxialLoadMatchesSemiInfiniteFormula) {
    // Semi-infinite beam-column, free head under shear H, derived by hand:
    // y = e^{-ax}(C1 cos bx + C2 sin bx); M(0) = 0 gives C2 = (a^2 - b^2) C1 / (2ab);
    // V(0) = EI y''' + P y' = H with P = -2 EI (a^2 - b^2) reduces to
    // EI (a^2 + b^2)(a C1 + b C2) = H, so y(0) = C1 = 2 a H / (EI (a^2 + b^2)(3a^2 - b^2)).
    // A pile of 10 characteristic lengths and more is semi-infinite to 1e-9.
    const UniformPile p;
    const double H = 100;
    for (double P : {0.0, 15000.0, -15000.0}) {
        BeamOnFoundation beam(p.EI, p.Es, P, 100.0);
        beam.Solve(test::Shear_Is(H), test::Moment_Is(0), test::Moment_Is(0), test::Shear_Is(0));
        const double a = beam.a(), b = beam.b();
        const double y0 = 2 * a * H / (p.EI * (a * a + b * b) * (3 * a * a - b * b));
        EXPECT_NEAR(beam.Y(0) / y0, 1.0, 1e-9) << "P = " << P;
        // The differential equation holds away from the ends.
        const double x = 3.7;
        const double residual = p.EI * beam.Derivative(4, x) + P * beam.Derivative(2, x) + p.Es * beam.Y(x);
        EXPECT_LT(std::fabs(residual), 1e-9 * p.Es * std::fabs(beam.Y(x))) << "P = " << P;
    }
}

// ---------------------------------------------------------------------------
// Convergence to the exact solution.
//
// Pile: EI = 2e5, Es = 5000, L = 12 (beta L = 3.4, a finite-length pile whose
// tip still moves). The free-head pile buckles at P = 27090, where the exact
// head deflection under a head shear passes through infinity and changes
// sign (found by bisection on the exact solution; well below the long-pile
// value 2 sqrt(k EI) = 63246, since a short pile can tilt). Axial load 15000
// is 55% of it and raises the free-head deflection by 68%. Every quantity
// converges as h^2: the tolerances below are about 1.5 times the errors
// observed.

struct ConvergenceCase {
    const char* name;
    int type;
    double condition1, condition2;  // as the load case gives them
    double axial;
    test::EndCondition head1, head2;
    // Quantities compared: head deflection, head slope, largest moment, head shear, head moment.
    bool y, slope, mmax, shear, moment;
    double tolerance[4];  // relative, at 50, 100, 200, 400 increments
};

const int kIncrements[4] = {50, 100, 200, 400};

std::vector<ConvergenceCase> Convergence_Cases() {
    using namespace test;
    return {
        {"free head under shear", kHeadShearMoment, 100, 0, 0, Shear_Is(100), Moment_Is(0),
         true, true, true, false, false, {3.8e-3, 8.6e-4, 2.2e-4, 5.4e-5}},
        {"fixed head under shear", kHeadShearSlope, 100, 0, 0, Shear_Is(100), Slope_Is(0),
         true, false, true, false, true, {1.7e-3, 4.3e-4, 1.1e-4, 2.7e-5}},
        {"head moment", kHeadShearMoment, 0, 200, 0, Shear_Is(0), Moment_Is(200),
         true, true, true, false, false, {3.5e-3, 8.6e-4, 2.2e-4, 5.4e-5}},
        {"free head under shear with axial load", kHeadShearMoment, 100, 0, 15000, Shear_Is(100), Moment_Is(0),
         true, true, true, false, false, {5.3e-3, 1.5e-3, 3.4e-4, 8.4e-5}},
        {"fixed head under shear with axial load", kHeadShearSlope, 100, 0, 15000, Shear_Is(100), Slope_Is(0),
         true, false, true, false, true, {1.7e-3, 4.1e-4, 1.1e-4, 2.6e-5}},
        {"shear and rotational stiffness", kHeadShearRotationalStiffness, 100, 1.0e5, 0, Shear_Is(100),
         Moment_Is_Stiffness_Times_Slope(1.0e5),
         true, true, true, false, true, {2.4e-3, 5.8e-4, 1.5e-4, 3.7e-5}},
        {"deflection and moment", kHeadDeflectionMoment, 0.01, 50, 0, Deflection_Is(0.01), Moment_Is(50),
         false, true, true, true, false, {2.4e-3, 5.9e-4, 1.5e-4, 3.7e-5}},
        {"deflection and slope", kHeadDeflectionSlope, 0.01, -0.001, 5000, Deflection_Is(0.01), Slope_Is(-0.001),
         false, false, true, true, true, {4.0e-3, 1.0e-3, 2.5e-4, 6.2e-5}},
    };
}

void Set_Head(int type, double c1, double c2, double axial) {
    test::Set_Head_Conditions(type, c1, c2);
    PileNodes.QAxial = axial;
    RunStatus.i_Current_Load_Case = 1;
    PileHeadLoadCases.i_Load_Type(1) = type;
    PileHeadLoadCases.LoadCondition1(1) = c1;
    PileHeadLoadCases.LoadCondition2(1) = c2;
}

// Relative errors of head deflection, head slope, largest moment, head shear
// and head moment at one increment count (0 for a quantity not compared).
struct Errors {
    double q[5] = {0, 0, 0, 0, 0};
    double largest() const { return *std::max_element(q, q + 5); }
};

Errors Case_Errors(const ConvergenceCase& c, int increments, const BeamOnFoundation& exact) {
    const UniformPile p;
    test::Set_Up_Uniform_Pile(increments, p);
    Set_Head(c.type, c.condition1, c.condition2, c.axial);
    Solve_And_Compute_Nodes();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    Errors e;
    if (c.y) e.q[0] = Relative_Error(PileNodes.YNode(1), exact.Y(0));
    if (c.slope) e.q[1] = Relative_Error(AnalysisResults.SHeadComputed, exact.Slope(0));
    if (c.mmax) e.q[2] = Relative_Error(Largest_Node_Moment(), exact.Largest_Moment());
    if (c.shear) e.q[3] = Relative_Error(PileNodes.HeadShear, exact.Shear(0));
    if (c.moment) e.q[4] = Relative_Error(PileNodes.HeadMoment, exact.Moment(0));
    return e;
}

TEST(FiniteDifferenceSolution, ConvergesToExactSolutionAsHSquared) {
    for (const ConvergenceCase& c : Convergence_Cases()) {
        const UniformPile p;
        BeamOnFoundation exact(p.EI, p.Es, c.axial, p.L);
        exact.Solve(c.head1, c.head2, test::Moment_Is(0), test::Shear_Is(0));
        Errors errors[4];
        std::string table;
        for (int n = 0; n < 4; ++n) {
            errors[n] = Case_Errors(c, kIncrements[n], exact);
            const std::string row =
                Formatted("%-40s %3d increments: y %.2e  slope %.2e  Mmax %.2e  V %.2e  M %.2e\n", c.name,
                          kIncrements[n], errors[n].q[0], errors[n].q[1], errors[n].q[2], errors[n].q[3],
                          errors[n].q[4]);
            table += row;
            EXPECT_LT(errors[n].largest(), c.tolerance[n]) << row;
        }
        // Second order: each doubling of the increments divides the error of
        // every head quantity by 4. (The largest node moment is sampled at the
        // nodes, so its error shrinks as h^2 without a steady ratio.)
        for (int k : {0, 1, 3, 4})
            for (int n = 1; n < 4; ++n) {
                if (errors[n].q[k] == 0) continue;
                EXPECT_NEAR(errors[n - 1].q[k] / errors[n].q[k], 4.0, 0.25)
                    << c.name << ", quantity " << k << ", " << kIncrements[n] << " increments\n"
                    << table;
            }
    }
}

// ---------------------------------------------------------------------------
// Short piles rigid against their soil: a 24-in elastic circle (EI =
// 4.72294e11 lb-in^2) 8 to 20 ft long on 1 to 100 pci (Es = 24 to 2400
// lb/in^2, beta L 0.18 to 1.5), 1000 lb at a free, a fixed or a
// rotation-restrained head, with and without a thrust of a quarter of the
// rigid pile's tilting load Es L^2 / 12. Their springs are 1e-13 of the
// bending terms of the equations: the head system eliminated in the order
// its rows are set up cancelled every digit (a free 8-ft pile on 1 pci
// printed its head 5.9 % high and a shear of 5918 lb under 1000), while the
// system itself is well conditioned.
//
// References: the same difference equations solved in long double with
// partial pivoting (the head within 3e-4 of it: the sweep's own rounding of
// springs 1e-13 of its terms, 6e-5 on the stiffest pile here), and the exact
// beam on an elastic foundation (every shear within 1e-3 of the head shear,
// every moment within 1e-3 of the largest: the discretisation error of these
// piles is below 1e-5 of either).

struct ShortPileHead {
    const char* name;
    int type;
    test::FdHead model;
    double restraint;  // in-lb/rad, rotation-restrained head
};

const ShortPileHead kShortPileHeads[] = {
    {"free head", kHeadShearMoment, test::FdHead::ShearAndMoment, 0.0},
    {"fixed head", kHeadShearSlope, test::FdHead::ShearAndSlope, 0.0},
    {"rotation-restrained head", kHeadShearRotationalStiffness, test::FdHead::ShearAndRotation, 1.0e7},
};

constexpr double kRigidPileEI = 29.0e6 * 16286.0, kRigidPileWidth = 24.0, kRigidPileShear = 1000.0;

test::EndCondition Second_Head_Condition(const ShortPileHead& head) {
    if (head.type == kHeadShearSlope) return test::Slope_Is(0);
    if (head.type == kHeadShearRotationalStiffness) return test::Moment_Is_Stiffness_Times_Slope(head.restraint);
    return test::Moment_Is(0);
}

TEST(FiniteDifferenceSolution, ShortRigidPilesSolveTheirEquations) {
    for (const double feet : {8.0, 10.0, 12.0, 20.0})
        for (const double k : {1.0, 10.0, 100.0})
            for (const int increments : {100, 500})
                for (const ShortPileHead& head : kShortPileHeads)
                    for (const bool thrust : {false, true}) {
                        const UniformPile p{.EI = kRigidPileEI, .Es = k * kRigidPileWidth, .L = 12.0 * feet,
                                            .B = kRigidPileWidth, .I = 16286.0, .A = 452.389};
                        const double P = thrust ? 0.25 * p.Es * p.L * p.L / 12.0 : 0.0;
                        SCOPED_TRACE(testing::Message() << feet << " ft, " << k << " pci, " << increments
                                                        << " increments, " << head.name << ", thrust " << P);
                        test::Set_Up_Uniform_Pile(increments, p);
                        Set_Head(head.type, kRigidPileShear, head.restraint, P);
                        RunStatus.i_Error_Status = 0;
                        Solve_And_Compute_Nodes();
                        ASSERT_EQ(RunStatus.i_Error_Status, 0);

                        const test::FdPile model{.EI = p.EI, .Es = p.Es, .L = p.L, .increments = increments,
                                                 .head = head.model, .rotational_stiffness = head.restraint};
                        const long double y1 =
                            model.Deflections_In_Long_Double(P, kRigidPileShear)[test::FdPile::Col(1)];
                        const PileNodesRecord& pn = PileNodes;
                        EXPECT_NEAR(pn.YNode(1) / static_cast<double>(y1), 1.0, 3e-4);

                        BeamOnFoundation exact(p.EI, p.Es, P, p.L);
                        exact.Solve(test::Shear_Is(kRigidPileShear), Second_Head_Condition(head), test::Moment_Is(0),
                                    test::Shear_Is(0));
                        const double largest = std::fabs(exact.Largest_Moment());
                        double shear_error = 0.0, moment_error = 0.0;
                        for (int i = 1; i <= pn.i_Number_of_Nodes; ++i) {
                            shear_error = std::max(shear_error, std::fabs(pn.VNode(i) - exact.Shear(pn.XNode(i))));
                            moment_error = std::max(moment_error, std::fabs(pn.MNode(i) - exact.Moment(pn.XNode(i))));
                        }
                        EXPECT_LT(shear_error, 1e-3 * kRigidPileShear);
                        EXPECT_LT(moment_error, 1e-3 * largest);
                    }
}

// Piles whose head system the rows' order solves soundly keep every bit of
// their results: the same deflections, to the last bit, as that order's
// elimination gave them (the values below), for every head condition, with
// and without a thrust, a short pile among them that is flexible enough
// (beta L = 1.4). A pivoted solve of the same systems differs in the last
// bits of most of them.
TEST(FiniteDifferenceSolution, WellConditionedPilesKeepEveryBit) {
    const struct {
        const char* name;
        UniformPile pile;
        int type;
        double c1, c2, axial;
        double head, tip;  // y(1) and y(v) of the rows' order
    } cases[] = {
        {"free head", {}, kHeadShearMoment, 100, 0, 0, 0x1.711438671e48bp-7, -0x1.2c39631d8ad4dp-11},
        {"head moment with thrust", {}, kHeadShearMoment, 0, 200, 15000,  //
         0x1.93cf3d0b40459p-7, 0x1.21b8a52b53bf8p-9},
        {"fixed head with thrust", {}, kHeadShearSlope, 100, 0, 15000,  //
         0x1.a9a8d67b1b956p-8, -0x1.5a8071aa5fcddp-10},
        {"rotation restrained", {}, kHeadShearRotationalStiffness, 100, 1.0e5, 0,  //
         0x1.f6a481789329cp-8, -0x1.67b81567fc912p-11},
        {"given deflection and moment", {}, kHeadDeflectionMoment, 0.01, 50, 0,  //
         0x1.47ae147ae147bp-7, -0x1.8c67c8ea9d69bp-12},
        {"short free head", {.L = 5.0}, kHeadShearMoment, 100, 0, 0,  //
         0x1.0fa248ee967c2p-6, -0x1.eff7286f6dad1p-8},
        {"short fixed head", {.L = 5.0}, kHeadShearSlope, 100, 0, 0,  //
         0x1.9258cfa687b79p-8, 0x1.e616d61eed86cp-11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Set_Up_Uniform_Pile(200, c.pile);
        Set_Head(c.type, c.c1, c.c2, c.axial);
        RunStatus.i_Error_Status = 0;
        Solve_Finite_Difference_Equations(1);
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        char text[128];
        std::snprintf(text, sizeof text, "%a, %a", PileNodes.YNode(1), PileNodes.YNode(PileNodes.i_Number_of_Nodes));
        EXPECT_EQ(PileNodes.YNode(1), c.head) << text;
        EXPECT_EQ(PileNodes.YNode(PileNodes.i_Number_of_Nodes), c.tip) << text;
    }
}

// The reproducers as whole runs, against the exact beam: an 8-ft pile on 1
// pci at a free head (it printed 1.8385378 in, a moment of 1887 in-lb at the
// free head and a largest shear of 5918 lb, under warning 361), the same pile
// 10 ft long (shears 22 % of the load off at status 0) and a fixed 8-ft head
// on 3 pci (shears 17 % off, its deflection right). Each ends at status 0
// without a warning, with the beam's head deflection to 3e-4 and every
// printed shear within 1e-3 of the head shear, every printed moment within
// 1e-3 of the largest.
TEST(FiniteDifferenceSolution, ShortRigidPileReproducersPrintTheBeam) {
    const struct {
        const char* name;
        double feet, k;
        const ShortPileHead& head;
        double head_deflection;  // the exact beam's, in
    } cases[] = {
        {"short-rigid-pile-free-head-8ft-k1-n500", 8.0, 1.0, kShortPileHeads[0], 1.7361290},
        {"short-rigid-pile-10ft-k1-n500", 10.0, 1.0, kShortPileHeads[0], 0},
        {"short-rigid-pile-fixed-8ft-k3-n500", 8.0, 3.0, kShortPileHeads[1], 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_Input(test::Repro_File(c.name, "in.dat"));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_FALSE(test::Contains(r.report, "Warning")) << r.report;
        const double L = 12.0 * c.feet;
        BeamOnFoundation exact(kRigidPileEI, c.k * kRigidPileWidth, 0.0, L);
        exact.Solve(test::Shear_Is(kRigidPileShear), Second_Head_Condition(c.head), test::Moment_Is(0),
                    test::Shear_Is(0));
        if (c.head_deflection != 0) {
            EXPECT_NEAR(exact.Y(0) / c.head_deflection, 1.0, 1e-7);
        }
        const auto tables = test::Node_Tables(r.report_lines());
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(tables[0].size(), 501u);
        const double largest = std::fabs(exact.Largest_Moment());
        for (const test::NodeTableRow& row : tables[0]) {
            const double x = 12.0 * row[static_cast<std::size_t>(test::NodeColumn::Depth)];
            SCOPED_TRACE(x);
            EXPECT_NEAR(row[static_cast<std::size_t>(test::NodeColumn::Shear)], exact.Shear(x),
                        1e-3 * kRigidPileShear);
            EXPECT_NEAR(row[static_cast<std::size_t>(test::NodeColumn::Moment)], exact.Moment(x), 1e-3 * largest);
        }
        const auto& head = tables[0][0];
        // The head deflection prints five digits.
        EXPECT_NEAR(head[static_cast<std::size_t>(test::NodeColumn::Deflection)] / exact.Y(0), 1.0, 3e-4);
    }
}

// The stiffest of the reproducers in SI, every value converted exactly (the
// section in mm, mm2 and mm4): its head system is as ill-conditioned in
// either system of units, and the pivoted solve gives the SI file the beam it
// gives the US one, to the precision the sweep keeps on such a pile (a few
// 1e-5 of the shear: the two reports' head shears differ by 4e-5 of the
// load, so they are held to the beam, not to each other's digits): every
// shear within 1e-3 of the load, every moment within 1e-3 of the largest,
// and the head within 3e-4 of the exact beam and of the US head.
TEST(FiniteDifferenceSolution, ShortRigidPileInSIPrintsTheBeamOfItsUSTwin) {
    using test::Num;
    const std::string us = test::Repro_File("short-rigid-pile-free-head-8ft-k1-n500", "in.dat");
    const double m = test::kFootToMetre, mm = 25.4, kpa = test::kPsiToKpa, kn = test::kPoundToKilonewton;
    const std::pair<std::string, std::string> to_si[] = {
        {"Units USCS\n", "Units SI\n"},
        {"MaxDeflection 1000.0\n", "MaxDeflection " + Num(1000.0 * test::kInchToMetre) + "\n"},
        {"Tolerance 1.0E-10\n", "Tolerance " + Num(1.0e-10 * test::kInchToMetre) + "\n"},
        {"11\n8.0\n2\n29000000.0\n24.0\n24.0\n452.3893421\n452.3893421\n16286.0\n16286.0\n",
         "11\n" + Num(8.0 * m) + "\n2\n" + Num(29.0e6 * kpa) + "\n" + Num(24.0 * mm) + "\n" + Num(24.0 * mm) +
             "\n" + Num(452.3893421 * mm * mm) + "\n" + Num(452.3893421 * mm * mm) + "\n" +
             Num(16286.0 * mm * mm * mm * mm) + "\n" + Num(16286.0 * mm * mm * mm * mm) + "\n"},
        {"13 0.0 18.0\n50.0 1.0\n50.0 1.0\n", "13 0.0 " + Num(18.0 * m) + "\n" + Num(50.0 * 0.15708746322685) +
                                                     " " + Num(test::kPciToKnPerM3) + "\n" +
                                                     Num(50.0 * 0.15708746322685) + " " + Num(test::kPciToKnPerM3) +
                                                     "\n"},
        {"1 1 1000.0 0.0 0.0 1\n", "1 1 " + Num(1000.0 * kn) + " 0.0 0.0 1\n"},
    };
    std::string si = us;
    for (const auto& [from, to] : to_si) {
        ASSERT_NE(si.find(from), std::string::npos) << from;
        si = test::Replaced(si, from, to);
    }
    const test::RunResult r_us = test::Run_Input(us), r_si = test::Run_Input(si);
    ASSERT_EQ(r_us.status, 0) << r_us.messages;
    ASSERT_EQ(r_si.status, 0) << r_si.messages;
    BeamOnFoundation exact(kRigidPileEI, kRigidPileWidth, 0.0, 96.0);
    exact.Solve(test::Shear_Is(kRigidPileShear), Second_Head_Condition(kShortPileHeads[0]), test::Moment_Is(0),
                test::Shear_Is(0));
    const auto si_tables = test::Node_Tables(r_si.report_lines()), us_tables = test::Node_Tables(r_us.report_lines());
    ASSERT_EQ(si_tables.size(), 1u);
    ASSERT_EQ(us_tables.size(), 1u);
    ASSERT_EQ(si_tables[0].size(), 501u);
    const auto column = [](const test::NodeTableRow& row, test::NodeColumn c) {
        return row[static_cast<std::size_t>(c)];
    };
    const double largest = std::fabs(exact.Largest_Moment());
    for (const test::NodeTableRow& row : si_tables[0]) {
        const double x = column(row, test::NodeColumn::Depth) / test::kInchToMetre;
        SCOPED_TRACE(x);
        EXPECT_NEAR(column(row, test::NodeColumn::Shear) / kn, exact.Shear(x), 1e-3 * kRigidPileShear);
        EXPECT_NEAR(column(row, test::NodeColumn::Moment) / (kn * test::kInchToMetre), exact.Moment(x),
                    1e-3 * largest);
    }
    const double head = column(si_tables[0][0], test::NodeColumn::Deflection) / test::kInchToMetre;
    EXPECT_NEAR(head / exact.Y(0), 1.0, 3e-4);
    EXPECT_NEAR(head / column(us_tables[0][0], test::NodeColumn::Deflection), 1.0, 3e-4);
}

// ---------------------------------------------------------------------------
// Discrete equilibrium. Whatever the stiffness, soil moduli, loads, axial load
// and tip shear, the difference equations balance exactly (to round-off) with
// trapezoid weights (h/2 at head and tip, h elsewhere), f = q + p, p = -Es y:
//     V_head + sum f h - Vt = 0
//     M_head + V_head L + sum f (L - x) h - P (y_tip - y_head) = 0
// with the central head shear and moment of the node results. (Summing the
// rows from the head telescopes the half-node shears (M(k+1) - M(k))/h +
// P (y(k+1) - y(k))/h; the head and tip rows contribute half a row each.)

double Central_Head_Shear() {
    const PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    const double S = (pn.YNode(2) - pn.YNode0) / (2 * h);
    return pn.QAxial * S +
           pn.EINode(1) * (pn.YNode(3) - 2 * pn.YNode(2) + 2 * pn.YNode0 - pn.YNodeMinus1) / (2 * h * h * h);
}

TEST(FiniteDifferenceSolution, SoilReactionsBalanceHeadShearAndMoment) {
    struct Case {
        int type;
        double c1, c2;
    };
    const Case cases[] = {{kHeadShearMoment, 100, 50},
                          {kHeadShearSlope, 100, -0.002},
                          {kHeadShearRotationalStiffness, 100, 1.0e5},
                          {kHeadDeflectionMoment, 0.01, 20},
                          {kHeadDeflectionSlope, 0.01, -0.001}};
    for (const Case& c : cases) {
        const UniformPile p;
        test::Set_Up_Uniform_Pile(100, p);
        PileNodesRecord& pn = PileNodes;
        const int v = pn.i_Number_of_Nodes;
        const double h = pn.HIncrement, L = pn.XPileLength;
        // Stiffness halves at mid-pile; soil starts below node 5 and stiffens
        // with depth; a distributed load on nodes 20 to 40; a tip-shear curve
        // read at a tip deflection left from a previous solution.
        for (int i = 1; i <= v; ++i) {
            pn.EINode(i) = i <= 50 ? 2.0e5 : 1.0e5;
            pn.EsNode(i) = i <= 5 ? 0.0 : 3000 + 800 * pn.XNode(i);
            pn.QLoadNode(i) = (i >= 20 && i <= 40) ? 10.0 : 0.0;
        }
        Set_Tip_Shear_Curve({{0.0, 0.0}, {0.01, 50.0}, {0.05, 100.0}});
        pn.YNode(v) = 0.004;
        Set_Head(c.type, c.c1, c.c2, 3000.0);
        Solve_And_Compute_Nodes();
        ASSERT_EQ(RunStatus.i_Error_Status, 0);
        // The curve's secant at 0.004, 20 / 0.004, as the tip's spring.
        EXPECT_DOUBLE_EQ(pn.TipShearStiffness, 5000.0);
        EXPECT_DOUBLE_EQ(pn.TipShearForce, 5000.0 * pn.YNode(v));

        const double V = c.type == kHeadDeflectionSlope ? Central_Head_Shear() : pn.HeadShear;
        if (c.type <= kHeadShearRotationalStiffness) {
            EXPECT_EQ(V, c.c1);
        } else if (c.type == kHeadDeflectionMoment) {
            EXPECT_NEAR(V, Central_Head_Shear(), 1e-12 * std::fabs(V));
        }
        const double M = pn.MNode(1);
        double force = V - pn.TipShearForce, force_scale = std::fabs(V) + std::fabs(pn.TipShearForce);
        double moment = M + V * L - pn.QAxial * (pn.YNode(v) - pn.YNode(1));
        double moment_scale = std::fabs(M) + std::fabs(V * L) + std::fabs(pn.QAxial * (pn.YNode(v) - pn.YNode(1)));
        for (int i = 1; i <= v; ++i) {
            const double w = (i == 1 || i == v) ? h / 2 : h;
            const double f = pn.QLoadNode(i) - pn.EsNode(i) * pn.YNode(i);
            force += f * w;
            force_scale += std::fabs(f * w);
            moment += f * (L - pn.XNode(i)) * w;
            moment_scale += std::fabs(f * (L - pn.XNode(i)) * w);
        }
        // Round-off: the head moment is a second difference of deflections,
        // which at 100 increments cancels about five of the sixteen digits.
        EXPECT_LT(std::fabs(force), 1e-10 * force_scale) << "type " << c.type;
        EXPECT_LT(std::fabs(moment), 1e-9 * moment_scale) << "type " << c.type;
        // The tip node carries no moment and the tip shear of the solution.
        EXPECT_EQ(pn.MNode(v), 0.0);
        EXPECT_EQ(pn.VNode(v), pn.TipShearForce);
        EXPECT_DOUBLE_EQ(pn.YNode(v + 1), 2 * pn.YNode(v) - pn.YNode(v - 1));
    }
}

// ---------------------------------------------------------------------------
// Tip shear: the piece of the curve at the tip deflection of the previous
// solution as a spring of the tip row, its slope the stiffness and the force
// where it meets zero deflection a force (the first piece at zero). Where
// the tip leaves that piece the solution is solved again on the piece where
// the curve meets the pile's tip line, so a single solution ends on the
// curve: its tip shear is the curve's at its tip deflection, and its head
// deflection the exact beam's with that tip shear (h^2 error at 40
// increments: 1.8e-3).

TEST(FiniteDifferenceSolution, TipShearSpringFromCurve) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> curve;
        double previous_tip_y, previous_shear;
        bool terms_known;         // the tip stays on the piece it is given
        double stiffness, force;  // then: Vt = stiffness y(v) + force
        // The verdict: the tip shear used is not the curve's at the tip
        // deflection found, even within the tolerance, so the step goes on.
        bool off_curve = false;
    };
    const double h = 12.0 / 40;
    const double kPinned = 1e15 * 2.0e5 / (h * h * h);
    const std::vector<std::pair<double, double>> bends = {{0, 0}, {0.01, 50}, {0.05, 100}};
    const std::vector<std::pair<double, double>> plateau = {{0, 0}, {0.01, 50}, {0.05, 50}};
    const Case cases[] = {
        {"no points", {}, 0.02, 7.0, true, 0.0, 0.0},
        {"from the second segment", bends, 0.03, 0.0, false, 0, 0},
        {"from a curve point", bends, 0.01, 0.0, false, 0, 0},
        {"from beyond the last point", bends, 0.08, 0.0, false, 0, 0},
        {"from a negative tip deflection", bends, -0.03, 0.0, false, 0, 0},
        {"from a plateau", plateau, 0.03, 0.0, false, 0, 0},
        {"from a plateau, negative", plateau, -0.03, 0.0, false, 0, 0},
        {"first solution: the first slope", bends, 0.0, 0.0, true, 5000.0, 0.0},
        // A curve off zero at zero resists there with up to its first shear,
        // as friction: a tip at rest is pinned (kPinned: 1e15 times the tip
        // row's bending terms, EI / h^3).
        {"at rest, curve off zero at zero: a pin", {{0, 10}, {0.01, 50}}, 0.0, 0.0, true, kPinned, 0.0},
        {"at rest, one point: a pin", {{0.0, 30}}, 0.0, 12.5, true, kPinned, 0.0},
        // A pin that needs more than the curve's force holds the tip off it.
        {"at rest, one point: a pin beyond its force", {{0.0, 1}}, 0.0, 0.5, true, kPinned, 0.0, true},
        // A curve of one point has no piece to solve again on: the shear of
        // the side the tip was on, where the tip goes to the other side, is
        // off the curve.
        {"one point, the tip moved: its shear", {{0.0, 30}}, 0.02, 40.0, true, 0.0, 30.0, true},
        {"one point exceeded", {{0.0, 30}}, -0.02, 12.5, true, 0.0, -30.0, true},
        {"forces pushing the tip along", {{0, 0}, {0.01, -50}}, 0.004, 0.0, false, 0, 0},
        {"a falling first slope", {{0, 0}, {0.01, -50}}, 0.0, 0.0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UniformPile p;
        test::Set_Up_Uniform_Pile(40, p);
        Set_Head(1, 100, 0, 0);
        Set_Tip_Shear_Curve(c.curve);
        const int v = PileNodes.i_Number_of_Nodes;
        PileNodes.YNode(v) = c.previous_tip_y;
        PileNodes.TipShearForce = c.previous_shear;
        Solve_And_Compute_Nodes();
        const double vt = PileNodes.TipShearForce;
        EXPECT_EQ(PileNodes.VNode(v), vt);
        EXPECT_EQ(PileNodes.b_Tip_Shear_Off_Curve, c.off_curve);
        if (c.off_curve && c.stiffness == kPinned) {
            EXPECT_GT(std::fabs(vt), c.curve.front().second);  // the pin holds with more than the force
        } else if (c.off_curve) {
            EXPECT_LT(vt * PileNodes.YNode(v), 0.0);  // the tip went to the other side
        }
        if (c.terms_known) {
            EXPECT_DOUBLE_EQ(PileNodes.TipShearStiffness, c.stiffness);
            EXPECT_DOUBLE_EQ(vt, c.stiffness * PileNodes.YNode(v) + c.force);
            continue;
        }
        EXPECT_NEAR(vt, Curve_Shear(c.curve, PileNodes.YNode(v)), 1e-9 * 100);
        BeamOnFoundation exact(p.EI, p.Es, 0, p.L);
        exact.Solve(test::Shear_Is(100), test::Moment_Is(0), test::Moment_Is(0), test::Shear_Is(vt));
        EXPECT_LT(Relative_Error(PileNodes.YNode(1), exact.Y(0)), 2.5e-3);
    }
}

// A piece as good as vertical (the curve leaves zero at a displacement of
// almost nothing) holds the tip as a pin would; the numbers stay numbers,
// and the pin's reaction below the piece's force is on the curve.
TEST(FiniteDifferenceSolution, TipShearSpringWithoutBoundHoldsTheTip) {
    const UniformPile p;
    test::Set_Up_Uniform_Pile(100, p);
    Set_Head(1, 100, 0, 0);
    Set_Tip_Shear_Curve({{0, 0}, {1.0e-300, 1.0e3}, {1.0, 2.0e3}});
    const int v = PileNodes.i_Number_of_Nodes;
    for (int it = 1; it <= 3; ++it) {
        Solve_And_Compute_Nodes();
        EXPECT_TRUE(std::isfinite(PileNodes.TipShearStiffness));
        EXPECT_TRUE(std::isfinite(PileNodes.TipShearForce));
        EXPECT_FALSE(PileNodes.b_Tip_Shear_Off_Curve);
    }
    EXPECT_LT(std::fabs(PileNodes.YNode(v)), 1e-12 * std::fabs(PileNodes.YNode(1)));
    BeamOnFoundation pinned(p.EI, p.Es, 0, p.L);
    pinned.Solve(test::Shear_Is(100), test::Moment_Is(0), test::Moment_Is(0), test::Deflection_Is(0));
    EXPECT_LT(Relative_Error(PileNodes.TipShearForce, pinned.Shear(p.L)), 1e-3);
}

// A solution whose tip leaves the piece it was given is solved again on
// the piece the tip went to: the pin of a steep first piece needs more than
// the plateau's 20, the tip passes the knee, and the one solution ends on
// the plateau.
TEST(FiniteDifferenceSolution, TipShearOnTheCurveOnlyOnItsOwnPiece) {
    UniformPile p;
    p.L = 7.0;
    test::Set_Up_Uniform_Pile(100, p);
    Set_Head(kHeadShearMoment, -100, 0, 0);
    Set_Tip_Shear_Curve({{0, 0}, {1.0e-6, 20}, {1, 20}});
    Solve_Finite_Difference_Equations(1);
    const int v = PileNodes.i_Number_of_Nodes;
    EXPECT_GT(std::fabs(PileNodes.YNode(v)), 1.0e-6);
    EXPECT_FALSE(PileNodes.b_Tip_Shear_Off_Curve);
    EXPECT_EQ(std::fabs(PileNodes.TipShearForce), 20.0);
    EXPECT_EQ(PileNodes.TipShearStiffness, 0.0);
}

TEST(FiniteDifferenceSolution, TipShearForceEntersTheTipRow) {
    // Forces that push the tip along its movement are no spring: read at the
    // tip deflection, the shear of the falling straight curve V = -80 y acts
    // as a fixed tip shear, and the one solution agrees with the exact beam
    // with V(L) = -80 y(L) to the h^2 error of the other cases.
    const UniformPile p;
    test::Set_Up_Uniform_Pile(400, p);
    Set_Head(1, 100, 0, 0);
    Set_Tip_Shear_Curve({{0.0, 0.0}, {1.0, -80.0}});
    const int v = PileNodes.i_Number_of_Nodes;
    PileNodes.YNode(v) = 0.5;
    Solve_And_Compute_Nodes();
    EXPECT_EQ(PileNodes.TipShearStiffness, 0.0);
    EXPECT_NEAR(PileNodes.TipShearForce, -80.0 * PileNodes.YNode(v), 1e-12);
    BeamOnFoundation exact(p.EI, p.Es, 0, p.L);
    exact.Solve(test::Shear_Is(100), test::Moment_Is(0), test::Moment_Is(0),
                test::Shear_Is_Stiffness_Times_Deflection(-80.0));
    EXPECT_LT(Relative_Error(PileNodes.YNode(1), exact.Y(0)), 1e-4);
    EXPECT_LT(Relative_Error(PileNodes.YNode(v), exact.Y(p.L)), 1e-4);
}

// Solutions repeated as a load step repeats them (here only the tip spring
// changes between them) until no deflection moves by more than 1e-7 of
// the head deflection (at 400 increments the round-off of a solution is
// near 1e-8 of it, so a secant iteration ends in a round-off cycle of that
// size); the number of solutions, or 0 after `limit`.
int Solve_Until_Settled(int limit) {
    for (int it = 1; it <= limit; ++it) {
        Solve_Finite_Difference_Equations(it);
        if (RunStatus.i_Error_Status != 0) return 0;
        if (it > 1 && PileNodes.dYmax <= 1e-7 * std::fabs(PileNodes.YNode(1))) {
            for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
            return it;
        }
    }
    return 0;
}

// A short pile (beta L = 2: the tip moves against the load) whose tip-shear
// curve is a straight line of stiffness kt, against the exact beam with the
// tip condition V(L) = kt y(L), from a free tip to a pinned one. The pile's
// own tip stiffness (tip force over tip deflection) is 7,700: a spring of
// 3e4 and above is stiffer, where a tip shear taken as a load at the
// previous deflection drove the solutions apart. A straight curve has one secant, so the second solution repeats
// the first. The discretisation error is second order: at 400 increments
// the relative errors of the head and tip deflection (the latter against
// the head deflection, since a pinned tip has none), of the largest moment
// and of the tip shear (against the head shear) stay below 5e-5 (1.7e-5
// observed).
TEST(FiniteDifferenceSolution, TipSpringOfAnyStiffnessMatchesTheExactBeam) {
    UniformPile p;
    p.L = 7.0;
    const double stiffnesses[] = {0.0, 300.0, 3.0e3, 3.0e4, 3.0e5, 3.0e6, 1.0e12};
    struct Head {
        const char* name;
        int type;
        test::EndCondition second;
    };
    const Head heads[] = {{"free head", kHeadShearMoment, test::Moment_Is(0)},
                          {"fixed head", kHeadShearSlope, test::Slope_Is(0)}};
    constexpr double kShear = 100.0;
    constexpr double kTolerance = 5e-5;
    for (const Head& head : heads) {
        for (double kt : stiffnesses) {
            SCOPED_TRACE(std::string(head.name) + ", tip spring " + std::to_string(kt));
            BeamOnFoundation exact(p.EI, p.Es, 0, p.L);
            exact.Solve(test::Shear_Is(kShear), head.second, test::Moment_Is(0),
                        test::Shear_Is_Stiffness_Times_Deflection(kt));
            test::Set_Up_Uniform_Pile(400, p);
            Set_Head(head.type, kShear, 0, 0);
            Set_Tip_Shear_Curve({{0.0, 0.0}, {1.0e3, 1.0e3 * kt}});
            const int solutions = Solve_Until_Settled(10);
            ASSERT_GT(solutions, 0);
            EXPECT_LE(solutions, 3);
            const PileNodesRecord& pn = PileNodes;
            const int v = pn.i_Number_of_Nodes;
            const double y0 = exact.Y(0);
            const double errors[4] = {Relative_Error(pn.YNode(1), y0), std::fabs(pn.YNode(v) - exact.Y(p.L)) / y0,
                                      Relative_Error(Largest_Node_Moment(), exact.Largest_Moment()),
                                      std::fabs(pn.TipShearForce - exact.Shear(p.L)) / kShear};
            SCOPED_TRACE(Formatted("%-10s kt %8.1e: y %.2e  y(L) %.2e  Mmax %.2e  Vt %.2e", head.name, kt, errors[0],
                                   errors[1], errors[2], errors[3]));
            for (double e : errors) EXPECT_LT(e, kTolerance);
            EXPECT_DOUBLE_EQ(pn.TipShearForce, pn.TipShearStiffness * pn.YNode(v));
        }
    }
    // The stiffest spring is a pinned tip: no deflection, the pin's reaction.
    BeamOnFoundation pinned(p.EI, p.Es, 0, p.L);
    pinned.Solve(test::Shear_Is(kShear), test::Slope_Is(0), test::Moment_Is(0), test::Deflection_Is(0));
    EXPECT_LT(std::fabs(PileNodes.YNode(PileNodes.i_Number_of_Nodes)), 1e-6 * std::fabs(PileNodes.YNode(1)));
    EXPECT_LT(std::fabs(PileNodes.TipShearForce - pinned.Shear(p.L)) / kShear, kTolerance);
}

// A curve of two straight pieces: the secant iteration ends at the tip
// deflection where the exact beam with that piece's tip condition
// V(L) = V0 + k y(L) has its tip inside the piece, the tip shear resisting
// the tip's movement whichever way it goes. A softening curve that ends on
// a plateau, and a stiffening one.
TEST(FiniteDifferenceSolution, TipShearCurveConvergesToTheExactFixedPoint) {
    UniformPile p;
    p.L = 7.0;
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> curve;
        double head_shear;
        double k, v0;  // the piece the tip ends on, for a positive tip deflection
        double from, to;  // its range of tip deflection
    };
    // With no tip shear the tip moves 0.0046 against a head shear of 100;
    // the pile's own tip stiffness (tip force over tip deflection) is 7,700,
    // below the stiffening curve's second slope of 2e4.
    const std::vector<std::pair<double, double>> stiffening = {{0, 0}, {0.001, 5}, {1, 5 + 0.999 * 2.0e4}};
    const Case cases[] = {
        {"softening, on the plateau", {{0, 0}, {0.001, 20}, {1, 20}}, -100, 0, 20, 0.001, 1},
        {"softening, pushed the other way", {{0, 0}, {0.001, 20}, {1, 20}}, 100, 0, 20, 0.001, 1},
        {"softening, on the first piece", {{0, 0}, {0.01, 200}, {1, 200}}, 100, 2.0e4, 0, 0, 0.01},
        {"stiffening, on the second piece", stiffening, 300, 2.0e4, 5 - 20, 0.001, 1},
        {"stiffening, pushed the other way", stiffening, -300, 2.0e4, 5 - 20, 0.001, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tip moves against the head shear: the piece's condition for a
        // negative tip deflection is V = -(V0 + k |y|) = k y - V0.
        BeamOnFoundation exact(p.EI, p.Es, 0, p.L);
        const bool tip_negative = c.head_shear > 0;
        exact.Solve(test::Shear_Is(c.head_shear), test::Moment_Is(0), test::Moment_Is(0),
                    test::Shear_Is_Stiffness_Times_Deflection(c.k, tip_negative ? -c.v0 : c.v0));
        const double w = std::fabs(exact.Y(p.L));
        ASSERT_GT(w, c.from);
        ASSERT_LT(w, c.to);
        ASSERT_EQ(exact.Y(p.L) < 0, tip_negative);
        test::Set_Up_Uniform_Pile(400, p);
        Set_Head(kHeadShearMoment, c.head_shear, 0, 0);
        Set_Tip_Shear_Curve(c.curve);
        const int solutions = Solve_Until_Settled(200);
        ASSERT_GT(solutions, 0);
        SCOPED_TRACE(Formatted("%-34s %3d solutions", c.name, solutions));
        const PileNodesRecord& pn = PileNodes;
        const int v = pn.i_Number_of_Nodes;
        const double y0 = exact.Y(0);
        // The discretisation error of the case above, at 400 increments.
        EXPECT_LT(Relative_Error(pn.YNode(1), y0), 5e-5);
        EXPECT_LT(std::fabs(pn.YNode(v) - exact.Y(p.L)) / std::fabs(y0), 5e-5);
        EXPECT_LT(std::fabs(pn.TipShearForce - exact.Shear(p.L)) / std::fabs(c.head_shear), 5e-5);
        // The tip shear resists the tip's movement.
        EXPECT_GT(pn.TipShearForce * pn.YNode(v), 0.0);
    }
}

// ---------------------------------------------------------------------------
// Largest change of deflection against the previous solution.

TEST(FiniteDifferenceSolution, LargestChangeOfDeflection) {
    const UniformPile p;
    test::Set_Up_Uniform_Pile(40, p);
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;

    // From rest the head moves most; a change at node 1 is reported with node 2.
    Set_Head(1, 100, 0, 0);
    pn.dYmaxPrevious = 123.0;
    Solve_Finite_Difference_Equations(1);
    const double first = pn.YNode(1);
    EXPECT_GT(std::fabs(first), std::fabs(pn.YNode(2)));
    EXPECT_EQ(pn.dYmax, std::fabs(first));
    EXPECT_EQ(pn.i_dYmax_Node, 2);
    EXPECT_EQ(pn.DeltadYmax, pn.dYmax);  // iteration 1 resets the previous value
    EXPECT_EQ(pn.dYmaxPrevious, pn.dYmax);

    // A later iteration compares with the previous solution and its dYmax.
    const double previous = pn.dYmax;
    std::vector<double> before(pn.YNode.slot.begin(), pn.YNode.slot.begin() + v);
    for (int i = 30; i <= v; ++i) pn.QLoadNode(i) = 20.0;  // a load near the tip moves the tip most
    Solve_Finite_Difference_Equations(2);
    double largest = 0;
    int node = 0;
    for (int k = 1; k <= v; ++k) {
        if (std::fabs(before[k - 1] - pn.YNode(k)) > largest) {
            largest = std::fabs(before[k - 1] - pn.YNode(k));
            node = k;
        }
    }
    ASSERT_GE(node, 3);
    EXPECT_EQ(pn.dYmax, largest);
    EXPECT_EQ(pn.i_dYmax_Node, node);
    EXPECT_EQ(pn.DeltadYmax, std::fabs(largest - previous));

    // The same solution again: every change is 0, a tie that keeps node 2.
    Solve_Finite_Difference_Equations(3);
    EXPECT_EQ(pn.dYmax, 0.0);
    EXPECT_EQ(pn.i_dYmax_Node, 2);
    EXPECT_EQ(pn.DeltadYmax, largest);
}

// ---------------------------------------------------------------------------
// The head conditions and their bookkeeping.

TEST(FiniteDifferenceSolution, HeadDeflectionAndSoilMovement) {
    // Type 5 adds the soil movement at the head to the given deflection; type 4 does not.
    for (int type : {kHeadDeflectionMoment, kHeadDeflectionSlope}) {
        const UniformPile p;
        test::Set_Up_Uniform_Pile(40, p);
        PileNodes.YSoilNode(1) = 0.002;
        Set_Head(type, 0.01, 0.0, 0.0);
        Solve_Finite_Difference_Equations(1);
        EXPECT_DOUBLE_EQ(PileNodes.YNode(1), type == kHeadDeflectionMoment ? 0.01 : 0.012) << "type " << type;
        if (type == kHeadDeflectionSlope) {  // zero slope
            EXPECT_NEAR(PileNodes.YNode(2) - PileNodes.YNode0, 0.0, 1e-15);
        }
    }
}

TEST(FiniteDifferenceSolution, NodeTwoTakesHeadStiffnessUnlessElastic) {
    for (int section_type : {kRectangularConcrete, kElasticSection, kElasticPlasticSection}) {
        const UniformPile p;
        test::Set_Up_Uniform_Pile(40, p);
        PileSectionTable.Section(1).i_Section_Type_Input = section_type;
        PileNodes.EINode(2) = 1.5e5;
        Set_Head(1, 100, 0, 0);
        Solve_Finite_Difference_Equations(1);
        EXPECT_EQ(PileNodes.EINode(2), section_type == kRectangularConcrete ? p.EI : 1.5e5)
            << "section type " << section_type;
    }
}

// ---------------------------------------------------------------------------
// Run-time error 11: a pile without soil under head shear and moment has no
// stiffness against rigid motion; the second pivot of the head system is 0.

TEST(FiniteDifferenceSolution, SmallPivotIsRuntimeError11) {
    test::RunDirectory dir;
    const std::string report = (dir.path() / "report.out").string();
    const std::string messages = (dir.path() / "messages.out").string();
    ASSERT_TRUE(Open_Output_Channel(Report, report));
    ASSERT_TRUE(Open_Output_Channel(Message, messages));

    UniformPile p;
    p.EI = 1000.0;
    p.L = 40.0;
    test::Set_Up_Uniform_Pile(40, p);  // h = 1
    Set_Head(1, 500.0, 0.0, 0.0);
    // A solution with soil succeeds and leaves its head unknowns in the solution vector.
    Solve_Finite_Difference_Equations(1);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const std::vector<double> previous(PileNodes.YNode.slot.begin(), PileNodes.YNode.slot.end());
    std::vector<std::string> x_lines;
    for (double x : {PileNodes.YNode(3), PileNodes.YNode(2), PileNodes.YNode(1), PileNodes.YNode0, PileNodes.YNodeMinus1})
        x_lines.push_back(Format_Scientific(x, 12, 4));

    // A spring at the tip too weak to change any coefficient: the pile is
    // not without springs, and its head system meets a pivot of zero.
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.EsNode(i) = 0.0;
    PileNodes.EsNode(PileNodes.i_Number_of_Nodes) = 1e-300;
    Solve_Finite_Difference_Equations(2);
    Close_Channel(Report);
    Close_Channel(Message);

    EXPECT_EQ(RunStatus.i_Error_Status, 211);
    EXPECT_TRUE(std::equal(previous.begin(), previous.end(), PileNodes.YNode.slot.begin()));

    const std::vector<std::string> block = {
        "",
        "",
        "**** Runtime Error No. 11 ****",
        "",
        "Problem:  Solution failed due to small pivot value.",
        "          Node number = 2",
        "          Pivot value =  0.00000E+00",
        "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs.  ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
    };
    EXPECT_EQ(test::Split_Lines(test::Read_File(messages)), block);

    // The head system after the first elimination step, column by column
    // (unknowns y3, y2, y1, y0, y-1; rows shear, recursions 3 and 2, moment,
    // recursion 1; without soil every recursion is y(k) = 2 y(k-1) - y(k-2)).
    std::vector<std::string> expected = block;
    for (const char* line : {"", "", "A matrix ", "",
                             "  1.0000E+00  1.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00",
                             " -2.0000E+00  0.0000E+00  1.0000E+00  1.0000E+00  0.0000E+00",
                             "  0.0000E+00  1.0000E+00 -2.0000E+00 -2.0000E+00  1.0000E+00",
                             "  2.0000E+00 -2.0000E+00  1.0000E+00  1.0000E+00 -2.0000E+00",
                             " -1.0000E+00  1.0000E+00  0.0000E+00  0.0000E+00  1.0000E+00",
                             "", "", "", "b vector ", "",
                             "  1.0000E+00", " -1.0000E+00", "  0.0000E+00", "  0.0000E+00", "  0.0000E+00",
                             "", "", "", "x vector ", ""})
        expected.push_back(line);
    for (const std::string& line : x_lines) expected.push_back(line);
    for (const char* line : {"", "", "", "Tovak ended prematurely due to runtime error number RUN00011"})
        expected.push_back(line);
    EXPECT_EQ(test::Split_Lines(test::Read_File(report)), expected);
}

// Without any soil spring the pile has a rigid-body mode under every head
// condition but a given deflection and slope, unless a tip spring holds it
// and the head's slope, deflection or rotation is restrained. Such a mode
// stops the solution with run-time error 48 before the head system is solved,
// whether or not rounding keeps its pivots above the small-pivot limit (with
// a thrust, or without one: a pile wholly in liquefied sand); the deflections
// are not kept. The piles held by the tip spring are solved: a fixed head
// deflects by V/K + V L^3 / (3 EI) (the spring's give and the cantilever's
// bending; h^2 error at 40 increments below 1e-3), a head of given
// deflection and no moment turns about the head with its tip at rest.
TEST(FiniteDifferenceSolution, NoSoilSpringIsRuntimeError48) {
    struct Case {
        const char* name;
        int type;
        double c1, c2, axial, tip_spring;
        int status;
    };
    const Case cases[] = {
        {"shear and moment", kHeadShearMoment, 500.0, 0.0, 100.0, 0.0, 248},
        {"shear and moment, no thrust", kHeadShearMoment, 500.0, 0.0, 0.0, 0.0, 248},
        {"shear and slope", kHeadShearSlope, 500.0, 0.0, 100.0, 0.0, 248},
        {"deflection and moment", kHeadDeflectionMoment, 0.01, 0.0, 100.0, 0.0, 248},
        {"deflection and slope: a cantilever", kHeadDeflectionSlope, 0.01, 0.0, 100.0, 0.0, 0},
        {"tip spring, free head turns about the tip", kHeadShearMoment, 500.0, 0.0, 0.0, 1000.0, 248},
        {"tip spring, no rotational restraint", kHeadShearRotationalStiffness, 500.0, 0.0, 0.0, 1000.0, 248},
        {"tip spring, fixed head", kHeadShearSlope, 500.0, 0.0, 0.0, 1000.0, 0},
        {"tip spring, rotational restraint", kHeadShearRotationalStiffness, 500.0, 1.0e6, 0.0, 1000.0, 0},
        {"tip spring, given deflection", kHeadDeflectionMoment, 0.01, 0.0, 0.0, 1000.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UniformPile p;
        test::Set_Up_Uniform_Pile(40, p);
        for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.EsNode(i) = 0.0;
        if (c.tip_spring > 0.0) Set_Tip_Shear_Curve({{0.0, 0.0}, {1.0, c.tip_spring}});
        Set_Head(c.type, c.c1, c.c2, c.axial);
        RunStatus.i_Error_Status = 0;
        PileNodes.YNode.fill(0.0);
        Solve_Finite_Difference_Equations(1);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        const double y = PileNodes.YNode(1), tip = PileNodes.YNode(PileNodes.i_Number_of_Nodes);
        if (c.status != 0) {
            EXPECT_EQ(y, 0.0);  // the deflections are not kept
        } else if (c.type == kHeadShearSlope) {
            EXPECT_LT(Relative_Error(y, c.c1 / c.tip_spring + c.c1 * std::pow(p.L, 3) / (3 * p.EI)), 1e-3);
            EXPECT_LT(Relative_Error(tip, c.c1 / c.tip_spring), 1e-10);  // the spring takes the head shear
        } else if (c.type == kHeadShearRotationalStiffness) {
            EXPECT_LT(Relative_Error(tip, c.c1 / c.tip_spring), 1e-10);
            EXPECT_GT(y, tip);
        } else if (c.type == kHeadDeflectionMoment) {
            EXPECT_NEAR(y, 0.01, 1e-12);
            EXPECT_LT(std::fabs(tip), 1e-9 * 0.01);
        } else {
            EXPECT_NEAR(y, 0.01, 1e-12);
        }
    }
    TipShearCurve = TipShearCurveRecord{};
    RunStatus.i_Error_Status = 0;
}

// A tapered pole (modulus 1.6e6, 15 ft, its diameter changing linearly, on a
// subgrade of 5 pci over its width) whose tip rests on a straight tip-shear
// curve of 2000 per unit deflection, against the exact tapered beam with the
// tip condition V(L) = kt y(L): the tip row takes the moment of the node
// above the tip with that node's own stiffness, so the head deflection and
// the tip shear converge at second order. Their error falls by at least 12
// from 100 to 400 increments (16 at second order; with the mean stiffness of
// the last two nodes the tip shear's error fell by 4, 1 % at 100 increments
// for the 24-to-12-in pole) and is below 2e-4 at 400.
TEST(FiniteDifferenceSolution, TaperedPileOnATipSpringConvergesAtSecondOrder) {
    constexpr double kModulus = 1.6e6, kLength = 180.0, kSubgrade = 5.0, kTipSpring = 2000.0, kShear = 5000.0;
    struct Taper {
        const char* what;
        double head, tip;
        double D(double x) const { return head + (tip - head) * x / kLength; }
        double EI(double x) const { return kModulus * 3.14159265358979323846 * std::pow(D(x), 4) / 64.0; }
        double Es(double x) const { return kSubgrade * D(x); }
    };
    struct Head {
        const char* name;
        int type;
        test::EndCondition second;
    };
    const Taper tapers[] = {{"24 to 12 in", 24.0, 12.0}, {"12 to 24 in", 12.0, 24.0}};
    const Head heads[] = {{"free head", kHeadShearMoment, test::Moment_Is(0)},
                          {"fixed head", kHeadShearSlope, test::Slope_Is(0)}};
    for (const Taper& t : tapers) {
        test::TaperedBeamOnFoundation exact([&](double x) { return t.EI(x); }, [&](double x) { return t.Es(x); },
                                            kLength);
        for (const Head& head : heads) {
            SCOPED_TRACE(std::string(t.what) + ", " + head.name);
            exact.Solve(test::Shear_Is(kShear), head.second, test::Moment_Is(0),
                        test::Shear_Is_Stiffness_Times_Deflection(kTipSpring));
            const double y0 = exact.Head()[0];
            double first_y = 0.0, first_v = 0.0, y_error = 0.0, v_error = 0.0;
            for (const int n : {100, 200, 400}) {
                test::Set_Up_Uniform_Pile(n, UniformPile{.EI = t.EI(0), .Es = t.Es(0), .L = kLength});
                PileSectionTable.Section(1).i_Section_Type_Input = kElasticSection;
                PileNodesRecord& pn = PileNodes;
                for (int i = 1; i <= pn.i_Number_of_Nodes; ++i) {
                    pn.EINode(i) = t.EI(pn.XNode(i));
                    pn.EsNode(i) = t.Es(pn.XNode(i));
                }
                Set_Head(head.type, kShear, 0, 0);
                Set_Tip_Shear_Curve({{0.0, 0.0}, {1.0e3, 1.0e3 * kTipSpring}});
                ASSERT_GT(Solve_Until_Settled(10), 0) << n;
                const int v = pn.i_Number_of_Nodes;
                // The shear the tip row balances: the shear above the tip
                // from the node results against the spring's.
                y_error = Relative_Error(pn.YNode(1), y0);
                v_error = std::fabs(pn.TipShearForce - kTipSpring * exact.Tip()[0]) / kShear;
                EXPECT_DOUBLE_EQ(pn.TipShearForce, pn.TipShearStiffness * pn.YNode(v));
                if (n == 100) {
                    first_y = y_error;
                    first_v = v_error;
                }
            }
            EXPECT_LT(y_error, 2e-4);
            EXPECT_LT(v_error, 2e-4);
            EXPECT_GT(first_y / y_error, 12.0);
            EXPECT_GT(first_v / v_error, 12.0);
        }
    }
}

}  // namespace
}  // namespace tovak
