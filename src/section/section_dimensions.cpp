// Placeholder until the dimension blocks land.
#include "section/section_dimensions.h"

namespace tovak {

void Print_Section_Dimensions(double, double) {}
void Print_Input_Bar_Table() {}

}  // namespace tovak
