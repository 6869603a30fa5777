/*
** The lateral analysis of LGO: discretisation of the pile and the p-y
** iteration of every load case (or LRFD load combination).
*/
#ifndef TOVAK_ENGINE_LOAD_CASE_LOOP_H
#define TOVAK_ENGINE_LOAD_CASE_LOOP_H

namespace tovak {

// Divides the pile into i_Pile_Increments equal increments; the last node
// lies exactly at the pile length.
void Discretize_Pile();

// Solves and reports every load case. Returns false when the loop stopped the
// run on an error; true when it went through every case, which it also does
// after a deflection-and-moment case that did not converge (its report is
// written with run-time error 10 set, and the run's closing steps still run).
bool Analyze_Load_Cases();

// Index of the moment-curvature table for axial thrust P (in the tables'
// units): t with AxialThrust(t) <= P < AxialThrust(t + 1), the last thrust
// when P is at or above it, the first when P lies below it; 0 when the list
// is empty.
int Thrust_Index(double P);

}  // namespace tovak

#endif
