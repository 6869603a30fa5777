/*
** Sections of user-entered bending stiffness: curves of moment and bending
** stiffness, one per axial thrust, become the section's moment-curvature
** tables in the form the computed sections give.
*/
#ifndef TOVAK_SECTION_USER_EI_CURVES_H
#define TOVAK_SECTION_USER_EI_CURVES_H

namespace tovak {

// The curves of the current section (input type 13): a zero-moment point
// where a curve does not start at 0, spread over at most 150 table points,
// curvature M / EI, capacity the largest moment; the report note and the
// plot records. The curve thrusts replace AxialThrustList.
void Compute_User_EI_Curves();

}  // namespace tovak

#endif
