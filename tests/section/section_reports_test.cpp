// Section reports: the concrete properties (US psi and SI), the column
// headings of the moment-curvature tables by kind, reinforcement and units,
// the run-message definitions, the bar table with its zero coordinates,
// spacing and ratio lines, and the strand details with the strands they
// install in the working section.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_labels.h"
#include "engine/report/unit_labels.h"
#include "section/analyze_pile_section.h"
#include "section/material_laws.h"
#include "section/section_reports.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

// A label line of the report: the label, blanks up to column 55, "= ".
std::string Label(const std::string& text) { return text + std::string(55 - text.size(), ' ') + "= "; }

// Texts placed at given columns (1-based), blanks between them.
std::string At(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string line;
    for (const auto& [column, text] : texts) {
        // Pads the line with blanks to the character before the given column. After "  No." (5
        // characters), a text at column 12 grows the line to 11 and then starts at 12. The pairs
        // must come in rising column order, because resize also shortens: a column already passed
        // would cut off text placed earlier.
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

// The column headings, as the tables print them.
const std::vector<std::string> kH8US = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel    Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress     Msg",
    "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "
    "ksi           ksi           ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- -------------  ---  ",
};
// The SI heading differs from the US one in more than the unit names: its units line ends with one
// blank fewer, and its rule stops at the last dash where the US rule runs on for two blanks. Lines
// are compared whole, so these trailing blanks matter.
const std::vector<std::string> kH8SI = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel    Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress     Msg",
    "     rad/m         kN-m          kN-m2           m            m/m           m/m           "
    "kPa           kPa          ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- -------------  ---",
};
// A casing adds a ninth numeric column between the steel stress and the run message. The US rule
// stops at its last dash here, without the two trailing blanks of kH8US.
const std::vector<std::string> kH9US = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel     Max Casing   Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress        Stress     Msg",
    "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "
    "ksi           ksi           ksi          ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- ------------- -------------  ---",
};
// With a casing, the US and SI headings differ in the units line only; the titles and the rule are
// the same text.
const std::vector<std::string> kH9SI = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel     Max Casing   Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress        Stress     Msg",
    "     rad/m         kN-m          kN-m2           m            m/m           m/m           "
    "kPa           kPa           kPa          ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- ------------- -------------  ---",
};
// A core adds its stress as the tenth numeric column, after the casing stress, so the run message
// moves one column further right than in the casing tables.
const std::vector<std::string> kH10US = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel     Max Casing    Max Core     Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress        Stress        Stress     Msg",
    "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "
    "ksi           ksi           ksi           ksi          ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- ------------- ------------- -------------  ---",
};
const std::vector<std::string> kH10SI = {
    "    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
    "Concrete   Max Steel     Max Casing    Max Core     Run",
    "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        S"
    "tress        Stress        Stress        Stress     Msg",
    "     rad/m         kN-m          kN-m2           m            m/m           m/m           "
    "kPa           kPa           kPa           kPa          ",
    " ------------- ------------- ------------- ------------- ------------- ------------- -----"
    "-------- ------------- ------------- -------------  ---",
};
// The steel pipe has no concrete or bars to tell apart: the four common columns are followed by
// one total stress, with no strain columns.
const std::vector<std::string> kH5US = {
    "    Bending       Bending       Bending       Depth to     Max Total    Run",
    "   Curvature      Moment       Stiffness       N Axis        Stress     Msg",
    "    rad/in.       in-kip        kip-in2          in           ksi          ",
    " ------------- ------------- ------------- ------------- -------------  ---",
};
const std::vector<std::string> kH5SI = {
    "    Bending       Bending       Bending       Depth to     Max Total    Run",
    "   Curvature      Moment       Stiffness       N Axis        Stress     Msg",
    "     rad/m         kN-m          kN-m2           m            kPa          ",
    " ------------- ------------- ------------- ------------- -------------  ---",
};
// A square pile with strands: the units line has one trailing blank fewer
// and the rule ends at its "---".
const std::vector<std::string> kSquareStrandsUS = {
    kH8US[0],
    kH8US[1],
    kH8US[2].substr(0, kH8US[2].size() - 1),
    kH8US[3].substr(0, kH8US[3].size() - 2),
};

