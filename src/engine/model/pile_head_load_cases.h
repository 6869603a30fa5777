/*
** PileHeadLoadCases: the pile-head load cases of LOADING (or the axial thrusts
** of a bending-stiffness-only run) and the distributed lateral load. The case
** table has room for 200; the per-case result tables for 100, so the reader
** refuses more than 100 cases.
*/
#ifndef TOVAK_ENGINE_MODEL_PILE_HEAD_LOAD_CASES_H
#define TOVAK_ENGINE_MODEL_PILE_HEAD_LOAD_CASES_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxLoadCaseSlots = 200;
inline constexpr int kMaxLoadCases = 100;
inline constexpr int kMaxDistLoadPoints = 52;

struct PileHeadLoadCasesRecord {
    // Whether the file held LOADING or AXIAL THRUST LOADS, and in which
    // order, is the record of the keyword lines (keyword_lines.h). When the
    // last AXIAL THRUST LOADS comes after the last LOADING, its thrusts stand
    // in the place of that section's, whose count of load cases (the cases
    // that have a pile-head condition) and the count of thrusts as given are
    // kept for the check at END.
    int i_Loading_Cases = 0;
    int i_Thrust_Count_Given = 0;
    int i_Number_of_Load_Cases = 0;
    Table<int, kMaxLoadCaseSlots> i_Load_Type;
    Table<double, kMaxLoadCaseSlots> LoadCondition1;
    Table<double, kMaxLoadCaseSlots> LoadCondition2;
    Table<double, kMaxLoadCaseSlots> LoadAxialThrust;
    Table<bool, kMaxLoadCaseSlots> b_Compute_Length_Study;
    int i_Dist_Load_Points = 0;
    Table<double, kMaxDistLoadPoints> XDistLoadDepth;
    Table<double, kMaxDistLoadPoints> DistLoadIntensity;
};

inline constinit PileHeadLoadCasesRecord PileHeadLoadCases;

}  // namespace tovak

#endif
