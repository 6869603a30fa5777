// The final checks of the echo: errors 17, 18, 20 and 21 and the number of
// pile increments, each with its message and status, in their order.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// Tests the last checks on the input, Check_Echoed_Input, and the closing of gaps between layers,
// Make_Soil_Layers_Contiguous. Both work on shared global records, so the fixture first fills
// these with input that passes, and a test then spoils the few values it is about. The outcome is
// read from RunStatus, where the status is 100 plus the error number (error 17 gives 117), and
// from the Message and Report channels. The message holds the error block alone, while the report
// adds three closing lines, which Report_Block checks and cuts off. NaN is used to pin down how
// the comparisons treat a value that is not a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class FinalChecks : public test::OutputChannelsTest {
protected:
    // A lateral run that passes every check: a 60 ft pile in one layer 0-70 ft.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        RunStatus.i_Error_Status = 0;
        RunOptions.i_Analysis_Type = kAnalysisLateral;
        RunOptions.i_Pile_Increments = 100;
        PileSectionTable.i_Section_Points = 2;
        PileNodes.XPileLength = 60.0;
        PileNodes.XGroundSurface = 0.0;
        SoilLayerTable.i_Number_of_Layers = 1;
        // The layer ends 10 ft below the tip of the 60 ft pile, so error 18 stays out of the way
        // until a test lengthens the pile past 70 ft.
        SoilLayerTable.XLayerBottom(1) = 70.0;
        SoilLayerTable.XPointDepth(1) = 0.0;
        // With no modifier points, error 21 has nothing to test.
        PyModifierProfile.i_Modifier_Points = 0;
        PyModifierProfile.XModifierDepth(1) = 0.0;
    }
    // The report without the closing lines of the stop (two empty lines and
    // the line naming the code).
    std::vector<std::string> Report_Block() {
        std::vector<std::string> lines = Lines(Report);
        EXPECT_GE(lines.size(), 3u);
        // rfind with position 0 tests only the start of the line, so the same helper serves any
        // error number that follows the prefix.
        EXPECT_EQ(lines.back().rfind("Tovak ended prematurely due to input error number INP000", 0), 0u);
        // EXPECT_GE does not end the method, and size() is unsigned: with two lines, size() - 3
        // would wrap to a huge count, so a short report is cut to nothing instead.
        lines.resize(lines.size() >= 3 ? lines.size() - 3 : 0);
        return lines;
    }
};

TEST_F(FinalChecks, ASoundDataSetPasses) {
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_TRUE(Lines(Report).empty());
    EXPECT_TRUE(Lines(Message).empty());
}

// Both bounds are inclusive: 1 and 41 stop the run, 2 and 40 pass. The bending-stiffness-only rows
// show that this check does not depend on the analysis type.
TEST_F(FinalChecks, Error17OnPilePointsOutside2To40InEveryRun) {
    const std::vector<std::string> block_of_0 = {
        "", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of          0", ""};
    const struct {
        int points, analysis, status;
    } cases[] = {
        {0, kAnalysisLateral, 117}, {1, kAnalysisLateral, 117}, {41, kAnalysisLateral, 117}, {-2, kAnalysisEIOnly, 117},
        {0, kAnalysisEIOnly, 117},  {2, kAnalysisEIOnly, 0},    {40, kAnalysisLateral, 0},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        PileSectionTable.i_Section_Points = c.points;
        RunOptions.i_Analysis_Type = c.analysis;
        Check_Echoed_Input();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.points;
    }
    Fresh_Case();
    PileSectionTable.i_Section_Points = 0;
    Check_Echoed_Input();
    EXPECT_EQ(Lines(Message), block_of_0);
    const std::vector<std::string> report = Lines(Report);
    // The block opens the report and the closing lines follow it, so only the first six lines are
    // compared.
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 6), block_of_0);
    EXPECT_EQ(report.back(), "Tovak ended prematurely due to input error number INP00017");
}