// Fixture for functions that read global records and write to the report channel. The base class
// supplies the channel, the temporary directory dir_ and Lines(), which gives back what was
// written. A test fills the records, calls one print function and compares the lines, and for
// strands also the working section.
class SectionReports : public test::OutputChannelsTest {
protected:
    // Clears the global records before each test, so that nothing set by an earlier test reaches
    // the next one. The section number is set after the reset, so the reset cannot overwrite it;
    // the strand tests then fill entry 1 of the section table, the section made current here.
    void SetUp() override {
        test::OutputChannelsTest::SetUp();
        Reset_All_Records();
        RunStatus.i_Current_Section = 1;
    }
    // The section units and labels the section stage sets.
    static void Set_Units(int units) {
        // The units code goes into the run options before the labels are made: Set_Unit_Texts
        // takes no argument, so whatever it needs must already stand in the shared records.
        RunOptions.IUNITS = units;
        Set_Unit_Labels(units);
        Set_Unit_Texts();
    }
    // A concrete section of f'c = 4 ksi (27579.03 kPa in SI) with its
    // constants as the set-up computes them.
    static void Set_Concrete(int units, int reinforcement) {
        WorkingSectionRecord& w = SectionWorkRecord;
        Set_Units(units);
        w.i_Pile_Section_Type = kKindRoundPile;
        w.i_Concrete_Model = kParabolicConcrete;
        w.i_Reinforcement_Type = reinforcement;
        // The same physical strength in both systems: 4 ksi x 6894.757 kPa/ksi = 27579.03 kPa. The
        // strain results therefore do not depend on the units, and both property tests expect
        // 0.00189 at peak stress.
        w.ConcreteStrength = units == kUnitsSI ? 4.0 * kKpaPerKsi : 4.0;
        w.AggregateSize = units == kUnitsSI ? 0.019 : 0.75;
        // Comes last because it derives the constants from what was stored above. The
        // reinforcement code matters as well as the strength: the expected modulus of rupture uses
        // the factor 7.5 with reinforcing bars and 4 with strands.
        Set_Concrete_Parameters(kParabolicConcrete);
    }
};

// ---- Concrete properties -------------------------------------------------

TEST_F(SectionReports, ConcretePropertiesInPsiForUSSections) {
    // Ordinary bars select the 7.5 sqrt(f'c) rupture modulus and the plain "Modulus of Rupture of
    // Concrete" label; the SI test below takes the prestressed branch.
    Set_Concrete(kUnitsUS, kReinforcingBars);
    Print_Concrete_Properties();
    const std::vector<std::string> lines = Lines(Report);
    // Ec = 57 sqrt(4000 psi) ksi = 3604996.5 psi; fr = -7.5 sqrt(4000) psi
    // with the single-precision 0.0075 (-474.34164 against -474.34165);
    // eps0 = 1.7 f'c / Ec; eps_cr = -eps0 (1 - sqrt(1 + fr / f'c)).
    const std::vector<std::string> expected = {
        "",
        "Concrete Properties:",
        "--------------------",
        "",
        Label("Compressive Strength of Concrete") + "  4000.00000 psi",
        Label("Modulus of Elasticity of Concrete") + "    3604997. psi",
        Label("Modulus of Rupture of Concrete") + "  -474.34164 psi",
        Label("Compression Strain at Peak Stress") + "     0.00189",
        Label("Tensile Strain at Fracture of Concrete") + "  -0.0001154",
        Label("Maximum Coarse Aggregate Size") + "     0.75000 in     ",
    };
    EXPECT_EQ(lines, expected);
    // Recomputes the printed value from the formula, independently of the text above. A label line
    // has its value from position 57 on (55 columns and "= "), in a field of 12. The tolerance of
    // 1e-4 lets through the last-digit difference caused by the single-precision factor.
    EXPECT_NEAR(std::stod(lines[6].substr(57, 12)), -7.5 * std::sqrt(4000.0), 1e-4);
    // Ec is in ksi here, so f'c enters as 4.0: eps0 = 6.8 / 3604.9965 = 0.0018863.
    const double Ec = 57.0 * std::sqrt(4000.0), eps0 = 1.7 * 4.0 / Ec;
    // With fr / f'c = -0.474342 / 4 = -0.118585 the root is 0.938837, so the strain is -0.0018863
    // x 0.061163 = -0.00011537. The report rounds this to -0.0001154, which is 3e-8 away and
    // inside the tolerance.
    EXPECT_NEAR(std::stod(lines[8].substr(57)), -eps0 * (1.0 - std::sqrt(1.0 + (-7.5 * std::sqrt(4000.0) / 1000.0) / 4.0)),
                1e-7);
}

TEST_F(SectionReports, ConcretePropertiesOfSISectionsKeepTheirUnitsAndLabel) {
    // The strand code makes this a prestressed section, which changes both the rupture factor and
    // the label of that line.
    Set_Concrete(kUnitsSI, kStrand270);
    Print_Concrete_Properties();
    const std::vector<std::string> lines = Lines(Report);
    // 4 ksi in kPa; Ec and fr = -4 sqrt(4000 psi) of a prestressed section
    // back in kPa, each followed by the section's 8-character stress label.
    const std::vector<std::string> expected = {
        "",
        "Concrete Properties:",
        "--------------------",
        "",
        Label("Compressive Strength of Concrete") + "      27579. kPa    ",
        Label("Modulus of Elasticity of Concrete") + "   24855576. kPa    ",
        Label("Modulus of Rupture of Prestressed Concrete") + " -1744.25105 kPa    ",
        Label("Compression Strain at Peak Stress") + "     0.00189",
        Label("Tensile Strain at Fracture of Concrete") + "  -0.0000606",
        Label("Maximum Coarse Aggregate Size") + "     0.01900 m      ",
    };
    EXPECT_EQ(lines, expected);
    // The formula works in psi, so the root is taken of 4000 psi and the result converted:
    // -252.982 psi = -0.252982 ksi, times 6894.757 gives about -1744.251 kPa. Taking the root of
    // the kPa value directly would give another number, since the formula is not free of units.
    EXPECT_NEAR(std::stod(lines[6].substr(57, 12)), -4.0 * std::sqrt(4000.0) / 1000.0 * kKpaPerKsi, 1e-2);
}

