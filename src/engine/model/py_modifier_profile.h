/*
** PyModifierProfile: p- and y-multipliers versus depth below the pile head
** (feet or metres as read, inches after the US conversion). The OPTIONS line
** "UsePYModifiers" presets the count to 1 or 0 and point 1 to 0; a
** GROUPEFF section replaces it. The lookups use 1.0 outside the profile and
** for fewer than two points.
*/
#ifndef TOVAK_ENGINE_MODEL_PY_MODIFIER_PROFILE_H
#define TOVAK_ENGINE_MODEL_PY_MODIFIER_PROFILE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxModifierPoints = 80;

struct PyModifierProfileRecord {
    int i_Modifier_Points = 0;
    Table<double, kMaxModifierPoints> XModifierDepth;
    Table<double, kMaxModifierPoints> PMultiplier;
    Table<double, kMaxModifierPoints> YMultiplier;
    // The points come from a GROUPEFF section, not from the preset of the
    // OPTIONS line on p-y modifiers (one point of zeros, which sets no
    // multiplier and is no depth of the input).
    bool b_Points_From_GROUPEFF = false;
};

inline constinit PyModifierProfileRecord PyModifierProfile;

// Whether the profile holds points a GROUPEFF section gave (not only the
// preset point of the OPTIONS line, which sets no multiplier).
inline bool Modifier_Points_Given() { return PyModifierProfile.b_Points_From_GROUPEFF && PyModifierProfile.i_Modifier_Points > 0; }

}  // namespace tovak

#endif
