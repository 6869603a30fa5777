// Pile properties along the pile, the distributed load a node carries, and
// node-to-section assignment, with the depth table set up directly.
#include <cmath>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/pile_properties.h"

namespace tovak {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kE2 = 29e6;  // modulus of the elastic section 2

// The table holds megabytes of section records: it is reset from a static
// empty copy, never through a temporary on the stack.
void Reset_Section_Table() {
    static const PileSectionTableRecord kEmpty{};
    PileSectionTable = kEmpty;
}

struct PointValues {
    double depth, width, inertia, modulus, area;
};

void Set_Point(int i, const PointValues& v) {
    auto& t = PileSectionTable;
    t.XSectionPointDepth(i) = v.depth;
    t.SectionPointWidth(i) = v.width;
    t.SectionPointInertia(i) = v.inertia;
    t.SectionPointModulus(i) = v.modulus;
    t.SectionPointArea(i) = v.area;
}

// Section 1 (0 .. 120) is a non-elastic section whose width, E, I and area
// all change along it; section 2 (120 .. 240) an elastic rectangle 12 deep
// that widens from 12 to 24.
void Set_Two_Section_Pile() {
    Reset_Section_Table();
    auto& t = PileSectionTable;
    t.i_Number_of_Sections = 2;
    t.i_Section_Points = 4;
    Set_Point(1, {0, 30, 1000, 3e6, 700});
    Set_Point(2, {120, 36, 2000, 4e6, 900});
    Set_Point(3, {120, 12, 1728, kE2, 144});
    Set_Point(4, {240, 24, 3456, kE2, 288});
    t.Section(1).i_Section_Type_Input = kRectangularConcrete;
    t.Section(2).i_Section_Type_Input = kElasticSection;
    t.Section(2).i_Elastic_Shape = 1;
    t.Section(2).ElasticModulus = kE2;
    t.Section(2).ElasticWidthTop = 12;
    t.Section(2).ElasticWidthBottom = 24;
    t.Section(2).ElasticDepthTop = 12;
    t.Section(2).ElasticDepthBottom = 12;
    t.Section(2).ElasticInertiaTop = 1728;
    t.Section(2).ElasticInertiaBottom = 3456;
    t.Section(2).ElasticAreaTop = 144;
}

void Expect_Properties(double width, double inertia, double area, double ei) {
    const auto& p = PileNodes;
    EXPECT_NEAR(p.PileWidthAtX, width, 1e-12 * width);
    EXPECT_NEAR(p.PileInertiaAtX, inertia, 1e-12 * inertia);
    EXPECT_NEAR(p.PileAreaAtX, area, 1e-12 * area);
    EXPECT_NEAR(p.PileEIAtX, ei, 1e-12 * ei);
}

TEST(PileProperties, TwoSectionPileWithTaperedSections) {
    Set_Two_Section_Pile();
    struct Case {
        const char* name;
        double x, width, inertia, area, ei;
    };
    const Case cases[] = {
        {"pile head", 0, 30, 1000, 700, 3e9},
        // E x I is interpolated as a product: (3e9 + 8e9) / 2, not 3.5e6 x 1500.
        {"mid section 1", 60, 33, 1500, 800, 5.5e9},
        {"section boundary: section 1's bottom", 120, 36, 2000, 900, 8e9},
        {"mid section 2: the rectangle's taper", 180, 18, 18 * 1728.0 / 12, 18 * 12, kE2 * 18 * 1728.0 / 12},
        {"pile tip", 240, 24, 3456, 288, kE2 * 3456},
        {"below the tip: the tip's values", 300, 24, 3456, 288, kE2 * 3456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compute_Pile_Properties_At_Depth(c.x);
        Expect_Properties(c.width, c.inertia, c.area, c.ei);
    }
}

// Section 2 of the two-section pile given other elastic shapes, at mid-depth
// (180), between its points 3 and 4.
TEST(PileProperties, ElasticShapesBetweenTablePoints) {
    struct Case {
        const char* name;
        int shape;
        double width_top, width_bottom, depth_top, depth_bottom, inertia_bottom;
        double width, pole_width, inertia, area;
    };
    const double mid_inertia = (1728 + 3456) / 2.0, mid_area = (144 + 288) / 2.0;
    const double D = 18, Di = 17;
    const Case cases[] = {
        {"circle, tapered", 2, 12, 24, 0, 0, 3456, D, -1, kPi / 64 * std::pow(D, 4), kPi / 4 * D * D},
        {"circle, untapered: table top values", 2, 18, 18, 0, 0, 1728, 18, -1, 1728, 144},
        {"pipe, tapered", 3, 12, 24, 0.5, 0.5, 3456, D, -1, kPi / 64 * (std::pow(D, 4) - std::pow(Di, 4)),
         kPi / 4 * (D * D - Di * Di)},
        {"pipe, untapered", 3, 18, 18, 0.5, 0.5, 1728, 18, -1, 1728, 144},
        {"strong-axis H-pile: the flange width", 4, 10, 10, 14, 14, 1728, 10, -1, 1728, 144},
        {"weak-axis H-pile: the section depth", 5, 10, 10, 14, 14, 1728, 14, -1, 1728, 144},
        {"embedded pole, untapered", 6, 12, 12, 0, 0, 1728, 36, 12, 1728, 144},
        // The pole's own width at the depth, halfway from 12 to 16: the
        // stress's extreme fibre lies there, not at the head's width.
        {"embedded pole, tapered: table interpolated", 6, 12, 16, 0, 0, 3456, 36, 14, mid_inertia, mid_area},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Two_Section_Pile();
        auto& t = PileSectionTable;
        t.Section(2).i_Elastic_Shape = c.shape;
        t.Section(2).ElasticWidthTop = c.width_top;
        t.Section(2).ElasticWidthBottom = c.width_bottom;
        t.Section(2).ElasticDepthTop = c.depth_top;
        t.Section(2).ElasticDepthBottom = c.depth_bottom;
        t.Section(2).ElasticInertiaBottom = c.inertia_bottom;
        t.Section(2).SectionDiameter = 36;
        PileNodes.PilePoleWidthAtX = -1;
        // An embedded pole's widths at the section's table points, as the
        // reader keeps them; other shapes have none.
        t.SectionPointPoleWidth.fill(-1);
        if (c.shape == 6) {
            t.SectionPointPoleWidth(3) = c.width_top;
            t.SectionPointPoleWidth(4) = c.width_bottom;
        }
        Compute_Pile_Properties_At_Depth(180);
        Expect_Properties(c.width, c.inertia, c.area, kE2 * c.inertia);
        EXPECT_EQ(PileNodes.PilePoleWidthAtX, c.pole_width);
    }
}

TEST(PileProperties, LineThroughTwoPoints) {
    double slope = -1, intercept = -1;
    Compute_Line_Through_Two_Points(2, 2, 5, 5, slope, intercept);  // equal values: flat, whatever the x
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 5.0);
    Compute_Line_Through_Two_Points(0, 10, 12, 24, slope, intercept);
    EXPECT_DOUBLE_EQ(slope, 1.2);
    EXPECT_DOUBLE_EQ(intercept, 12.0);
}

// Pile of length 100 with increment 10: nodes at 0, 10, ..., 100.
class DistributedLoad : public ::testing::Test {
protected:
    void SetUp() override {
        PileNodes.XPileLength = 100;
        PileNodes.HIncrement = 10;
    }
    void Set_Table(std::initializer_list<std::pair<double, double>> points) {
        auto& c = PileHeadLoadCases;
        c.i_Dist_Load_Points = 0;
        for (const auto& [z, q] : points) {
            ++c.i_Dist_Load_Points;
            c.XDistLoadDepth(c.i_Dist_Load_Points) = z;
            c.DistLoadIntensity(c.i_Dist_Load_Points) = q;
        }
    }
};

TEST_F(DistributedLoad, NodeSharesOfTheLoadTable) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<double, double>> table;
        double x, expected;
    };
    const Case cases[] = {
        {"uniform: the head (half share)", {{0, 5}, {100, 5}}, 0, 5},
        {"uniform: an interior node", {{0, 5}, {100, 5}}, 50, 5},
        {"uniform: the tip (half share)", {{0, 5}, {100, 5}}, 100, 5},
        {"from 2.25 increments: node 1", {{22.5, 8}, {100, 8}}, 0, 0},
        {"from 2.25 increments: node 2", {{22.5, 8}, {100, 8}}, 10, 0},
        {"from 2.25 increments: node 3, a quarter", {{22.5, 8}, {100, 8}}, 20, 2},
        {"from 2.25 increments: node 4", {{22.5, 8}, {100, 8}}, 30, 8},
        {"from 2.25 increments: the tip", {{22.5, 8}, {100, 8}}, 100, 8},
        // q(z) = z: an interior node's average is q at the node; the head
        // carries the integral over 0 .. 5 (12.5) per 5, the tip over 95 .. 100.
        {"linear: interior node", {{0, 0}, {100, 100}}, 40, 40},
        {"linear: the head", {{0, 0}, {100, 100}}, 0, 2.5},
        {"linear: the tip", {{0, 0}, {100, 100}}, 100, 97.5},
        {"a step at 50: half of each side", {{0, 0}, {50, 0}, {50, 10}, {100, 10}}, 50, 5},
        {"table beginning above the head: only the share below it", {{-20, 4}, {100, 4}}, 0, 4},
        {"a single point", {{50, 7}}, 50, 0},
        {"no table", {}, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Table(c.table);
        EXPECT_NEAR(fn_DistLoad_at_DepthX(c.x), c.expected, 1e-12);
    }
}

