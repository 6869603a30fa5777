/*
** The long names of the p-y criteria, as the summary of soil properties
** prints them. The table belongs to its writer and is filled on every call,
** from the criterion catalogue.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/one_based.h"
#include "engine/report/format.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {

void Print_Soil_Criterion_Name(int code) {
    Table<std::string_view, kCriterionCodes> SoilCriterionLongNames;
    for (int i = 1; i <= kCriterionCodes; ++i) SoilCriterionLongNames(i) = Soil_Criterion(i)->long_name;
    // A code outside the table (the reader admits none) keeps the row's
    // columns in place with a blank name.
    const std::string_view name = SoilCriterionLongNames.in_range(code) ? SoilCriterionLongNames(code) : "";
    Write_Layout(Report, "(A34,$)", FixedText<34>(name));
}

}  // namespace tovak
