// Whole runs through the echo: the blocks in their order, the echo of a
// bending-stiffness-only run and of the special-analysis controls line by
// line, and stops that leave the complete echo in the report.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_layout.h"
#include "support/report_lines.h"
#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::Pad;
using test::RunResult;
using test::Value_Line;

// Index of the first line holding the text, or the number of lines.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    // Searches can be chained by passing the last hit as from. A miss returns lines.size(), and a
    // search started there misses again, so one missing title carries through the chain and a
    // later less-than check fails.
    for (std::size_t k = from; k < lines.size(); ++k)
        if (lines[k].find(text) != std::string::npos) return k;
    return lines.size();
}

// Both ends are clipped to the number of lines, so a range that runs past the report comes back
// shorter and fails the comparison instead of reading outside the vector. The clipping does not
// repair a reversed range: from must not be greater than to.
std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(from, lines.size())),
                                    lines.begin() + static_cast<long>(std::min(to, lines.size())));
}

// Curve table row: the point number, then moment, EI and curvature fields of 20.
std::string Row(const char* j, const char* moment, const char* ei, const char* curvature) {
    // The callers pass fields already padded to their width: 4 characters for the number and 20
    // for each value. The gaps put the moment at column 15, the EI at column 40 and the curvature
    // at column 65, under the dashes of the heading.
    return std::string("   ").append(j).append(7, ' ').append(moment).append(5, ' ').append(ei).append(5, ' ').append(
        curvature);
}

TEST(EchoFrame, BendingStiffnessOnlyRunEchoesThePileStructureAndStops) {
    const RunResult r = test::Run_Input(test::Test_Data("echo-ei-only-user-curves.dat"));
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = r.report_lines();
    const std::size_t options = Find(lines, "Program Options and Settings");
    const std::size_t structure = Find(lines, "Pile Structural Properties and Geometry");
    const std::size_t sections = Find(lines, "Computations of Nominal Moment Capacity");
    // A title that was not found has the index lines.size(), so these two checks also prove that
    // the first two titles exist. The subtraction from structure further down relies on that.
    ASSERT_LT(options, structure);
    ASSERT_LT(structure, sections);
    // The tolerance of 0 is shown as read, then reset with the note of general units.
    EXPECT_NE(Find(lines, Pad("- Deflection tolerance for convergence", 56) + "=   0.0000E+00 L"), lines.size());
    // The line before the title is the heading's rule, and the end of the slice is exclusive, so
    // these are the three lines just above that rule: the note between two empty lines.
    EXPECT_EQ(Slice(lines, structure - 4, structure - 1),
              (std::vector<std::string>{"", "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", ""}));
    // "Control Data for" is the common start of the stiffness, pushover and buckling headings, so
    // one search rules out all three.
    for (const char* absent : {"Ground Slope and Pile Batter Angles", "Control Data for"})
        EXPECT_EQ(Find(lines, absent), lines.size()) << absent;

    const std::string heading = "   Point         Bending Moment         Bending Stiffness         Bending Curvature";
    const std::string units = Pad(Pad("    No.            F-L", 46) + "F-L^2", 71) + "Radians/L";
    const std::string rule = "   -----      --------------------     --------------------     --------------------";
    // Section 1 is given as moment against curvature, and its EI column agrees with moment over
    // curvature: 100 / 0.001 = 100000 and 150 / 0.003 = 50000. At the first point that quotient
    // would be 0 / 0; the row shows the same EI as point 2.
    const std::vector<std::string> expected = {
        "Pile Section No. 1:",
        "",
        Pad("   Section Type", 56) + "= Pile with User-defined Nonlinear EI",
        Value_Line("Section Length", "    30.00000", "L"),
        Value_Line("Section Diameter", "     2.00000", "L"),
        Pad("   Number of Axial Thrusts", 56) + "=               2",
        "",
        Value_Line("Axial Thrust (1)", "      0.0000", "F"),
        Pad("   Number of Moment-vs.-Curvature Points on Curve 1", 56) + "=               3",
        "",
        heading,
        units,
        rule,
        Row("   1", "      0.000000000000", "             100000.", "      0.000000000000"),
        Row("   2", "   100.0000000000000", "             100000.", "     0.0010000000000"),
        Row("   3", "   150.0000000000000", "              50000.", "     0.0030000000000"),
        "",
        Value_Line("Axial Thrust (2)", "    50.00000", "F"),
        Pad("   Number of Moment-vs.-Curvature Points on Curve 2", 56) + "=               2",
        "",
        heading,
        units,
        rule,
        Row("   1", "      0.000000000000", "             100000.", "      0.000000000000"),
        Row("   2", "   200.0000000000000", "             100000.", "     0.0020000000000"),
        "",
        "",
        "",
        "Pile Section No. 2:",
        "",
        Pad("   Section Type", 56) + "= Pile with User-defined Nonlinear EI",
        Value_Line("Section Length", "    20.00000", "L"),
        Value_Line("Section Diameter", "     1.50000", "L"),
        Pad("   Number of Axial Thrusts", 56) + "=               1",
        "",
        Value_Line("Axial Thrust (1)", "      0.0000", "F"),
        Pad("   Number of Moment-vs.-EI Points on Curve 1", 56) + "=               2",
        "",
        heading,
        units,
        rule,
        // The curvature of each point is M / EI.
        Row("   1", "    50.0000000000000", "             100000.", "     0.0005000000000"),
        Row("   2", "   100.0000000000000", "              50000.", "     0.0020000000000"),
        "",
        "",
    };
    // The search starts at the structure heading, so that an earlier line with the same text could
    // not be taken for the section block.
    const std::size_t first = Find(lines, "Pile Section No. 1:", structure);
    EXPECT_EQ(Slice(lines, first, first + expected.size()), expected);

    const std::vector<std::string> messages = r.message_lines();
    // The echo is framed by two lines in the run messages, and the computation of the sections
    // must start after the closing one.
    const std::size_t begun = Find(messages, "Output of input data begun");
    const std::size_t completed = Find(messages, "Output of input data completed");
    EXPECT_LT(begun, completed);
    EXPECT_LT(completed, Find(messages, "Start computing nonlinear bending stiffness of EI only section 1"));
}

