/*
** Echo blocks that have not landed yet: the soil and rock layering with the
** summary of soil properties and the group-action factors, and the loading
** blocks with the LRFD factored loads. The frame calls each at its place in
** the order; until its own source replaces the definition here it writes
** nothing and stops nothing. Each moves out of this file when it is built.
*/
#include "echo/echo_blocks.h"

namespace tovak {

void Echo_Lateral_Soil_Movements() {}
void Echo_Loading_Type() {}
void Echo_Distributed_Lateral_Loading() {}
void Compute_LRFD_Factored_Loads() {}
void Echo_Pile_Head_Loading() {}
void Check_Tip_Shear_Curve() {}
void Rebuild_PY_Output_Depths() {}

}  // namespace tovak
