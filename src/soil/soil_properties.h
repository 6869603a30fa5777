/*
** Soil properties versus depth.
**
** Lookups of the soil parameters of SoilLayerTable and of the p- and
** y-multipliers of PyModifierProfile at a depth below the pile head, in the
** units of XPointDepth. Soil values are looked up at the vertical depth of a
** node, the multipliers at its depth along the pile. No lookup keeps state.
** A lookup that detects an error writes its message, stops the run and
** returns the value its contract states; the caller tests Error_Stop().
**
** The p-y frame relies on that: through the iterations of a load step it
** keeps what a node's lookups of the friction angle, the average unit
** weight, epsilon-50 and the two multipliers returned, and hands it back for
** the same two depths, bit for bit, instead of looking up afresh
** (KeptNodeInputs, soil/py/py_frame.h). That is the fresh result only while
** each lookup is a function of its depth and of records that stay fixed
** through a step: a lookup given state of its own (the layer it found last,
** a count of its calls, a warning written once) must give up being kept.
*/
#ifndef TOVAK_SOIL_SOIL_PROPERTIES_H
#define TOVAK_SOIL_SOIL_PROPERTIES_H

namespace tovak {

// The value at depth x on the straight line through (xa, va) and (xb, vb):
// the one interpolation between two points of a profile. xa and xb differ.
double Interpolate_Between_Points(double x, double xa, double xb, double va, double vb);

// Friction angle in degrees. Below the deepest point: input error 4, result 0.
double fn_phi_at_DepthX(double x);
// Epsilon-50 (0 asks for the criterion's default). Below the deepest point:
// the deepest point's value.
double fn_e50_at_DepthX(double x);
// J factor. Below the deepest point: 0.
double fn_J_at_DepthX(double x);
// k_rm of weak rock; on a shared layer boundary the lower layer's value (the
// upper one's at the pile tip). Outside the points: 0.
double fn_krm_at_DepthX(double x);
// Initial rock-mass modulus Eir of weak-rock layer L, on the line through the
// layer's top and bottom values, extended beyond them. A layer whose top
// equals its bottom: run-time error 20, result 0.
double fn_Eir_at_DepthX(int L, double x);
// RQD in percent. Below the deepest point: input error 31; a value outside
// 0 .. 100 (or not a number): input error 49; result 0 after either.
double fn_RQD_at_DepthX(double x);
// Average undrained shear strength between the ground surface and x. Below
// the deepest point by 1e-6 increments or more: input error 3, and the
// average over the data is returned.
double fn_Avg_c_at_DepthX(double x);
// Average effective unit weight between the ground surface and x. Below the
// deepest point: input error 15, as fn_Avg_c_at_DepthX.
double fn_AvgGamma_at_DepthX(double x);
// p- and y-multipliers; 1.0 outside the profile and for fewer than two points.
double fn_pMult_at_DepthX(double x);
double fn_yMult_at_DepthX(double x);

}  // namespace tovak

#endif
