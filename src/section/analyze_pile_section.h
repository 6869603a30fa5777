/*
** The per-section stage: moment-curvature tables, capacities and reports of
** the pile section i_Current_Section.
*/
#ifndef TOVAK_SECTION_ANALYZE_PILE_SECTION_H
#define TOVAK_SECTION_ANALYZE_PILE_SECTION_H

namespace tovak {

void Analyze_Pile_Section();

// The section stage's units code i_Section_Units of SectionWorkRecord (from
// IUNITS when that is US customary or SI; otherwise the code an earlier
// section left) and the unit texts of that code: the working texts of the
// section and the force, stress, wide-moment and stiffness labels of
// UnitLabels. With no code (general units, no earlier section) nothing
// changes. Tests set up the texts of a section through it.
void Set_Unit_Texts();

}  // namespace tovak

#endif
