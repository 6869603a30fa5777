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
// input type, from the stored section and SectionWorkRecord. bar_area is the
// total area of the bars, bar_spacing the edge-to-edge spacing of bars on a
// circle (read only where the block prints it). Types 11 to 14 have no
// block. Writes to the report only.
void Print_Section_Dimensions(double bar_area, double bar_spacing);

// "Reinforcing Bar Details:" of a rectangular section whose bars were given
// one by one: index, diameter, area and position of every stored bar.
void Print_Input_Bar_Table();

}  // namespace tovak

#endif
