/*
** Input-data error blocks shared by the reader and the later stages.
*/
#include "engine/input_errors.h"

#include "engine/error_stop.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {

// Zero padding keeps the code at eight characters for n up to 99999: 82 gives INP00082.
std::string Input_Error_Code(int n) { return "INP" + Format_Integer(n, 5, 5); }

void Stop_Input_Error(int n, std::initializer_list<std::string_view> lines) {
    // The array behind the braces lives until the call ends, so the span can point into it without
    // a copy.
    Stop_Input_Error(n, std::span<const std::string_view>(lines.begin(), lines.size()));
}

void Stop_Input_Error(int n, std::span<const std::string_view> lines) {
    for (Channel ch : {Message, Report}) {
        Write_Layout(ch, "(/,/,'**** Input Data Error No. ',I0,' ****',/)", n);
        for (std::string_view line : lines) Write_Line(ch, line);
    }
    Stop_With_Error_Code(Input_Error_Code(n), 100 + n);
}

void Stop_Table_Full(std::string_view table, int capacity, int line) {
    std::string problem = "Problem:  The input data file gives more entries for " + std::string(table) + " than the " +
                          std::to_string(capacity) + " it can hold";
    // The line number goes in before the full stop, so the sentence ends the same way with or
    // without it.
    if (line != 0) problem += " (line " + std::to_string(line) + ")";
    problem += ".";
    const std::string solution =
        "Solution: Reduce the number of entries to at most " + std::to_string(capacity) + ".";
    // Both strings are passed as views and outlive the call, which writes them out before
    // returning.
    Stop_Input_Error(kInputErrorTableFull, {problem, solution});
}

}  // namespace tovak
