/*
** Stand-in for the SECTIONS reader until it lands: the keyword is
** recognised, and the run stops with an input error that says the section
** cannot be read yet.
*/
#include "input/input_errors.h"
#include "input/read_sections.h"

namespace tovak {

void Read_Sections() {
    Stop_Input_Error(83, {"Problem:  The SECTIONS section of the input data file is not supported yet.",
                          "Solution: Run this input data file with an engine that reads pile sections."});
}

}  // namespace tovak
