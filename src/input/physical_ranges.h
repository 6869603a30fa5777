/*
** Physical ranges of values as they are read: a value that no pile, soil or
** load can have (a yield stress of 1e305 psi, a prestressing force of 1e20
** lb, a y-multiplier of 0) stops with input-data error 84 on its own line,
** before it can overflow a result into asterisks or divide it to infinity.
**
** The ranges are generous: they only keep out values that are no physical
** value of their kind, far beyond any real pile. A range is given in the
** units the input data file enters the value in: US customary, SI, or, in
** general units, whose unit is not known, the widest of the two.
*/
#ifndef TOVAK_INPUT_PHYSICAL_RANGES_H
#define TOVAK_INPUT_PHYSICAL_RANGES_H

#include <string_view>

namespace tovak {

enum class PhysicalQuantity {
    SteelStress,       // yield stress of bars, casing, core, pipe: at most 1e7 psi
    SteelModulus,      // elastic modulus of a steel or an elastic section: at most 1e8 psi
    ConcreteStrength,  // compressive or tensile strength of concrete: at most 1e5 psi
    PrestressForce,    // initial prestressing force: 0 to 1e8 lb
    HeadDeflection,    // a pile-head deflection of an analysis mode: magnitude at most 1e4 in
    Depth,             // a depth along the pile: 0, or a magnitude from 1e-6 to 1e6 ft
    Multiplier,        // a p- or y-multiplier: 1e-6 to 1e6
    AggregateSize,     // 0, or at least 0.001 in
    ResistanceFactor,  // 0 or less (the default), or 0.001 to 1
    MomentCapacity,    // 0 or less (none), or 1 to 1e12 in-lb
};

// Checks `value`, just read on the current line of the input data file, as
// the quantity `name` of kind `q` (the unit is added to the name). Outside
// its range the run stops with input-data error 84 quoting the line, and the
// result is false.
bool In_Physical_Range(std::string_view name, double value, PhysicalQuantity q);

}  // namespace tovak

#endif
