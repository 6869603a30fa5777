// The pile structure echo: the pile and diameter table, the block of every
// input type and elastic shape, the completion of user-entered EI curves and
// input-data error 27.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "run/harness_reset.h"
#include "support/output_channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Pad;
using test::Value_Line;

// These tests build a small pile in the shared PileSectionTable and PileNodes records, run
// Echo_Pile_Structure and check the report text, the error status and the values the echo writes
// back into user-entered curves. One_Section lays down a valid one-section pile and returns a
// reference into the table, which Elastic and User_Curves refine before the echo runs.
// Section_Lines then cuts the report down to what follows the section heading. Loops over cases
// start with Fresh_Case, as records and channels carry over. The last test needs no fixture: it
// sends a whole input file through a run.
class PileStructureEcho : public test::OutputChannelsTest {
protected:
    // A pile of one section of the given type, 60 ft long, 24 in wide, in US units.
    PileSectionRecord& One_Section(int type) {
        // The US labels are set on every call, so a test that wants other units must set them
        // after this helper.
        Set_Unit_Labels(kUnitsUS);
        PileSectionTableRecord& t = PileSectionTable;
        t.i_Number_of_Sections = 1;
        // Two points, at the head and at the tip, give the diameter table its two rows. These
        // widths are separate from SectionDiameter below, so a test can spoil one and leave the
        // other intact.
        t.i_Section_Points = 2;
        t.XSectionPointDepth(1) = 0.0;
        t.XSectionPointDepth(2) = 60.0;
        t.SectionPointWidth(1) = 24.0;
        t.SectionPointWidth(2) = 24.0;
        // The total length and the ground surface in the report come from PileNodes, not from the
        // section, so the length is entered here as well as in SectionLength.
        PileNodes.XPileLength = 60.0;
        PileNodes.XGroundSurface = 0.0;
        // The index starts at 1, and the reference points into the shared table. Whatever a test
        // changes through it is seen by the echo without being stored back.
        PileSectionRecord& s = t.Section(1);
        s.i_Section_Type_Input = type;
        s.SectionLength = 60.0;
        s.SectionDiameter = 24.0;
        return s;
    }
    // The report lines after "Pile Section No. 1:" and its empty line.
    std::vector<std::string> Section_Lines() {
        const std::vector<std::string> all = Lines(Report);
        std::size_t k = 0;
        while (k < all.size() && all[k] != "Pile Section No. 1:") ++k;
        // The + 2 steps over the heading and its empty line. If the heading is not found, k equals
        // the size, the condition fails and the result is empty, so no iterator passes the end;
        // the same holds when the heading is the last line.
        return k + 2 <= all.size() ? std::vector<std::string>(all.begin() + static_cast<long>(k) + 2, all.end())
                                   : std::vector<std::string>{};
    }
};

