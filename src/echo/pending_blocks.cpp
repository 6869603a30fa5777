/*
** Echo blocks that have not landed yet: the soil and rock layering with the
** summary of soil properties and the group-action factors, and the loading
** blocks with the LRFD factored loads. The frame calls each at its place in
** the order; until its own source replaces the definition here it writes
** nothing and stops nothing. Each moves out of this file when it is built.
*/
#include "echo/echo_blocks.h"

namespace tovak {

void Echo_Soil_Layering() {}
void Print_Soil_Properties_Summary() {}
void Echo_Group_Action_Factors() {}

}  // namespace tovak
