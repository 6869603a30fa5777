/*
** LOADING: the pile-head load cases and the distributed lateral load along
** the pile. Values are in the units of computation and never converted;
** depths are stored as read (the echo tests them).
*/
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// The load-case lines. Their list ends with them: a line missing after them
// (the count of the distributed load) is no load case.
bool Read_Load_Cases(int cases) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    CountedEntries case_lines("load case", cases);
    for (int k = 1; k <= cases; ++k) {
        case_lines.Reading(k);
        double number = 0.0;
        int type = 0;
        int no_study = 0;
        if (!Read_Free_Format({number, type, c.LoadCondition1(k), c.LoadCondition2(k), c.LoadAxialThrust(k),
                               no_study}))
            return false;
        // A type outside the five head conditions would analyse a pile
        // with no head load and report success.
        if (!Is_Head_Condition(type)) {
            Stop_Unreadable_Value("a pile-head condition type from 1 to 5");
            return false;
        }
        c.i_Load_Type(k) = type;
        // 1 means no deflection-versus-length study; any other value asks for one.
        c.b_Compute_Length_Study(k) = no_study != 1;
    }
    return true;
}

}  // namespace

void Read_Loading() {
    Write_Layout(Message, "('Reading pile head loading data')");
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;

    int cases = 0;
    if (!Read_Free_Format({cases})) return;
    // The case table has 200 slots, but the results are kept for 100 cases.
    if (cases > kMaxLoadCases) {
        Stop_Table_Full("the load cases of LOADING", kMaxLoadCases);
        return;
    }
    c.i_Number_of_Load_Cases = cases;
    c.i_Loading_Cases = cases;
    if (!Read_Load_Cases(cases)) return;

    int points = 0;
    {
        // After the last load case: a file that leaves it out meets the next
        // keyword here, and a load-case line short of a value gives it away.
        const ReadFor count_line("the distributed-load count", {},
                                 "give the distributed-load count, 0 for no distributed load");
        if (!Read_Free_Format({points})) return;
    }
    if (points > kMaxDistLoadPoints) {
        Stop_Table_Full("the distributed lateral load of LOADING", kMaxDistLoadPoints);
        return;
    }
    c.i_Dist_Load_Points = points;
    if (points <= 0) {
        for (int i = 1; i <= 2; ++i) {
            c.XDistLoadDepth(i) = 0.0;
            c.DistLoadIntensity(i) = 0.0;
        }
        return;
    }
    CountedEntries point_lines("distributed-load point", points);
    for (int i = 1; i <= points; ++i) {
        point_lines.Reading(i);
        double number = 0.0;
        if (!Read_Free_Format({number, c.XDistLoadDepth(i), c.DistLoadIntensity(i)})) return;
    }
}

}  // namespace tovak
