/*
** Bars in bundles on a circle: the positions of m equal bundles of k bars
** (1 .. 3) spaced evenly on one circle concentric with a circular section.
** Shared by the rebar and strand readers and the section stage.
*/
#ifndef TOVAK_INPUT_BAR_CIRCLE_H
#define TOVAK_INPUT_BAR_CIRCLE_H

#include "engine/model/pile_section_table.h"

namespace tovak {

// Places bars 1 .. m*k in x and y (from the centre of the section), bundle by
// bundle: bundle 1 on the positive x axis, the others at increasing angles;
// the bars of bundle j are k(j-1)+1 .. kj.
//   D  diameter of the section (the caller picks it for a cased shaft)
//   c  clear cover over the bars
//   d  diameter of one bar; set to 0 here (and so in the caller's variable)
//      when its magnitude exceeds 100
// Geometry it cannot use stops the run with a run-time error written to the
// report, the error number (239 .. 244) set directly:
//   39 d > D, 40 D <= 0: nothing written, success false;
//   41 c <= 0, 42 m outside 1 .. 300 (or m*k above the 300 slots),
//   43 k outside 1 .. 3, 44 circle radius (D - d)/2 - c <= 0: each message
//   written as found, the last number kept, positions computed as far as the
//   data allow, success true.
// Every position it writes lies in 1 .. 300; all 300 slots are cleared first
// (except after 39 and 40).
void Compute_Bar_Positions_On_Circle(BarArray& x, BarArray& y, double D, double c, double& d, int m, int k,
                                     bool& success);

}  // namespace tovak

#endif
