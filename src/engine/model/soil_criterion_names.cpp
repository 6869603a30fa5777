/*
** The criterion-name table.
*/
#include "engine/model/soil_criterion_names.h"

namespace tovak {

// Copies a zero-based list into the shared one-based table, code c taking entry c - 1; the lookup
// reads that table, so this must run first.
void Set_Soil_Criterion_Names() {
    static constexpr const char* kNames[kSoilCriterionNames] = {
        "SoftClay  ", "StfClyBW  ", "StfClyAW  ", "StfClyAK  ", "Sand      ", "API Sand  ", "Liq Sand  ",
        "WeakRock  ", "Vuggy LS  ", "Piedmont  ", "Cem Silt  ", "KS Loess  ", "Elast SG  ", "User p-y  ",
        "SoftClyJ  ", "MassRock  ", "Frz Soil  ", "Undefined ", "Undefined ", "Undefined "};
    for (int i = 1; i <= kSoilCriterionNames; ++i) SoilCriterionNames.Name(i) = kNames[i - 1];
}

FixedText<10> Soil_Criterion_Name(int code) {
    // Codes such as 0 or 21 never index the table and read like the spare codes 18 to 20.
    if (!SoilCriterionNames.Name.in_range(code)) return FixedText<10>("Undefined ");
    return SoilCriterionNames.Name(code);
}

}  // namespace tovak
