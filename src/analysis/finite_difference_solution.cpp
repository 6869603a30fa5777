/*
** One solution of the pile as a beam-column on linear springs by finite
** differences:
**
**     (EI y'')'' + P y'' + Es y = q
**
** for the current bending stiffness EINode, secant soil modulus EsNode
** (force per length per unit deflection) and lateral load QLoadNode of every
** node, with the pile-head condition of the case (types 1 to 5) and the tip
** conditions of zero moment and the shear of the tip-shear curve.
**
** The tip shear is a spring of the tip row, as the soil's secant moduli are
** springs of theirs: the piece of the tip-shear curve at the previous tip
** deflection, its slope in the pivot and the force where it meets zero
** deflection on the right side, so the tip deflection the solution finds is
** held by the curve within the same solution. Taken as a load fixed at the
** previous deflection instead, a curve stiffer than the pile's own tip would
** make every solution overshoot the one before and the iteration diverge;
** taken as the secant through zero, a curve that flattens would change its
** spring from one solution to the next while the deflections hardly move.
** A solution whose tip leaves its piece is solved again where the curve
** meets the pile's own tip line (for the springs of this solution the tip
** deflection is linear in the tip shear), so it ends on the curve instead of
** the next solution taking the other piece and the one after the first
** again. The solution also tells whether the tip shear it used is the
** curve's at the tip deflection it found: only then may the case end.
**
** The banded system is eliminated row by row from the tip upward, so that
** every deflection is y(k) = a(k) y(k-1) - b(k) y(k-2) + c(k) + d(k); the
** head unknowns y(1), y(2), y(0), y(-1) then come from a small system (or in
** closed form for type 5) and the deflections follow from the head down.
** The coefficients are formed in exactly the order given below: it decides
** the last digits of every result. The small system is eliminated in the
** order its rows are set up unless that order loses its digits (a short pile
** rigid against its soil), where it is solved with partial pivoting.
**
** This file owns the working arrays of the elimination and the head system;
** they persist between calls, so a failure report shows what the previous
** solution left in the parts a head type does not use.
*/
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

#include "analysis/analysis.h"
#include "analysis/node_section.h"
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/one_based.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// The elimination needs rows v, v-1 and at least one general row, and the
// head system reads rows 1 to 3.
constexpr int kFewestNodes = 4;
constexpr double kSmallestPivot = 1e-50;

using RowArray = Table<double, kMaxNodeSlots>;
RowArray D, a, b, c, d;

// The pile-head system: coefficients column-major with leading dimension 5,
// right side and solution.
constexpr int kHeadOrder = 5;
double HeadMatrix[kHeadOrder * kHeadOrder];
double HeadRight[kHeadOrder];
double HeadSolution[kHeadOrder];

double& A(double* m, int row, int column) { return m[(column - 1) * kHeadOrder + (row - 1)]; }

// Run-time error 11 at elimination step j: the block to the report and the
// run-message file, the head system to the report, then the stop.
void Stop_Small_Pivot(int step, double pivot) {
    constexpr const char* kBlock =
        "(/,/,'**** Runtime Error No. 11 ****',/,/,'Problem:  Solution failed due to small pivot value.',/,"
        "'          Node number = ',I0,/,'          Pivot value = ',ES12.5,/,/,"
        "'Solution: This error usually occurs when a lateral bearing capacity failure occurs.  ',/,"
        "'          Reduce the load on the pile and repeat the analysis.',/,"
        "'          You may also consider increasing pile diameter or pile length.')";
    Write_Layout(Report, kBlock, step, pivot);
    Write_Layout(Message, kBlock, step, pivot);

    LayoutValue values[kHeadOrder * kHeadOrder];
    for (int k = 0; k < kHeadOrder * kHeadOrder; ++k) values[k] = HeadMatrix[k];
    Write_Layout_Values(Report, "(/,/,'A matrix ',/,/,5(5ES12.4,/))", values);
    for (int k = 0; k < kHeadOrder; ++k) values[k] = HeadRight[k];
    Write_Layout_Values(Report, "(/,/,'b vector ',/,/,5(ES12.4,/))", std::span<const LayoutValue>(values, kHeadOrder));
    for (int k = 0; k < kHeadOrder; ++k) values[k] = HeadSolution[k];
    Write_Layout_Values(Report, "(/,/,'x vector ',/,/,5(ES12.4,/))", std::span<const LayoutValue>(values, kHeadOrder));
    Stop_With_Error_Code("RUN00011", 211);
}

HeadSystemPivot Small_Pivot(int step, double pivot, SmallPivot on_small_pivot) {
    if (on_small_pivot == SmallPivot::StopsTheRun) Stop_Small_Pivot(step, pivot);
    return {.step = step, .value = pivot};
}

// The solution x of the eliminated (upper triangular) leading n by n block.
void Back_Substitute(double* m, const double* rhs, double* x, int n) {
    x[n - 1] = rhs[n - 1] / A(m, n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = rhs[i - 1];
        for (int l = i + 1; l <= n; ++l) sum -= A(m, i, l) * x[l - 1];
        x[i - 1] = sum / A(m, i, i);
    }
}

// Gaussian elimination without pivoting of the leading n by n block (n is 4
// or 5), in the order the rows and unknowns are set up. Overwrites matrix and
// right side. Returns 0, or the elimination step whose pivot is below 1e-50
// in magnitude (the last pivot is not tested); on failure the solution is
// left as it was. `growth`: the largest entry the elimination reaches over
// the largest of the matrix it starts from.
int Eliminate_In_Order(double* m, double* rhs, double* x, int n, double& growth) {
    double start = 0.0;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) start = std::max(start, std::fabs(A(m, i, j)));
    double reached = start;
    for (int j = 1; j <= n - 1; ++j) {
        if (std::fabs(A(m, j, j)) < kSmallestPivot) return j;
        for (int i = j + 1; i <= n; ++i) {
            if (A(m, i, j) == 0.0) continue;
            const double f = A(m, i, j) / A(m, j, j);
            for (int l = j + 1; l <= n; ++l) {
                A(m, i, l) -= f * A(m, j, l);
                reached = std::max(reached, std::fabs(A(m, i, l)));
            }
            rhs[i - 1] -= f * rhs[j - 1];
        }
    }
    growth = reached / start;
    Back_Substitute(m, rhs, x, n);
    return 0;
}

