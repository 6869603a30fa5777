/*
** Output force-balance check of a reported solution: the equilibrium of every
** pile segment between two neighbouring nodes (moment carried by shear,
** lateral load and axial load; change of shear by the lateral load). The case
** report drives it node by node; the call after the tip writes the verdict.
*/
#ifndef TOVAK_ANALYSIS_FORCE_BALANCE_H
#define TOVAK_ANALYSIS_FORCE_BALANCE_H

namespace tovak {

// Largest moment and force imbalances of the case (sign kept) and the call
// index (node) where each was found.
struct ForceImbalance {
    double moment = 0.0;
    int moment_node = 0;
    double force = 0.0;
    int force_node = 0;
};

// Clears the imbalance maxima before a case report walks its nodes.
void Start_Output_Force_Balance();
// Hands the moment of node 1, then of node 2, to the check as its previous moment.
void Set_Force_Balance_Previous_Moment(double moment);
// Node i = 3 .. v after the node results of node i are computed (MNodeCur),
// then i = v + 1 once after the tip, which writes the verdict: the
// verification line, or with mode 1 the imbalance warning to the report and
// the run-message file. Reads PileNodes and RunOptions; never fails. An index
// outside 3 .. v + 1 is ignored.
void Verify_Output_Force_Balance(int i, int mode);
// The maxima found so far in the current case.
ForceImbalance Output_Force_Imbalance();

// Net lateral load per unit length that the difference equations put on node
// i of the current solution: the soil reaction -EsNode y (relative to the soil
// movement, which QLoadNode carries) plus QLoadNode (the distributed load).
double Node_Lateral_Load(int i);

// Moment equilibrium about the head of the whole pile in the current
// solution, after a pass of the node results (which leaves the computed head
// moment where the loading type does not prescribe it): the net lateral load
// of every node (trapezoidal weights, which the difference equations sum to
// exactly), the tip shear, the head moment and the axial thrust acting
// through the deflection of the tip against the head. The imbalance is
// returned relative to the moment of the loads applied: the head shear times
// the pile length, the head moment and the distributed loads (with the soil
// movement's). 0 for a balanced solution; never fails.
double Global_Moment_Imbalance();

// Horizontal force equilibrium of the current solution, after a pass of the
// node results (VNode of every node): the shear of a node against the head
// shear and the net lateral loads of the nodes above it (trapezoidal weights,
// as the difference equations take them), at the tip (the whole pile, the
// tip shear), at the node of the largest shear and at the node where the
// balance puts the largest shear. Types 1 to 3 balance from the head shear
// applied, type 4 from the head shear computed and type 5 from the head shear
// of the difference equations (the one-sided shear it prints at the head is
// not checked). Where the stiffness changes between the first two nodes or
// the last two (a tapered elastic section), the balance takes the steps that
// the head-shear and tip rows of the equations put there, so a solution of
// the equations balances to round-off whatever its stiffness profile. The
// largest difference is returned relative to the loads
// applied: the head shear, the head moment over the pile length and the
// distributed loads (with the soil movement's). 0 for a balanced solution;
// never fails.
double Global_Force_Imbalance();

// Warning 361 for load case k whose reported solution (after the node results
// of the case report) is out of moment or force balance, as the two checks
// above measure it, by more than a tenth of the loads applied: a note names
// the case, which balance and by how much. Sound solutions balance to 1e-6
// or better; one out by a tenth has lost its springs (a bending stiffness
// far too large against them, as of dimensions in the wrong unit). Never
// fails.
void Check_Load_Case_Balance(int k);

}  // namespace tovak

#endif
