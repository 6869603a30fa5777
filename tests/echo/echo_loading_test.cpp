// The loading blocks of the echo: soil movements, loading type with error 28,
// distributed load, pile-head loading, the tip-shear curve with error 50 and
// the rebuilt list of printed p-y depths with errors 29 and 30.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Pad;
using Text = std::vector<std::string>;

// The three empty lines, the rule, the title after `tr` blanks, the rule.
Text Heading(int tr, const std::string& title) {
    return {"", "", "", test::Rule(), std::string(static_cast<std::size_t>(tr), ' ') + title, test::Rule()};
}

// The first argument is taken by value and grown, so the caller's own lines stay as they were and
// calls can be nested, as where a heading, a table and a further block make one expected report.
Text Join(Text a, const Text& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A negative n would turn into a huge count in the cast and make the string constructor throw, so
// widths worked out from other numbers must not drop below 0.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Runs each echo writer with US unit labels. The expected tables spell out ft, in and lbs, so they
// hold only under this setting.
class LoadingEcho : public test::OutputChannelsTest {
protected:
    // The loops over cases in this file also call this by hand, so it must give a usable start
    // each time, not just once per test.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Set_Unit_Labels(kUnitsUS);
    }
};

TEST_F(LoadingEcho, SoilMovementProfileOfTwoPointsAndNoneOfOne) {
    SoilMovementProfileRecord& s = SoilMovementProfile;
    // A single point makes no profile: this first call must add no line. The comparison at the end
    // covers the whole report, so even a stray heading from it would fail the test.
    s.i_Soil_Movement_Points = 1;
    s.XSoilMovementDepth(1) = 0.0;
    s.SoilMovement(1) = 1.5;
    Echo_Lateral_Soil_Movements();
    s.i_Soil_Movement_Points = 2;
    s.XSoilMovementDepth(2) = 12.25;
    s.SoilMovement(2) = -0.125;
    Echo_Lateral_Soil_Movements();
    // Each value is right-aligned in 15 columns with five decimals: 8 blanks and "0.00000" make
    // 15, as do 7 blanks and "-0.12500". In the unit line, Pad(" No.", 16) yields 15 characters,
    // so "ft" starts in column 16 and "in" in column 31.
    const Text expected = Join(Heading(29, "Lateral Soil Movements"),
                                {"", "Profile of soil movement with depth defined using 2 points", "",
                                 "Point       Depth X     Soil Movement", Pad(Pad(" No.", 16) + "ft", 31) + "in",
                                 "-----     ----------    -------------",
                                 "  1" + Blanks(2) + Blanks(8) + "0.00000" + Blanks(8) + "1.50000",
                                 "  2" + Blanks(2) + Blanks(7) + "12.25000" + Blanks(7) + "-0.12500"});
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(LoadingEcho, StaticLoading) {
    RunOptions.b_CyclicLoading = false;
    Echo_Loading_Type();
    EXPECT_EQ(Lines(Report),
              Join(Heading(33, "Loading Type"),
                   {"", "Static loading criteria were used when computing p-y curves for all analyses."}));
}

// The bounds 2 and 5000 pass; outside them error 28 shows the whole cycles.
TEST_F(LoadingEcho, CyclesOutsideTwoToFiveThousandStopWithError28) {
    // The range is tested on the real number, but the message cuts off the fraction. 5000.5 is
    // therefore rejected although it is shown as 5000, and 1.5 is shown as 1 rather than rounded
    // to 2, which would look valid.
    const struct {
        double cycles;
        const char* printed;
        bool stops;
    } cases[] = {{2.0, "2", false}, {5000.0, "5000", false}, {1.5, "1", true}, {5000.5, "5000", true}, {0.0, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        // A stopping case leaves 128 in this global status, so it is cleared before the next case
        // is judged.
        RunStatus.i_Error_Status = 0;
        RunOptions.b_CyclicLoading = true;
        RunOptions.NumberOfCycles = c.cycles;
        // The two leading empty lines belong to the block, because the message lines are compared
        // with it as a whole.
        const Text block = {"",
                             "",
                             "**** Input Data Error No. 28 ****",
                             "",
                             "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                             "are outside the valid range of 2 to 5,000.",
                             "",
                             "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000",
                             "or specify static loading.",
                             std::string("Number of cycles of loading = ") + c.printed};
        // GoogleTest has already called SetUp once before the body and calls TearDown once after
        // it. With the calls in the loop, SetUp runs twice in a row at the start and TearDown
        // twice at the end, so both must bear repetition.
        SetUp();
        Echo_Loading_Type();
        const Text report = Lines(Report), messages = Lines(Message);
        // The heading block is searched for instead of compared with the whole report, since a
        // stopping case writes the error after it. The title is indented by 34 blanks here,
        // against 33 for static loading.
        EXPECT_TRUE(test::Has_Block(
            report, Join(Heading(34, "Loading Type"),
                         {"", "Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                          std::string("Number of cycles of loading = ") + c.printed})));
        // The stop status is the error number plus 100, so error 28 gives 128. The other stops in
        // this file follow the same pattern, such as 150 for error 50.
        EXPECT_EQ(RunStatus.i_Error_Status, c.stops ? 128 : 0);
        // The message output holds the error block and nothing else, and stays empty when the
        // cycles pass.
        EXPECT_EQ(messages, c.stops ? block : Text{});
        // Comparing with c.stops checks both directions: the block must be there on a stop and
        // must be absent otherwise.
        EXPECT_EQ(test::Has_Block(report, block), c.stops);
        EXPECT_EQ(test::Has_Line(report, "Tovak ended prematurely due to input error number INP00028"), c.stops);
        TearDown();
    }
}

TEST_F(LoadingEcho, DistributedLoadOfTwoPointsAndNoneWithoutPoints) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    // Without points the first call must write nothing; the report is compared only after the
    // second call, so it has to consist of that one table.
    c.i_Dist_Load_Points = 0;
    Echo_Distributed_Lateral_Loading();
    c.i_Dist_Load_Points = 2;
    c.XDistLoadDepth(1) = 0.0;
    c.DistLoadIntensity(1) = 10.5;
    c.XDistLoadDepth(2) = 120.0;
    c.DistLoadIntensity(2) = -2.25;
    Echo_Distributed_Lateral_Loading();
    // Values are right-aligned in 20 columns with three decimals: 15 blanks and "0.000", or 13
    // blanks and "120.000". The depth of 120 appears unconverted under the unit "in".
    const Text expected = Join(Heading(27, "Distributed Lateral Loading"),
                                {"", "Distributed lateral load intensity defined using 2 points", "",
                                 "Point           Depth X            Dist. Load", Pad(Pad(" No.", 20) + "in", 38) + "lbs/in",
                                 "-----          ----------          ----------",
                                 "  1" + Blanks(15) + "0.000" + Blanks(14) + "10.500",
                                 "  2" + Blanks(13) + "120.000" + Blanks(14) + "-2.250"});
    EXPECT_EQ(Lines(Report), expected);
}

// One case of each head-condition type and one of type 6, which gets no row.
TEST_F(LoadingEcho, PileHeadLoadingRowsByTypeAndTheLegend) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    c.i_Number_of_Load_Cases = 6;
    // Case l gets type l and values scaled by l, so a value taken from the wrong case shows up.
    // Case 3, for example, has 3000, -1.5 and a thrust of 750. Only case 2 asks for the length
    // study.
    for (int l = 1; l <= 6; ++l) {
        c.i_Load_Type(l) = l;
        c.LoadCondition1(l) = 1000.0 * l;
        c.LoadCondition2(l) = -0.5 * l;
        c.LoadAxialThrust(l) = 250.0 * l;
        c.b_Compute_Length_Study(l) = l == 2;
    }
    Echo_Pile_Head_Loading();
    const Text all = Lines(Report);
    // Built piece by piece: the opening, the first value, the first unit and
    // the second name from column 8 of their write, the second value, the
    // second unit with the blank from column 10 of its write, the thrust.
    const auto Row = [&](int l, const std::string& v, const std::string& first_unit, const std::string& second,
                         const std::string& second_unit, const std::string& study) {
        // The same l is printed as load number and as type, which works only because the loop
        // above gave case l the type l.
        std::string s = "   " + std::to_string(l) + "     " + std::to_string(l) + "     " + v + " = ";
        s += Real_Number_Field(c.LoadCondition1(l), 12);
        // Padding makes up for units of different length: " lbs" gets 3 blanks and " in" gets 4,
        // so either way 7 characters precede the second name.
        s += Pad(" " + first_unit, 8) + second + " = ";
        s += Real_Number_Field(c.LoadCondition2(l), 12);
        s += Pad(" " + second_unit, 10) + " ";
        s += Real_Number_Field(c.LoadAxialThrust(l), 15);
        // The study text is five characters wide, " No  " or " Yes ", and its trailing blanks
        // count in the comparison.
        s += Blanks(12) + study;
        return s;
    };
    // The count line gives all 6 specified loads although only five rows follow: the case of type
    // 6 is counted but gets no row.
    const Text expected = Join(
        Heading(15, "Pile-head Loading and Pile-head Fixity Conditions"),
        {"", "Number of loads specified = 6", "",
         "Load    Load         Condition               Condition            Axial Thrust            Compute",
         Pad(" No.    Type             1                       2                 Force, lbs", 84) +
             "Top y vs. Pile Length",
         "-----   ----   --------------------   -----------------------   ----------------   ---------------------",
         Row(1, "V", "lbs", "M", "in-lbs", " No  "), Row(2, "V", "lbs", "S", "in/in", " Yes "),
         Row(3, "V", "lbs", "R", "in-lbs", " No  "), Row(4, "y", "in", "M", "in-lbs", " No  "),
         Row(5, "y", "in", "S", "in/in", " No  "), "", "V = perpendicular shear force applied to pile head",
         "M = bending moment applied to pile head", "y = lateral deflection relative to pile axis",
         "S = pile slope relative to original pile batter angle", "R = rotational stiffness applie to pile head",
         "Axial thrust is assumed to be acting axially for all pile batter angles."});
    EXPECT_EQ(all, expected);
}

// The point is counted from 1, as in the printed table. In contrast to error 28, this block has no
// leading empty lines.
Text Tip_Shear_Block(int point) {
    return {"**** Input Data Error No. 50 ****", "",
            "Problem:   The input data for shear resistance at the pile tip appears to be in error at point " +
                std::to_string(point) + ".",
            "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively increase in deflection "
            "and magnitude."};
}

TEST_F(LoadingEcho, TipShearCurveTableAndError50) {
    // Comparisons such as < and == are false when one side is not a number, so the cases with this
    // value pin down which way the checks are written. The first displacement stops the run unless
    // it equals 0, while a later pair stops it only if it is shown not to increase.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<double> y, v;
        // For a pair that does not increase, this is the later point: displacements 0, 0.5, 0.5
        // are reported at point 3.
        int error_point;  // 0: passes
    } cases[] = {
        {"increasing from (0,0)", {0.0, 0.5, 1.0}, {0.0, 10.0, 20.0}, 0},
        {"first shear not 0 passes", {0.0, 0.5}, {5.0, 10.0}, 0},
        {"repeated displacement", {0.0, 0.5, 0.5}, {0.0, 10.0, 20.0}, 3},
        {"first displacement not 0", {0.1, 0.5}, {0.0, 10.0}, 1},
        {"first displacement not a number", {nan, 0.5}, {0.0, 10.0}, 1},
        {"a pair with a value that is not a number passes", {0.0, nan, 0.2}, {0.0, 1.0, 2.0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunStatus.i_Error_Status = 0;
        TipShearCurveRecord& t = TipShearCurve;
        // The count limits what is checked. After a case of three points, a case of two leaves the
        // old third entry in the record, and it must have no effect.
        t.i_Tip_Shear_Points = static_cast<int>(c.y.size());
        for (std::size_t i = 0; i < c.y.size(); ++i) {
            // The record counts its points from 1 and the vectors from 0.
            t.YTipShear(static_cast<int>(i) + 1) = c.y[i];
            t.VTipShear(static_cast<int>(i) + 1) = c.v[i];
        }
        SetUp();
        Check_Tip_Shear_Curve();
        const Text report = Lines(Report), messages = Lines(Message);
        // The title ends in a blank, which is part of the expected line.
        Text table = Join(Heading(22, "Shear Resistance Curve at Pile Tip "),
                           {"", "Point     Displacement     Tip Shear Force", Pad(Pad(" No.", 16) + "in", 36) + "lbs",
                            "-----     ------------     ---------------"});
        for (std::size_t i = 0; i < c.y.size(); ++i)
            table.push_back(Format_Integer(static_cast<long long>(i) + 1, 4) + Blanks(5) + Format_Fixed(c.y[i], 10, 3) +
                            Blanks(10) + Format_Fixed(c.v[i], 10, 3));
        // The next line builds an iterator at begin plus the table size, which is undefined for a
        // shorter report, so the test has to leave here instead of carrying on.
        ASSERT_GE(report.size(), table.size());
        // Only the start of the report is compared, because a stopping case adds its error block.
        // The table must be complete even when point 1 is at fault, so the rows are all written
        // before the stop.
        EXPECT_EQ(Text(report.begin(), report.begin() + static_cast<long>(table.size())), table);
        EXPECT_EQ(RunStatus.i_Error_Status, c.error_point ? 150 : 0);
        EXPECT_EQ(messages, c.error_point ? Tip_Shear_Block(c.error_point) : Text{});
        if (c.error_point) {
            EXPECT_TRUE(test::Has_Block(report, Tip_Shear_Block(c.error_point)));
        }
        TearDown();
    }
}

// No points: nothing is written and a first displacement that an earlier
// call left behind does not stop the run.
TEST_F(LoadingEcho, TipShearCurveWithoutPointsIsNotTested) {
    // With the count at 0, the 0.3 set below is stale data. If the first-point check ignored the
    // count, it would stop the run with 150.
    TipShearCurve.i_Tip_Shear_Points = 0;
    TipShearCurve.YTipShear(1) = 0.3;
    Check_Tip_Shear_Curve();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_TRUE(Lines(Report).empty());
    EXPECT_TRUE(Lines(Message).empty());
}

// Puts the ground surface at 2 ft and the pile tip at 40 ft, so depths from 2 to 40 are valid.
// Printing starts switched on, which lets a test see whether the rebuild turned it off.
class PrintedDepths : public LoadingEcho {
protected:
    void SetUp() override {
        LoadingEcho::SetUp();
        PileNodes.XGroundSurface = 2.0;
        PileNodes.XPileLength = 40.0;
        RunOptions.i_PrintPYCurves = 1;
    }
    // Fills the global list from place 1 and clears the user y counts, so a test that wants user
    // values must set them after this call. The reserved field gets 10 times the original place, a
    // tag that shows where an entry came from once the list has been closed up.
    static void List(const std::vector<double>& depths) {
        PyOutputDepthsRecord& p = PyOutputDepths;
        p.i_Number_of_PY_Depths = static_cast<int>(depths.size());
        for (std::size_t l = 0; l < depths.size(); ++l) {
            const int k = static_cast<int>(l) + 1;
            p.XPYOutputDepth(k) = depths[l];
            p.i_User_Y_Points(k) = 0;
            p.i_PY_Depth_Reserved(k) = 10 * k;
        }
    }
    // Builds the report for the depths that survive. It has the ground surface of 2 ft from SetUp
    // written in, both in the subtraction and in the last line, so it does not fit a test that
    // moves the ground. An empty list still gives the heading, "0 depths" and the ground line.
    static Text Depth_Table(const std::vector<double>& kept) {
        Text t = Join(Heading(19, "Specified Depths for Output of p-y Curves"),
                       {"",
                        "Lateral load-transfer (p-y) curves are computed and output at " + std::to_string(kept.size()) +
                            " depths.",
                        "(Note that these curves are independent from the curves used at nodal point depths)", "", "",
                        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                        Pad(Pad(" No.", 22) + "ft", 49) + "ft",
                        "-----      ---------------------      --------------------------"});
        // A kept depth of 5 gives 5.000 below the pile head and 3.000 below the ground surface.
        for (std::size_t k = 0; k < kept.size(); ++k)
            t.push_back(Format_Integer(static_cast<long long>(k) + 1, 3) + Format_Fixed(kept[k], 22, 3) +
                        Format_Fixed(kept[k] - 2.0, 27, 3));
        t.push_back("");
        t.push_back("Depth of ground surface below top of pile =       2.00 ft");
        return t;
    }
};

TEST_F(PrintedDepths, DepthsBetweenGroundSurfaceAndTipStay) {
    // The first and last depths lie exactly on the ground surface and the tip, so both limits
    // count as inside.
    List({2.0, 5.0, 10.0, 40.0});
    Rebuild_PY_Output_Depths();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(RunOptions.i_PrintPYCurves, 1);
    EXPECT_EQ(PyOutputDepths.i_Number_of_PY_Depths, 4);
    EXPECT_EQ(Lines(Report), Depth_Table({2.0, 5.0, 10.0, 40.0}));
}

// A depth that is not a number is dropped; the later entries move down one
// place with their deflection values and counts.
TEST_F(PrintedDepths, DepthThatIsNotANumberIsDroppedAndTheRestMoveDown) {
    List({5.0, std::numeric_limits<double>::quiet_NaN(), 10.0});
    // Set after List, which zeroes the counts. In UserYAtPYDepth the first index is the y point
    // and the second the place of the depth.
    PyOutputDepths.i_User_Y_Points(3) = 2;
    PyOutputDepths.UserYAtPYDepth(1, 3) = 0.25;
    PyOutputDepths.UserYAtPYDepth(2, 3) = 1.5;
    Rebuild_PY_Output_Depths();
    const PyOutputDepthsRecord& p = PyOutputDepths;
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    ASSERT_EQ(p.i_Number_of_PY_Depths, 2);
    EXPECT_EQ(p.XPYOutputDepth(2), 10.0);
    EXPECT_EQ(p.i_User_Y_Points(2), 2);
    // The tag 30 was given to place 3, so finding it in place 2 proves that the whole entry moved
    // and not the depth alone.
    EXPECT_EQ(p.i_PY_Depth_Reserved(2), 30);
    EXPECT_EQ(p.UserYAtPYDepth(1, 2), 0.25);
    EXPECT_EQ(p.UserYAtPYDepth(2, 2), 1.5);
    // The user table names the curve by its new place, 2, not by the 3 it had in the input. Curve
    // 1 has no user values and so gets no table.
    const Text user = {"User-specified y-values for p-y curve 2 at   10.000 ft",
                        "",
                        "Point          y-value    ",
                        " No.              in",
                        "-----     ----------------",
                        "  1" + Blanks(7) + Real_Number_Field(0.25, 12),
                        "  2" + Blanks(7) + Real_Number_Field(1.5, 12),
                        ""};
    EXPECT_EQ(Lines(Report), Join(Depth_Table({5.0, 10.0}), user));
}

TEST_F(PrintedDepths, EmptyListSwitchesPrintingOff) {
    List({});
    Rebuild_PY_Output_Depths();
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    // An empty list is no error: it clears the print switch, yet the table is still written with
    // no rows.
    EXPECT_EQ(RunOptions.i_PrintPYCurves, 0);
    EXPECT_EQ(Lines(Report), Depth_Table({}));
}

// Error 30 below the tip (tested first), error 29 above the ground surface
// or negative; the list holds what was kept before the stop.
TEST_F(PrintedDepths, DepthsOutsideThePileStop) {
    const Text e30 = {"**** Input Data Error No. 30 ****", "",
                       "Problem:  Printing of a p-y curve was specified below the pile tip.", "",
                       "Solution:  Specify printing depths only for depths above the pile tip.", "",
                       "Input Point 2 at   45.00 ft was not printed because it is below the pile tip."};
    const Text e29 = {"**** Input Data Error No. 29 ****", "",
                       "Problem:  A depth above the ground surface was specified for the printing",
                       "of a p-y curve.", "", "Solution:  Specify a depth between the ground surface and pile tip.",
                       ""};
    // Entries are tested in list order and the first bad one decides the error: 5, 45, 1 stops at
    // 45 with error 30, while 5, 1, 45 stops at 1 with error 29. In the last case -0.5 lies below
    // a ground surface at -1, so only its sign can stop it.
    const struct {
        const char* name;
        std::vector<double> depths;
        double ground;
        int status;
        const Text* block;
    } cases[] = {
        {"below the tip", {5.0, 45.0, 1.0}, 2.0, 130, &e30},
        {"above the ground surface", {5.0, 1.0, 45.0}, 2.0, 129, &e29},
        {"negative, ground surface above the pile head", {5.0, -0.5}, -1.0, 129, &e29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunStatus.i_Error_Status = 0;
        SetUp();
        // Must follow SetUp, which puts the ground surface back to 2 and the print switch back to
        // 1.
        PileNodes.XGroundSurface = c.ground;
        List(c.depths);
        Rebuild_PY_Output_Depths();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        // Only the leading 5.0 had been kept when the stop came. The print switch stays on, unlike
        // after an empty list.
        EXPECT_EQ(PyOutputDepths.i_Number_of_PY_Depths, 1);
        EXPECT_EQ(RunOptions.i_PrintPYCurves, 1);
        EXPECT_EQ(Lines(Message), *c.block);
        const Text report = Lines(Report);
        EXPECT_TRUE(test::Has_Block(report, *c.block));
        // The depth table is written only after the whole list has passed, so a stopped run shows
        // no column heading.
        EXPECT_FALSE(test::Has_Line(report, "Depth      Depth Below Pile Head      Depth Below Ground Surface"));
        TearDown();
    }
}

// Whole runs from the input file: each loading check stops the run after its
// own block, before the final checks and the completed line.
TEST(LoadingEchoRun, EachCheckStopsTheRunFromTheInputFile) {
    const std::string base = test::Test_Data("tip-shear-pile.dat");
    // Edits a fresh copy of the base input at the first match. The searched text, blanks included,
    // must occur in the file: otherwise find returns npos and replace throws.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    std::string below_tip = with("PrintPYCurves NO", "PrintPYCurves YES");
    // The new section goes in front of the last END, and the replacement ends in END itself so
    // that the closing word is kept. The second depth, 12 ft, lies below the 10-ft tip and is thus
    // reported as point 2.
    below_tip.replace(below_tip.rfind("END"), 3, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n2 12.0\nEND");
    const struct {
        const char* name;
        std::string input;
        int status;
        std::string line;
    } cases[] = {
        {"one cycle", with("Loading STATIC     1", "Loading CYCLIC     1"), 128, "Number of cycles of loading = 1"},
        {"tip shear starting at 0.1", with("1 0.0 0.0", "1 0.1 0.0"), 150,
         "Problem:   The input data for shear resistance at the pile tip appears to be in error at point 1."},
        {"printed depth below the 10-ft tip", below_tip, 130,
         "Input Point 2 at   12.00 ft was not printed because it is below the pile tip."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult r = test::Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << r.report;
        // The same line must reach both outputs, which ties the status to the intended error and
        // not to some other stop.
        EXPECT_TRUE(test::Has_Line(r.message_lines(), c.line));
        EXPECT_TRUE(test::Has_Line(r.report_lines(), c.line));
        EXPECT_FALSE(test::Has_Line(r.message_lines(), "Output of input data completed"));
    }
}

}  // namespace
}  // namespace tovak
