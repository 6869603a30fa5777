#include "engine/fast_paths.h"

namespace tovak {
namespace {
bool g_fast_paths_off = false;  // zero at load: on
}  // namespace

void Set_Fast_Paths(bool on) { g_fast_paths_off = !on; }
bool Fast_Paths_On() { return !g_fast_paths_off; }

}  // namespace tovak