TEST_F(FinalChecks, Error18OnAPileBelowTheLowestLayer) {
    // Only 0.01 ft too long, yet still visible in the message, whose four decimals print
    // 7.0010E+01 against 7.0000E+01.
    PileNodes.XPileLength = 70.01;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 118);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 18 ****",
        "",
        "Problem: The depth at the bottom of the lowermost soil layer is   7.0000E+01",
        "         This depth is higher than the tip of the pile at   7.0010E+01.",
        "Solution: Increase the depth of the soil profile or shorten the pile length.",
    };
    EXPECT_EQ(Lines(Message), block);
    EXPECT_EQ(Report_Block(), block);
    // A tip exactly at the layer bottom passes. So does a length that is not a number, because an
    // ordered comparison such as length > bottom is false for NaN.
    for (const double length : {70.0, kNaN}) {
        Fresh_Case();
        PileNodes.XPileLength = length;
        Check_Echoed_Input();
        EXPECT_EQ(RunStatus.i_Error_Status, 0) << length;
    }
}

// Without a layer there is no soil profile to hold the pile: error 18 with
// the ground surface as the bottom, not a read of layer 0.
TEST_F(FinalChecks, Error18WhenThereIsNoSoilLayer) {
    // The fixture's bottom of 70 ft is still stored for layer 1, so a check that ignored the count
    // would let the 60 ft pile pass.
    SoilLayerTable.i_Number_of_Layers = 0;
    PileNodes.XGroundSurface = 0.0;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 118);
    // Index 2 is the problem line, after the title and an empty line.
    EXPECT_EQ(Report_Block()[2], "Problem: The depth at the bottom of the lowermost soil layer is   0.0000E+00");
}

TEST_F(FinalChecks, Error20OnAProfileNotStartingAtTheGroundSurface) {
    SoilLayerTable.XPointDepth(1) = 1.5;
    PileNodes.XGroundSurface = 0.0;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 120);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 20 ****",
        "",
        "Problem:  The first depth of the soil profile is located at       1.5000",
        "          below the top of the pile.",
        "          The ground surface is elevation is       0.0000.",
        "Solution: Correct the input data so that the first depth of ",
        "          the soil profile data is be located at the same elevation as the ground surface.",
    };
    EXPECT_EQ(Lines(Message), block);
    EXPECT_EQ(Report_Block(), block);
    Fresh_Case();
    // Unlike the pile length in error 18, NaN stops the run here: it is unequal to everything, so
    // it never matches the ground surface.
    SoilLayerTable.XPointDepth(1) = kNaN;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 120);
}

TEST_F(FinalChecks, Error21OnModifiersStartingAboveTheGroundSurface) {
    PileNodes.XGroundSurface = 2.0;
    // The first soil point moves down with the ground surface; left at 0 it would itself be the
    // mismatch that error 20 reports.
    SoilLayerTable.XPointDepth(1) = 2.0;
    PyModifierProfile.i_Modifier_Points = 1;
    PyModifierProfile.XModifierDepth(1) = 0.0;
    PyModifierProfile.b_Points_From_GROUPEFF = true;  // a GROUPEFF point, not the option's preset
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 121);
    // The doubled apostrophe prints one, and the text runs on in its line.
    const std::vector<std::string> block = {
        "**** Input Data Error No. 21 ****",
        "",
        "Problem:  The depth for the first data for p-multipliers is ",
        "          located at   0.0000E+00 below the top of the pile.'          The ground surface is located at   "
        "2.0000E+00.",
        "Solution:  Correct the input data so that the first depth for ",
        "          the p-multiplier data is the same as the elevation as the ",
        "          ground surface.",
    };
    EXPECT_EQ(Lines(Message), block);
    EXPECT_EQ(Report_Block(), block);
    // The last case is the one point the modifier option line presets
    // without a GROUPEFF section: no depth of the file, no multiplier.
    const struct {
        int points;
        double first_depth;
        // Goes into b_Points_From_GROUPEFF. A single point at depth 0 above a surface at 2 gives
        // error 21 when this is true, and passes when it is false.
        bool read;
    } passing[] = {{1, 2.0, true}, {2, 3.0, true}, {0, 0.0, true}, {1, 0.0, false}};
    // A first depth equal to the surface (2.0) or below it (3.0) passes, and with zero points the
    // stored depth of 0 is not tested.
    for (const auto& c : passing) {
        Fresh_Case();
        PileNodes.XGroundSurface = 2.0;
        SoilLayerTable.XPointDepth(1) = 2.0;
        PyModifierProfile.i_Modifier_Points = c.points;
        PyModifierProfile.XModifierDepth(1) = c.first_depth;
        PyModifierProfile.b_Points_From_GROUPEFF = c.read;
        Check_Echoed_Input();
        EXPECT_EQ(RunStatus.i_Error_Status, 0) << c.points << " " << c.first_depth << " " << c.read;
    }
}

