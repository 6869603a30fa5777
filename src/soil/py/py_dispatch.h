/*
** The dispatch table of the p-y criteria: a layer goes to the routine of its
** criterion by the layer's short name. Every pass over the layers (the initial
** pass, the iterations, the analysis modes, the printed curves) uses it.
** Adding a criterion is one source in this folder and one row in the table.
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

struct PyCriterion {
    std::string_view name;  // short name, compared blank-padded
    void (*routine)(int layer);
    RockRule rock;
    bool tested_in_iterations;  // the iterations test the error number and mark after the call
    bool runs_at_preset;        // also runs over its layer at every node of the moduli preset
};

// The row of layer L's criterion, or nullptr for a name without a routine
// (frozen soil, undefined codes).
const PyCriterion* Find_PY_Criterion(int layer);
// The rock-type count and the below-rock flag after layer L's routine ran.
void Update_Rock_Count(const PyCriterion& c, int layer);

}  // namespace tovak

#endif