TEST(EchoFrame, SpecialAnalysisControlsAndBatterOfALateralRun) {
    const RunResult r = test::Run_Input(test::Test_Data("echo-analysis-controls-pile.dat"));
    const std::vector<std::string> lines = r.report_lines();
    const std::size_t from = Find(lines, "Control Data for Pile-head Stiffness Computations");
    // The slice below starts three lines before this title, so the test must stop here if the
    // title is missing.
    ASSERT_LT(from, lines.size());
    const std::string rule = test::Rule();
    // The list runs without a gap from the stiffness heading to the end of the batter angles, so
    // an extra or missing empty line between two blocks fails as well. Method 2 has a distribution
    // line here, because this file asks for the arithmetic distribution.
    const std::vector<std::string> expected = {
        "",
        "",
        rule,
        Pad("", 18) + "Control Data for Pile-head Stiffness Computations",
        rule,
        "",
        "  Computation Method 2 - Use user-specified maximum pile-head displacements",
        "  - Maximum pile-head displacement =      1.50000 in",
        "  - Maximum pile-head rotation     =      0.01000 radians",
        "  Number of K-matrix points to generate =            8",
        "  Point distribution method = arithmetic distribution",
        "",
        "",
        rule,
        Pad("", 25) + "Control Data for Pushover Analysis",
        rule,
        "",
        Pad("Pile-head fixity condition", 56) + "= free and fixed head",
        "",
        "  Number of user-defined pushover displacement values = 3",
        "",
        "     Point          Displacement",
        "      No.                in",
        "  ------------      ------------",
        "        1                0.50000",
        "        2                1.00000",
        "        3                2.00000",
        "",
        "",
        rule,
        Pad("", 23) + "Control Data for Pile Buckling Analysis",
        rule,
        "",
        "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
        "Number of axial loads for buckling analysis            =           10",
        "Pile-head shear force for buckling analysis            =   1000.00000 lbs",
        "Pile-head rotational stiffness for buckling analysis   =    30000000. in-lb/radian",
        "Maximum compression load for buckling analysis         =      500000. lbs",
        "",
        "",
        rule,
        Pad("", 23) + "Ground Slope and Pile Batter Angles",
        rule,
        "",
        Pad("Ground Slope Angle", 56) + "=        0.000 degrees",
        Pad("", 56) + "=        0.000 radians",
        "",
        Pad("Pile Batter Angle", 56) + "=       15.000 degrees",
        Pad("", 56) + "=        0.262 radians",
        "",
        "",
    };
    // The block opens two empty lines and a rule above its title, hence the start at from - 3.
    EXPECT_EQ(Slice(lines, from - 3, from - 3 + expected.size()), expected);
    // Straight after the pile structure.
    EXPECT_EQ(lines[from - 4], Value_Line("Pile Diameter", "    24.00000", "in"));
    // The options block names every option that is on.
    for (const char* on : {" - Compute pile-head foundation stiffness matrix  ",
                           " - Compute push-over analysis of pile for specified deflections",
                           " - Compute buckling analysis of pile for specified loading"})
        EXPECT_NE(Find(lines, on), lines.size()) << on;
}