TEST_F(PileStructureEcho, PileAndDiameterTableAsLaidOut) {
    One_Section(1);
    Echo_Pile_Structure();
    const std::vector<std::string> expected = {
        test::Rule(),
        Pad("", 21) + "Pile Structural Properties and Geometry",
        test::Rule(),
        "",
        Pad("Total number of pile sections", 56) + "=          1",
        "",
        Pad("Total length of pile ", 56) + "=      60.00 ft",
        "",
        Pad("Depth of ground surface below top of pile", 56) + "=       0.00 ft",
        "",
        "Pile diameter values used for p-y curve computations are defined using 2 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile.",
        "",
        "Point         Depth              Pile   ",
        "                X              Diameter ",
        Pad("", 17) + "ft" + Pad("", 17) + "in",
        "-----       ---------        -----------",
        "  1           0.00000         24.0000000",
        "  2         60.000000         24.0000000",
        "",
        "",
        "Input Structural Properties:",
        "----------------------------",
        "",
        "Pile Section No. 1:",
        "",
        Pad("   Section Type ", 56) + "= Drilled Shaft (Bored Pile)",
        Value_Line("Section Length", "    60.00000", "ft"),
        Value_Line("Section Diameter", "    24.00000", "in"),
    };
    // In US units depths are in feet and diameters in inches, so the table carries two different
    // units under its headings.
    EXPECT_EQ(Lines(Report), expected);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

TEST_F(PileStructureEcho, TypeLinesAndValueLinesOfTheNonElasticTypes) {
    const std::string length = Value_Line("Section Length", "    60.00000", "ft");
    // The core flag is turned on for type 3 alone, which appears twice because the flag chooses
    // between the filled-core and the void-core wording.
    struct Case {
        int type;
        bool core_filled;
        std::vector<std::string> lines;
    };
    // The 24 in from One_Section appears as Section Diameter, Pile Diameter, Pile Width or Section
    // Width depending on the type, and the rectangular type 0 prints no width at all. The padding
    // inside the type names is part of the expected text.
    const std::vector<Case> cases = {
        {0, false, {Pad("   Section Type ", 56) + "= Rectangular Concrete Pile", length}},
        {2, false,
         {Pad("   Section Type ", 56) + "= Drilled Shaft with Permanent Casing  ", length,
          Value_Line("Section Diameter", "    24.00000", "in")}},
        {3, true,
         {Pad("   Section Type ", 56) + "= Drilled Shaft with Casing and Concrete-filled Core   ", length,
          Value_Line("Section Diameter", "    24.00000", "in")}},
        {3, false,
         {Pad("   Section Type ", 56) + "= Drilled Shaft with Casing and Void Core   ", length,
          Value_Line("Section Diameter", "    24.00000", "in")}},
        {4, false,
         {Pad("   Section Type ", 56) + "= Steel Pipe Pile            ", length,
          Value_Line("Pile Diameter", "    24.00000", "in")}},
        {5, false,
         {Pad("   Section Type ", 56) + "= Circular Solid Prestressed Pile    ", length,
          Value_Line("Pile Diameter", "    24.00000", "in")}},
        // The "=" of this type line stands one column further right.
        {6, false,
         {Pad("   Section Type", 56) + " = Circular Hollow Prestressed Pile    ", length,
          Value_Line("Pile Diameter", "    24.00000", "in"), Value_Line("Void Diameter", "    12.00000", "in")}},
        {7, false,
         {Pad("   Section Type ", 56) + "= Square Solid Prestressed Pile     ", length,
          Value_Line("Pile Width", "    24.00000", "in"), Value_Line("Corner Chamfer", "     1.50000", "in")}},
        {8, false,
         {Pad("   Section Type ", 56) + "= Square Hollow Prestressed Pile     ", length,
          Value_Line("Pile Width", "    24.00000", "in"), Value_Line("Void Diameter", "    12.00000", "in"),
          Value_Line("Corner Chamfer", "     1.50000", "in")}},
        {9, false,
         {Pad("   Section Type ", 56) + "= Octagonal Solid Prestressed Pile    ", length,
          Value_Line("Pile Width", "    24.00000", "in")}},
        {10, false,
         {Pad("   Section Type ", 56) + "= Octagonal Hollow Prestressed Pile   ", length,
          Value_Line("Pile Width", "    24.00000", "in"), Value_Line("Void Diameter", "    12.00000", "in")}},
        {14, false,
         {Pad("   Section Type", 56) + "= Micropile", length, Value_Line("Section Width", "    24.00000", "in")}},
        // A type outside 0 .. 14 gets no block.
        {15, false, {}},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        PileSectionRecord& s = One_Section(c.type);
        s.b_Core_Filled = c.core_filled;
        // Void and chamfer are given to every type, also to those that have neither, so a value
        // line printed for the wrong type is caught. Type 5, for instance, holds a void of 12 here
        // and must not show it.
        s.VoidDiameter = 12.0;
        s.CornerChamfer = 1.5;
        Echo_Pile_Structure();
        std::vector<std::string> lines = Section_Lines();
        // A micropile's block is followed by its run-time error 55, which
        // stops the echo.
        if (c.type == 14) {
            // The status is 200 plus the number for a run-time error, here 55, and 100 plus the
            // number for an input-data error, as in 127 for error 27.
            EXPECT_EQ(RunStatus.i_Error_Status, 255);
            ASSERT_GE(lines.size(), c.lines.size() + 3);
            // The message stands two lines below the block: with three block lines it is at index
            // 5. The resize then cuts the report back to those three lines so that the common
            // comparison below still applies.
            EXPECT_EQ(lines[c.lines.size() + 2], "**** Runtime Error No. 55 ****");
            lines.resize(c.lines.size());
        }
        EXPECT_EQ(lines, c.lines) << "type " << c.type;
    }
}

// A section of input type 11 or 12 with every shape field set apart.
PileSectionRecord& Elastic(PileSectionRecord& s, int shape) {
    s.i_Elastic_Shape = shape;
    // Top and bottom values differ so that a mix-up shows in the text. For the H-piles the top
    // width is printed as the flange width, and the bottom width does not appear.
    s.ElasticWidthTop = 14.0;
    s.ElasticWidthBottom = 12.0;
    // The depth fields have more than one use: they are section depths for a rectangle, wall
    // thicknesses at top and bottom for a pipe, and for an H-pile the top one is the section
    // depth.
    s.ElasticDepthTop = 16.0;
    s.ElasticDepthBottom = 10.0;
    s.FlangeThickness = 0.5;
    s.WebThickness = 0.25;
    s.ElasticAreaTop = 20.0;
    s.ElasticAreaBottom = 18.0;
    s.ElasticInertiaTop = 1000.0;
    s.ElasticInertiaBottom = 800.0;
    s.ElasticModulus = 29.0e6;
    s.PlasticMomentTop = 3.0e6;
    s.PlasticMomentBottom = 2.0e6;
    // This replaces the 24 from One_Section. Of the elastic shapes only the embedded pole prints
    // it, as the drilled hole diameter.
    s.SectionDiameter = 30.0;
    return s;
}

TEST_F(PileStructureEcho, ElasticShapesAndTheMomentCapacityLines) {
    const std::string length = Value_Line("Section Length", "    60.00000", "ft");
    const std::string type11 = Pad("   Section Type", 56) + "=    Elastic Pile";
    const std::string type12 = Pad("   Section Type", 56) + "= Elastic with Specified Moment Capacity ";
    const std::string top_width = Value_Line("Top Width", "    14.00000", "in");
    const std::string bottom_width = Value_Line("Bottom Width", "    12.00000", "in");
    const std::vector<std::string> areas_inertias = {
        Value_Line("Top Area", "    20.00000", "Sq. in"), Value_Line("Bottom Area", "    18.00000", "Sq. in"),
        Value_Line("Moment of Inertia at Top", "  1000.00000", "in^4"),
        Value_Line("Moment of Inertia at Bottom", "   800.00000", "in^4")};
    // With five decimals 29000000 would need 14 columns and the field has 12, so the expected text
    // is the whole number with its point.
    const std::string modulus = Value_Line("Elastic Modulus", "   29000000.", "lbs/in^2");
    // An H-pile shows a single area and inertia, those stored for the top. The bottom inertia of
    // 800 is still used for the second stiffness line of type 12.
    const std::vector<std::string> h_pile = {
        length,
        Value_Line("Flange Width", "    14.00000", "in"),
        Value_Line("Section Depth", "    16.00000", "in"),
        Value_Line("Flange Thickness", "     0.50000", "in"),
        Value_Line("Web Thickness", "     0.25000", "in"),
        Value_Line("Section Area", "    20.00000", "Sq. in"),
        Value_Line("Moment of Inertia", "  1000.00000", "in^4"),
        modulus};
    // E x I top 2.9e10 and bottom 2.32e10 (the H-pile too takes the bottom inertia as stored).
    const std::vector<std::string> stiffness = {Value_Line("Top Elastic Bending Stiffness", "  2.9000E+10", "lbs-in^2"),
                                                Value_Line("Bot Elastic Bending Stiffness", "  2.3200E+10", "lbs-in^2")};
    // The first list is taken by value and extended as a copy, so the shared pieces can be used
    // again for other shapes.
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<std::string> rectangular = {Pad("   Cross-sectional Shape", 56) + "=     Rectangular", length,
                                            top_width, bottom_width,
                                            Value_Line("Top Section Depth", "    16.00000", "in"),
                                            Value_Line("Bottom Section Depth", "    10.00000", "in")};
    rectangular = join(rectangular, areas_inertias);
    rectangular.push_back(modulus);
    std::vector<std::string> circular = join(
        {Pad("   Cross-sectional Shape", 56) + "=        Circular", length, top_width, bottom_width}, areas_inertias);
    circular.push_back(modulus);
    // The 16 and 10 here are the depth fields of Elastic, which a pipe reads as wall thicknesses.
    std::vector<std::string> pipe = join({Pad("   Cross-sectional Shape", 56) + "=   Circular Pipe", length, top_width,
                                          bottom_width, Value_Line("Wall Thickness at Top", "    16.00000", "in"),
                                          Value_Line("Wall Thickness at Bottom", "    10.00000", "in")},
                                         areas_inertias);
    pipe.push_back(modulus);
    std::vector<std::string> pole = join(
        {Pad("   Cross-sectional Shape      ", 56) + "= Embedded Circular Pole", length, top_width, bottom_width},
        areas_inertias);
    // The hole diameter belongs between the inertias and the modulus, so it must be added before
    // the modulus.
    pole.push_back(Value_Line("Drilled Hole Diameter", "    30.00000", "in"));
    pole.push_back(modulus);
    std::vector<std::string> strong = join({Pad("   Cross-sectional Shape      ", 56) + "=   Strong H-Pile"}, h_pile);
    std::vector<std::string> weak = join({Pad("   Cross-sectional Shape      ", 56) + "=     Weak H-Pile"}, h_pile);
    const std::vector<std::string> two_moments = {
        Value_Line("Top Plastic Moment Capacity", "    3000000.", "in-lb"),
        Value_Line("Bot Plastic Moment Capacity", "    2000000.", "in-lb")};
    // The H-pile prints one capacity, the top value of 3.0e6; the bottom value of 2.0e6 gets no
    // line.
    const std::vector<std::string> one_moment = {Value_Line("Plastic Moment Capacity", "    3000000.", "in-lb")};

    struct Case {
        int type, shape;
        std::vector<std::string> lines;
    };
    // Shapes 7 and 0 lie outside 1 to 6 and leave only the type line; for type 12 the moment and
    // stiffness lines disappear as well. Otherwise type 12 is the type 11 block followed by
    // capacities and then stiffnesses.
    const std::vector<Case> cases = {
        {11, 1, join({type11}, rectangular)},
        {11, 2, join({type11}, circular)},
        {11, 3, join({type11}, pipe)},
        {11, 4, join({type11}, strong)},
        {11, 5, join({type11}, weak)},
        {11, 6, join({type11}, pole)},
        {11, 7, {type11}},
        {12, 1, join(join(join({type12}, rectangular), two_moments), stiffness)},
        {12, 3, join(join(join({type12}, pipe), two_moments), stiffness)},
        {12, 4, join(join(join({type12}, strong), one_moment), stiffness)},
        {12, 6, join(join(join({type12}, pole), two_moments), stiffness)},
        {12, 0, {type12}},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        Elastic(One_Section(c.type), c.shape);
        Echo_Pile_Structure();
        EXPECT_EQ(Section_Lines(), c.lines) << "type " << c.type << " shape " << c.shape;
    }
}

TEST_F(PileStructureEcho, SiUnitsInTheValueLinesAndTheTableHeading) {
    Set_Unit_Labels(kUnitsSI);
    PileSectionRecord& s = Elastic(One_Section(11), 1);
    // One_Section has just set the US labels, so the SI labels have to be set after it for the
    // echo to use them.
    Set_Unit_Labels(kUnitsSI);
    s.SectionLength = 18.0;
    Echo_Pile_Structure();
    const std::vector<std::string> lines = Lines(Report);
    // Whole lines are compared, not parts of them, so a wrong unit or a shifted column counts as
    // not found.
    const auto has = [&](const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    };
    // The second unit keeps its column when the first is shorter: 17 + 1 + 18 = 36 here, as 17 + 2
    // + 17 = 36 with "ft".
    EXPECT_TRUE(has(Pad("", 17) + "m" + Pad("", 18) + "m"));
    EXPECT_TRUE(has(Value_Line("Section Length", "    18.00000", "m")));
    // Values are relabelled, not converted: the stored 20.0 is printed as 20 whatever the unit
    // set.
    EXPECT_TRUE(has(Value_Line("Top Area", "    20.00000", "Sq. m")));
    EXPECT_TRUE(has(Value_Line("Moment of Inertia at Top", "  1000.00000", "m^4")));
    EXPECT_TRUE(has(Value_Line("Elastic Modulus", "   29000000.", "kN/m^2")));
}

// A type-13 section holding the given curves (moment, second column).
PileSectionRecord& User_Curves(PileSectionRecord& s, bool moment_ei,
                               const std::vector<std::vector<std::pair<double, double>>>& curves) {
    // Exactly one form is switched on, and both flags are written so that nothing is left from
    // before. A test that wants both must set the second flag after this call.
    s.b_User_Curve_Moment_EI = moment_ei;
    s.b_User_Curve_Moment_Curvature = !moment_ei;
    s.i_User_Curve_Thrusts = static_cast<int>(curves.size());
    for (int t = 1; t <= s.i_User_Curve_Thrusts; ++t) {
        // The record counts curves and points from 1 and the vectors from 0, hence the t - 1 and j
        // - 1.
        const auto& points = curves[static_cast<std::size_t>(t - 1)];
        s.UserCurveThrust(t) = 1000.0 * t;
        s.i_User_EI_Points(t) = static_cast<int>(points.size());
        for (int j = 1; j <= s.i_User_EI_Points(t); ++j) {
            // The point comes first and the curve second in these indices. Only the column of the
            // chosen form is filled; the other is left as it was, for the echo to compute.
            s.UserCurveMoment(j, t) = points[static_cast<std::size_t>(j - 1)].first;
            (moment_ei ? s.UserCurveEI(j, t) : s.UserCurveCurvature(j, t)) = points[static_cast<std::size_t>(j - 1)].second;
        }
    }
    return s;
}

TEST_F(PileStructureEcho, MomentCurvatureCurveGetsItsStiffnessAndTheOriginTakesTheSecondPoint) {
    PileSectionRecord& s = User_Curves(One_Section(13), false, {{{0.0, 0.0}, {100.0, 0.001}, {150.0, 0.003}}});
    Echo_Pile_Structure();
    // Stiffness is moment over curvature: 100 / 0.001 = 100000 and 150 / 0.003 = 50000. The origin
    // would be 0 / 0, so it takes the 100000 of the second point.
    EXPECT_DOUBLE_EQ(s.UserCurveEI(1, 1), 100000.0);
    EXPECT_DOUBLE_EQ(s.UserCurveEI(2, 1), 100000.0);
    EXPECT_DOUBLE_EQ(s.UserCurveEI(3, 1), 50000.0);
    const std::vector<std::string> expected = {
        Pad("   Section Type", 56) + "= Pile with User-defined Nonlinear EI",
        Value_Line("Section Length", "    60.00000", "ft"),
        Value_Line("Section Diameter", "    24.00000", "in"),
        Pad("   Number of Axial Thrusts", 56) + "=               1",
        "",
        Value_Line("Axial Thrust (1)", "  1000.00000", "lbs"),
        Pad("   Number of Moment-vs.-Curvature Points on Curve 1", 56) + "=               3",
        "",
        "   Point         Bending Moment         Bending Stiffness         Bending Curvature",
        Pad(Pad("    No.            lbs-in", 46) + "lbs-in^2", 71) + "Radians/in",
        "   -----      --------------------     --------------------     --------------------",
        // Columns: the number in 4 after 3 blanks, 7 blanks, then three fields of 20 with 5 blanks between.
        std::string("      1").append(7, ' ').append("      0.000000000000").append(5, ' ')
            .append("             100000.").append(5, ' ').append("      0.000000000000"),
        std::string("      2").append(7, ' ').append("   100.0000000000000").append(5, ' ')
            .append("             100000.").append(5, ' ').append("     0.0010000000000"),
        std::string("      3").append(7, ' ').append("   150.0000000000000").append(5, ' ')
            .append("              50000.").append(5, ' ').append("     0.0030000000000"),
        "",
        "",
    };
    // The completed stiffness column is also in the expected table, which shows that the curve is
    // completed before its rows are written.
    EXPECT_EQ(Section_Lines(), expected);
}

TEST_F(PileStructureEcho, MomentEiCurveGetsItsCurvatureAndAZeroStiffnessGetsNone) {
    PileSectionRecord& s =
        User_Curves(One_Section(13), true, {{{50.0, 100000.0}, {100.0, 80000.0}}, {{0.0, 0.0}, {40.0, 20000.0}}});
    s.UserCurveCurvature(1, 2) = 99.0;  // a stale value the completion must replace
    Echo_Pile_Structure();
    // Curvature is moment over stiffness: 50 / 100000 = 0.0005, 100 / 80000 = 0.00125 and, on the
    // second curve, 40 / 20000 = 0.002.
    EXPECT_DOUBLE_EQ(s.UserCurveCurvature(1, 1), 0.0005);
    EXPECT_DOUBLE_EQ(s.UserCurveCurvature(2, 1), 0.00125);
    // Dividing by the zero stiffness would give 0 / 0, so the point gets exactly zero instead.
    // Unlike the origin in the moment-curvature form, it does not borrow from the second point.
    EXPECT_EQ(s.UserCurveCurvature(1, 2), 0.0);
    EXPECT_DOUBLE_EQ(s.UserCurveCurvature(2, 2), 0.002);
    // The moment-EI form keeps its stiffnesses as entered, the zero one too.
    EXPECT_EQ(s.UserCurveEI(1, 2), 0.0);
    const std::vector<std::string> lines = Section_Lines();
    int headings = 0;
    // rfind with position 0 matches only at the start of the line, and the true or false result is
    // added as 1 or 0. One heading is due for each of the two thrusts.
    for (const std::string& l : lines) headings += l.rfind("   Number of Moment-vs.-EI Points on Curve ", 0) == 0;
    EXPECT_EQ(headings, 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), Value_Line("Axial Thrust (2)", "  2000.00000", "lbs")),
              lines.end());
    // A division by the zero stiffness that slipped through would show up in the table as this
    // text.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Not-a-Number"), std::string::npos) << l;
}

