/*
** Nonlinear bending-stiffness update: every node takes the secant stiffness
** that matches the moment of the current solution.
**
**   elastic sections (type 11)          keep the stiffness the caller set;
**   elastic-plastic sections (type 12)  elastic until the moment reaches the
**                                       node's capacity Mp, then Mp / curvature
**                                       (a capacity of 0 never yields);
**   all other sections                  the secant stiffness of the section's
**                                       moment-curvature table, interpolated
**                                       between the two bracketing thrusts.
**
** In US customary units the tables hold kip-in and kip-in^2 while the nodes
** hold lb and in: node moments are divided by 1000 before they meet a table
** and every stiffness from a table (or from Mp over the curvature) is
** multiplied by 1000. Other units are not scaled.
**
** The capacity Mp of an elastic-plastic node, and its elastic stiffness
** before the first update, come from the section record (beside the update
** that reads them). A property P given at the top and the bottom of the
** section is taken linearly along the pile:
** P(x) = P bottom - (bottom - x)(P bottom - P top) / L. The capacity follows
** the section's shape: the extreme-fibre stress that Mp top gives at the
** top, sigma = Mp top c top / I top, times the section modulus at the node
** where the shape's dimensions vary; Mp top where they do not. A rectangle
** must vary in width and depth, a pipe in diameter and wall, for the
** capacity to follow them.
*/
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "analysis/analysis.h"
#include "analysis/node_results.h"
#include "analysis/node_section.h"
#include "analysis/nonlinear_ei.h"
#include "engine/fast_paths.h"
#include "engine/kept_slots.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/pile_properties.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// Number of readable points of the table (d, t), or 0 when there is none.
int Table_Points(int d, int t) {
    if (d < 1 || d > kMaxCurveSections || t < 1 || t > kMaxCurveThrusts) return 0;
    const int n = MomentCurvatureTables.i_Curve_Points(d, t);
    return (n >= 1 && n <= kMaxCurvePoints) ? n : 0;
}

// |y''| of node i of v from the deflections y (y0 the head's imaginary node
// above node 1, h2 the squared increment); 0 at the tip. Inlined: read once
// a node of every stiffness update, where its call cost more than its few
// differences.
template <class Deflections>
[[gnu::always_inline]] inline double Curvature_Of(const Deflections& y, int i, int v, double y0, double h2) {
    if (i == v) return 0.0;
    if (i == 1) return std::fabs((y(2) - 2.0 * y(1) + y0) / h2);
    return std::fabs((y(i + 1) - 2.0 * y(i) + y(i - 1)) / h2);
}

// |y''| of node i in the current solution; 0 at the tip.
[[gnu::always_inline]] inline double Node_Curvature(int i) {
    const PileNodesRecord& pn = PileNodes;
    return Curvature_Of(pn.YNode, i, pn.i_Number_of_Nodes, pn.YNode0, pn.HIncrement * pn.HIncrement);
}

// The first section whose bottom (depth-table point 2d) is at or below the
// depth; 0 when none is.
int Table_Section_At_Depth(double x) {
    const PileSectionTableRecord& st = PileSectionTable;
    const int points = std::min(st.i_Section_Points, kMaxSectionPoints);
    const int sections = std::min({st.i_Number_of_Sections, kMaxCurveSections, points / 2});
    for (int s = 1; s <= sections; ++s)
        if (st.XSectionPointDepth(2 * s) >= x) return s;
    return 0;
}

constexpr double kPi = 3.141592653589793;

// Value at depth x of a property that runs from `top` to `bottom` along the section.
double Along_Section(const PileSectionRecord& sec, double top, double bottom, double x) {
    return bottom - (sec.XSectionBottom - x) * (bottom - top) / sec.SectionLength;
}

