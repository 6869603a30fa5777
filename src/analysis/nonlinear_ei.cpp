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
*/
#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/node_results.h"
#include "analysis/node_section.h"
#include "analysis/nonlinear_ei.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/unit_factors.h"

namespace tovak {
namespace {

// Number of readable points of the table (d, t), or 0 when there is none.
int Table_Points(int d, int t) {
    if (d < 1 || d > kMaxCurveSections || t < 1 || t > kMaxCurveThrusts) return 0;
    const int n = MomentCurvatureTables.i_Curve_Points(d, t);
    return (n >= 1 && n <= kMaxCurvePoints) ? n : 0;
}

// |y''| of node i in the current solution; 0 at the tip.
double Node_Curvature(int i) {
    const PileNodesRecord& pn = PileNodes;
    const NodeArray& y = pn.YNode;
    const double h2 = pn.HIncrement * pn.HIncrement;
    if (i == pn.i_Number_of_Nodes) return 0.0;
    if (i == 1) return std::fabs((y(2) - 2.0 * y(1) + pn.YNode0) / h2);
    return std::fabs((y(i + 1) - 2.0 * y(i) + y(i - 1)) / h2);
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

}  // namespace

double fn_EI_at_Node(int i, int d, int t) {
    PileNodesRecord& pn = PileNodes;
    if (i < 1 || i > pn.i_Number_of_Nodes || i > kMaxNodes) return 0.0;
    const int n = Table_Points(d, t);
    if (n == 0) return pn.EINode(i);  // nothing to look up

    const MomentCurvatureTablesRecord& mc = MomentCurvatureTables;
    auto M = [&](int j) { return mc.CurveMoment(d, t, j); };
    auto C = [&](int j) { return mc.CurveCurvature(d, t, j); };
    // US tables hold kip-in and kip-in^2; the solution works in lb-in and lb-in^2.
    const double scale = US() ? kPoundsPerKip : 1.0;

    // 1.-3. Below the first point the initial stiffness holds.
    if (std::fabs(pn.MNode(i)) <= M(1)) return mc.CurveEI(d, t, 1) * scale;
    const double phi = Node_Curvature(i);
    if (phi <= C(1)) return mc.CurveEI(d, t, 1) * scale;
    // 4. Beyond the last point the moment stays at the last one's.
    if (phi >= C(n)) {
        pn.b_Plastic_Node(i) = true;
        return M(n) / phi * scale;
    }
    // 5. A pair with C(j) < phi <= C(j + 1) exists, since C(1) < phi < C(n),
    // unless the table or the curvature holds a value that is not a number
    // (every comparison then fails): a one-point table keeps its stiffness,
    // and the search never leaves the table.
    if (n == 1) return mc.CurveEI(d, t, 1) * scale;
    int j = n - 1;
    for (int k = 1; k <= n - 1; ++k) {
        if (C(k) < phi && phi <= C(k + 1)) {
            j = k;
            break;
        }
    }
    double Mi = M(j);
    if (M(j + 1) != M(j)) Mi = M(j) + (M(j + 1) - M(j)) * (phi - C(j)) / (C(j + 1) - C(j));
    return Mi / phi * scale;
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

    int d = 0;  // table section of the previous node
    for (int i = 1; i <= v; ++i) {
        // 1. Elastic sections keep the stiffness the caller set.
        const int type = Section_Type_Of_Node(i);
        if (type == kElasticSection) continue;
        // 2. The table section follows the depth, not the node's section number.
        const int at_depth = Table_Section_At_Depth(pn.XNode(i));
        if (at_depth != 0) d = at_depth;
        // 3. Node moment, in the table's unit.
        Compute_Node_Results(i);
        double moment = std::fabs(pn.MNode(i));
        if (us) {
            pn.MNode(i) = pn.MNode(i) / kPoundsPerKip;
            moment = moment / kPoundsPerKip;
        }
        pn.b_Plastic_Node(i) = false;
        const int points = thrust_ok ? Table_Points(d, t) : 0;
        // 4.
        const double Mref = points > 0 ? std::max(MomentCurvatureTables.CurveMoment(d, t, 1), moment) : moment;

        if (type == kElasticPlasticSection) {
            // 5. Elastic up to the capacity, then the capacity over the curvature.
            const double elastic = pn.PileEIAtX;  // from the property lookup of the node results
            const double Mp = us ? pn.McapNode(i) / kPoundsPerKip : pn.McapNode(i);
            // A capacity of 0 (or one never set) would make the stiffness 0
            // and leave the pile without bending resistance: it never yields.
            if (Mp > Mref || Mp == 0.0) {
                pn.EINode(i) = elastic;
            } else {
                const double phi = Node_Curvature(i);
                if (i == v || phi == 0.0) {
                    pn.EINode(i) = elastic;
                } else {
                    pn.EINode(i) = std::fabs(Mp / phi) * scale;
                    pn.b_Plastic_Node(i) = true;
                }
            }
            continue;
        }

        // 6. The table of thrust t, interpolated toward thrust t + 1.
        if (!thrust_ok) continue;
        const double E1 = fn_EI_at_Node(i, d, t);
        pn.EINode(i) = E1;
        if (t < thrusts && P > T(1)) {
            const double E2 = fn_EI_at_Node(i, d, t + 1);
            pn.EINode(i) = E2 - (E2 - E1) * (T(t + 1) - P) / (T(t + 1) - T(t));
        }
    }
}

}  // namespace tovak
