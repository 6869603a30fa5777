/*
** The dispatch table of the p-y criteria.
*/
#include "soil/py/py_dispatch.h"

#include <array>

#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

// Ties each criterion's short name to its routine and to the rules other passes apply to its
// layers. Find_PY_Criterion turns a layer's type code into a name and searches these rows for it;
// Update_Rock_Count then uses the row found to keep the running rock count and the layer's flag.
// That count carries over from layer to layer, so layers must be taken from the top down. A field
// left out of a row takes its default from PyCriterion, as Piedmont's soil class does.
constexpr std::array<PyCriterion, 16> kCriteria = {{
    {.name = "SoftClay", .routine = Compute_PY_Soft_Clay, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::SoftClay},
    {.name = "SoftClyJ", .routine = Compute_PY_Soft_Clay_With_J, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::SoftClayWithJ},
    {.name = "StfClyBW", .routine = Compute_PY_Stiff_Clay_With_Free_Water, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithWater},
    {.name = "StfClyAW", .routine = Compute_PY_Stiff_Clay_Without_Free_Water, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithoutWater},
    {.name = "StfClyAK", .routine = Compute_PY_Stiff_Clay_Without_Free_Water_With_K, .soil_class = SoilClass::Cohesive,
     .equivalent_depth = EquivalentDepthRule::StiffClayWithoutWater},
    {.name = "Sand", .routine = Compute_PY_Reese_Sand, .soil_class = SoilClass::Cohesionless,
     .equivalent_depth = EquivalentDepthRule::Sand},
    {.name = "API Sand", .routine = Compute_PY_API_Sand, .soil_class = SoilClass::Cohesionless,
     .equivalent_depth = EquivalentDepthRule::Sand},
    {.name = "Liq Sand", .routine = Compute_PY_Liquefied_Sand, .soil_class = SoilClass::Cohesionless},
    {.name = "Cem Silt", .routine = Compute_PY_Cemented_Silt, .soil_class = SoilClass::CohesiveWhenStrength,
     .equivalent_depth = EquivalentDepthRule::CementedSilt},
    // The iterations neither test nor mark after the user-curve routine.
    {.name = "User p-y", .routine = Compute_PY_User_Curves, .tested_in_iterations = false,
     .soil_class = SoilClass::UserCurves},
    {.name = "WeakRock", .routine = Compute_PY_Weak_Rock, .rock = RockRule::CountThenMark, .soil_class = SoilClass::Rock},
    // Vuggy limestone also runs at every node of the preset, before the initial pass.
    {.name = "Vuggy LS", .routine = Compute_PY_Vuggy_Limestone, .rock = RockRule::MarkThenCount,
     .runs_at_preset = true, .soil_class = SoilClass::Rock},
    {.name = "MassRock", .routine = Compute_PY_Massive_Rock, .rock = RockRule::MarkThenCount,
     .soil_class = SoilClass::Rock},
    {.name = "KS Loess", .routine = Compute_PY_Loess, .soil_class = SoilClass::Cohesionless},
    {.name = "Piedmont", .routine = Compute_PY_Piedmont_Residual, .rock = RockRule::MarkThenCount},
    {.name = "Elast SG", .routine = Compute_PY_Elastic_Subgrade, .rock = RockRule::MarkThenCount,
     .soil_class = SoilClass::Elastic},
}};

}  // namespace

const PyCriterion* Find_PY_Criterion(int layer) {
    // Tested first, because the next line indexes the type array with this layer number.
    if (!SoilLayerTable.i_SoilLayer_py_Type.in_range(layer)) return nullptr;
    const FixedText<10> name = Soil_Criterion_Name(SoilLayerTable.i_SoilLayer_py_Type(layer));
    // The rows are constant and live for the whole run, so the pointer returned stays valid.
    for (const PyCriterion& c : kCriteria)
        if (name == c.name) return &c;
    return nullptr;
}

// The flag is tested between the two possible increments, so a layer's own rock type counts only
// under CountThenMark. Starting from 0, a CountThenMark layer raises the count to 1 and flags
// itself, while a MarkThenCount layer stays unflagged and leaves 1 for the layers below. The flag
// is only ever set here, not cleared.
void Update_Rock_Count(const PyCriterion& c, int layer) {
    SoilLayerTableRecord& s = SoilLayerTable;
    if (c.rock == RockRule::CountThenMark) ++s.i_Rock_Layers_Above;
    if (s.i_Rock_Layers_Above > 0) s.b_Below_Rock_Layer(layer) = true;
    if (c.rock == RockRule::MarkThenCount) ++s.i_Rock_Layers_Above;
}

}  // namespace tovak
