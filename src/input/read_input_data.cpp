/*
** Reader of the input data file.
*/
#include "engine/model/fixed_text.h"
#include "input/read_input_data.h"

namespace tovak {

std::string First_Item_As_Tag(std::string_view line) {
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    std::size_t e = b;
    while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ',' && line[e] != '/') ++e;
    return FixedText<7>(line.substr(b, e - b)).str();
}

// The keyword sections are not read yet: a "TOVAKP7" file arrives at the echo
// with the records as they stand.
void Read_Input_Data() {}

}  // namespace tovak
