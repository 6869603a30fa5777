/*
** The SECTIONS section of the input data file.
*/
#ifndef TOVAK_INPUT_READ_SECTIONS_H
#define TOVAK_INPUT_READ_SECTIONS_H

namespace tovak {

// Reads the lines after the keyword line "SECTIONS": the number of sections,
// then per section its number (must be 1, 2, ...), its input type 0 .. 14
// (-3: void core, -13: curves of moment and curvature), its dimension lines
// and the material, reinforcement, strand or shape lines of the type. Fills
// PileSectionTable (records, depth table: points 2n-1 and 2n at the top and
// bottom of section n), XPileLength (the sum of the lengths of types 0 to 13)
// and i_Current_Section (the loop counter). SI dimensions are converted from
// millimetres as they are read. Every error stops the run (the error number
// set) and returns at once: a section out of order (195), a type outside the
// table (80), more than 20 sections or a user curve beyond its table (82),
// and the errors of the readers it calls.
void Read_Sections();

}  // namespace tovak

#endif
