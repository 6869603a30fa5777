/*
** Bounds of the section data that no real section can break: lengths,
** areas, strengths and moduli checked once a section is read, so that an
** impossible section stops with input-data error 83 naming the value and the
** section rather than running on to negative areas or numbers that are not
** numbers.
**
** The bounds are only those that hold for every section of the type: a
** casing wall between 0 and half the diameter, a core inside the casing, a
** void inside the section, bars whose area the section can hold, a yield
** stress below the elastic modulus (a yield strain below 1), a loss of
** prestress from 0 to below 1, a prestressing force below the breaking force
** of the strands, strands that do not overlap, bars and strands
** that lie wholly in the concrete (inside the outline, outside a void or a
** core), a corner chamfer that leaves a square its corners, an elastic
** section whose areas and dimensions are above 0 and whose EI is too.
*/
#ifndef TOVAK_INPUT_CHECK_SECTION_VALUES_H
#define TOVAK_INPUT_CHECK_SECTION_VALUES_H

namespace tovak {

// Concrete that bars, casing and core leave below this fraction of the gross
// area of a section is none: only the round-off of the areas.
inline constexpr double kConcreteLeftFraction = 1.0e-9;

// Checks the stored section being read, of input type `type` (0 to 14), once
// its dimension and material lines are read. False when a value stopped the
// run with error 83.
bool Section_Values_Possible(int type);

// Checks point p of the user-entered bending-stiffness curve t just read:
// its bending stiffness must be above 0 (where the point enters a curvature,
// wherever its moment is not 0) and give a finite curvature M / EI. False
// when the point stopped the run with error 83.
bool User_Curve_Point_Possible(int t, int p);

}  // namespace tovak

#endif
