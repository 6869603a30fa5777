/*
** Per-section stage (the section computations have not landed yet).
*/
#include "section/analyze_pile_section.h"

namespace tovak {

void Analyze_Pile_Section() {}

}  // namespace tovak
