/*
** Reset_Engine_State: the records, the channels, the fixed date, the
** switch of the fast paths and what every call starts from
** (start_call.cpp), back to what they are when the engine is loaded.
*/
#include "run/harness_reset.h"

#include "engine/fast_paths.h"
#include "engine/model/records.h"
#include "engine/report/channels.h"
#include "engine/report/date_time.h"
#include "run/start_call.h"

namespace tovak {

void Reset_Engine_State() {
    Reset_All_Records();
    Reset_Channels();
    Clear_Fixed_Date_Time();
    Set_Fast_Paths(true);
    Start_Fresh_Call();
}

}  // namespace tovak
