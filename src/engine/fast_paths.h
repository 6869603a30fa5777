/*
** The switch of the engine's fast paths: the p-y passes over a node's kept
** depth-only state, the stiffness update that takes a node's moment alone
** and runs a section's nodes at a time, and the lines of the most-printed
** layouts written straight into their file's buffer (layouts parsed when
** the engine is compiled, rows of real-number cells in one piece). Each
** keeps every byte of the path it replaces; a test harness
** turns them off to compare every file of a run both ways. On at load;
** Reset_Engine_State turns them back on. The exported entry point has no
** way to reach it.
*/
#ifndef TOVAK_ENGINE_FAST_PATHS_H
#define TOVAK_ENGINE_FAST_PATHS_H

namespace tovak {

// Read at every node of some loops: inline.
inline constinit bool g_fast_paths_off = false;  // zero at load: on

inline void Set_Fast_Paths(bool on) { g_fast_paths_off = !on; }
inline bool Fast_Paths_On() { return !g_fast_paths_off; }

}  // namespace tovak

#endif
