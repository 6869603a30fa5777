/*
** The axial thrusts of a section's moment-curvature computation: the list
** kept in a bending-stiffness-only run, the capacity checks of a lateral
** analysis (run-time errors 24 to 27) and the thrust table of the report.
*/
#ifndef TOVAK_SECTION_SECTION_THRUSTS_H
#define TOVAK_SECTION_SECTION_THRUSTS_H

namespace tovak {

// Bending-stiffness-only runs: keeps the thrusts strictly between the
// tensile and the nominal axial capacity (in SectionThrust, i_Section_Thrusts
// and i_Number_of_Thrusts of AxialThrustList). Lateral analyses: every
// thrust must lie within the capacities (a thrust equal to one passes);
// the first that does not gives its run-time error (24, 25, or 26, 27 with
// LRFD) and false. Writes the count lines and, for section 1, plot record 3.
bool Check_Section_Thrusts();

// The thrust table of the report.
void Print_Section_Thrusts();

}  // namespace tovak

#endif
