/*
** Entry points of the lateral solution and the analysis modes that the run
** driver and the load-case loop call. They work on the process-wide records
** (engine/model/) in the units of computation, after the conversion of the
** input. Failure is signalled only through RunStatus.i_Error_Status: a
** routine that stops writes its message block, sets the number and returns,
** and the caller tests Error_Stop(). None throws or ends the process.
*/
#ifndef TOVAK_ANALYSIS_ANALYSIS_H
#define TOVAK_ANALYSIS_ANALYSIS_H

namespace tovak {

// Reads SoilMovementProfile and the node depths XNode; writes YSoilNode of
// nodes 1 .. number_of_nodes, the profile's movement interpolated linearly at
// each node depth (0 above the first or below the last profile depth). With
// fewer than two profile points it changes nothing. Never fails.
void Assign_Soil_Movement_To_Nodes(int number_of_nodes);

// Reads the LRFD loading groups of LrfdTables, the node depths, the
// increment and the pile length; rebuilds LrfdTables.QLoadTypeNode (per load
// type, the groups' loads over each node's tributary length per unit length)
// and prints one report table per load type that loads the pile. Groups of
// a type outside 1 .. 13 load nothing. Never fails.
void Compute_LRFD_Distributed_Loads();
// Reads LrfdTables.QLoadTypeNode and the load factors of combination c; the
// factored distributed load per unit length of node i. Writes nothing; 0 for
// a node or combination outside the tables.
double fn_Factored_DistLoad_at_Node(int node, int combination);

// One solution on linear springs. Reads PileNodes (EINode, EsNode,
// QLoadNode, YSoilNode, the head condition and its values, QAxial, the
// increment) and the tip-shear curve; writes the deflections YNode with the
// imaginary nodes YNode0, YNodeMinus1 and the one below the tip, EINode(2)
// (the head's stiffness, unless node 2 lies in an elastic section), the tip
// shear, and dYmax, i_dYmax_Node, DeltadYmax and dYmaxPrevious (reset when
// iteration is 1). A pile of fewer than 4 nodes or more than the node arrays
// hold changes nothing. Fails with run-time error 11 (a small pivot of the
// head system) or 48 (no node holds a soil spring), before the deflections
// are kept. With SmallPivot::EndsTheSolution a small pivot writes nothing and
// stops nothing: the solution returns the elimination step and the pivot,
// the deflections of the previous solution left as they were, and the
// caller decides (the length study ends there). Returns step 0 otherwise.
enum class SmallPivot { StopsTheRun, EndsTheSolution };
struct HeadSystemPivot {
    int step = 0;  // elimination step of the small pivot (1 to 4); 0: none
    double value = 0.0;
};
HeadSystemPivot Solve_Finite_Difference_Equations(int iteration,
                                                  SmallPivot on_small_pivot = SmallPivot::StopsTheRun);
// Clears the solution's elimination arrays and pile-head system to their state
// when the engine is loaded: every call of LGO begins with it (the arrays
// persist between the solutions of one call, and a block of run-time error
// 11 prints them).
void Clear_Finite_Difference_Work_Arrays();
// True when the axial thrust QAxial (compression) lies above the buckling
// load of the pile as the last solution saw it (its bending stiffness,
// springs and head condition): the pivots of the elimination then differ in
// sign from those at zero thrust, and the solution is an unstable
// equilibrium (the head moving against the load). Changes no record the
// solution uses.
bool Thrust_Above_Buckling_Load();

// The bending-stiffness update after a solution. Reads the deflections, the
// node capacities McapNode, the sections of the nodes, AxialThrustList and
// the moment-curvature tables of thrust index thrust_index (and the next,
// toward which the thrust is interpolated); writes EINode, MNode (in the
// tables' moment unit: kip-in in US customary runs) and b_Plastic_Node of
// every node outside an elastic section. An elastic-plastic node is elastic
// up to its capacity, then the capacity over its curvature; a capacity of 0
// never yields. A thrust index outside the list leaves the stiffness of the
// other nodes as it stands; a pile of fewer than 4 nodes changes nothing.
// Never fails.
void Update_Nonlinear_EI(int thrust_index, double thrust);
// The node capacities McapNode and elastic stiffnesses EINode of the nodes
// that elastic-plastic section s holds (input type 12), from the section's
// record in PileSectionTable: taken along the section from its top and bottom
// values, the capacity following the section modulus where the shape's
// dimensions vary. One run-message line per node. Reads the node depths and
// the node-to-section assignment, which must be set; touches no other node,
// and nothing in a bending-stiffness-only run or for a section number
// outside the table. The run driver calls it right after the section stage
// of section s. Never fails.
void Set_Elastic_Plastic_Nodes(int s);

// The report of converged load case (or LRFD combination, or stiffness step)
// load_case after `iterations` iterations: heading, head conditions, the node
// table, plot records 9 (first case) and 10 (per node), the force-balance
// check and the output summary, each as the print options ask. Writes the
// node results (MNode, VNode, SlopeNode, PNode), the maxima of the solution
// and of the case per pile section, the per-case results of AnalysisResults
// that the summary and the analysis modes read, and, after the last case,
// the stiffness tables of a stiffness-matrix run and the buckling heading.
// A pile of fewer than 4 nodes writes nothing. Never fails (the force-balance
// check registers warnings).
void Print_Computed_Values_For_Load_Case(int load_case, int iterations);
// Pile-head deflection versus pile length for load case load_case: up to 20
// shorter piles with the case's head condition, each solved afresh; writes
// the length-study tables of AnalysisResults, the report table and plot
// records 11 and 12, then restores the pile length and increment. A length
// that does not converge, or converges above its buckling load (by
// Thrust_Above_Buckling_Load, the load cases' test), ends the series. Fails
// when a step stops the run (its error number stands; the pile length is
// then left shortened).
void Compute_Deflection_vs_Pile_Length(int load_case);
// The summary of pile responses: a report row and plot record 13 per load
// case (or LRFD combination) from the per-case results of AnalysisResults,
// and in LRFD runs the check of every combination and section against the
// factored moment capacity (warning 400 for a failing row). Writes nothing
// in a stiffness-matrix run; changes no record. Never fails.
void Print_Summary_Of_Pile_Responses();
// The pile-head stiffness matrix, when RunOptions asks for it: 2K load steps
// from SpecialAnalysisControls written over the load-case table (the run
// driver restores case 1 afterwards), each solved and reported, then the
// stiffness tables; sets b_PrintSummaryOnly and b_Kmatrix_Run. A step that
// passes the deflection limit before the iteration limit ends the analysis
// without tables, with warning 358. Fails with run-time error 54 (a method or spacing code outside its values, before any
// step), 28 (a deflection that is not a number), 45 (iteration limit) or 53
// (a step whose head does not move), or with the error of a stopped step.
void Compute_Pile_Head_Stiffness_Matrix();
// The pushover analysis, when RunOptions asks for it: the head pushed
// through the deflections of SpecialAnalysisControls, free, fixed or both,
// each step solved; writes the pushover tables of AnalysisResults, then the
// report (Print_Pushover_Results) with plot records 16 and 17, also after a
// step that does not converge: that step ends its series with warning 357
// (with both heads the fixed-head series is still computed). Fails with
// run-time error 54 (a fixity or distribution code outside its values,
// before any step) or 28, or with the error of a stopped step.
void Compute_Pushover();
// The report and plot records of the pushover tables as they stand, when
// RunOptions asks for a pushover analysis. Never fails.
void Print_Pushover_Results();
// The buckling analysis: trials with thrusts rising evenly from 0 to the
// maximum compression load of SpecialAnalysisControls under its head
// condition, each solved; writes the buckling tables and the fitted capacity
// of AnalysisResults, the report and plot records 17 and 18 (11 without a
// recorded trial). A trial that does not converge, or whose solution is not
// finite, ends the trials with warning 359. Fails with run-time error 54 (a
// head-condition code outside its values, before any trial) or with the
// error of a stopped trial.
void Compute_Pile_Buckling();

}  // namespace tovak

#endif
