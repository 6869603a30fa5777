/*
** SoilMovementProfile: lateral soil movement versus depth below the pile head.
** Depths in feet or metres as read (inches after the US conversion);
** movements in inches (US) or metres (SI input in millimetres is divided by
** 1000 as it is read).
**
** The section is read only after "UseSoilMovement YES", and its reader
** refuses fewer than two points: a count above 1 is a section read.
*/
#ifndef TOVAK_ENGINE_MODEL_SOIL_MOVEMENT_PROFILE_H
#define TOVAK_ENGINE_MODEL_SOIL_MOVEMENT_PROFILE_H

#include "engine/model/one_based.h"
#include "engine/model/run_options.h"

namespace tovak {

inline constexpr int kMaxSoilMovementPoints = 100;

struct SoilMovementProfileRecord {
    int i_Soil_Movement_Points = 0;  // 2 .. 100 when read
    Table<double, kMaxSoilMovementPoints> XSoilMovementDepth;
    Table<double, kMaxSoilMovementPoints> SoilMovement;
};

inline constinit SoilMovementProfileRecord SoilMovementProfile;

// True when this run applies soil movement: its options ask for it and the
// profile holds at least two points. Otherwise every node movement YSoilNode
// is 0 and no node gets a soil-movement load.
inline bool Soil_Movement_Applied() {
    return RunOptions.b_UseSoilMovement && SoilMovementProfile.i_Soil_Movement_Points > 1;
}

}  // namespace tovak

#endif
