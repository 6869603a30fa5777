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

constexpr std::array<PyCriterion, 16> kCriteria = {{
    {"SoftClay", Compute_PY_Soft_Clay, RockRule::None, true, false},
    {"SoftClyJ", Compute_PY_Soft_Clay_With_J, RockRule::None, true, false},
    {"StfClyBW", Compute_PY_Stiff_Clay_With_Free_Water, RockRule::None, true, false},
    {"StfClyAW", Compute_PY_Stiff_Clay_Without_Free_Water, RockRule::None, true, false},
    {"StfClyAK", Compute_PY_Stiff_Clay_Without_Free_Water_With_K, RockRule::None, true, false},
    {"Sand", Compute_PY_Reese_Sand, RockRule::None, true, false},
    {"API Sand", Compute_PY_API_Sand, RockRule::None, true, false},
    {"Liq Sand", Compute_PY_Liquefied_Sand, RockRule::None, true, false},
    {"Cem Silt", Compute_PY_Cemented_Silt, RockRule::None, true, false},
    // The iterations neither test nor mark after the user-curve routine.
    {"User p-y", Compute_PY_User_Curves, RockRule::None, false, false},
    {"WeakRock", Compute_PY_Weak_Rock, RockRule::CountThenMark, true, false},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, RockRule::MarkThenCount, true, true},
    {"MassRock", Compute_PY_Massive_Rock, RockRule::MarkThenCount, true, false},
    {"KS Loess", Compute_PY_Loess, RockRule::None, true, false},
    {"Piedmont", Compute_PY_Piedmont_Residual, RockRule::MarkThenCount, true, false},
    {"Elast SG", Compute_PY_Elastic_Subgrade, RockRule::MarkThenCount, true, false},
}};

}  // namespace

const PyCriterion* Find_PY_Criterion(int layer) {
    if (!SoilLayerTable.i_SoilLayer_py_Type.in_range(layer)) return nullptr;
    const FixedText<10> name = Soil_Criterion_Name(SoilLayerTable.i_SoilLayer_py_Type(layer));
    for (const PyCriterion& c : kCriteria)
        if (name == c.name) return &c;
    return nullptr;
}

void Update_Rock_Count(const PyCriterion& c, int layer) {
    SoilLayerTableRecord& s = SoilLayerTable;
    if (c.rock == RockRule::CountThenMark) ++s.i_Rock_Layers_Above;
    if (s.i_Rock_Layers_Above > 0) s.b_Below_Rock_Layer(layer) = true;
    if (c.rock == RockRule::MarkThenCount) ++s.i_Rock_Layers_Above;
}

}  // namespace tovak