TEST_F(FinalChecks, UnsetIncrementsStopALateralRunWithError55Last) {
    RunOptions.i_Pile_Increments = 0;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 155);
    EXPECT_EQ(Lines(Message).front(), "**** Input Data Error No. 55 ****");
    // A bending-stiffness-only run divides no pile.
    Fresh_Case();
    // Zero increments again, so that the analysis type is what separates this passing run from the
    // failing one above.
    RunOptions.i_Pile_Increments = 0;
    RunOptions.i_Analysis_Type = kAnalysisEIOnly;
    Check_Echoed_Input();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

// Each row breaks two checks at once, and the status shows which one was reached first. In the
// first row, 0 points and an 80 ft pile over a 70 ft profile would give 117 and 118, and 117 is
// expected.
TEST_F(FinalChecks, TheFirstFailingCheckWins) {
    const struct {
        const char* what;
        int points;
        // A length of 80 breaks error 18 and 60 does not; a first point of 1.0 breaks error 20, as
        // the ground surface is at 0.
        double length, first_point;
        int increments, status;
    } cases[] = {
        {"17 before 18", 0, 80.0, 0.0, 100, 117},
        {"18 before 20", 2, 80.0, 1.0, 100, 118},
        {"20 before 55", 2, 60.0, 1.0, 0, 120},
        {"18 before 55", 2, 80.0, 0.0, 0, 118},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        PileSectionTable.i_Section_Points = c.points;
        PileNodes.XPileLength = c.length;
        SoilLayerTable.XPointDepth(1) = c.first_point;
        RunOptions.i_Pile_Increments = c.increments;
        Check_Echoed_Input();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.what;
        EXPECT_EQ(Lines(Report).size() > 0 ? 1 : 0, 1) << c.what;
    }
}

TEST_F(FinalChecks, LayerTopsFollowTheBottomsAndThePointDepthsStay) {
    SoilLayerTableRecord& t = SoilLayerTable;
    PileNodes.XGroundSurface = 0.0;
    t.i_Number_of_Layers = 2;
    t.XLayerTop(1) = 0.0;
    t.XLayerBottom(1) = 10.0;
    t.XLayerTop(2) = 12.0;  // a gap of 2 ft
    t.XLayerBottom(2) = 20.0;
    t.XPointDepth(3) = 12.0;
    Make_Soil_Layers_Contiguous();
    EXPECT_EQ(t.XLayerTop(1), 0.0);
    EXPECT_EQ(t.XLayerTop(2), 10.0);
    // The slot after the last layer is written too: with two layers, top 3 takes bottom 2. The
    // table therefore needs room for one top more than there are layers.
    EXPECT_EQ(t.XLayerTop(3), 20.0);
    // Point 3 is the top point of layer 2. It keeps the entered 12.0 although that layer's top has
    // moved to 10.0.
    EXPECT_EQ(t.XPointDepth(3), 12.0);
    t.i_Number_of_Layers = 0;
    // A marker value: without layers only the first top is set, to the ground surface, and this
    // one must survive.
    t.XLayerTop(2) = -1.0;
    PileNodes.XGroundSurface = 3.0;
    Make_Soil_Layers_Contiguous();
    EXPECT_EQ(t.XLayerTop(1), 3.0);
    EXPECT_EQ(t.XLayerTop(2), -1.0);
}

}  // namespace
}  // namespace tovak
