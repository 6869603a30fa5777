// Whole runs with a tip-shear curve stiffer than the pile's own tip. The
// reproducer: an elastic pile (EI = 3e10 lb-in^2, 12 in. wide, 200 in. long)
// on an elastic subgrade of 100 pci (Es = 1,200 lb/in^2, beta L = 2) under a
// head shear of 10,000 lb, with a straight tip-shear curve of 60,000 lb/in;
// the pile's own tip stiffness is 52,700 lb/in. Taken as a load at the
// previous tip deflection, such a tip shear drove the solutions apart and
// the run stopped with run-time error 10. As the tip's spring it converges,
// to the exact beam with V(L) = kt y(L): head deflection 0.17713 in.
//
// Tolerance: at the file's 100 increments the finite-difference error of the
// head deflection of such a pile is 1e-3 of it (second order, 6e-5 at 400);
// the printed value has six significant digits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_run.h"
#include "engine/model/pile_nodes.h"
#include "support/beam_on_foundation.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

const char* kReproducer = "repro/tip-shear-linear-curve-never-converges/in.dat";
constexpr double kEI = 3.0e10, kEs = 100.0 * 12.0, kLength = 200.0, kShear = 10000.0;
constexpr double kDiscretisation = 2e-3;

// The number after '=' on the report's first line that starts with `label`.
double Report_Value(const test::RunResult& r, const std::string& label) {
    for (const std::string& l : r.report_lines())
        if (l.rfind(label, 0) == 0) return std::stod(l.substr(l.find('=') + 1));
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

double Exact_Head_Deflection(double kt) {
    test::BeamOnFoundation exact(kEI, kEs, 0.0, kLength);
    exact.Solve(test::Shear_Is(kShear), test::Moment_Is(0), test::Moment_Is(0),
                test::Shear_Is_Stiffness_Times_Deflection(kt));
    return exact.Y(0);
}

// The reproducer's TIP SHEAR section replaced by a straight curve of `kt`.
std::string With_Tip_Stiffness(double kt) {
    return test::Replaced(test::Test_Data(kReproducer), "2 10.0 600000.0\n", "2 10.0 " + test::Num(10.0 * kt) + "\n");
}

TEST(TipShearRun, ReproducerConvergesToTheExactBeam) {
    const test::RunResult r = test::Run_Input(test::Test_Data(kReproducer));
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    const double y = Report_Value(r, "Pile-head deflection");
    EXPECT_NEAR(y, 0.1771, 0.00005);
    EXPECT_NEAR(y / Exact_Head_Deflection(6.0e4), 1.0, kDiscretisation);
    // A straight curve has one secant: the solutions settle at once, and the
    // case ends after the fewest iterations a case takes (6).
    EXPECT_EQ(Report_Value(r, "Number of iterations"), 6.0);
}

// From a free tip to a pinned one, through the stiffnesses where the tip
// shear as a load converged slowly (6,000 and 40,000 lb/in) or not at all.
TEST(TipShearRun, AnyTipStiffnessConvergesToTheExactBeam) {
    for (double kt : {0.0, 6.0e3, 4.0e4, 6.0e5, 6.0e7, 6.0e10}) {
        SCOPED_TRACE("tip stiffness " + std::to_string(kt));
        const test::RunResult r = test::Run_Input(With_Tip_Stiffness(kt));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_NEAR(Report_Value(r, "Pile-head deflection") / Exact_Head_Deflection(kt), 1.0, kDiscretisation);
        EXPECT_EQ(Report_Value(r, "Number of iterations"), 6.0);
    }
}

// ---------------------------------------------------------------------------
// Tip-shear curves that bend, in whole runs: a 40-ft elastic pipe (EI =
// 29e6 x 2549.35 lb-in^2) on an elastic subgrade of 5 pci (Es = 120 lb/in^2,
// beta L = 2.15, so the tip moves against the head load), 10 kips at a free
// or a fixed head, 500 increments. The soil is linear, so the only
// nonlinearity is the curve's.
//
// Reference: the exact beam on an elastic foundation with a tip shear Vt
// prescribed has a tip deflection w(Vt) linear in Vt; the answer is the
// scalar fixed point Vt = curve(w(Vt)) (the curve mirrored for a negative
// deflection), found by bisection: Vt - curve(w(Vt)) rises with Vt for a
// curve that does not fall. Tolerance: at 500 increments (h = 0.96 in.,
// beta h = 0.0043) the finite-difference error of the head deflection of
// this pile is below 1e-5 of it (with a linear curve; measured 2e-6); a
// tip on the steep piece of a curve carries that error times the piece's
// slope into its shear, so the tip shear is compared against the head shear
// to 1e-4.

const char* kPlateauFalse = "repro/tip-curve-plateau-converges-falsely/in.dat";
const char* kPlateauLimit = "repro/tip-curve-plateau-iteration-limit/in.dat";
constexpr double kPipeEI = 29.0e6 * 2549.353351, kSubgradeEs = 5.0 * 24.0, kPipeLength = 480.0;
constexpr double kHeadShear = 10000.0;

using Curve = std::vector<std::pair<double, double>>;

// The curve read as the format defines it, of the sign of y.
double Curve_Shear(const Curve& c, double y) {
    const double w = std::fabs(y);
    double v = c.back().second;
    for (std::size_t i = 1; i < c.size(); ++i)
        if (c[i].first >= w) {
            v = c[i - 1].second + (w - c[i - 1].first) * (c[i].second - c[i - 1].second) / (c[i].first - c[i - 1].first);
            break;
        }
    return y < 0 ? -v : v;
}

double Largest_Force(const Curve& c) {
    double m = 0;
    for (const auto& p : c) m = std::max(m, std::fabs(p.second));
    return m;
}

// Whether (y, vt) lies on the curve: vt between the curve's least and
// largest shear over [y - dy, y + dy], give or take dv.
bool On_Curve(const Curve& c, double y, double vt, double dy, double dv) {
    double lo = std::min(Curve_Shear(c, y - dy), Curve_Shear(c, y + dy)), hi = std::max(Curve_Shear(c, y - dy), Curve_Shear(c, y + dy));
    for (const auto& p : c)
        for (double s : {p.first, -p.first})
            if (s > y - dy && s < y + dy) {
                lo = std::min(lo, Curve_Shear(c, s));
                hi = std::max(hi, Curve_Shear(c, s));
            }
    return vt >= lo - dv && vt <= hi + dv;
}

struct Answer {
    double head_deflection, tip_deflection, tip_shear;
};

Answer Exact_Answer(const Curve& c, bool fixed_head, double head_shear) {
    const test::EndCondition second = fixed_head ? test::Slope_Is(0) : test::Moment_Is(0);
    auto beam = [&](double vt) {
        test::BeamOnFoundation b(kPipeEI, kSubgradeEs, 0.0, kPipeLength);
        b.Solve(test::Shear_Is(head_shear), second, test::Moment_Is(0), test::Shear_Is(vt));
        return b;
    };
    const double w0 = beam(0.0).Y(kPipeLength), dw = beam(1.0).Y(kPipeLength) - w0;
    double lo = -Largest_Force(c) - 1.0, hi = Largest_Force(c) + 1.0;
    for (int it = 0; it < 400 && lo < hi; ++it) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (mid - Curve_Shear(c, w0 + dw * mid) < 0 ? lo : hi) = mid;
    }
    const double vt = 0.5 * (lo + hi);
    const test::BeamOnFoundation b = beam(vt);
    return {b.Y(0), b.Y(kPipeLength), vt};
}

