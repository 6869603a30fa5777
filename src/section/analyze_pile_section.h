/*
** The per-section stage: moment-curvature tables, capacities and reports of
** the pile section i_Current_Section.
*/
#ifndef TOVAK_SECTION_ANALYZE_PILE_SECTION_H
#define TOVAK_SECTION_ANALYZE_PILE_SECTION_H

namespace tovak {

void Analyze_Pile_Section();

// Run-time error 55 of pile section `s`, a micropile: the input gives no
// cross-section to compute its bending stiffness from. Writes the block to
// the report and the run-message file and stops the run. The stage gives it
// should a micropile reach it; the echo of the pile gives it first, before
// the zero width that a micropile leaves in the table of diameters.
void Stop_Micropile(int s);

// The section stage's units code i_Section_Units of SectionWorkRecord (from
// IUNITS when that is US customary or SI; otherwise the code an earlier
// section left) and the unit texts of that code: the working texts of the
// section and the force, stress, wide-moment and stiffness labels of
// UnitLabels. With no code (general units, no earlier section) nothing
// changes. Tests set up the texts of a section through it.
void Set_Unit_Texts();

}  // namespace tovak

#endif
