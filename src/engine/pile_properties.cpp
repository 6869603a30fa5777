/*
** Pile properties along the pile (the section table is not read yet).
*/
#include "engine/pile_properties.h"

namespace tovak {

void Assign_Nodes_To_Sections(int /*number_of_nodes*/) {}

}  // namespace tovak
