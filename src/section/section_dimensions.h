/*
** Dimension blocks of the sections computed from their cross-section
** (input types 0 to 10): the section's dimensions and materials as the
** per-section stage has set them, with derived areas, moments of inertia
** and ratios; and the table of bars entered one by one of a rectangular
** section.
*/
#ifndef TOVAK_SECTION_SECTION_DIMENSIONS_H
#define TOVAK_SECTION_SECTION_DIMENSIONS_H

namespace tovak {

// The block of the current section (RunStatus.i_Current_Section) by its
// input type 0 to 10; types 11 to 14, and a section number out of range,
// have none. bar_area is the total area As of the bars, bar_spacing the
// edge-to-edge spacing of bars on a circle (read only where the block prints
// it: types 1 to 3 with bars in a circle). Reads the stored section in place
// and from SectionWorkRecord what the per-section stage has set for the type:
// the six section unit texts, SectionDepth, CasingThickness, the working
// stresses (RebarYieldStress, RebarModulus, ConcreteStrength,
// CasingYieldStress, CasingModulus, InsertYieldStress, InsertModulus),
// NumBars, SingleBarArea, b_RebarInCircle, b_FillCoreWithConcrete,
// CoreSteelArea and CoreOuterDiameter(1); from UnitLabels the stress,
// length, moment and stiffness texts; RunOptions.IUNITS chooses the US
// customary layout (1) or the SI one. Writes to the report only.
void Print_Section_Dimensions(double bar_area, double bar_spacing);

// "Reinforcing Bar Details:" of a rectangular section whose bars were given
// one by one: index, diameter, area and position of stored bars 1 ..
// SectionWorkRecord.NumBars, with the section's length and area texts.
void Print_Input_Bar_Table();

}  // namespace tovak

#endif
