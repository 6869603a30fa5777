/*
** PILE BATTER AND SLOPE: the ground slope and the pile batter, entered in
** degrees and stored in radians, and the effective slope the sloping-ground
** factors of the p-y criteria use.
*/
#include "engine/model/pile_nodes.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Pile_Batter_And_Slope() {
    Write_Layout(Message, "('Reading pile batter and ground slope angles')");
    double slope = 0.0;
    double batter = 0.0;
    if (!Read_Free_Format({slope})) return;
    if (!Read_Free_Format({batter})) return;
    PileNodes.GroundSlopeAngle = Degrees_To_Radians(slope);
    PileNodes.PileBatterAngle = Degrees_To_Radians(batter);
    PileNodes.EffectiveSlopeAngle = PileNodes.GroundSlopeAngle - PileNodes.PileBatterAngle;
}

}  // namespace tovak