// Input texts that stop at a final check, from the special-controls fixture.
// SECTIONS giving no section: read, so the final check of the pile's
// property points stops the run (a file without SECTIONS stops before the
// echo).
std::string With_Empty_Sections(std::string text) {
    // The text must hold SECTIONS ahead of SOIL LAYERS, because the difference of the two
    // positions is the length to replace. Without a SECTIONS line, replace would throw
    // std::out_of_range.
    const std::size_t from = text.find("SECTIONS\n");
    // The new text keeps the SECTIONS keyword with a count of 0, and the SOIL LAYERS line stays
    // where it was as the start of the next block.
    text.replace(from, text.find("SOIL LAYERS\n") - from, "SECTIONS\n0\n");
    return text;
}

// The report and messages of a run stopped at a final check: the whole echo
// before the message, no analysis after it, no completed echo.
void Expect_Stop_After_The_Echo(const RunResult& r, int status, const std::string& heading, const char* what) {
    EXPECT_EQ(r.status, status) << what;
    const std::vector<std::string> lines = r.report_lines();
    // The slope and batter heading stands for the echo here: it must come before the error
    // heading, and the error heading must really be in the report.
    const std::size_t slope = Find(lines, "Ground Slope and Pile Batter Angles");
    const std::size_t error = Find(lines, heading);
    EXPECT_LT(slope, error) << what;
    EXPECT_LT(error, lines.size()) << what;
    // An index equal to the number of lines means the text was not found, so no section
    // computation may have begun.
    EXPECT_EQ(Find(lines, "Computations of Nominal Moment Capacity"), lines.size()) << what;
    const std::vector<std::string> messages = r.message_lines();
    EXPECT_LT(Find(messages, "Output of input data begun"), Find(messages, heading)) << what;
    // The messages must show the echo as begun but never as completed, since the final checks come
    // before the completed line.
    EXPECT_EQ(Find(messages, "Output of input data completed"), messages.size()) << what;
    // The exit status is the error number plus 100: a status of 118 goes with "input error No.
    // 18".
    EXPECT_NE(Find(messages, "The analysis ended due to input error No. " + std::to_string(status - 100)),
              messages.size())
        << what;
}

