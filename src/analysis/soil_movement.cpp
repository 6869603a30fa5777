/*
** Lateral soil movement at the nodes: the movement profile interpolated
** linearly at every node depth. Nodes above the first or below the last
** profile depth get no movement. The soil criteria act on the deflection
** relative to it, the type-5 pile head adds node 1's movement to the given
** deflection, and the case report reads it for the soil reaction.
*/
#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/soil_movement_profile.h"

namespace tovak {
namespace {

// Two profile points closer than this count as one depth.
constexpr double kSameDepth = 1e-5;

}  // namespace

// Writes YSoilNode(1 .. number_of_nodes) from SoilMovementProfile (depths
// ascending). Does nothing unless the profile holds at least two points.
void Assign_Soil_Movement_To_Nodes(int number_of_nodes) {
    const SoilMovementProfileRecord& s = SoilMovementProfile;
    PileNodesRecord& p = PileNodes;
    const int n = std::min(s.i_Soil_Movement_Points, kMaxSoilMovementPoints);
    if (n < 2) return;
    const int v = std::min(number_of_nodes, kMaxNodeSlots);
    const double first = s.XSoilMovementDepth(1), last = s.XSoilMovementDepth(n);
    int j = 2;  // only moves forward: the nodes come in ascending depth
    for (int i = 1; i <= v; ++i) {
        const double d = p.XNode(i);
        if (d < first || d > last) {
            p.YSoilNode(i) = 0.0;
            continue;
        }
        while (j < n && d > s.XSoilMovementDepth(j)) ++j;
        const double x0 = s.XSoilMovementDepth(j - 1), x1 = s.XSoilMovementDepth(j);
        const double m0 = s.SoilMovement(j - 1), m1 = s.SoilMovement(j);
        if (std::fabs(x1 - x0) < kSameDepth)
            p.YSoilNode(i) = (m0 + m1) / 2.0;
        else
            p.YSoilNode(i) = m0 + (d - x0) * (m1 - m0) / (x1 - x0);
    }
}

}  // namespace tovak