// The plateau reproducer as a pile in the soil from the head down, with the
// given curve, head and number of increments.
std::string Pipe_Run(const Curve& c, bool fixed_head, double head_shear, int increments = 500) {
    std::string t = test::Test_Data(kPlateauFalse);
    t = test::Replaced(t, "Increments 200\n", "Increments " + std::to_string(increments) + "\n");
    t = test::Replaced(t, "13 0.1 45\n", "13 0.0 45\n");
    std::string curve = "TIP SHEAR\n" + std::to_string(c.size()) + "\n";
    for (std::size_t i = 0; i < c.size(); ++i)
        curve += std::to_string(i + 1) + " " + test::Num(c[i].first) + " " + test::Num(c[i].second) + "\n";
    t = test::Replaced(t, "TIP SHEAR\n3\n1 0 0\n2 0.0001 3000\n3 5 3000\n", curve);
    t = test::Replaced(t, "1 1 10000 0.0 0.0 1\n",
                       std::string("1 ") + (fixed_head ? "2 " : "1 ") + test::Num(head_shear) + " 0.0 0.0 1\n");
    return t;
}

Curve Linear(double k) { return {{0, 0}, {10, 10 * k}}; }
Curve Stiff_Then_Flat(double knee) { return {{0, 0}, {knee, 3000}, {5, 3000}}; }

