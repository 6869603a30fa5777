// Dimension blocks of the computed sections, line by line: the working
// values are set as the per-section stage leaves them, the derived areas,
// inertias and ratios are computed here from their closed forms, and the
// number fields are formatted by the report's number writer from those
// independent values (some fields are also written out by hand).
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "engine/report/unit_labels.h"
#include "section/analyze_pile_section.h"
#include "section/section_dimensions.h"
#include "support/output_channels.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

// Sets up pile sections by hand, has their dimension block or bar table written to the report
// channel, and compares the lines read back with text built here. Inputs are split between the
// stored section in slot 2 and the global working record, while the total steel area and the bar
// spacing are passed as arguments. Units must be chosen before printing, since they decide both
// the unit texts and the scaling of stresses and lengths. Tests that loop over cases reset the
// records, select the section again and reopen the report between cases, so that no value or line
// carries over.
constexpr double kPi = 3.141592653589793;

// "label", tab to column 56, "= ".
std::string Lbl(std::string_view label) {
    // Resizing pads a short label with blanks and would cut one longer than 55 characters. The
    // equals sign then stands in column 56, with the value field starting in column 58.
    std::string s(label);
    s.resize(55, ' ');
    return s + "= ";
}
// Uses the report's own number writer, so a comparison through it checks the value and not the
// layout. The layout is pinned by the fields written out as literals.
std::string Num(double x, int w = 12) { return Real_Number_Field(x, w); }
std::string F(double x, int w, int d) { return Format_Fixed(x, w, d); }
// The count is that of the title above the rule, colon included: 55 for the rectangular pile, 56
// for the drilled shaft.
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// The labels of the value lines (those with "= " at column 56), in order.
std::vector<std::string> Value_Labels(const std::vector<std::string>& lines) {
    std::vector<std::string> labels;
    // The length test comes first so that both characters compared exist; position 55 counted from
    // 0 is column 56. Titles, rules, notes and empty lines fail one of the two tests and are
    // skipped, so the result shows which value lines were printed and in what order.
    for (const std::string& l : lines)
        if (l.size() > 56 && l.compare(55, 2, "= ") == 0)
            labels.emplace_back(Trim_Trailing_Blanks(std::string_view(l).substr(0, 55)));
    return labels;
}

// Fixture for the block tests: a fresh report channel, reset records and section 2 as the current
// one. It leaves the units to the tests, which have to call Use_Units before they print.
class SectionDimensions : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        // Has to come before the two assignments below, which would otherwise be lost. Tests that
        // reset again in a loop must select section 2 again for the same reason.
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;  // any stored slot will do; not the first
        PileSectionTable.i_Number_of_Sections = 2;
    }

    // Fixed to slot 2 and independent of i_Current_Section. A test can thus set the current
    // section to 0 and still fill this slot.
    PileSectionRecord& Sec() { return PileSectionTable.Section(2); }

    // Units and texts as the section stage leaves them.
    static void Use_Units(int code) {
        // The run option comes first because Set_Unit_Texts, unlike Set_Unit_Labels, is given no
        // code and depends on what is already stored.
        RunOptions.IUNITS = code;
        Set_Unit_Labels(code);
        Set_Unit_Texts();
    }

    // Bars of one size on a circle, as rule R leaves the working record.
    static void Circle_Bars(int n, double area) {
        // Sets the circle flag, the count and both forms of the bar area, but no spacing, which
        // the tests pass to the print call. A test that wants the flag off must clear it after
        // this call.
        WorkingSectionRecord& w = SectionWorkRecord;
        w.b_RebarInCircle = true;
        w.NumBars = n;
        w.SingleBarArea = area;
        for (int i = 1; i <= n; ++i) w.BarArea(i) = area;
    }
};

// --- Rectangular pile -------------------------------------------------------

