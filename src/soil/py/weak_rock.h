/*
** What the weak-rock criterion shares with the other rock criterion.
*/
#ifndef TOVAK_SOIL_PY_WEAK_ROCK_H
#define TOVAK_SOIL_PY_WEAK_ROCK_H

namespace tovak {

// Input error 62 of rock layer L whose compressive strength is not above 0:
// its block to the run-message file and the report, then the stop.
void Stop_Rock_Strength_Not_Positive(int L);

}  // namespace tovak

#endif
