// The finite-difference solution and the node results against the exact
// solution of an elastic pile on an elastic foundation, discrete equilibrium,
// the tip-shear curve, the change of deflection and run-time error 11.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/node_results.h"
#include "analysis/beam_on_foundation.h"
#include "engine/model/analysis_results.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::BeamOnFoundation;
using test::UniformPile;

double Relative_Error(double computed, double exact) { return std::fabs(computed - exact) / std::fabs(exact); }

// One solution and a pass of node results over all nodes.
void Solve_And_Compute_Nodes() {
    Solve_Finite_Difference_Equations(1);
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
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
        {"free head under shear", 1, 100, 0, 0, Shear_Is(100), Moment_Is(0),
         true, true, true, false, false, {3.8e-3, 8.6e-4, 2.2e-4, 5.4e-5}},
        {"fixed head under shear", 2, 100, 0, 0, Shear_Is(100), Slope_Is(0),
         true, false, true, false, true, {1.7e-3, 4.3e-4, 1.1e-4, 2.7e-5}},
        {"head moment", 1, 0, 200, 0, Shear_Is(0), Moment_Is(200),
         true, true, true, false, false, {3.5e-3, 8.6e-4, 2.2e-4, 5.4e-5}},
        {"free head under shear with axial load", 1, 100, 0, 15000, Shear_Is(100), Moment_Is(0),
         true, true, true, false, false, {5.3e-3, 1.5e-3, 3.4e-4, 8.4e-5}},
        {"fixed head under shear with axial load", 2, 100, 0, 15000, Shear_Is(100), Slope_Is(0),
         true, false, true, false, true, {1.7e-3, 4.1e-4, 1.1e-4, 2.6e-5}},
        {"shear and rotational stiffness", 3, 100, 1.0e5, 0, Shear_Is(100), Moment_Is_Stiffness_Times_Slope(1.0e5),
         true, true, true, false, true, {2.4e-3, 5.8e-4, 1.5e-4, 3.7e-5}},
        {"deflection and moment", 4, 0.01, 50, 0, Deflection_Is(0.01), Moment_Is(50),
         false, true, true, true, false, {2.4e-3, 5.9e-4, 1.5e-4, 3.7e-5}},
        {"deflection and slope", 5, 0.01, -0.001, 5000, Deflection_Is(0.01), Slope_Is(-0.001),
         false, false, true, true, true, {4.0e-3, 1.0e-3, 2.5e-4, 6.2e-5}},
    };
}

void Set_Head(int type, double c1, double c2, double axial) {
    PileNodes.i_Head_Load_Type = type;
    PileNodes.QAxial = axial;
    switch (type) {
        case 1: PileNodes.HeadShear = c1; PileNodes.HeadMoment = c2; break;
        case 2: PileNodes.HeadShear = c1; PileNodes.HeadSlope = c2; break;
        case 3: PileNodes.HeadShear = c1; PileNodes.HeadRotationalStiffness = c2; break;
        case 4: PileNodes.HeadDeflection = c1; PileNodes.HeadMoment = c2; break;
        case 5: PileNodes.HeadDeflection = c1; PileNodes.HeadSlope = c2; break;
    }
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
        for (int n = 0; n < 4; ++n) {
            errors[n] = Case_Errors(c, kIncrements[n], exact);
            std::printf("%-40s %3d increments: y %.2e  slope %.2e  Mmax %.2e  V %.2e  M %.2e\n", c.name,
                        kIncrements[n], errors[n].q[0], errors[n].q[1], errors[n].q[2], errors[n].q[3],
                        errors[n].q[4]);
            EXPECT_LT(errors[n].largest(), c.tolerance[n]) << c.name << ", " << kIncrements[n] << " increments";
        }
        // Second order: each doubling of the increments divides the error of
        // every head quantity by 4. (The largest node moment is sampled at the
        // nodes, so its error shrinks as h^2 without a steady ratio.)
        for (int k : {0, 1, 3, 4})
            for (int n = 1; n < 4; ++n) {
                if (errors[n].q[k] == 0) continue;
                EXPECT_NEAR(errors[n - 1].q[k] / errors[n].q[k], 4.0, 0.25)
                    << c.name << ", quantity " << k << ", " << kIncrements[n] << " increments";
            }
    }
}

}  // namespace
}  // namespace tovak