TEST_F(SectionDimensions, RectangularPileUSPrintsPsiAndANegativeModulusOfRupture) {
    Use_Units(kUnitsUS);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kRectangularConcrete;
    s.SectionLength = 240.0;  // in: 20 ft
    s.RectDepth = 24.0;
    s.RectWidth = 18.0;
    WorkingSectionRecord& w = SectionWorkRecord;
    // Only the count is set here; the bar areas stay unset because the total steel area reaches
    // the block as an argument.
    w.NumBars = 8;
    w.RebarYieldStress = 60.0;
    w.RebarModulus = 29000.0;
    // Strengths are held in ksi in US units and printed in psi by this block: 4.0 becomes 4000 and
    // the yield stress of 60.0 becomes 60000.
    w.ConcreteStrength = 4.0;
    const double As = 8 * 0.79;
    // The steel ratio refers to this gross area, with the bars not deducted: 100 x 6.32 / 432 =
    // 1.46296 percent.
    const double Ag = 24.0 * 18.0;

    Print_Section_Dimensions(As, 0.0);

    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Rectangular Concrete Pile:",
        Dashes(55),
        "",
        Lbl("Length of Section") + "    20.00000 ft",
        Lbl("Depth of Section") + "    24.00000 in     ",
        Lbl("Width of Section") + "    18.00000 in     ",
        Lbl("Number of Reinforcing Bars") + "           8 bars   ",
        Lbl("Yield Stress of Reinforcing Bars") + "      60000. psi",
        Lbl("Modulus of Elasticity of Reinforcing Bars") + "   29000000. psi",
        Lbl("Compressive Strength of Concrete") + "  4000.00000 psi",
        // -7.5 sqrt(4000 psi) = -474.341649 psi
        Lbl("Modulus of Rupture of Concrete") + "  -474.34165 psi",
        Lbl("Gross Area of Pile") + "   432.00000 sq. in.",
        Lbl("Total Area of Reinforcing Steel") + "     6.32000 sq. in.",
        Lbl("Area Ratio of Steel Reinforcement") + Num(As / (0.01 * Ag)) + " percent",
    };
    // Comparing the whole list also catches an extra line, a missing line or a change in the
    // blanks that pad a unit text.
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(SectionDimensions, RectangularPileSIPrintsKPaInFormW) {
    Use_Units(kUnitsSI);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kRectangularConcrete;
    s.SectionLength = 8.0;
    s.RectDepth = 0.6;
    s.RectWidth = 0.5;
    WorkingSectionRecord& w = SectionWorkRecord;
    // A single bar brings out the singular text "bar", padded to the same width as "bars".
    w.NumBars = 1;
    w.RebarYieldStress = 420000.0;
    w.RebarModulus = 200000000.0;
    w.ConcreteStrength = 30000.0;
    const double As = 0.0005;
    // fr = -7.5 sqrt(f'c in psi) psi, with f'c and fr in kPa: f'c = 30000 kPa
    // = 4351.13 psi gives -494.72 psi = -3411.0 kPa. The block's own factor
    // 51.71067877581686 is 7.5 psi in kPa to seven digits.
    const double fc_psi = 30000.0 / 6.89475732421875;
    const double fr = -51.71067877581686 * std::sqrt(fc_psi);

    Print_Section_Dimensions(As, 0.0);

    const std::vector<std::string> lines = Lines(Report);
    // Four heading lines and eleven value lines. The assertion guards the indexed reads below,
    // which reach up to lines[14].
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[4], Lbl("Length of Section") + "     8.00000 m");
    EXPECT_EQ(lines[7], Lbl("Number of Reinforcing Bars") + "           1 bar    ");
    EXPECT_EQ(lines[8], Lbl("Yield Stress of Reinforcing Bars") + "     420000. kPa    ");
    EXPECT_EQ(lines[10], Lbl("Compressive Strength of Concrete") + "      30000. kPa    ");
    EXPECT_EQ(lines[11], Lbl("Modulus of Rupture of Concrete") + Num(fr) + " kPa    ");
    // Ties the block's factor to the law itself: 7.5 x 6.894757 = 51.71068. The tolerance is a
    // millionth of the result, about 0.0034 kPa.
    EXPECT_NEAR(fr, -7.5 * std::sqrt(fc_psi) * 6.89475732421875, 1e-6 * 3411.0);
    EXPECT_NEAR(fr, -3411.0, 0.05);
    EXPECT_EQ(lines[12], Lbl("Gross Area of Pile") + Num(0.3) + " sq. m  ");
    // The gross area is 0.6 x 0.5 = 0.3, so one bar of 0.0005 gives 0.1667 percent.
    EXPECT_EQ(lines[14], Lbl("Area Ratio of Steel Reinforcement") + Num(100.0 * As / 0.3) + " percent");
}

