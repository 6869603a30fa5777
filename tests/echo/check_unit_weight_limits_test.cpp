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

TEST_F(UnitWeightAdvice, BoundsPerSystemOfUnits) {
    const std::string si_message = "The input data may be erroneous. Please check your data.";
    const std::string si_report = "The input data for effective unit weight may be erroneous. Please check your data.";
    const struct {
        const char* what;
        int units;
        std::vector<double> weights;  // two layers
        Lines_t message, report;
    } cases[] = {
        {"US 20 pcf is outside (inclusive)", kUnitsUS, {20, 100, 100, 100}, Us_Advice(), Us_Advice()},
        {"US 21 and 139 pcf are inside", kUnitsUS, {21, 139, 100, 100}, {}, {}},
        {"US 140 pcf in the second layer", kUnitsUS, {100, 100, 120, 140}, Us_Advice(), Us_Advice()},
        {"SI single-precision 3.15 is outside", kUnitsSI, {static_cast<double>(3.15f), 18, 18, 18},
         Si_Advice(si_message), Si_Advice(si_report)},
        {"SI just above the single-precision 3.15 is inside", kUnitsSI, {3.1500002, 18, 18, 21.9}, {}, {}},
        {"SI 22 is outside", kUnitsSI, {18, 18, 18, 22}, Si_Advice(si_message), Si_Advice(si_report)},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        RunOptions.IUNITS = c.units;
        SoilLayerTable.i_Number_of_Layer_Points = 4;
        for (int i = 1; i <= 4; ++i) SoilLayerTable.EffUnitWeight(i) = c.weights[static_cast<std::size_t>(i - 1)];
        // A stale point past the profile is not looked at.
        SoilLayerTable.EffUnitWeight(5) = 1.0;
        Check_Unit_Weight_Limits();
        EXPECT_EQ(Lines(Message), c.message) << c.what;
        EXPECT_EQ(Lines(Report), c.report) << c.what;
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
