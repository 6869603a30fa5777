/*
** Soil lookups whose computations have not landed yet. Each moves to its own
** source when it is built.
*/
#include "soil/strength_at_depth.h"

namespace tovak {

double fn_c(double /*x*/) { return 0.0; }

}  // namespace tovak