TEST_F(SectionReports, ConcreteOtherThanTheParabolicModelGetsTheHeadingOnly) {
    Set_Concrete(kUnitsUS, kReinforcingBars);
    // The model code is changed only after the constants were computed, so valid properties are
    // still in the record. The missing property lines can then come only from the model code.
    SectionWorkRecord.i_Concrete_Model = kNoConcrete;
    Print_Concrete_Properties();
    EXPECT_EQ(Lines(Report), (std::vector<std::string>{"", "Concrete Properties:", "--------------------", ""}));
}

TEST_F(SectionReports, SteelPipePileGetsNoConcreteBlock) {
    Set_Concrete(kUnitsUS, kNoReinforcement);
    // The record still holds the parabolic model and its constants, so the empty report is not due
    // to absent concrete. Unlike the case above, not even the block heading is written.
    SectionWorkRecord.i_Pile_Section_Type = kKindSteelPipePile;
    Print_Concrete_Properties();
    EXPECT_TRUE(Lines(Report).empty());
}

// ---- Headings of the moment-curvature tables -----------------------------

TEST_F(SectionReports, ThrustLineAndColumnHeadingByKindReinforcementAndUnits) {
    struct Case {
        const char* name;
        int kind, reinforcement, units;
        const std::vector<std::string>* heading;  // null: no column heading
    };
    // A column heading appears only where kind, reinforcement and units all fit. The rows with
    // null change one of these from a combination that has a heading: a hollow square has one with
    // strands but not with ordinary bars, a casing with bars but not with strands. The kind
    // constants do not match the shape in the case name everywhere, so take the pairing from the
    // rows and not from the constant names.
    const Case cases[] = {
        {"drilled shaft with bars, US", kKindRoundPile, kReinforcingBars, kUnitsUS, &kH8US},
        {"drilled shaft with bars, SI", kKindRoundPile, kReinforcingBars, kUnitsSI, &kH8SI},
        {"round prestressed pile, US", kKindRoundPile, kStrand270, kUnitsUS, &kH8US},
        {"square pile with bars, SI", kKindSquarePile, kReinforcingBars, kUnitsSI, &kH8SI},
        {"square pile with strands, US", kKindSquarePile, kStrand250, kUnitsUS, &kSquareStrandsUS},
        {"square pile with strands, SI", kKindSquarePile, kStrand250, kUnitsSI, &kH8SI},
        {"hollow square with strands, US", kKindSquarePileWithCore, kStrand270, kUnitsUS, &kH8US},
        {"hollow round with strands, SI", kKindShaftWithPipeInsert, kStrand300, kUnitsSI, &kH8SI},
        {"octagon with strands, US", kKindNoncircularShaft, kSmoothBars145, kUnitsUS, &kH8US},
        {"hollow octagon with strands, SI", kKindCompositeShaft, kDeformedBars, kUnitsSI, &kH8SI},
        {"shaft with casing, US", kKindShaftWithCasing, kReinforcingBars, kUnitsUS, &kH9US},
        {"shaft with casing, SI", kKindShaftWithCasing, kReinforcingBars, kUnitsSI, &kH9SI},
        {"shaft with casing and core, US", kKindShaftWithCasingAndCore, kReinforcingBars, kUnitsUS, &kH10US},
        {"shaft with casing and core, SI", kKindShaftWithCasingAndCore, kNoReinforcement, kUnitsSI, &kH10SI},
        {"steel pipe pile, US", kKindSteelPipePile, kNoReinforcement, kUnitsUS, &kH5US},
        {"steel pipe pile, SI", kKindSteelPipePile, kNoReinforcement, kUnitsSI, &kH5SI},
        {"drilled shaft without reinforcement", kKindRoundPile, kNoReinforcement, kUnitsUS, nullptr},
        {"hollow square with bars", kKindSquarePileWithCore, kReinforcingBars, kUnitsUS, nullptr},
        {"shaft with casing and strands", kKindShaftWithCasing, kStrand270, kUnitsUS, nullptr},
        {"shaft with an H-pile", kKindShaftWithHPile, kReinforcingBars, kUnitsUS, nullptr},
        {"shaft with casing and H-pile", kKindShaftWithCasingAndHPile, kReinforcingBars, kUnitsSI, nullptr},
        {"general units", kKindRoundPile, kReinforcingBars, kUnitsGeneral, nullptr},
        {"general units in a fresh process", kKindRoundPile, kReinforcingBars, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the global records, so each starts from cleared ones; otherwise labels
        // and codes of the case before could decide the result.
        Reset_All_Records();
        // Each case compares the complete report, so the channel is opened anew to leave the lines
        // of the previous case out.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        Set_Units(c.units);
        WorkingSectionRecord& w = SectionWorkRecord;
        // Set after the units so that this label stands. Units other than SI take the kips label
        // here, general units included, so two forms of the thrust line are enough for all cases.
        w.SectionForceLabel = c.units == kUnitsSI ? " kN     " : " kips   ";
        w.i_Pile_Section_Type = c.kind;
        w.i_Reinforcement_Type = c.reinforcement;
        w.SectionThrust(1) = 0.0;
        w.SectionThrust(2) = -250.5;
        // The second thrust is current and differs from the first in value and sign. A header that
        // read the first entry would print 0.000 instead of -250.500.
        w.i_Current_Thrust = 2;
        int mode = 1;
        Print_Moment_Curvature_Header(mode);
        std::vector<std::string> expected = {
            "", "", c.units == kUnitsSI ? "Axial Thrust Force =   -250.500 kN    " : "Axial Thrust Force =   -250.500 kips  ",
            ""};
        // Without a heading the report stops after the thrust block: two blank lines, the thrust
        // and one more blank line are still written.
        if (c.heading) expected.insert(expected.end(), c.heading->begin(), c.heading->end());
        EXPECT_EQ(Lines(Report), expected);
    }
}

TEST_F(SectionReports, ModeZeroWritesTheThrustLineAndModeTwoOnlyTheColumnHeading) {
    Set_Units(kUnitsUS);
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Pile_Section_Type = kKindRoundPile;
    w.i_Reinforcement_Type = kReinforcingBars;
    w.i_Current_Thrust = 1;
    w.SectionThrust(1) = 100.0;
    int mode = 0;
    Print_Moment_Curvature_Header(mode);
    mode = 2;
    Print_Moment_Curvature_Header(mode);
    std::vector<std::string> expected = {"", "", "Axial Thrust Force =    100.000 kips  ", ""};
    // The heading is expected twice in a row: mode 0 writes it below its thrust line, then mode 2
    // writes it again with no thrust line and no blank lines between.
    expected.insert(expected.end(), kH8US.begin(), kH8US.end());
    expected.insert(expected.end(), kH8US.begin(), kH8US.end());
    EXPECT_EQ(Lines(Report), expected);
}

// ---- Run-message definitions ---------------------------------------------

TEST_F(SectionReports, RunMessageDefinitionsOfConcreteSectionsAndOfThePipe) {
    struct Case {
        int kind, code;
        std::vector<std::string> expected;
    };
    // Code 1 prints the definitions and codes 0 and 2 print nothing, whatever the kind. The pipe
    // has its own short list, since messages about cracking and reinforcement do not apply to it.
    // The strings are compared exactly, including the blank that ends some of the wrapped lines.
    const Case cases[] = {
        {kKindRoundPile, 1,
         {"", "", "Definitions of Run Messages and Notes:", "--------------------------------------", "",
          "   C = concrete in section has cracked in tension.",
          "   Y = stress in reinforcing steel has reached yield stress.",
          "   T = ACI 318-08 criteria for tension-controlled section met, tensile strain in ",
          "       reinforcement exceeds 0.005 while simultaneously compressive strain in ",
          "       concrete more than than 0.003. See ACI 318-08, Section 10.3.4.",
          "   Z = depth of tensile zone in concrete section is less than 10 percent of section depth.", "",
          "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
          "Position of neutral axis is measured from edge of compression side of pile.",
          "Compressive stresses and strains are positive in sign.",
          "Tensile stresses and strains are negative in sign."}},
        {kKindSteelPipePile, 1,
         {"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."}},
        {kKindRoundPile, 0, {}},
        {kKindSteelPipePile, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.code);
        // A new report for each case; the two cases that expect no lines would otherwise find the
        // definitions of the cases before them.
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        SectionWorkRecord.i_Pile_Section_Type = c.kind;
        int code = c.code;
        Print_Run_Message_Definitions(code);
        EXPECT_EQ(Lines(Report), c.expected);
    }
}

// ---- Bar table -----------------------------------------------------------

const std::vector<std::string> kBarHeadingUS = {
    "Reinforcing Bar Dimensions and Positions Used in Computations:",
    "",
    "     Bar          Bar Diam.      Bar Area          X              Y     ",
    "    Number         inches         sq. in.        inches         inches  ",
    "  ----------     ----------     ----------     ----------     ----------",
};

// Bars of 1 in diameter (area 0.79) at (0.000005, 8), (0.00002, -8), (6, 0).
void Set_Three_Bars() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double xy[3][2] = {{0.000005, 8.0}, {0.00002, -8.0}, {6.0, 0.0}};
    w.NumBars = 3;
    // The bar tables of the record count from 1 and the local array from 0, hence the i - 1.
    for (int i = 1; i <= 3; ++i) {
        w.BarX(i) = xy[i - 1][0];
        w.BarY(i) = xy[i - 1][1];
        w.BarDiameter(i) = 1.0;
        w.BarArea(i) = 0.79;
    }
}

