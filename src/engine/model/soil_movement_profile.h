/*
** SoilMovementProfile: lateral soil movement versus depth below the pile head.
** Depths in feet or metres as read (inches after the US conversion);
** movements in inches (US) or metres (SI input in millimetres is divided by
** 1000 as it is read). Applied to the nodes whenever the count is above 1.
*/
#ifndef TOVAK_MODEL_SOIL_MOVEMENT_PROFILE_H
#define TOVAK_MODEL_SOIL_MOVEMENT_PROFILE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxSoilMovementPoints = 100;

struct SoilMovementProfileRecord {
    int i_Soil_Movement_Points = 0;  // 2 .. 100 when read
    Table<double, kMaxSoilMovementPoints> XSoilMovementDepth;
    Table<double, kMaxSoilMovementPoints> SoilMovement;
    // The depths are in the units of computation: set by the conversion of
    // the input units, cleared when SOIL MOVEMENTS stores a new profile, so
    // a profile carried into a later run is not converted a second time.
    bool b_Depths_Converted = false;
};

inline SoilMovementProfileRecord SoilMovementProfile;

}  // namespace tovak

#endif