TEST(EchoFrame, AStopAtTheFinalChecksFollowsTheWholeEcho) {
    const std::string fixture = test::Test_Data("echo-analysis-controls-pile.dat");
    std::string short_soil = fixture;
    // The 11 is the length of the text being replaced. The new layer ends at 59.99 instead of
    // 70.0, which leaves the pile tip below the soil. If the fixture no longer held this layer
    // line, replace would throw.
    short_soil.replace(short_soil.find("13 0.0 70.0"), 11, "13 0.0 59.99");
    const struct {
        const char* what;
        std::string input;
        int status;
        const char* heading;
    } cases[] = {
        {"pile below the soil", short_soil, 118, "**** Input Data Error No. 18 ****"},
        {"no sections", With_Empty_Sections(fixture), 117, "**** Input Data Error No. 17 ****"},
    };
    for (const auto& c : cases) {
        // The engine keeps its records between runs in the same process, so the second case must
        // not start from what the first one read.
        Reset_Engine_State();
        Expect_Stop_After_The_Echo(test::Run_Input(c.input), c.status, c.heading, c.what);
    }
}

// Without OPTIONS the run has no units, analysis type or limits: it stops
// before the echo with error 89 naming OPTIONS, not after it with the error
// of too few increments that the missing limits leave.
TEST(EchoFrame, AFileWithoutOptionsStopsBeforeTheEchoNamingOptions) {
    // Status 189 stands for error 89. The messages are printed if the check fails, since they tell
    // where the run stopped instead.
    const RunResult r = test::Run_Input(test::Test_Data("no-options-section.dat"));
    EXPECT_EQ(r.status, 189) << r.messages;
    const std::vector<std::string> lines = r.report_lines();
    EXPECT_NE(Find(lines, "Problem:  The input data file holds no OPTIONS section: the run has no system of units, "
                          "no analysis options and no limits."),
              lines.size());
    // The options block opens the echo, so its absence shows that the run stopped before any of it
    // was written. The check after it makes sure the misleading message about too few increments
    // is gone too.
    EXPECT_EQ(Find(lines, "Program Options and Settings"), lines.size());
    EXPECT_EQ(Find(lines, "Problem:  The number of pile increments is less than 40."), lines.size());
}

