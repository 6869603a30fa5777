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
}

HeadSystemPivot Solve_Finite_Difference_Equations(int iteration, SmallPivot) {
    const test::SolverStep s = test::g_solver_script(iteration);
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes + 1; ++i) PileNodes.YNode(i) = s.ytop;
    PileNodes.dYmax = s.dymax;
    PileNodes.i_dYmax_Node = 1;
    PileNodes.DeltadYmax = s.delta;
    return {};
}

// The double stands in for the whole solver, its fresh start included: no
// test inherits the script of the one before.
void Clear_Finite_Difference_Work_Arrays() { test::g_solver_script = nullptr; }

// A scripted solution has no system whose pivots could tell a thrust above
// the buckling load.
bool Thrust_Above_Buckling_Load() { return false; }

}  // namespace tovak
