/*
** GROUPEFF and GROUP EFFECT FACTORS: p- and y-multipliers versus depth. The
** section is read whatever the OPTIONS line on p-y modifiers said; its count
** replaces the one that line preset. Depths and multipliers are held to their
** physical ranges (error 84): a multiplier must be above 0. The depths
** must not decrease (error 90): the lookup interpolates between neighbours
** from the top down, and a profile entered deepest first would leave every
** depth outside it, so with multipliers of 1.0 in silence. Equal depths
** are kept: they step the multipliers at that depth.
*/
#include <string>

#include "engine/model/codes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// Input-data error 90: point i lies above point i - 1.
void Stop_Depths_Decrease(int i) {
    const PyModifierProfileRecord& m = PyModifierProfile;
    const std::string unit = US() ? " ft" : SI() ? " m" : "";
    const std::string problem = "Problem:  Point " + std::to_string(i) + " of the p-y multipliers lies at " +
                                Format_Shortest(m.XModifierDepth(i)) + unit + ", above point " +
                                std::to_string(i - 1) + " at " + Format_Shortest(m.XModifierDepth(i - 1)) + unit;
    const std::string line = "          (line " + std::to_string(Input_Line_Number()) +
                             " of the input data file): the depths must not decrease.";
    Stop_Input_Error(kInputErrorDepthsDecrease,
                     {problem, line,
                      "Solution: Enter the points from the shallowest to the deepest; two points at",
                      "          the same depth step the multipliers there."});
}

}  // namespace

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
        if (i > 1 && m.XModifierDepth(i) < m.XModifierDepth(i - 1)) {
            Stop_Depths_Decrease(i);
            return;
        }
    }
}

}  // namespace tovak
