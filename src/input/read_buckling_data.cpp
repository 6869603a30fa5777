/*
** PILE BUCKLING ANALYSIS DATA: the control data of the buckling analysis,
** always seven lines of one value, read only when the buckling analysis runs
** (otherwise only the keyword line is consumed). More trial loads than the
** fit can hold are error 82; no other value is tested here (the analysis
** refuses a fixity code it does not know).
*/
#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Buckling_Data() {
    if (!RunOptions.b_ComputePileBuckling) return;
    SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    s.b_Buckling_Data_Read = true;
    if (!Read_Free_Format({s.i_Buckling_Fixity})) return;
    int loads = 0;
    if (!Read_Free_Format({loads})) return;
    if (loads > kMaxBucklingLoads) {
        Stop_Table_Full("the buckling trial loads", kMaxBucklingLoads);
        return;
    }
    s.i_Buckling_Loads = loads;
    if (!Read_Free_Format({s.BucklingHeadShear})) return;
    if (!Read_Free_Format({s.BucklingHeadMoment})) return;
    if (!Read_Free_Format({s.BucklingHeadSlope})) return;
    if (!Read_Free_Format({s.BucklingRotationalStiffness})) return;
    Read_Free_Format({s.BucklingMaxCompression});
}

}  // namespace tovak
