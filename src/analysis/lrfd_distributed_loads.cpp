/*
** Distributed lateral loads of an LRFD run at the nodes. The unfactored loads
** of all loading groups are integrated over each node's tributary length and
** summed by load type (QLoadTypeNode); a combination's node load is the sum of
** the 13 type loads times the combination's load factors. The per-type sums
** do not depend on the combination: they are rebuilt, and their report tables
** printed again, for every combination.
*/
#include <algorithm>
#include <array>
#include <string_view>

#include "analysis/analysis.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// Names of the load types in the report tables, 30 characters each.
constexpr std::array<std::string_view, kLrfdLoadTypes> kLoadTypeNames = {
    "Dead Loads                    ", "Live Loads                    ", "Earthquake Loads              ",
    "Impact Loads                  ", "Wind Loads                    ", "Water Loads                   ",
    "Ice Loads                     ", "Horizontal Soil Pressures     ", "Live Roof Loads               ",
    "Rain Loads                    ", "Snow Loads                    ", "Temperature Loads             ",
    "Special Loads                 "};

// Integral over [from, to] of loading group g's load: the piecewise-linear
// function through its points (ascending depths), zero outside them. A step
// (two points at one depth) has no length, so each side of it integrates its
// own value.
double Integrate_Group_Load(int g, double from, double to) {
    const LrfdTablesRecord& t = LrfdTables;
    const int n = std::min(t.i_Lrfd_Dist_Points(g), kMaxLrfdDistPoints);
    if (n < 1) return 0.0;
    if (to <= t.LrfdDistDepth(1, g) || from > t.LrfdDistDepth(n, g)) return 0.0;
    double sum = 0.0;
    for (int p = 1; p < n; ++p) {
        const double x0 = t.LrfdDistDepth(p, g), x1 = t.LrfdDistDepth(p + 1, g);
        const double a = std::max(from, x0), b = std::min(to, x1);
        if (!(b > a)) continue;
        const double q0 = t.LrfdDistLoad(p, g), q1 = t.LrfdDistLoad(p + 1, g);
        const double slope = (q1 - q0) / (x1 - x0);
        const double qa = q0 + (a - x0) * slope, qb = q0 + (b - x0) * slope;
        sum += (qa + qb) / 2.0 * (b - a);
    }
    return sum;
}

bool Type_Loads_Pile(int m, int v) {
    for (int i = 1; i <= v; ++i)
        if (LrfdTables.QLoadTypeNode(i, m) != 0.0) return true;
    return false;
}

void Print_Type_Table(int m, int v) {
    const PileNodesRecord& p = PileNodes;
    Write_Layout(Report, "(//,'Distributed Lateral Loads for LRFD:',/,'-----------------------------------',/)");
    Write_Layout(Report, "(/,'Sums of Distributed Lateral Load Per Unit Length due to ',A,/)",
                 kLoadTypeNames[static_cast<std::size_t>(m - 1)]);
    Write_Layout(Report, "('   Depth     Distributed Load',/,T5,A,T19,A,/,'----------   ----------------')",
                 UnitLabels.LengthLabel, UnitLabels.ForcePerLengthLabel.trimmed());
    for (int i = 1; i <= v; ++i) {
        const double q = LrfdTables.QLoadTypeNode(i, m);
        if (q != 0.0) Write_Layout(Report, "(F10.2,TR3,F10.2)", p.XNode(i), q);
    }
    Write_Layout(Report, "(/)");
}

}  // namespace

// Rebuilds QLoadTypeNode for nodes 1 .. i_Number_of_Nodes from the loading
// groups of LrfdTables and prints one table per load type that loads the
// pile. Groups of a type outside 1 .. 13 load nothing. Never fails.
void Compute_LRFD_Distributed_Loads() {
    LrfdTablesRecord& t = LrfdTables;
    const PileNodesRecord& p = PileNodes;
    t.QLoadTypeNode.fill(0.0);
    const int v = std::min(p.i_Number_of_Nodes, kLrfdNodeSlots);
    const double h = p.HIncrement, L = p.XPileLength;
    if (v < 2 || !(h > 0.0)) return;
    const int groups = std::min(t.i_Number_of_LRFD_Loads, kMaxLrfdLoads);
    for (int m = 1; m <= kLrfdLoadTypes; ++m) {
        for (int g = 1; g <= groups; ++g) {
            if (t.LrfdLoadType(g) != m || t.i_Lrfd_Dist_Points(g) < 1) continue;
            for (int i = 1; i <= v; ++i) {
                const double from = std::max(0.0, p.XNode(i) - h / 2.0);
                const double to = std::min(L, p.XNode(i) + h / 2.0);
                t.QLoadTypeNode(i, m) += Integrate_Group_Load(g, from, to);
            }
        }
    }
    // Per unit length: the end nodes carry half a tributary length.
    for (int m = 1; m <= kLrfdLoadTypes; ++m) {
        t.QLoadTypeNode(1, m) /= h / 2.0;
        t.QLoadTypeNode(v, m) /= h / 2.0;
        for (int i = 2; i <= v - 1; ++i) t.QLoadTypeNode(i, m) /= h;
    }
    for (int m = 1; m <= kLrfdLoadTypes; ++m)
        if (Type_Loads_Pile(m, v)) Print_Type_Table(m, v);
}

// The factored distributed load per unit length at node i in combination c;
// 0 for a node or combination outside the tables.
double fn_Factored_DistLoad_at_Node(int i, int c) {
    const LrfdTablesRecord& t = LrfdTables;
    if (i < 1 || i > kLrfdNodeSlots || c < 1 || c > kMaxLrfdCombinations) return 0.0;
    double q = 0.0;
    for (int m = 1; m <= kLrfdLoadTypes; ++m) q += t.LoadFactor(m, c) * t.QLoadTypeNode(i, m);
    return q;
}

}  // namespace tovak
