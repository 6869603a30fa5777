/*
** Entry points of the lateral solution and the analysis modes that the run
** driver and the load-case loop call. Failure is signalled only through
** RunStatus.i_Error_Status.
*/
#ifndef TOVAK_ANALYSIS_ANALYSIS_H
#define TOVAK_ANALYSIS_ANALYSIS_H

namespace tovak {

void Assign_Soil_Movement_To_Nodes(int number_of_nodes);
void Compute_LRFD_Distributed_Loads();
double fn_Factored_DistLoad_at_Node(int node, int combination);
void Solve_Finite_Difference_Equations(int iteration);
// Clears the solution's elimination arrays and pile-head system to their state
// when the engine is loaded. For a fresh start of a harness that runs many
// analyses in one process; a run never calls it (the arrays persist between
// solutions and calls).
void Clear_Finite_Difference_Work_Arrays();
// True when the axial thrust QAxial (compression) lies above the buckling
// load of the pile as the last solution saw it (its bending stiffness,
// springs and head condition): the pivots of the elimination then differ in
// sign from those at zero thrust, and the solution is an unstable
// equilibrium (the head moving against the load). Changes no record the
// solution uses.
bool Thrust_Above_Buckling_Load();
void Update_Nonlinear_EI(int thrust_index, double thrust);
void Print_Computed_Values_For_Load_Case(int load_case, int iterations);
void Compute_Deflection_vs_Pile_Length(int load_case);
void Print_Summary_Of_Pile_Responses();
void Compute_Pile_Head_Stiffness_Matrix();
void Compute_Pushover();
void Print_Pushover_Results();
void Compute_Pile_Buckling();

}  // namespace tovak

#endif
