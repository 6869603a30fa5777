/*
** AXIAL THRUST LOADS: the axial thrusts of a bending-stiffness-only run. They
** take the place of the load cases' axial thrusts (whichever of LOADING and
** this section comes later decides) and are sorted ascending; the thrust list
** itself is built from them at END. In a lateral run they may not
** outnumber the load cases of a LOADING section before them (error 88).
*/
#include <string>
#include <utility>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Axial_Thrust_Loads() {
    AxialThrustList.AxialThrust.fill(0.0);  // the count of the list is kept
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;

    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count > kMaxThrusts) {
        Stop_Table_Full("the axial thrusts of AXIAL THRUST LOADS", kMaxThrusts);
        return;
    }
    if (count < 1) {
        // One thrust, the first load case's as it stands.
        c.i_Number_of_Load_Cases = 1;
        return;
    }
    // In a lateral run every thrust belongs to a load case: thrusts beyond
    // the cases a LOADING section before them gave would be cases without a
    // pile-head condition.
    const int cases = c.i_Number_of_Load_Cases;
    if (RunOptions.i_Analysis_Type == kAnalysisLateral && !RunOptions.b_UseLRFD && cases > 0 && count > cases) {
        Stop_Input_Error(kInputErrorThrustsBeyondCases,
                         {"Problem:  AXIAL THRUST LOADS gives " + std::to_string(count) +
                              " axial thrusts, and the LOADING section before it",
                          "          " + std::to_string(cases) + " load cases. In a lateral analysis each thrust " +
                              "belongs to a load case.",
                          "Solution: Give the axial thrusts of a lateral analysis in LOADING, or no more thrusts",
                          "          than it has load cases."});
        return;
    }
    c.i_Number_of_Load_Cases = count;
    Write_Layout(Message, "('Reading axial thrust force data for EI-only computations')");
    for (int k = 1; k <= count; ++k) {
        double number = 0.0;
        if (!Read_Free_Format({number, c.LoadAxialThrust(k)})) return;
    }
    // Only this column moves; equal values stay where they are.
    for (int i = 1; i < count; ++i)
        for (int j = i + 1; j <= count; ++j)
            if (c.LoadAxialThrust(i) > c.LoadAxialThrust(j)) std::swap(c.LoadAxialThrust(i), c.LoadAxialThrust(j));
}

}  // namespace tovak
