/*
** The start of a call of LGO: every record and every other piece of state
** of the engine as when it is loaded (start_call.cpp lists them all).
*/
#ifndef TOVAK_RUN_START_CALL_H
#define TOVAK_RUN_START_CALL_H

#include <cstddef>

namespace tovak {

// Every record, table slot and work array of the engine as when it is
// loaded: how each call of LGO begins, so that no call depends on another.
// The run files are closed at the end of every call already.
void Start_Fresh_Call();

// The records back to their state at load, as each call of LGO after the
// first begins, writing and reading only where a run can have written.
void Reset_Records_Written();

// The reset reads and writes in blocks that end at page boundaries.
inline constexpr std::size_t kResetBlock = 4096;

}  // namespace tovak

#endif
