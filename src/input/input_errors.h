/*
** Input-data error blocks of the reader: the shared blocks of
** engine/input_errors.h, with the table-full block quoting the line just
** read, and the blocks only the reader gives (a value out of range, an
** impossible section value, an unrecognised line). The blocks of a value that
** cannot be read and of the end of the file are in
** input/unreadable_value.h.
*/
#ifndef TOVAK_INPUT_INPUT_ERRORS_H
#define TOVAK_INPUT_INPUT_ERRORS_H

#include <string_view>

#include "engine/input_errors.h"
#include "input/input_lines.h"

namespace tovak {

// Error 84: the value just read on the current line, `quantity`, lies outside
// its physical range, described by `range` ("below 1", ...).
void Stop_Value_Out_Of_Range(std::string_view quantity, double value, std::string_view range);
// Error 82 of a count on the line just read: more entries than `table` holds
// (`capacity`). Call it before storing anything of the list.
inline void Stop_Table_Full(std::string_view table, int capacity) {
    Stop_Table_Full(table, capacity, Input_Line_Number());
}

// Error 83: a value of pile section `section` that no section can have: its
// `what` (the dimension or property, as the Problem line names it) is
// `value`, in the units the input data file enters it with (`unit`, with its
// leading blank, or empty), and `rule` says what it must be. No line is
// quoted: the value may come from several lines, or from the layout of
// several values.
void Stop_Impossible_Section_Value(int section, std::string_view what, double value, std::string_view unit,
                                   std::string_view rule);

// What was expected where error 99 stops the run.
enum class ExpectedLine {
    SectionKeyword,  // a section keyword or END (the keyword loop)
    UnitsLine,       // the units line, the first line of OPTIONS
};

// Error 99: a line where a keyword (or the units line of OPTIONS) is expected
// that is none of them. The block goes to the report and to the run-message
// file: the line written in its 256 characters, each tab shown as "<tab>",
// then its number in the input data file (and that it is empty) with what
// was expected there; for the units line what it accepts; for a line where a
// keyword is expected that reads as a keyword in other letter case, with a
// tab for a blank, with blanks before it or with runs of blanks between its
// words, which keyword and what differs; for the line right after the
// keyword line of a section whose option left its lines unread, the
// section, the option and what to do (Section_Left_Unread_Note); otherwise,
// for one that reads as an OPTIONS line (Option_Line_Accepted), that OPTIONS
// reads it only in its place, and what it accepts there. Then the stop.
void Stop_Unrecognized_Line(std::string_view line, ExpectedLine expected = ExpectedLine::SectionKeyword);

}  // namespace tovak

#endif
