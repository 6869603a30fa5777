// Soil movement at the nodes: linear interpolation of the profile, no
// movement outside it, near-coincident points averaged, a one-point profile
// left alone.
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/soil_movement_profile.h"

namespace tovak {
namespace {

// Checks the soil movement assigned to pile nodes against values worked out by hand. Movements
// copies a profile and node depths into the shared global records, runs the assignment and returns
// the value left at each node. Both tests go through it, so neither depends on what the records
// held before.
struct Point {
    double depth, movement;
};

std::vector<double> Movements(const std::vector<Point>& profile, const std::vector<double>& depths) {
    SoilMovementProfile = SoilMovementProfileRecord{};
    SoilMovementProfile.i_Soil_Movement_Points = static_cast<int>(profile.size());
    for (std::size_t j = 0; j < profile.size(); ++j) {
        // The records count from 1 and the vectors from 0, hence the shift by one.
        SoilMovementProfile.XSoilMovementDepth(static_cast<int>(j + 1)) = profile[j].depth;
        SoilMovementProfile.SoilMovement(static_cast<int>(j + 1)) = profile[j].movement;
    }
    PileNodes = PileNodesRecord{};
    const int n = static_cast<int>(depths.size());
    PileNodes.i_Number_of_Nodes = n;
    for (int i = 1; i <= n; ++i) {
        PileNodes.XNode(i) = depths[static_cast<std::size_t>(i - 1)];
        // No expected movement equals -99, so a node that keeps it was not written; a node outside
        // the profile must change to 0.
        PileNodes.YSoilNode(i) = -99.0;  // to show what is written
    }
    Assign_Soil_Movement_To_Nodes(n);
    std::vector<double> out;
    for (int i = 1; i <= n; ++i) out.push_back(PileNodes.YSoilNode(i));
    return out;
}

TEST(SoilMovement, InterpolatedAtTheNodes) {
    struct Case {
        const char* what;
        std::vector<Point> profile;
        std::vector<double> depths, expected;
    };
    // In the first case movement falls by 2.0 over 20, so depth 10 gives 2.0 - 5 * 0.1 = 1.5.
    const Case cases[] = {
        {"two points covering part of the pile", {{5, 2.0}, {25, 0.0}},
         {0, 5, 10, 15, 20, 25, 30}, {0.0, 2.0, 1.5, 1.0, 0.5, 0.0, 0.0}},
        {"three points: the point index moves on", {{5, 2.0}, {15, 1.0}, {25, 3.0}},
         {0, 5, 10, 15, 20, 25, 30}, {0.0, 2.0, 1.5, 1.0, 2.0, 3.0, 0.0}},
        {"a step: two points closer than 1e-5 are averaged between them",
         {{0, 1.0}, {10, 1.0}, {10.000001, 3.0}, {20, 3.0}},
         {0, 10, 10.0000005, 15, 20}, {1.0, 1.0, 2.0, 3.0, 3.0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = Movements(c.profile, c.depths);
        // Each case needs as many expected values as depths, since expected is indexed by node.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.expected[i]) << c.what << ", node " << i + 1;
    }
}

TEST(SoilMovement, OnePointProfileChangesNothing) {
    const std::vector<double> got = Movements({{0, 1.0}}, {0, 5, 10});
    // Even the node at depth 0, level with the single point, keeps the marker.
    for (double m : got) EXPECT_EQ(m, -99.0);
}

}  // namespace
}  // namespace tovak
