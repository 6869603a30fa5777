/*
** One-time conversion of US customary input to the units of computation.
**
** US customary input gives the depths and lengths of the pile, the sections
** and the soil profile in feet, soil strengths in psf and unit weights in pcf;
** the engine computes in inches, psi and pci. The conversion runs once, after
** the echo has printed the input as entered; the flag b_Units_Converted keeps
** a second call in the same run from converting again. SI millimetres were
** converted as they were read; general units are never converted.
*/
#include "input/unit_conversion.h"

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_factors.h"
#include "engine/model/user_py_curves.h"
#include "soil/py/criterion_catalogue.h"

#include <algorithm>

namespace tovak {
namespace {

template <typename T, int N>
void Scale(Table<T, N>& table, double factor) {
    for (T& v : table.slot) v *= factor;
}

}  // namespace

void Convert_USCS_Input_Units() {
    if (!RunStatus.b_Units_Converted && US()) {
        PileNodes.XPileLength *= kInchesPerFoot;
        PileNodes.XGroundSurface *= kInchesPerFoot;

        SoilLayerTableRecord& s = SoilLayerTable;
        Scale(s.XUnitWeightDepth, kInchesPerFoot);
        Scale(s.XPointDepth, kInchesPerFoot);
        Scale(s.XLayerTop, kInchesPerFoot);
        Scale(s.XLayerBottom, kInchesPerFoot);
        Scale(s.CohesionOrQu, 1.0 / kPsfToPsi);
        Scale(s.EffUnitWeight, 1.0 / kPcfToPci);
        // A rock strength in that slot (weak rock, vuggy limestone) is given
        // in psi: it comes back from the division above.
        const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
        for (int L = 1; L <= layers; ++L) {
            const SoilCriterion* c = Layer_Criterion(L);
            if (c != nullptr && Reads_Field(*c, SoilField::RockStrength)) {
                s.CohesionOrQu(2 * L - 1) *= kPsfToPsi;
                s.CohesionOrQu(2 * L) *= kPsfToPsi;
            }
        }

        Scale(SoilMovementProfile.XSoilMovementDepth, kInchesPerFoot);
        Scale(PileSectionTable.XSectionPointDepth, kInchesPerFoot);
        const int depths = std::min(PyOutputDepths.i_Number_of_PY_Depths, kMaxPyDepths);
        for (int k = 1; k <= depths; ++k) PyOutputDepths.XPYOutputDepth(k) *= kInchesPerFoot;
        PileSectionTable.i_Section_Points = 2 * PileSectionTable.i_Number_of_Sections;

        Scale(PyModifierProfile.XModifierDepth, kInchesPerFoot);
        for (int P = 1; P <= kMaxLayerPoints; ++P) UserPyCurves.UserCurveP(P, 0) *= kInchesPerFoot;
        // Slots above the highest one used are zeros: nothing to convert.
        for (int n = 1; n <= PileSectionTable.i_Highest_Section_Used; ++n) {
            PileSectionRecord& r = PileSectionTable.Section(n);
            r.SectionLength *= kInchesPerFoot;
            r.XSectionTop *= kInchesPerFoot;
            r.XSectionBottom *= kInchesPerFoot;
        }
    }
    RunStatus.b_Units_Converted = true;
}

void Convert_SI_Input_Units() {
    RunStatus.b_Units_Converted = true;
}

}  // namespace tovak
