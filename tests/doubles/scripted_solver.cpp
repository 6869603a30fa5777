// A scripted stand-in for the finite-difference solution: each iteration's
// head deflection, largest change and change of the change come from the
// script of the running test, so the loop's run-time errors can be reached
// on linear springs.
#include "doubles/scripted_solver.h"

#include "analysis/analysis.h"
#include "engine/model/pile_nodes.h"

namespace tovak {

namespace test {
SolverStep (*g_solver_script)(int iteration) = nullptr;
bool (*g_above_buckling_script)(int call) = nullptr;
int g_buckling_tests = 0;
}

HeadSystemPivot Solve_Finite_Difference_Equations(int iteration, SmallPivot) {
    // A test that set no script gets a deflection that is not a number (the
    // run stops with error 28), never another test's script or a crash.
    constexpr double kNaN = __builtin_nan("");
    const test::SolverStep s =
        test::g_solver_script != nullptr ? test::g_solver_script(iteration) : test::SolverStep{kNaN, kNaN, kNaN};
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes + 1; ++i) PileNodes.YNode(i) = s.ytop;
    PileNodes.dYmax = s.dymax;
    PileNodes.i_dYmax_Node = 1;
    PileNodes.DeltadYmax = s.delta;
    PileNodes.b_Tip_Shear_Off_Curve = s.tip_off_curve;
    return {};
}

// The double has no work arrays; every call of LGO clears them, so the
// script stays (each test sets its own before its runs).
void Clear_Finite_Difference_Work_Arrays() {}

// A scripted solution has no system whose pivots could tell a thrust above
// the buckling load: the test's script tells it, or it is never above.
bool Thrust_Above_Buckling_Load() {
    ++test::g_buckling_tests;
    return test::g_above_buckling_script != nullptr && test::g_above_buckling_script(test::g_buckling_tests);
}

}  // namespace tovak