TEST_F(SectionDimensions, InputBarTableListsTheStoredBars) {
    Use_Units(kUnitsUS);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kRectangularConcrete;
    s.NumBars = 2;
    // One index of one digit and one of two digits show that the column is aligned on the right.
    // The sizes and coordinates differ between the bars and in sign, so swapped columns or rows
    // would show.
    s.i_Bar_Index(1) = 3;
    s.i_Bar_Index(2) = 11;
    s.BarDiameters(1) = 1.128;
    s.BarDiameters(2) = 0.75;
    s.BarAreas(1) = 1.0;
    s.BarAreas(2) = 0.44;
    s.BarX(1) = -9.0;
    s.BarY(1) = 9.0;
    s.BarX(2) = 9.5;
    s.BarY(2) = -9.25;
    // The table takes its number of rows from this working count; the row limit test below sets
    // this one alone and still gets rows.
    SectionWorkRecord.NumBars = 2;

    Print_Input_Bar_Table();

    // Builds the unit line by column stops: each resize pads with blanks up to the next stop, then
    // the unit text is added. The stops lie beyond the text already there (24, 45, 60 and 80
    // characters), so nothing is cut off.
    std::string units = "  Number           Index";
    units.resize(37, ' ');
    units += " in     ";
    units.resize(52, ' ');
    units += " sq. in.";
    units.resize(72, ' ');
    units += " in     ";
    units.resize(88, ' ');
    units += " in     ";
    const std::vector<std::string> expected = {
        "Reinforcing Bar Details:",
        "",
        "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y",
        units,
        "----------     ------------     ------------     ------------     ------------     ------------",
        "    1                3              1.128000         1.000000        -9.000000         9.000000",
        "    2               11              0.750000         0.440000         9.500000        -9.250000",
    };
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(SectionDimensions, InputBarTableRowsStayWithinTheBarTable) {
    struct Case {
        const char* name;
        int bars;
        std::size_t lines;
    };
    // The heading takes five lines. With 301 bars the table stops at the 300 stored ones, giving
    // 305 lines, so a count that is too high does not lead to a read past the last bar.
    const Case cases[] = {
        {"no bars: the heading only", 0, 5u},
        {"a count beyond the 300 stored bars: 300 rows", kMaxBars + 1, 5u + kMaxBars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting also clears the current section and the units, so both are set again before
        // printing.
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;
        Use_Units(kUnitsUS);
        Sec().i_Section_Type_Input = kRectangularConcrete;
        SectionWorkRecord.NumBars = c.bars;
        Print_Input_Bar_Table();
        EXPECT_EQ(Lines(Report).size(), c.lines);
        // Opens the report anew so that the next case starts with an empty one. Without this the
        // lines of both cases would be counted together.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    }
}

// --- Drilled shaft ----------------------------------------------------------

TEST_F(SectionDimensions, DrilledShaftUSWithBarsInACircle) {
    Use_Units(kUnitsUS);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kDrilledShaft;
    s.SectionLength = 360.0;
    s.SectionDiameter = 36.0;
    s.RebarCover = 3.0;
    s.AggregateSize = 0.75;
    s.CageOffset = 0.5;
    // Marks the bars as a circle, which is what brings in the cover, spacing and aggregate lines
    // expected below.
    Circle_Bars(12, 1.0);
    WorkingSectionRecord& w = SectionWorkRecord;
    w.RebarYieldStress = 60.0;
    w.RebarModulus = 29000.0;
    // The spacing is simply passed through to the report and does not have to fit the cage
    // geometry. It also gives the ratio 6.25 / 0.75 = 8.33, while the steel ratio is 100 x 12 /
    // 1017.876 = 1.18 percent.
    const double As = 12.0, spacing = 6.25;
    const double Ag = 0.25 * kPi * 36.0 * 36.0;  // 1017.876 in^2

    Print_Section_Dimensions(As, spacing);

    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile):",
        Dashes(56),
        "",
        Lbl("Length of Section") + "    30.00000 ft",
        Lbl("Shaft Diameter") + "    36.00000 in     ",
        Lbl("Concrete Cover Thickness") + "     3.00000 in     ",
        Lbl("Number of Reinforcing Bars") + "          12 bars   ",
        Lbl("Yield Stress of Reinforcing Bars") + "      60000. psi",
        Lbl("Modulus of Elasticity of Reinforcing Bars") + "   29000000. psi",
        Lbl("Gross Area of Shaft") + Num(Ag) + " sq. in.",
        Lbl("Total Area of Reinforcing Steel") + "    12.00000 sq. in.",
        Lbl("Area Ratio of Steel Reinforcement") + "        1.18 percent",
        Lbl("Edge-to-Edge Bar Spacing") + "     6.25000 in     ",
        Lbl("Maximum Concrete Aggregate Size") + "     0.75000 in     ",
        Lbl("Ratio of Bar Spacing to Aggregate Size") + "        8.33",
        Lbl("Offset of Center of Rebar Cage from Center of Pile") + "     0.50000 in     ",
    };
    EXPECT_EQ(Lines(Report), expected);
}

TEST_F(SectionDimensions, DrilledShaftLinesByBarPattern) {
    struct Case {
        const char* name;
        bool circle;
        double aggregate;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"bars in a circle with an aggregate size: cover, spacing, aggregate and ratio",
         true,
         0.75,
         {"Length of Section", "Shaft Diameter", "Concrete Cover Thickness", "Number of Reinforcing Bars",
          "Yield Stress of Reinforcing Bars", "Modulus of Elasticity of Reinforcing Bars", "Gross Area of Shaft",
          "Total Area of Reinforcing Steel", "Area Ratio of Steel Reinforcement", "Edge-to-Edge Bar Spacing",
          "Maximum Concrete Aggregate Size", "Ratio of Bar Spacing to Aggregate Size",
          "Offset of Center of Rebar Cage from Center of Pile"}},
        {"bars in a circle, aggregate size 0: only the ratio line is left out",
         true,
         0.0,
         {"Length of Section", "Shaft Diameter", "Concrete Cover Thickness", "Number of Reinforcing Bars",
          "Yield Stress of Reinforcing Bars", "Modulus of Elasticity of Reinforcing Bars", "Gross Area of Shaft",
          "Total Area of Reinforcing Steel", "Area Ratio of Steel Reinforcement", "Edge-to-Edge Bar Spacing",
          "Maximum Concrete Aggregate Size", "Offset of Center of Rebar Cage from Center of Pile"}},
        {"bars one by one: no cover, spacing, aggregate or ratio; the cage offset stays",
         false,
         0.75,
         {"Length of Section", "Shaft Diameter", "Number of Reinforcing Bars", "Yield Stress of Reinforcing Bars",
          "Modulus of Elasticity of Reinforcing Bars", "Gross Area of Shaft", "Total Area of Reinforcing Steel",
          "Area Ratio of Steel Reinforcement", "Offset of Center of Rebar Cage from Center of Pile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;
        Use_Units(kUnitsUS);
        PileSectionRecord& s = Sec();
        s.i_Section_Type_Input = kDrilledShaft;
        s.SectionLength = 120.0;
        s.SectionDiameter = 30.0;
        // The aggregate size is the divisor of the spacing ratio: 5.0 / 0.75 = 6.67 in the first
        // case. With 0 there is no ratio to print, so that line is dropped while the size itself
        // is still listed.
        s.AggregateSize = c.aggregate;
        Circle_Bars(8, 0.79);
        // Has to follow Circle_Bars, which sets the flag to true; the other way round, the case
        // with bars one by one would print as a circle.
        SectionWorkRecord.b_RebarInCircle = c.circle;
        Print_Section_Dimensions(8 * 0.79, 5.0);
        const std::vector<std::string> lines = Lines(Report);
        EXPECT_EQ(Value_Labels(lines), c.labels);
        // The label list skips lines without a value, so the total is checked as well. It shows
        // that nothing but the four heading lines stands beside the labelled ones.
        EXPECT_EQ(lines.size(), c.labels.size() + 4);  // empty line, title, rule, empty line
        // Empties the report for the next bar pattern, whose line count would otherwise include
        // this one.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    }
}

// --- Drilled shaft with permanent casing ------------------------------------

TEST_F(SectionDimensions, CasedShaftSIPrintsCasingStressesInFormT) {
    Use_Units(kUnitsSI);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kShaftWithCasing;
    s.SectionLength = 15.0;
    s.SectionDiameter = 0.9;
    s.CasingThickness = 0.0125;
    s.RebarCover = 0.075;
    s.AggregateSize = 0.02;
    // An offset of zero is still printed, and the number field writes it as 0.0000 with four
    // decimals where nonzero lengths such as 0.07500 have five.
    s.CageOffset = 0.0;
    Circle_Bars(10, 0.0005);
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CasingThickness = 0.0125;
    w.CasingYieldStress = 240000.0;
    w.CasingModulus = 200000000.0;
    w.RebarYieldStress = 420000.0;
    w.RebarModulus = 200000000.0;
    const double As = 0.005, spacing = 0.18;
    const double D = 0.9, Di = 0.9 - 2 * 0.0125;  // 0.875 m inside
    const double Acas = kPi / 4.0 * (D * D - Di * Di);
    const double Icas = kPi / 64.0 * (std::pow(D, 4) - std::pow(Di, 4));
    // Net concrete is the full circle less casing and bars: 0.636173 - 0.034852 - 0.005 = 0.596321
    // m^2. The steel ratio is taken over this net area and not over the gross one: 100 x 0.039852
    // / 0.596321 = 6.68 percent.
    const double Ac = kPi / 4.0 * D * D - Acas - As;
    const double Ast = Acas + As;

    Print_Section_Dimensions(As, spacing);

    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
        Dashes(78),
        "",
        Lbl("Length of Section") + "    15.00000 m",
        Lbl("Outer Diameter of Casing") + "     0.90000 m      ",
        Lbl("Concrete Cover Thickness Inside Casing") + "     0.07500 m      ",
        Lbl("Casing Wall Thickness") + "     0.01250 m      ",
        Lbl("Moment of Inertia of Steel Casing") + Num(Icas) + " m^4    ",
        Lbl("Yield Stress of Casing") + "     240000.  kPa",
        Lbl("Elastic Modulus of Casing") + "  200000000.  kPa",
        Lbl("Number of Reinforcing Bars") + "          10 bars   ",
        Lbl("Area of Single Reinforcing Bar") + Num(0.0005) + " sq. m  ",
        Lbl("Edge-to-Edge Bar Spacing") + "     0.18000 m      ",
        Lbl("Maximum Concrete Aggregate Size") + "     0.02000 m      ",
        Lbl("Ratio of Bar Spacing to Aggregate Size") + "        9.00",
        Lbl("Offset of Center of Rebar Cage from Center of Pile") + "      0.0000 m      ",
        Lbl("Yield Stress of Reinforcing Bars") + "     420000. kPa    ",
        Lbl("Modulus of Elasticity of Reinforcing Bars") + "  200000000. kPa    ",
        Lbl("Area of Concrete") + Num(Ac) + " sq. m  ",
        Lbl("Cross-sectional Area of Steel Casing") + Num(Acas) + " sq. m  ",
        Lbl("Area of All Steel (Casing and Bars)") + Num(Ast) + " sq. m  ",
        Lbl("Area Ratio of All Steel") + F(100.0 * Ast / Ac, 12, 2) + " percent",
    };
    EXPECT_EQ(Lines(Report), expected);
    EXPECT_NEAR(Acas, 0.034852, 1e-6);  // pi (0.9^2 - 0.875^2) / 4
}

TEST_F(SectionDimensions, CasedShaftUSPrintsCasingStressesInPsi) {
    Use_Units(kUnitsUS);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kShaftWithCasing;
    s.SectionLength = 120.0;
    s.SectionDiameter = 36.0;
    s.CasingThickness = 0.5;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.CasingThickness = 0.5;
    w.CasingYieldStress = 36.0;
    w.CasingModulus = 29000.0;
    w.NumBars = 0;  // without bars the single-bar, offset and bar stress lines stay
    // The circle flag is still false after the reset, so the block has no cover, spacing or
    // aggregate line, as the label list below shows.
    Print_Section_Dimensions(0.0, 0.0);
    const std::vector<std::string> lines = Lines(Report);
    // These line checks fix the scaling, 36 ksi to 36000 psi and 29000 ksi to 29000000 psi,
    // wherever the lines stand. The label list further down fixes the order.
    EXPECT_TRUE(test::Has_Line(lines, Lbl("Yield Stress of Casing") + "      36000. psi"));
    EXPECT_TRUE(test::Has_Line(lines, Lbl("Elastic Modulus of Casing") + "   29000000. psi"));
    EXPECT_TRUE(test::Has_Line(lines, Lbl("Number of Reinforcing Bars") + "           0 bars   "));
    const std::vector<std::string> labels = Value_Labels(lines);
    const std::vector<std::string> expected = {
        "Length of Section", "Outer Diameter of Casing", "Casing Wall Thickness", "Moment of Inertia of Steel Casing",
        "Yield Stress of Casing", "Elastic Modulus of Casing", "Number of Reinforcing Bars",
        "Area of Single Reinforcing Bar", "Offset of Center of Rebar Cage from Center of Pile",
        "Yield Stress of Reinforcing Bars", "Modulus of Elasticity of Reinforcing Bars", "Area of Concrete",
        "Cross-sectional Area of Steel Casing", "Area of All Steel (Casing and Bars)", "Area Ratio of All Steel"};
    EXPECT_EQ(labels, expected);
}

// --- Drilled shaft with casing and core -------------------------------------

TEST_F(SectionDimensions, CasingAndCoreSIFilledAndVoid) {
    struct Case {
        const char* name;
        bool filled;
        const char* title;
        const char* note;
    };
    // The two titles have the same length because "Filled" and "Hollow" both have six letters, so
    // one rule of 84 dashes serves both.
    const Case cases[] = {
        {"filled core: the core steel is taken from the concrete", true,
         "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
         "Note that the core is assumed to be filled with concrete"},
        {"void core: the whole core circle is taken from the concrete", false,
         "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
         "Note that the core is assumed to be void of concrete"},
    };
    const double D = 1.2, t = 0.02, Dk = 0.5, tk = 0.015, As = 10 * 0.00051, spacing = 0.3;
    // Each wall counts twice in a diameter: the casing is 1.16 m inside and the core 0.47 m.
    const double Di = D - 2 * t, Dki = Dk - 2 * tk;
    const double Acas = kPi / 4.0 * (D * D - Di * Di);
    const double Icas = kPi / 64.0 * (std::pow(D, 4) - std::pow(Di, 4));
    const double Ak = kPi / 4.0 * (Dk * Dk - Dki * Dki);
    const double Ik = kPi / 64.0 * (std::pow(Dk, 4) - std::pow(Dki, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;
        Use_Units(kUnitsSI);
        PileSectionRecord& s = Sec();
        s.i_Section_Type_Input = kShaftWithCasingAndCore;
        s.SectionLength = 20.0;
        s.SectionDiameter = D;
        s.CasingThickness = t;
        s.CoreDiameter = Dk;
        s.CoreThickness = tk;
        s.RebarCover = 0.1;
        s.AggregateSize = 0.025;
        s.CageOffset = 0.01;
        Circle_Bars(10, 0.00051);
        WorkingSectionRecord& w = SectionWorkRecord;
        // Decides the title, the closing note and which core area is deducted from the concrete.
        w.b_FillCoreWithConcrete = c.filled;
        w.CasingThickness = t;
        w.CoreOuterDiameter(1) = Dk;
        w.CoreSteelArea = Ak;
        w.CasingYieldStress = 240000.0;
        w.CasingModulus = 200000000.0;
        // The insert values of the working record are printed as those of the core. Its yield
        // stress differs from the casing's 240000 kPa, so a mix-up of the two lines would show.
        w.InsertYieldStress = 350000.0;
        w.InsertModulus = 200000000.0;
        w.RebarYieldStress = 420000.0;
        w.RebarModulus = 200000000.0;
        // Filled, only the core wall is deducted: 1.130973 - 0.074142 - 0.022855 - 0.0051 =
        // 1.028877 m^2. Void, the core circle of 0.196350 goes instead, leaving 0.855382 m^2; its
        // wall lies inside that circle and must not be deducted twice.
        const double Ac = c.filled ? kPi / 4.0 * D * D - Acas - Ak - As
                                   : kPi / 4.0 * D * D - kPi / 4.0 * Dk * Dk - Acas - As;
        // The core wall counts as steel in both cases. The sum is 0.102097 m^2, so the ratio is
        // 9.92 percent with a filled core and 11.94 percent with a void one.
        const double Ast = Acas + Ak + As;

        Print_Section_Dimensions(As, spacing);

        const std::vector<std::string> expected = {
            "",
            c.title,
            Dashes(84),
            "",
            Lbl("Length of Section") + "    20.00000 m",
            Lbl("Outside Diameter of Casing") + "     1.20000 m      ",
            Lbl("Concrete Cover Thickness Inside Casing") + "     0.10000 m      ",
            Lbl("Casing Wall Thickness") + "     0.02000 m      ",
            Lbl("Moment of Inertia of Steel Casing") + Num(Icas) + " m^4    ",
            Lbl("Outside Diameter of Core") + "     0.50000 m      ",
            Lbl("Core Wall Thickness") + "     0.01500 m      ",
            Lbl("Moment of Inertia of Steel Core") + Num(Ik) + " m^4    ",
            Lbl("Yield Stress of Casing") + "     240000. kPa    ",
            Lbl("Elastic Modulus of Casing") + "  200000000. kPa    ",
            Lbl("Yield Stress of Core") + "     350000. kPa    ",
            Lbl("Elastic Modulus of Core") + "  200000000. kPa    ",
            Lbl("Number of Reinforcing Bars") + "          10 bars   ",
            Lbl("Area of Single Reinforcing Bar") + Num(0.00051) + " sq. m  ",
            Lbl("Area of All Reinforcing Bars") + Num(As) + " sq. m  ",
            Lbl("Edge-to-Edge Bar Spacing") + "     0.30000 m      ",
            Lbl("Maximum Concrete Aggregate Size") + "     0.02500 m      ",
            Lbl("Ratio of Bar Spacing to Aggregate Size") + "       12.00",
            Lbl("Offset of Center of Rebar Cage from Center of Pile") + "     0.01000 m      ",
            Lbl("Yield Stress of Reinforcing Bars") + "     420000. kPa    ",
            Lbl("Modulus of Elasticity of Reinforcing Bars") + "  200000000. kPa    ",
            Lbl("Area of Concrete") + Num(Ac) + " sq. m  ",
            Lbl("Cross-sectional Area of Steel Casing") + Num(Acas) + " sq. m  ",
            Lbl("Cross-sectional Area of Steel Core") + Num(Ak) + " sq. m  ",
            Lbl("Area of All Steel (Casing, Core, and Bars)") + Num(Ast) + " sq. m  ",
            Lbl("Area Ratio of All Steel") + F(100.0 * Ast / Ac, 12, 2) + " percent",
            "",
            c.note,
        };
        EXPECT_EQ(Lines(Report), expected);
        // The exact comparison in the next case needs a report without this case's lines.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    }
}

TEST_F(SectionDimensions, CasingAndCoreWithoutBarsGoesFromTheBarCountToTheAreaOfConcrete) {
    Use_Units(kUnitsSI);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kShaftWithCasingAndCore;
    s.SectionLength = 10.0;
    s.SectionDiameter = 1.0;
    s.CasingThickness = 0.02;
    s.CoreDiameter = 0.4;
    s.CoreThickness = 0.0;  // a void without a steel wall
    WorkingSectionRecord& w = SectionWorkRecord;
    // The circle flag stays on although there are no bars. This shows that the count suppresses
    // the bar lines while the cover line depends on the flag.
    w.b_RebarInCircle = true;
    w.NumBars = 0;
    w.b_FillCoreWithConcrete = false;
    w.CoreSteelArea = 0.0;
    Print_Section_Dimensions(0.0, 0.0);
    const std::vector<std::string> lines = Lines(Report);
    const double Acas = kPi / 4.0 * (1.0 - 0.96 * 0.96);
    const double Ac = kPi / 4.0 - kPi / 4.0 * 0.16 - Acas;
    // Looks for the two lines directly after one another, so a bar line printed between them would
    // fail the test even though both are present.
    EXPECT_TRUE(test::Has_Block(lines, {Lbl("Number of Reinforcing Bars") + "           0 bars   ",
                                        Lbl("Area of Concrete") + Num(Ac) + " sq. m  "}));
    EXPECT_TRUE(test::Has_Line(lines, Lbl("Area Ratio of All Steel") + F(100.0 * Acas / Ac, 12, 2) + " percent"));
    // The cover line goes with the bar circle, whatever the count.
    EXPECT_TRUE(test::Has_Line(lines, Lbl("Concrete Cover Thickness Inside Casing") + "      0.0000 m      "));
}

// --- Steel pipe -------------------------------------------------------------

TEST_F(SectionDimensions, SteelPipeUSPrintsKsiAndItsPlasticModulus) {
    Use_Units(kUnitsUS);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kSteelPipe;
    s.SectionLength = 600.0;
    WorkingSectionRecord& w = SectionWorkRecord;
    // The pipe is described by the working record alone: its outer diameter is the section depth
    // and its wall the casing thickness. The stored section supplies just the type and the length.
    w.SectionDepth = 24.0;
    w.CasingThickness = 0.5;
    // This block keeps stresses in ksi, unlike the concrete blocks, which print psi. The value 36
    // therefore appears unscaled.
    w.CasingYieldStress = 36.0;
    w.CasingModulus = 29000.0;
    // Hand values for D = 24 in, Di = 23 in:
    const double A = kPi / 4.0 * (576.0 - 529.0);        // 36.913714 in^2
    const double I = kPi / 64.0 * (331776.0 - 279841.0);  // 2549.353350 in^4
    // The plastic modulus of a ring is (D^3 - Di^3) / 6, here with 24^3 and 23^3. Multiplied by 36
    // ksi it gives the plastic moment of 9942 in-kip.
    const double Z = (13824.0 - 12167.0) / 6.0;           // 276.16667 in^3

    Print_Section_Dimensions(0.0, 0.0);

    const std::vector<std::string> expected = {
        "",
        "Dimensions and Properties of Steel Pipe Pile:",
        Dashes(45),
        "",
        Lbl("Length of Section") + "    50.00000 ft",
        Lbl("Outer Diameter of Pipe") + "    24.00000 in     ",
        Lbl("Pipe Wall Thickness") + "     0.50000 in     ",
        Lbl("Yield Stress of Pipe") + "    36.00000 ksi    ",
        Lbl("Elastic Modulus") + "      29000. ksi    ",
        Lbl("Cross-sectional Area") + "    36.91371 sq. in.",
        Lbl("Moment of Inertia") + "  2549.35335 in^4   ",
        Lbl("Elastic Bending Stiffness") + Num(29000.0 * I) + " kip-in^2",
        Lbl("Plastic Modulus, Z") + "   276.16667 in^3",
        Lbl("Plastic Moment Capacity = Fy Z") + "  9942.00000 in-kip",
    };
    EXPECT_EQ(Lines(Report), expected);
    // Pins the layout of a large value: the number field drops the decimals and keeps the point so
    // that eight digits fit its twelve columns.
    EXPECT_EQ(Num(29000.0 * I), "   73931247.");  // 29000 x 2549.35335
    EXPECT_NEAR(A, 36.913714, 1e-6);
    EXPECT_NEAR(36.0 * Z, 9942.0, 1e-9);
}

TEST_F(SectionDimensions, SteelPipeSIUsesTheSectionTexts) {
    Use_Units(kUnitsSI);
    PileSectionRecord& s = Sec();
    s.i_Section_Type_Input = kSteelPipe;
    s.SectionLength = 12.0;
    WorkingSectionRecord& w = SectionWorkRecord;
    w.SectionDepth = 0.6;
    w.CasingThickness = 0.01;
    w.CasingYieldStress = 250000.0;
    w.CasingModulus = 200000000.0;
    const double Di = 0.58;
    const double I = kPi / 64.0 * (std::pow(0.6, 4) - std::pow(Di, 4));
    // 0.216 is 0.6 cubed. The result is 0.020888 / 6 = 0.00348133 m^3, which at 250000 kPa gives a
    // plastic moment of 870.33 kN-m.
    const double Z = (0.216 - Di * Di * Di) / 6.0;
    Print_Section_Dimensions(0.0, 0.0);
    const std::vector<std::string> lines = Lines(Report);
    // The same fourteen lines as in US units; only the unit texts and numbers change. The indexed
    // reads below rely on this count.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[7], Lbl("Yield Stress of Pipe") + "     250000. kPa    ");
    EXPECT_EQ(lines[11], Lbl("Elastic Bending Stiffness") + Num(200000000.0 * I) + " kN-m^2");
    EXPECT_EQ(lines[12], Lbl("Plastic Modulus, Z") + Num(Z) + " m^3");
    EXPECT_EQ(lines[13], Lbl("Plastic Moment Capacity = Fy Z") + Num(250000.0 * Z) + " kN-m");
}

// --- Prestressed piles ------------------------------------------------------

TEST_F(SectionDimensions, PrestressedBlocksByShape) {
    struct Case {
        const char* name;
        int type;
        int units;
        std::vector<std::string> expected;
    };
    // Both texts stand for the same 480 in. The circular shapes print the length in the wider
    // field with five decimals, the square and octagonal ones in the narrower field with three.
    const std::string in_ft = Lbl("Length of Section") + "    40.000 ft";   // field of 10
    const std::string in_ft12 = Lbl("Length of Section") + "    40.00000 ft";  // field of 12
    const std::vector<Case> cases = {
        {"circular solid, US: empty line after the diameter",
         kCircularSolidPrestressed,
         kUnitsUS,
         {"", "Dimensions and Properties of Circular Prestressed Pile:", Dashes(55), "", in_ft12,
          Lbl("Diameter") + "    24.000 in", ""}},
        {"circular solid, SI: metres",
         kCircularSolidPrestressed,
         kUnitsSI,
         {"", "Dimensions and Properties of Circular Prestressed Pile:", Dashes(55), "",
          Lbl("Length of Section") + "    12.00000 m", Lbl("Diameter") + "     0.600 m", ""}},
        {"circular hollow: the inside diameter is the working core's",
         kCircularHollowPrestressed,
         kUnitsUS,
         {"", "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", Dashes(67), "", in_ft12,
          Lbl("Outside Diameter") + "    24.000 in", Lbl("Inside Diameter") + "    14.000 in", ""}},
        {"square solid: title and rule in one layout, no empty line first; units in A4",
         kSquareSolidPrestressed,
         kUnitsUS,
         {"Dimensions of Square Prestressed Pile Section:", Dashes(46), "", in_ft, Lbl("Pile Width") + "    24.000  in",
          Lbl("Corner Chamfer") + "     0.750  in", ""}},
        {"square hollow",
         kSquareHollowPrestressed,
         kUnitsUS,
         {"", "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", Dashes(78), "", in_ft,
          Lbl("Pile Width") + "    24.000 in", Lbl("Corner Chamfer") + "     0.750 in", "",
          Lbl("Inside Void Diameter") + "    12.000 in"}},
        {"octagonal solid",
         kOctagonalSolidPrestressed,
         kUnitsUS,
         {"", "Dimensions and Properties of Octagonal Prestressed Pile:", Dashes(56), "", in_ft,
          Lbl("Pile Width") + "    24.000 in"}},
        {"octagonal hollow",
         kOctagonalHollowPrestressed,
         kUnitsUS,
         {"", "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", Dashes(81), "", in_ft,
          Lbl("Pile Width") + "    24.000 in", Lbl("Inside Void Diameter") + "    12.000 in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;
        Use_Units(c.units);
        PileSectionRecord& s = Sec();
        s.i_Section_Type_Input = c.type;
        const bool us = c.units == kUnitsUS;
        s.SectionLength = us ? 480.0 : 12.0;
        s.SectionDiameter = us ? 24.0 : 0.6;
        // Chamfer and void are set for each shape, so the expected blocks also show that a shape
        // without them does not print them.
        s.CornerChamfer = 0.75;
        s.VoidDiameter = 12.0;
        // The circular hollow pile prints this 14.0 as its inside diameter, while the square and
        // octagonal hollow piles print the stored void of 12.0. With equal values the two sources
        // could not be told apart.
        SectionWorkRecord.CoreOuterDiameter(1) = 14.0;  // the stage's copy of the void, told apart here
        Print_Section_Dimensions(0.0, 0.0);
        EXPECT_EQ(Lines(Report), c.expected);
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    }
}

TEST_F(SectionDimensions, SectionsWithoutACrossSectionHaveNoBlock) {
    // The report is not reopened between these types; one check at the end shows that none of the
    // calls in this test wrote a line.
    for (int type : {kElasticSection, kElasticPlasticSection, kUserCurvesSection, kMicropile}) {
        SCOPED_TRACE(type);
        Use_Units(kUnitsUS);
        Sec().i_Section_Type_Input = type;
        Sec().SectionLength = 120.0;
        // The steel area and spacing are not zero, so an empty report cannot be put down to empty
        // input.
        Print_Section_Dimensions(1.0, 1.0);
    }
    RunStatus.i_Current_Section = 0;  // no current section: nothing either
    // A type that does have a block, so the missing current section is what keeps the report
    // empty.
    Sec().i_Section_Type_Input = kDrilledShaft;
    Print_Section_Dimensions(1.0, 1.0);
    Print_Input_Bar_Table();
    EXPECT_TRUE(Lines(Report).empty());
}

// --- Ratios over an area of 0 -----------------------------------------------

TEST_F(SectionDimensions, RatiosOverAnAreaOfZeroPrintZero) {
    struct Case {
        const char* name;
        int type;
        double diameter, wall, width;
        double fc;
        std::string line;
    };
    // The first and third rows divide the steel area by a gross area of 0, and the second takes
    // the root of a negative strength. In the last, a 12 in wall in a 24 in pipe fills the whole
    // circle, so the concrete left over is 0. Each is expected to print 0 in the field's usual
    // layout.
    const Case cases[] = {
        {"rectangle of width 0", kRectangularConcrete, 0.0, 0.0, 0.0, 4.0,
         Lbl("Area Ratio of Steel Reinforcement") + "      0.0000 percent"},
        {"rectangle with a negative f'c: modulus of rupture 0", kRectangularConcrete, 0.0, 0.0, 12.0, -4.0,
         Lbl("Modulus of Rupture of Concrete") + "      0.0000 psi"},
        {"shaft of diameter 0", kDrilledShaft, 0.0, 0.0, 0.0, 4.0,
         Lbl("Area Ratio of Steel Reinforcement") + "        0.00 percent"},
        {"casing wall of half the diameter, no bars: no concrete", kShaftWithCasing, 24.0, 12.0, 0.0, 4.0,
         Lbl("Area Ratio of All Steel") + "        0.00 percent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All_Records();
        RunStatus.i_Current_Section = 2;
        Use_Units(kUnitsUS);
        PileSectionRecord& s = Sec();
        s.i_Section_Type_Input = c.type;
        s.SectionDiameter = c.diameter;
        s.CasingThickness = c.wall;
        s.RectDepth = 12.0;
        s.RectWidth = c.width;
        SectionWorkRecord.ConcreteStrength = c.fc;
        // The cased section gets no bars, and no steel area below, because any bar area would make
        // the remaining concrete negative instead of 0.
        SectionWorkRecord.NumBars = c.type == kShaftWithCasing ? 0 : 4;
        const double As = c.type == kShaftWithCasing ? 0.0 : 1.0;
        Print_Section_Dimensions(As, 0.0);
        const std::vector<std::string> lines = Lines(Report);
        EXPECT_TRUE(test::Has_Line(lines, c.line));
        // Goes through the whole block, since an undefined value could turn up in a line other
        // than the one the case names.
        for (const std::string& l : lines) EXPECT_EQ(l.find("Not-a-Number"), std::string::npos) << l;
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    }
}

}  // namespace
}  // namespace tovak