TEST_F(PileStructureEcho, OnePointCurveAtZeroCurvatureKeepsItsZeroAndReadsNoFurther) {
    PileSectionRecord& s = User_Curves(One_Section(13), false, {{{0.0, 0.0}}});
    // With one point there is no second point to borrow from. Had the echo looked past the count,
    // the origin would come out as 7777, so the planted value makes such a read visible, and the
    // last check shows the slot is not written either.
    s.UserCurveEI(2, 1) = 7777.0;  // what a longer curve of an earlier run left in the next slot
    Echo_Pile_Structure();
    EXPECT_EQ(s.UserCurveEI(1, 1), 0.0);
    EXPECT_EQ(s.UserCurveEI(2, 1), 7777.0);
}

TEST_F(PileStructureEcho, BothFormsWriteBothTables) {
    PileSectionRecord& s = User_Curves(One_Section(13), true, {{{100.0, 50.0}}});
    // This comes after User_Curves, which would switch the flag off again. The curvature is not
    // entered, so the second table depends on the first having computed it.
    s.b_User_Curve_Moment_Curvature = true;
    Echo_Pile_Structure();
    // Curvature 100 / 50 = 2 from the first table, then EI 100 / 2 = 50 again.
    EXPECT_DOUBLE_EQ(s.UserCurveCurvature(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(s.UserCurveEI(1, 1), 50.0);
    int tables = 0;
    for (const std::string& l : Section_Lines()) tables += l.rfind("   Point         Bending Moment", 0) == 0;
    EXPECT_EQ(tables, 2);
}

TEST_F(PileStructureEcho, ADiameterOfZeroIsError27AfterTheSectionBlocksReportFirst) {
    One_Section(1);
    // Only the point table is spoiled. SectionDiameter keeps its 24, so the section block still
    // prints in full before the error is raised.
    PileSectionTable.SectionPointWidth(2) = 0.0;
    Echo_Pile_Structure();
    EXPECT_EQ(RunStatus.i_Error_Status, 127);
    const std::vector<std::string> block = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were ",
        "entered for one or more values of pile diameter.",
        "",
        "Solution:  NONE of these values may be zero.  Correct the ",
        "pile property data in your input data.",
        "",
    };
    const std::vector<std::string> report = Lines(Report);
    // The message is searched for as an unbroken run of lines. The assertion that follows guards
    // the step back to the line before it.
    const auto at = std::search(report.begin(), report.end(), block.begin(), block.end());
    ASSERT_NE(at, report.end());
    // After the section block, and the message is the same in the run-message file.
    EXPECT_EQ(*(at - 1), Value_Line("Section Diameter", "    24.00000", "in"));
    const std::vector<std::string> messages = Lines(Message);
    // Only the leading lines are compared, so the message has to open the run-message channel, and
    // anything after it is not checked.
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + static_cast<long>(block.size())), block);
}

