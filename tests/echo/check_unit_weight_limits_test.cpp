// The advice on effective unit weights: inclusive bounds per system of
// units, the run-message and report texts, and general units.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using Lines_t = std::vector<std::string>;

class UnitWeightAdvice : public test::OutputChannelsTest {};

Lines_t Us_Advice() {
    return {"", "**** Warning - Possible Input Data Error ****", "",
            "Values entered for effective unit weights of soil were outside",
            "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
            "This data may be erroneous.  Please check your data.", ""};
}
Lines_t Si_Advice(const std::string& last) {
    return {"", "**** Warning - Possible Input Data Error ****", "",
            "Values entered for effective unit weights of soil were outside", "the limits of 3.15 kN/m3 or 22 kN/m3.",
            last, ""};
}

// Each row in pcf, and its SI twin converted exactly (1 pcf =
// 4.4482216152605 N / 0.3048^3 m3): the twin is noted where the row is, the
// limits being 20 and 140 pcf in both systems (3.1417 and 21.992 kN/m3).
TEST_F(UnitWeightAdvice, BoundsPerSystemOfUnits) {
    const std::string si_message = "The input data may be erroneous. Please check your data.";
    const std::string si_report = "The input data for effective unit weight may be erroneous. Please check your data.";
    const double kn_m3_per_pcf = 4.4482216152605e-3 / (0.3048 * 0.3048 * 0.3048);
    const struct {
        const char* what;
        std::vector<double> weights;  // two layers, pcf
        bool noted;
    } cases[] = {
        {"20 pcf is outside (inclusive)", {20, 100, 100, 100}, true},
        {"just above 20 pcf is inside", {20.0001, 100, 100, 100}, false},
        {"21 and 139 pcf are inside", {21, 139, 100, 100}, false},
        {"just below 140 pcf is inside", {100, 100, 120, 139.9999}, false},
        {"140 pcf in the second layer", {100, 100, 120, 140}, true},
        {"just above 140 pcf", {100, 100, 120, 140.0001}, true},
        // 20.05 pcf is 3.1496 kN/m3 and 139.95 pcf 21.984 kN/m3: inside.
        {"between the converted and the rounded SI limits", {20.05, 100, 100, 139.95}, false},
    };
    for (const auto& c : cases) {
        for (int units : {kUnitsUS, kUnitsSI}) {
            const bool si = units == kUnitsSI;
            Fresh_Case();
            RunOptions.IUNITS = units;
            SoilLayerTable.i_Number_of_Layer_Points = 4;
            for (int i = 1; i <= 4; ++i)
                SoilLayerTable.EffUnitWeight(i) = c.weights[static_cast<std::size_t>(i - 1)] * (si ? kn_m3_per_pcf : 1.0);
            // A stale point past the profile is not looked at.
            SoilLayerTable.EffUnitWeight(5) = 1.0;
            Check_Unit_Weight_Limits();
            const Lines_t none;
            EXPECT_EQ(Lines(Message), !c.noted ? none : si ? Si_Advice(si_message) : Us_Advice()) << c.what << si;
            EXPECT_EQ(Lines(Report), !c.noted ? none : si ? Si_Advice(si_report) : Us_Advice()) << c.what << si;
        }
    }
}

TEST_F(UnitWeightAdvice, GeneralUnitsCannotBeChecked) {
    RunOptions.IUNITS = kUnitsGeneral;
    SoilLayerTable.i_Number_of_Layer_Points = 2;
    SoilLayerTable.EffUnitWeight(1) = 100.0;
    SoilLayerTable.EffUnitWeight(2) = 100.0;
    Check_Unit_Weight_Limits();
    const Lines_t expected = {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                              "general units have been selected.", ""};
    EXPECT_EQ(Lines(Message), expected);
    EXPECT_EQ(Lines(Report), expected);
}

}  // namespace
}  // namespace tovak
