// The soil and rock layering echo: one layer of every criterion line by line,
// the notes for internal defaults, the liquefied-sand depth warning, the
// heading and the lowest-layer line.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_blocks.h"
#include "echo/echo_layout.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/user_py_curves.h"
#include "engine/model/warning_log.h"
#include "engine/report/unit_labels.h"
#include "engine/warning_log.h"
#include "soil/py/criterion_catalogue.h"
#include "support/output_channels.h"
#include "support/report_lines.h"

namespace tovak {
namespace {

using test::Pad;
using test::Value_Line;
using Lines_t = std::vector<std::string>;

// Both notes are matched word for word. Where they stand depends on the criterion: code 2 has an
// empty line between them, code 4 prints one right under the other, so each case spells out its
// own empty lines instead of sharing a common tail.
const std::string kEpsilonNote = "   NOTE: Internal default values for Epsilon-50 will be computed for this soil layer.";
const std::string kSubgradeNote = "   NOTE: Internal default values for subgrade k will be computed for this soil layer.";

// A test fills the global records through One_Layer, adds the values its criterion needs, calls
// Echo_Soil_Layering and reads the text back from Report. Tests that set up more than one case
// call Fresh_Case before each, because the slices taken from Report count lines from its start and
// its end.
class SoilLayeringEcho : public test::OutputChannelsTest {
protected:
    // Layer 1 of the given criterion from 0 to 20 (feet or metres), unit
    // weights 110 and 115, pile 15 long.
    void One_Layer(int code, int units = kUnitsUS) {
        Set_Soil_Criterion_Names();
        // Later tests count how often warning 354 was logged, so the count has to start from an
        // empty log.
        Clear_Warning_Log();
        // The labels and RunOptions.IUNITS are two separate pieces of global state. Both are set
        // from the same argument, since changing only one would leave them disagreeing about the
        // unit system.
        Set_Unit_Labels(units);
        RunOptions.IUNITS = units;
        SoilLayerTableRecord& t = SoilLayerTable;
        t.i_Number_of_Layers = 1;
        // The table is indexed in two ways. Depths, criterion code and subgrade k go by layer;
        // unit weight, cohesion, friction angle and the like go by point, two to a layer. For
        // layer 1, point 1 is the top and point 2 the bottom.
        t.i_Number_of_Layer_Points = 2;
        t.i_SoilLayer_py_Type(1) = code;
        t.XLayerTop(1) = 0.0;
        t.XLayerBottom(1) = 20.0;
        t.EffUnitWeight(1) = 110.0;
        t.EffUnitWeight(2) = 115.0;
        // With the ground surface at the pile top, a distance from the pile top is also a depth
        // below ground, so the layer's bottom at 20 is 20 deep for the liquefied-sand check.
        PileNodes.XGroundSurface = 0.0;
        PileNodes.XPileLength = 15.0;
    }
    // The lines of the layer block: after the heading and layer count, before
    // the lowest-layer line and its empty line.
    Lines_t Block_Lines() {
        const Lines_t all = Lines(Report);
        // The slice below drops six lines in front and two behind. A report of fewer than 8 lines
        // would make its iterators cross, so the whole report is returned and the failed
        // comparison shows what was written.
        if (all.size() < 8) return all;
        return Lines_t(all.begin() + 6, all.end() - 2);
    }
    // D1 D2 G1 G2 of the layer set up by One_Layer, after the title and its empty line.
    static Lines_t Opening(const std::string& title, const std::string& length = "ft",
                           const std::string& weight = "pcf") {
        // The numbers are fixed text, not formatted here, so the number format is tested too: each
        // fills 12 characters, and zero prints with four decimals where 20 prints with five. They
        // repeat the depths and unit weights of One_Layer and must change with them.
        return {title,
                "",
                Value_Line("Distance from top of pile to top of layer", "      0.0000", length),
                Value_Line("Distance from top of pile to bottom of layer", "    20.00000", length),
                Value_Line("Effective unit weight at top of layer", "   110.00000", weight),
                Value_Line("Effective unit weight at bottom of layer", "   115.00000", weight)};
    }
    // The first list is taken by value, so the shared lists such as cohesion can be extended for
    // one case without altering them for the next.
    static Lines_t Join(Lines_t a, const Lines_t& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// One row of the criterion table. The values are a function, not data, because they must be
// written after One_Layer has run, and each criterion fills different fields.
struct LayerCase {
    const char* what;
    int code;
    std::function<void()> values;  // the criterion's values of layer 1
    Lines_t expected;              // the block after its opening lines
    std::string title;
};

TEST_F(SoilLayeringEcho, OneLayerOfEveryCriterion) {
    SoilLayerTableRecord& t = SoilLayerTable;
    // Epsilon-50 is stored by point, but k by layer, which is why the bottom k goes to
    // KLayerBottom(1) and not to index 2. All clay cases set k, though soft clay and stiff clay of
    // code 3 expect no line for it.
    auto clay = [&t](double e50_top, double e50_bottom, double k_top, double k_bottom) {
        t.CohesionOrQu(1) = 500.0;
        t.CohesionOrQu(2) = 800.0;
        t.Epsilon50OrKrm(1) = e50_top;
        t.Epsilon50OrKrm(2) = e50_bottom;
        t.KLayerTop(1) = k_top;
        t.KLayerBottom(1) = k_bottom;
    };
    const Lines_t cohesion = {Value_Line("Undrained cohesion at top of layer", "   500.00000", "psf"),
                              Value_Line("Undrained cohesion at bottom of layer", "   800.00000", "psf")};
    // A zero at the top alone is enough for the epsilon-50 note; the bottom value of 0.01 does not
    // prevent it. The opposite case, zero only at the bottom, gets no note.
    const Lines_t e50_default = {Value_Line("Epsilon-50 at top of layer", "      0.0000", ""),
                                 Value_Line("Epsilon-50 at bottom of layer", "     0.01000", "")};
    const Lines_t e50_given = {Value_Line("Epsilon-50 at top of layer", "     0.00500", ""),
                               Value_Line("Epsilon-50 at bottom of layer", "     0.01000", "")};
    // Unlike epsilon-50, k is zero at both ends in the cases that expect the subgrade note. With
    // k_half, zero at the top and 100 at the bottom, no note is expected.
    const Lines_t k_default = {Value_Line("Subgrade k at top of layer", "      0.0000", "pci"),
                               Value_Line("Subgrade k at bottom of layer", "      0.0000", "pci")};
    const Lines_t k_half = {Value_Line("Subgrade k at top of layer", "      0.0000", "pci"),
                            Value_Line("Subgrade k at bottom of layer", "   100.00000", "pci")};
    const Lines_t friction = {Value_Line("Friction angle at top of layer", "    30.00000", "deg."),
                              Value_Line("Friction angle at bottom of layer", "    35.00000", "deg.")};
    // Rock strength sits in the same CohesionOrQu field as the clay's cohesion. The criterion
    // decides the wording and the unit, psi here and psf for clay.
    const Lines_t qu = {Value_Line("Uniaxial compressive strength at top of layer", "  1000.00000", "psi"),
                        Value_Line("Uniaxial compressive strength at bottom of layer", "  1200.00000", "psi")};
    auto sand = [&t](double k_top, double k_bottom) {
        t.FrictionAngle(1) = 30.0;
        t.FrictionAngle(2) = 35.0;
        t.KLayerTop(1) = k_top;
        t.KLayerBottom(1) = k_bottom;
    };
    auto rock_qu = [&t] {
        t.CohesionOrQu(1) = 1000.0;
        t.CohesionOrQu(2) = 1200.0;
    };
    // The values of all four field tests are filled in every time, so the block shows that the
    // test kind selects the lines, not the presence of data. Point 2 always says kind 1: the cases
    // for kinds 2 to 4 therefore fail if the echo takes the kind from the bottom point.
    auto piedmont = [&t](int test) {
        t.i_Field_Test_Type(1) = test;
        t.i_Field_Test_Type(2) = 1;
        t.SptN60(1) = 12.0;
        t.SptN60(2) = 20.0;
        t.ConeTipResistance(1) = 150.0;
        t.ConeTipResistance(2) = 250.0;
        t.DilatometerModulus(1) = 3000.0;
        t.DilatometerModulus(2) = 4000.0;
        t.PressuremeterModulus(1) = 1500.0;
        t.PressuremeterModulus(2) = 2500.0;
    };
    // Each expected list starts after the six opening lines and includes the empty lines that end
    // the layer's block. Their number varies with the notes, so an added or lost empty line fails
    // the case. The functions capture locals of this test by reference and are called only while
    // it runs.
    const LayerCase cases[] = {
        {"soft clay with default epsilon-50 at the top", 1, [&] { clay(0.0, 0.01, 0.0, 0.0); },
         Join(Join(cohesion, e50_default), {"", kEpsilonNote, "", ""}),
         "Layer 1 is soft clay, p-y criteria by Matlock, 1970"},
        {"soft clay with epsilon-50 only at the bottom zero: no note", 1, [&] { clay(0.005, 0.0, 0.0, 0.0); },
         Join(Join(cohesion, {Value_Line("Epsilon-50 at top of layer", "     0.00500", ""),
                              Value_Line("Epsilon-50 at bottom of layer", "      0.0000", "")}),
              {"", ""}),
         "Layer 1 is soft clay, p-y criteria by Matlock, 1970"},
        {"soft clay with epsilon-50 1e-12 at the top: within the default bound", 1,
         [&] { clay(1e-12, 0.01, 0.0, 0.0); },
         Join(Join(cohesion, {Value_Line("Epsilon-50 at top of layer", "  1.0000E-12", ""),
                              Value_Line("Epsilon-50 at bottom of layer", "     0.01000", "")}),
              {"", kEpsilonNote, "", ""}),
         "Layer 1 is soft clay, p-y criteria by Matlock, 1970"},
        {"soft clay with epsilon-50 not a number: no note", 1,
         [&] { clay(std::numeric_limits<double>::quiet_NaN(), 0.01, 0.0, 0.0); },
         Join(Join(cohesion, {Value_Line("Epsilon-50 at top of layer", "  Not-a-Numb", ""),
                              Value_Line("Epsilon-50 at bottom of layer", "     0.01000", "")}),
              {"", ""}),
         "Layer 1 is soft clay, p-y criteria by Matlock, 1970"},
        {"soft clay with J", 15,
         [&] {
             clay(0.005, 0.01, 0.0, 0.0);
             // J is held by point, and the different values 0.5 and 0.25 would reveal a swap of
             // top and bottom.
             t.JFactor(1) = 0.5;
             t.JFactor(2) = 0.25;
         },
         Join(Join(cohesion, e50_given), {Value_Line("p-y J factor at top of layer", "     0.50000", ""),
                                          Value_Line("p-y J factor at bottom of layer", "     0.25000", ""), "", ""}),
         "Layer 1 is soft clay with user-defined J, p-y criteria by Matlock, 1970"},
        {"stiff clay with free water and both defaults", 2, [&] { clay(0.0, 0.01, 0.0, 0.0); },
         Join(Join(Join(cohesion, e50_default), k_default), {"", kEpsilonNote, "", kSubgradeNote, ""}),
         "Layer 1 is stiff clay with water-induced erosion"},
        {"stiff clay without free water", 3, [&] { clay(0.0, 0.01, 0.0, 0.0); },
         Join(Join(cohesion, e50_default), {"", kEpsilonNote, ""}), "Layer 1 is stiff clay without free water"},
        {"stiff clay without free water using k, both defaults", 4, [&] { clay(0.0, 0.01, 0.0, 0.0); },
         Join(Join(Join(cohesion, e50_default), k_default), {"", kEpsilonNote, kSubgradeNote, ""}),
         "Layer 1 is stiff clay with water-induced erosion"},
        {"stiff clay using k without defaults", 4, [&] { clay(0.005, 0.01, 0.0, 100.0); },
         Join(Join(Join(cohesion, e50_given), k_half), {"", ""}), "Layer 1 is stiff clay with water-induced erosion"},
        {"sand with k only at the bottom: no note", 5, [&] { sand(0.0, 100.0); }, Join(Join(friction, k_half), {"", ""}),
         "Layer 1 is sand, p-y criteria by Reese et al., 1974"},
        {"API sand with default k", 6, [&] { sand(0.0, 0.0); },
         Join(Join(friction, k_default), {"", kSubgradeNote, ""}), "Layer 1 is sand, p-y criteria by API RP-2A, 1987"},
        {"liquefied sand 20 ft below the ground surface", 7, [] {},
         {"", "   Warning : The depth of this layer is deeper than the recommended depth limit ",
          "             for using the p-y criteria for liquefied sand.", "",
          "   Please consult the Tovak Technical Manual for additional background ",
          "   information regarding limitations on the use of the liquefied sand criteria.", "", ""},
         "Layer 1 is liquefiable sand, by Rollins et al., 2004"},
        {"weak rock", 8,
         [&] {
             rock_qu();
             // For weak rock the subgrade k fields carry the initial modulus, printed without
             // decimals: 50000 becomes "50000." and the label changes from subgrade k to initial
             // modulus.
             t.KLayerTop(1) = 50000.0;
             t.KLayerBottom(1) = 60000.0;
             t.RockRQD(1) = 50.0;
             t.RockRQD(2) = 60.0;
             // The epsilon-50 field holds k rm for this criterion. Its lines are built with Pad
             // because they print seven decimals, 0.00005 as 0.0000500, and no epsilon-50 note
             // belongs to them.
             t.Epsilon50OrKrm(1) = 0.0005;
             t.Epsilon50OrKrm(2) = 0.00005;
         },
         Join(qu, {Value_Line("Initial modulus of rock at top of layer", "      50000.", "psi"),
                   Value_Line("Initial modulus of rock at bottom of layer", "      60000.", "psi"),
                   Value_Line("RQD of rock at top of layer", "    50.00000", "%"),
                   Value_Line("RQD of rock at bottom of layer", "    60.00000", "%"),
                   Pad("   k rm of rock at top of layer", 56) + "=    0.0005000",
                   Pad("   k rm of rock at bottom of layer", 56) + "=    0.0000500", "", ""}),
         "Layer 1 is weak rock, p-y criteria by Reese, 1997"},
        {"vuggy limestone", 9, rock_qu, Join(qu, {"", ""}), "Layer 1 is strong rock (vuggy limestone)"},
        {"Piedmont residual soil, SPT at the top point", 10, [&] { piedmont(1); },
         {"   The type of field test is the Standard Penetration Test (SPT)",
          Value_Line("SPT N60 at top of layer", "    12.00000", "blows/ft"),
          Value_Line("SPT N60 at bottom of layer", "    20.00000", "blows/ft"), "", ""},
         "Layer 1 is Piedmont residual soil"},
        {"Piedmont residual soil, CPT", 10, [&] { piedmont(2); },
         {"   The type of field test is the Cone Penetration Test (CPT)",
          Value_Line("Cone tip resistance at top of layer", "   150.00000", "psi"),
          Value_Line("Cone tip resistance at bottom of layer", "   250.00000", "psi"), "", ""},
         "Layer 1 is Piedmont residual soil"},
        {"Piedmont residual soil, DMT", 10, [&] { piedmont(3); },
         {"   The type of field test is the Dilatometer Test (DMT)",
          Value_Line("Dilatometer modulus at top of layer", "  3000.00000", "psi"),
          Value_Line("Dilatometer modulus at bottom of layer", "  4000.00000", "psi"), "", ""},
         "Layer 1 is Piedmont residual soil"},
        {"Piedmont residual soil, PMT", 10, [&] { piedmont(4); },
         {"   The type of field test is the Pressuremeter Test (PMT)",
          Value_Line("Pressuremeter modulus at top of layer", "  1500.00000", "psi"),
          Value_Line("Pressuremeter modulus at bottom of layer", "  2500.00000", "psi"), "", ""},
         "Layer 1 is Piedmont residual soil"},
        {"Piedmont residual soil, test kind 5: depths and unit weights only", 10, [&] { piedmont(5); }, {"", ""},
         "Layer 1 is Piedmont residual soil"},
        {"cemented silt with default epsilon-50", 11,
         [&] {
             // With k given as 50 and 60, only the epsilon-50 default is in play, so the block has
             // one note. Cohesion comes first, then friction, epsilon-50 and k.
             clay(0.0, 0.01, 50.0, 60.0);
             t.FrictionAngle(1) = 30.0;
             t.FrictionAngle(2) = 35.0;
         },
         Join(Join(Join(cohesion, friction), e50_default),
              {Value_Line("Subgrade k at top of layer", "    50.00000", "pci"),
               Value_Line("Subgrade k at bottom of layer", "    60.00000", "pci"), "", kEpsilonNote, ""}),
         "Layer 1 is cemented silt with cohesion and friction"},
        {"loess", 12,
         [&] {
             t.ConeTipResistance(1) = 1000.0;
             t.ConeTipResistance(2) = 2000.0;
         },
         {Value_Line("Cone tip resistance at top of layer", "  1000.00000", "psi"),
          Value_Line("Cone tip resistance at bottom of layer", "  2000.00000", "psi"), "", ""},
         "Layer 1 is loess silt"},
        {"elastic subgrade", 13,
         [&] {
             // The elastic subgrade has its own field, held by point, and does not use KLayerTop
             // and KLayerBottom.
             t.ElasticSubgradeK(1) = 100.0;
             t.ElasticSubgradeK(2) = 200.0;
         },
         {Value_Line("Elastic subgrade at top of layer", "   100.00000", "lbs/in**3"),
          Value_Line("Elastic subgrade at bottom of layer", "   200.00000", "lbs/in**3"), "", ""},
         "Layer 1 is modelled using an elastic subgrade modulus"},
        {"user p-y curves, two pairs at the top and none at the bottom", 14,
         [] {
             // Column 0 of UserCurveP holds the depth of the curve, not a load; the two headings
             // print these as 0.000 and 20.000. The first index is the point, and the pairs
             // themselves count from column 1.
             UserPyCurves.UserCurveP(1, 0) = 0.0;
             UserPyCurves.UserCurveP(2, 0) = 20.0;
             UserPyCurves.i_User_Curve_Points(1) = 2;
             // A curve without pairs still gets its heading and column titles, with no rows under
             // them.
             UserPyCurves.i_User_Curve_Points(2) = 0;
             UserPyCurves.UserCurveY(1, 1) = 0.0;
             UserPyCurves.UserCurveP(1, 1) = 0.0;
             UserPyCurves.UserCurveY(1, 2) = 0.5;
             UserPyCurves.UserCurveP(1, 2) = 250.0;
         },
         {"", "", "", "User-input p-y curve at top of layer 1,    Depth =      0.000 ft", "",
          "Point                y                     p     ", Pad(" No.", 22) + Pad("in", 21) + "lbs/in",
          "-----          ------------          ------------",
          std::string("  1").append(12, ' ').append("      0.0000").append(10, ' ').append("      0.0000"),
          std::string("  2").append(12, ' ').append("     0.50000").append(10, ' ').append("   250.00000"), "",
          "User-input p-y curve at bottom of layer 1, Depth =     20.000 ft", "",
          "Point                y                     p     ", Pad(" No.", 22) + Pad("in", 21) + "lbs/in",
          "-----          ------------          ------------", "", ""},
         "Layer 1 is modelled using user-specified p-y curves"},
        {"massive rock", 16,
         [&] {
             // The two points are given different rock types, yet the block has a single rock line
             // for the layer.
             t.i_Rock_Type(1) = 39;
             t.i_Rock_Type(2) = 1;
         },
         {" The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25", "", ""},
         "Layer 1 is massive rock, p-y criteria by Liang et al., 2009"},
    };
    for (const LayerCase& c : cases) {
        // The order matters: clear what the last case left, set up the common layer, then let the
        // criterion's values go on top of it. Without the fresh start, fields set by an earlier
        // criterion could carry over.
        Fresh_Case();
        One_Layer(c.code);
        c.values();
        Echo_Soil_Layering();
        // A mismatch does not stop the loop, so one run reports every failing criterion, each
        // named by its description.
        EXPECT_EQ(Block_Lines(), Join(Opening(c.title), c.expected)) << c.what;
    }
}

TEST_F(SoilLayeringEcho, HeadingLayerCountAndLowestLayer) {
    One_Layer(5);
    // The bottom is raised above the pile tip at 15, so the reach is 12.5 - 15 = -2.5.
    SoilLayerTable.XLayerBottom(1) = 12.5;
    Echo_Soil_Layering();
    const Lines_t all = Lines(Report);
    // The slices below take six lines from the front and two from the end, so a shorter report
    // must end the test here.
    ASSERT_GE(all.size(), 8u);
    // These are the six lines that Block_Lines skips. The count line keeps the plural "layers" for
    // a single layer.
    EXPECT_EQ(Lines_t(all.begin(), all.begin() + 6),
              (Lines_t{test::Rule(), Pad("", 24) + "Soil and Rock Layering Information", test::Rule(), "",
                       "The soil profile is modelled using 1 layers", ""}));
    // The lowest layer ends above the pile tip: the line shows the negative reach.
    EXPECT_EQ(Lines_t(all.end() - 2, all.end()),
              (Lines_t{"   (Depth of lowest soil layer extends   -2.50 ft below pile tip)", ""}));
}

TEST_F(SoilLayeringEcho, FrozenSoilBetweenSandsWritesNothing) {
    One_Layer(5);
    SoilLayerTableRecord& t = SoilLayerTable;
    t.i_Number_of_Layers = 3;
    t.i_Number_of_Layer_Points = 6;
    // Layers 2 and 3 continue from the first without a gap: 20 to 40, then 40 to 60.
    for (int L = 2; L <= 3; ++L) {
        t.XLayerTop(L) = 20.0 * (L - 1);
        t.XLayerBottom(L) = 20.0 * L;
    }
    t.i_SoilLayer_py_Type(2) = 17;
    t.i_SoilLayer_py_Type(3) = 5;
    // A k above zero at both ends keeps a default-k note out of layer 1's block, since an extra
    // line would shift the positions checked below.
    t.KLayerTop(1) = 100.0;
    t.KLayerBottom(1) = 100.0;
    Echo_Soil_Layering();
    const Lines_t all = Lines(Report);
    // The frozen layer still counts in the total although it prints no block of its own.
    EXPECT_TRUE(test::Has_Line(all, "The soil profile is modelled using 3 layers"));
    EXPECT_TRUE(test::Has_Line(all, "Layer 1 is sand, p-y criteria by Reese et al., 1974"));
    EXPECT_TRUE(test::Has_Line(all, "Layer 3 is sand, p-y criteria by Reese et al., 1974"));
    // Layer 3's title follows the two empty lines that end layer 1's block.
    const Lines_t block = test::Block_After(all, "Layer 1 is sand, p-y criteria by Reese et al., 1974", 13);
    // Index 0 is layer 1's own title. After it come an empty line, four opening lines, two of
    // friction and two of k, which fill 1 to 9; the two empty lines are then 10 and 11, and layer
    // 3's title is 12. Any text from layer 2 would push that title back.
    ASSERT_EQ(block.size(), 13u);
    EXPECT_EQ(block[10], "");
    EXPECT_EQ(block[11], "");
    EXPECT_EQ(block[12], "Layer 3 is sand, p-y criteria by Reese et al., 1974");
}

// With SI units: metres, kN/m**3, the SI depth warning of liquefied sand
// (strictly beyond 6 m) and the curve heading's two-character length text.
TEST_F(SoilLayeringEcho, SiUnitTextsAndDepthWarning) {
    struct {
        const char* what;
        // The top stays at 0 in both cases, so the outcome depends on the depth of the layer's
        // bottom alone.
        double bottom;
        bool warned;
    } const liquefied[] = {{"7 m below the ground surface", 7.0, true}, {"exactly 6 m", 6.0, false}};
    for (const auto& c : liquefied) {
        Fresh_Case();
        One_Layer(7, kUnitsSI);
        SoilLayerTable.XLayerBottom(1) = c.bottom;
        Echo_Soil_Layering();
        const Lines_t block = Block_Lines();
        // The SI warning is broken into lines differently from the US one and takes one line more,
        // so the two texts cannot share a constant.
        Lines_t warning = {"", "   Warning : The depth of this layer is deeper than the recommended depth ",
                           "             limit for using the p-y criteria for liquefied sand.", "",
                           "   Please consult the Tovak Technical Manual for additional background ",
                           "   information regarding limitations on the use of the liquefied sand ",
                           "   criteria.", "", ""};
        if (!c.warned) warning = {"", ""};
        ASSERT_GE(block.size(), 6u) << c.what;
        // The six opening lines are skipped here because the bottom depth in them changes with the
        // case.
        EXPECT_EQ(Lines_t(block.begin() + 6, block.end()), warning) << c.what;
        EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(354), c.warned ? 1 : 0) << c.what;
    }

    Fresh_Case();
    One_Layer(13, kUnitsSI);
    SoilLayerTable.ElasticSubgradeK(1) = 100.0;
    SoilLayerTable.ElasticSubgradeK(2) = 200.0;
    Echo_Soil_Layering();
    // The unit weight is labelled kN/m3 but the elastic subgrade kN/m**3, so the two labels are
    // not interchangeable. The numbers print as they were entered.
    Lines_t expected = Opening("Layer 1 is modelled using an elastic subgrade modulus", "m", "kN/m3");
    expected = Join(expected, {Value_Line("Elastic subgrade at top of layer", "   100.00000", "kN/m**3"),
                               Value_Line("Elastic subgrade at bottom of layer", "   200.00000", "kN/m**3"), "", ""});
    EXPECT_EQ(Block_Lines(), expected);

    Fresh_Case();
    One_Layer(14, kUnitsSI);
    UserPyCurves.UserCurveP(1, 0) = 0.0;
    UserPyCurves.UserCurveP(2, 0) = 20.0;
    // Headings and column titles appear even for empty curves, and they are all this case needs.
    UserPyCurves.i_User_Curve_Points(1) = 0;
    UserPyCurves.i_User_Curve_Points(2) = 0;
    Echo_Soil_Layering();
    const Lines_t all = Lines(Report);
    EXPECT_TRUE(test::Has_Line(all, "User-input p-y curve at top of layer 1,    Depth =      0.000 m "));
    // In SI the y column is in metres, where the US table has inches beside depths in feet.
    EXPECT_TRUE(test::Has_Line(all, Pad(" No.", 22) + Pad("m", 21) + "kN/m"));

    Fresh_Case();
    One_Layer(10, kUnitsSI);
    // Only the top point gets a value, because just the unit text of the top line is checked.
    SoilLayerTable.i_Field_Test_Type(1) = 1;
    SoilLayerTable.SptN60(1) = 12.0;
    Echo_Soil_Layering();
    EXPECT_TRUE(test::Has_Line(Lines(Report), Value_Line("SPT N60 at top of layer", "    12.00000", "blows/0.3 m")));
}

// General units: no depth check of liquefied sand.
TEST_F(SoilLayeringEcho, GeneralUnitsHaveNoLiquefiedSandDepthCheck) {
    One_Layer(7, kUnitsGeneral);
    // A bottom at 100 is beyond the depths that bring the warning in the other two systems, 20 ft
    // and 7 m, so its absence here comes from the unit system.
    SoilLayerTable.XLayerBottom(1) = 100.0;
    Echo_Soil_Layering();
    const Lines_t block = Block_Lines();
    ASSERT_GE(block.size(), 6u);
    EXPECT_EQ(Lines_t(block.begin() + 6, block.end()), (Lines_t{"", ""}));
    EXPECT_EQ(WarningLog.i_Warning_Count_By_Id(354), 0);
}

}  // namespace
}  // namespace tovak