// A row of the bar table from its fields: the number in 7 columns, 8
// blanks, then four fields of 12 separated by 3 blanks.
std::string Bar_Row(const std::string& number, const std::string& diameter, const std::string& area,
                    const std::string& x, const std::string& y) {
    // Only the bar number is padded here. The other four texts must arrive already 12 characters
    // wide, or every later column shifts. The number may have at most 7 digits, because the count
    // of blanks is an unsigned difference. A full row is 7 + 8 + 4 x 12 + 3 x 3 = 72 characters.
    return std::string(7 - number.size(), ' ') + number + std::string(8, ' ') + diameter + "   " + area + "   " + x +
           "   " + y;
}

// Stands for a coordinate that is zero or treated as zero: bar 1 has X = 0.000005 and still prints
// this text.
const std::string kZero = "     0.00000";
const std::string kBar1 = Bar_Row("1", "     1.00000", "     0.79000", kZero, "     8.00000");
// The X of bar 2 is small but above the zero limit, so it is printed with seven decimals where
// larger values have five. With five decimals 0.00002 would keep a single significant digit.
const std::string kBar2 = Bar_Row("2", "     1.00000", "     0.79000", "   0.0000200", "    -8.00000");
const std::string kBar3 = Bar_Row("3", "     1.00000", "     0.79000", "     6.00000", kZero);
const std::string kSpacingLabel = "Minimum spacing between any two bars not equal to zero = ";
const std::string kRatioLabel = "Spacing to aggregate size ratio = ";

