// Nonlinear bending-stiffness update: the secant stiffness from the
// moment-curvature tables, interpolated between thrusts; elastic and
// elastic-plastic sections; plastic nodes; US customary scaling; tables that
// cannot be read.
#include <cmath>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "support/beam_on_foundation.h"
#include "analysis/nonlinear_ei.h"
#include "engine/fast_paths.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"

namespace tovak {
namespace {

constexpr double kEI = 2.0e5;

// Curves of section s: thrust 1 (100) and thrust 2 (300), three points each,
// stiffness = moment / curvature, scaled by `unit` (1 in SI).
void Set_Tables(int s, double unit = 1.0) {
    const double C[3] = {0.001, 0.002, 0.004};
    const double M1[3] = {200, 300, 360};
    const double M2[3] = {180, 250, 300};
    for (int k = 1; k <= 3; ++k) {
        MomentCurvatureTables.CurveCurvature(s, 1, k) = C[k - 1];
        MomentCurvatureTables.CurveMoment(s, 1, k) = M1[k - 1] * unit;
        MomentCurvatureTables.CurveEI(s, 1, k) = M1[k - 1] * unit / C[k - 1];
        MomentCurvatureTables.CurveCurvature(s, 2, k) = C[k - 1];
        MomentCurvatureTables.CurveMoment(s, 2, k) = M2[k - 1] * unit;
        MomentCurvatureTables.CurveEI(s, 2, k) = M2[k - 1] * unit / C[k - 1];
    }
    MomentCurvatureTables.i_Curve_Points(s, 1) = 3;
    MomentCurvatureTables.i_Curve_Points(s, 2) = 3;
    AxialThrustList.i_Number_of_Thrusts = 2;
    AxialThrustList.AxialThrust(1) = 100.0;
    AxialThrustList.AxialThrust(2) = 300.0;
}

// A pile bent to the constant curvature phi: y = phi x^2 / 2, the imaginary
// nodes included. Every node (the tip excepted) then carries M = EI phi.
void Set_Up_Bent_Pile(double phi, double EI = kEI) {
    // The shape of an elastic section decides the elastic stiffness the
    // property lookup gives: none is left from an earlier test.
    PileSectionTable.Section(1) = PileSectionRecord{};
    test::UniformPile p;
    p.EI = EI;
    test::Set_Up_Uniform_Pile(40, p);
    PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    for (int i = 1; i <= pn.i_Number_of_Nodes + 1; ++i) pn.YNode(i) = phi * std::pow((i - 1) * h, 2) / 2;
    pn.YNode0 = phi * h * h / 2;
    pn.YNodeMinus1 = phi * 4 * h * h / 2;
    pn.i_Head_Load_Type = kHeadShearMoment;
    Set_Tables(1);
}

// The elastic stiffness the pile-property lookup gives (depth table and current value).
void Set_Property_EI(double EI) {
    PileNodes.PileEIAtX = EI;
    for (int k = 1; k <= PileSectionTable.i_Section_Points; ++k)
        PileSectionTable.SectionPointModulus(k) = EI / PileSectionTable.SectionPointInertia(k);
}

// Secant stiffness of a table at curvature 0.003 (between points 2 and 3).
constexpr double kEIThrust1 = 330.0 / 0.003;  // M = 300 + (360 - 300) / 2
constexpr double kEIThrust2 = 275.0 / 0.003;  // M = 250 + (300 - 250) / 2

TEST(UpdateNonlinearEI, InterpolatesBetweenTwoThrusts) {
    struct Case {
        const char* name;
        int t;
        double P, expected;
    };
    const Case cases[] = {
        {"between the thrusts: a quarter of the way from thrust 1", 1, 150.0, kEIThrust2 + (kEIThrust1 - kEIThrust2) * 0.75},
        {"at the first thrust: its table alone", 1, 100.0, kEIThrust1},
        {"below the first thrust: no extrapolation", 1, 50.0, kEIThrust1},
        {"at the last thrust: its table alone", 2, 300.0, kEIThrust2},
        {"above the last thrust: no extrapolation", 2, 400.0, kEIThrust2},
    };
    for (const Case& c : cases) {
        Set_Up_Bent_Pile(0.003);
        Update_Nonlinear_EI(c.t, c.P);
        const int v = PileNodes.i_Number_of_Nodes;
        for (int i = 1; i < v; ++i) EXPECT_NEAR(PileNodes.EINode(i), c.expected, 1e-9 * c.expected) << c.name << ", node " << i;
        // The tip carries no moment: the initial stiffness of the curves.
        const double tip = c.P > 100.0 && c.t == 1 ? 1.8e5 + (2.0e5 - 1.8e5) * 0.75 : (c.t == 1 ? 2.0e5 : 1.8e5);
        EXPECT_NEAR(PileNodes.EINode(v), tip, 1e-9 * tip) << c.name;
        EXPECT_FALSE(PileNodes.b_Plastic_Node(v / 2)) << c.name;
    }
}

// A table of one point whose curvature is not a number (the curve of a
// section that could not be computed) fails every comparison of the lookup:
// the search must stay inside the table (it read point 0 before) and keep
// the table's stiffness.
TEST(UpdateNonlinearEI, TableOfValuesThatAreNotNumbersStaysInsideTheTable) {
    const double nan = std::nan("");
    Set_Up_Bent_Pile(0.003);
    const int mid = PileNodes.i_Number_of_Nodes / 2;
    MomentCurvatureTables.i_Curve_Points(1, 1) = 1;
    MomentCurvatureTables.CurveMoment(1, 1, 1) = 0.0;
    MomentCurvatureTables.CurveCurvature(1, 1, 1) = nan;
    MomentCurvatureTables.CurveEI(1, 1, 1) = 5.0e4;
    EXPECT_EQ(fn_EI_at_Node(mid, 1, 1), 5.0e4);
}

TEST(UpdateNonlinearEI, TableLookupByMomentAndCurvature) {
    struct Case {
        const char* name;
        double phi, EI;  // curvature of the pile, stiffness before the update (moment = EI phi)
        double expected;
        bool plastic;
    };
    const Case cases[] = {
        {"no deflection: the initial stiffness", 0.0, kEI, 2.0e5, false},
        {"moment at the first point: the initial stiffness", 0.001, 2.0e5, 2.0e5, false},
        {"curvature below the first point: the initial stiffness", 0.0005, 5.0e5, 2.0e5, false},
        {"on a curve point", 0.002, kEI, 300.0 / 0.002, false},
        {"between points", 0.003, kEI, kEIThrust1, false},
        {"beyond the last point: last moment over curvature, plastic", 0.005, kEI, 360.0 / 0.005, true},
        {"far beyond: the stiffness keeps falling", 0.05, kEI, 360.0 / 0.05, true},
    };
    for (const Case& c : cases) {
        Set_Up_Bent_Pile(c.phi, c.EI);
        Update_Nonlinear_EI(1, 50.0);
        const int mid = PileNodes.i_Number_of_Nodes / 2;
        EXPECT_NEAR(PileNodes.EINode(mid), c.expected, 1e-9 * c.expected) << c.name;
        EXPECT_EQ(PileNodes.b_Plastic_Node(mid), c.plastic) << c.name;
        EXPECT_NEAR(fn_EI_at_Node(mid, 1, 1), c.expected, 1e-9 * c.expected) << c.name;
    }
}

TEST(UpdateNonlinearEI, ElasticSectionKeepsItsStiffness) {
    Set_Up_Bent_Pile(0.003, 1.234e5);
    PileSectionTable.Section(1).i_Section_Type_Input = kElasticSection;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.MNode(i) = -1.0;
    Update_Nonlinear_EI(1, 150.0);
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        EXPECT_EQ(PileNodes.EINode(i), 1.234e5) << "node " << i;
        EXPECT_EQ(PileNodes.MNode(i), -1.0) << "node " << i;  // skipped altogether
    }
}

TEST(UpdateNonlinearEI, ElasticPlasticSectionYieldsAtItsCapacity) {
    struct Case {
        const char* name;
        double capacity, expected;
        bool plastic;
    };
    // Moment EI phi = 1.7e5 x 0.003 = 510 at every node but the tip.
    const Case cases[] = {
        {"below the capacity: the elastic stiffness of the pile properties", 1000.0, kEI, false},
        {"moment just above the capacity: capacity over curvature", 505.0, 505.0 / 0.003, true},
        {"moment well above the capacity", 400.0, 400.0 / 0.003, true},
        {"capacity 0 (none set): never yields, never a stiffness of 0", 0.0, kEI, false},
    };
    for (const Case& c : cases) {
        Set_Up_Bent_Pile(0.003, 1.7e5);
        Set_Property_EI(kEI);
        PileSectionTable.Section(1).i_Section_Type_Input = kElasticPlasticSection;
        for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.McapNode(i) = c.capacity;
        Update_Nonlinear_EI(1, 150.0);
        const int v = PileNodes.i_Number_of_Nodes;
        for (int i = 1; i < v; ++i) {
            EXPECT_NEAR(PileNodes.EINode(i), c.expected, 1e-9 * c.expected) << c.name << ", node " << i;
            EXPECT_EQ(PileNodes.b_Plastic_Node(i), c.plastic) << c.name << ", node " << i;
        }
        // The tip keeps the elastic stiffness whatever its moment.
        EXPECT_EQ(PileNodes.EINode(v), kEI) << c.name;
        EXPECT_FALSE(PileNodes.b_Plastic_Node(v)) << c.name;
    }
}

TEST(UpdateNonlinearEI, ElasticPlasticNodeWithoutCurvatureStaysElastic) {
    Set_Up_Bent_Pile(0.0, 1.7e5);
    Set_Property_EI(kEI);
    PileSectionTable.Section(1).i_Section_Type_Input = kElasticPlasticSection;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.McapNode(i) = 0.0;
    Update_Nonlinear_EI(1, 150.0);
    EXPECT_EQ(PileNodes.EINode(10), kEI);
    EXPECT_FALSE(PileNodes.b_Plastic_Node(10));
}

TEST(UpdateNonlinearEI, USCustomaryUnitsMeetTablesInKips) {
    // Node moments in lb-in meet tables in kip-in; table stiffness kip-in^2 comes back in lb-in^2.
    Set_Up_Bent_Pile(0.003, kEI * 1000);
    RunOptions.IUNITS = kUnitsUS;
    Update_Nonlinear_EI(1, 50.0);
    const int mid = PileNodes.i_Number_of_Nodes / 2;
    EXPECT_NEAR(PileNodes.EINode(mid), kEIThrust1 * 1000, 1e-9 * kEIThrust1 * 1000);
    EXPECT_NEAR(PileNodes.MNode(mid), kEI * 0.003, 1e-6);  // left in kip-in
}

TEST(UpdateNonlinearEI, TableSectionFollowsDepth) {
    // Two sections in the depth table, every node numbered section 1: the
    // nodes below 6 read section 2's tables (stiffness 2.5 times section 1's).
    Set_Up_Bent_Pile(0.003);
    PileSectionTableRecord& st = PileSectionTable;
    st.i_Number_of_Sections = 2;
    st.i_Section_Points = 4;
    st.XSectionPointDepth(2) = 6.0;
    st.XSectionPointDepth(3) = 6.0;
    st.XSectionPointDepth(4) = 12.0;
    for (int k = 3; k <= 4; ++k) {
        st.SectionPointWidth(k) = st.SectionPointWidth(1);
        st.SectionPointInertia(k) = st.SectionPointInertia(1);
        st.SectionPointModulus(k) = st.SectionPointModulus(1);
        st.SectionPointArea(k) = st.SectionPointArea(1);
    }
    st.Section(2).i_Section_Type_Input = kRectangularConcrete;
    Set_Tables(2, 2.5);
    Update_Nonlinear_EI(1, 50.0);
    for (int i = 1; i < PileNodes.i_Number_of_Nodes; ++i) {
        const double expected = PileNodes.XNode(i) > 6.0 ? 2.5 * kEIThrust1 : kEIThrust1;
        EXPECT_NEAR(PileNodes.EINode(i), expected, 1e-9 * expected) << "node " << i;
    }
}

TEST(UpdateNonlinearEI, NothingToLookUpLeavesTheStiffness) {
    struct Case {
        const char* name;
        int thrusts, t, points;
    };
    const Case cases[] = {
        {"empty thrust list", 0, 0, 3},
        {"thrust index beyond the list", 2, 3, 3},
        {"table without points", 2, 1, 0},
    };
    for (const Case& c : cases) {
        Set_Up_Bent_Pile(0.003, 1.3e5);
        AxialThrustList.i_Number_of_Thrusts = c.thrusts;
        MomentCurvatureTables.i_Curve_Points(1, 1) = c.points;
        MomentCurvatureTables.i_Curve_Points(1, 2) = c.points;
        Update_Nonlinear_EI(c.t, 150.0);
        for (int i = 3; i <= PileNodes.i_Number_of_Nodes; ++i)
            ASSERT_EQ(PileNodes.EINode(i), 1.3e5) << c.name << ", node " << i;
    }
}

// Tables of twelve points for section s and thrusts 1 .. 3 (100, 200, 300),
// and a pile whose curvature rises from the head to 0.009 at midlength and
// falls to the tip: its nodes pass below the first point, through every
// segment up and down, and beyond the last point.
void Set_Up_Pile_Through_Every_Segment(int s) {
    Set_Up_Bent_Pile(0.0);
    PileNodesRecord& pn = PileNodes;
    const double L = pn.XPileLength, pi = std::acos(-1.0);
    const double k = pi / L, c = 0.009 / (k * k);
    for (int i = 0; i <= pn.i_Number_of_Nodes + 1; ++i) {
        const double y = -c * std::sin(k * (i - 1) * pn.HIncrement);
        if (i == 0) pn.YNode0 = y;
        else pn.YNode(i) = y;
    }
    MomentCurvatureTablesRecord& mc = MomentCurvatureTables;
    for (int t = 1; t <= 3; ++t) {
        for (int j = 1; j <= 12; ++j) {
            const double C = 0.0006 * j, M = (100.0 + 30.0 * std::sqrt(j)) * (1.0 + 0.1 * t);
            mc.CurveCurvature(s, t, j) = C;
            mc.CurveMoment(s, t, j) = M;
            mc.CurveEI(s, t, j) = M / C;
        }
        mc.i_Curve_Points(s, t) = 12;
        AxialThrustList.AxialThrust(t) = 100.0 * t;
    }
    AxialThrustList.i_Number_of_Thrusts = 3;
}

// The stiffness update a run of nodes at a time (the fast path) against the
// node-by-node one, from the same records, with the segments of each node
// kept through the step or not: every node's stiffness, moment (in the
// table's unit) and plastic flag, bit for bit, over the shapes a run must
// not hide.
TEST(UpdateNonlinearEI, RunsOfNodesGiveTheBitsOfNodeByNode) {
    struct Case {
        const char* name;
        int t;
        double P;
        void (*shape)();
        bool yields = true;  // some node lies beyond its table's last point or its capacity
    };
    const Case cases[] = {
        {"between two thrusts", 1, 150.0, [] {}},
        {"at the first thrust: its table alone", 1, 100.0, [] {}},
        {"above the last thrust", 3, 350.0, [] {}},
        {"US customary units", 2, 250.0, [] {
             RunOptions.IUNITS = kUnitsUS;
             for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.EINode(i) *= 1000.0;
         }},
        {"curvatures that fall inside a table",
         1, 150.0,
         [] {
             MomentCurvatureTables.CurveCurvature(1, 1, 6) = 0.0011;
             MomentCurvatureTables.CurveCurvature(1, 2, 9) = 0.0;
         }},
        {"a curvature that is not a number inside a table", 1, 150.0,
         [] { MomentCurvatureTables.CurveCurvature(1, 1, 7) = std::nan(""); }},
        {"fewer tables than thrusts: no table t + 1", 1, 150.0,
         [] { MomentCurvatureTables.i_Curve_Points(1, 2) = 0; }},
        {"fewer tables than thrusts: no table t", 2, 250.0,
         [] {
             MomentCurvatureTables.i_Curve_Points(1, 2) = 0;
             MomentCurvatureTables.i_Curve_Points(1, 3) = 0;
         },
         false},
        {"a table of one point", 1, 150.0, [] { MomentCurvatureTables.i_Curve_Points(1, 1) = 1; }},
        {"a thrust index beyond the list", 4, 150.0, [] {}, false},
        {"an empty thrust list", 0, 150.0, [] { AxialThrustList.i_Number_of_Thrusts = 0; }, false},
        {"two table sections by depth, the nodes below the last bottom keeping theirs", 1, 150.0,
         [] {
             Set_Up_Pile_Through_Every_Segment(2);
             PileSectionTableRecord& st = PileSectionTable;
             const double L = PileNodes.XPileLength;
             st.i_Number_of_Sections = 2;
             st.i_Section_Points = 4;
             st.XSectionPointDepth(2) = 0.4 * L;
             st.XSectionPointDepth(3) = 0.4 * L;
             st.XSectionPointDepth(4) = 0.8 * L;
             st.Section(2).i_Section_Type_Input = kDrilledShaft;
             for (int j = 1; j <= 12; ++j) MomentCurvatureTables.CurveMoment(2, 1, j) *= 1.5;
         }},
        {"an elastic section and nodes without a section between table nodes", 1, 150.0,
         [] {
             PileSectionTable.Section(2).i_Section_Type_Input = kElasticSection;
             for (int i = 8; i <= 15; ++i) PileSectionTable.i_SectionOfNode(i) = 2;
             for (int i = 20; i <= 22; ++i) PileSectionTable.i_SectionOfNode(i) = 0;
         }},
        {"an elastic-plastic section whose capacity tapers", 1, 150.0,
         [] {
             Set_Property_EI(kEI);
             PileSectionTable.Section(1).i_Section_Type_Input = kElasticPlasticSection;
             for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) PileNodes.McapNode(i) = 900.0 - 20.0 * i;
             PileNodes.McapNode(5) = 0.0;
         }},
    };
    auto& pn = PileNodes;
    for (const Case& c : cases) {
        for (const bool keep : {false, true}) {
            Set_Up_Pile_Through_Every_Segment(1);
            c.shape();
            const auto before = std::make_unique<PileNodesRecord>(pn);
            const AnalysisResultsRecord results = AnalysisResults;
            Keep_EI_Segments(keep);
            Set_Fast_Paths(false);
            Update_Nonlinear_EI(c.t, c.P);
            const auto by_node = std::make_unique<PileNodesRecord>(pn);
            pn = *before;
            AnalysisResults = results;
            Set_Fast_Paths(true);
            Update_Nonlinear_EI(c.t, c.P);
            Keep_EI_Segments(false);
            const int v = pn.i_Number_of_Nodes;
            int plastic = 0;
            for (int i = 1; i <= v; ++i) {
                EXPECT_EQ(std::memcmp(&pn.EINode(i), &by_node->EINode(i), sizeof(double)), 0)
                    << c.name << (keep ? ", kept" : "") << ", stiffness of node " << i << ": " << pn.EINode(i)
                    << " against " << by_node->EINode(i);
                EXPECT_EQ(std::memcmp(&pn.MNode(i), &by_node->MNode(i), sizeof(double)), 0)
                    << c.name << (keep ? ", kept" : "") << ", moment of node " << i;
                EXPECT_EQ(pn.b_Plastic_Node(i), by_node->b_Plastic_Node(i)) << c.name << ", node " << i;
                plastic += pn.b_Plastic_Node(i) ? 1 : 0;
            }
            EXPECT_EQ(plastic > 0, c.yields) << c.name;
        }
    }
}

}  // namespace
}  // namespace tovak
