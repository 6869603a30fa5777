/*
** Unit conversion of the input. The records the conversion touches are not
** read yet, so there is nothing to convert.
*/
#include "input/unit_conversion.h"

namespace tovak {

void Convert_USCS_Input_Units() {}
void Convert_SI_Input_Units() {}

}  // namespace tovak
