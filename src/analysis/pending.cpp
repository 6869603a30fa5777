/*
** Entry points of the analysis whose computations have not landed yet. Each
** moves to its own source when it is built.
*/
#include "analysis/analysis.h"

namespace tovak {

void Compute_Deflection_vs_Pile_Length(int /*load_case*/) {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Compute_Pushover() {}
void Compute_Pile_Buckling() {}

}  // namespace tovak
