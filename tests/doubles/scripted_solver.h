// The script of the scripted solver (scripted_solver.cpp): the running test
// points g_solver_script at a function giving each iteration's head
// deflection, largest change and change of the change, and whether its tip
// shear is off the tip-shear curve; and, by a script of its own, whether a
// converged solution lies above the buckling load.
#ifndef TOVAK_TESTS_DOUBLES_SCRIPTED_SOLVER_H
#define TOVAK_TESTS_DOUBLES_SCRIPTED_SOLVER_H

namespace tovak::test {

struct SolverStep {
    double ytop, dymax, delta;
    bool tip_off_curve = false;
};
extern SolverStep (*g_solver_script)(int iteration);

// The stand-in for the test of a converged solution against the buckling
// load: the answer of the running test's script (none: never above), and the
// number of times it was asked since the test set it to 0.
extern bool (*g_above_buckling_script)(int call);
extern int g_buckling_tests;

// The status a run of the load-case loop ends with, as far as the loop
// decides it. A scripted solution shifts the whole pile, so it balances none
// of the loads, and the balance check after each case report then ends the
// run with warning 361 alone; that warning tells nothing of the loop (the
// check has its own tests, on real solutions), so it reads as 0 here. Any
// other status (an error, other warnings) is kept as it is.
constexpr int Loop_Status(int run_status) { return run_status == -361 ? 0 : run_status; }

}  // namespace tovak::test

#endif
