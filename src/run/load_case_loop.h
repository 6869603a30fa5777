/*
** The lateral analysis of LGO: the p-y iteration and the report of every
** load case (or LRFD load combination).
*/
#ifndef TOVAK_RUN_LOAD_CASE_LOOP_H
#define TOVAK_RUN_LOAD_CASE_LOOP_H

namespace tovak {

// Solves and reports every load case. Returns false when the loop stopped the
// run on an error; true when it went through every case, which it also does
// after a deflection-and-moment case that did not converge (its report is
// written with run-time error 10 set, and the run's closing steps still run).
bool Analyze_Load_Cases();

}  // namespace tovak

#endif
