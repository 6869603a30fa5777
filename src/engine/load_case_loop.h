/*
** The lateral analysis of LGO: discretisation of the pile and the p-y
** iteration of every load case (or LRFD load combination).
*/
#ifndef TOVAK_ENGINE_LOAD_CASE_LOOP_H
#define TOVAK_ENGINE_LOAD_CASE_LOOP_H

namespace tovak {

// Divides the pile into i_Pile_Increments equal increments.
void Discretize_Pile();
// Solves every load case to convergence and reports it; stops the run on its errors.
void Analyze_Load_Cases();

}  // namespace tovak

#endif
