/*
** PILE BUCKLING ANALYSIS DATA: the control data of the buckling analysis,
** always seven lines of one value, read only when the buckling analysis runs
** (otherwise only the keyword line is consumed). No value is tested here.
*/
#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Buckling_Data() {
    if (!RunOptions.b_ComputePileBuckling) return;
    SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    if (!Read_Free_Format({s.i_Buckling_Fixity})) return;
    if (!Read_Free_Format({s.i_Buckling_Loads})) return;
    if (!Read_Free_Format({s.BucklingHeadShear})) return;
    if (!Read_Free_Format({s.BucklingHeadMoment})) return;
    if (!Read_Free_Format({s.BucklingHeadSlope})) return;
    if (!Read_Free_Format({s.BucklingRotationalStiffness})) return;
    Read_Free_Format({s.BucklingMaxCompression});
}

}  // namespace tovak
