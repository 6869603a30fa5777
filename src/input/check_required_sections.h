/*
** The sections a run needs, checked once the whole input data file is read
** and before the echo: a run that lacks one, or whose sections give it
** nothing to compute, stops with input-data error 89 naming the section.
*/
#ifndef TOVAK_INPUT_CHECK_REQUIRED_SECTIONS_H
#define TOVAK_INPUT_CHECK_REQUIRED_SECTIONS_H

namespace tovak {

// Reads the options, the keyword lines the reading met and what the readers
// recorded of the sections they read, and stops the run with input-data
// error 89 at the first of:
// - no OPTIONS, no SECTIONS (any run); no SOIL LAYERS (a lateral run);
// - an analysis the options ask for (ComputeKmatrix, ComputePushover,
//   ComputePileBuckling YES) without its data section, or whose section
//   gives no step or trial;
// - a lateral run without load cases where it needs them: without LOADING
//   (the two LRFD sections in an LRFD run), or with a LOADING of no case,
//   when no analysis that runs without load cases (the stiffness matrix by
//   method 0 or 2, the pushover, the buckling analysis) is asked for, or
//   the stiffness matrix by method 1 takes its maxima from load case 1; and
//   in an LRFD run one of its two sections without the other;
// - in a lateral run, an option that asks for data (UseSoilMovement,
//   UseTipShear, PrintPYCurves YES) without its section (SOIL MOVEMENTS,
//   TIP SHEAR, DEPTHS OF PRINTED P-Y CURVES), or with one that gives no
//   entry; PrintPYCurves YES in a run without a load case, whose curves
//   would be printed with none; a GROUPEFF of one depth, which modifies
//   nothing;
// - in a bending-stiffness-only run, a section that would get no axial
//   thrust to compute its table or curve at: from AXIAL THRUST LOADS or
//   LOADING (the load combinations in an LRFD run), or outside LRFD from
//   the curves of a section of user-entered curves before it.
// False once it has stopped the run.
bool Check_Required_Sections();

}  // namespace tovak

#endif
