/*
** AxialThrustList: the distinct axial thrusts, ascending, for which the
** section stage computes moment-curvature tables (kips in US customary runs,
** kN in SI). Entries above the count are 0. Empty at the start of every
** run: each run derives its own.
*/
#ifndef TOVAK_ENGINE_MODEL_AXIAL_THRUST_LIST_H
#define TOVAK_ENGINE_MODEL_AXIAL_THRUST_LIST_H

#include <algorithm>

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxThrusts = 100;

struct AxialThrustListRecord {
    int i_Number_of_Thrusts = 0;
    Table<double, kMaxThrusts> AxialThrust;
};

inline constinit AxialThrustListRecord AxialThrustList;

// The one writer of the list: its count and its values are replaced
// together, by the first `count` entries of `thrusts` (a count below 0 is
// none; no more than `thrusts` and the list hold), and every entry above the
// count becomes 0. A count written over the values of another list would
// give a section stage, or the stiffness lookup of a solution, thrusts that
// are not the run's.
template <int N>
void Set_Axial_Thrust_List(const Table<double, N>& thrusts, int count) {
    AxialThrustListRecord& t = AxialThrustList;
    const int n = std::clamp(count, 0, std::min(N, kMaxThrusts));
    Table<double, kMaxThrusts> values;  // all 0; `thrusts` may be the list itself
    for (int k = 1; k <= n; ++k) values(k) = thrusts(k);
    t.AxialThrust = values;
    t.i_Number_of_Thrusts = n;
}

// The list emptied: no thrust, every entry 0.
inline void Clear_Axial_Thrust_List() { Set_Axial_Thrust_List(AxialThrustList.AxialThrust, 0); }

}  // namespace tovak

#endif