TEST_F(PileStructureEcho, NegativeDiameterStopsANotANumberPasses) {
    for (const double d : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Fresh_Case();
        // The first pass ends with status 127. It is cleared so that this value cannot be taken
        // for the result of the NaN pass.
        RunStatus.i_Error_Status = 0;
        One_Section(1);
        PileSectionTable.SectionPointWidth(1) = d;
        Echo_Pile_Structure();
        // A comparison with NaN is false, so the expected status is 127 for -1.0 and 0 for NaN.
        EXPECT_EQ(RunStatus.i_Error_Status, d < 0.0 ? 127 : 0) << d;
    }
}

// Counts beyond the tables stop with error 17 before anything loops over them.
TEST_F(PileStructureEcho, CountsBeyondTheTablesStopBeforeTheTable) {
    // The rows take both counts too high, then only the points, then only the sections, so each
    // limit is shown to stop the echo by itself.
    const struct {
        int sections, points;
    } cases[] = {{21, 42}, {1, 41}, {21, 2}};
    for (const auto& c : cases) {
        Fresh_Case();
        RunStatus.i_Error_Status = 0;
        One_Section(1);
        // The counts are raised after One_Section, which sets them to 1 and 2. The added entries
        // are never filled, since the echo must stop before it uses them.
        PileSectionTable.i_Number_of_Sections = c.sections;
        PileSectionTable.i_Section_Points = c.points;
        Echo_Pile_Structure();
        EXPECT_EQ(RunStatus.i_Error_Status, 117) << c.sections << " " << c.points;
        const std::vector<std::string> lines = Lines(Report);
        // The missing table heading shows that the stop came before the diameter table was begun.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Point         Depth              Pile   "), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "**** Input Data Error No. 17 ****"), lines.end());
    }
}

