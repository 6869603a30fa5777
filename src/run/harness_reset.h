/*
** A fresh start for a harness that runs many independent analyses and
** pieces of runs in one process (the test binaries, the fuzz target): every
** record, channel and piece of module state back to what it is when the
** engine is loaded, the fixed date of the tests included. Each call of LGO
** starts from the engine's state at load on its own.
*/
#ifndef TOVAK_RUN_HARNESS_RESET_H
#define TOVAK_RUN_HARNESS_RESET_H

namespace tovak {

void Reset_Engine_State();

}  // namespace tovak

#endif
