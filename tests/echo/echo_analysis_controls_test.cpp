// The control data of the stiffness-matrix, pushover and buckling analyses,
// and the ground slope and pile batter angles.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using test::Pad;

// Checks, line by line, what Echo_Special_Analysis_Controls writes to the report for settings held
// in the global RunOptions, SpecialAnalysisControls and PileNodes records. SetUp switches the
// three analyses off and zeroes both angles, so a test turns on just the analysis it is about. The
// slope and batter block ends the output even with everything off, and Control_Lines cuts it away
// so that a test can compare the analysis block alone. Heading builds the lines that open such a
// block. The comparisons are exact, so blanks at the end of a line count too.
class SpecialAnalysisEcho : public test::OutputChannelsTest {
protected:
    // The switches and angles are set after the base class has done its own set-up. They live in
    // global records, which outlast a single test, so a switch left on by one test would add a
    // block to the next one's report.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Set_Unit_Labels(kUnitsUS);
        RunOptions.ib_ComputeKmatrix_1T0F = false;
        RunOptions.b_ComputePushover = false;
        RunOptions.b_ComputePileBuckling = false;
        PileNodes.GroundSlopeAngle = 0.0;
        PileNodes.PileBatterAngle = 0.0;
    }
    // The lines before "Ground Slope and Pile Batter Angles" and its heading.
    std::vector<std::string> Control_Lines() {
        std::vector<std::string> all = Lines(Report);
        // The slope and batter block is 13 lines long, counting its two leading and two closing
        // empty lines, as the first test spells out. A report shorter than that gives an empty
        // list; without the check the unsigned subtraction would wrap round to a huge size.
        all.resize(all.size() >= 13 ? all.size() - 13 : 0);
        return all;
    }
    static std::vector<std::string> Heading(int tr, const std::string& title) {
        // The title starts one column after tr: Heading(17, ...) puts 18 blanks before it.
        return {"", "", test::Rule(), Pad("", static_cast<std::size_t>(tr) + 1) + title, test::Rule(), ""};
    }
};

TEST_F(SpecialAnalysisEcho, AllOptionsOffGoesStraightToSlopeAndBatter) {
    // The angles are stored in radians and echoed in both units: 0.1 shows as 5.730 degrees, and
    // 0.2617993877991494 is 15 degrees, shown as 15.000 and 0.262.
    PileNodes.GroundSlopeAngle = 0.1;
    PileNodes.PileBatterAngle = 0.2617993877991494;
    Echo_Special_Analysis_Controls();
    const std::vector<std::string> expected = {
        "",
        "",
        test::Rule(),
        Pad("", 23) + "Ground Slope and Pile Batter Angles",
        test::Rule(),
        "",
        Pad("Ground Slope Angle", 56) + "=        5.730 degrees",
        Pad("", 56) + "=        0.100 radians",
        "",
        Pad("Pile Batter Angle", 56) + "=       15.000 degrees",
        Pad("", 56) + "=        0.262 radians",
        "",
        "",
    };
    // The whole report is compared here, not Control_Lines, so a heading from an analysis that is
    // switched off would fail the test.
    EXPECT_EQ(Lines(Report), expected);
}

// The method picks the opening lines and the distribution code picks the closing one. Code 0 gives
// logarithmic, 1 arithmetic, and 2 no distribution line at all. Method 3 has no text of its own,
// so its block begins with the number of points.
TEST_F(SpecialAnalysisEcho, StiffnessMatrixControlsByMethod) {
    SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    const std::string points = "  Number of K-matrix points to generate =           20";
    const struct {
        int method, distribution;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, {"  Computation Method 0 - Use loads from Load Case 1", points,
                "  Point distribution method = logarithmic distribution"}},
        {1, 1, {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", points,
                "  Point distribution method = arithmetic distribution"}},
        {2, 2, {"  Computation Method 2 - Use user-specified maximum pile-head displacements",
                "  - Maximum pile-head displacement =      1.50000 in",
                "  - Maximum pile-head rotation     =      0.01000 radians", points}},
        {3, 0, {points, "  Point distribution method = logarithmic distribution"}},
    };
    for (const auto& k : cases) {
        // Control_Lines reads the report from its start, so a row must not find the lines of the
        // row before it.
        Fresh_Case();
        // The maximum displacement and rotation are filled in for every method, which shows that
        // methods 0, 1 and 3 leave them out of the echo.
        c.i_Kmatrix_Points = 20;
        c.KmatrixMaxDisplacement = 1.5;
        c.KmatrixMaxRotation = 0.01;
        RunOptions.ib_ComputeKmatrix_1T0F = true;
        c.i_Kmatrix_Method = k.method;
        c.i_Kmatrix_Distribution = k.distribution;
        Echo_Special_Analysis_Controls();
        std::vector<std::string> expected = Heading(17, "Control Data for Pile-head Stiffness Computations");
        expected.insert(expected.end(), k.lines.begin(), k.lines.end());
        EXPECT_EQ(Control_Lines(), expected) << "method " << k.method;
    }
}

