/*
** PileNodes: the finite-difference model of the pile. Node 1 is the pile head,
** node n = i_Number_of_Nodes the tip (n <= 501); slot n + 1 holds the
** deflection of the imaginary node below the tip. Values are in the units of
** computation. Also holds the pile properties of the last depth looked up, the
** node range handed to a p-y criterion routine and the pile-head condition of
** the case being solved.
*/
#ifndef TOVAK_ENGINE_MODEL_PILE_NODES_H
#define TOVAK_ENGINE_MODEL_PILE_NODES_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxNodeSlots = 508;
inline constexpr int kMaxNodes = 501;

using NodeArray = Table<double, kMaxNodeSlots>;

struct PileNodesRecord {
    int i_Number_of_Nodes = 0;
    double HIncrement = 0.0;
    double XPileLength = 0.0;
    double XGroundSurface = 0.0;
    double GroundSlopeAngle = 0.0;     // radians
    double PileBatterAngle = 0.0;      // radians
    double EffectiveSlopeAngle = 0.0;  // radians
    NodeArray XNode;
    NodeArray XVertNode;
    NodeArray EsNode;
    NodeArray YNode;
    double YNode0 = 0.0;
    double YNodeMinus1 = 0.0;
    NodeArray EINode;
    NodeArray QLoadNode;
    NodeArray MNode;
    NodeArray VNode;
    NodeArray SlopeNode;
    NodeArray PNode;
    NodeArray McapNode;
    Table<bool, kMaxNodeSlots> b_Plastic_Node;
    NodeArray YSoilNode;
    double PileWidthAtX = 0.0;
    double PileInertiaAtX = 0.0;
    double PileAreaAtX = 0.0;
    double PileEIAtX = 0.0;
    double PilePoleWidthAtX = 0.0;
    int i_TopNodeInRange = 0;
    int i_BottomNodeInRange = 0;
    int i_Head_Load_Type = 0;  // 1 V,M  2 V,S  3 V,R  4 y,M  5 y,S
    double HeadShear = 0.0;
    double HeadMoment = 0.0;
    double HeadDeflection = 0.0;
    double HeadSlope = 0.0;
    double HeadRotationalStiffness = 0.0;
    double QAxial = 0.0;
    double TipShearForce = 0.0;      // tip shear of the last solution: TipShearStiffness y(tip) + a held force
    double TipShearStiffness = 0.0;  // slope of the tip-shear curve's piece the last solution took as a spring
    // The last solution's tip shear is not the curve's at its tip deflection:
    // the step may not end on it (Step_Has_Converged). It also steers the next
    // solution's spring: a tip that a curve resisting from rest held at zero
    // deflection, and whose shear pushed it past zero, is pinned there again.
    bool b_Tip_Shear_Off_Curve = false;
    double dYmax = 0.0;
    int i_dYmax_Node = 0;
    double DeltadYmax = 0.0;
    double dYmaxPrevious = 0.0;  // dYmax of the previous solution; reset by the solution at iteration 1
};

inline constinit PileNodesRecord PileNodes;

}  // namespace tovak

#endif
