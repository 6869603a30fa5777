/*
** Pile properties along the pile and node-to-section assignment.
*/
#ifndef TOVAK_ENGINE_PILE_PROPERTIES_H
#define TOVAK_ENGINE_PILE_PROPERTIES_H

namespace tovak {

// Sets PileWidthAtX, PileInertiaAtX, PileAreaAtX and PileEIAtX of PileNodes
// (and, between depth-table points, PilePoleWidthAtX) for depth x along the
// pile. Never fails.
void Compute_Pile_Properties_At_Depth(double x);

// Sets the section of every node and each section's first and last node.
void Assign_Nodes_To_Sections(int number_of_nodes);

}  // namespace tovak

#endif
