/*
** Pile properties along the pile, the distributed lateral load a node
** carries, and node-to-section assignment. Depths are along the pile axis,
** in the units of computation.
*/
#ifndef TOVAK_ENGINE_PILE_PROPERTIES_H
#define TOVAK_ENGINE_PILE_PROPERTIES_H

namespace tovak {

// Sets PileNodes.PileWidthAtX, PilePoleWidthAtX (an embedded pole's own
// width at x), PileInertiaAtX, PileAreaAtX and PileEIAtX for depth x, from the
// pile-property depth table of PileSectionTable and, for elastic sections,
// from the section's shape. Callers read the fields right after the call.
// Never fails; with no depth table it changes nothing.
void Compute_Pile_Properties_At_Depth(double x);

// The same properties at node i's depth XNode(i), for the callers that look
// a node up again at every iteration (the p-y width, the node results).
// While keeping is on, the first lookup of node i is kept with the depth it
// was made at and set again while XNode(i) is that depth, bit for bit;
// otherwise, and for a node outside 1 .. kMaxNodeSlots, it is made afresh.
void Compute_Pile_Properties_At_Node(int i);
// Drops the kept node properties and turns keeping on or off: on for the
// iterations of a step, through which the pile does not change.
void Keep_Pile_Properties_At_Nodes(bool keep);

// The straight line through (x1, y1) and (x2, y2); a line with y1 == y2 has
// slope 0 and intercept y1 whatever x1 and x2 are.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept);

// The distributed lateral load per unit length of the node at depth x: the
// load table of PileHeadLoadCases integrated over the node's share of the
// pile, divided by the share's nominal length (h, or h/2 at the head and the
// tip). Never fails; 0 without a table.
double fn_DistLoad_at_DepthX(double x);

// Divides the pile into i_Pile_Increments equal increments: HIncrement,
// i_Number_of_Nodes and the node depths XNode, the last node exactly at the
// pile length.
void Discretize_Pile();
// A pile whose sections add up to no length cannot be divided into nodes:
// input error 80 (a lateral run of it would report numbers that are not
// numbers as success). False once it has stopped the run.
bool Check_Pile_Length();

// Sets PileSectionTable.i_SectionOfNode for the nodes and the first and last
// node of every section that has a change of section.
void Assign_Nodes_To_Sections(int number_of_nodes);

}  // namespace tovak

#endif