// The soil blocks of a lateral run stand after the slope and batter angles in
// their order: the layering, the lowest-layer line, the unit-weight advice
// (also in the run-message file), the summary and the group-action factors.
TEST(EchoFrame, SoilBlocksOfALateralRunInTheirOrder) {
    const RunResult r = test::Run_Input(test::Test_Data("echo-soil-profile-pile.dat"));
    const std::vector<std::string> lines = r.report_lines();
    const std::size_t slope = Find(lines, "Ground Slope and Pile Batter Angles");
    // Each search starts at the hit before it, so a block standing too early is not found and gets
    // the index lines.size(). The four checks below then fail, which makes them a test of order as
    // well as of presence.
    const std::size_t layering = Find(lines, "Soil and Rock Layering Information", slope);
    const std::size_t summary = Find(lines, "Summary of Soil Properties", layering);
    const std::size_t group = Find(lines, "p-y Modification Factors for Group Action", summary);
    ASSERT_LT(slope, layering);
    ASSERT_LT(layering, summary);
    ASSERT_LT(summary, group);
    ASSERT_LT(group, lines.size());
    // The title is followed by its rule and an empty line, so the first line of text is three
    // lines down.
    EXPECT_EQ(lines[layering + 3], "The soil profile is modelled using 4 layers");
    const std::size_t liquefied = Find(lines, "Layer 3 is liquefiable sand, by Rollins et al., 2004", layering);
    // The warning is looked up at a fixed distance from the heading of layer 3, so it must belong
    // to that layer and not to another one.
    EXPECT_EQ(lines[liquefied + 7], "   Warning : The depth of this layer is deeper than the recommended depth limit ");

    // These seven lines, the empty first and last ones included, are expected both in the report
    // and in the run messages, so they are kept apart from the lines that the report alone has.
    const std::string advice_lines[] = {"", "**** Warning - Possible Input Data Error ****", "",
                                        "Values entered for effective unit weights of soil were outside",
                                        "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
                                        "This data may be erroneous.  Please check your data.", ""};
    std::vector<std::string> advice(std::begin(advice_lines), std::end(advice_lines));
    // The expected lines are built up to the rule above the summary title: 2 for the depth below
    // the tip, 7 of advice, then two empty lines and the rule. The slice counts these 12 lines
    // back from the title, so nothing may stand between them.
    std::vector<std::string> expected = {"   (Depth of lowest soil layer extends   10.00 ft below pile tip)", ""};
    expected.insert(expected.end(), advice.begin(), advice.end());
    expected.insert(expected.end(), {"", "", test::Rule()});
    EXPECT_EQ(Slice(lines, summary - expected.size(), summary), expected);
    EXPECT_TRUE(test::Has_Block(r.message_lines(), advice));
    // Two rows per layer after the four heading lines, then the group-action
    // block after three empty lines.
    EXPECT_EQ(lines[summary + 7].substr(0, 14), "  1     Soft C");
    // With two rows per layer, layer 4 begins 3 * 2 = 6 lines after layer 1, at summary + 13. Its
    // second row is at summary + 14, so the next block begins at summary + 15.
    EXPECT_EQ(lines[summary + 13].substr(0, 14), "  4     API Sa");
    // The end is group + 1 because the slice leaves its end out and the title itself belongs to
    // the comparison.
    EXPECT_EQ(Slice(lines, summary + 15, group + 1),
              (std::vector<std::string>{"", "", "", test::Rule(), Pad("", 20).append("p-y Modification Factors for Group Action")}));
    // Seven lines, starting after the title, its rule and an empty line. The two points show the
    // factors as read from the file, with the depths in ft.
    EXPECT_EQ(Slice(lines, group + 3, group + 10),
              (std::vector<std::string>{"Distribution of p-y modifiers with depth defined using 2 points", "",
                                        "Point      Depth X         p-mult         y-mult", " No.          ft",
                                        "-----     ----------     ----------     ----------",
                                        "  1            0.000         0.5000         1.0000",
                                        "  2           60.000         1.0000         1.0000"}));
}

// Whole runs from the input file: each loading check stops the run after its
// own block, before the final checks and the completed line.
TEST(LoadingEchoRun, EachCheckStopsTheRunFromTheInputFile) {
    const std::string base = test::Test_Data("tip-shear-pile.dat");
    // Works on a copy of the base text, so a case differs from the fixture in just the one place
    // given. It replaces the first match, and the text to replace must occur in the fixture, or
    // replace throws.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The depth list matters only if p-y curves are printed, so this case first turns their
    // printing on.
    std::string below_tip = with("PrintPYCurves NO", "PrintPYCurves YES");
    // rfind picks the last END of the text, the one that closes the file. The new section goes in
    // its place and brings its own END. Of the two depths, 2.0 lies within the 10-ft pile and 12.0
    // below its tip, so the message names point 2.
    below_tip.replace(below_tip.rfind("END"), 3, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n2 12.0\nEND");
    // Each case breaks one input: cyclic loading with a single cycle, a tip-shear curve whose
    // first point is 0.1 instead of 0, and a printed depth below the tip. The line is the one that
    // the check itself writes.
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
        // The line must appear in both outputs, the run messages and the report.
        EXPECT_TRUE(test::Has_Line(r.message_lines(), c.line));
        EXPECT_TRUE(test::Has_Line(r.report_lines(), c.line));
        // A missing completed line shows that the run stopped inside the echo, at the check of its
        // own block, and did not go on to the end.
        EXPECT_FALSE(test::Has_Line(r.message_lines(), "Output of input data completed"));
    }
}

}  // namespace
}  // namespace tovak
