/*
** AXIAL THRUST LOADS: the axial thrusts of a bending-stiffness-only run. They
** take the place of the load cases' axial thrusts (whichever of LOADING and
** this section comes later decides) and are sorted ascending; the thrust list
** itself is built from them at END. In a lateral run without LRFD, after a
** LOADING section, there is one thrust to each of its load cases (error 88),
** checked at END, when the options are known wherever OPTIONS stands.
*/
#include <algorithm>
#include <string>
#include <utility>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/keywords.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Axial_Thrust_Loads() {
    Clear_Axial_Thrust_List();  // built at END, from the thrusts read here
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;

    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count > kMaxThrusts) {
        Stop_Table_Full("the axial thrusts of AXIAL THRUST LOADS", kMaxThrusts);
        return;
    }
    // Whether this is a lateral run the options tell, and OPTIONS may come
    // later in the file: the count is checked at END.
    c.i_Thrust_Count_Given = count;
    if (count < 1) {
        // One thrust, the first load case's as it stands.
        c.i_Number_of_Load_Cases = 1;
        return;
    }
    c.i_Number_of_Load_Cases = count;
    Write_Layout(Message, "('Reading axial thrust force data for EI-only computations')");
    CountedEntries thrust_lines("axial thrust", count);
    for (int k = 1; k <= count; ++k) {
        thrust_lines.Reading(k);
        double number = 0.0;
        if (!Read_Free_Format({number, c.LoadAxialThrust(k)})) return;
    }
    // Only this column moves; equal values stay where they are.
    for (int i = 1; i < count; ++i)
        for (int j = i + 1; j <= count; ++j)
            if (c.LoadAxialThrust(i) > c.LoadAxialThrust(j)) std::swap(c.LoadAxialThrust(i), c.LoadAxialThrust(j));
}

void Check_Thrusts_Against_Load_Cases() {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    // The last AXIAL THRUST LOADS came after the last LOADING: its thrusts
    // stand in the place of that section's.
    if (!Keyword_Met_After(kAxialThrustLoadsKeyword, kLoadingKeyword) ||
        RunOptions.i_Analysis_Type != kAnalysisLateral || RunOptions.b_UseLRFD)
        return;
    // Every thrust belongs to a load case of the LOADING section before it:
    // more thrusts would be cases without a pile-head condition, fewer would
    // drop its last cases unseen. A count below 1 stands for one thrust.
    const int cases = c.i_Loading_Cases;
    const int count = c.i_Thrust_Count_Given;
    const int thrusts = std::max(count, 1);
    if (thrusts == cases) return;
    auto counted = [](int n, const std::string& what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    const std::string given =
        count < 1 ? "a count of " + std::to_string(count) + " (one thrust)" : counted(count, "axial thrust");
    if (cases < 1) {
        Stop_Input_Error(kInputErrorThrustsOtherThanCases,
                         {"Problem:  The LOADING section gives no load case, and AXIAL THRUST LOADS after it",
                          "          " + given + "; in a lateral analysis each thrust would make a load case",
                          "          without a pile-head condition.",
                          "Solution: Give the load cases of a lateral analysis, with their axial thrusts,",
                          "          in LOADING."});
        return;
    }
    Stop_Input_Error(kInputErrorThrustsOtherThanCases,
                     {"Problem:  The LOADING section gives " + counted(cases, "load case") +
                          ", and AXIAL THRUST LOADS after it",
                      "          " + given + "; in a lateral analysis each load case takes one thrust.",
                      "Solution: Give the axial thrusts of a lateral analysis in LOADING, or give one thrust",
                      "          to each of its load cases: AXIAL THRUST LOADS sorts its thrusts ascending",
                      "          and gives them to the load cases in that order, the smallest to case 1."});
}

}  // namespace tovak
