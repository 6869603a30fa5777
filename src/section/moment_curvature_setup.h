/*
** Set-up of a section for its moment-curvature computation: the loading
** frame, the slice model, the concrete constants and, for prestressing
** strands and high-strength bars, the prestrains after losses with the
** capacities by the PCI equations.
*/
#ifndef TOVAK_SECTION_MOMENT_CURVATURE_SETUP_H
#define TOVAK_SECTION_MOMENT_CURVATURE_SETUP_H

namespace tovak {

// Prepares SectionWorkRecord for the loading direction at `angle` (radians)
// with the concrete model code `model`: rd_Depth, rd_Width, RotationMatrix,
// the transformed outline, bars and cores of the kind, the slices, their
// areas and centroids, and the concrete constants. The caller has set
// i_Number_Of_Slices. For reinforcement codes 3 and above it then runs
// Calculate_Strains_Due_To_Prestressing. Fails with run-time error 14 or 15
// (i_Error_Status set); the caller tests it on return.
void Initialize_EI_Vars(double angle, int model);

// The prestressing step: ConcretePrestrain, SteelPrestrain, the PCI
// NominalAxialCapacity, TensileAxialCapacity = -As fpu, and the strand area
// As in TotalSteelArea with TensionCrackingLoad 0 (a prestressed section is
// taken as cracked through by any axial tension). Writes the loss-of-
// prestress block once per section (RunStatus.b_PrestressReportPrinted).
void Calculate_Strains_Due_To_Prestressing();

}  // namespace tovak

#endif
