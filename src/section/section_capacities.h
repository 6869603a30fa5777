/*
** Axial structural capacities of the sections computed from their
** cross-section that are not prestressed (rectangular pile, drilled shafts
** with or without casing and core, steel pipe pile): the nominal capacity in
** compression, the tension that cracks the concrete and the nominal tensile
** capacity. The prestressed sections get theirs from the section set-up.
*/
#ifndef TOVAK_SECTION_SECTION_CAPACITIES_H
#define TOVAK_SECTION_SECTION_CAPACITIES_H

namespace tovak {

// NominalAxialCapacity Pn and TotalSteelArea As of kinds 1, 3 (bars), 6, 7
// and 9, with the "Axial Structural Capacities:" block of the report. Other
// kinds get the heading, As = 0 and the Pn of the section before them.
// Reads the kind, shape, materials, bars, casing and core of
// SectionWorkRecord; raises no error.
void Compute_Axial_Capacities();

// The concrete constants by the run's units, then TensileAxialCapacity Nt
// (negative), TensionCrackingLoad Pcr (negative, 0 for the pipe pile) and
// TotalSteelArea of the same kinds, with their report lines. Raises no error.
void Compute_Tensile_Capacities();

}  // namespace tovak

#endif