// Gaussian elimination of the leading n by n block with partial pivoting (of
// each column the row of the largest entry). Overwrites matrix and right
// side. Returns the least pivot in magnitude.
double Eliminate_With_Pivoting(double* m, double* rhs, double* x, int n) {
    double least = HUGE_VAL;
    for (int j = 1; j <= n - 1; ++j) {
        int p = j;
        for (int i = j + 1; i <= n; ++i)
            if (std::fabs(A(m, i, j)) > std::fabs(A(m, p, j))) p = i;
        if (p != j) {
            for (int l = j; l <= n; ++l) std::swap(A(m, j, l), A(m, p, l));
            std::swap(rhs[j - 1], rhs[p - 1]);
        }
        least = std::min(least, std::fabs(A(m, j, j)));
        for (int i = j + 1; i <= n; ++i) {
            if (A(m, i, j) == 0.0) continue;
            const double f = A(m, i, j) / A(m, j, j);
            for (int l = j + 1; l <= n; ++l) A(m, i, l) -= f * A(m, j, l);
            rhs[i - 1] -= f * rhs[j - 1];
        }
    }
    Back_Substitute(m, rhs, x, n);
    return std::min(least, std::fabs(A(m, n, n)));
}

// An elimination in the rows' order whose entries grow past this many times
// the largest of the matrix has cancelled as many of its digits. On a short
// pile rigid against its soil the shear row less recursion row 3 leaves a
// pivot of 2 - a(3), a few millionths; the entries grow to near 1e6, and the
// last pivot is a difference of such entries that keeps only their last bits
// (or none: a pivot of exactly 0). The same system keeps its digits under
// partial pivoting, whose entries grow by about 2. Below the bound the rows'
// order solves the system soundly and is kept, as it decides the last digits
// of every other pile's results.
constexpr double kMostHeadGrowth = 1e3;

// The head system's solution into x: by elimination in the rows' order, or
// with partial pivoting where that order grows past kMostHeadGrowth or meets
// a pivot below 1e-50. Returns 0, or, where pivoting too meets such a pivot
// or no finite solution, the step of the order's elimination whose pivot
// failed (the small-pivot stop reports that elimination as it left matrix
// and right side; the solution is left as it was). Matrix and right side are
// left as the elimination in order leaves them.
int Solve_Pile_Head_Equations(double* m, double* rhs, double* x, int n) {
    double m0[kHeadOrder * kHeadOrder];
    double rhs0[kHeadOrder];
    std::copy(m, m + kHeadOrder * kHeadOrder, m0);
    std::copy(rhs, rhs + kHeadOrder, rhs0);
    double growth = 0.0;
    const int failed = Eliminate_In_Order(m, rhs, x, n, growth);
    if (failed == 0 && !(growth > kMostHeadGrowth && std::isfinite(growth))) return 0;
    double pivoted[kHeadOrder];
    const double least = Eliminate_With_Pivoting(m0, rhs0, pivoted, n);
    if (failed != 0 && !(least >= kSmallestPivot && std::all_of(pivoted, pivoted + n, [](double v) {
                             return std::isfinite(v);
                         })))
        return failed;
    std::copy(pivoted, pivoted + n, x);
    return 0;
}

// The piece of the tip-shear curve that holds a tip deflection of magnitude
// w >= 0: Vt = force + slope (w - from) for that w. Every piece is taken at a
// slope of at most `steepest` in magnitude, the stiffest spring the tip row
// holds to every digit; the end of a steeper piece (a curve off zero at a
// displacement of almost nothing) moves out to where that slope reaches its
// force, and the later points with it, by less than the deflection that
// spring gives the piece's force. The pieces are chosen as the curve is
// read: the first point whose displacement is at least w ends the piece, and
// beyond the last point the last force holds. A curve of one point has no
// piece: beyond its point it is its force, at its point it keeps the
// previous tip shear (`held`).
struct TipShearPiece {
    double slope = 0.0;
    double from = 0.0;
    double force = 0.0;
    // The piece's shear at the deflection magnitude w (continued past its ends).
    double at(double w) const { return force + slope * (w - from); }
};

TipShearPiece Tip_Shear_Piece(double w, double held, double steepest) {
    const int n = std::min(TipShearCurve.i_Tip_Shear_Points, kMaxTipShearPoints);
    const Table<double, kMaxTipShearPoints>& Y = TipShearCurve.YTipShear;
    const Table<double, kMaxTipShearPoints>& V = TipShearCurve.VTipShear;
    if (n == 1 && !(w > Y(1))) return {.slope = 0.0, .from = w, .force = held};
    double shift = 0.0;
    for (int i = 2; i <= n; ++i) {
        const double dy = Y(i) - Y(i - 1), dv = V(i) - V(i - 1);
        double slope = dv / dy;
        const double from = Y(i - 1) + shift;
        if (std::fabs(slope) > steepest) {
            slope = std::copysign(steepest, slope);
            shift += std::fabs(dv) / steepest - dy;
        }
        if (w <= Y(i) + shift) return {.slope = slope, .from = from, .force = V(i - 1)};
    }
    return {.slope = 0.0, .from = Y(n) + shift, .force = V(n)};
}

// The tip shear of the curve at the tip deflection y, of the sign of y.
double Tip_Shear(double y, double held, double steepest) {
    const TipShearPiece p = Tip_Shear_Piece(std::fabs(y), held, steepest);
    const double vt = p.at(std::fabs(y));
    return y < 0.0 ? -vt : vt;
}

