/*
** p-y curves printed at the requested depths for the first load case.
*/
#ifndef TOVAK_SOIL_PY_PRINTED_CURVES_H
#define TOVAK_SOIL_PY_PRINTED_CURVES_H

namespace tovak {

// Lays the printed depths into the node array, runs every layer's criterion
// in print mode, then rebuilds the regular node grid.
void Print_PY_Curves_At_Specified_Depths();

}  // namespace tovak

#endif
