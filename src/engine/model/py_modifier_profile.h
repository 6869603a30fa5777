/*
** PyModifierProfile: p- and y-multipliers of the p-y curves versus depth
** (GROUPEFF or GROUP EFFECT FACTORS). The multipliers are 1.0 outside the
** profile and for a profile of fewer than two points.
*/
#ifndef TOVAK_MODEL_PY_MODIFIER_PROFILE_H
#define TOVAK_MODEL_PY_MODIFIER_PROFILE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxModifierPoints = 80;

struct PyModifierProfileRecord {
    int i_Modifier_Points = 0;  // 0: no profile; preset to 1 or 0 by the UsePYModifiers option
    Table<double, kMaxModifierPoints> XModifierDepth;  // below the pile head
    Table<double, kMaxModifierPoints> PMultiplier;
    Table<double, kMaxModifierPoints> YMultiplier;
};

inline PyModifierProfileRecord PyModifierProfile;

}  // namespace tovak

#endif
