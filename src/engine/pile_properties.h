/*
** Pile properties along the pile and node-to-section assignment.
*/
#ifndef TOVAK_ENGINE_PILE_PROPERTIES_H
#define TOVAK_ENGINE_PILE_PROPERTIES_H

namespace tovak {

// Sets the section of every node and each section's first and last node.
void Assign_Nodes_To_Sections(int number_of_nodes);

}  // namespace tovak

#endif
