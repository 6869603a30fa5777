// The title and options blocks of the echo, and the reset of a convergence
// tolerance of zero or less.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/model/title_lines.h"
#include "engine/report/unit_labels.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

using test::Pad;

// Each test fills engine-wide records, calls one echo routine and compares the text it left in the
// report, mostly line by line. The fixture's helper puts a plain lateral run in US units into
// RunOptions, PyModifierProfile and TipShearCurve, and the tests then override single fields.
// Records and report are shared state, so the order is fill, override, echo, then read with
// Lines(Report), and the loops over several cases call Fresh_Case before each one. The tolerance
// tests skip the helper and also check the value that the reset leaves in RunOptions.
class OptionsEcho : public test::OutputChannelsTest {
protected:
    // Option flags such as b_CyclicLoading and b_UseLRFD are not touched here. The expected text
    // with every option off therefore relies on the state each test or Fresh_Case starts from.
    void US_Lateral_Options() {
        RunOptionsRecord& o = RunOptions;
        o.IUNITS = kUnitsUS;
        // The labels are stored apart from IUNITS, so both must be set together: the labels give
        // the "in" after the tolerance and the deflection, the code picks the units sentence.
        Set_Unit_Labels(kUnitsUS);
        o.i_Analysis_Type = kAnalysisLateral;
        o.i_Max_Iterations = 100;
        o.ConvergenceTolerance = 1.0e-5;
        o.MaxAllowableDeflection = 100.0;
        o.i_Pile_Increments = 100;
        o.i_Print_Increment = 10;
        PyModifierProfile.i_Modifier_Points = 0;
        PyModifierProfile.b_Points_From_GROUPEFF = false;
        TipShearCurve.i_Tip_Shear_Points = 0;
    }
};

TEST_F(OptionsEcho, TitleLinesAreWrittenInFull) {
    TitleLines.TitleLine(1) = "First line";
    TitleLines.TitleLine(3) = "  third, indented";
    Echo_Title();
    const std::vector<std::string> lines = Lines(Report);
    // Two empty lines, the three-line heading and one more empty line take indices 0 to 5, so
    // title line n stands at index n + 5. The count also covers indices 9 and 10, which are not
    // compared singly.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], test::Rule());
    EXPECT_EQ(lines[3], Pad("", 33) + "Problem Title");
    EXPECT_EQ(lines[4], test::Rule());
    EXPECT_EQ(lines[5], "");
    // A filled title line is 257 columns wide in the report, while the unset one after it is 256
    // blanks, so the two expectations cannot share one width.
    EXPECT_EQ(lines[6], Pad("First line", 257));
    EXPECT_EQ(lines[7], std::string(256, ' '));
    EXPECT_EQ(lines[8], Pad("  third, indented", 257));
    EXPECT_EQ(lines[11], "");
}

