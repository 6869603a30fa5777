/*
** Load-case loop (the solution and the p-y criteria have not landed yet).
*/
#include "engine/load_case_loop.h"

namespace tovak {

void Discretize_Pile() {}
void Analyze_Load_Cases() {}

}  // namespace tovak
