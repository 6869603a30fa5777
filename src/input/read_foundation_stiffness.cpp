/*
** FOUNDATION STIFFNESS: the control data of the pile-head stiffness matrix,
** one value a line, read only when the matrix is computed (otherwise only the
** keyword line is consumed). More steps than the load-case table holds are
** error 82, a maximum rotation of a quarter turn or more, or a maximum
** deflection outside its physical range, error 84; no other value is tested
** here (the analysis refuses a code it does not know).
*/
#include <cmath>

#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/pile_head_load_cases.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

constexpr int kUserMaximaMethod = 2;
// Both halves of the steps lie in the load-case table.
constexpr int kMaxKmatrixPoints = kMaxLoadCaseSlots / 2;
// A pile head turns by less than a quarter turn; a larger rotation is no
// pile-head slope, and values near the largest double overflow the steps.
constexpr double kQuarterTurnRadians = 1.5707963267948966;

}  // namespace

void Read_Foundation_Stiffness() {
    if (!RunOptions.ib_ComputeKmatrix_1T0F) return;
    SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    s.b_Kmatrix_Data_Read = true;
    int method = 0, points = 0;
    if (!Read_Free_Format({method})) return;
    if (!Read_Free_Format({points})) return;
    if (points > kMaxKmatrixPoints) {
        Stop_Table_Full("the pile-head stiffness steps of each half", kMaxKmatrixPoints);
        return;
    }
    // The section replaces the whole block: the two maxima that only the
    // method of user maxima reads are 0 for the other methods, as at load,
    // never what an earlier block of the file gave.
    s.i_Kmatrix_Distribution = 0;
    s.KmatrixMaxDisplacement = 0.0;
    s.KmatrixMaxRotation = 0.0;
    s.i_Kmatrix_Method = method;
    s.i_Kmatrix_Points = points;
    if (!Read_Free_Format({s.i_Kmatrix_Distribution})) return;
    if (s.i_Kmatrix_Method != kUserMaximaMethod) return;
    if (!Read_Free_Format({s.KmatrixMaxDisplacement}) ||
        !In_Physical_Range("maximum pile-head deflection", s.KmatrixMaxDisplacement, PhysicalQuantity::HeadDeflection))
        return;
    if (!Read_Free_Format({s.KmatrixMaxRotation})) return;
    if (!(std::fabs(s.KmatrixMaxRotation) < kQuarterTurnRadians))
        Stop_Value_Out_Of_Range("maximum pile-head rotation (radians)", s.KmatrixMaxRotation,
                                "a magnitude below a quarter turn, 1.5708 radians");
}

}  // namespace tovak
