/*
** Input-data error blocks of the reader: the shared blocks of
** engine/input_errors.h, with the table-full block quoting the line just
** read, and the blocks only the reader gives (an unreadable value, the end of
** the file, an unrecognised line).
*/
#ifndef TOVAK_INPUT_INPUT_ERRORS_H
#define TOVAK_INPUT_INPUT_ERRORS_H

#include <span>
#include <string>
#include <string_view>

#include "engine/input_errors.h"
#include "input/input_lines.h"

namespace tovak {

// Error 80: a value on the current line cannot be read as `what_needed`.
// When that line is a keyword line (or END), the section being read ended
// before its lines were all given: the block then names the section, and the
// counted list being read in it with its count and the entries given, and
// quotes the keyword line.
void Stop_Unreadable_Value(std::string_view what_needed);

// Error 80: a free-format read of `values` values, begun on line
// `first_line`, took `taken` from the current line, which holds the numbers
// `left` after them: values the line is not read for, often the halves of a
// number written with a decimal comma. The block quotes the line, the values
// read from it and those left over.
void Stop_Numbers_Left_Over(int values, int first_line, std::span<const std::string> taken,
                            std::span<const std::string> left);

// Where the reading is, for the block of a section that ends early. The
// keyword loop names the section it hands the input to (a keyword of its
// table, which outlives the reading).
void Set_Section_Being_Read(std::string_view keyword);

// A list of `count` counted entries of the section being read, each an
// `entry` ("load case"; the block adds the plural s), from its creation to
// its end; Reading(k) before entry k is read. Lists nest: the innermost one
// is named.
class CountedEntries {
public:
    CountedEntries(std::string_view entry, int count);
    ~CountedEntries();
    CountedEntries(const CountedEntries&) = delete;
    CountedEntries& operator=(const CountedEntries&) = delete;
    void Reading(int k) { reading_ = k; }

    std::string_view entry() const { return entry_; }
    int count() const { return count_; }
    int given() const { return reading_ - 1; }

private:
    std::string_view entry_;
    int count_;
    int reading_ = 1;
    CountedEntries* outer_;
};
// Error 84: the value just read on the current line, `quantity`, lies outside
// its physical range, described by `range` ("below 1", ...).
void Stop_Value_Out_Of_Range(std::string_view quantity, double value, std::string_view range);
// Error 81: the input data file ends inside a section or before END.
void Stop_Input_Ended();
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
