// Placeholder until the user-entered curves land.
#include "section/user_ei_curves.h"

namespace tovak {

void Compute_User_EI_Curves() {}

}  // namespace tovak
