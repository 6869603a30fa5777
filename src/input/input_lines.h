/*
** Line primitives of the input data file reader.
**
** Whole lines: 256 characters at most (a longer line is cut), trailing blanks
** removed; keyword and word lines are compared exactly in this form.
**
** Free-format reads: one read starts on a new line and takes its values from
** it, separated by blanks, commas or tabs; a read that needs more values goes
** on to the next lines. A read that takes a number must leave no number on
** the last line it touched (input-data error 80: a decimal comma splits a
** value in two, and the halves would be read as values of their own); what
** stands there from the first word on is a note and ignored. The lines whose
** layout lets further values follow (the printed p-y depths) are read by a
** read that ignores them.
** A value that cannot be read as what the read needs (a malformed number such
** as "1OO", a word where a number belongs, a value that is not finite) stops
** the run with input-data error 80; a file that ends inside a read stops it
** with error 81. A line longer than the bound of the channels (far above
** any line of the format) stops it with error 80. Every primitive returns
** false once it has stopped the run.
**
** This is the header a section reader includes: with the primitives it gives
** the values of a read (input/free_values.h), where the reading is
** (input/reading_context.h), which the primitives keep up to date, and the
** blocks of errors 80 and 81 (input/unreadable_value.h), which the readers
** give too.
*/
#ifndef TOVAK_INPUT_INPUT_LINES_H
#define TOVAK_INPUT_INPUT_LINES_H

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "input/free_values.h"
#include "input/reading_context.h"
#include "input/unreadable_value.h"

namespace tovak {

inline constexpr std::size_t kInputLineLength = 256;

// Restarts the line count and where the reading is (the run driver, before it
// reads the first line).
void Start_Input_Lines();

// Reads the next line in whole-line form. At the end of the file: false,
// without any message (the caller decides). A line longer than
// kLongestTextLine stops the run with error 80 quoting its number (false).
bool Read_Next_Line(std::string& line);
// As Read_Next_Line, but the end of the file stops the run with error 81.
bool Read_Whole_Line(std::string& line);

// Whole-line form of a line's text: cut to 256 characters, trailing blanks
// removed.
std::string Whole_Line_Form(std::string_view raw);

// One free-format read of the given values (see above).
bool Read_Free_Format(std::initializer_list<FreeValue> values);
bool Read_Free_Format(std::span<const FreeValue> values);
// As Read_Free_Format, but the numbers that stand after the values on the
// last line are ignored, not an error; `numbers_left` tells whether there
// were any. For the lines whose layout lets further values follow.
bool Read_Free_Format_Ignoring_Rest(std::initializer_list<FreeValue> values, bool& numbers_left);
// One free-format read of n reals into out[0 .. n-1].
bool Read_Free_Format_Reals(std::span<double> out);

// Error 80 when `rest`, the text of the current line after the values that a
// read in fixed columns took from it (`taken`, as written), opens with
// numbers, as a free-format read does with the numbers it leaves; false once
// the run is stopped. Words there are a note.
bool Nothing_Left_After(std::string_view rest, std::span<const std::string> taken);

}  // namespace tovak

#endif
