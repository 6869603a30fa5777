/*
** Input echo: static or cyclic loading, and input-data error 28 on a number
** of cycles outside 2 .. 5000.
*/
#include <string>

#include "echo/echo_blocks.h"
#include "echo/echo_stop.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"

namespace tovak {

void Echo_Loading_Type() {
    if (!RunOptions.b_CyclicLoading) {
        Write_Layout(Report,
                     "(/,/,/,80('-'),/,TR33,'Loading Type',/,80('-'),/,/,'Static loading criteria were used when "
                     "computing p-y curves for all analyses.')");
        return;
    }
    const double n = RunOptions.NumberOfCycles;
    // The six columns of the count hold values such as 1e30, beyond any
    // integer: those show as asterisks.
    const std::string cycles = Format_Whole_Part(n, 0);
    Write_Layout(Report,
                 "(/,/,/,80('-'),/,TR34,'Loading Type',/,80('-'),/,/,'Cyclic loading criteria were used for "
                 "computation of p-y curves for all analyses.',/,/,'Number of cycles of loading = ',A)",
                 cycles);
    if (n < 2.0 || n > 5000.0)
        Stop_With_Block("(/,/,'**** Input Data Error No. 28 ****',/,/,'Problem:  Cyclic loading type was specified "
                        "and the number of cycles of loading',/,'are outside the valid range of 2 to 5,000.',/,/,"
                        "'Solution:  Either correct the number of cycles of loading to be within 2 to 5,000',/,"
                        "'or specify static loading.',/,'Number of cycles of loading = ',A)",
                        "INP00028", 128, cycles);
}

}  // namespace tovak
