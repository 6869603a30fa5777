/*
** A fresh start for a harness that runs many independent analyses in one
** process (the test binaries, the fuzz target): every record, channel and
** piece of module state back to what it is when the engine is loaded. LGO
** never calls it; records carry over between calls as the input format
** expects.
*/
#ifndef TOVAK_RUN_HARNESS_RESET_H
#define TOVAK_RUN_HARNESS_RESET_H

namespace tovak {

void Reset_Engine_State();

}  // namespace tovak

#endif
