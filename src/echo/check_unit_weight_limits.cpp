/*
** The plausibility check of the effective unit weights entered for the soil
** profile, in input units. It advises; it registers no warning and never
** stops the run.
*/
#include <algorithm>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

constexpr double kLowestUnitWeightPcf = 20.0;
constexpr double kHighestUnitWeightPcf = 140.0;
// SI takes the same limits converted exactly (3.1417 and 21.992 kN/m3), so a
// converted file is noted where its original is; the note keeps its rounded
// figures.
constexpr double kLowestUnitWeightKNm3 = *US_Bound_In_Units(kLowestUnitWeightPcf, kExactKnPerM3PerPcf, kUnitsSI);
constexpr double kHighestUnitWeightKNm3 = *US_Bound_In_Units(kHighestUnitWeightPcf, kExactKnPerM3PerPcf, kUnitsSI);

}  // namespace

void Check_Unit_Weight_Limits() {
    const SoilLayerTableRecord& t = SoilLayerTable;
    const int units = RunOptions.IUNITS;
    if (units == kUnitsGeneral) {
        for (Channel ch : {Message, Report})
            Write_Layout(ch,
                         "(/,'**** Warning ****',/,/,'Values of effective unit weight cannot be checked because ',/,"
                         "'general units have been selected.',/)");
        return;
    }
    // A profile without points has no unit weight to check.
    const int points = std::min(t.i_Number_of_Layer_Points, kMaxLayerPoints);
    if (points < 1) return;
    double lowest = t.EffUnitWeight(1);
    double highest = t.EffUnitWeight(1);
    for (int i = 2; i <= points; ++i) {
        lowest = std::min(lowest, t.EffUnitWeight(i));
        highest = std::max(highest, t.EffUnitWeight(i));
    }
    if (units == kUnitsUS) {
        if (!(lowest <= kLowestUnitWeightPcf || highest >= kHighestUnitWeightPcf)) return;
        for (Channel ch : {Message, Report})
            Write_Layout(ch,
                         "(/,'**** Warning - Possible Input Data Error ****',/,/,"
                         "'Values entered for effective unit weights of soil were outside',/,"
                         "'the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)',/,"
                         "'This data may be erroneous.  Please check your data.',/)");
    } else if (units == kUnitsSI) {
        if (!(lowest <= kLowestUnitWeightKNm3 || highest >= kHighestUnitWeightKNm3)) return;
        Write_Layout(Message,
                     "(/,'**** Warning - Possible Input Data Error ****',/,/,"
                     "'Values entered for effective unit weights of soil were outside',/,"
                     "'the limits of 3.15 kN/m3 or 22 kN/m3.',/,"
                     "'The input data may be erroneous. Please check your data.',/)");
        Write_Layout(Report,
                     "(/,'**** Warning - Possible Input Data Error ****',/,/,"
                     "'Values entered for effective unit weights of soil were outside',/,"
                     "'the limits of 3.15 kN/m3 or 22 kN/m3.',/,"
                     "'The input data for effective unit weight may be erroneous. Please check your data.',/)");
    }
}

}  // namespace tovak