// Moment capacity of the section at depth x below its top.
double Capacity_At_Depth(const PileSectionRecord& sec, double x) {
    const double Mp_top = sec.PlasticMomentTop;
    // The stress at the top needs a top inertia to divide by; without one the
    // capacity keeps the top value.
    const bool tapers = sec.ElasticInertiaTop > 0.0;
    const double D_top = sec.ElasticWidthTop, D_bottom = sec.ElasticWidthBottom;  // width or diameter
    const double d_top = sec.ElasticDepthTop, d_bottom = sec.ElasticDepthBottom;  // depth or pipe wall
    const bool D_varies = D_top != D_bottom;
    const bool d_varies = d_top != d_bottom;
    const double D = Along_Section(sec, D_top, D_bottom, x);
    const double d = Along_Section(sec, d_top, d_bottom, x);
    switch (sec.i_Elastic_Shape) {
        case kRectangular: {
            if (!(D_varies && d_varies) || !tapers) return Mp_top;
            if (!(d > 0.0)) return 0.0;  // no depth left to carry a moment
            const double sigma = Mp_top * (0.5 * d_top) / sec.ElasticInertiaTop;
            return sigma * D * d * d * d / 12.0 / (0.5 * d);
        }
        case kCircular:
        case kEmbeddedPole: {
            if (!D_varies || !tapers) return Mp_top;
            if (!(D > 0.0)) return 0.0;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            return sigma * kPi * (D * D * D * D) / 64.0 / (0.5 * D);
        }
        case kCircularPipe: {
            if (!(D_varies && d_varies) || !tapers) return Mp_top;
            if (!(D > 0.0)) return 0.0;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            const double inner = D - 2.0 * d;
            return sigma * kPi * (D * D * D * D - inner * inner * inner * inner) / 64.0 / (0.5 * D);
        }
        case kStrongHPile:
        case kWeakHPile:
            return Mp_top;
        default:
            return Along_Section(sec, Mp_top, sec.PlasticMomentBottom, x);
    }
}

// Where the segment search of each node last ended, for each of the two
// tables a node reads (thrust t and t + 1 alternate by the parity of t): a
// place to start the next search from, which the search itself proves or
// drops, so any value is sound. And how far each table's curvatures rise
// from its first point (0: not yet measured since keeping began), which
// depends on the table alone, and the tables are fixed through a step.
using NodeSegments = std::array<int, 2>;
using RisingPoints = std::array<int, kMaxCurveThrusts + 1>;
KeptSlots<FixedThroughStep, NodeSegments, kMaxNodeSlots> g_last_segment;
KeptSlots<FixedThroughStep, RisingPoints, kMaxCurveSections> g_rising_points;

// The number of leading points of a row of n >= 1 curvatures that never
// fall, C(1) <= C(2) <= ... <= C(m); a value that is not a number ends them.
template <typename Points>
int Rise_Of(const Points& C, int n) {
    int m = 1;
    while (m < n && C(m) <= C(m + 1)) ++m;
    return m;
}

// The rise of table (d, t) as kept since keeping began; 0 where the rise is
// not kept (keeping off).
int Rising_Points(int d, int t, int n) {
    RisingPoints* kept = g_rising_points.Take(d, {});
    if (kept == nullptr) return 0;
    int& m = (*kept)[static_cast<std::size_t>(t)];
    if (m == 0) m = Rise_Of(MomentCurvatureTables.CurveCurvature.row(d, t), n);
    return m;
}

// The segment of a row of n >= 2 curvatures that holds phi: the first with
// C(j) < phi <= C(j + 1), else the last. Found by a walk from `start`
// where the row's first m points rise (any start is sound, and m < 2 walks
// nowhere), as long as the walk stays among them: there no earlier segment
// can hold phi, so the one found is the scan's. The scan otherwise.
template <typename Points>
int Segment_Of(const Points& C, int n, int m, int start, double phi) {
    if (m >= 2) {
        int j = std::clamp(start, 1, m - 1);
        while (j < m - 1 && phi > C(j + 1)) ++j;
        while (j > 1 && !(C(j) < phi)) --j;
        if (C(j) < phi && phi <= C(j + 1)) return j;
    }
    for (int k = 1; k <= n - 1; ++k)
        if (C(k) < phi && phi <= C(k + 1)) return k;
    return n - 1;
}

