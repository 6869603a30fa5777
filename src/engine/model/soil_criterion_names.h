/*
** SoilCriterionNames: the ten-character short name of every p-y criterion,
** indexed by the criterion code of a soil layer. Behaviour is selected by
** comparing these names, so the table is the single place a code gets its
** meaning. Set by LGO at every call.
*/
#ifndef TOVAK_ENGINE_MODEL_SOIL_CRITERION_NAMES_H
#define TOVAK_ENGINE_MODEL_SOIL_CRITERION_NAMES_H

#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kSoilCriterionNames = 20;

struct SoilCriterionNamesRecord {
    Table<FixedText<10>, kSoilCriterionNames> Name;
};

inline constinit SoilCriterionNamesRecord SoilCriterionNames;

// Fills the table (codes 1 .. 17, then "Undefined ").
void Set_Soil_Criterion_Names();

// The short name of criterion code i; "Undefined " for a code outside the table.
FixedText<10> Soil_Criterion_Name(int code);

}  // namespace tovak

#endif
