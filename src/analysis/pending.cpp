/*
** Entry points of the analysis whose computations have not landed yet. Each
** moves to its own source when it is built.
*/
#include "analysis/analysis.h"

namespace tovak {

void Assign_Soil_Movement_To_Nodes(int /*number_of_nodes*/) {}
void Compute_LRFD_Distributed_Loads() {}
double fn_Factored_DistLoad_at_Node(int /*node*/, int /*combination*/) { return 0.0; }
void Print_Computed_Values_For_Load_Case(int /*load_case*/, int /*iterations*/) {}
void Compute_Deflection_vs_Pile_Length(int /*load_case*/) {}
void Print_Summary_Of_Pile_Responses() {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Compute_Pushover() {}
void Compute_Pile_Buckling() {}

}  // namespace tovak
