// Node results: moment, slope, shear and stress from a deflection field whose
// derivatives are known exactly, the head write-back of each loading type,
// the tip and the stiffness rule at node 2.
#include <cmath>

#include <gtest/gtest.h>

#include "support/beam_on_foundation.h"
#include "analysis/node_results.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/pile_properties.h"

namespace tovak {
namespace {

constexpr double kEI = 2.0e5;
constexpr double kAxial = 300.0;

// Deflections y(x) = c (x + 1)^3 + e x + f (x + 1)^2 at every node and at the
// imaginary nodes y(0), y(-1) above the head and y(v + 1) below the tip. The
// central differences of the node results are exact for such a cubic:
// y'' and y''' exactly, y' with the error c h^2.
struct Field {
    double c, e, f;
    double y(double x) const { return c * std::pow(x + 1, 3) + e * x + f * (x + 1) * (x + 1); }
    double slope(double x) const { return 3 * c * (x + 1) * (x + 1) + e + 2 * f * (x + 1); }
    double curvature(double x) const { return 6 * c * (x + 1) + 2 * f; }
    double third() const { return 6 * c; }
};

void Set_Up(const Field& field, int type) {
    test::UniformPile p;
    p.EI = kEI;
    test::Set_Up_Uniform_Pile(40, p);
    PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    for (int i = 1; i <= pn.i_Number_of_Nodes + 1; ++i) pn.YNode(i) = field.y((i - 1) * h);
    pn.YNode0 = field.y(-h);
    pn.YNodeMinus1 = field.y(-2 * h);
    pn.QAxial = kAxial;
    pn.i_Head_Load_Type = type;
    pn.TipShearForce = 17.0;
}

void Compute_All_Nodes() {
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) Compute_Node_Results(i);
}

TEST(NodeResults, CentralDifferencesOfACubic) {
    const Field field{1e-4, -2e-3, 0.0};
    Set_Up(field, kHeadShearMoment);
    Compute_All_Nodes();
    const PileNodesRecord& pn = PileNodes;
    const double h = pn.HIncrement;
    const int v = pn.i_Number_of_Nodes;
    for (int i = 1; i < v; ++i) {
        const double x = pn.XNode(i);
        const double S = field.slope(x) + field.c * h * h;
        const double M = kEI * field.curvature(x);
        const double V = kAxial * S + kEI * field.third();
        EXPECT_NEAR(pn.MNode(i), M, 1e-8 * std::fabs(M)) << "node " << i;
        EXPECT_NEAR(pn.SlopeNode(i), S, 1e-10 * std::fabs(S)) << "node " << i;
        EXPECT_NEAR(pn.VNode(i), V, 1e-7 * std::fabs(V)) << "node " << i;
    }
    EXPECT_NEAR(AnalysisResults.SHeadComputed, field.slope(0) + field.c * h * h, 1e-15);
    // The tip: no moment, the tip shear of the solution, a backward slope.
    EXPECT_EQ(pn.MNode(v), 0.0);
    EXPECT_EQ(pn.VNode(v), 17.0);
    EXPECT_DOUBLE_EQ(pn.SlopeNode(v), (pn.YNode(v) - pn.YNode(v - 1)) / h);
    // The current-solution fields hold the node last computed.
    EXPECT_EQ(AnalysisResults.MNodeCur, 0.0);
    EXPECT_EQ(AnalysisResults.VNodeCur, 17.0);
    EXPECT_EQ(AnalysisResults.SNodeCur, pn.SlopeNode(v));
}

TEST(NodeResults, TypeFiveHeadIsOneSided) {
    // One-sided differences are exact for a quadratic: slope 2f + e and a
    // shear of P times the slope (the moment is constant).
    const Field field{0.0, -2e-3, 5e-4};
    Set_Up(field, kHeadDeflectionSlope);
    RunStatus.i_Current_Load_Case = 3;
    PileHeadLoadCases.LoadCondition2(3) = -0.0025;  // the given head slope of the case
    PileNodes.HeadSlope = 99.0;
    Compute_Node_Results(1);
    const double S = field.slope(0);
    EXPECT_NEAR(AnalysisResults.SHeadComputed, S, 1e-14);
    EXPECT_NEAR(PileNodes.HeadShear, kAxial * S, 1e-9);
    EXPECT_NEAR(PileNodes.HeadMoment, kEI * field.curvature(0), 1e-8);
    EXPECT_EQ(PileNodes.SlopeNode(1), -0.0025);
    EXPECT_EQ(AnalysisResults.SNodeCur, -0.0025);
}

TEST(NodeResults, HeadWriteBackByLoadingType) {
    const Field field{1e-4, -2e-3, 0.0};
    for (int type = kHeadShearMoment; type <= kHeadDeflectionSlope; ++type) {
        Set_Up(field, type);
        PileNodes.HeadShear = 777.0;
        PileNodes.HeadMoment = 888.0;
        Compute_Node_Results(1);
        const bool shear_back = type == kHeadDeflectionMoment || type == kHeadDeflectionSlope;
        const bool moment_back =
            type == kHeadShearSlope || type == kHeadShearRotationalStiffness || type == kHeadDeflectionSlope;
        EXPECT_EQ(PileNodes.HeadShear, shear_back ? PileNodes.VNode(1) : 777.0) << "type " << type;
        EXPECT_EQ(PileNodes.HeadMoment, moment_back ? PileNodes.MNode(1) : 888.0) << "type " << type;
    }
}

// The stress of node i from the properties the pile-property lookup gives at its depth.
double Expected_Stress(int i, bool pole) {
    Compute_Pile_Properties_At_Depth(PileNodes.XNode(i));
    const double fibre = (pole ? PileNodes.PilePoleWidthAtX : PileNodes.PileWidthAtX) / 2;
    return std::fabs(kAxial) / PileNodes.PileAreaAtX + std::fabs(PileNodes.MNode(i)) * fibre / PileNodes.PileInertiaAtX;
}

TEST(NodeResults, CombinedStressAndItsMaximum) {
    const Field field{1e-4, -2e-3, 0.0};
    Set_Up(field, kHeadShearMoment);
    PileNodes.QAxial = -kAxial;  // tension counts by magnitude
    double largest = 0;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        Compute_Node_Results(i);
        PileNodes.QAxial = -kAxial;
        const double expected = Expected_Stress(i, false);
        EXPECT_DOUBLE_EQ(AnalysisResults.StressNodeCur, expected) << "node " << i;
        largest = std::max(largest, expected);
    }
    EXPECT_DOUBLE_EQ(AnalysisResults.StressMax, largest);
    EXPECT_GT(largest, kAxial / PileNodes.PileAreaAtX);
}

