/*
** Reset_Engine_State: the records, the channels, the fixed date, the input
** line reader, the sections kept for later calls and the solver's and force-balance check's own state, in that
** order, back to what they are when the engine is loaded.
*/
#include "run/harness_reset.h"

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "engine/model/records.h"
#include "engine/report/channels.h"
#include "engine/report/date_time.h"
#include "input/carried_sections.h"
#include "input/input_lines.h"

namespace tovak {

void Reset_Engine_State() {
    Reset_All_Records();
    Reset_Channels();
    Clear_Fixed_Date_Time();
    Start_Input_Lines();
    Forget_Carried_Sections();
    Clear_Finite_Difference_Work_Arrays();
    Start_Output_Force_Balance();
}

}  // namespace tovak