TEST_F(SectionReports, BarTableWithZeroCoordinatesSpacingAndRatio) {
    Set_Units(kUnitsUS);
    // The tiny X offsets also decide which pair is reported. Bars 1 and 3 are 10 - 3e-6 apart and
    // bars 2 and 3 are 10 - 1.2e-5 apart, so the second pair is closer by 9e-6. With both offsets
    // at zero the two pairs would tie.
    Set_Three_Bars();
    SectionWorkRecord.AggregateSize = 0.75;
    Print_Rebar_Table();
    const std::vector<std::string> lines = Lines(Report);
    std::vector<std::string> expected = kBarHeadingUS;
    // X of 0.000005 is not above 9.9999e-6: zero; 0.00002 is printed. Bars 2
    // and 3 are 10 - 1.2e-5 apart, centre to centre (a 6-8-10 triangle), so
    // their clear spacing is 9 - 1.2e-5, the smallest.
    const std::vector<std::string> rest = {
        kBar1,
        kBar2,
        kBar3,
        "",
        "",
        "NOTE: The positions of the above rebars were input by the user",
        "",
        kSpacingLabel + "     8.99999 inches between Bars 2 and 3",
        "",
        kRatioLabel + "    11.99998",
        "",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(lines, expected);
    // The clear spacing is the centre distance less one bar diameter: sqrt(5.99998^2 + 8^2) - 1 =
    // 8.999988, printed as 8.99999. It uses the stored X of 0.00002.
    const double s = std::hypot(6.0 - 0.00002, 8.0) - 1.0;
    EXPECT_NEAR(std::stod(lines[12].substr(kSpacingLabel.size(), 12)), s, 1e-5);
    // 8.999988 / 0.75 = 11.999984, printed as 11.99998. Dividing the rounded spacing 8.99999
    // instead would give 11.99999, so the ratio comes from the unrounded value.
    EXPECT_NEAR(std::stod(lines[14].substr(kRatioLabel.size())), s / 0.75, 1e-5);
}

TEST_F(SectionReports, ZeroCoordinateRuleAtItsThreshold) {
    Set_Units(kUnitsUS);
    WorkingSectionRecord& w = SectionWorkRecord;
    struct Case {
        double value;
        const char* field;
    };
    // The rule works on the magnitude, so both signs are tried on each side of the limit. The
    // limit itself still counts as zero, and a negative value treated as zero prints without a
    // minus sign.
    const Case cases[] = {
        {0.000005, "     0.00000"},   {-0.000005, "     0.00000"}, {double(9.9999e-6f), "     0.00000"},
        {0.00002, "   0.0000200"},    {-0.00002, "  -0.0000200"},  {0.0, "     0.00000"},
    };
    // Pins the limit as the single-precision number widened to double. It lies slightly below the
    // decimal 9.9999e-6, so the boundary case has to be built from the float constant: the plain
    // double literal would already be above the limit.
    EXPECT_EQ(double(9.9999e-6f), 9.999899702961557e-06);
    // One bar is enough, as only its row is examined.
    w.NumBars = 1;
    w.BarDiameter(1) = 1.0;
    w.BarArea(1) = 0.79;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        // The same value goes into X and Y, so that one row checks the rule for both coordinates.
        w.BarX(1) = c.value;
        w.BarY(1) = c.value;
        Print_Rebar_Table();
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[5], Bar_Row("1", "     1.00000", "     0.79000", c.field, c.field));
    }
}

TEST_F(SectionReports, OneBarHasNoSpacingLineAndAZeroAggregateNoRatioLine) {
    Set_Units(kUnitsUS);
    Set_Three_Bars();
    WorkingSectionRecord& w = SectionWorkRecord;
    // The ratio divides by the aggregate size, so a size of zero leaves the ratio line out. The
    // spacing line does not depend on it and stays, followed by its blank line.
    w.AggregateSize = 0.0;
    Print_Rebar_Table();
    std::vector<std::string> lines = Lines(Report);
    std::vector<std::string> expected = kBarHeadingUS;
    for (const std::string& l :
         {kBar1, kBar2, kBar3, std::string(), std::string(),
          std::string("NOTE: The positions of the above rebars were input by the user"), std::string(),
          kSpacingLabel + "     8.99999 inches between Bars 2 and 3", std::string()})
        expected.push_back(l);
    EXPECT_EQ(lines, expected);

    Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    // One bar makes no pair, so there is no spacing and therefore no ratio either, although the
    // aggregate size is set again. The other two bars are still in the tables; NumBars alone
    // decides how many are used.
    w.NumBars = 1;
    w.AggregateSize = 0.75;
    Print_Rebar_Table();
    expected = kBarHeadingUS;
    for (const std::string& l :
         {kBar1, std::string(), std::string(),
          std::string("NOTE: The positions of the above rebars were input by the user"), std::string()})
        expected.push_back(l);
    EXPECT_EQ(Lines(Report), expected);

    Open_Output_Channel(Report, (dir_.path() / "report.out").string());
    // With no bars the whole table is left out, its heading and the note on positions included.
    w.NumBars = 0;
    Print_Rebar_Table();
    EXPECT_TRUE(Lines(Report).empty());
}