// The tip shear of one solution, Vt = stiffness y(v) + force: the spring
// enters the pivot of the tip row, the force its right side. `pinned`: the
// spring is the stiffest one, holding the tip at rest (not a piece of the
// curve that happens to be as steep). `held`: the tip row is replaced by
// y(v) = `at`, and the tip shear is the one the tip row then gives.
struct TipShearTerms {
    double stiffness = 0.0;
    double force = 0.0;
    bool pinned = false;
    bool held = false;
    double at = 0.0;
};

// A tip spring of this many times the tip row's bending terms holds the tip
// to every digit; a stiffer one would only overflow the pivot.
constexpr double kPinnedTipRatio = 1e15;

// The largest force in magnitude of the tip-shear curve, the measure of its
// agreement tests.
double Largest_Tip_Shear() {
    const int n = std::min(TipShearCurve.i_Tip_Shear_Points, kMaxTipShearPoints);
    double largest = 0.0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(TipShearCurve.VTipShear(i)));
    return largest;
}

// The tip shear of a solution agrees with the curve when it is the curve's
// at a deflection within the convergence tolerance of the tip deflection it
// found (the tolerance is all the iteration asks of any deflection), give or
// take this part of the curve's largest force: on the piece the solution
// took they agree to round-off.
constexpr double kTipShearAgreement = 1e-9;

// Whether the tip deflection y and tip shear vt are a tip held at zero
// deflection by a shear the curve's at rest bounds (within the give of the
// stiffest spring).
bool Tip_Held_At_Rest(double y, double vt, double steepest) {
    const double at_rest = TipShearCurve.VTipShear(1);
    return at_rest > 0.0 && std::fabs(vt) <= at_rest && std::fabs(y) * steepest <= at_rest;
}

// The piece of the curve that holds the tip deflection y as the tip row's
// terms: a spring of its slope and a force where the piece does not pass
// through zero, mirrored for a negative deflection (Vt = slope y - (force -
// slope from)). A piece whose force falls as the tip moves (it pushes the tip
// along) is no spring: its shear at y is a force of the solution.
TipShearTerms Tip_Shear_Piece_Terms(double y, double held, double steepest) {
    const TipShearPiece p = Tip_Shear_Piece(std::fabs(y), held, steepest);
    const double side = y < 0.0 ? -1.0 : 1.0;
    if (!(p.slope >= 0.0)) return {.stiffness = 0.0, .force = Tip_Shear(y, held, steepest)};
    return {.stiffness = p.slope, .force = side * (p.force - p.slope * p.from)};
}

// The curve straightened at the previous solution's tip deflection y(v): the
// piece that holds it, as a spring of its slope and a force where the piece
// does not pass through zero, so a solution whose tip stays on that piece
// (a straight curve, a plateau, the region beyond the last point) gets the
// curve's own tip shear and the next solution repeats it. For a negative
// deflection the piece is mirrored: Vt = slope y - (force - slope from). A
// piece whose force falls as the tip moves (it pushes the tip along) is no
// spring: its shear at y(v) is a force of the next solution.
//
// A curve whose shear does not start from zero (V(1) > 0, a curve of one
// point among them) resists at zero deflection with any shear up to V(1)
// either way, as friction does. A tip held there is pinned: when the shear
// of the previous solution pushed the tip past zero, and while the pin holds
// the tip with no more than V(1).
TipShearTerms Tip_Shear_Terms(double tip_deflection, double held, double steepest) {
    if (!Tip_Shear_Applied()) return {};
    const double at_rest = TipShearCurve.VTipShear(1);
    const PileNodesRecord& pn = PileNodes;
    const bool pushed_past = pn.b_Tip_Shear_Off_Curve && held * tip_deflection < 0.0;
    if (at_rest > 0.0 && (pushed_past || Tip_Held_At_Rest(tip_deflection, held, steepest)))
        return {.stiffness = steepest, .force = 0.0, .pinned = true};
    return Tip_Shear_Piece_Terms(tip_deflection, held, steepest);
}

// The displacements of the curve's points as the tip row takes them (the
// end of a piece steeper than `steepest` moved out, as Tip_Shear_Piece moves
// it), into knee(1) .. knee(n); returns n.
int Tip_Shear_Knees(double steepest, Table<double, kMaxTipShearPoints>& knee) {
    const int n = std::min(TipShearCurve.i_Tip_Shear_Points, kMaxTipShearPoints);
    const Table<double, kMaxTipShearPoints>& Y = TipShearCurve.YTipShear;
    const Table<double, kMaxTipShearPoints>& V = TipShearCurve.VTipShear;
    double shift = 0.0;
    if (n >= 1) knee(1) = Y(1);
    for (int i = 2; i <= n; ++i) {
        const double dy = Y(i) - Y(i - 1), dv = V(i) - V(i - 1);
        if (std::fabs(dv / dy) > steepest) shift += std::fabs(dv) / steepest - dy;
        knee(i) = Y(i) + shift;
    }
    return n;
}

