#ifndef TOVAK_TESTS_SCRIPTED_SOLVER_H
#define TOVAK_TESTS_SCRIPTED_SOLVER_H

namespace tovak::test {

struct SolverStep {
    double ytop, dymax, delta;
};
extern SolverStep (*g_solver_script)(int iteration);

}  // namespace tovak::test

#endif
