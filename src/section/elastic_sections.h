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

// Elastic-plastic section s (input type 12). In a lateral analysis every node
// the section holds gets its moment capacity McapNode and its bending
// stiffness EINode, interpolated along the section from the section's top
// and bottom values, with one run-message line per node. Reads the stored
// section s, the node depths and the first and last node of the section,
// which the driver sets before the section stage. A section that holds no
// node, and a bending-stiffness-only run, touch no node. Then the curve of
// every thrust: elastic up to the capacity at point 100, nearly flat to 11
// times the yield curvature at point 150; plot records, report line and the
// start and end run-message lines. Without a positive plastic moment and
// stiffness the curve is the elastic line of type 11 and the capacity the
// entered one, or 0. Thrusts and units as for the elastic section. Raises no
// error.
void Compute_Elastic_Plastic_EI(int s);

}  // namespace tovak

#endif