// Whether the tip shear vt that a solution used is the curve's at a tip
// deflection within `band` of the deflection y it found, within
// kTipShearAgreement of the curve's largest force: vt between the least and
// the largest shear of the curve over y - band .. y + band (its ends and the
// points between them). `held` is the tip shear a one-point curve keeps at its
// point. A pinned tip held at rest is on the curve.
bool Tip_Shear_On_Curve(double y, double vt, double held, double steepest, bool pinned, double band) {
    const int n = Tip_Shear_Applied() ? std::min(TipShearCurve.i_Tip_Shear_Points, kMaxTipShearPoints) : 0;
    if (n <= 0) return true;
    const double largest = Largest_Tip_Shear();
    if (pinned && Tip_Held_At_Rest(y, vt, steepest)) return true;
    const double width = band > 0.0 ? band : 0.0;
    double lo = Tip_Shear(y, held, steepest), hi = lo;
    const auto take = [&](double at) {
        const double v = Tip_Shear(at, held, steepest);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    if (width > 0.0) {
        take(y - width);
        take(y + width);
        Table<double, kMaxTipShearPoints> knee;
        Tip_Shear_Knees(steepest, knee);
        for (int i = 1; i <= n; ++i)
            for (const double at : {knee(i), -knee(i)})
                if (at > y - width && at < y + width) take(at);
    }
    const double give = kTipShearAgreement * largest;
    return vt >= lo - give && vt <= hi + give;
}

// The tip deflection where the curve meets the pile's tip line V = v2 + m (w
// - w2) (m < 0: the shear the pile's tip takes at a deflection w, for the
// springs and loads of this solution), nearest to `near`: piece by piece
// between the knees and beyond the last one, mirrored for negative
// deflections. `at_rest`: the root is a tip held at zero deflection by a shear
// the curve's jump there bounds. False when the curve and the line do not
// meet (m not negative, or not a number).
struct TipRoot {
    double w = 0.0;
    bool at_rest = false;
};

bool Tip_Shear_Root(double w2, double v2, double m, double near, double held, double steepest, TipRoot& root) {
    if (!(m < 0.0) || !std::isfinite(m) || !std::isfinite(w2) || !std::isfinite(v2)) return false;
    Table<double, kMaxTipShearPoints> knee;
    const int n = Tip_Shear_Knees(steepest, knee);
    // Boundaries of the stretches on which the curve is one straight piece.
    double edge[2 * kMaxTipShearPoints + 1];
    int edges = 0;
    edge[edges++] = 0.0;
    for (int i = 1; i <= n; ++i)
        if (knee(i) > 0.0) {
            edge[edges++] = knee(i);
            edge[edges++] = -knee(i);
        }
    std::sort(edge, edge + edges);
    edges = static_cast<int>(std::unique(edge, edge + edges) - edge);
    bool found = false;
    const auto consider = [&](double w, bool at_rest) {
        if (!std::isfinite(w)) return;
        if (!found || std::fabs(w - near) < std::fabs(root.w - near)) root = {.w = w, .at_rest = at_rest};
        found = true;
    };
    // Stretch j lies between edge j - 1 and edge j (unbounded at the ends).
    for (int j = 0; j <= edges; ++j) {
        const double lo = j == 0 ? -HUGE_VAL : edge[j - 1];
        const double hi = j == edges ? HUGE_VAL : edge[j];
        double mid;
        if (j == 0) mid = hi - 1.0 - std::fabs(hi);
        else if (j == edges) mid = lo + 1.0 + std::fabs(lo);
        else mid = 0.5 * (lo + hi);
        const TipShearPiece p = Tip_Shear_Piece(std::fabs(mid), held, steepest);
        // On this stretch the curve is side (force + slope (side w - from)).
        const double side = mid < 0.0 ? -1.0 : 1.0;
        const double s = p.slope, a = side * (p.force - s * p.from);
        if (s - m == 0.0) continue;
        const double w = (v2 - m * w2 - a) / (s - m);
        if (w >= lo && w <= hi) consider(w, false);
    }
    // The jump at zero of a curve that resists from rest: the tip stays there
    // while the line's shear at zero lies within it.
    const double rest = Tip_Shear(0.0, held, steepest);
    if (rest > 0.0 && std::fabs(v2 - m * w2) <= rest) consider(0.0, true);
    return found;
}

// A knee of the curve (mirrored for negative deflections) between the tip
// deflections w0 and w1, ends included, nearest to w1; false when none lies
// there.
bool Knee_Between(double w0, double w1, double steepest, double& at) {
    Table<double, kMaxTipShearPoints> knee;
    const int n = Tip_Shear_Knees(steepest, knee);
    const double lo = std::min(w0, w1), hi = std::max(w0, w1);
    bool found = false;
    for (int i = 1; i <= n; ++i)
        for (const double k : {knee(i), -knee(i)})
            if (k >= lo && k <= hi && (!found || std::fabs(k - w1) < std::fabs(at - w1))) {
                at = k;
                found = true;
            }
    return found;
}

// A solution with its tip held at a knee is on the curve when the shear the
// tip row gives lies between the shears of the pieces on either side of the
// knee there, give or take this part of the curve's largest force: the
// precision to which the equations of a pile stiff against its soil hold
// the shear at its tip (their sweep rounds springs near 1e-11 of its bending
// terms, and two solutions of the same pile differ by a few 1e-8 of their
// tip deflection).
constexpr double kKneeShearAgreement = 1e-6;

// Whether the shear vt that the tip row gives with the tip held at the knee
// is the curve's there, as above; if so `on_curve` is the curve's shear
// nearest to it (between the two pieces' shears at the knee).
bool Tip_Shear_At_Knee(double knee, double vt, double held, double steepest, double& on_curve) {
    const double largest = Largest_Tip_Shear();
    // The pieces on either side: their shears at the knee, each continued to it.
    const double w = std::fabs(knee), side = knee < 0.0 ? -1.0 : 1.0;
    const TipShearPiece below = Tip_Shear_Piece(w, held, steepest);
    const TipShearPiece above = Tip_Shear_Piece(std::nextafter(w, HUGE_VAL), held, steepest);
    const double v_below = side * below.at(w);
    const double v_above = side * above.at(w);
    const double lo = std::min(v_below, v_above), hi = std::max(v_below, v_above);
    const double give = kKneeShearAgreement * largest;
    if (!(vt >= lo - give && vt <= hi + give)) return false;
    on_curve = std::clamp(vt, lo, hi);
    return true;
}

// The elimination of rows v .. 1 from the tip upward for the thrust term
// Ph2 = P h^2 and the tip shear terms, into the given rows: every deflection
// is y(k) = a(k) y(k-1) - b(k) y(k-2) + c(k) + d(k); D(k) are the pivots.
// The tip spring stands beside the tip's soil spring in the pivot of the
// tip row (2 kt h^3 against E(v) h^4: the tip row is twice the half cell
// at the tip, times h^3).
void Eliminate_From_Tip(double Ph2, const TipShearTerms& tip, RowArray& D, RowArray& a, RowArray& b, RowArray& c,
                        RowArray& d) {
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    const NodeArray& R = pn.EINode;
    const NodeArray& E = pn.EsNode;
    const NodeArray& q = pn.QLoadNode;
    const double h = pn.HIncrement;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h3 * h;
    const TipRowStiffnesses t = Tip_Row_Stiffnesses();
    if (tip.held) {
        D(v) = 1.0;
        a(v) = 0.0;
        b(v) = 0.0;
        c(v) = tip.at;
        d(v) = 0.0;
    } else {
        D(v) = E(v) * h4 + 2.0 * tip.stiffness * h3 + t.upper + t.lower - 2.0 * Ph2;
        a(v) = 2.0 * (t.lower + t.upper - Ph2) / D(v);
        b(v) = (t.lower + t.upper) / D(v);
        c(v) = q(v) * h4 / D(v);
        d(v) = -2.0 * tip.force * h3 / D(v);
    }

    const int w = v - 1;
    D(w) = 4.0 * R(w) + R(w - 1) + E(w) * h4 - 2.0 * Ph2 - a(v) * (2.0 * R(w) - Ph2);
    a(w) = (2.0 * R(w) * (1.0 - b(v)) + 2.0 * R(w - 1) - (1.0 - b(v)) * Ph2) / D(w);
    b(w) = R(w - 1) / D(w);
    c(w) = (q(w) * h4 + c(v) * (2.0 * R(w) - Ph2)) / D(w);
    d(w) = d(v) * (2.0 * R(w) - Ph2) / D(w);

    const double R0 = Stiffness_Above_Head();
    // Rows v - 2 .. 1 read nodes 1 .. v alone (node k - 1 from k = 2, k + 2 at most v).
    const auto Rr = R.proved(1, v), Er = E.proved(1, v), qr = q.proved(1, v);
    const auto Dr = D.proved(1, v), ar = a.proved(1, v), br = b.proved(1, v), cr = c.proved(1, v), dr = d.proved(1, v);
    for (int k = v - 2; k >= 1; --k) {
        // Each value read once: the row writes row k of the five elimination
        // tables alone, none of them R, E or q.
        const double Rk = Rr(k), Rk1 = Rr(k + 1);
        const double a1 = ar(k + 1), a2 = ar(k + 2), b1 = br(k + 1), b2 = br(k + 2);
        const double Rkm1 = (k == 1) ? R0 : Rr(k - 1);
        const double T = 2.0 * Rk + (2.0 - a2) * Rk1 - Ph2;
        const double Dk = (2.0 * Rk - Ph2) * (2.0 - a1) + Er(k) * h4 + Rkm1 + ((1.0 - b2) - a1 * (2.0 - a2)) * Rk1;
        Dr(k) = Dk;
        ar(k) = (2.0 * (Rk + Rkm1) - (1.0 - b1) * Ph2 - (2.0 * Rk + (2.0 - a2) * Rk1) * b1) / Dk;
        br(k) = Rkm1 / Dk;
        cr(k) = (qr(k) * h4 + cr(k + 1) * T - cr(k + 2) * Rk1) / Dk;
        dr(k) = (dr(k + 1) * T - dr(k + 2) * Rk1) / Dk;
    }
}

// The tip shear the tip row gives for the deflections of the last solution
// and the thrust term Ph2: its residual without the tip shear, over -2 h^3.
double Tip_Row_Shear(double Ph2) {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    const NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double h3 = h * h * h;
    const TipRowStiffnesses t = Tip_Row_Stiffnesses();
    const double bending = t.upper + t.lower;
    const double row = bending * y(v - 2) - 2.0 * (bending - Ph2) * y(v - 1) +
                       (bending - 2.0 * Ph2 + pn.EsNode(v) * h3 * h) * y(v) - pn.QLoadNode(v) * h3 * h;
    return -row / (2.0 * h3);
}

// The head-shear row, R(2) (y(1) - 2 y(2) + y(3)) - R(0) (y(-1) - 2 y(0) +
// y(1)) + Ph2 (y(2) - y(0)) = 2 V h^3, divided by R(0): its coefficients of
// y(3), -y(2), y(1) and y(0) (that of y(-1) is -1). With R(2) = R(0) they are
// 1, 2 - Ph2/R(0), 0 and 2 - Ph2/R(0) to the last digit, the row of a pile of
// one stiffness.
struct HeadShearRow {
    double r = 1.0, g2 = 0.0, t = 0.0, g = 0.0;
};

HeadShearRow Head_Shear_Row(double R0, double R2, double Ph2) {
    const double r = R2 / R0;
    return {.r = r, .g2 = 2.0 * r - Ph2 / R0, .t = (R2 - R0) / R0, .g = 2.0 - Ph2 / R0};
}

// The pile-head system of head types 1 to 4 from the eliminated rows: its
// order (5 for types 1 to 3, 4 for type 4), or 0 for the types solved in
// closed form or not at all.
int Set_Up_Head_System(double* m, double* rhs, const RowArray& a, const RowArray& b, const RowArray& c,
                       const RowArray& d, double Ph2) {
    const PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double R1 = pn.EINode(1);
    const double R0 = Stiffness_Above_Head();
    const double e1 = c(1) + d(1);
    const double e2 = c(2) + d(2);
    const double e3 = c(3) + d(3);
    const int type = pn.i_Head_Load_Type;
    if (type >= kHeadShearMoment && type <= kHeadShearRotationalStiffness) {
        // Unknowns y(3), y(2), y(1), y(0), y(-1); rows shear, recursion 3,
        // recursion 2, the second condition, recursion 1. The shear is the
        // change of moment from node 0 to node 2, each moment with its own
        // node's stiffness, over 2h, divided here by R(0):
        //   r y(3) - g2 y(2) + t y(1) + g y(0) - y(-1) = 2 V h^3 / R(0).
        const HeadShearRow s = Head_Shear_Row(R0, pn.EINode(2), Ph2);
        A(m, 1, 1) = s.r; A(m, 1, 2) = -s.g2;  A(m, 1, 3) = s.t;     A(m, 1, 4) = s.g;   A(m, 1, 5) = -1.0;
        A(m, 2, 1) = 1.0; A(m, 2, 2) = -a(3);  A(m, 2, 3) = b(3);    A(m, 2, 4) = 0.0;   A(m, 2, 5) = 0.0;
        A(m, 3, 1) = 0.0; A(m, 3, 2) = 1.0;    A(m, 3, 3) = -a(2);   A(m, 3, 4) = b(2);  A(m, 3, 5) = 0.0;
        A(m, 5, 1) = 0.0; A(m, 5, 2) = 0.0;    A(m, 5, 3) = 1.0;     A(m, 5, 4) = -a(1); A(m, 5, 5) = b(1);
        rhs[0] = 2.0 * pn.HeadShear * h3 / R0;
        rhs[1] = e3;
        rhs[2] = e2;
        rhs[4] = e1;
        if (type == kHeadShearMoment) {
            A(m, 4, 1) = 0.0; A(m, 4, 2) = 1.0; A(m, 4, 3) = -2.0; A(m, 4, 4) = 1.0; A(m, 4, 5) = 0.0;
            rhs[3] = pn.HeadMoment * h2 / R1;
        } else if (type == kHeadShearSlope) {
            A(m, 4, 1) = 0.0; A(m, 4, 2) = 1.0; A(m, 4, 3) = 0.0; A(m, 4, 4) = -1.0; A(m, 4, 5) = 0.0;
            rhs[3] = 2.0 * h * pn.HeadSlope;
        } else {  // rotational stiffness: moment = K * slope
            const double cr = h * pn.HeadRotationalStiffness / (2.0 * R1);
            A(m, 4, 1) = 0.0; A(m, 4, 2) = 1.0 - cr; A(m, 4, 3) = -2.0; A(m, 4, 4) = 1.0 + cr; A(m, 4, 5) = 0.0;
            rhs[3] = 0.0;
        }
        return kHeadOrder;
    } else if (type == kHeadDeflectionMoment) {
        // Unknowns y(2), y(1), y(0), y(-1); rows moment, y(1) = Y,
        // recursion 2, recursion 1. The given deflection is used unchanged.
        A(m, 1, 1) = 1.0; A(m, 1, 2) = -2.0;  A(m, 1, 3) = 1.0;   A(m, 1, 4) = 0.0;
        A(m, 2, 1) = 0.0; A(m, 2, 2) = 1.0;   A(m, 2, 3) = 0.0;   A(m, 2, 4) = 0.0;
        A(m, 3, 1) = 1.0; A(m, 3, 2) = -a(2); A(m, 3, 3) = b(2);  A(m, 3, 4) = 0.0;
        A(m, 4, 1) = 0.0; A(m, 4, 2) = 1.0;   A(m, 4, 3) = -a(1); A(m, 4, 4) = b(1);
        rhs[0] = pn.HeadMoment * h2 / R1;
        rhs[1] = pn.HeadDeflection;
        rhs[2] = e2;
        rhs[3] = e1;
        return kHeadOrder - 1;
    }
    return 0;
}

// Number of negative eigenvalues of the system of the current stiffness,
// springs and head condition for the thrust term Ph2 = P h^2 (Sylvester's law
// of inertia). With the imaginary nodes y(0), y(-1) replaced through the
// head conditions (zero load: the count does not depend on it), the system is
// symmetric up to positive row factors, like the tip rows. Its elimination
// from the tip upward has the sweep's pivots D(v) .. D(3); what remains is
// the system of y(2) and y(1) (y(2) alone when the head deflection is
// given), whose negative eigenvalues follow from its determinant and
// diagonal. A pivot or determinant of exactly zero (the thrust at a critical
// load) counts as negative. The tip spring of the last solution is part of
// the system, as it is of that solution.
int Negative_Eigenvalues(double Ph2) {
    static RowArray sD, sa, sb, sc, sd;
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    Eliminate_From_Tip(Ph2, {.stiffness = pn.TipShearStiffness, .force = 0.0}, sD, sa, sb, sc, sd);
    int count = 0;
    for (int k = 3; k <= v; ++k)
        if (!(sD(k) > 0.0)) ++count;

    // y(0) = alpha1 y(1) + alpha2 y(2) by the head's second condition.
    const double R1 = pn.EINode(1), R2 = pn.EINode(2), h = pn.HIncrement;
    double alpha1 = 0.0, alpha2 = 0.0;
    switch (pn.i_Head_Load_Type) {
        case kHeadShearMoment: alpha1 = 2.0; alpha2 = -1.0; break;            // zero moment
        case kHeadShearSlope: alpha1 = 0.0; alpha2 = 1.0; break;              // zero slope
        case kHeadShearRotationalStiffness: {                                 // M = K slope
            const double cr = h * pn.HeadRotationalStiffness / (2.0 * R1);
            alpha1 = 2.0 / (1.0 + cr);
            alpha2 = -(1.0 - cr) / (1.0 + cr);
            break;
        }
        case kHeadDeflectionMoment: alpha2 = -1.0; break;  // y(1) given, zero moment
        case kHeadDeflectionSlope: alpha2 = 1.0; break;    // y(1) given, zero slope
        default: return count;
    }
    // Row 2 reduced by rows v .. 3: D(2) y(2) - D(2) a(2) y(1) + R(1) y(0).
    const double s22 = sD(2) + R1 * alpha2;
    if (pn.i_Head_Load_Type >= kHeadDeflectionMoment) return count + (s22 > 0.0 ? 0 : 1);
    const double s21 = -sD(2) * sa(2) + R1 * alpha1;
    // Row 1 with y(-1) = r y(3) - g2 y(2) + t y(1) + g y(0) by zero shear,
    // then y(0), then y(3) eliminated by the reduced row 3: D(3) (y(3) -
    // a(3) y(2) + b(3) y(1)).
    const double h4 = h * h * h * h;
    const double R0 = Stiffness_Above_Head();
    const HeadShearRow shear = Head_Shear_Row(R0, R2, Ph2);
    const double c_m1 = R0, c0 = -2.0 * (R0 + R1) + Ph2;
    const double c1 = R0 + 4.0 * R1 + R2 - 2.0 * Ph2 + pn.EsNode(1) * h4;
    const double c2 = -2.0 * R1 - 2.0 * R2 + Ph2, c3 = R2;
    const double y3 = c3 + c_m1 * shear.r;
    const double y0 = c0 + shear.g * c_m1;
    const double s12 = c2 - shear.g2 * c_m1 + y0 * alpha2 + y3 * sa(3);
    const double s11 = c1 + shear.t * c_m1 + y0 * alpha1 - y3 * sb(3);
    const double det = s22 * s11 - s21 * s12;
    if (!(det > 0.0)) return count + (det < 0.0 ? 1 : 2);
    return count + (s22 > 0.0 ? 0 : 2);
}

}  // namespace

