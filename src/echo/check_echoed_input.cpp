/*
** Input echo: the checks that need the whole data set, made after the last
** echo block so that a stopped run still shows its complete echo.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "echo/echo_stop.h"
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/format.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// The bottom of the soil profile: the last layer's bottom, or with no layer
// at all the ground surface, so that a pile in a run without soil layers
// stops here instead of being analysed without soil.
double Bottom_Of_Soil_Profile() {
    const int n = SoilLayerTable.i_Number_of_Layers;
    return n >= 1 && n <= kMaxLayers ? SoilLayerTable.XLayerBottom(n) : PileNodes.XGroundSurface;
}

void Check_Pile_Within_Soil_Profile() {
    const double bottom = Bottom_Of_Soil_Profile();
    if (!(PileNodes.XPileLength > bottom)) return;  // a value that is not a number passes
    Stop_With_Block("('**** Input Data Error No. 18 ****',/,/,'Problem: The depth at the bottom of the lowermost soil "
                    "layer is ',ES12.4,/,'         This depth is higher than the tip of the pile at ',ES12.4,'.',/,"
                    "'Solution: Increase the depth of the soil profile or shorten the pile length.')",
                    "INP00018", 118, bottom, PileNodes.XPileLength);
}

void Check_Profile_Starts_At_Ground_Surface() {
    const double first = SoilLayerTable.XPointDepth(1);
    if (first == PileNodes.XGroundSurface) return;  // a value that is not a number fails
    Stop_With_Block("('**** Input Data Error No. 20 ****',/,/,'Problem:  The first depth of the soil profile is "
                    "located at ',F12.4,/,'          below the top of the pile.',/,'          The ground surface is "
                    "elevation is ',F12.4,'.',/,'Solution: Correct the input data so that the first depth of ',/,"
                    "'          the soil profile data is be located at the same elevation as the ground surface.')",
                    "INP00020", 120, first, PileNodes.XGroundSurface);
}

void Check_Modifiers_Start_At_Ground_Surface() {
    const PyModifierProfileRecord& m = PyModifierProfile;
    // The preset point of the option line alone is no depth the file gave:
    // without a GROUPEFF section no multiplier applies, wherever the ground.
    if (!Modifier_Points_Given() || !(PileNodes.XGroundSurface > m.XModifierDepth(1))) return;
    Stop_With_Block("('**** Input Data Error No. 21 ****',/,/,'Problem:  The depth for the first data for "
                    "p-multipliers is ',/,'          located at ',ES12.4,' below the top of the pile.''          The "
                    "ground surface is located at ',ES12.4,'.',/,'Solution:  Correct the input data so that the first "
                    "depth for ',/,'          the p-multiplier data is the same as the elevation as the ',/,"
                    "'          ground surface.')",
                    "INP00021", 121, m.XModifierDepth(1), PileNodes.XGroundSurface);
}

}  // namespace

void Stop_Section_Points() {
    Stop_With_Block("(//,'**** Input Data Error No. 17 ****',/,/,'The number of points to define the pile properties "
                    "is 2 to 40, not the input value of ',I10,/)",
                    "INP00017", 117, PileSectionTable.i_Section_Points);
}

void Check_Echoed_Input() {
    const int points = PileSectionTable.i_Section_Points;
    if (points < 2 || points > kMaxSectionPoints) {
        Stop_Section_Points();
        return;
    }
    if (RunOptions.i_Analysis_Type == kAnalysisEIOnly) return;
    Check_Pile_Within_Soil_Profile();
    if (Error_Stop()) return;
    Check_Profile_Starts_At_Ground_Surface();
    if (Error_Stop()) return;
    Check_Modifiers_Start_At_Ground_Surface();
    if (Error_Stop()) return;
    // A file without OPTIONS leaves the increments unset: the reader's own
    // error for too few, before the pile is divided.
    Check_Pile_Increments_Read();
}

}  // namespace tovak
