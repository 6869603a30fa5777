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

// The segment j of table (d, t) that holds curvature phi, C(j) < phi <=
// C(j + 1): the first such segment from the table's first point, else the
// last segment (n - 1), as a scan from the first point finds it; 1 for a
// table of fewer than two points. The search of node i starts where its
// last search in the same table ended and walks up or down from there, so
// the curvatures of the iterations, rising, falling or jumping, cost a few
// steps each; the segment found is the scan's whatever the start. While
// keeping is off it scans.
int Find_Curve_Segment(int i, int d, int t, double phi);
// Drops the start points and what is known of the tables' rising
// curvatures, and turns keeping them on or off: on for the iterations of a
// step, through which the tables do not change.
void Keep_EI_Segments(bool keep);

}  // namespace tovak

#endif
