/*
** Node results: bending moment, shear, slope and combined stress of one node
** from the deflections of the current solution.
*/
#ifndef TOVAK_ANALYSIS_NODE_RESULTS_H
#define TOVAK_ANALYSIS_NODE_RESULTS_H

#include "engine/model/pile_nodes.h"

namespace tovak {

// Node i (1 .. i_Number_of_Nodes) of the current solution: writes MNode(i),
// VNode(i), SlopeNode(i) of PileNodes and MNodeCur, VNodeCur, SNodeCur,
// StressNodeCur and StressMax of AnalysisResults; at node 1 also
// SHeadComputed and the head value the loading type does not prescribe
// (HeadShear for types 4 and 5, HeadMoment for types 2, 3 and 5). Reads the
// stored MNode(i - 1), so a pass calls it for nodes 1, 2, ... in order after
// a solution. A node number out of range is ignored. Never fails.
void Compute_Node_Results(int i);

// The moment EI y'' of a node from the deflections on either side of it and
// at it, its stiffness and h squared, in the order of the terms that every
// caller's bytes follow.
constexpr double Moment_From_Deflections(double before, double at, double after, double EI, double h2) {
    return (before - 2.0 * at + after) * EI / h2;
}

// The moment EI y'' of interior node i (2 .. i_Number_of_Nodes - 1) of the
// current solution, as Compute_Node_Results forms it; writes nothing.
inline double Interior_Node_Moment(int i) {
    const PileNodesRecord& pn = PileNodes;
    const NodeArray& y = pn.YNode;
    const double h = pn.HIncrement;
    return Moment_From_Deflections(y(i - 1), y(i), y(i + 1), pn.EINode(i), h * h);
}

// The shear at the head of the current solution without its axial term, as
// the head-shear row of the difference equations takes it: the change of
// moment from the imaginary node above the head to node 2 over 2h, each
// moment with its own node's stiffness (EINode(2) as it stands, and
// Stiffness_Above_Head above the head). Reads PileNodes; never fails.
double Head_Bending_Shear();

}  // namespace tovak

#endif
