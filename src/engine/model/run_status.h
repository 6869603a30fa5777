/*
** RunStatus: the run's error number and the counters of the stage being run.
**
** i_Error_Status is 0 while no error has occurred, 100 + n after input-data
** error n, 200 + n after run-time error n, 999 after the internal
** strength-lookup error, 99 after the massive-rock stop. Every routine tests it
** after each call that can fail and returns at once when it is above 0, so a
** run unwinds to LGO without exceptions.
*/
#ifndef TOVAK_ENGINE_MODEL_RUN_STATUS_H
#define TOVAK_ENGINE_MODEL_RUN_STATUS_H

#include <cstdint>

namespace tovak {

static_assert(sizeof(int) == 4, "the engine's integers are 32-bit");

struct RunStatusRecord {
    int i_Error_Status = 0;
    int i_Current_Section = 0;     // section being computed, 1 .. i_Number_of_Sections
    int i_Section_Variant = 0;     // computation variant of that section
    bool b_PrestressReportPrinted = false;  // loss-of-prestress block written for this section
    int i_Current_Load_Case = 0;   // load case (or LRFD combination) being analysed
    bool b_Units_Converted = false;
    bool b_Kmatrix_Run = false;    // true while the stiffness-matrix steps report
};

inline constinit RunStatusRecord RunStatus;

// True once any stop has been recorded; the test every caller makes.
inline bool Error_Stop() { return RunStatus.i_Error_Status > 0; }

}  // namespace tovak

#endif
