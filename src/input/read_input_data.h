/*
** The reader of the input data file: the keyword sections up to END.
*/
#ifndef TOVAK_INPUT_READ_INPUT_DATA_H
#define TOVAK_INPUT_READ_INPUT_DATA_H

#include <string>
#include <string_view>

namespace tovak {

// Reads the sections of the input data file (positioned after its first
// line) into the shared records, up to END; stops the run at the first input
// error.
void Read_Input_Data();

// The edition tag of a first line: its first item (delimited by blanks, a
// comma or a slash), cut or padded to seven characters.
std::string First_Item_As_Tag(std::string_view line);

// Reads the first line of the input data file (the line count started) and
// tests its edition tag. A first line whose tag is not TOVAKP7 (a file of
// another edition, a file that starts with its sections, a blank first line)
// stops the run with input-data error 85 quoting the tag found: the sections
// that follow are not written for this reader, and nothing read would leave
// nothing to analyse. False once the
// run is stopped.
bool Read_Edition_Tag();

}  // namespace tovak

#endif
