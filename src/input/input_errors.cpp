/*
** Input-data error blocks that only the reader gives.
*/
#include "input/input_errors.h"

#include <string>

#include "engine/error_stop.h"
#include "engine/model/fixed_text.h"
#include "engine/report/format.h"
#include "input/read_options.h"

namespace tovak {

void Stop_Unreadable_Value(std::string_view what_needed) {
    const std::string problem = "Problem:  A value on line " + std::to_string(Input_Line_Number()) +
                                " of the input data file cannot be read as " +
                                std::string(what_needed) + ":";
    const std::string quoted = "          " + Last_Input_Line();
    Stop_Input_Error(kInputErrorUnreadable,
                     {problem, quoted, "Solution: Correct the value on that line of the input data file."});
}

void Stop_Value_Out_Of_Range(std::string_view quantity, double value, std::string_view range) {
    const std::string problem = "Problem:  The " + std::string(quantity) + " on line " +
                                std::to_string(Input_Line_Number()) + " of the input data file is " +
                                Format_Shortest(value) + ",";
    const std::string bound = "          outside its physical range (" + std::string(range) + "):";
    const std::string quoted = "          " + Last_Input_Line();
    Stop_Input_Error(kInputErrorOutOfRange,
                     {problem, bound, quoted, "Solution: Correct the value on that line of the input data file."});
}

void Stop_Input_Ended() {
    Stop_Input_Error(kInputErrorEnded, {"Problem:  The input data file ends inside a section or before the line END.",
                                        "Solution: Complete the input data file; its last line must be END."});
}

void Stop_Impossible_Section_Value(int section, std::string_view what, double value, std::string_view unit,
                                   std::string_view rule) {
    const std::string subject = "the " + std::string(what) + " of pile section " + std::to_string(section);
    const std::string problem = "Problem:  The " + subject.substr(4) + " is " + Format_Significant(value, 6) +
                                std::string(unit) + ";";
    const std::string reason = "          " + std::string(rule) + ".";
    const std::string solution = "Solution: Correct " + subject + " in the input data file.";
    Stop_Input_Error(kInputErrorSectionValue, {problem, reason, solution});
}

void Stop_Unrecognized_Line(std::string_view line, ExpectedLine expected) {
    const FixedText<kInputLineLength> buffer(line);
    const bool units_line = expected == ExpectedLine::UnitsLine;
    // The quoted line is padded to its 256 characters, so an empty line, or
    // one of blanks only, shows nothing: it is said in words.
    const std::string where = "That is line " + std::to_string(Input_Line_Number()) + " of the input data file" +
                              (line.empty() ? ", an empty line," : ",") + " where " +
                              (units_line ? "the units line of OPTIONS" : "a section keyword or END") +
                              " is expected.";
    const std::string accepted = Option_Line_Accepted(units_line ? std::string_view("Units") : line);
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch,
                     "(/,/,'***** INPUT ERROR *****',/,/,'The following line is unrecognized or is out-of-order',/,/,"
                     "A,/)",
                     buffer);
        Write_Line(ch, where);
        if (units_line) {
            Write_Line(ch, "Accepted: " + accepted);
        } else if (!accepted.empty()) {
            Write_Line(ch, "It reads as an OPTIONS line, which is read only in its place among the lines after OPTIONS;");
            Write_Line(ch, "there it accepts: " + accepted);
        }
        End_Line(ch);
        End_Line(ch);
    }
    Stop_With_Error_Code("INP00099", 199);
}

}  // namespace tovak
