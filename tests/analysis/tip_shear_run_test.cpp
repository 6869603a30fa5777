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

#include "analysis/fd_pile_model.h"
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

using test::Curve_Shear;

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

struct PileHead {
    const char* name;
    int type;
    double condition2;
};

test::BeamOnFoundation Beam_With_Tip_Shear(double length, const PileHead& head, double head_shear, double vt) {
    test::BeamOnFoundation b(kPipeEI, kSubgradeEs, 0.0, length);
    const test::EndCondition second = head.type == kHeadShearSlope ? test::Slope_Is(0)
                                      : head.type == kHeadShearRotationalStiffness
                                          ? test::Moment_Is_Stiffness_Times_Slope(head.condition2)
                                          : test::Moment_Is(0);
    b.Solve(test::Shear_Is(head_shear), second, test::Moment_Is(0), test::Shear_Is(vt));
    return b;
}

Answer Exact_Answer(const Curve& c, double length, const PileHead& head, double head_shear) {
    const double w0 = Beam_With_Tip_Shear(length, head, head_shear, 0.0).Y(length);
    const double dw = Beam_With_Tip_Shear(length, head, head_shear, 1.0).Y(length) - w0;
    double lo = -Largest_Force(c) - 1.0, hi = Largest_Force(c) + 1.0;
    for (int it = 0; it < 400 && lo < hi; ++it) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (mid - Curve_Shear(c, w0 + dw * mid) < 0 ? lo : hi) = mid;
    }
    const double vt = 0.5 * (lo + hi);
    const test::BeamOnFoundation b = Beam_With_Tip_Shear(length, head, head_shear, vt);
    return {b.Y(0), b.Y(length), vt};
}