bool Thrust_Above_Buckling_Load() {
    const PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    if (v < kFewestNodes || v > kMaxNodes || !(pn.QAxial > 0.0)) return false;
    const double Ph2 = pn.QAxial * pn.HIncrement * pn.HIncrement;
    return Negative_Eigenvalues(Ph2) > Negative_Eigenvalues(0.0);
}

void Clear_Finite_Difference_Work_Arrays() {
    for (RowArray* row : {&D, &a, &b, &c, &d}) row->fill(0.0);
    std::fill(std::begin(HeadMatrix), std::end(HeadMatrix), 0.0);
    std::fill(std::begin(HeadRight), std::end(HeadRight), 0.0);
    std::fill(std::begin(HeadSolution), std::end(HeadSolution), 0.0);
}

namespace {

// Run-time error 48 (implementation-defined): the pile has a rigid-body
// mode, so the equations have no unique solution; rounding can keep every
// pivot above the small-pivot limit, and the deflections would then be
// meaningless. No soil spring holds any node, and either the tip has no
// spring either (under any head condition but a given deflection and slope)
// or the tip spring alone holds a head free to rotate (shear and moment, or
// a rotational restraint of zero), which turns about the tip. A pile held by
// its tip spring with its head's slope, deflection or rotation restrained
// has one deflected shape. A pile wholly in liquefied sand meets this at its
// first solution, whose curves have no stiffness at zero deflection; it is
// tested before the head system is solved, where such a pile without a
// thrust would meet a small pivot instead.
bool Stop_Without_Springs(int iteration, const TipShearTerms& tip) {
    const PileNodesRecord& pn = PileNodes;
    const int type = pn.i_Head_Load_Type;
    if (type == kHeadDeflectionSlope) return false;
    for (int k = 1; k <= pn.i_Number_of_Nodes; ++k)
        if (pn.EsNode(k) != 0.0) return false;
    const bool free_to_turn =
        type == kHeadShearMoment || (type == kHeadShearRotationalStiffness && pn.HeadRotationalStiffness == 0.0);
    if (tip.stiffness != 0.0 && !free_to_turn) return false;
    constexpr const char* kBlock =
        "(/,/,'**** Runtime Error No. 48 ****',/,/,"
        "'Problem:  No soil spring supports the pile: the soil modulus is zero at every node',/,"
        "'          before solution ',I0,', so the pile has no unique deflected shape.',/,/,"
        "'Solution: Check the soil data for a unit weight, strength or subgrade modulus of zero.',/,"
        "'          A pile wholly in liquefied sand has no soil stiffness at zero deflection.')";
    Write_Layout(Report, kBlock, iteration);
    Write_Layout(Message, kBlock, iteration);
    Stop_With_Error_Code("RUN00048", 248);
    return true;
}

// One solution for the tip terms `tip`: the deflections, their largest
// change and its change since the previous solution. Empty when solved; the
// small pivot met, or nothing (no head condition to solve for, or the run
// stopped), otherwise.
std::optional<HeadSystemPivot> Solve_For_Tip_Terms(int iteration, SmallPivot on_small_pivot, const TipShearTerms& tip) {
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double h2 = h * h;
    const double Ph2 = pn.QAxial * h2;

    // A system without springs is singular, whether or not elimination meets
    // a small pivot: stopped before its deflections are kept.
    if (Stop_Without_Springs(iteration, tip)) return HeadSystemPivot{};

    // Elimination from the tip upward.
    Eliminate_From_Tip(Ph2, tip, D, a, b, c, d);

    // Pile-head unknowns y(2), y(1), y(0), y(-1).
    const double e1 = c(1) + d(1);
    const double e2 = c(2) + d(2);
    double y1 = 0.0, y2 = 0.0, y0 = 0.0, ym1 = 0.0;
    double* m = HeadMatrix;
    const int type = pn.i_Head_Load_Type;
    const int order = Set_Up_Head_System(m, HeadRight, a, b, c, d, Ph2);
    if (order == kHeadOrder) {
        const int failed = Solve_Pile_Head_Equations(m, HeadRight, HeadSolution, 5);
        if (failed != 0) {
            return Small_Pivot(failed, A(m, failed, failed), on_small_pivot);
        }
        y2 = HeadSolution[1];
        y1 = HeadSolution[2];
        y0 = HeadSolution[3];
        ym1 = HeadSolution[4];
    } else if (order == kHeadOrder - 1) {
        const int failed = Solve_Pile_Head_Equations(m, HeadRight, HeadSolution, 4);
        if (failed != 0) {
            return Small_Pivot(failed, A(m, failed, failed), on_small_pivot);
        }
        y2 = HeadSolution[0];
        y1 = HeadSolution[1];
        y0 = HeadSolution[2];
        ym1 = HeadSolution[3];
    } else if (type == kHeadDeflectionSlope) {
        // Closed form; the soil movement at the head is added to the given deflection.
        const double t = 2.0 * h * pn.HeadSlope;
        y1 = pn.HeadDeflection + pn.YSoilNode(1);
        y2 = (a(2) * y1 + b(2) * t + e2) / (1.0 + b(2));
        y0 = y2 - t;
        ym1 = (a(1) * y0 - y1 + e1) / b(1);
    } else {
        return HeadSystemPivot{};  // no pile-head condition to solve for
    }

    // Back substitution and the largest change of deflection.
    double dymax = std::fabs(y(1) - y1);
    if (std::fabs(y(2) - y2) > dymax) dymax = std::fabs(y(2) - y2);
    int node = 2;
    y(1) = y1;
    y(2) = y2;
    pn.YNode0 = y0;
    pn.YNodeMinus1 = ym1;
    const auto yr = y.proved(1, v), ar = a.proved(1, v), br = b.proved(1, v), cr = c.proved(1, v), dr = d.proved(1, v);
    for (int k = 3; k <= v; ++k) {
        const double yk = ar(k) * yr(k - 1) - br(k) * yr(k - 2) + cr(k) + dr(k);
        if (std::fabs(yr(k) - yk) > dymax) {
            dymax = std::fabs(yr(k) - yk);
            node = k;
        }
        yr(k) = yk;
    }
    pn.dYmax = dymax;
    pn.i_dYmax_Node = node;
    // The change of the largest change since the previous iteration.
    pn.DeltadYmax = std::fabs(pn.dYmax - pn.dYmaxPrevious);
    pn.dYmaxPrevious = pn.dYmax;
    // The imaginary node below the tip (zero tip moment).
    y(v + 1) = 2.0 * y(v) - y(v - 1);
    return std::nullopt;
}

// A solution whose tip leaves the piece of the curve it was solved on is
// solved again, at most this many times in all: the second time on the
// piece it reached, then on the piece where the curve meets the pile's tip
// line through the last two solutions. Within one solution the springs and
// the loads are fixed, so the tip deflection is linear in the tip shear and
// the third solution lands on the curve; the fourth is for round-off.
constexpr int kMostTipSolutions = 4;

}  // namespace

