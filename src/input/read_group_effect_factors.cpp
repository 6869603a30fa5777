/*
** GROUPEFF and GROUP EFFECT FACTORS: p- and y-multipliers versus depth. The
** section is read whatever the OPTIONS line on p-y modifiers said; its count
** replaces the one that line preset. Depths and multipliers are held to their
** physical ranges (error 84): a multiplier must be above 0.
*/
#include <string>

#include "engine/model/py_modifier_profile.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Group_Effect_Factors() {
    PyModifierProfileRecord& m = PyModifierProfile;
    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count > kMaxModifierPoints) {
        Stop_Table_Full("the p-y modifier profile of GROUPEFF", kMaxModifierPoints);
        return;
    }
    m.i_Modifier_Points = count;
    m.b_Points_From_GROUPEFF = true;
    if (count < 1) return;
    Write_Layout(Message, "('Reading p-y multiplier data')");
    CountedEntries point_lines("point", count);
    for (int i = 1; i <= count; ++i) {
        point_lines.Reading(i);
        double number = 0.0;
        if (!Read_Free_Format({number, m.XModifierDepth(i), m.PMultiplier(i), m.YMultiplier(i)})) return;
        // The p-multiplier scales the soil resistance and the y-multiplier
        // divides the deflection entering the curve: neither can be 0.
        const std::string point = " of point " + std::to_string(i);
        if (!In_Physical_Range("depth" + point, m.XModifierDepth(i), PhysicalQuantity::Depth) ||
            !In_Physical_Range("p-multiplier" + point, m.PMultiplier(i), PhysicalQuantity::Multiplier) ||
            !In_Physical_Range("y-multiplier" + point, m.YMultiplier(i), PhysicalQuantity::Multiplier))
            return;
    }
}

}  // namespace tovak