// Three sections 0-10, 10-20, 20-30 and 13 nodes at 2.5 increments.
void Set_Three_Sections(double second_bottom) {
    Reset_Section_Table();
    auto& t = PileSectionTable;
    t.i_Number_of_Sections = 3;
    t.i_Section_Points = 6;
    const double depth[] = {0, 10, 10, second_bottom, second_bottom, 30};
    for (int i = 1; i <= 6; ++i) t.XSectionPointDepth(i) = depth[i - 1];
    PileNodes.i_Number_of_Nodes = 13;
    for (int j = 1; j <= 13; ++j) PileNodes.XNode(j) = 2.5 * (j - 1);
}

TEST(NodesToSections, NodeOnABoundaryBelongsToTheSectionAbove) {
    Set_Three_Sections(20);
    Assign_Nodes_To_Sections(13);
    const auto& t = PileSectionTable;
    for (int j = 1; j <= 13; ++j) {
        const int expected = j <= 5 ? 1 : (j <= 9 ? 2 : 3);  // node 5 at 10, node 9 at 20
        EXPECT_EQ(t.i_SectionOfNode(j), expected) << "node " << j;
    }
    const int first[] = {1, 6, 10}, last[] = {5, 9, 13};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(t.i_FirstNodeOfSection(s), first[s - 1]) << "section " << s;
        EXPECT_EQ(t.i_LastNodeOfSection(s), last[s - 1]) << "section " << s;
    }
}

