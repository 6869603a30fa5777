/*
** Pile properties along the pile (the section table is not read yet).
*/
#include "engine/pile_properties.h"

namespace tovak {

// Placeholder until the depth-table lookup lands: leaves the current
// properties as they are.
void Compute_Pile_Properties_At_Depth(double /*x*/) {}

void Assign_Nodes_To_Sections(int /*number_of_nodes*/) {}

}  // namespace tovak