TEST(TipShearRun, CurvesThatBendConvergeToTheExactFixedPoint) {
    struct Case {
        std::string name;
        Curve curve;
        int most_iterations;
    };
    const Case cases[] = {
        {"linear, soft", Linear(1.0e2), 6},
        {"linear", Linear(1.0e4), 6},
        {"linear, stiff", Linear(1.0e6), 6},
        {"linear, pinned", Linear(1.0e12), 6},
        {"stiff then flat, knee at 1e-200", Stiff_Then_Flat(1e-200), 8},
        {"stiff then flat, knee at 1e-4", Stiff_Then_Flat(1e-4), 8},
        {"stiff then flat, knee at 1e-3", Stiff_Then_Flat(1e-3), 8},
        {"stiff then flat, knee at 1e-2", Stiff_Then_Flat(1e-2), 8},
        {"stiff then flat, knee at 0.1", Stiff_Then_Flat(0.1), 8},
        {"softening in four pieces", {{0, 0}, {0.001, 1500}, {0.004, 2500}, {0.01, 3000}, {1, 3200}}, 8},
        {"hardening in four pieces", {{0, 0}, {0.002, 200}, {0.004, 1000}, {0.006, 3000}, {5, 3.0e6}}, 8},
        {"off zero at zero", {{0, 500}, {0.01, 2500}, {5, 2600}}, 8},
        {"a curve of one point", {{0, 2000}}, 6},
    };
    for (bool fixed_head : {false, true}) {
        for (double head_shear : {kHeadShear, -kHeadShear}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name + (fixed_head ? ", fixed head, " : ", free head, ") + test::Num(head_shear));
                const Answer exact = Exact_Answer(c.curve, fixed_head, head_shear);
                const test::RunResult r = test::Run_Input(Pipe_Run(c.curve, fixed_head, head_shear));
                ASSERT_EQ(r.status, 0) << r.messages;
                const double y = Report_Value(r, "Pile-head deflection");
                const int iterations = static_cast<int>(Report_Value(r, "Number of iterations"));
                const PileNodesRecord& pn = PileNodes;
                const double tip_y = pn.YNode(pn.i_Number_of_Nodes), vt = pn.TipShearForce;
                SCOPED_TRACE(testing::Message() << "y " << y << " (exact " << exact.head_deflection << "), tip "
                                                << tip_y << " / " << exact.tip_deflection << ", Vt " << vt << " / "
                                                << exact.tip_shear << ", " << iterations << " iterations");
                EXPECT_NEAR(pn.YNode(1) / exact.head_deflection, 1.0, 1e-5);
                EXPECT_NEAR(y / exact.head_deflection, 1.0, 1e-5 + 5e-7 / std::fabs(y));  // printed to 6 digits
                EXPECT_NEAR(vt, exact.tip_shear, 1e-4 * kHeadShear);
                EXPECT_LE(std::fabs(tip_y - exact.tip_deflection), 1e-5 * std::fabs(exact.head_deflection));
                // The tip shear the solution used is the curve's at the tip
                // deflection it found, and never beyond the curve's forces.
                EXPECT_TRUE(On_Curve(c.curve, tip_y, vt, 1e-12 * std::fabs(y), 1e-9 * Largest_Force(c.curve)))
                    << "tip " << tip_y << ", shear " << vt;
                EXPECT_LE(std::fabs(vt), Largest_Force(c.curve) * (1 + 1e-12));
                EXPECT_LE(iterations, c.most_iterations);
            }
        }
    }
}

// The two reproducers: the exact beam of the pile as given (its soil from
// 0.1 ft below the head) ends on the plateau at 3000 lb, with a head
// deflection of 0.750502 in.; at the files' 200 increments the
// finite-difference error of the head deflection is near 1e-5 of it.
TEST(TipShearRun, PlateauReproducersEndOnThePlateau) {
    for (const char* file : {kPlateauFalse, kPlateauLimit}) {
        SCOPED_TRACE(file);
        const test::RunResult r = test::Run_Input(test::Test_Data(file));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
        EXPECT_NEAR(Report_Value(r, "Pile-head deflection") / 0.750502, 1.0, 5e-5);
        EXPECT_NEAR(std::fabs(PileNodes.TipShearForce), 3000.0, 1e-6);
        EXPECT_LE(Report_Value(r, "Number of iterations"), 8.0);
    }
}

// A curve whose force falls as the tip moves on (it pushes the tip along)
// ends in order: converged on the curve, or at the iteration limit, never
// with a number that is not one.
TEST(TipShearRun, FallingCurveEndsInOrder) {
    const Curve falling = {{0, 0}, {0.0005, 3000}, {0.01, 500}, {5, 400}};
    const Curve steep_fall = {{0, 0}, {0.0005, 3000}, {0.0005000000000001, -2000}, {5, -2000}};
    for (const Curve& c : {falling, steep_fall}) {
        for (bool fixed_head : {false, true}) {
            const test::RunResult r = test::Run_Input(Pipe_Run(c, fixed_head, kHeadShear, 200));
            ASSERT_TRUE(r.status == 0 || r.status == 210) << r.messages;
            const PileNodesRecord& pn = PileNodes;
            const double tip_y = pn.YNode(pn.i_Number_of_Nodes);
            EXPECT_TRUE(std::isfinite(tip_y) && std::isfinite(pn.TipShearForce));
            if (r.status == 0) {
                EXPECT_TRUE(On_Curve(c, tip_y, pn.TipShearForce, 1e-12 * std::fabs(pn.YNode(1)), 1e-9 * 3000));
            }
        }
    }
}

}  // namespace
}  // namespace tovak
