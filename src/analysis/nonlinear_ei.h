/*
** Bending stiffness of a node from its section's moment-curvature table.
*/
#ifndef TOVAK_ANALYSIS_NONLINEAR_EI_H
#define TOVAK_ANALYSIS_NONLINEAR_EI_H

namespace tovak {

// Secant bending stiffness of node i from the table of section d and thrust
// index t of MomentCurvatureTables, at the node's curvature of the current
// solution and its stored moment MNode(i) (in the table's moment unit), in
// the node's units (US customary: the table value times 1000). Marks
// b_Plastic_Node(i) when the curvature lies at or beyond the table's last
// point. A table that cannot be read (d, t out of range, no points) returns
// the node's stiffness unchanged.
double fn_EI_at_Node(int i, int d, int t);

}  // namespace tovak

#endif
