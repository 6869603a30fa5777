/*
** SOIL MOVEMENTS: lateral soil movement versus depth, read only when the
** soil-movement option is on (otherwise only the keyword line is consumed and
** the count line that follows is an unrecognised line). SI movements are
** entered in millimetres and stored in metres.
*/
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

constexpr int kMinSoilMovementPoints = 2;

}  // namespace

void Read_Soil_Movements() {
    if (!RunOptions.b_UseSoilMovement) return;
    Write_Layout(Message, "('Reading soil movement data')");
    SoilMovementProfileRecord& s = SoilMovementProfile;

    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count < kMinSoilMovementPoints || count > kMaxSoilMovementPoints) {
        // The refused count is not stored: a later run in this process that
        // lacks the section would apply the profile with it.
        static constexpr const char* kBlock =
            "('**** Input Data Error No. 53 ****',/,/,'Number of lines specified for soil movement data = ',I0,/,"
            "'The number of lines of soil movement data cannot be less than 2 or exceed 100.',/)";
        Write_Layout(Message, kBlock, count);
        Write_Layout(Report, kBlock, count);
        Stop_With_Error_Code("INP00053", 153);
        return;
    }
    s.i_Soil_Movement_Points = count;
    CountedEntries point_lines("point", count);
    for (int i = 1; i <= count; ++i) {
        point_lines.Reading(i);
        double number = 0.0;
        if (!Read_Free_Format({number, s.XSoilMovementDepth(i), s.SoilMovement(i)})) return;
    }
    if (SI())
        for (int i = 1; i <= count; ++i) s.SoilMovement(i) /= kMillimetresPerMetre;
}

}  // namespace tovak