TEST_F(SectionReports, BarsOnACircleInSIUnitsShowTheSingleBarArea) {
    Set_Units(kUnitsSI);
    WorkingSectionRecord& w = SectionWorkRecord;
    // This flag has two effects on the table: the area column takes SingleBarArea instead of each
    // bar's own area, and the note says that the positions were computed rather than input by the
    // user.
    w.b_RebarInCircle = true;
    w.SingleBarArea = 0.0005;
    w.AggregateSize = 0.02;
    w.NumBars = 2;
    for (int i = 1; i <= 2; ++i) {
        w.BarDiameter(i) = 0.025;
        w.BarArea(i) = 9.0;  // not printed: every bar has the single bar area
        w.BarX(i) = 0.0;
        w.BarY(i) = i == 1 ? 0.4 : -0.4;
    }
    Print_Rebar_Table();
    const std::vector<std::string> lines = Lines(Report);
    // 0.8 m apart, less one diameter: 0.775 m; ratio 38.75.
    const std::vector<std::string> expected = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         meters         sq. m.         meters         meters  ",
        "  ----------     ----------     ----------     ----------     ----------",
        Bar_Row("1", "     0.02500", "   0.0005000", kZero, "     0.40000"),
        Bar_Row("2", "     0.02500", "   0.0005000", kZero, "    -0.40000"),
        "",
        "",
        "NOTE: The positions of the above rebars were computed by Tovak",
        "",
        kSpacingLabel + "     0.77500 meters between Bars 1 and 2",
        "",
        kRatioLabel + "    38.75000",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(SectionReports, GeneralUnitsWriteTheRowsWithoutAHeading) {
    Set_Units(kUnitsGeneral);
    Set_Three_Bars();
    // No ratio line follows the spacing line, which makes the spacing line the last but one of the
    // report, as the check at the end expects.
    SectionWorkRecord.AggregateSize = 0.0;
    Print_Rebar_Table();
    const std::vector<std::string> lines = Lines(Report);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], kBar1);
    EXPECT_EQ(lines[2], kBar3);
    // The spacing in the length unit L of general units.
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2],
              kSpacingLabel + "     8.99999 L between Bars 2 and 3");
}

// ---- Strand details ------------------------------------------------------

TEST_F(SectionReports, StrandDetailsOfAutomaticallyPositionedPci270StrandsInUSUnits) {
    RunOptions.IUNITS = kUnitsUS;
    Set_Units(kUnitsUS);
    // Entry 1 is the section the fixture made current. The strand data are put in this table, not
    // in the working section, which the call below fills from it.
    PileSectionRecord& p = PileSectionTable.Section(1);
    p.i_Tendon_Kind = 1;
    p.i_Number_of_Strands = 4;
    p.StrandUltimateStrength = 270000.0;  // psi
    p.RebarModulus = 28500.0;
    p.StrandArea = 0.153;
    p.StrandCover = 3.0;
    // Automatic positioning changes only where the area comes from: StrandArea is used for each
    // strand. Coordinates and diameters are still read from the section's own tables, so they have
    // to be filled here.
    p.b_Autoposition_Strands = true;
    p.InitialPrestressForce = 120.0;
    p.PrestressLossFraction = 0.2;
    const double xy[4][2] = {{7.5, 0.0}, {0.0, 7.5}, {-7.5, 0.0}, {0.0, -7.5}};
    for (int i = 1; i <= 4; ++i) {
        p.BarDiameters(i) = 0.5;
        p.BarAreas(i) = 99.0;  // not used: automatic positions take the single-strand area
        p.BarX(i) = xy[i - 1][0];
        p.BarY(i) = xy[i - 1][1];
    }
    Print_Strand_Details();
    // The strand type texts bring their own "=", so the label is cut back to its 55 columns to
    // drop the usual "= ". With US units the strand rows have three decimals; the SI test below
    // has six.
    const std::vector<std::string> expected = {
        "",
        "Prestressing Strand Details:",
        "----------------------------",
        "",
        Label("Strand Type").substr(0, 55) + "=    PCI 270",
        Label("Yield Stress, fpu") + "      270.  ksi",
        "Stress-strain curve for reinforcement defined ssing PCI 270 Lo-lax equation",
        "If eps > 0.008 fpu = 268 - 0.075/(eps-0.0065) < 0.98 fpu (ksi)",
        Label("Number of Reinforcing Strands") + "         4",
        Label("Cross-sectional Area of Single Strand") + "     0.153 sq. in.",
        Label("Concrete Cover Thickness Over Strands") + "     3.000 in",
        "",
        "Prestressing Strand Geometry:",
        "-----------------------------",
        "",
        "Strand     Diameter       Area            X             Y",
        At({{1, "  No."}, {12, "in"}, {29, "Sq. in"}, {43, "in"}, {57, "in"}}),
        "------    ---------    ----------    ----------    ----------",
        "   1         0.500         0.153         7.500         0.000",
        "   2         0.500         0.153         0.000         7.500",
        "   3         0.500         0.153        -7.500         0.000",
        "   4         0.500         0.153         0.000        -7.500",
    };
    EXPECT_EQ(Lines(Report), expected);

    const WorkingSectionRecord& w = SectionWorkRecord;
    // Printing the strands also installs them: the call writes the reinforcement code, count,
    // strength, prestress and strand tables into the working section. Whatever uses the strands
    // there must run after it. The prestress force and loss are carried over without being
    // printed.
    EXPECT_EQ(w.i_Reinforcement_Type, kStrand270);
    EXPECT_EQ(w.NumBars, 4);
    EXPECT_EQ(w.RebarYieldStress, 270.0);
    EXPECT_EQ(w.RebarModulus, 28500.0);
    EXPECT_EQ(w.PrestressForce, 120.0);
    EXPECT_EQ(w.PrestressLossFraction, 0.2);
    EXPECT_EQ(w.ConcreteCover, 3.0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.BarDiameter(i), 0.5);
        // The single-strand area was installed, not the 99.0 of the section's table.
        EXPECT_EQ(w.BarArea(i), 0.153);
        EXPECT_EQ(w.BarX(i), xy[i - 1][0]);
        EXPECT_EQ(w.BarY(i), xy[i - 1][1]);
    }
}