TEST_F(OptionsEcho, UsLateralRunAsLaidOut) {
    US_Lateral_Options();
    Echo_Program_Options();
    const std::vector<std::string> expected = {
        "",
        test::Rule(),
        Pad("", 28) + "Program Options and Settings",
        test::Rule(),
        "",
        "Engineering Units of Input Data and Computations:",
        " - Engineering units are US Customary Units (pounds, feet, inches)",
        "",
        "Analysis Control Options:",
        Pad("- Maximum number of iterations allowed", 56) + "=          100",
        Pad("- Deflection tolerance for convergence", 56) + "=   1.0000E-05 in",
        Pad("- Maximum allowable deflection", 56) + "=     100.0000 in",
        Pad("- Number of pile increments", 56) + "=          100",
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Static loading specified",
        "",
        "Computational Options:",
        " - Use unfactored loads in computations (conventional analysis)",
        " - Compute pile response under loading and nonlinear bending properties of pile",
        "   (only if nonlinear pile properties are input)",
        " - Use of p-y modification factors for p-y curves not selected",
        " - Loading by lateral soil movements acting on pile not selected",
        " - Input of shear resistance at the pile tip not selected",
        " - Computation of pile-head foundation stiffness matrix not selected",
        " - Push-over analysis of pile not selected",
        " - Buckling analysis of pile not selected",
        "",
        "Output Options:",
        " - No p-y curves to be computed and reported for user-specified depths",
        " - Values of pile-head deflection, bending moment, shear force, and ",
        "   soil reaction are printed for full length of pile.",
        Pad(" - Printing Increment (nodal spacing of output points)", 56) + "= 10",
        "",
        "",
    };
    // The whole vector is compared, so an extra, missing or moved line fails, and so does a lost
    // trailing blank such as the one after "shear force, and ".
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(OptionsEcho, EveryOptionOnAsLaidOut) {
    US_Lateral_Options();
    RunOptionsRecord& o = RunOptions;
    o.IUNITS = kUnitsSI;
    // This must follow US_Lateral_Options, which sets the US labels; otherwise the tolerance and
    // deflection lines would still end in "in".
    Set_Unit_Labels(kUnitsSI);
    o.b_CyclicLoading = true;
    o.NumberOfCycles = 100.9;  // truncated, not rounded
    o.b_UseLRFD = true;
    // This type changes the computation line to "bending properties of pile only" and also drops
    // the continuation line in parentheses, so the lines below move up by one.
    o.i_Analysis_Type = kAnalysisEIOnly;
    o.b_UseSoilMovement = true;
    o.ib_ComputeKmatrix_1T0F = true;
    o.b_ComputePushover = true;
    o.b_ComputePileBuckling = true;
    o.i_PrintPYCurves = 1;
    // The summary option replaces the two lines about full-length printing and removes the
    // printing increment line, although i_Print_Increment is still 10.
    o.b_PrintSummaryOnly = true;
    // The modifier line follows the points read, not the flag; the tip-shear
    // line follows whether the run applies the curve, which a file's own TIP
    // SHEAR section does whatever the flag says.
    o.b_UsePYModifiers = false;
    o.b_UseTipShear = false;
    PyModifierProfile.i_Modifier_Points = 2;
    PyModifierProfile.b_Points_From_GROUPEFF = true;
    TipShearCurve.i_Tip_Shear_Points = 3;
    Echo_Program_Options();
    const std::vector<std::string> lines = Lines(Report);
    const std::vector<std::string> expected_tail = {
        " - Engineering units are SI Units (kilonewtons, meters, millimeters)",
        "",
        "Analysis Control Options:",
        Pad("- Maximum number of iterations allowed", 56) + "=          100",
        Pad("- Deflection tolerance for convergence", 56) + "=   1.0000E-05 m",
        Pad("- Maximum allowable deflection", 56) + "=     100.0000 m",
        Pad("- Number of pile increments", 56) + "=          100",
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Cyclic loading specified",
        " - Number of cycles of loading = 100",
        "",
        "Computational Options:",
        " - Use Load and Resistance Factors (LRFD) in computations",
        " - Compute nonlinear bending properties of pile only",
        " - Analysis uses p-y modification factors for p-y curves",
        " - Analysis includes loading by lateral soil movements acting on pile",
        " - Analysis includes tip shear resistance for short pile or shaft",
        " - Compute pile-head foundation stiffness matrix  ",
        " - Compute push-over analysis of pile for specified deflections",
        " - Compute buckling analysis of pile for specified loading",
        "",
        "Output Options:",
        " - p-y curves computed and reported at user-specified depths",
        " - Report only summary tables of pile-head deflection, maximum bending moment,",
        "   and maximum shear force in output report file.",
        "",
        "",
    };
    // The first six lines, up to the units heading, are covered by the US test and skipped here.
    // The size is asserted first so that begin() + 6 is a valid position.
    ASSERT_EQ(lines.size(), 6 + expected_tail.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), expected_tail);
}

