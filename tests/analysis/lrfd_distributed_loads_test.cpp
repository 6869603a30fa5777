// LRFD distributed loads at the nodes: the loading groups integrated over
// each node's tributary length and summed by load type, the report table of
// every type that loads the pile, and the factored load of a combination.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// Pile of 100 length units, 10 increments (h = 10), US customary labels.
class LrfdDistributedLoads : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        OutputChannelsTest::SetUp();
        Set_Unit_Labels(kUnitsUS);
        PileNodes = PileNodesRecord{};
        PileNodes.i_Number_of_Nodes = 11;
        PileNodes.XPileLength = 100.0;
        PileNodes.HIncrement = 10.0;
        for (int i = 1; i <= 11; ++i) PileNodes.XNode(i) = (i - 1) * 10.0;
        LrfdTables = LrfdTablesRecord{};
    }
    void Add_Group(int type, const std::vector<std::pair<double, double>>& points) {
        const int g = ++LrfdTables.i_Number_of_LRFD_Loads;
        LrfdTables.LrfdLoadType(g) = type;
        LrfdTables.i_Lrfd_Dist_Points(g) = static_cast<int>(points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            LrfdTables.LrfdDistDepth(static_cast<int>(p + 1), g) = points[p].first;
            LrfdTables.LrfdDistLoad(static_cast<int>(p + 1), g) = points[p].second;
        }
    }
    static double Q(int node, int type) { return LrfdTables.QLoadTypeNode(node, type); }
};

TEST_F(LrfdDistributedLoads, TributaryAveragesByLoadType) {
    Add_Group(1, {{0, 5.0}, {100, 5.0}});    // constant over the pile
    Add_Group(1, {{0, 0.0}, {100, 10.0}});   // linear, q = x / 10, same type: summed
    Add_Group(2, {{25, 4.0}, {100, 4.0}});   // starts at the edge of node 3's segment [15, 25]
    Add_Group(3, {{22, 4.0}, {100, 4.0}});   // starts inside node 3's segment
    Add_Group(5, {{0, 1.0}, {50, 1.0}, {50, 3.0}, {100, 3.0}});  // a step at node 6
    Add_Group(13, {{0, 0.0}, {100, 0.0}});   // all zero: no table
    Add_Group(14, {{0, 7.0}, {100, 7.0}});   // no such type: loads nothing
    Compute_LRFD_Distributed_Loads();

    for (int i = 1; i <= 11; ++i) {
        const double x = (i - 1) * 10.0;
        // Linear load: exact x / 10 inside; the head averages [0, 5] and the tip [95, 100].
        const double linear = i == 1 ? 0.25 : i == 11 ? 9.75 : x / 10.0;
        EXPECT_DOUBLE_EQ(Q(i, 1), 5.0 + linear) << i;
        EXPECT_DOUBLE_EQ(Q(i, 2), x >= 30 ? 4.0 : 0.0) << i;
        EXPECT_DOUBLE_EQ(Q(i, 3), x >= 30 ? 4.0 : x == 20 ? 1.2 : 0.0) << i;
        EXPECT_DOUBLE_EQ(Q(i, 5), x < 50 ? 1.0 : x == 50 ? 2.0 : 3.0) << i;
        EXPECT_EQ(Q(i, 13), 0.0);
    }

    // Factored: 1.25 DL + 1.75 LL + 0.5 W at node 5 (x = 40); the EQ type gets factor 0.
    LrfdTables.LoadFactor(1, 2) = 1.25;
    LrfdTables.LoadFactor(2, 2) = 1.75;
    LrfdTables.LoadFactor(5, 2) = 0.5;
    EXPECT_DOUBLE_EQ(fn_Factored_DistLoad_at_Node(5, 2), 1.25 * 9.0 + 1.75 * 4.0 + 0.5 * 1.0);
    EXPECT_EQ(fn_Factored_DistLoad_at_Node(5, 1), 0.0);

    // Four types load the pile: four tables, in type order.
    const std::vector<std::string> report = Lines(Report);
    std::vector<std::string> sums;
    for (const std::string& l : report)
        if (l.rfind("Sums of Distributed", 0) == 0) sums.push_back(l);
    const std::string head = "Sums of Distributed Lateral Load Per Unit Length due to ";
    EXPECT_EQ(sums, (std::vector<std::string>{head + "Dead Loads                    ",
                                              head + "Live Loads                    ",
                                              head + "Earthquake Loads              ",
                                              head + "Wind Loads                    "}));
}

TEST_F(LrfdDistributedLoads, TableOfOneTypeAndRebuiltAtEveryCall) {
    Add_Group(2, {{25, 4.0}, {100, 4.0}});
    Compute_LRFD_Distributed_Loads();
    Compute_LRFD_Distributed_Loads();  // every combination: the same sums, the table again
    EXPECT_DOUBLE_EQ(Q(11, 2), 4.0);
    const std::vector<std::string> table = {
        "",
        "",
        "Distributed Lateral Loads for LRFD:",
        "-----------------------------------",
        "",
        "",
        "Sums of Distributed Lateral Load Per Unit Length due to Live Loads                    ",
        "",
        "   Depth     Distributed Load",
        "    in            lb/in",
        "----------   ----------------",
        "     30.00         4.00",
        "     40.00         4.00",
        "     50.00         4.00",
        "     60.00         4.00",
        "     70.00         4.00",
        "     80.00         4.00",
        "     90.00         4.00",
        "    100.00         4.00",
        "",
        "",
    };
    std::vector<std::string> twice = table;
    twice.insert(twice.end(), table.begin(), table.end());
    EXPECT_EQ(Lines(Report), twice);
}

}  // namespace
}  // namespace tovak
