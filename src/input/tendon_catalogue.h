/*
** The tendon catalogue: diameter, area, ultimate strength and elastic modulus
** of the strands and high-strength bars of prestressed sections, by tendon
** kind 0 .. 5 and size index.
**   0 "PCI 250" strand, 1 "PCI 270" strand, 2 "PCI 300" strand,
**   3 smooth 145 ksi bars, 4 smooth 160 ksi bars, 5 deformed bars (150-160 ksi)
*/
#ifndef TOVAK_INPUT_TENDON_CATALOGUE_H
#define TOVAK_INPUT_TENDON_CATALOGUE_H

#include "engine/model/codes.h"

namespace tovak {

// Number of size indices of a tendon kind (sizes 0 .. count-1); 0 for a kind
// outside the catalogue.
int Tendon_Size_Count(int tendon_kind);

// Sets, in the section being read, StrandUltimateStrength (psi in every system
// of units) and RebarModulus (ksi for US customary input, kPa otherwise) from
// the kind, and BarDiameters(i) and BarAreas(i) from the kind and size (in
// and in2; scaled to metres for SI input). A kind or size outside the
// catalogue sets nothing of its own; the SI scaling of strand i still runs.
// i must lie in 1 .. 300.
void Set_Tendon_Properties(int strand, int tendon_kind, int size_index);

}  // namespace tovak

#endif
