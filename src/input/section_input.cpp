/*
** Shared pieces of the SECTIONS readers.
*/
#include "input/section_input.h"

#include <string>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/run_status.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"

namespace tovak {

// Helpers shared by the section readers: they look up the current record at each call, read value
// lines that are checked before the next is taken, and rescale SI dimensions in place.
PileSectionRecord& Section_Being_Read() { return PileSectionTable.Section(RunStatus.i_Current_Section); }

bool Section_Input_In_Millimetres() { return SI(); }

bool Read_Steel_Lines(double& fy, double& E, std::string_view steel) {
    const std::string of = " of the " + std::string(steel);
    // The modulus line is read only once fy is accepted; a rejected fy has already been stored in
    // the caller's variable.
    if (!Read_Free_Format({fy}) || !In_Physical_Range("yield stress" + of, fy, PhysicalQuantity::SteelStress))
        return false;
    return Read_Free_Format({E}) && In_Physical_Range("elastic modulus" + of, E, PhysicalQuantity::SteelModulus);
}

double Quotient_Or_Zero(double numerator, double divisor) { return divisor != 0.0 ? numerator / divisor : 0.0; }

void Convert_Millimetres(double& x) {
    // Divides in place, so call it once per value: a second call would scale it again.
    if (Section_Input_In_Millimetres()) x /= kMillimetresPerMetre;
}

void Convert_Square_Millimetres(double& x) {
    // Areas take the squared factor: 500000 mm2 becomes 0.5 m2.
    if (Section_Input_In_Millimetres()) x /= kSquareMillimetresPerSquareMetre;
}

void Convert_Millimetres4(double& x) {
    if (Section_Input_In_Millimetres()) x /= kMillimetres4PerMetre4;
}

bool Read_Code_Line(int& code, int lo, int hi, std::string_view what) {
    // Held locally so that the caller's code keeps its old value when the read or range test
    // fails.
    int value = 0;
    if (!Read_Free_Format({value})) return false;
    // Both limits are accepted: with 1 .. 3, 3 passes and 4 stops the run.
    if (value < lo || value > hi) {
        Stop_Unreadable_Value(what);
        return false;
    }
    code = value;
    return true;
}

void Stop_Section_Data_Error() { Stop_With_Error_Code("INP00095", 195); }

}  // namespace tovak