TEST_F(SectionReports, StrandDetailsOfManuallyPositionedSmoothBarsInSIUnits) {
    RunOptions.IUNITS = kUnitsSI;
    Set_Units(kUnitsSI);
    PileSectionRecord& p = PileSectionTable.Section(1);
    p.i_Tendon_Kind = 3;
    p.i_Number_of_Strands = 2;
    p.StrandUltimateStrength = 145000.0;  // psi in every system of units
    p.RebarModulus = 2.0e8;
    p.StrandArea = 0.0001;
    p.StrandCover = 0.075;
    // With manual positions each strand keeps its own area. StrandArea is still printed on the
    // "Single Strand" line, although the rows below it show 0.000507 and 0.000794.
    p.b_Autoposition_Strands = false;
    p.BarDiameters(1) = 0.0254;
    p.BarDiameters(2) = 0.0318;
    p.BarAreas(1) = 0.000507;
    p.BarAreas(2) = 0.000794;
    p.BarX(1) = 0.2;
    p.BarY(1) = -0.15;
    p.BarX(2) = -0.2;
    p.BarY(2) = 0.15;
    Print_Strand_Details();
    // fpu = 145000 psi x 6894.757 Pa/psi / 1000 = 999739.765 kPa.
    const std::vector<std::string> expected = {
        "",
        "Prestressing Strand Details:",
        "----------------------------",
        "",
        Label("Strand Type").substr(0, 55) + "= Smooth 145 ksi bars",
        Label("Yield Stress, fpu") + "   999740.  kPa",
        Label("Number of Reinforcing Strands") + "         2",
        Label("Cross-sectional Area of Single Strand") + " 0.0001000 sq. m",
        Label("Concrete Cover Thickness Over Strands") + "   0.07500 m",
        "",
        "Prestressing Strand Geometry:",
        "-----------------------------",
        "",
        "Strand     Diameter       Area            X             Y",
        At({{1, "  No."}, {12, "m"}, {29, "Sq. m"}, {43, "m"}, {57, "m"}}),
        "------    ---------    ----------    ----------    ----------",
        "   1      0.025400      0.000507      0.200000     -0.150000",
        "   2      0.031800      0.000794     -0.200000      0.150000",
    };
    EXPECT_EQ(Lines(Report), expected);

    const WorkingSectionRecord& w = SectionWorkRecord;
    EXPECT_EQ(w.i_Reinforcement_Type, kSmoothBars145);
    EXPECT_EQ(w.NumBars, 2);
    // Compared with a few units of rounding allowed, since the unit conversion multiplies and
    // divides; the copied values around it must be exact.
    EXPECT_DOUBLE_EQ(w.RebarYieldStress, 145000.0 * 6894.757 / 1000.0);
    EXPECT_EQ(w.RebarModulus, 2.0e8);
    EXPECT_EQ(w.ConcreteCover, 0.075);
    EXPECT_EQ(w.BarArea(1), 0.000507);
    EXPECT_EQ(w.BarArea(2), 0.000794);
    EXPECT_EQ(w.BarDiameter(2), 0.0318);
    EXPECT_EQ(w.BarX(2), -0.2);
    EXPECT_EQ(w.BarY(2), 0.15);
}

