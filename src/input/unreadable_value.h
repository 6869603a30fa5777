/*
** The blocks of input-data errors 80 (a value that cannot be read as its
** line needs) and 81 (the file ends inside a section or before END), and the
** stop after each. Every block quotes the line (input/reading_context.h) and
** says what the read expected; where the section being read ended before its
** lines were all given, the block names the section, the counted list and
** the entries given instead; where the read before took values from the
** lines after its own, it says so.
*/
#ifndef TOVAK_INPUT_UNREADABLE_VALUE_H
#define TOVAK_INPUT_UNREADABLE_VALUE_H

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "input/free_values.h"

namespace tovak {

// Error 80: a value on the current line cannot be read as `what_needed`.
// When that line is a keyword line (or END), the section being read ended
// before its lines were all given: the block then names the section, and the
// counted list being read in it with its count and the entries given, and
// quotes the keyword line.
void Stop_Unreadable_Value(std::string_view what_needed);

// Error 81: the input data file ends inside a section or before END.
void Stop_Input_Ended();

// A free-format read that fails on one of its values.
struct FailedRead {
    std::span<const FreeValue> values;  // empty where the kinds are not known
    std::size_t failed = 0;             // 1-based position of the value, 0: none
    std::string item;                   // that value as written
    int first_line = 0;                 // where the failing read began
};
// Error 80 of that read: its value cannot be read as `what_needed`. As
// Stop_Unreadable_Value, and the block adds what the read is for, the name of
// the value and, for a whole number written otherwise, how to write it.
void Stop_Value_Not_Read(std::string_view what_needed, const FailedRead& read);

// Error 80 of a read of `values` values (of the kinds `kinds`, empty where
// they are all reals), begun on `first_line`, that took `taken` from the
// current line and left the numbers `left` after them.
void Stop_Numbers_Left_Over(int values, int first_line, std::span<const std::string> taken,
                            std::span<const std::string> left, std::span<const FreeValue> kinds);

}  // namespace tovak

#endif