// Find_Curve_Segment for a table of n >= 2 points, from the segment the
// node's last search ended at (the curvatures of a node change little from
// one iteration to the next). (m >= 2 only where the node's segments are kept.)
int Curve_Segment(int i, int d, int t, int n, double phi) {
    const auto C = MomentCurvatureTables.CurveCurvature.row(d, t);
    NodeSegments* kept = g_last_segment.Take(i, {});
    int* last = kept != nullptr ? &(*kept)[static_cast<std::size_t>(t % 2)] : nullptr;
    const int m = last != nullptr ? Rising_Points(d, t, n) : 0;
    const int j = Segment_Of(C, n, m, last != nullptr ? *last : 1, phi);
    if (last != nullptr) *last = j;
    return j;
}

}  // namespace

int Find_Curve_Segment(int i, int d, int t, double phi) {
    const int n = Table_Points(d, t);
    return n < 2 ? 1 : Curve_Segment(i, d, t, n, phi);
}

void Keep_EI_Segments(bool keep) {
    g_last_segment.Start(keep);
    g_rising_points.Start(keep);
}

void Set_Elastic_Plastic_Nodes(int s) {
    // A bending-stiffness-only run has no nodes.
    if (RunOptions.i_Analysis_Type != kAnalysisLateral) return;
    if (s < 1 || s > kMaxSections) return;
    PileSectionTableRecord& t = PileSectionTable;
    PileNodesRecord& p = PileNodes;
    const PileSectionRecord& sec = t.Section(s);
    const double EI_top = sec.ElasticModulus * sec.ElasticInertiaTop;
    const double EI_bottom = sec.ElasticModulus * sec.ElasticInertiaBottom;

    // The node range of a section that holds no node is whatever an earlier
    // assignment left: only the nodes the section holds are touched.
    const int v = std::min(p.i_Number_of_Nodes, kMaxNodes);
    const int first = std::max(t.i_FirstNodeOfSection(s), 1);
    const int last = std::min(t.i_LastNodeOfSection(s), v);
    for (int i = first; i <= last; ++i) {
        if (t.i_SectionOfNode(i) != s) continue;
        const double x = p.XNode(i);
        if (i == 1) {
            p.McapNode(i) = sec.PlasticMomentTop;
            p.EINode(i) = EI_top;
        } else if (x > sec.XSectionTop && x <= sec.XSectionBottom) {
            p.McapNode(i) = Capacity_At_Depth(sec, x);
            p.EINode(i) = Along_Section(sec, EI_top, EI_bottom, x);
        } else {
            continue;
        }
        Write_Layout(Message, "('Node ',I3,'   Mcap = ',F15.1,'   EI = ',F20.0)", i, p.McapNode(i), p.EINode(i));
    }
}