HeadSystemPivot Solve_Finite_Difference_Equations(int iteration, SmallPivot on_small_pivot) {
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    // y(v + 1) is written below, so v + 1 must be a slot of the node arrays.
    if (v < kFewestNodes || v > kMaxNodes) return {};

    NodeArray& R = pn.EINode;
    NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double h2 = h * h;

    // The head's stiffness also at node 2, unless node 2 is in an elastic section.
    if (!Node_Is_Elastic_Section(2)) R(2) = R(1);
    // The first iteration of a step has no earlier change of deflection.
    if (iteration == 1) pn.dYmaxPrevious = 0.0;
    // The tip shear's spring and force from the tip deflection of the previous solution.
    const double h3 = h2 * h;
    const double steepest = kPinnedTipRatio * (R(v - 1) + R(v)) / (2.0 * h3);
    TipShearTerms tip = Tip_Shear_Terms(y(v), pn.TipShearForce, steepest);

    // What a solution solved again starts from. A solution is solved again
    // while its tip shear is not the curve's at its tip deflection to
    // round-off; it is off the curve, and the step may not end on it, only
    // where it is not the curve's within the tolerance of its tip deflection.
    // A curve of one point, or none, has no piece to move to: only a curve
    // of pieces keeps the deflections a solution starts from.
    const bool pieces = Tip_Shear_Applied() && TipShearCurve.i_Tip_Shear_Points >= 2;
    static NodeArray previous;
    if (pieces) previous = y;
    const double previous_change = pn.dYmaxPrevious;
    const double held = pn.TipShearForce;
    const double band = RunOptions.ConvergenceTolerance;

    if (const std::optional<HeadSystemPivot> ended = Solve_For_Tip_Terms(iteration, on_small_pivot, tip)) return *ended;
    double w1 = y(v), v1 = tip.stiffness * y(v) + tip.force;
    double w0 = 0.0, v0 = 0.0;
    bool on_curve = Tip_Shear_On_Curve(w1, v1, held, steepest, tip.pinned, 0.0);
    for (int solution = 2; solution <= kMostTipSolutions && pieces && !on_curve; ++solution) {
        TipShearTerms next = Tip_Shear_Piece_Terms(w1, held, steepest);
        if (solution > 2) {
            TipRoot root;
            double knee = 0.0;
            if (Tip_Shear_Root(w1, v1, (v1 - v0) / (w1 - w0), previous(v), held, steepest, root)) {
                next = root.at_rest ? TipShearTerms{.stiffness = steepest, .force = 0.0, .pinned = true}
                                    : Tip_Shear_Piece_Terms(root.w, held, steepest);
            } else if (Knee_Between(w0, w1, steepest, knee)) {
                // Two solutions on either side of a knee whose line does not
                // fall lie apart by round-off alone (the knee at the pile's
                // own answer): the tip held at the knee gives the shear the
                // pile takes there, which the curve has when it lies between
                // the two pieces' shears.
                next = {.held = true, .at = knee};
            } else {
                break;
            }
        }
        y = previous;
        pn.dYmaxPrevious = previous_change;
        if (const std::optional<HeadSystemPivot> ended = Solve_For_Tip_Terms(iteration, on_small_pivot, next))
            return *ended;
        tip = next;
        w0 = w1;
        v0 = v1;
        w1 = y(v);
        if (tip.held) {
            // The curve's shear at the knee where the tip row's is that
            // shear to the equations' precision; the tip row's elsewhere.
            v1 = Tip_Row_Shear(pn.QAxial * h2);
            on_curve = Tip_Shear_At_Knee(w1, v1, held, steepest, v1);
            tip = {.force = v1};
            break;
        }
        v1 = tip.stiffness * y(v) + tip.force;
        on_curve = Tip_Shear_On_Curve(w1, v1, held, steepest, tip.pinned, 0.0);
    }

    // The tip shear this solution applied, for the node results and the
    // balance, and whether it is the curve's at the tip deflection found.
    pn.TipShearStiffness = tip.stiffness;
    pn.TipShearForce = v1;
    pn.b_Tip_Shear_Off_Curve = !on_curve && !Tip_Shear_On_Curve(w1, v1, held, steepest, tip.pinned, band);
    return {};
}

}  // namespace tovak
