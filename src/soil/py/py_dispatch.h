/*
** The dispatch table of the p-y criteria: a layer goes to the routine of its
** criterion by the layer's short name. Every pass over the layers (the moduli
** preset, the initial pass, the iterations, the load steps of the analysis
** modes, the printed curves) and every rule that depends on a layer's
** criterion (its soil class at an interface, its layering correction) read
** the layer's row. Adding a criterion is one source in this folder and one
** row in the table.
*/
#ifndef TOVAK_SOIL_PY_PY_DISPATCH_H
#define TOVAK_SOIL_PY_PY_DISPATCH_H

#include <string_view>

namespace tovak {

// How a criterion counts as a rock-type layer for the layering correction
// and for the check of layers without nodes.
enum class RockRule {
    None,           // marks itself below rock when a rock-type layer lies above
    CountThenMark,  // weak rock: counts itself first, so it always marks itself
    MarkThenCount,  // vuggy limestone, massive rock, Piedmont, elastic subgrade
};

// The class of a layer where the strength lookup meets a layer interface,
// numbered as the lookup's diagnostic dump shows it.
enum class SoilClass : int {
    Unclassified = 0,  // Piedmont, and every name without a row
    Cohesive = 1,
    Cohesionless = 2,
    Rock = 3,
    UserCurves = 4,
    Elastic = 5,
    // Cemented silt: cohesive where its strength at the point is above 0,
    // else cohesionless; the lookup resolves it to one of the two.
    CohesiveWhenStrength = 6,
};

// The integral of the layer's own ultimate resistance that the layering
// correction matches to find the equivalent depth of the layer top.
enum class EquivalentDepthRule {
    None,                   // no correction: the layer keeps the depth it has
    SoftClay,               // Matlock with J = 0.5
    SoftClayWithJ,          // Matlock with the layer's J
    StiffClayWithoutWater,  // closed form
    StiffClayWithWater,     // stepped
    Sand,                   // stepped over Reese's A
    CementedSilt,           // the sand steps with the cohesive part added
};

struct PyCriterion {
    std::string_view name;  // short name, compared blank-padded
    void (*routine)(int layer);
    RockRule rock = RockRule::None;
    bool tested_in_iterations = true;  // the iterations test the error number and mark after the call
    bool runs_at_preset = false;       // also runs over its layer at every node of the moduli preset
    SoilClass soil_class = SoilClass::Unclassified;
    EquivalentDepthRule equivalent_depth = EquivalentDepthRule::None;
};

// The row of layer L's criterion, or nullptr for a name without a routine
// (frozen soil, undefined codes) or a layer number outside the table.
const PyCriterion* Find_PY_Criterion(int layer);
// The rock-type count and the below-rock flag after layer L's routine ran.
void Update_Rock_Count(const PyCriterion& c, int layer);

}  // namespace tovak

#endif
