/*
** Input echo. For now only the check every run needs: the pile-property
** depth table must have 2 to 40 points, so a run that read no pile can never
** end as if it had analysed one.
*/
#include "echo/echo_input_data.h"

#include "engine/error_stop.h"
#include "engine/model/pile_section_table.h"
#include "engine/report/format.h"

namespace tovak {

void Echo_Input_Data() {
    const int n = PileSectionTable.i_Section_Points;
    if (n < 2 || n > kMaxSectionPoints) {
        static constexpr const char* kBlock =
            "(//,'**** Input Data Error No. 17 ****',/,/,'The number of points to define the pile properties is 2 "
            "to 40, not the input value of ',I10,/)";
        Write_Layout(Message, kBlock, n);
        Write_Layout(Report, kBlock, n);
        Stop_With_Error_Code("INP00017", 117);
    }
}

}  // namespace tovak