namespace {

// The curvature of node i, taken once however many tables its update reads.
struct NodeCurvature {
    int i = 0;
    bool known = false;
    double phi = 0.0;
    double operator()() {
        if (!known) {
            phi = Node_Curvature(i);
            known = true;
        }
        return phi;
    }
};

// The secant stiffness of a table of n >= 1 points (moments M, curvatures C,
// stiffnesses E) for a node moment in the table's unit: `curvature()` gives
// the node's curvature, `segment(phi)` the segment that holds phi, and
// `plastic` is set where the curvature lies beyond the last point.
template <typename Points, typename Curvature, typename Segment>
double Secant_EI(double node_moment, const Points& M, const Points& C, const Points& E, int n, double scale,
                 bool& plastic, Curvature&& curvature, Segment&& segment) {
    // Below the first point the initial stiffness holds.
    if (std::fabs(node_moment) <= M(1)) return E(1) * scale;
    const double phi = curvature();
    if (phi <= C(1)) return E(1) * scale;
    // Beyond the last point the moment stays at the last one's.
    if (phi >= C(n)) {
        plastic = true;
        return M(n) / phi * scale;
    }
    // Between two points the moment is interpolated. A pair with
    // C(j) < phi <= C(j + 1) exists, since C(1) < phi < C(n), unless the table
    // or the curvature holds a value that is not a number (every comparison
    // then fails): a one-point table keeps its stiffness, and the search never
    // leaves the table.
    if (n == 1) return E(1) * scale;
    const int j = segment(phi);
    double Mi = M(j);
    if (M(j + 1) != M(j)) Mi = M(j) + (M(j + 1) - M(j)) * (phi - C(j)) / (C(j + 1) - C(j));
    return Mi / phi * scale;
}

// fn_EI_at_Node for a table (d, t) of n >= 1 readable points.
double EI_From_Table(int i, int d, int t, int n, NodeCurvature& curvature) {
    PileNodesRecord& pn = PileNodes;
    const MomentCurvatureTablesRecord& mc = MomentCurvatureTables;
    // US tables hold kip-in and kip-in^2; the solution works in lb-in and lb-in^2.
    const double scale = US() ? kPoundsPerKip : 1.0;
    return Secant_EI(pn.MNode(i), mc.CurveMoment.row(d, t), mc.CurveCurvature.row(d, t), mc.CurveEI.row(d, t), n,
                     scale, pn.b_Plastic_Node(i), curvature,
                     [&](double phi) { return Curve_Segment(i, d, t, n, phi); });
}

// The stiffness of node i of an elastic-plastic section from its moment
// against the capacity, Mref (in the table's unit, at least the table's
// first moment), after the node's property lookup: elastic up to the
// capacity, then the capacity over the curvature.
void Elastic_Plastic_EI(int i, double Mref, bool us, double scale) {
    PileNodesRecord& pn = PileNodes;
    const double elastic = pn.PileEIAtX;  // from the node's property lookup
    const double Mp = us ? pn.McapNode(i) / kPoundsPerKip : pn.McapNode(i);
    // A capacity of 0 (or one never set) would make the stiffness 0
    // and leave the pile without bending resistance: it never yields.
    if (Mp > Mref || Mp == 0.0) {
        pn.EINode(i) = elastic;
        return;
    }
    const double phi = Node_Curvature(i);
    if (i == pn.i_Number_of_Nodes || phi == 0.0) {
        pn.EINode(i) = elastic;
    } else {
        pn.EINode(i) = std::fabs(Mp / phi) * scale;
        pn.b_Plastic_Node(i) = true;
    }
}

// The rows of the table (d, t) of a section for the run of its nodes, each
// proved over the table's points once: empty (no points) where there is no
// table to read.
struct TableRows {
    int points = 0;
    ProvedRange<const double> M, C, E;
    int rising = 0;  // the leading points whose curvatures never fall
    int segment = 1;  // where the last node's search ended: the next node's start
};

TableRows Rows_Of_Table(int d, int t) {
    TableRows r;
    r.points = Table_Points(d, t);
    if (r.points == 0) return r;
    const MomentCurvatureTablesRecord& mc = MomentCurvatureTables;
    r.M = mc.CurveMoment.proved_row(d, t, r.points);
    r.C = mc.CurveCurvature.proved_row(d, t, r.points);
    r.E = mc.CurveEI.proved_row(d, t, r.points);
    r.rising = Rising_Points(d, t, r.points);
    if (r.rising == 0) r.rising = Rise_Of(r.C, r.points);
    return r;
}

// The depths that hold the table section d (Table_Section_At_Depth gives d
// for a depth x exactly where lower < x <= upper): upper is the section's
// bottom, lower the deepest bottom of the sections above it (those bottoms
// that are not numbers never hold a depth).
struct SectionDepths {
    double lower = 0.0, upper = 0.0;
    bool Hold(double x) const { return x > lower && x <= upper; }
};

SectionDepths Depths_Of_Table_Section(int d) {
    const PileSectionTableRecord& st = PileSectionTable;
    SectionDepths r{.lower = -std::numeric_limits<double>::infinity(), .upper = st.XSectionPointDepth(2 * d)};
    for (int s = 1; s < d; ++s)
        if (st.XSectionPointDepth(2 * s) > r.lower) r.lower = st.XSectionPointDepth(2 * s);
    return r;
}

// Update_Nonlinear_EI for the nodes 1 .. v (4 <= v <= kMaxNodes) taken a
// run at a time: the nodes of one section number share its type, and the
// nodes of one table section its two table rows, read once for the run
// with their indices proved over the table's points; the segment of the
// node above starts the next node's search, as curvature changes smoothly
// along the pile. An interior node takes its moment alone: the full node
// results are read here only at nodes 1 and 2 (the head's values, node 2's
// stiffness rule) and at the tip (its zero moment, and the property lookup
// it leaves standing); an elastic-plastic section reads the node's property
// lookup besides, and every later reader computes the node results afresh,
// head to tip. Node by node, the arithmetic and the order of the present
// loop.
void Update_By_Runs(int t, double P, int thrusts, bool thrust_ok) {
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    const bool us = US();
    const double scale = us ? kPoundsPerKip : 1.0;
    const Table<double, kMaxThrusts>& T = AxialThrustList.AxialThrust;
    const bool toward_next = thrust_ok && t < thrusts && P > T(1);
    const double T_at = toward_next ? T(t) : 0.0, T_next = toward_next ? T(t + 1) : 0.0;

    // Every node index below lies in 1 .. v: the deflections of nodes i - 1
    // and i + 1 are read at interior nodes only.
    const auto section = PileSectionTable.i_SectionOfNode.proved(1, v);
    const auto X = pn.XNode.proved(1, v);
    const auto y = pn.YNode.proved(1, v);
    const auto M = pn.MNode.proved(1, v);
    const auto R = pn.EINode.proved(1, v);
    const auto plastic = pn.b_Plastic_Node.proved(1, v);
    const double h2 = pn.HIncrement * pn.HIncrement;

    int read = -1;  // the table section whose rows are held
    TableRows at_t, at_next;
    // The stiffness of node i from the rows held, its moment in the table's unit.
    // Inlined at both its calls, which cost more out of line.
    const auto Table_Node = [&](int i) __attribute__((always_inline)) {
        bool known = false;
        double phi = 0.0;
        const auto curvature = [&] {
            if (!known) {
                phi = Curvature_Of(y, i, v, pn.YNode0, h2);
                known = true;
            }
            return phi;
        };
        const auto lookup = [&](TableRows& rows) {
            return Secant_EI(M(i), rows.M, rows.C, rows.E, rows.points, scale, plastic(i), curvature,
                             [&rows](double at) {
                                 rows.segment = Segment_Of(rows.C, rows.points, rows.rising, rows.segment, at);
                                 return rows.segment;
                             });
        };
        const double E1 = at_t.points == 0 ? R(i) : lookup(at_t);
        R(i) = E1;
        if (toward_next) {
            const double E2 = at_next.points == 0 ? R(i) : lookup(at_next);
            R(i) = E2 - (E2 - E1) * (T_next - P) / (T_next - T_at);
        }
    };

    int run_section = -1, type = kNoSectionType;
    int d = 0;  // table section of the previous node
    SectionDepths depths;
    for (int i = 1; i <= v; ++i) {
        // Elastic sections keep the stiffness the caller set.
        if (section(i) != run_section) {
            run_section = section(i);
            type = Section_Type_Of_Node(i);
        }
        if (Never_Yields(type)) continue;
        // The table section follows the depth, not the node's section number.
        const double x = X(i);
        if (d == 0 || !depths.Hold(x)) {
            const int at_depth = Table_Section_At_Depth(x);
            if (at_depth != 0 && at_depth != d) {
                d = at_depth;
                depths = Depths_Of_Table_Section(d);
            }
        }
        if (i <= 2 || i == v) {
            Compute_Node_Results(i);
        } else {
            M(i) = Moment_From_Deflections(y(i - 1), y(i), y(i + 1), R(i), h2);
            if (type == kElasticPlasticSection) Compute_Pile_Properties_At_Node(i);
        }
        double moment = std::fabs(M(i));
        if (us) {
            M(i) = M(i) / kPoundsPerKip;
            moment = moment / kPoundsPerKip;
        }
        plastic(i) = false;
        if (d != read) {
            at_t = thrust_ok ? Rows_Of_Table(d, t) : TableRows{};
            at_next = toward_next ? Rows_Of_Table(d, t + 1) : TableRows{};
            read = d;
        }

        if (type == kElasticPlasticSection) {
            Elastic_Plastic_EI(i, at_t.points > 0 ? std::max(at_t.M(1), moment) : moment, us, scale);
            continue;
        }

        // The table of thrust t, interpolated toward thrust t + 1 (see the
        // loop below for a section without table t + 1).
        if (!thrust_ok) continue;
        Table_Node(i);
        // The interior nodes that follow in the run: of the same section
        // and table section, they ask none of the questions above again.
        while (i >= 2 && i + 1 < v && section(i + 1) == run_section && depths.Hold(X(i + 1))) {
            ++i;
            M(i) = Moment_From_Deflections(y(i - 1), y(i), y(i + 1), R(i), h2);
            if (us) M(i) = M(i) / kPoundsPerKip;
            plastic(i) = false;
            Table_Node(i);
        }
    }
}

}  // namespace

