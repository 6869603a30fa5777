/*
** Sections that are not computed from their cross-section: the elastic pile
** (constant bending stiffness) and the elastic pile with a given moment
** capacity (elastic-perfectly-plastic). Both store one 150-point curve for
** every axial thrust, since the curve does not depend on the thrust, write
** its plot records and a report line.
*/
#ifndef TOVAK_SECTION_ELASTIC_SECTIONS_H
#define TOVAK_SECTION_ELASTIC_SECTIONS_H

namespace tovak {

// Elastic section s (input type 11): EI of the section top for the whole
// curve, curvatures 10, 20 ... 1500, capacity the moment of point 150.
// Tables in kips with US units (i_Section_Units of SectionWorkRecord 1;
// capacity in pound units), plot records (thrust count for section 1 only)
// and the report line. Curves for the LRFD thrust count in LRFD runs, else
// for the count of AxialThrustList (limited to the tables), which also
// becomes the section's i_Section_Thrust_Count. Raises no error.
void Compute_Elastic_EI(int s);

// Elastic-plastic section s (input type 12): the curve of every thrust,
// elastic up to the capacity at point 100, nearly flat to 11 times the yield
// curvature at point 150; plot records and the report line. Without a
// positive plastic moment and stiffness the curve is the elastic line of
// type 11 and the capacity the entered one, or 0. Thrusts and units as for
// the elastic section. Writes no node: the capacities and stiffnesses of the
// section's nodes are Set_Elastic_Plastic_Nodes's (analysis/analysis.h).
// Raises no error.
void Compute_Elastic_Plastic_EI(int s);

}  // namespace tovak

#endif