TEST(NodeResults, EmbeddedPoleUsesItsOwnWidth) {
    const Field field{1e-4, -2e-3, 0.0};
    Set_Up(field, kHeadShearMoment);
    PileSectionTable.Section(1).i_Section_Type_Input = kElasticSection;
    PileSectionTable.Section(1).i_Elastic_Shape = 6;
    PileNodes.PileWidthAtX = 1.2;      // drilled hole
    PileNodes.PilePoleWidthAtX = 0.4;  // pole
    Compute_Node_Results(10);
    EXPECT_DOUBLE_EQ(AnalysisResults.StressNodeCur, Expected_Stress(10, true));
}

TEST(NodeResults, SectionWithoutAreaHasNoStress) {
    const Field field{1e-4, -2e-3, 0.0};
    Set_Up(field, kHeadShearMoment);
    PileSectionTable.SectionPointArea(1) = PileSectionTable.SectionPointArea(2) = 0.0;
    PileNodes.PileAreaAtX = 0.0;
    AnalysisResults.StressMax = 0.0;
    Compute_Node_Results(10);
    EXPECT_EQ(AnalysisResults.StressNodeCur, 0.0);
    EXPECT_EQ(AnalysisResults.StressMax, 0.0);
}

TEST(NodeResults, NodeTwoTakesHeadStiffnessUnlessElastic) {
    const Field field{1e-4, -2e-3, 0.0};
    for (int section_type : {kRectangularConcrete, kElasticSection, kElasticPlasticSection}) {
        for (int node : {1, 2}) {
            Set_Up(field, kHeadShearMoment);
            PileSectionTable.Section(1).i_Section_Type_Input = section_type;
            PileNodes.EINode(2) = 1.5e5;
            Compute_Node_Results(node);
            EXPECT_EQ(PileNodes.EINode(2), section_type == kRectangularConcrete ? kEI : 1.5e5)
                << "section type " << section_type << ", node " << node;
        }
    }
}

}  // namespace
}  // namespace tovak
