/*
** Strength of the soil profile at a depth across layer interfaces.
**
** fn_c gives the undrained shear strength c of a clay (or qu of weak rock and
** vuggy limestone) from CohesionOrQu, fn_HB_qu_at_DepthX the uniaxial
** compressive strength of massive rock from MassRockQu. Both work with a
** tolerance of 1e-6 in length units; on a boundary between two layers they
** choose between, or combine, the two layers' values by the soil class of
** each layer's criterion.
*/
#ifndef TOVAK_SOIL_STRENGTH_AT_DEPTH_H
#define TOVAK_SOIL_STRENGTH_AT_DEPTH_H

namespace tovak {

// Strength at depth x below the pile head. Both set PyDepthValues.b_AtNode:
// whether x lies within the tolerance of an interior layer point. After an error (input error 5
// below the data, 60 on a zero depth increment, run-time error 30 for two
// layers whose classes cannot be combined, 999 when the interface of an
// interior point cannot be found) the result is 0 and the run is stopped;
// the caller tests Error_Stop().
double fn_c(double x);
double fn_HB_qu_at_DepthX(double x);

}  // namespace tovak

#endif
