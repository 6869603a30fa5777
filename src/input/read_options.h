/*
** What the lines of OPTIONS accept, for the messages that quote a line the
** reader could not take (errors 95 and 99).
*/
#ifndef TOVAK_INPUT_READ_OPTIONS_H
#define TOVAK_INPUT_READ_OPTIONS_H

#include <string>
#include <string_view>

namespace tovak {

// What the OPTIONS line that `line` reads as accepts, in the words of the
// "Accepted:" line of the messages: the word line (or the loading-type line)
// whose word is the first item of `line`, after leading blanks and exactly
// as written (the units line is the line of "Units"). Empty when `line`
// begins with no such word.
std::string Option_Line_Accepted(std::string_view line);

}  // namespace tovak

#endif
