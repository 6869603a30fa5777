/*
** AxialThrustList: the distinct axial thrusts, ascending, for which the
** section stage computes moment-curvature tables (kips in US customary runs,
** kN in SI). Entries above the count are 0. Empty at the start of every
** run: each run derives its own.
*/
#ifndef TOVAK_ENGINE_MODEL_AXIAL_THRUST_LIST_H
#define TOVAK_ENGINE_MODEL_AXIAL_THRUST_LIST_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxThrusts = 100;

struct AxialThrustListRecord {
    int i_Number_of_Thrusts = 0;
    Table<double, kMaxThrusts> AxialThrust;
};

inline constinit AxialThrustListRecord AxialThrustList;

}  // namespace tovak

#endif
