/*
** Input-data error blocks.
**
** Every input error is written in one shape: two empty lines, the heading
** "**** Input Data Error No. n ****", an empty line, then the Problem and
** Solution lines; to the run-message file, then to the report. Then the stop
** routine records 100 + n.
*/
#ifndef TOVAK_INPUT_INPUT_ERRORS_H
#define TOVAK_INPUT_INPUT_ERRORS_H

#include <initializer_list>
#include <string>
#include <string_view>

namespace tovak {

// Writes the block with the given lines (each a whole line) and stops the run
// with code "INP" + n in five digits and number 100 + n.
void Stop_Input_Error(int n, std::initializer_list<std::string_view> lines);

// Error 80: a value on the current line cannot be read as `what_needed`.
void Stop_Unreadable_Value(std::string_view what_needed);
// Error 81: the input data file ends inside a section or before END.
void Stop_Input_Ended();
// Error 82: more entries than `table` holds (`capacity`). Call it before
// storing anything of the list.
void Stop_Table_Full(std::string_view table, int capacity);

// Error 99: a line where a keyword (or the units line of OPTIONS) is expected
// that is none of them. The block goes to the report and to the run-message
// file, the line written in its 256 characters; then the stop.
void Stop_Unrecognized_Line(std::string_view line);

// "INP" followed by n in five digits.
std::string Input_Error_Code(int n);

}  // namespace tovak

#endif
