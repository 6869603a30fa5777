/*
** The long names of the p-y criteria, as the summary of soil properties
** prints them. The table belongs to its writer and is filled on every call.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/one_based.h"
#include "engine/report/format.h"

namespace tovak {

void Print_Soil_Criterion_Name(int code) {
    static constexpr int kCodes = 17;
    Table<std::string_view, kCodes> SoilCriterionLongNames;
    constexpr std::string_view kNames[kCodes] = {
        "Soft Clay",
        "Stiff Clay with Free Water",
        "Stiff Clay w/o Free Water",
        "Stiff Clay w/o Free Water, using k",
        "Sand (Reese, et al.)",
        "API Sand",
        "Liquefied Sand",
        "Weak Rock",
        "Vuggy Limestone",
        "Piedmont Residual",
        "Cemented Silt",
        "Loess",
        "Elastic Subgrade",
        "User Input p-y Curves",
        "Soft Clay with User-defined J",
        "Massive Rock",
        "Frozen Soil"};
    for (int i = 1; i <= kCodes; ++i) SoilCriterionLongNames(i) = kNames[i - 1];
    // A code outside the table (the reader admits none) keeps the row's
    // columns in place with a blank name.
    const std::string_view name = SoilCriterionLongNames.in_range(code) ? SoilCriterionLongNames(code) : "";
    Write_Layout(Report, "(A34,$)", FixedText<34>(name));
}

}  // namespace tovak
