/*
** Input echo: the profile of lateral soil movement with depth, when the run
** applies it. A single point is no profile and is not echoed.
*/
#include <algorithm>

#include "echo/echo_blocks.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {

void Echo_Lateral_Soil_Movements() {
    const SoilMovementProfileRecord& s = SoilMovementProfile;
    // A profile the run does not apply (its options say no, or an earlier
    // call left it) is not echoed: the echo describes what the run uses.
    if (!Soil_Movement_Applied()) return;
    // The reader refuses more points than the table holds; a count left
    // by anything else is held to the table.
    const int n = std::min(s.i_Soil_Movement_Points, kMaxSoilMovementPoints);
    Write_Layout(Report,
                 "(/,/,/,80('-'),/,TR29,'Lateral Soil Movements',/,80('-'),/,/,'Profile of soil movement with depth "
                 "defined using ',I0,' points',/,/,'Point       Depth X     Soil Movement',/,' No.',T16,A2,T31,A2,/,"
                 "'-----     ----------    -------------')",
                 s.i_Soil_Movement_Points, UnitLabels.InputLengthLabel.trimmed(),
                 UnitLabels.LengthLabel.view().substr(0, 2));
    for (int i = 1; i <= n; ++i)
        Write_Layout(Report, "(I3,TR2,2F15.5)", i, s.XSoilMovementDepth(i), s.SoilMovement(i));
}

}  // namespace tovak