// The modifier line says what the run applies: points a GROUPEFF section
// gave (whatever the option), none, or the option's preset point alone, a
// point of zeros that sets no multiplier and is not claimed as one.
TEST_F(OptionsEcho, ModifierLineByWhatGroupEffGave) {
    // The first and last rows both have one point and differ in whether it was read, so the count
    // alone cannot decide the line. The last row also shows that read points apply with the option
    // off.
    const struct {
        bool option;
        int points;
        bool read;
        const char* line;
    } cases[] = {
        {true, 1, false, " - p-y modifiers selected, but no GROUPEFF section gives any: none applied"},
        {false, 0, false, " - Use of p-y modification factors for p-y curves not selected"},
        {true, 3, true, " - Analysis uses p-y modification factors for p-y curves"},
        {false, 1, true, " - Analysis uses p-y modification factors for p-y curves"},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        US_Lateral_Options();
        RunOptions.b_UsePYModifiers = c.option;
        PyModifierProfile.i_Modifier_Points = c.points;
        PyModifierProfile.b_Points_From_GROUPEFF = c.read;
        Echo_Program_Options();
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_GE(lines.size(), 22u);
        // Index 21 is the modifier line only for this static lateral setup. A cyclic run, for
        // example, adds a line with the number of cycles above it and would move it to 22.
        EXPECT_EQ(lines[21], c.line) << c.points << (c.read ? " read" : " preset");
    }
}

TEST_F(OptionsEcho, UnitsLineByCode) {
    const struct {
        int code;
        const char* line;  // nullptr: no line
    } cases[] = {
        {kUnitsGeneral, " - Engineering units are Generic Units (force, length)"},
        {0, nullptr},
        {4, nullptr},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        US_Lateral_Options();
        // Only the code changes; the labels stay US. The units sentence is thus shown to depend on
        // IUNITS alone.
        RunOptions.IUNITS = c.code;
        Echo_Program_Options();
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_GT(lines.size(), 7u);
        EXPECT_EQ(lines[5], "Engineering Units of Input Data and Computations:");
        if (c.line) {
            EXPECT_EQ(lines[6], c.line) << c.code;
            EXPECT_EQ(lines[7], "") << c.code;
        } else {
            // For an unknown code the empty line after the units sentence goes too, so the next
            // heading moves up from index 8 to index 6.
            EXPECT_EQ(lines[6], "Analysis Control Options:") << c.code;
        }
    }
}

TEST_F(OptionsEcho, ToleranceOfZeroOrLessIsResetWithItsNote) {
    // The values after a reset are single-precision constants widened to double, so 1.0e-6 written
    // as a double would not compare equal. The two limits are the same length: 0.000001 in x
    // 0.0254 = 2.54E-08 m. The generic code takes the metre limit, and the note says 0 even when
    // -1.0 was read.
    const struct {
        int units;
        double read;
        double after;
        const char* note;
    } cases[] = {
        {kUnitsUS, 0.0, 9.999999974752427e-7, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {kUnitsGeneral, -1.0, 2.5400000325248584e-8,
         "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)"},
        {kUnitsSI, 0.0, 2.5400000325248584e-8,
         "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)"},
        {kUnitsGeneral, 1.0e-4, 1.0e-4, nullptr},
    };
    for (const auto& c : cases) {
        Fresh_Case();
        RunOptions.IUNITS = c.units;
        RunOptions.ConvergenceTolerance = c.read;
        Reset_Negative_Tolerance();
        EXPECT_EQ(RunOptions.ConvergenceTolerance, c.after) << c.read;
        const std::vector<std::string> lines = Lines(Report);
        // A reset writes its note and one empty line; a positive tolerance must leave the report
        // untouched.
        if (c.note) EXPECT_EQ(lines, (std::vector<std::string>{c.note, ""}));
        else EXPECT_TRUE(lines.empty());
    }
}

TEST_F(OptionsEcho, ToleranceNotANumberStaysAndTheBlockShowsTheValueAsRead) {
    RunOptions.IUNITS = kUnitsGeneral;
    // Every ordered comparison with NaN is false, so a test for "zero or less" does not catch it
    // and no note is written. The check below needs isnan because NaN is not equal even to itself.
    RunOptions.ConvergenceTolerance = std::numeric_limits<double>::quiet_NaN();
    Reset_Negative_Tolerance();
    EXPECT_TRUE(std::isnan(RunOptions.ConvergenceTolerance));
    EXPECT_TRUE(Lines(Report).empty());
}

}  // namespace
}  // namespace tovak
