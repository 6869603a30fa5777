/*
** SoilCriterionNames: the ten-character short name of every p-y criterion,
** indexed by the criterion code of a soil layer. Set by LGO at every call
** from the criterion catalogue, which is where a code gets its meaning:
** nothing selects behaviour by these names.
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

}  // namespace tovak

#endif