TEST_F(SectionReports, TendonKindOutsideTheCatalogueKeepsTheReinforcementCode) {
    // General units: fpu as stored. The previous code (PCI 250) stays and its
    // law note follows; no type and no fpu line.
    RunOptions.IUNITS = kUnitsGeneral;
    WorkingSectionRecord& w = SectionWorkRecord;
    // Set before the call so that keeping it can be seen: a kind from 0 to 5 would replace this
    // code.
    w.i_Reinforcement_Type = kStrand250;
    PileSectionRecord& p = PileSectionTable.Section(1);
    p.i_Tendon_Kind = 7;
    p.i_Number_of_Strands = 1;
    // General units have no conversion, so 250 stays 250; in US units the stored psi value would
    // be divided by 1000.
    p.StrandUltimateStrength = 250.0;
    p.BarDiameters(1) = 1.0;
    p.BarAreas(1) = 2.0;
    p.BarX(1) = 3.0;
    p.BarY(1) = 4.0;
    Print_Strand_Details();
    const std::vector<std::string> lines = Lines(Report);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[4], "Stress-strain curve for reinforcement defined using PCI 250 Lo-lax equation");
    EXPECT_EQ(lines[5], "If eps > 0.008, fps = 248 - 0.058/(eps-0.006) < 0.98 fpu (ksi)");
    EXPECT_EQ(lines[6], Label("Number of Reinforcing Strands") + "         1");
    EXPECT_EQ(lines[16], "   1      1.000000      2.000000      3.000000      4.000000");
    EXPECT_EQ(w.i_Reinforcement_Type, kStrand250);
    EXPECT_EQ(w.RebarYieldStress, 250.0);
}

TEST_F(SectionReports, StrandLawNotesByTendonKind) {
    struct Case {
        int tendon, code;
        const char* type_line;
        std::vector<std::string> notes;
    };
    // Together with kinds 1 and 3 in the tests above, these rows cover kinds 0 to 5. Kinds 4 and 5
    // are bars and have no law note, so the strand count follows directly after the strength line.
    const Case cases[] = {
        {0, kStrand250, "=    PCI 250",
         {"Stress-strain curve for reinforcement defined using PCI 250 Lo-lax equation",
          "If eps > 0.008, fps = 248 - 0.058/(eps-0.006) < 0.98 fpu (ksi)"}},
        {2, kStrand300, "=    PCI 300",
         {"Stress-strain curve for reinforcement defined using grade 300 equation",
          "If eps > 0.0088846 fpu = 300.0-(0.0835/(eps-0.0071))) < 300 (ksi)"}},
        {4, kSmoothBars160, "= Smooth 160 ksi bars", {}},
        {5, kDeformedBars, "= Deformed bars (150-160 ksi)", {}},
    };
    RunOptions.IUNITS = kUnitsUS;
    Set_Units(kUnitsUS);
    // No strands are needed for the notes. A count of zero still prints the details and selects
    // the code, and the count line shows 0.
    PileSectionTable.Section(1).i_Number_of_Strands = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tendon);
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        PileSectionTable.Section(1).i_Tendon_Kind = c.tendon;
        Print_Strand_Details();
        const std::vector<std::string> lines = Lines(Report);
        ASSERT_GE(lines.size(), 6u + c.notes.size());
        EXPECT_EQ(lines[4], Label("Strand Type").substr(0, 55) + c.type_line);
        // Only the label is compared, 55 columns and "= ", because no strength is given in this
        // test.
        EXPECT_EQ(lines[5].substr(0, 57), Label("Yield Stress, fpu"));
        for (std::size_t k = 0; k < c.notes.size(); ++k) EXPECT_EQ(lines[6 + k], c.notes[k]);
        EXPECT_EQ(lines[6 + c.notes.size()], Label("Number of Reinforcing Strands") + "         0");
        EXPECT_EQ(SectionWorkRecord.i_Reinforcement_Type, c.code);
    }
}

TEST_F(SectionReports, StrandCountBeyondTheBarTablesInstallsTheFirst300) {
    RunOptions.IUNITS = kUnitsUS;
    Set_Units(kUnitsUS);
    PileSectionRecord& p = PileSectionTable.Section(1);
    p.i_Tendon_Kind = 1;
    // Five strands more than the bar tables can hold.
    p.i_Number_of_Strands = kMaxBars + 5;
    p.b_Autoposition_Strands = true;
    p.StrandArea = 0.153;
    // Each X equals its own index, so the last installed entry can be recognised. The loop stops
    // at the table size, as there is no entry 301 to fill.
    for (int i = 1; i <= kMaxBars; ++i) p.BarX(i) = i;
    Print_Strand_Details();
    const std::vector<std::string> lines = Lines(Report);
    // NumBars keeps the requested 305 while the tables receive 300 entries, so after this call it
    // does not tell how many entries are filled.
    EXPECT_EQ(SectionWorkRecord.NumBars, kMaxBars + 5);
    EXPECT_EQ(SectionWorkRecord.BarX(kMaxBars), kMaxBars);
    EXPECT_EQ(lines[8], Label("Number of Reinforcing Strands") + "       305");
    // The heading ends with its rule; then one row per installed strand.
    EXPECT_EQ(lines.size(), 18u + static_cast<std::size_t>(kMaxBars));
    // The strand number is right-aligned in four columns, so the last row is that of strand 300.
    EXPECT_EQ(lines.back().substr(0, 4), " 300");
}

}  // namespace
}  // namespace tovak
