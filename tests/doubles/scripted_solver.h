// The script of the scripted solver (scripted_solver.cpp): the running test
// points g_solver_script at a function giving each iteration's head
// deflection, largest change and change of the change, and whether its tip
// shear is off the tip-shear curve.
#ifndef TOVAK_TESTS_DOUBLES_SCRIPTED_SOLVER_H
#define TOVAK_TESTS_DOUBLES_SCRIPTED_SOLVER_H

namespace tovak::test {

struct SolverStep {
    double ytop, dymax, delta;
    bool tip_off_curve = false;
};
extern SolverStep (*g_solver_script)(int iteration);

}  // namespace tovak::test

#endif