double fn_EI_at_Node(int i, int d, int t) {
    PileNodesRecord& pn = PileNodes;
    if (i < 1 || i > pn.i_Number_of_Nodes || i > kMaxNodes) return 0.0;
    const int n = Table_Points(d, t);
    if (n == 0) return pn.EINode(i);  // nothing to look up
    NodeCurvature curvature{.i = i};
    return EI_From_Table(i, d, t, n, curvature);
}

void Update_Nonlinear_EI(int thrust_index, double thrust) {
    PileNodesRecord& pn = PileNodes;
    const int v = pn.i_Number_of_Nodes;
    if (v < 4 || v > kMaxNodes) return;
    const int t = thrust_index;
    const double P = thrust;
    const bool us = US();
    const double scale = us ? kPoundsPerKip : 1.0;
    const int thrusts = std::min(AxialThrustList.i_Number_of_Thrusts, kMaxThrusts);
    const Table<double, kMaxThrusts>& T = AxialThrustList.AxialThrust;
    // A thrust index outside the list (an empty list gives 0) has no table to read.
    const bool thrust_ok = t >= 1 && t <= thrusts;
    if (Fast_Paths_On()) {
        Update_By_Runs(t, P, thrusts, thrust_ok);
        return;
    }

    // Each node on its own, its full node results read.
    int d = 0;  // table section of the previous node
    // The point counts of the two tables of section d, found again only
    // where the nodes pass into another section.
    int counted = -1, points = 0, next_points = 0;
    for (int i = 1; i <= v; ++i) {
        // Elastic sections keep the stiffness the caller set.
        const int type = Section_Type_Of_Node(i);
        if (Never_Yields(type)) continue;
        // The table section follows the depth, not the node's section number.
        const int at_depth = Table_Section_At_Depth(pn.XNode(i));
        if (at_depth != 0) d = at_depth;
        // Node moment, in the table's unit.
        Compute_Node_Results(i);
        double moment = std::fabs(pn.MNode(i));
        if (us) {
            pn.MNode(i) = pn.MNode(i) / kPoundsPerKip;
            moment = moment / kPoundsPerKip;
        }
        pn.b_Plastic_Node(i) = false;
        if (d != counted) {
            points = thrust_ok ? Table_Points(d, t) : 0;
            next_points = thrust_ok ? Table_Points(d, t + 1) : 0;
            counted = d;
        }
        // The moment the node's capacity is compared with: at least the table's first moment.
        const double Mref = points > 0 ? std::max(MomentCurvatureTables.CurveMoment(d, t, 1), moment) : moment;

        if (type == kElasticPlasticSection) {
            Elastic_Plastic_EI(i, Mref, us, scale);
            continue;
        }

        // The table of thrust t, interpolated toward thrust t + 1. A section
        // whose stage wrote fewer tables than the list holds thrusts (one
        // above a user-EI section, whose curves replace the list) has no
        // table t + 1: its lookup returns E1, which then stands.
        if (!thrust_ok) continue;
        NodeCurvature curvature{.i = i};
        const double E1 = points == 0 ? pn.EINode(i) : EI_From_Table(i, d, t, points, curvature);
        pn.EINode(i) = E1;
        if (t < thrusts && P > T(1)) {
            const double E2 = next_points == 0 ? pn.EINode(i) : EI_From_Table(i, d, t + 1, next_points, curvature);
            pn.EINode(i) = E2 - (E2 - E1) * (T(t + 1) - P) / (T(t + 1) - T(t));
        }
    }
}

}  // namespace tovak