Answer Exact_Answer(const Curve& c, bool fixed_head, double head_shear) {
    const PileHead head = fixed_head ? PileHead{"fixed head", kHeadShearSlope, 0.0}
                                     : PileHead{"free head", kHeadShearMoment, 0.0};
    return Exact_Answer(c, kPipeLength, head, head_shear);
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
// may meet the pile's tip line more than once: the run converges to one of
// those answers, on the curve, and its head deflection is the exact beam's
// with that tip shear (200 increments: the finite-difference error of the
// head deflection is below 1e-4 of it).
TEST(TipShearRun, FallingCurveEndsInOrder) {
    const Curve falling = {{0, 0}, {0.0005, 3000}, {0.01, 500}, {5, 400}};
    const Curve steep_fall = {{0, 0}, {0.0005, 3000}, {0.0005000000000001, -2000}, {5, -2000}};
    for (const Curve& c : {falling, steep_fall}) {
        for (bool fixed_head : {false, true}) {
            const test::RunResult r = test::Run_Input(Pipe_Run(c, fixed_head, kHeadShear, 200));
            ASSERT_EQ(r.status, 0) << r.messages;
            const PileNodesRecord& pn = PileNodes;
            const double tip_y = pn.YNode(pn.i_Number_of_Nodes), vt = pn.TipShearForce;
            EXPECT_TRUE(On_Curve(c, tip_y, vt, 1e-6 * std::fabs(pn.YNode(1)), 1e-9 * 3000));
            test::BeamOnFoundation b(kPipeEI, kSubgradeEs, 0.0, kPipeLength);
            b.Solve(test::Shear_Is(kHeadShear), fixed_head ? test::Slope_Is(0) : test::Moment_Is(0), test::Moment_Is(0),
                    test::Shear_Is(vt));
            EXPECT_NEAR(pn.YNode(1) / b.Y(0), 1.0, 1e-4);
        }
    }
}

// ---------------------------------------------------------------------------
// Every rising curve ends at its fixed point. The 24-in pipe of the runs
// above on the 5-pci subgrade, 10 to 40 ft long (beta L = 0.54 to 2.15: from
// a pile that turns about a point near its tip to one that bends), under a
// free head, a fixed head and a head of rotational restraint 1e10 in-lb/rad,
// both ways, 400 increments. Each curve is drawn in units of the pile's own
// tip: displacements in units of the tip deflection w0 without tip shear,
// forces in units of kp |w0|, kp the pile's tip stiffness (the shear that
// holds the tip per unit of its deflection), so that the pile's tip line is
// f = 1 - u and the answer lies where the curve meets it, on the piece the
// drawing puts it on, or on a knee. Hardening curves of 2 to 5 pieces,
// S-shapes (a flat or steep middle piece), several knees, knees at the
// answer.
//
// Reference: the exact beam's fixed point by bisection (Exact_Answer, for
// the head condition and the length). Tolerance: at 400 increments (h / L =
// 1/400) the finite-difference error of the head deflection of these piles
// is below 1e-5 of it with a straight curve; a tip on a piece of slope s
// carries the error of the pile's tip line times s / (s + kp) into its
// deflection, so the head deflection is compared to 1e-4, the tip shear to
// 1e-4 of the head shear. Every run ends at status 0 with its tip on its
// curve (within 1e-6 of the head deflection: the round-off of a solution of
// 400 increments, whose system has a condition near n^4 = 3e10, is measured
// up to 1e-7 of it), in at most 8 iterations: the soil is linear, so the
// first solution already lands on the curve, and the step takes its fewest
// iterations (6) or a round-off more.

// The pipe of the runs above, `length_ft` long, under `head`.
std::string Pile_Run(const Curve& c, double length_ft, const PileHead& head, double head_shear, int increments) {
    std::string t = Pipe_Run(c, false, head_shear, increments);
    t = test::Replaced(t, "11\n40\n3\n", "11\n" + test::Num(length_ft) + "\n3\n");
    return test::Replaced(t, "1 1 " + test::Num(head_shear) + " 0.0 0.0 1\n",
                          "1 " + std::to_string(head.type) + " " + test::Num(head_shear) + " " +
                              test::Num(head.condition2) + " 0.0 1\n");
}

TEST(TipShearRun, RisingCurvesEndAtTheirFixedPoint) {
    struct Shape {
        const char* name;
        Curve drawn;  // (u, f): displacement / |w0|, force / (kp |w0|)
    };
    const Shape shapes[] = {
        {"hardening, 2 pieces", {{0, 0}, {0.3, 0.05}, {1.0, 1.5}}},
        {"hardening, 3 pieces", {{0, 0}, {0.2, 0.02}, {0.4, 0.1}, {0.6, 1.2}}},
        {"hardening, 4 pieces", {{0, 0}, {0.3, 0.02}, {0.6, 0.1}, {1.0, 0.3}, {1.2, 3.0}}},
        {"hardening, 5 pieces", {{0, 0}, {0.1, 0.005}, {0.2, 0.02}, {0.3, 0.06}, {0.45, 0.2}, {0.6, 2.0}}},
        {"S, steep middle", {{0, 0}, {0.4, 0.05}, {0.45, 0.9}, {2.0, 1.0}}},
        {"S, flat start", {{0, 0}, {0.4, 0.0}, {0.8, 0.9}}},
        {"several knees", {{0, 0}, {0.05, 0.3}, {0.1, 0.35}, {0.3, 0.4}, {0.5, 0.9}, {3.0, 1.0}}},
        {"knee at the answer", {{0, 0}, {0.5, 0.5}, {1.0, 3.0}}},
        {"knee at the answer, then flat", {{0, 0}, {0.25, 0.75}, {1.0, 0.75}}},
    };
    const PileHead heads[] = {{"free head", kHeadShearMoment, 0.0},
                              {"fixed head", kHeadShearSlope, 0.0},
                              {"rotational restraint", kHeadShearRotationalStiffness, 1.0e10}};
    for (double length_ft : {10.0, 20.0, 40.0}) {
        const double length = 12.0 * length_ft;
        for (const PileHead& head : heads) {
            for (double head_shear : {kHeadShear, -kHeadShear}) {
                const double w0 = std::fabs(Beam_With_Tip_Shear(length, head, head_shear, 0.0).Y(length));
                const double kp = -1.0 / (Beam_With_Tip_Shear(length, head, head_shear, 1.0).Y(length) -
                                          Beam_With_Tip_Shear(length, head, head_shear, 0.0).Y(length));
                for (const Shape& shape : shapes) {
                    SCOPED_TRACE(std::string(shape.name) + ", " + head.name + ", " + test::Num(length_ft) + " ft, " +
                                 test::Num(head_shear));
                    Curve c;
                    for (const auto& [u, f] : shape.drawn) c.push_back({u * w0, f * std::fabs(kp) * w0});
                    const Answer exact = Exact_Answer(c, length, head, head_shear);
                    const test::RunResult r = test::Run_Input(Pile_Run(c, length_ft, head, head_shear, 400));
                    ASSERT_EQ(r.status, 0) << r.messages;
                    const PileNodesRecord& pn = PileNodes;
                    const double tip_y = pn.YNode(pn.i_Number_of_Nodes), vt = pn.TipShearForce;
                    EXPECT_NEAR(pn.YNode(1) / exact.head_deflection, 1.0, 1e-4);
                    EXPECT_NEAR(vt, exact.tip_shear, 1e-4 * kHeadShear);
                    EXPECT_TRUE(On_Curve(c, tip_y, vt, 1e-6 * std::fabs(pn.YNode(1)), 1e-9 * Largest_Force(c)))
                        << "tip " << tip_y << ", shear " << vt;
                    EXPECT_LE(Report_Value(r, "Number of iterations"), 8.0);
                }
            }
        }
    }
}

// The reproducers of curves that made the iteration alternate between two
// pieces: each ends at status 0 at its exact fixed point, within the
// finite-difference error of its 100 increments (1e-4 of the head
// deflection, measured 7e-5): the hardening curve at 1.7380573 in. with a
// tip shear of -4511.2 lb, the S-shape at 0.7852184 in. with -1669.0 lb
// (the pile on the straight curve through that answer, printed to seven
// digits); the tip shear to 1e-4 of it. The pile with the steep middle piece
// has no closed answer here: it ends at status 0 in the fewest iterations.
TEST(TipShearRun, ReproducersOfAlternatingPiecesEndAtTheirAnswer) {
    struct Case {
        const char* file;
        double head_deflection, tip_shear, tolerance;
    };
    const Case cases[] = {
        {"repro/tip-curve-hardening-cycles/in.dat", 1.7380573, -4511.2, 1e-4},
        {"repro/tip-curve-s-shape-cycle/in.dat", 0.7852184, -1669.0, 1e-6},
        {"repro/tip-curve-s-steep-middle-cycles/in.dat", 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const test::RunResult r = test::Run_Input(test::Test_Data(c.file));
        ASSERT_EQ(r.status, 0) << r.messages;
        EXPECT_LE(Report_Value(r, "Number of iterations"), 8.0);
        if (c.tolerance == 0.0) continue;
        EXPECT_NEAR(PileNodes.YNode(1) / c.head_deflection, 1.0, c.tolerance);
        EXPECT_NEAR(PileNodes.TipShearForce / c.tip_shear, 1.0, 1e-4);
    }
}

// Whole runs of the analysis modes with such curves end at status 0 (no
// warning of a series stopped early): the length study of the hardening
// curve reaches the end of its trial lengths, the pushover with a plateau
// curve computes every step, and the stiffness matrix of the hardening
// curve (method 2, five steps a half) every step.
TEST(TipShearRun, ModesWithBendingCurvesRunToTheirEnd) {
    const std::string kmatrix =
        test::Replaced(test::Replaced(test::Test_Data("repro/tip-curve-hardening-cycles/in.dat"), "ComputeKmatrix NO",
                                      "ComputeKmatrix YES"),
                       "END\n", "FOUNDATION STIFFNESS\n2\n5\n1\n2.0\n0.01\nEND\n");
    const std::string inputs[] = {test::Test_Data("repro/tip-curve-length-study-stops-early/in.dat"),
                                  test::Test_Data("repro/tip-curve-plateau-pushover-error10/in.dat"), kmatrix};
    for (const std::string& input : inputs) {
        const test::RunResult r = test::Run_Input(input);
        EXPECT_EQ(r.status, 0) << r.messages;
        EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    }
}

// A tip that moves microinches (soft clay, 1.2e-5 in.) with a softening
// curve scaled to it: the agreement with the curve asks no more than the
// tolerance on the tip deflection allows, so the run converges (it cycled
// below the tolerance to the iteration limit), with the tip shear on the
// curve within the tolerance (1e-6 in.) of its tip deflection, and the same
// pile on the straight curve through that point gives the same head
// deflection within a few tolerances (5e-6 in.).
TEST(TipShearRun, TipThatMovesMicroinchesConvergesOnItsCurve) {
    const char* file = "repro/tip-curve-soft-clay-microinches-error10/in.dat";
    const std::string text = test::Test_Data(file);
    const Curve c = {{0, 0}, {2.4523884e-06, 101.488705}, {6.130971e-06, 60.893223}, {2.4523884e-05, 40.595482}};
    const test::RunResult r = test::Run_Input(text);
    ASSERT_EQ(r.status, 0) << r.messages;
    const int v = PileNodes.i_Number_of_Nodes;
    const double tip_y = PileNodes.YNode(v), vt = PileNodes.TipShearForce, head = PileNodes.YNode(1);
    EXPECT_TRUE(On_Curve(c, tip_y, vt, 1e-6, 1e-9 * Largest_Force(c))) << "tip " << tip_y << ", shear " << vt;
    const std::string straight = test::Replaced(
        text, "4\n1 0 0\n2 2.4523884e-06 101.488705\n3 6.130971e-06 60.893223\n4 2.4523884e-05 40.595482\n",
        "2\n1 0 0\n2 1.0 " + test::Num(vt / tip_y) + "\n");
    const test::RunResult s = test::Run_Input(straight);
    ASSERT_EQ(s.status, 0) << s.messages;
    EXPECT_NEAR(PileNodes.YNode(1), head, 5e-6);
}

// A curve of one point resists at rest with up to its force, as friction: a
// 6-ft pipe at a fixed head in soft clay (the microinch reproducer's soil,
// 40 kips) holds its tip pinned, and the pin's reaction rises as the clay
// softens (the last iteration adds 0.70 lb to 36,058.5 lb, at a change of
// deflection of 7.5e-7 in., within the tolerance of 1e-6 in.). With the
// curve's force just below that reaction (1e-5 of it less: 0.36 lb), that
// last solution still holds the tip with more than the curve can: it is off
// the curve, and the step goes on, though its deflections have settled,
// until the tip slides on the curve's force. Reference: the curve itself;
// the tip shear is its force to 1e-9 of it, the tip off zero the way the
// shear pushes, and the head goes a little further than the pinned head.
TEST(TipShearRun, PinHeldBeyondItsForceGoesOnToSlide) {
    const std::string soft_clay = test::Replaced(
        test::Replaced(test::Test_Data("repro/tip-curve-soft-clay-microinches-error10/in.dat"), "11\n40\n3\n",
                       "11\n6\n3\n"),
        "1 1 20000 0.0 0.0 1\n", "1 2 40000 0.0 0.0 1\n");
    const auto with_force = [&](double force) {
        return test::Replaced(
            soft_clay, "4\n1 0 0\n2 2.4523884e-06 101.488705\n3 6.130971e-06 60.893223\n4 2.4523884e-05 40.595482\n",
            "1\n1 0 " + test::Num(force) + "\n");
    };
    const test::RunResult pinned = test::Run_Input(with_force(1.0e12));
    ASSERT_EQ(pinned.status, 0) << pinned.messages;
    const PileNodesRecord& pn = PileNodes;
    ASSERT_LT(std::fabs(pn.YNode(pn.i_Number_of_Nodes)), 1e-15);
    const double reaction = std::fabs(pn.TipShearForce), head = pn.YNode(1);
    const double pinned_iterations = Report_Value(pinned, "Number of iterations");

    const double force = reaction * (1.0 - 1e-5);
    const test::RunResult r = test::Run_Input(with_force(force));
    ASSERT_EQ(r.status, 0) << r.messages;
    const double tip_y = pn.YNode(pn.i_Number_of_Nodes), vt = pn.TipShearForce;
    EXPECT_NEAR(std::fabs(vt), force, 1e-9 * force) << "pinned reaction " << reaction;
    EXPECT_GT(vt * tip_y, 0.0);
    EXPECT_GT(Report_Value(r, "Number of iterations"), pinned_iterations);
    EXPECT_GT(std::fabs(pn.YNode(1)), std::fabs(head));
}

// A fixed head on a pile whose only spring is a linear tip spring has one
// deflected shape: V / K + V L^3 / (3 EI) = 0.0547791 m for the reproducer
// (printed to seven digits; its 100 increments are exact for the cantilever
// to that many). A pile wholly in liquefied sand, no thrust, has no spring at
// all: run-time error 48, as with a thrust, not error 11's advice to reduce
// the load.
TEST(TipShearRun, PileHeldByItsTipSpringAloneAndPileWithoutSprings) {
    const test::RunResult r = test::Run_Input(test::Test_Data("repro/tip-spring-alone-fixed-head-error48/in.dat"));
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_NEAR(Report_Value(r, "Pile-head deflection"), 0.0547791, 1e-7);
    const test::RunResult l = test::Run_Input(test::Test_Data("repro/liquefied-sand-no-spring-error11-advice/in.dat"));
    EXPECT_EQ(l.status, 248);
    EXPECT_NE(l.report.find("**** Runtime Error No. 48 ****"), std::string::npos);
    EXPECT_EQ(l.report.find("Runtime Error No. 11"), std::string::npos);
}

// A tip-shear curve whose knee lies at the pile's own answer on its first
// piece: an 8- to 12-ft pipe (EI = 29e6 x 2549.35 lb-in^2) on 20 pci (Es =
// 480 lb/in^2), 10 kips at a free head, a straight piece of 5,724 lb/in from
// zero to the tip deflection the pile takes on that spring (the same
// difference equations solved in long double), then flat. The solution on
// the spring and the solution on the flat piece lie on either side of the
// knee by round-off; while the head equations lost their digits they lay
// 5.7e-7 in apart, the line through them rose, and the 8-ft pile at 400
// increments stopped with run-time error 10 after 500 iterations. Every run
// ends at status 0 with its tip on the curve to 1e-6 of the knee's force and
// its head the long-double solution's to 1e-6 (the sweep's rounding of
// springs 2e-11 of its bending terms).
TEST(TipShearRun, KneeAtThePilesOwnAnswerEndsOnTheCurve) {
    constexpr double kEI = 29.0e6 * 2549.353351, kEs = 20.0 * 24.0, kSpring = 1663.304876 / 0.29059244;
    const std::string file = test::Repro_File("tip-curve-knee-at-answer-short-pile-error10", "in.dat");
    for (const double feet : {8.0, 10.0, 12.0})
        for (const int increments : {300, 400}) {
            SCOPED_TRACE(testing::Message() << feet << " ft, " << increments << " increments");
            const test::FdPile pile{.EI = kEI, .Es = kEs, .L = 12.0 * feet, .increments = increments,
                                    .tip_spring = kSpring};
            const std::vector<long double> exact = pile.Deflections_In_Long_Double(0.0, 10000.0);
            const double knee = std::fabs(static_cast<double>(exact[test::FdPile::Col(pile.Nodes())]));
            const Curve curve = {{0, 0}, {knee, kSpring * knee}, {8.838509852, kSpring * knee}};
            std::string t = test::Replaced(file, "Increments 400\n", "Increments " + std::to_string(increments) + "\n");
            t = test::Replaced(t, "\n11\n8\n3\n", "\n11\n" + test::Num(feet) + "\n3\n");
            t = test::Replaced(t, "13 0.01 13\n", "13 0.0 13\n");
            t = test::Replaced(t, "2 0.29059244 1663.304876\n3 8.838509852 1663.304876\n",
                               "2 " + test::Num(knee) + " " + test::Num(kSpring * knee) + "\n3 8.838509852 " +
                                   test::Num(kSpring * knee) + "\n");
            const test::RunResult r = test::Run_Input(t);
            ASSERT_EQ(r.status, 0) << r.messages;
            const PileNodesRecord& pn = PileNodes;
            const double tip = pn.YNode(pn.i_Number_of_Nodes);
            EXPECT_NEAR(pn.TipShearForce, Curve_Shear(curve, tip), 1e-6 * kSpring * knee) << "tip " << tip;
            EXPECT_NEAR(pn.YNode(1) / static_cast<double>(exact[test::FdPile::Col(1)]), 1.0, 1e-6);
        }
}

}  // namespace
}  // namespace tovak
