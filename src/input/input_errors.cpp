/*
** Input-data error blocks shared by every section reader.
*/
#include "input/input_errors.h"

#include "engine/error_stop.h"
#include "engine/model/fixed_text.h"
#include "engine/report/format.h"
#include "input/input_lines.h"

namespace tovak {

std::string Input_Error_Code(int n) { return "INP" + Format_Integer(n, 5, 5); }

void Stop_Input_Error(int n, std::initializer_list<std::string_view> lines) {
    for (Channel ch : {Message, Report}) {
        Write_Layout(ch, "(/,/,'**** Input Data Error No. ',I0,' ****',/)", n);
        for (std::string_view line : lines) Write_Line(ch, line);
    }
    Stop_With_Error_Code(Input_Error_Code(n), 100 + n);
}

void Stop_Unreadable_Value(std::string_view what_needed) {
    const std::string problem = "Problem:  A value on line " + std::to_string(Input_Line_Number()) +
                                " of the input data file cannot be read as " + std::string(what_needed) + ":";
    const std::string quoted = "          " + Last_Input_Line();
    Stop_Input_Error(80, {problem, quoted, "Solution: Correct the value on that line of the input data file."});
}

void Stop_Input_Ended() {
    Stop_Input_Error(81, {"Problem:  The input data file ends inside a section or before the line END.",
                          "Solution: Complete the input data file; its last line must be END."});
}

void Stop_Table_Full(std::string_view table, int capacity) {
    const std::string problem = "Problem:  The input data file gives more entries for " + std::string(table) +
                                " than the " + std::to_string(capacity) + " it can hold (line " +
                                std::to_string(Input_Line_Number()) + ").";
    const std::string solution =
        "Solution: Reduce the number of entries to at most " + std::to_string(capacity) + ".";
    Stop_Input_Error(82, {problem, solution});
}

void Stop_Unrecognized_Line(std::string_view line) {
    const FixedText<kInputLineLength> buffer(line);
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'***** INPUT ERROR *****',/,/,'The following line is unrecognized or is out-of-order',/,/,"
                     "A,/,/)",
                     buffer);
    Stop_With_Error_Code("INP00099", 199);
}

}  // namespace tovak
