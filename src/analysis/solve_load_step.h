/*
** One load step of the lateral solution: the nodes are rebuilt, the loads
** and the preset soil moduli set, and the beam-column is solved again and
** again, the soil moduli following the p-y curves and the bending stiffness
** the moments, until the deflections converge. The analysis modes (stiffness
** matrix, pushover, buckling, deflection versus length) solve every step
** through Solve_Load_Step; the load-case loop runs the same pieces with its
** own set-up around them, so the iteration is written once.
*/
#ifndef TOVAK_ANALYSIS_SOLVE_LOAD_STEP_H
#define TOVAK_ANALYSIS_SOLVE_LOAD_STEP_H

#include "analysis/analysis.h"

namespace tovak {

// The pile-head condition of a step (a load case's five values).
struct LoadStep {
    int head_type = 0;        // HeadCondition
    double condition1 = 0.0;  // shear (types 1 to 3) or deflection (4, 5)
    double condition2 = 0.0;  // moment (1, 4), slope (2, 5) or rotational stiffness (3)
    double axial = 0.0;       // axial thrust on the head
    int number = 0;           // step number (load case of a progress line)
};

// The switches in which the modes differ.
struct StepModes {
    bool recompute_distributed_loads = false;  // buckling, length study
    bool initial_py_pass = false;              // buckling, length study
    bool not_a_number_test = false;            // stiffness matrix, pushover
    // A small pivot of the head system ends the step instead of stopping the
    // run (length study: a shortened pile that cannot be solved ends the
    // study, not the load cases).
    bool small_pivot_ends_step = false;
    // A solution with a deflection that is not finite ends the step as not a
    // number (buckling: a trial on a pile left without bending stiffness, or
    // whose deflections overflow, ends its series, instead of a p-y criterion
    // stopping the run on the modulus it would take from such a solution).
    bool non_finite_ends_step = false;
};

// The switches of each mode.
inline constexpr StepModes kStiffnessMatrixSteps{
    .recompute_distributed_loads = false, .initial_py_pass = false, .not_a_number_test = true};
inline constexpr StepModes kPushoverSteps = kStiffnessMatrixSteps;
inline constexpr StepModes kBucklingSteps{.recompute_distributed_loads = true,
                                          .initial_py_pass = true,
                                          .not_a_number_test = false,
                                          .non_finite_ends_step = true};
inline constexpr StepModes kLengthStudySteps{.recompute_distributed_loads = true,
                                             .initial_py_pass = true,
                                             .not_a_number_test = false,
                                             .small_pivot_ends_step = true};

enum class StepOutcome {
    Converged,        // iterations: the one that converged
    DeflectionLimit,  // iterations: the one that found the head beyond the limit
    IterationLimit,   // iterations: the limit + 1
    NotANumber,       // head deflection or largest change not a number (with non_finite_ends_step:
                      // any deflection not finite); iterations: that one
    SmallPivot,       // the head system met a small pivot (small_pivot_ends_step); iterations: that one
    Stopped,          // a called routine set the error number
};

struct StepResult {
    StepOutcome outcome = StepOutcome::Stopped;
    int iterations = 0;
    HeadSystemPivot pivot;  // SmallPivot: the elimination step and the pivot

    StepResult() = default;
    StepResult(StepOutcome o, int it, HeadSystemPivot p = {}) : outcome(o), iterations(it), pivot(p) {}
};

// Solves one step from scratch. Writes no message of its own: the mode
// writes the progress line, the block of a not-a-number outcome and acts on
// every outcome.
StepResult Solve_Load_Step(const LoadStep& step, const StepModes& modes);

// ---- The pieces, in the order a step runs them ----

// How the nodes' distributed lateral loads are set while the nodes are rebuilt.
enum class NodeLoads {
    Kept,          // as the last load case left them
    Recomputed,    // every slot cleared, then the distributed load (none with LRFD)
    Distributed,   // the distributed load at nodes 1 .. n, unless LRFD is in use
};

// Turns on or off what the lookups keep per node (the pile properties, the
// p-y inputs, the moment-curvature segments), dropping what they kept: on
// for the iterations of a step, through which neither the pile nor the soil
// nor the tables change, off after them (and at the start of every call).
void Keep_Node_Lookups(bool keep);
// Node depths along the pile and vertical, the loads, and the elastic
// bending stiffness at every node for the current HIncrement; the last node
// lies exactly at the pile length.
void Set_Step_Nodes(NodeLoads loads);
// Nodes to sections and layers, LRFD distributed loads, and the soil
// movement of every node (0 when the run applies none).
void Assign_Step_Nodes();
// Deflections of every node slot to 0.
void Clear_Step_Deflections();
// Preset soil moduli (50000 at and below the ground surface, 0 above) and the
// criteria that run at every node of the preset. False when one stopped.
bool Preset_Soil_Moduli();
// The head condition type, its two values and the axial load; the tip
// shear starts again from 0.
void Set_Step_Head_Condition(const LoadStep& step);
// Bending stiffness of every node for the axial load QAxial. False when the
// update stopped the run.
bool Update_Stiffness_For_Thrust();

// What the iterations do besides the solution and the two updates.
struct IterationRules {
    bool not_a_number_test = false;
    // The load cases check again, in their first iteration, that every layer
    // between others holds a node; the modes do not.
    bool check_layers_without_nodes = false;
    // The load cases write a progress line after every solution.
    bool progress_line = false;
    bool small_pivot_ends_step = false;
    bool non_finite_ends_step = false;
};
StepResult Iterate_Load_Step(const LoadStep& step, const IterationRules& rules);

// The one rule that lets a step end (after the fewest iterations a step
// takes), for the load cases and every mode alike: the last solution changed
// no deflection by more than the convergence tolerance, and the tip shear it
// used is the tip-shear curve's at the tip deflection it found.
bool Step_Has_Converged();

// Whether every deflection of the last solution (the imaginary nodes above
// the head and below the tip too) and its largest change are finite.
bool Solution_Is_Finite();

// Index of the moment-curvature table for axial thrust P (in the tables'
// units): t with AxialThrust(t) <= P < AxialThrust(t + 1), the last thrust
// when P is at or above it, the first when P lies below it; 0 when the list
// is empty.
int Thrust_Index(double P);

}  // namespace tovak

#endif