TEST(NodesToSections, OneSection) {
    Reset_Section_Table();
    PileSectionTable.i_Number_of_Sections = 1;
    Assign_Nodes_To_Sections(101);
    EXPECT_EQ(PileSectionTable.i_SectionOfNode(101), 1);
    EXPECT_EQ(PileSectionTable.i_SectionOfNode(kNodeSlots), 1);
    EXPECT_EQ(PileSectionTable.i_FirstNodeOfSection(1), 1);
    EXPECT_EQ(PileSectionTable.i_LastNodeOfSection(1), 101);
}

TEST(NodesToSections, SectionWithoutNodesAndNodeOutsideEverySection) {
    // Section 2 (10 .. 11] holds no node: its range keeps its older entries.
    // The last node lies below the table: it keeps its entry (0), which
    // must not index a section range.
    Set_Three_Sections(11);
    auto& t = PileSectionTable;
    t.i_FirstNodeOfSection(2) = 77;
    t.i_LastNodeOfSection(2) = 77;
    PileNodes.XNode(13) = 31;
    Assign_Nodes_To_Sections(13);
    EXPECT_EQ(t.i_SectionOfNode(5), 1);
    EXPECT_EQ(t.i_SectionOfNode(6), 3);
    EXPECT_EQ(t.i_SectionOfNode(13), 0);
    EXPECT_EQ(t.i_LastNodeOfSection(1), 5);
    EXPECT_EQ(t.i_FirstNodeOfSection(3), 6);
    EXPECT_EQ(t.i_LastNodeOfSection(3), 12);
    EXPECT_EQ(t.i_FirstNodeOfSection(2), 77);
    EXPECT_EQ(t.i_LastNodeOfSection(2), 77);
}

}  // namespace
}  // namespace tovak
