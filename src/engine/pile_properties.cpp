/*
** Pile properties along the pile and node-to-section assignment.
**
** The depth table holds two points per section, 2n-1 at its top and 2n at
** its bottom, contiguous and ascending from 0 at the pile head. A depth on a
** section boundary takes the upper section's bottom values, and a node on a
** boundary belongs to the upper section.
*/
#include "engine/pile_properties.h"

#include <algorithm>
#include <cmath>

#include "engine/input_errors.h"
#include "engine/kept_slots.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"

namespace tovak {
namespace {

constexpr double kQuarterPi = 0.7853981633974483;     // area of a circle over D^2
constexpr double kPiOver64 = 0.04908738521234052;     // inertia of a circle over D^4

// The properties of a node at depth x depend on x alone among what may
// change through a step: the depth table and the sections are fixed while
// keeping is on. So the key is the depth along the pile, bit for bit.
struct NodePropertiesKey {
    DepthBits x;
    bool operator==(const NodePropertiesKey&) const = default;
};
// The properties of a node as its first lookup of a step found them.
struct KeptNodeProperties {
    double width = 0.0, pole_width = 0.0, inertia = 0.0, area = 0.0, EI = 0.0;
};
KeptSlots<NodePropertiesKey, KeptNodeProperties, kMaxNodeSlots> g_node_properties;

int Section_Points() { return std::clamp(PileSectionTable.i_Section_Points, 0, kMaxSectionPoints); }

// The depth-table values of point i as the current properties. The pole
// width is the point's own too: a stress at a table point must not take the
// width of whatever depth was looked up before.
void Take_Table_Point(int i) {
    const auto& t = PileSectionTable;
    PileNodes.PileWidthAtX = t.SectionPointWidth(i);
    PileNodes.PilePoleWidthAtX = t.SectionPointPoleWidth(i);
    PileNodes.PileInertiaAtX = t.SectionPointInertia(i);
    PileNodes.PileAreaAtX = t.SectionPointArea(i);
    PileNodes.PileEIAtX = t.SectionPointModulus(i) * t.SectionPointInertia(i);
}

double Fourth_Power(double a) { return (a * a) * (a * a); }

// The shape rule of elastic section n between depth-table points i-1 and i,
// replacing the interpolated values where the shape defines them.
void Apply_Elastic_Shape(int n, int i, double x) {
    const auto& t = PileSectionTable;
    const PileSectionRecord& sec = t.Section(n);
    auto& p = PileNodes;
    const double x1 = t.XSectionPointDepth(i - 1);
    const double x2 = t.XSectionPointDepth(i);
    const double E = sec.ElasticModulus;
    double ei_slope = 0.0, ei_intercept = 0.0;
    double w_slope = 0.0, w_intercept = 0.0;
    double d_slope = 0.0, d_intercept = 0.0;
    Compute_Line_Through_Two_Points(x1, x2, E * sec.ElasticInertiaTop, E * sec.ElasticInertiaBottom, ei_slope,
                                    ei_intercept);
    Compute_Line_Through_Two_Points(x1, x2, sec.ElasticWidthTop, sec.ElasticWidthBottom, w_slope, w_intercept);
    Compute_Line_Through_Two_Points(x1, x2, sec.ElasticDepthTop, sec.ElasticDepthBottom, d_slope, d_intercept);
    const double w = w_slope * x + w_intercept;
    const double d = d_slope * x + d_intercept;
    const bool ei_and_width_constant = ei_slope == 0.0 && w_slope == 0.0;

    // Untapered: the table's values at the section top.
    auto take_top_point = [&](double width) {
        p.PileWidthAtX = width;
        p.PileInertiaAtX = t.SectionPointInertia(i - 1);
        p.PileAreaAtX = t.SectionPointArea(i - 1);
        p.PileEIAtX = E * t.SectionPointInertia(i - 1);
    };
    auto take_h_pile = [&](double width) {
        p.PileWidthAtX = width;
        p.PileAreaAtX = sec.ElasticAreaTop;
        p.PileInertiaAtX = sec.ElasticInertiaTop;
        p.PileEIAtX = E * p.PileInertiaAtX;
    };

    switch (sec.i_Elastic_Shape) {
        case kRectangular:  // rectangular
            if (ei_and_width_constant && d_slope == 0.0) {
                take_top_point(t.SectionPointWidth(i - 1));
            } else {
                p.PileWidthAtX = w;
                p.PileAreaAtX = w * d;
                p.PileInertiaAtX = w * d * d * d / 12.0;
                p.PileEIAtX = E * p.PileInertiaAtX;
            }
            break;
        case kCircular:  // circular
            if (ei_and_width_constant) {
                take_top_point(sec.ElasticWidthTop);
            } else {
                p.PileWidthAtX = w;
                p.PileAreaAtX = kQuarterPi * w * w;
                p.PileInertiaAtX = kPiOver64 * Fourth_Power(w);
                p.PileEIAtX = E * p.PileInertiaAtX;
            }
            break;
        case kCircularPipe:  // circular pipe; d is the wall thickness
            if (ei_and_width_constant && d_slope == 0.0) {
                take_top_point(sec.ElasticWidthTop);
            } else {
                const double inner = w - 2.0 * d;
                p.PileWidthAtX = w;
                p.PileAreaAtX = kQuarterPi * (w * w - inner * inner);
                p.PileInertiaAtX = kPiOver64 * (Fourth_Power(w) - Fourth_Power(inner));
                p.PileEIAtX = E * p.PileInertiaAtX;
            }
            break;
        case kStrongHPile:  // strong-axis H-pile: the flange faces the soil
            take_h_pile(sec.ElasticWidthTop);
            break;
        case kWeakHPile:  // weak-axis H-pile: the section depth faces the soil
            take_h_pile(sec.ElasticDepthTop);
            break;
        case kEmbeddedPole:  // embedded circular pole: the soil sees the drilled hole
            if (ei_and_width_constant) {
                take_top_point(sec.SectionDiameter);
            } else {
                p.PileWidthAtX = sec.SectionDiameter;
                p.PileEIAtX = E * p.PileInertiaAtX;  // inertia and area as interpolated
            }
            // The pole width keeps its interpolated value: a tapered pole's
            // extreme fibre lies at half its width at this depth, not at the head.
            break;
        default:
            break;  // the interpolated values stand
    }
}

// Integral of the piecewise-linear load table over [a, b] (a < b); zero
// outside the table. A step (two points at one depth) adds nothing itself.
double Load_Integral(int n, double a, double b) {
    const auto& Z = PileHeadLoadCases.XDistLoadDepth;
    const auto& q = PileHeadLoadCases.DistLoadIntensity;
    double sum = 0.0;
    for (int k = 1; k < n; ++k) {
        const double z1 = Z(k), z2 = Z(k + 1);
        if (!(z2 > z1)) continue;
        const double lo = std::max(a, z1), hi = std::min(b, z2);
        if (!(hi > lo)) continue;
        const double q_lo = q(k) + (q(k + 1) - q(k)) / (z2 - z1) * (lo - z1);
        const double q_hi = q(k) + (q(k + 1) - q(k)) / (z2 - z1) * (hi - z1);
        sum += (q_lo + q_hi) / 2.0 * (hi - lo);
    }
    return sum;
}

}  // namespace

void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept) {
    if (y1 == y2) {
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

void Compute_Pile_Properties_At_Depth(double x) {
    const auto& t = PileSectionTable;
    const int N = Section_Points();
    if (N < 1) return;  // no depth table: nothing to look up
    int i = 0;
    for (int k = 2; k <= N; ++k) {
        if (t.XSectionPointDepth(k) >= x) {
            i = k;
            break;
        }
    }
    if (i == 0 || x == t.XSectionPointDepth(N)) {
        Take_Table_Point(N);
        return;
    }
    if (x == t.XSectionPointDepth(i)) {
        Take_Table_Point(i);
        return;
    }
    const double x0 = t.XSectionPointDepth(i - 1);
    const double dX = t.XSectionPointDepth(i) - x0;
    const double s = x - x0;
    auto interpolate = [&](const SectionPointArray& v) { return v(i - 1) + (v(i) - v(i - 1)) / dX * s; };
    auto& p = PileNodes;
    p.PileWidthAtX = interpolate(t.SectionPointWidth);
    p.PilePoleWidthAtX = interpolate(t.SectionPointPoleWidth);
    p.PileInertiaAtX = interpolate(t.SectionPointInertia);
    p.PileAreaAtX = interpolate(t.SectionPointArea);
    const double ei_top = t.SectionPointModulus(i - 1) * t.SectionPointInertia(i - 1);
    const double ei_bottom = t.SectionPointModulus(i) * t.SectionPointInertia(i);
    p.PileEIAtX = ei_top + (ei_bottom - ei_top) / dX * s;

    const int n = i / 2;  // the section whose bottom point is i
    if (Is_EI_Given(t.Section(n).i_Section_Type_Input)) Apply_Elastic_Shape(n, i, x);
}

namespace {

// The lookup of node i's properties made afresh, and kept where keeping is
// on: out of line, so that a kept node's return needs no frame.
[[gnu::noinline]] void Look_Up_Node_Properties(int i, double x) {
    const PileNodesRecord& p = PileNodes;
    Compute_Pile_Properties_At_Depth(x);
    // Without a depth table the lookup changes nothing, and nothing is kept.
    if (Section_Points() < 1) return;
    KeptNodeProperties* kept = g_node_properties.Take(i, {DepthBits(x)});
    if (kept == nullptr) return;
    *kept = {.width = p.PileWidthAtX,
             .pole_width = p.PilePoleWidthAtX,
             .inertia = p.PileInertiaAtX,
             .area = p.PileAreaAtX,
             .EI = p.PileEIAtX};
}

}  // namespace

void Compute_Pile_Properties_At_Node(int i) {
    PileNodesRecord& p = PileNodes;
    const double x = p.XNode(i);
    if (const KeptNodeProperties* kept = g_node_properties.Find(i, {DepthBits(x)})) {
        p.PileWidthAtX = kept->width;
        p.PilePoleWidthAtX = kept->pole_width;
        p.PileInertiaAtX = kept->inertia;
        p.PileAreaAtX = kept->area;
        p.PileEIAtX = kept->EI;
        return;
    }
    Look_Up_Node_Properties(i, x);
}

void Keep_Pile_Properties_At_Nodes(bool keep) { g_node_properties.Start(keep); }

double fn_DistLoad_at_DepthX(double x) {
    const int n = std::min(PileHeadLoadCases.i_Dist_Load_Points, kMaxDistLoadPoints);
    if (n <= 0) return 0.0;
    const auto& Z = PileHeadLoadCases.XDistLoadDepth;
    const double h = PileNodes.HIncrement;
    const double L = PileNodes.XPileLength;
    const double lo = std::max(0.0, x - h / 2.0);
    const double hi = std::min(L, x + h / 2.0);
    if (Z(1) >= hi || lo > Z(n)) return 0.0;
    // The share of the node, cut to the table (a table starting above the
    // head counts only from the head down).
    const double a = std::max(lo, Z(1));
    const double b = std::min(hi, Z(n));
    if (!(b > a)) return 0.0;
    const double integral = Load_Integral(n, a, b);
    const bool end_node = x == 0.0 || x == L;
    return integral / (end_node ? h / 2.0 : h);
}

void Assign_Nodes_To_Sections(int number_of_nodes) {
    auto& t = PileSectionTable;
    const int sections = std::min(t.i_Number_of_Sections, kMaxSections);
    // Nothing to assign without sections or nodes (the driver always has both).
    if (sections < 1 || number_of_nodes < 1 || number_of_nodes > kMaxNodeSlots) return;
    if (sections == 1) {
        for (int j = 1; j <= kNodeSlots; ++j) t.i_SectionOfNode(j) = 1;
        t.i_FirstNodeOfSection(1) = 1;
        t.i_LastNodeOfSection(1) = number_of_nodes;
        return;
    }
    t.i_SectionOfNode(1) = 1;
    for (int j = 2; j <= number_of_nodes; ++j) {
        const double x = PileNodes.XNode(j);
        for (int s = 1; s <= sections; ++s) {
            if (t.XSectionPointDepth(2 * s - 1) < x && x <= t.XSectionPointDepth(2 * s)) t.i_SectionOfNode(j) = s;
        }
    }
    t.i_LastNodeOfSection(sections) = number_of_nodes;
    t.i_FirstNodeOfSection(1) = 1;
    for (int j = 2; j <= number_of_nodes - 1; ++j) {
        const int s = t.i_SectionOfNode(j);
        const int u = t.i_SectionOfNode(j + 1);
        if (s == u) continue;
        // A node that lies in no section keeps an older entry; only a valid
        // section number may index the node ranges.
        if (t.i_LastNodeOfSection.in_range(s)) t.i_LastNodeOfSection(s) = j;
        if (t.i_FirstNodeOfSection.in_range(u)) t.i_FirstNodeOfSection(u) = j + 1;
    }
}

void Discretize_Pile() {
    PileNodesRecord& p = PileNodes;
    const int m = RunOptions.i_Pile_Increments;
    p.HIncrement = p.XPileLength / m;
    p.i_Number_of_Nodes = m + 1;
    for (int i = 1; i <= p.i_Number_of_Nodes; ++i) p.XNode(i) = (i - 1) * p.HIncrement;
    if (p.XNode(p.i_Number_of_Nodes) != p.XPileLength) p.XNode(p.i_Number_of_Nodes) = p.XPileLength;
}

bool Check_Pile_Length() {
    const double length = PileNodes.XPileLength;
    if (std::isfinite(length) && length > 0.0) return true;
    Stop_Input_Error(kInputErrorUnreadable,
                     {"Problem:  The pile length, the sum of the lengths of the pile sections, is not greater than zero.",
                      "Solution: Give the pile sections lengths whose sum is greater than zero."});
    return false;
}

}  // namespace tovak
