/*
** Input-data error blocks that any stage may give, not only the reader: the
** shared block writer, the error code, and the block of a list longer than
** the table that holds it.
**
** Every input error is written in one shape: two empty lines, the heading
** "**** Input Data Error No. n ****", an empty line, then the Problem and
** Solution lines; to the run-message file, then to the report. Then the stop
** routine records 100 + n.
*/
#ifndef TOVAK_ENGINE_INPUT_ERRORS_H
#define TOVAK_ENGINE_INPUT_ERRORS_H

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tovak {

// Input-data errors of this engine that the standard list leaves open.
inline constexpr int kInputErrorUnreadable = 80;  // a value that cannot be read as its line needs
inline constexpr int kInputErrorEnded = 81;       // the file ends inside a section or before END
inline constexpr int kInputErrorTableFull = 82;   // a list longer than the table that holds it
inline constexpr int kInputErrorSectionValue = 83;  // a section dimension or property no section can have
inline constexpr int kInputErrorOutOfRange = 84;  // a value outside its physical range
inline constexpr int kInputErrorEditionTag = 85;  // a first line that is not the edition tag
inline constexpr int kInputErrorLayersOverlap = 86;  // a soil layer that starts above the bottom of the one before
// 87 is no longer given (it was a section read by an earlier call, in
// another system of units); the number is not used again.
inline constexpr int kInputErrorThrustsOtherThanCases = 88;  // axial thrusts other in number than the load cases of a lateral run
inline constexpr int kInputErrorMissingSection = 89;  // a section the run needs is missing, or gives nothing to compute
inline constexpr int kInputErrorDepthsDecrease = 90;  // a depth profile whose depths decrease

// "INP" followed by n in five digits.
std::string Input_Error_Code(int n);

// Writes the block with the given lines (each a whole line) and stops the run
// with code Input_Error_Code(n) and number 100 + n.
void Stop_Input_Error(int n, std::initializer_list<std::string_view> lines);
// The same, for a block whose number of lines depends on the case.
void Stop_Input_Error(int n, std::span<const std::string_view> lines);

// Error 82: more entries than `table` holds (`capacity`). `line` is the
// number of the input line that gave the count, quoted in the Problem line;
// 0 for a count that comes from no single line, and then no line is quoted.
// Call it before storing anything of the list.
void Stop_Table_Full(std::string_view table, int capacity, int line);

}  // namespace tovak

#endif
