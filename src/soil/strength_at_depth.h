/*
** Strength of the soil profile at a depth across layer interfaces.
*/
#ifndef TOVAK_SOIL_STRENGTH_AT_DEPTH_H
#define TOVAK_SOIL_STRENGTH_AT_DEPTH_H

namespace tovak {

// Undrained shear strength c (or qu of weak rock and vuggy limestone) at depth
// x below the pile head; 0 after an error (the caller tests Error_Stop()).
double fn_c(double x);

}  // namespace tovak

#endif
