/*
** Strength of the soil profile at a depth across layer interfaces.
**
** fn_c gives the undrained shear strength c of a clay (or qu of weak rock and
** vuggy limestone) from CohesionOrQu, fn_HB_qu_at_DepthX the uniaxial
** compressive strength of massive rock from MassRockQu. Both work with a
** tolerance of 1e-6 in length units; on a boundary between two layers they
** choose between, or combine, the two layers' values by the soil class of
** each layer's criterion.
**
** Neither keeps state: each result, and the PyDepthValues.b_AtNode that fn_c
** sets with it, follows from the depth and the soil profile alone. The p-y
** frame relies on that: through the iterations of a load step it keeps the
** strength and that flag a node's fn_c returned and hands them back for the
** same depth, bit for bit, instead of calling it afresh (KeptNodeInputs,
** soil/py/py_frame.h). Were fn_c to keep state of its own (the layer it
** found last, a count of its calls, a warning written once), the kept values
** would no longer be what it returns, and its callers would have to stop
** keeping them.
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
