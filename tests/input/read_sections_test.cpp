// The SECTIONS reader: one fixture per family of section types, in US and SI
// units, the depth table, and the read-time errors and capacities.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "input/read_sections.h"
#include "section_input_fixture.h"

namespace tovak {
namespace {

// Absolute tolerance for bar coordinates that pass through cos and sin. Values the reader stores
// or converts directly are compared with EXPECT_EQ instead, so even a different rounding in a unit
// conversion fails a test.
constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;

// Returns a reference into the global table, not a copy. Tests that keep it as s across a second
// Read see the slot's new contents, which holds only as long as the reader refills slots in place.
PileSectionRecord& Section(int n) { return PileSectionTable.Section(n); }
PileSectionTableRecord& Table() { return PileSectionTable; }

// The four concrete lines in the order the reader takes them: strength, aggregate size, tensile
// option, curve option. SI cases reuse the same numbers, because those cases do not check the
// concrete values.
const std::string kDefaultConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// The line must bring its own newline. A count of 0 or less gives an empty string.
std::string Repeat(const std::string& line, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

// Results come back through the globals RunStatus, PileSectionTable and PileNodes, and through the
// report and message lines. In the status, an input error n shows as 100 + n (82 gives 182,
// INP00095 gives 195) and a run-time error as 200 + n (39 gives 239).
class SectionsReader : public test::SectionInputTest {
protected:
    // Many tests call this several times in one body and expect status 0, or a report with only
    // their own lines, right after a failed run. Each call must therefore start from a cleared
    // status and an empty report.
    void Read(const std::string& text, int iunits) {
        Open_Input(text, iunits);
        Read_Sections();
    }
    // Matches a whole line exactly, so a difference in blanks or asterisks counts as absent.
    bool Report_Has(const std::string& line) {
        const std::vector<std::string> lines = Report_Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// ---- drilled shafts with bars on a circle

TEST_F(SectionsReader, DrilledShaftUS) {
    // 36 in shaft, eight #8 bars (1.0 in, 0.79 in2) with 3 in cover, cage 2 in off centre;
    // concrete with an overriding tensile strength and a three-point curve.
    Read("1\n1\n1\n40\n36\n"
         "4000\n0.75\nOverride concrete tensile strength\n500\nInput stress-strain curve for concrete\n3\n"
         "1 0.001 2000\n2 0.002 4000\n3 0.003 3500\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n1.0\n0.79\n3\n2\n",
         kUnitsUS);
    // ASSERT rather than EXPECT: after a failed read the record is only partly filled, and the
    // checks below would bury the real cause.
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_EQ(Table().i_Number_of_Sections, 1);
    // Each section owns two points, its top and its bottom, so one section gives 2.
    EXPECT_EQ(Table().i_Section_Points, 2);
    EXPECT_EQ(s.i_Section_Type_Input, kDrilledShaft);
    EXPECT_EQ(s.SectionLength, 40.0);
    EXPECT_EQ(s.SectionDiameter, 36.0);
    EXPECT_EQ(s.ConcreteStrength, 4000.0);
    EXPECT_EQ(s.AggregateSize, 0.75);
    EXPECT_FALSE(s.b_Default_Tensile_Strength);
    EXPECT_EQ(s.ConcreteTensileStrength, 500.0);
    EXPECT_TRUE(s.b_User_Concrete_Curve);
    EXPECT_EQ(s.i_Concrete_Curve_Points, 3);
    EXPECT_EQ(s.ConcreteCurveStrain(2), 0.002);
    EXPECT_EQ(s.ConcreteCurveStress(3), 3500.0);
    EXPECT_TRUE(s.b_Rebar_In_Circle);
    EXPECT_EQ(s.RebarYieldStress, 60000.0);
    EXPECT_EQ(s.RebarModulus, 29000000.0);
    EXPECT_EQ(s.NumBars, 8);
    // The input gives 8 bundles of 1 bar. NumBars is the product of the two counts, here 8 x 1 =
    // 8.
    EXPECT_EQ(s.i_Number_of_Bundles, 8);
    EXPECT_EQ(s.i_Bars_Per_Bundle, 1);
    EXPECT_EQ(s.RebarCover, 3.0);
    EXPECT_EQ(s.CageOffset, 2.0);
    // Hand calculation: r = (36 - 1)/2 - 3 = 14.5, bars 45 degrees apart, y shifted by the offset.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(s.BarDiameters(i), 1.0);
        EXPECT_EQ(s.BarAreas(i), 0.79);
        // Bar 1 lies at angle 0, on the x axis of the cage, and the numbering goes on with growing
        // angle. The offset enters y only.
        EXPECT_NEAR(s.BarX(i), 14.5 * std::cos((i - 1) * kPi / 4), kTol) << i;
        EXPECT_NEAR(s.BarY(i), 2.0 + 14.5 * std::sin((i - 1) * kPi / 4), kTol) << i;
    }
    // Bar 3 stands at 90 degrees, so its y is 2 + 14.5 = 16.5. The plain number guards against an
    // error shared by the loop's formula and the reader.
    EXPECT_NEAR(s.BarY(3), 16.5, kTol);
    EXPECT_EQ(Table().XSectionPointDepth(1), 0.0);
    EXPECT_EQ(Table().XSectionPointDepth(2), 40.0);
    EXPECT_EQ(Table().SectionPointWidth(1), 36.0);
    EXPECT_EQ(Table().SectionPointWidth(2), 36.0);
    EXPECT_EQ(PileNodes.XPileLength, 40.0);
    // The whole list is compared, so an extra, missing or reordered message fails too.
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Reading section properties for Section 1",
                                                         "Reading concrete property data for Section 1",
                                                         "Reading rebar property data for Section 1"}));
    // The reader must use up exactly the lines of its sections; one line too few or too many would
    // put whatever reads next out of step.
    EXPECT_EQ(Next_Input_Line(), "<end of file>");
}

TEST_F(SectionsReader, DrilledShaftSI) {
    // 900 mm shaft, 12 bundles of two 25 mm bars (491 mm2), 75 mm cover.
    Read("1\n1\n1\n12\n900\n28000\n19\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Same As Section Above\nRebar in circle\n420000\n200000000\n12\n2\n25\n491\n75\n0\n",
         kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_EQ(s.SectionLength, 12.0);  // metres, as entered
    EXPECT_EQ(s.SectionDiameter, 0.9);
    EXPECT_EQ(Table().SectionPointWidth(1), 0.9);
    EXPECT_EQ(Table().SectionPointWidth(2), 0.9);
    EXPECT_EQ(s.AggregateSize, 0.019);
    EXPECT_EQ(s.ConcreteStrength, 28000.0);  // kPa, not converted
    EXPECT_EQ(s.BarDiameter, 0.025);
    // Areas convert from mm2 with 1e-6, not with the 1e-3 of lengths: 491 becomes 0.000491.
    EXPECT_EQ(s.BarArea, 0.000491);
    EXPECT_EQ(s.RebarCover, 0.075);
    // 12 bundles x 2 bars = 24 single bars, each with its own entry in the bar tables.
    EXPECT_EQ(s.NumBars, 24);
    // The last bar is checked because a loop over bundles instead of bars would stop filling at
    // 12.
    EXPECT_EQ(s.BarDiameters(24), 0.025);
    // r = (0.9 - 0.025)/2 - 0.075 = 0.3625; the pair of bundle j at +-(d/r)/2 about (j-1) x 30 degrees.
    const double r = 0.3625, delta = (0.025 / r) / 2;
    for (int j = 1; j <= 12; ++j) {
        const double theta = (j - 1) * kPi / 6;
        // Bundle j owns bars 2j - 1 and 2j, the one at the smaller angle first; bundle 12 ends at
        // bar 24.
        EXPECT_NEAR(s.BarX(2 * j - 1), r * std::cos(theta - delta), kTol);
        EXPECT_NEAR(s.BarY(2 * j - 1), r * std::sin(theta - delta), kTol);
        EXPECT_NEAR(s.BarX(2 * j), r * std::cos(theta + delta), kTol);
        EXPECT_NEAR(s.BarY(2 * j), r * std::sin(theta + delta), kTol);
    }
}

// Casings and cores: the dimension lines of types 2, 3 and -3 in both units.
TEST_F(SectionsReader, CasedShaftsWithAndWithoutCore) {
    // Stops after the bars per bundle. Each case appends diameter, area, cover and offset in its
    // own units.
    const std::string bars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60\n29000\n10\n1\n";
    // The text is in input units, while the expected numbers are in the stored ones, metres for
    // SI. Core values of 0 belong to the case without a core and are not compared.
    struct Case {
        const char* name;
        int iunits;
        std::string text;
        int type;
        bool core_filled;
        double D, t, core_D, core_t, bar;
    };
    // Types 3 and -3 are both stored as kShaftWithCasingAndCore; the sign survives only in
    // b_Core_Filled. The casing gives diameter, wall, yield stress and modulus, and a core repeats
    // the same four lines before the concrete starts.
    const Case cases[] = {
        {"casing, US", kUnitsUS,
         "1\n1\n2\n20\n48\n0.5\n36000\n29000000\n" + kDefaultConcrete + bars + "1.128\n1.0\n3\n0\n",
         kShaftWithCasing, false, 48, 0.5, 0, 0, 1.128},
        {"casing and filled core, US", kUnitsUS,
         "1\n1\n3\n20\n48\n0.5\n36000\n29000000\n20\n0.75\n50000\n29000000\n" + kDefaultConcrete + bars +
             "1.128\n1.0\n3\n0\n",
         kShaftWithCasingAndCore, true, 48, 0.5, 20, 0.75, 1.128},
        {"casing and void core, SI", kUnitsSI,
         "1\n1\n-3\n6\n1200\n12\n250000\n200000000\n500\n20\n350000\n200000000\n" + kDefaultConcrete + bars +
             "32\n804\n100\n0\n",
         kShaftWithCasingAndCore, false, 1.2, 0.012, 0.5, 0.02, 0.032},
    };
    for (const Case& c : cases) {
        // Starts the flag at the opposite of the expected value, so a match below can only come
        // from the read.
        Section(1).b_Core_Filled = !c.core_filled;
        Read(c.text, c.iunits);
        ASSERT_EQ(RunStatus.i_Error_Status, 0) << c.name;
        const PileSectionRecord& s = Section(1);
        EXPECT_EQ(s.i_Section_Type_Input, c.type) << c.name;
        EXPECT_EQ(s.SectionDiameter, c.D) << c.name;
        EXPECT_EQ(s.CasingThickness, c.t) << c.name;
        EXPECT_EQ(s.BarDiameter, c.bar) << c.name;
        EXPECT_EQ(Table().SectionPointWidth(2), c.D) << c.name;
        if (c.type == kShaftWithCasingAndCore) {
            EXPECT_EQ(s.b_Core_Filled, c.core_filled) << c.name;
            EXPECT_EQ(s.CoreDiameter, c.core_D) << c.name;
            EXPECT_EQ(s.CoreThickness, c.core_t) << c.name;
        }
        // The reader places the circle in the outside diameter; the section stage
        // places it again inside the casing.
        const double r = (c.D - c.bar) / 2 - (c.iunits == kUnitsSI ? 0.1 : 3.0);
        EXPECT_NEAR(s.BarX(1), r, kTol) << c.name;
    }
    // The slot still holds the last case, the SI one. Its stresses stay in kPa, and the different
    // yield stresses of casing and core show that the two groups of lines are not mixed up.
    EXPECT_EQ(Section(1).CoreYieldStress, 350000.0);
    EXPECT_EQ(Section(1).CasingYieldStress, 250000.0);
    EXPECT_EQ(Section(1).CasingModulus, 200000000.0);
}

// ---- steel pipe

TEST_F(SectionsReader, SteelPipe) {
    // Lines after the type: length, outside diameter, wall, yield stress, modulus. The inside
    // diameter follows as 10 - 2 x 0.5 = 9.
    Read("1\n1\n4\n50\n10\n0.5\n36000\n29000000\n", kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(Section(1).CasingYieldStress, 36000.0);
    // (10^4 - 9^4) pi/64 and (10^2 - 9^2) pi/4.
    EXPECT_NEAR(Table().SectionPointInertia(1), 3439 * kPi / 64, 1e-12);
    // The same inertia as a plain decimal, so a wrong formula written both here and in the reader
    // would still show.
    EXPECT_NEAR(Table().SectionPointInertia(2), 168.8115178, 1e-7);
    EXPECT_NEAR(Table().SectionPointArea(2), 14.92256, 1e-5);
    EXPECT_EQ(Table().SectionPointModulus(1), 29000000.0);
    EXPECT_EQ(Table().SectionPointWidth(2), 10.0);
    // A bare pipe has no concrete or rebar part, so only the first message may appear.
    EXPECT_EQ(Message_Lines(), std::vector<std::string>{"Reading section properties for Section 1"});

    Read("1\n1\n4\n15\n610\n12.7\n250000\n200000000\n", kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const double D = 0.61, d = 0.61 - 2 * 0.0127;
    EXPECT_EQ(Section(1).CasingThickness, 0.0127);
    // The inertia is only about 0.00106 m4 here, so the tolerance is much tighter than kTol.
    EXPECT_NEAR(Table().SectionPointInertia(1), (std::pow(D, 4) - std::pow(d, 4)) * kPi / 64, 1e-15);
    EXPECT_NEAR(Table().SectionPointArea(1), (D * D - d * d) * kPi / 4, 1e-15);
}

// ---- rectangular section with bars placed one by one

TEST_F(SectionsReader, RectangularWithBars) {
    // Each bar line holds number, bar index, diameter, area, x and y. The last one carries extra
    // words to show that text after the sixth value is ignored.
    const std::string text =
        "1\n1\n0\n30\n24\n18\n" + kDefaultConcrete +
        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n4\n"
        "1 5 1.0 0.79 -6 -9\n2 5 1.0 0.79 6 -9\n3 6 1.128 1.0 6 9\n4 6 1.128 1.0 -6 9 trailing words\n";
    Read(text, kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_EQ(s.RectDepth, 24.0);  // the depth comes first
    EXPECT_EQ(s.RectWidth, 18.0);
    // A rectangle has no diameter, so the field takes the depth, whereas the width in the point
    // table takes the other side.
    EXPECT_EQ(s.SectionDiameter, 24.0);
    EXPECT_EQ(s.XSectionTop, 0.0);
    EXPECT_EQ(s.XSectionBottom, 30.0);
    EXPECT_EQ(Table().SectionPointWidth(1), 18.0);  // the side facing the soil
    EXPECT_FALSE(s.b_Rebar_In_Circle);
    EXPECT_EQ(s.NumBars, 4);
    EXPECT_EQ(s.i_Bar_Index(3), 6);
    EXPECT_EQ(s.BarDiameters(3), 1.128);
    EXPECT_EQ(s.BarAreas(2), 0.79);
    EXPECT_EQ(s.BarX(4), -6.0);  // x across the width, y along the depth
    EXPECT_EQ(s.BarY(4), 9.0);

    Read("1\n1\n0\n9\n600\n450\n" + kDefaultConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n420000\n200000000\n1\n"
             "1 3 25 491 -175 -250\n",
         kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // s still refers to slot 1, which the second Read has filled anew.
    EXPECT_EQ(s.RectDepth, 0.6);
    EXPECT_EQ(s.RectWidth, 0.45);
    EXPECT_EQ(s.SectionDiameter, 0.6);
    EXPECT_EQ(Table().SectionPointWidth(2), 0.45);
    EXPECT_EQ(s.BarDiameters(1), 0.025);
    EXPECT_EQ(s.BarAreas(1), 0.000491);
    // Coordinates are lengths and scale with 1e-3, keeping their sign.
    EXPECT_EQ(s.BarX(1), -0.175);
    EXPECT_EQ(s.BarY(1), -0.25);
}

// SECTIONS replaces the section as a whole: bars an earlier file gave the
// slot do not survive a section without rebar.
TEST_F(SectionsReader, NoRebarLeavesNoBarOfAnEarlierFile) {
    PileSectionTable.i_Highest_Section_Used = 1;  // as the earlier file's read left it
    Section(1).b_Rebar_In_Circle = true;
    Section(1).NumBars = 5;
    Section(1).BarX(1) = 3.0;
    Read("1\n1\n1\n40\n36\n" + kDefaultConcrete + "No rebar\n", kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // The text ends at "No rebar" and gives no bar values, so the zeros here can only come from
    // clearing the slot.
    EXPECT_EQ(Section(1).NumBars, 0);
    EXPECT_FALSE(Section(1).b_Rebar_In_Circle);
    EXPECT_EQ(Section(1).BarX(1), 0.0);
}

// ---- elastic and elastic-plastic sections

TEST_F(SectionsReader, ElasticShapes) {
    // Expected values are in stored units. Shapes without a pole expect 0 in the two pole columns.
    struct Case {
        const char* name;
        int iunits;
        std::string lines;  // after the type and length lines
        double width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom, pole_top, pole_bottom;
    };
    // Areas and inertias are taken as entered, not computed: the 24 in circle keeps 452 although
    // its exact area is 452.39. An H-pile has one area and one inertia for both ends, and its axis
    // decides whether the first or the second dimension becomes the width. In SI the inertia
    // scales with 1e-12, so 200000000 mm4 becomes 0.0002.
    const Case cases[] = {
        {"rectangular", kUnitsUS, "1\n3000000\n12\n10\n14\n12\n168\n120\n2744\n1440\n", 12, 10, 168, 120, 2744, 1440,
         0, 0},
        {"circular", kUnitsUS, "2\n3000000\n24\n20\n452\n314\n16286\n7854\n", 24, 20, 452, 314, 16286, 7854, 0, 0},
        {"pipe", kUnitsUS, "3\n29000000\n16\n16\n0.5\n0.375\n24.3\n18.4\n731\n562\n", 16, 16, 24.3, 18.4, 731, 562, 0,
         0},
        {"strong-axis H-pile", kUnitsUS, "4\n29000000\n10.2\n9.7\n0.5\n0.3\n15.5\n271\n", 10.2, 10.2, 15.5, 15.5,
         271, 271, 0, 0},
        {"weak-axis H-pile", kUnitsUS, "5\n29000000\n10.2\n9.7\n0.5\n0.3\n15.5\n86\n", 9.7, 9.7, 15.5, 15.5, 86, 86,
         0, 0},
        {"embedded pole", kUnitsUS, "6\n1500000\n12\n9\n113\n64\n1018\n322\n30\n", 30, 30, 113, 64, 1018, 322, 12, 9},
        {"SI H-pile", kUnitsSI, "4\n200000000\n310\n300\n20\n12\n12000\n200000000\n", 0.31, 0.31, 0.012, 0.012,
         0.0002, 0.0002, 0, 0},
        {"SI embedded pole", kUnitsSI, "6\n10000000\n300\n250\n70000\n49000\n400000000\n190000000\n800\n", 0.8, 0.8,
         0.07, 0.049, 0.0004, 0.00019, 0.3, 0.25},
    };
    for (const Case& c : cases) {
        // The SI H-pile runs right after an embedded pole and expects pole widths of 0. Zeroing
        // the column here keeps that check independent of leftovers from the case before.
        Table().SectionPointPoleWidth.fill(0.0);
        Read("1\n1\n11\n25\n" + c.lines, c.iunits);
        ASSERT_EQ(RunStatus.i_Error_Status, 0) << c.name;
        // The number of lines differs by shape, so a shape read with the layout of another leaves
        // lines over or runs short.
        EXPECT_EQ(Next_Input_Line(), "<end of file>") << c.name;
        const PileSectionTableRecord& t = Table();
        // For SI values 1e-15 forgives the last bit of a conversion. For large US values such as
        // 16286 it is below the spacing of doubles and demands equality.
        EXPECT_NEAR(t.SectionPointWidth(1), c.width_top, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointWidth(2), c.width_bottom, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointArea(1), c.area_top, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointArea(2), c.area_bottom, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointInertia(1), c.inertia_top, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointInertia(2), c.inertia_bottom, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointPoleWidth(1), c.pole_top, 1e-15) << c.name;
        EXPECT_NEAR(t.SectionPointPoleWidth(2), c.pole_bottom, 1e-15) << c.name;
        EXPECT_EQ(t.SectionPointModulus(1), Section(1).ElasticModulus) << c.name;
        EXPECT_EQ(t.SectionPointModulus(2), Section(1).ElasticModulus) << c.name;
        EXPECT_EQ(Section(1).XSectionBottom, 25.0) << c.name;
    }
    // The last case of the loop, the SI embedded pole, is still in the slot.
    EXPECT_EQ(Section(1).i_Elastic_Shape, 6);
    EXPECT_EQ(Section(1).ElasticModulus, 10000000.0);  // a stress, not converted
    // Read again on its own because the loop overwrote the H-pile, whose flange, web and depth
    // have no column in the point table.
    Read("1\n1\n11\n25\n4\n200000000\n310\n300\n20\n12\n12000\n200000000\n", kUnitsSI);
    EXPECT_EQ(Section(1).FlangeThickness, 0.02);
    EXPECT_EQ(Section(1).WebThickness, 0.012);
    // One depth line serves both ends of an H-pile, so the bottom gets the 300 mm too.
    EXPECT_EQ(Section(1).ElasticDepthBottom, 0.3);
}

TEST_F(SectionsReader, ElasticPlasticSections) {
    // Weak-axis H-pile: one Mp line for both ends; then a rectangle with two.
    Read("2\n1\n12\n20\n5\n29000000\n1500000\n10.2\n9.7\n0.5\n0.3\n15.5\n86\n"
         "2\n12\n10\n1\n3000000\n900000\n700000\n12\n10\n14\n12\n168\n120\n2744\n1440\n",
         kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(Section(1).PlasticMomentTop, 1500000.0);
    EXPECT_EQ(Section(1).PlasticMomentBottom, 1500000.0);
    // The weak axis takes the second dimension, 9.7, as in the elastic case.
    EXPECT_EQ(Table().SectionPointWidth(1), 9.7);
    EXPECT_EQ(Table().SectionPointWidth(2), 9.7);
    // A shape that may taper gives a plastic moment for each end, read before its dimensions.
    EXPECT_EQ(Section(2).PlasticMomentTop, 900000.0);
    EXPECT_EQ(Section(2).PlasticMomentBottom, 700000.0);
    EXPECT_EQ(Section(2).ElasticDepthTop, 14.0);
    // Each of these sections starts where the one above ends: 20 to 20 + 10 = 30.
    EXPECT_EQ(Section(2).XSectionTop, 20.0);
    EXPECT_EQ(Section(2).XSectionBottom, 30.0);
    // Section n owns points 2n - 1 and 2n, hence 3 and 4 for section 2.
    EXPECT_EQ(Table().SectionPointWidth(3), 12.0);
    EXPECT_EQ(Table().SectionPointWidth(4), 10.0);
    EXPECT_EQ(Message_Lines(), (std::vector<std::string>{"Reading section properties for Section 1",
                                                         "Reading elastic-plastic section properties for Section 1",
                                                         "Reading section properties for Section 2",
                                                         "Reading elastic-plastic section properties for Section 2"}));
}

// ---- user-entered bending-stiffness curves

TEST_F(SectionsReader, UserEnteredCurves) {
    // Moment and EI: curvature = M/EI.
    Read("1\n1\n13\n30\n900\n2\n0\n2\n100\n50\n300\n75\n500\n1\n100\n25\n", kUnitsSI);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    const PileSectionRecord& s = Section(1);
    EXPECT_EQ(s.i_Section_Type_Input, kUserCurvesSection);
    EXPECT_TRUE(s.b_User_Curve_Moment_EI);
    EXPECT_FALSE(s.b_User_Curve_Moment_Curvature);
    EXPECT_EQ(s.SectionDiameter, 0.9);
    EXPECT_EQ(Table().SectionPointWidth(1), 0.9);
    EXPECT_EQ(s.i_User_Curve_Thrusts, 2);
    EXPECT_EQ(s.UserCurveThrust(2), 500.0);  // never converted
    EXPECT_EQ(s.i_User_EI_Points(1), 2);
    // The first index is the point, the second the curve.
    EXPECT_EQ(s.UserCurveMoment(1, 1), 100.0);
    // 100/50 = 2 and, for the second point, 300/75 = 4; the one point of curve 2 gives 100/25 = 4.
    EXPECT_EQ(s.UserCurveCurvature(1, 1), 2.0);
    EXPECT_EQ(s.UserCurveCurvature(2, 1), 4.0);
    EXPECT_EQ(s.UserCurveCurvature(1, 2), 4.0);
    EXPECT_EQ(PileNodes.XPileLength, 30.0);

    // Moment and curvature: EI = M/curvature.
    Read("1\n1\n-13\n30\n36\n1\n0\n1\n100\n4\n", kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // The minus sign of -13 only selects what the second value of a point means. The stored type
    // is the same as for 13, and both flags must switch over from the read before.
    EXPECT_EQ(s.i_Section_Type_Input, kUserCurvesSection);
    EXPECT_FALSE(s.b_User_Curve_Moment_EI);
    EXPECT_TRUE(s.b_User_Curve_Moment_Curvature);
    EXPECT_EQ(s.SectionDiameter, 36.0);
    // 100/4 = 25.
    EXPECT_EQ(s.UserCurveEI(1, 1), 25.0);
}

// ---- depth table

TEST_F(SectionsReader, DepthTableAndPileLength) {
    // Elastic 10 ft, micropile 5 ft (its length is read and not added), elastic 20 ft.
    const std::string elastic = "2\n3000000\n24\n24\n452\n452\n16286\n16286\n";
    // Point 3 is the top of section 2, the micropile. The marker is a depth that summing lengths
    // from 0 cannot give here.
    Table().XSectionPointDepth(3) = -1.0;
    Read("3\n1\n11\n10\n" + elastic + "2\n14\n5\n3\n11\n20\n" + elastic, kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // The micropile still counts for its two points, 3 x 2 = 6, so the points of section 3 keep
    // their places at 5 and 6.
    EXPECT_EQ(Table().i_Section_Points, 6);
    EXPECT_EQ(Table().XSectionPointDepth(1), 0.0);
    EXPECT_EQ(Table().XSectionPointDepth(2), 10.0);
    // The micropile's points are not written: SECTIONS cleared them, whatever
    // an earlier file left there.
    EXPECT_EQ(Table().XSectionPointDepth(3), 0.0);
    // Section 3 starts at 10, not 15, and ends at 10 + 20 = 30.
    EXPECT_EQ(Table().XSectionPointDepth(5), 10.0);
    EXPECT_EQ(Table().XSectionPointDepth(6), 30.0);
    EXPECT_EQ(Section(2).SectionLength, 5.0);
    EXPECT_EQ(Section(2).i_Section_Type_Input, kMicropile);
    EXPECT_EQ(Section(3).XSectionTop, 10.0);
    EXPECT_EQ(PileNodes.XPileLength, 30.0);
    EXPECT_EQ(RunStatus.i_Current_Section, 3);
}

TEST_F(SectionsReader, NoSectionsReadsOnlyTheCount) {
    // A stale length that must be reset even though no section is there to set a new one.
    PileNodes.XPileLength = 99.0;
    Read("0\nSOIL LAYERS\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    EXPECT_EQ(Table().i_Number_of_Sections, 0);
    EXPECT_EQ(Table().i_Section_Points, 0);
    EXPECT_EQ(PileNodes.XPileLength, 0.0);
    // The line after a count of 0 belongs to the next reader and must stay unread.
    EXPECT_EQ(Next_Input_Line(), "SOIL LAYERS");

    // A count far below 0 is kept without overflowing its doubled point count.
    Read("-2000000000\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    // Twice -2000000000 is -4000000000, below the range of int, so the result is held at the
    // smallest int.
    EXPECT_EQ(Table().i_Section_Points, std::numeric_limits<int>::min());
}

TEST_F(SectionsReader, HugeNegativeBundleCounts) {
    // Two negative counts give a positive product: far beyond the table, error 82.
    Read("1\n1\n1\n40\n36\n" + kDefaultConcrete +
             "Rebar Arrangement Same As Section Above\nRebar in circle\n60\n29000\n-2000000000\n-3\n1\n1\n3\n0\n",
         kUnitsUS);
    // -2000000000 x -3 = 6000000000 does not fit an int. Wrapped to 32 bits it could pass for a
    // usable count, so the check has to see the full product.
    EXPECT_EQ(RunStatus.i_Error_Status, 182);
    // A negative product stores no bar, and the circle refuses the bundle count.
    Read("1\n1\n1\n40\n36\n" + kDefaultConcrete +
             "Rebar Arrangement Same As Section Above\nRebar in circle\n60\n29000\n-2000000000\n3\n1\n1\n3\n0\n",
         kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 242);
    // The product -6000000000 is held at the smallest int instead of wrapping round.
    EXPECT_EQ(Section(1).NumBars, std::numeric_limits<int>::min());
}

// ---- errors

TEST_F(SectionsReader, SectionOutOfOrder) {
    Read("1\n2\n1\n40\n36\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 195);
    // The text goes on with type 1, but the section number is checked first, so the slot keeps the
    // type of a cleared record.
    EXPECT_EQ(Section(1).i_Section_Type_Input, kRectangularConcrete);
    EXPECT_EQ(Report_Lines(),
              (std::vector<std::string>{"SECTION DATA OUT-OF-ORDER", "",
                                        "Expecting section number 1, but section number 2 was found", "", "",
                                        "Tovak ended prematurely due to input error number INP00095"}));
}

TEST_F(SectionsReader, OptionLineErrors) {
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::vector<std::string> report;  // without the closing line of the stop
    };
    // Each string extends the one before it by one option line, so a case fails at exactly the
    // option it is about.
    const std::string shaft = "1\n1\n1\n40\n36\n4000\n0.75\n";
    const std::string concrete = shaft + "Use default concrete tensile strength\n";
    const std::string rebar = concrete + "Use internal stress-strain curve for concrete\n";
    // Option lines are compared in full, with case and leading blanks counting. A shortened one
    // such as "Rebar Arrangement" is refused as well.
    const Case cases[] = {
        {"tensile option in lower case", shaft + "use default concrete tensile strength\n", 195,
         {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}},
        {"stress-strain option with a leading blank", concrete + " Use internal stress-strain curve for concrete\n",
         195, {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}},
        {"concrete curve out of sequence",
         concrete + "Input stress-strain curve for concrete\n3\n1 0.001 2000\n3 0.002 4000\n2 0.003 3500\n", 195,
         {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
          "Expecting line no. 2 but line no. 3 was read", "", ""}},
        {"rebar option", rebar + "Rebar Arrangement\n", 195,
         {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"}},
    };
    for (const Case& c : cases) {
        Read(c.text, kUnitsUS);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.name;
        std::vector<std::string> report = c.report;
        // The two blank lines and the closing line are the same for these cases, so they are added
        // here instead of in the table.
        report.insert(report.end(), {"", ""});
        report.push_back("Tovak ended prematurely due to input error number INP00095");
        EXPECT_EQ(Report_Lines(), report) << c.name;
        // The point before the one out of sequence is already stored (a later
        // SECTIONS clears it again).
        if (std::string_view(c.name) == "concrete curve out of sequence") {
            // The 0.002 comes from the line numbered 3 and sits at position 2: points are stored
            // by their place in the list, before the line number is compared.
            EXPECT_EQ(Section(1).ConcreteCurveStrain(2), 0.002);
        }
    }
    // Trailing blanks of an option line do not count.
    Read(rebar.substr(0, rebar.size() - 1) + "   \nNo rebar\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

TEST_F(SectionsReader, UnusableValuesAreError80) {
    const std::string shaft = "1\n1\n1\n40\n36\n" + kDefaultConcrete + "Rebar Arrangement Same As Section Above\n";
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::string next_line;  // where the reader stopped
    };
    // The unusable line is consumed and the one after it is not, so next_line pins the exact
    // stopping place. "4O" ends in a letter, not a zero. The last case is cut after the number of
    // section 2 and gives 181, which keeps an input that ends early apart from a bad value.
    const Case cases[] = {
        {"section type 15", "1\n1\n15\n40\n", 180, "40"},
        {"section type -1", "1\n1\n-1\n40\n", 180, "40"},
        {"malformed length", "1\n1\n1\n4O\n36\n", 180, "36"},
        {"unknown rebar pattern", shaft + "Rebar in spiral\n60000\n", 180, "60000"},
        {"elastic shape 7", "1\n1\n11\n10\n7\n3000000\n", 180, "3000000"},
        {"input ends inside a section", "2\n1\n4\n50\n10\n0.5\n36000\n29000000\n2\n", 181, "<end of file>"},
    };
    for (const Case& c : cases) {
        Read(c.text, kUnitsUS);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status) << c.name;
        EXPECT_EQ(Next_Input_Line(), c.next_line) << c.name;
    }
}

TEST_F(SectionsReader, BarCircleErrorEndsTheReading) {
    // Bar of 40 in in a 36 in shaft: run-time error 39; section 2 is not read.
    Read("2\n1\n1\n40\n36\n" + kDefaultConcrete +
             "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n40\n0.79\n3\n0\n"
             "2\n4\n50\n10\n0.5\n36000\n29000000\n",
         kUnitsUS);
    // The radius would be (36 - 40)/2 - 3 = -5, so there is no circle to place the bars on.
    EXPECT_EQ(RunStatus.i_Error_Status, 239);
    // The next line is the number of section 2: the circle is checked only after the last rebar
    // line, the offset, has been read.
    EXPECT_EQ(Next_Input_Line(), "2");
    EXPECT_EQ(Section(2).i_Section_Type_Input, kRectangularConcrete);
    EXPECT_TRUE(Report_Has("**** RUNTIME ERROR NO. 39 ****"));
}

// ---- capacities: refused before anything is stored, with error 82

TEST_F(SectionsReader, TwentyOneSections) {
    Read("21\n1\n14\n10\n", kUnitsUS);
    EXPECT_EQ(RunStatus.i_Error_Status, 182);
    // The refused count is not kept, so code that loops over the sections finds none.
    EXPECT_EQ(Table().i_Number_of_Sections, 0);
    EXPECT_EQ(Table().i_Section_Points, 0);
    // No section may even be started, although the text holds the beginning of section 1.
    for (const std::string& line : Message_Lines()) EXPECT_EQ(line.find("Reading section"), std::string::npos);
    EXPECT_TRUE(Report_Has("**** Input Data Error No. 82 ****"));
}

TEST_F(SectionsReader, TwentySectionsFit) {
    std::string text = "20\n";
    for (int n = 1; n <= 20; ++n) text += std::to_string(n) + "\n4\n5\n10\n0.5\n36000\n29000000\n";
    Read(text, kUnitsUS);
    ASSERT_EQ(RunStatus.i_Error_Status, 0);
    // The largest count that fits: 20 sections fill 40 points, and 20 lengths of 5 add up to 100.
    EXPECT_EQ(Table().XSectionPointDepth(40), 100.0);
    EXPECT_EQ(Table().SectionPointWidth(40), 10.0);
}

TEST_F(SectionsReader, ListsBeyondTheirTables) {
    const std::string shaft = "1\n1\n1\n40\n36\n";
    const std::string bars = kDefaultConcrete + "Rebar Arrangement Same As Section Above\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case goes just past a limit: 300 bars, 100 concrete points, 100 curves, 150 points per
    // curve. Bundles are judged by their product, so 101 x 3 = 303 fails like 301 x 1. The long
    // lists are written out in full, 302 lines for 151 pairs, so that the count and not an early
    // end of input causes the error.
    const Case cases[] = {
        {"301 bars in a noncircular pattern",
         "1\n1\n0\n30\n24\n18\n" + bars + "Rebar in noncircular pattern\n60000\n29000000\n301\n" +
             Repeat("1 1 1.0 0.79 0 0\n", 301)},
        {"101 bundles of 3 bars", shaft + bars + "Rebar in circle\n60000\n29000000\n101\n3\n1\n0.79\n3\n0\n"},
        {"301 bundles of 1 bar", shaft + bars + "Rebar in circle\n60000\n29000000\n301\n1\n1\n0.79\n3\n0\n"},
        {"101 concrete curve points",
         shaft + "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n"},
        {"101 user curves", "1\n1\n13\n30\n36\n101\n"},
        {"151 points of a user curve", "1\n1\n13\n30\n36\n2\n0\n1\n100\n50\n10\n151\n" + Repeat("1\n", 302)},
    };
    for (const Case& c : cases) {
        Read(c.text, kUnitsUS);
        EXPECT_EQ(RunStatus.i_Error_Status, 182) << c.name;
        const PileSectionRecord& s = Section(1);
        // All four checks run for each case, so a refused list must leave its own count at 0 and
        // not disturb the others.
        EXPECT_EQ(s.NumBars, 0) << c.name;
        EXPECT_EQ(s.BarDiameters(1), 0.0) << c.name;
        EXPECT_EQ(s.i_Concrete_Curve_Points, 0) << c.name;
        EXPECT_EQ(s.i_User_EI_Points(2), 0) << c.name;
        EXPECT_TRUE(Report_Has("**** Input Data Error No. 82 ****")) << c.name;
    }
    EXPECT_EQ(Section(1).i_User_Curve_Thrusts, 2);  // the last case stopped at curve 2
}

}  // namespace
}  // namespace tovak
