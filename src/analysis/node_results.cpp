/*
** Node results: moment M = EI y'', slope y', shear V = P y' + (EI y'')' and
** the combined axial and bending stress of one node, by central differences
** of the current deflections (one-sided at the head of a type-5 case).
*/
#include "analysis/node_results.h"

#include <cmath>

#include "analysis/node_section.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/pile_properties.h"

namespace tovak {
namespace {

// The slope prescribed at the head of a type-5 case: the second condition
// value of the current load case. Outside a load-case slot (no case set) the
// head slope of the solution stands for it.
double Given_Head_Slope() {
    const int k = RunStatus.i_Current_Load_Case;
    if (k >= 1 && k <= kMaxLoadCaseSlots) return PileHeadLoadCases.LoadCondition2(k);
    return PileNodes.HeadSlope;
}

// Distance from the neutral axis to the extreme fibre of node i at depth x,
// in the plane of bending: half the section's extent in the direction of
// the load. That is the width facing the soil (`width`, from the property
// lookup) for circles and pipes, but not for the elastic shapes that are
// not round: a rectangle bends over its depth (at the node's depth where it
// tapers), an H-pile about its strong axis over its section depth and about
// its weak axis over its flange width. An embedded pole bends over its own
// width, not the drilled hole's.
double Extreme_Fibre_Distance(int i, double x, double width) {
    if (!Node_Is_Elastic_Section(i)) return width / 2.0;
    const int n = Section_Of_Node(i);
    const PileSectionRecord& sec = PileSectionTable.Section(n);
    switch (Elastic_Shape_Of_Node(i)) {
        case kRectangular: {
            // The depth along the section, as the property lookup forms it.
            const double x1 = PileSectionTable.XSectionPointDepth(2 * n - 1);
            const double x2 = PileSectionTable.XSectionPointDepth(2 * n);
            if (!(x2 > x1)) return sec.ElasticDepthBottom / 2.0;
            double slope = 0.0, intercept = 0.0;
            Compute_Line_Through_Two_Points(x1, x2, sec.ElasticDepthTop, sec.ElasticDepthBottom, slope, intercept);
            return (slope * x + intercept) / 2.0;
        }
        case kStrongHPile: return sec.ElasticDepthTop / 2.0;
        case kWeakHPile: return sec.ElasticWidthTop / 2.0;
        case kEmbeddedPole: return PileNodes.PilePoleWidthAtX / 2.0;
        default: return width / 2.0;
    }
}

}  // namespace

double Head_Bending_Shear() {
    const PileNodesRecord& pn = PileNodes;
    const NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double y0 = pn.YNode0, ym1 = pn.YNodeMinus1;
    const double R1 = pn.EINode(1), R2 = pn.EINode(2), R0 = Stiffness_Above_Head();
    double V = R1 * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h * h * h);
    // Where the stiffness changes at the head, the moments of nodes 2 and 0
    // with their own stiffnesses: the term EI' y'' of the shear.
    if (R2 != R1 || R0 != R1)
        V += ((R2 - R1) * (y(1) - 2.0 * y(2) + y(3)) - (R0 - R1) * (ym1 - 2.0 * y0 + y(1))) / (2.0 * h * h * h);
    return V;
}

void Compute_Node_Results(int i) {
    PileNodesRecord& pn = PileNodes;
    AnalysisResultsRecord& ar = AnalysisResults;
    const int v = pn.i_Number_of_Nodes;
    // The head formulas read y(4), the interior ones y(v + 1).
    if (v < 4 || v > kMaxNodes || i < 1 || i > v) return;

    NodeArray& R = pn.EINode;
    const NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    const double h2 = h * h;
    const double P = pn.QAxial;

    // The same stiffness rule at node 2 as the solution's.
    if ((i == 1 || i == 2) && !Node_Is_Elastic_Section(i)) R(2) = R(1);

    double M = 0.0, V = 0.0, S = 0.0;
    if (i == 1) {
        // Pile head, with the imaginary nodes y(0) and y(-1).
        const double y0 = pn.YNode0;
        M = (y(2) - 2.0 * y(1) + y0) * R(1) / h2;
        S = (y(2) - y0) / (2.0 * h);
        V = P * S + Head_Bending_Shear();
        const int type = pn.i_Head_Load_Type;
        if (type == kHeadDeflectionSlope) {
            const double M2 = (y(3) - 2.0 * y(2) + y(1)) * R(2) / h2;
            const double M3 = (y(4) - 2.0 * y(3) + y(2)) * R(3) / h2;
            S = (4.0 * y(2) - 3.0 * y(1) - y(3)) / (2.0 * h);
            V = (4.0 * M2 - 3.0 * M - M3) / (2.0 * h) + P * S;
        }
        if (type == kHeadDeflectionMoment || type == kHeadDeflectionSlope) pn.HeadShear = V;
        if (type == kHeadShearSlope || type == kHeadShearRotationalStiffness || type == kHeadDeflectionSlope)
            pn.HeadMoment = M;
        ar.SHeadComputed = S;
        if (type == kHeadDeflectionSlope) S = Given_Head_Slope();
    } else if (i == v) {
        // Pile tip: zero moment, the tip shear of the solution.
        M = 0.0;
        V = pn.TipShearForce;
        S = (y(v) - y(v - 1)) / h;
    } else {
        // Interior node; the moment of node i - 1 is the stored one.
        S = (y(i + 1) - y(i - 1)) / (2.0 * h);
        M = Moment_From_Deflections(y(i - 1), y(i), y(i + 1), R(i), h2);
        const double Mnext = (y(i + 2) - 2.0 * y(i + 1) + y(i)) * R(i + 1) / h2;
        V = P * S + (Mnext - pn.MNode(i - 1)) / (2.0 * h);
    }

    // The node's moment, shear and slope, kept at the node and as the current values.
    pn.MNode(i) = M;
    pn.VNode(i) = V;
    pn.SlopeNode(i) = S;
    ar.MNodeCur = M;
    ar.VNodeCur = V;
    ar.SNodeCur = S;

    // Combined stress at the extreme fibre.
    Compute_Pile_Properties_At_Node(i);
    const double inertia = pn.PileInertiaAtX;
    const double area = pn.PileAreaAtX;
    ar.StressNodeCur = 0.0;
    if (inertia != 0.0 && area != 0.0) {
        const double fibre = Extreme_Fibre_Distance(i, pn.XNode(i), pn.PileWidthAtX);
        ar.StressNodeCur = std::fabs(P) / area + std::fabs(M) * fibre / inertia;
    }
    // The largest combined stress of the solution so far.
    if (std::fabs(ar.StressNodeCur) > std::fabs(ar.StressMax)) ar.StressMax = ar.StressNodeCur;
}

}  // namespace tovak