TEST_F(SpecialAnalysisEcho, PushoverListedDeflections) {
    RunOptions.b_ComputePushover = true;
    SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    c.i_Pushover_Fixity = 2;
    // Distribution 2 means listed deflections: the echo gives their number and a table with one
    // row per point, in place of a method and a range.
    c.i_Pushover_Distribution = 2;
    c.i_Pushover_Points = 3;
    // The deflections are indexed from 1, and the index is the point number in the table: point 1
    // shows 0.50000.
    c.PushoverDeflection(1) = 0.5;
    c.PushoverDeflection(2) = 1.0;
    c.PushoverDeflection(3) = 2.0;
    Echo_Special_Analysis_Controls();
    std::vector<std::string> expected = Heading(24, "Control Data for Pushover Analysis");
    const std::vector<std::string> rest = {
        Pad("Pile-head fixity condition", 56) + "= free and fixed head",
        "",
        "  Number of user-defined pushover displacement values = 3",
        "",
        "     Point          Displacement",
        Pad("      No.", 26) + "in",
        "  ------------      ------------",
        std::string("        1").append(11, ' ').append("     0.50000"),
        std::string("        2").append(11, ' ').append("     1.00000"),
        std::string("        3").append(11, ' ').append("     2.00000"),
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Control_Lines(), expected);
}

TEST_F(SpecialAnalysisEcho, PushoverGeneratedRangeWritesTheUnitAsStored) {
    RunOptions.b_ComputePushover = true;
    SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    // With distribution 1 the points are generated, so the block shows their number, the method
    // and the two limits, and no table. The expected lines keep the blank after "arithmetic" and
    // after "in", because that blank is part of the output.
    c.i_Pushover_Fixity = 0;
    c.i_Pushover_Distribution = 1;
    c.i_Pushover_Points = 10;
    c.PushoverMinDeflection = 0.1;
    c.PushoverMaxDeflection = 5.0;
    Echo_Special_Analysis_Controls();
    std::vector<std::string> expected = Heading(24, "Control Data for Pushover Analysis");
    const std::vector<std::string> rest = {
        Pad("Pile-head fixity condition", 56) + "= free head",
        Pad("Number of pushover points to generate", 56) + "=           10",
        Pad("Pushover point distribution method", 56) + "= arithmetic ",
        "",
        Pad("Minimum pushover pile-head deflection", 56) + "=      0.10000 in ",
        Pad("Maximum pushover pile-head deflection", 56) + "=      5.00000 in ",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Control_Lines(), expected);
}

// The fixity code decides which second head condition is echoed between the shear and the maximum
// load: 0 the moment, 1 the slope, 2 the rotational stiffness. Code 3 matches none of them and
// leaves a heading with nothing under it.
TEST_F(SpecialAnalysisEcho, BucklingControlsByFixity) {
    SpecialAnalysisControlsRecord& c = SpecialAnalysisControls;
    const std::string loads = "Number of axial loads for buckling analysis            =           12";
    const std::string shear = "Pile-head shear force for buckling analysis            =   1000.00000 lbs";
    const std::string max = "Maximum compression load for buckling analysis         =      500000. lbs";
    const struct {
        int fixity;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {"Pile-head fixity condition for pile buckling analysis  = shear and moment", loads, shear,
             "Pile-head moment for buckling analysis                 =   2000.00000 in-lb", max}},
        {1, {"Pile-head fixity condition for pile buckling analysis  = shear and slope", loads, shear,
             "Pile-head slope for buckling analysis                  =       0.0000 radians", max}},
        {2, {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness", loads, shear,
             "Pile-head rotational stiffness for buckling analysis   =    30000000. in-lb/radian", max}},
        {3, {}},
    };
    for (const auto& k : cases) {
        Fresh_Case();
        // All the buckling values are set for every fixity, so a row also shows that the two
        // conditions it did not choose stay out of the block.
        c.i_Buckling_Loads = 12;
        c.BucklingHeadShear = 1000.0;
        c.BucklingHeadMoment = 2000.0;
        c.BucklingHeadSlope = 0.0;
        c.BucklingRotationalStiffness = 3.0e7;
        c.BucklingMaxCompression = 500000.0;
        RunOptions.b_ComputePileBuckling = true;
        c.i_Buckling_Fixity = k.fixity;
        Echo_Special_Analysis_Controls();
        std::vector<std::string> expected = Heading(22, "Control Data for Pile Buckling Analysis");
        expected.insert(expected.end(), k.lines.begin(), k.lines.end());
        EXPECT_EQ(Control_Lines(), expected) << "fixity " << k.fixity;
    }
}

TEST_F(SpecialAnalysisEcho, BlocksInTheirOrder) {
    RunOptions.ib_ComputeKmatrix_1T0F = true;
    RunOptions.b_ComputePushover = true;
    RunOptions.b_ComputePileBuckling = true;
    Echo_Special_Analysis_Controls();
    std::vector<std::size_t> at;
    const std::vector<std::string> lines = Lines(Report);
    for (const char* title : {"Control Data for Pile-head Stiffness Computations", "Control Data for Pushover Analysis",
                              "Control Data for Pile Buckling Analysis", "Ground Slope and Pile Batter Angles"}) {
        // Every search starts again at the top of the report, so the positions found do not depend
        // on the order in which the titles are listed here.
        std::size_t k = 0;
        while (k < lines.size() && lines[k].find(title) == std::string::npos) ++k;
        // A missing title must stop the test here: its index would be lines.size(), and as the
        // last entry that would still pass the sorted check below.
        ASSERT_LT(k, lines.size()) << title;
        at.push_back(k);
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
}

}  // namespace
}  // namespace tovak
