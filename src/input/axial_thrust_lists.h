/*
** The axial thrusts the moment-curvature tables are computed at, as the
** lateral solutions of a run take them: the list built at END, and the
** thrusts of the analysis modes alone, which an LRFD run without load
** combinations takes as its factored list.
*/
#ifndef TOVAK_INPUT_AXIAL_THRUST_LISTS_H
#define TOVAK_INPUT_AXIAL_THRUST_LISTS_H

#include "engine/model/axial_thrust_list.h"

namespace tovak {

// At END: the distinct axial thrusts of the load cases, ascending (kips in US
// customary runs), or without load cases those of the modes of a lateral run,
// unless there are no sections or the run is an LRFD run (whose list the echo
// builds). Stops with input-data error 82 when the cases outnumber the list.
void Build_Section_Axial_Thrust_Lists();

// The distinct axial thrusts of the modes of a lateral run (the stiffness
// matrix's, the pushover's, every buckling trial's), ascending, in the
// input's force units, thinned to the list's capacity as the list built at
// END is, into `thrusts` (0 above them); returns how many, 0 in a run of
// another type.
int Mode_Axial_Thrusts(Table<double, kMaxThrusts>& thrusts);

}  // namespace tovak

#endif
