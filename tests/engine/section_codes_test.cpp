// The questions asked of a section type and an elastic shape, answered for
// every code the reader accepts and for codes just outside them: each type's
// answers as its lines and its computation make them (which material lines it
// reads, what it computes), and the section stage's route of each type agrees.
#include <string>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

struct TypeCase {
    int type;
    const char* name;
    bool bars, cased, prestressed, hollow, computed, ei_given, never_yields;
};

// Bars: concrete and bar lines. Prestressed: concrete and strand lines.
// Computed: a moment-curvature relation from the cross-section. EI given:
// the elastic lines of a shape.
constexpr TypeCase kTypes[] = {
    {kRectangularConcrete, "rectangular concrete", true, false, false, false, true, false, false},
    {kDrilledShaft, "drilled shaft", true, false, false, false, true, false, false},
    {kShaftWithCasing, "shaft with permanent casing", true, true, false, false, true, false, false},
    {kShaftWithCasingAndCore, "shaft with casing and core", true, true, false, false, true, false, false},
    {kSteelPipe, "steel pipe", false, false, false, false, true, false, false},
    {kCircularSolidPrestressed, "circular solid prestressed", false, false, true, false, true, false, false},
    {kCircularHollowPrestressed, "circular hollow prestressed", false, false, true, true, true, false, false},
    {kSquareSolidPrestressed, "square solid prestressed", false, false, true, false, true, false, false},
    {kSquareHollowPrestressed, "square hollow prestressed", false, false, true, true, true, false, false},
    {kOctagonalSolidPrestressed, "octagonal solid prestressed", false, false, true, false, true, false, false},
    {kOctagonalHollowPrestressed, "octagonal hollow prestressed", false, false, true, true, true, false, false},
    {kElasticSection, "elastic", false, false, false, false, false, true, true},
    {kElasticPlasticSection, "elastic with moment capacity", false, false, false, false, false, true, false},
    {kUserCurvesSection, "user-defined nonlinear EI", false, false, false, false, false, false, false},
    {kMicropile, "micropile", false, false, false, false, false, false, false},
};

TEST(SectionCodes, EveryTypeAnswersAsItsLinesAndComputationMakeIt) {
    static_assert(sizeof(kTypes) / sizeof(kTypes[0]) == kMicropile + 1);
    for (int k = 0; k <= kMicropile; ++k) {
        const TypeCase& c = kTypes[k];
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        ASSERT_EQ(c.type, k);
        EXPECT_TRUE(Is_Section_Type(c.type));
        EXPECT_EQ(Is_Bar_Reinforced(c.type), c.bars);
        EXPECT_EQ(Is_Cased_Shaft(c.type), c.cased);
        EXPECT_EQ(Is_Prestressed(c.type), c.prestressed);
        EXPECT_EQ(Is_Hollow_Prestressed(c.type), c.hollow);
        EXPECT_EQ(Is_Computed_From_Cross_Section(c.type), c.computed);
        EXPECT_EQ(Is_EI_Given(c.type), c.ei_given);
        EXPECT_EQ(Never_Yields(c.type), c.never_yields);
        // The section stage hands each type to the computation its answers name.
        const SectionTypeRow* row = Section_Type_Row(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->route == TypeRoute::MomentCurvature, c.computed);
        EXPECT_EQ(row->route == TypeRoute::Elastic || row->route == TypeRoute::ElasticPlastic, c.ei_given);
        EXPECT_EQ(row->route == TypeRoute::Elastic, c.never_yields);
        EXPECT_EQ(row->hollow, c.hollow);
    }
}

// Codes outside 0 .. 14 (the reader's -3 and -13 among them, stored as 3
// and 13) answer no question.
TEST(SectionCodes, CodesOutsideTheTypesAnswerNothing) {
    for (const int type : {-1, -3, -13, 15, 100}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(Is_Section_Type(type));
        EXPECT_FALSE(Is_Bar_Reinforced(type));
        EXPECT_FALSE(Is_Cased_Shaft(type));
        EXPECT_FALSE(Is_Prestressed(type));
        EXPECT_FALSE(Is_Hollow_Prestressed(type));
        EXPECT_FALSE(Is_Computed_From_Cross_Section(type));
        EXPECT_FALSE(Is_EI_Given(type));
        EXPECT_FALSE(Never_Yields(type));
        for (int shape = kRectangular; shape <= kEmbeddedPole; ++shape)
            EXPECT_FALSE(Has_Capacity_Per_Node(type, shape));
    }
}

// The H-piles enter one set of values for the whole section; the other
// shapes taper, and an elastic-plastic one has its capacity at each node.
TEST(SectionCodes, EveryShapeAnswersAsItsValueLinesMakeIt) {
    struct ShapeCase {
        int shape;
        const char* name;
        bool valid, h_pile, capacity_per_node;
    };
    const ShapeCase cases[] = {
        {0, "no shape", false, false, false},
        {kRectangular, "rectangular", true, false, true},
        {kCircular, "circular", true, false, true},
        {kCircularPipe, "circular pipe", true, false, true},
        {kStrongHPile, "strong-axis H-pile", true, true, false},
        {kWeakHPile, "weak-axis H-pile", true, true, false},
        {kEmbeddedPole, "embedded pole", true, false, true},
        {7, "beyond the shapes", false, false, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + " " + c.name);
        EXPECT_EQ(Is_Elastic_Shape(c.shape), c.valid);
        EXPECT_EQ(Is_H_Pile(c.shape), c.h_pile);
        EXPECT_EQ(Has_Capacity_Per_Node(kElasticPlasticSection, c.shape), c.capacity_per_node);
        // Only the elastic-plastic type reads a capacity at a node.
        for (int type = 0; type <= kMicropile; ++type) {
            if (type != kElasticPlasticSection) {
                EXPECT_FALSE(Has_Capacity_Per_Node(type, c.shape)) << type;
            }
        }
    }
}

}  // namespace
}  // namespace tovak