// A bending-stiffness-only run echoes the ground surface of its own SOIL
// LAYERS (2 m below the head here), which the reader marks as read after it
// has cleared the profile.
TEST(PileStructureEchoRun, ABendingStiffnessOnlyRunEchoesItsOwnGroundSurface) {
    // This test has no fixture to prepare the shared records, so it resets the engine itself
    // before the run.
    Reset_Engine_State();
    std::string input = test::Test_Data("repro/file-without-sections-or-soil/variant-no-soil-layers.dat");
    input = test::Replaced(input, "ComputeEIOnly NO", "ComputeEIOnly YES");
    // The new section is put in front of the PILE BATTER keyword, and the keyword is written back
    // after it so that the rest of the file is still read as before. The 2.0 in the layer line is
    // the depth expected in the report.
    input = test::Replaced(input, "PILE BATTER", "SOIL LAYERS\n1\n13 2.0 35.0\n10.0 20000.0\n10.0 20000.0\nPILE BATTER");
    const test::RunResult r = test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.messages;
    // The newline belongs to the match: without it a line ending in "2.00 mm" would pass as well.
    EXPECT_TRUE(test::Contains(r.report, Pad("Depth of ground surface below top of pile", 56) + "=       2.00 m\n"));
}

}  // namespace
}  // namespace tovak
