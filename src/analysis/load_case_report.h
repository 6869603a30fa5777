/*
** Blocks that close the load-case report after the last case.
*/
#ifndef TOVAK_ANALYSIS_LOAD_CASE_REPORT_H
#define TOVAK_ANALYSIS_LOAD_CASE_REPORT_H

namespace tovak {

// The pile-head stiffness tables of a stiffness-matrix analysis and plot
// records 14 and 15, from the values the case report captured at node 1 of
// steps 1 .. 2K (K = i_Kmatrix_Points: steps 1 .. K of zero head rotation,
// K + 1 .. 2K of zero head deflection). Never fails.
void Print_Pile_Head_Stiffness_Tables();

}  // namespace tovak

#endif
