/*
** LRFD LOADS: the unfactored pile-head loads of an LRFD run, each of one of
** 13 load types, each optionally with a distributed lateral load. Read
** whatever the LRFD option says. Errors go to the report only and end the
** section at once.
*/
#include "engine/error_stop.h"
#include "engine/model/lrfd_tables.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// The accepted point counts of a distributed load, as the message states them.
constexpr int kMaxAcceptedDistPoints = 100;

bool Dist_Point_Count_Accepted(int p) { return p == 0 || (p >= 2 && p <= kMaxAcceptedDistPoints); }

// Reads the p points of load j (2 <= p <= the capacity of the table).
bool Read_Lrfd_Dist_Points(int j, int p) {
    LrfdTablesRecord& t = LrfdTables;
    CountedEntries point_lines("distributed-load point", p);
    for (int i = 1; i <= p; ++i) {
        point_lines.Reading(i);
        int number = 0;
        if (!Read_Free_Format({number, t.LrfdDistDepth(i, j), t.LrfdDistLoad(i, j)})) return false;
        if (number != i) {
            Write_Layout(Report,
                         "(/,/,'***** Input Data Error No. 96 *****',/,/,"
                         "'Input appears to be out-of-order for LRFD distributed load ',I0,/,/,"
                         "'Input distributed load point is ',I0,/,' and the expected point number is ',I0,/,/)",
                         j, number, i);
            Stop_With_Error_Code("INP00096", 196);
            return false;
        }
    }
    return true;
}

}  // namespace

void Read_LRFD_Loads() {
    Write_Layout(Message, "('Reading LRFD unfactored load data')");
    LrfdTablesRecord& t = LrfdTables;

    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count < 1 || count > kMaxLrfdLoads) {
        // Not stored when refused, so that no later run in this process finds it.
        Write_Layout(Report,
                     "(/,/,'***** Input Data Error No. 98 *****',/,/,'Number of LRFD loads specified is ',I0,/,"
                     "'This is outside of the valid range to 1 to 100',/,/)",
                     count);
        Stop_With_Error_Code("INP00098", 198);
        return;
    }
    t.i_Number_of_LRFD_Loads = count;

    CountedEntries load_lines("LRFD load", count);
    for (int j = 1; j <= count; ++j) {
        load_lines.Reading(j);
        int number = 0;
        int type = 0;
        int p = 0;
        if (!Read_Free_Format({number, type, t.LrfdHorizForce(j), t.LrfdMoment(j), t.LrfdAxialForce(j), p})) return;
        // A point count the table cannot hold is never stored.
        if (p >= 0 && p <= kMaxLrfdDistPoints) t.i_Lrfd_Dist_Points(j) = p;
        if (number != j) {
            Write_Layout(Report,
                         "(/,/,'***** Input Data Error No. 97 *****',/,/,"
                         "'Input appears to be out-of-order for LRFD loading',/,"
                         "'Input load number is ',I0,' and the expected load number is ',I0,/,/)",
                         number, j);
            Stop_With_Error_Code("INP00097", 197);
            return;
        }
        // The factored loads sum the groups by type into 13 slots; a type
        // outside them is never stored.
        if (type < 1 || type > kLrfdLoadTypes) {
            Stop_Unreadable_Value("an LRFD load type from 1 to 13");
            return;
        }
        t.LrfdLoadType(j) = type;
        if (!Dist_Point_Count_Accepted(p)) {
            Write_Layout(Report,
                         "(/,/,'***** Input Data Error No. 95 *****',/,/,"
                         "'Number of distributed load points for LRFD load number ',I0,"
                         "' is outside of the valid range of 0 or 2 to 100.',/,/,"
                         "'The input number of distributed load points is ',I0,/,/)",
                         j, p);
            Stop_With_Error_Code("INP00095", 195);
            return;
        }
        if (p > kMaxLrfdDistPoints) {
            Stop_Table_Full("the distributed load of an LRFD load", kMaxLrfdDistPoints);
            return;
        }
        if (p > 0 && !Read_Lrfd_Dist_Points(j, p)) return;
    }
}

}  // namespace tovak
