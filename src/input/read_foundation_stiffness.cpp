/*
** FOUNDATION STIFFNESS: the control data of the pile-head stiffness matrix,
** one value a line, read only when the matrix is computed (otherwise only the
** keyword line is consumed). No value is tested here.
*/
#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

constexpr int kUserMaximaMethod = 2;

}  // namespace

void Read_Foundation_Stiffness() {
    if (!RunOptions.ib_ComputeKmatrix_1T0F) return;
    SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    if (!Read_Free_Format({s.i_Kmatrix_Method})) return;
    if (!Read_Free_Format({s.i_Kmatrix_Points})) return;
    if (!Read_Free_Format({s.i_Kmatrix_Distribution})) return;
    if (s.i_Kmatrix_Method != kUserMaximaMethod) return;
    if (!Read_Free_Format({s.KmatrixMaxDisplacement})) return;
    Read_Free_Format({s.KmatrixMaxRotation});
}

}  // namespace tovak
