/*
** LrfdTables, input part: the unfactored pile-head loads of LRFD LOADS (each
** of one of 13 load types, with up to 50 points of distributed lateral load)
** and the load combinations of LRFD FACTORS AND CASES (13 load factors, the
** resistance factors for moment and shear, a name). Values in the units of
** computation, never converted. The factored part is added by the echo.
**
** Load types, in the order of the factors: 1 DL, 2 LL, 3 EQ, 4 IM, 5 W, 6 HW,
** 7 Ice, 8 Hs, 9 Lr, 10 Rn, 11 Sn, 12 Tm, 13 Sp.
*/
#ifndef TOVAK_ENGINE_MODEL_LRFD_TABLES_H
#define TOVAK_ENGINE_MODEL_LRFD_TABLES_H

#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxLrfdLoads = 100;
inline constexpr int kMaxLrfdDistPoints = 50;
inline constexpr int kMaxLrfdCombinations = 100;
inline constexpr int kLrfdLoadTypes = 13;
inline constexpr int kLrfdNameLength = 256;
inline constexpr int kLrfdNodeSlots = kNodeSlots;

struct LrfdTablesRecord {
    int i_Number_of_LRFD_Loads = 0;
    Table<int, kMaxLrfdLoads> LrfdLoadType;  // 1 .. 13 (the reader refuses any other)
    Table<double, kMaxLrfdLoads> LrfdHorizForce;
    Table<double, kMaxLrfdLoads> LrfdMoment;
    Table<double, kMaxLrfdLoads> LrfdAxialForce;
    Table<int, kMaxLrfdLoads> i_Lrfd_Dist_Points;  // 0, or 2 .. 50
    Table2<double, kMaxLrfdDistPoints, kMaxLrfdLoads> LrfdDistDepth;  // (point, load)
    Table2<double, kMaxLrfdDistPoints, kMaxLrfdLoads> LrfdDistLoad;   // (point, load)

    int i_Number_of_LRFD_Combinations = 0;
    Table2<double, kLrfdLoadTypes, kMaxLrfdCombinations> LoadFactor;  // (type, combination)
    Table<double, kMaxLrfdCombinations> PhiMoment;  // 0.75 for an entered value <= 0
    Table<double, kMaxLrfdCombinations> PhiShear;   // 0.75 for an entered value <= 0
    Table<FixedText<kLrfdNameLength>, kMaxLrfdCombinations> LrfdCombinationName;

    // Factored pile-head values of every combination, computed by the echo.
    Table<double, kMaxLrfdCombinations> HFactored;  // shear
    Table<double, kMaxLrfdCombinations> MFactored;  // moment
    Table<double, kMaxLrfdCombinations> VFactored;  // axial thrust
    // Position of each combination's axial force in the factored thrust list (0: none).
    Table<int, kMaxLrfdCombinations> i_Thrust_Of_Combination;
    // The distinct factored axial thrusts, ascending (kips in US customary
    // runs, kN in SI); slots above the count are 0.
    int i_Number_of_Factored_Thrusts = 0;
    Table<double, kMaxLrfdCombinations> FactoredThrust;

    // Unfactored distributed lateral load per unit length at node i of load type m.
    Table2<double, kLrfdNodeSlots, kLrfdLoadTypes> QLoadTypeNode;  // (node, type)
};

inline constinit LrfdTablesRecord LrfdTables;

}  // namespace tovak

#endif
