// Strength at depth across layer interfaces: interpolation inside a layer, the
// tolerance at the deepest point, the combination of two layers' values by
// soil class at their boundary and at the pile tip, and the error paths with
// their message blocks.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "soil/py/criterion_catalogue.h"
#include "soil/strength_at_depth.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

// Codes of the criteria used here.
constexpr int kSoftClay = 1, kStiffClay = 3, kSand = 5, kWeakRock = 8, kPiedmont = 10, kCemSilt = 11,
              kMassRock = 16, kFrozen = 17;

struct Layer {
    int code;
    double top, bottom, v_top, v_bottom;
};

class StrengthAtDepth : public test::InputChannelTest {
protected:
    void SetUp() override {
        Open_Input("");
        Set_Soil_Criterion_Names();
        UnitLabels.LengthLabel = "in ";
        PileNodes.XPileLength = 1000.0;
    }
    // The layers into a fresh table; v goes to CohesionOrQu and MassRockQu.
    void Set_Layers(std::initializer_list<Layer> layers) {
        SoilLayerTable = SoilLayerTableRecord{};
        auto& s = SoilLayerTable;
        int L = 0;
        for (const Layer& l : layers) {
            ++L;
            s.i_SoilLayer_py_Type(L) = l.code;
            s.XLayerTop(L) = l.top;
            s.XLayerBottom(L) = l.bottom;
            s.XPointDepth(2 * L - 1) = l.top;
            s.XPointDepth(2 * L) = l.bottom;
            s.CohesionOrQu(2 * L - 1) = s.MassRockQu(2 * L - 1) = l.v_top;
            s.CohesionOrQu(2 * L) = s.MassRockQu(2 * L) = l.v_bottom;
        }
        s.i_Number_of_Layers = L;
        s.i_Number_of_Layer_Points = 2 * L;
    }
};

TEST_F(StrengthAtDepth, ValuesByDepthAndSoilClass) {
    struct Case {
        const char* name;
        Layer upper, lower;
        double x, pile_length, expected;
        int status;
        bool at_node;
        // The massive-rock lookup where it differs: a pair that holds no
        // massive rock gives neither side's qu (no input asks it there).
        int qu_status = -1;
    };
    const Case cases[] = {
        {"inside the upper layer", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200}, 60, 1000, 300, 0,
         false},
        {"1e-6 below the boundary: interpolated", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200},
         120 + 1e-6 + 1e-9, 1000, 1000 + 200 * (1e-6 + 1e-9) / 120, 0, false},
        {"clay over clay: the mean", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200}, 120, 1000, 700,
         0, true},
        {"within the tolerance of the boundary", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200},
         120 - 5e-7, 1000, 700, 0, true},
        {"clay over clay at the pile tip: the upper", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200},
         120, 120, 400, 0, true},
        {"clay over weak rock", {kSoftClay, 0, 120, 200, 500}, {kWeakRock, 120, 240, 1500, 1500}, 120, 1000, 1250, 0,
         true},
        {"weak rock over clay", {kWeakRock, 0, 120, 1500, 1500}, {kSoftClay, 120, 240, 500, 600}, 120, 1000, 1250, 0,
         true},
        {"rock over rock", {kWeakRock, 0, 120, 1500, 1500}, {kMassRock, 120, 240, 2500, 2500}, 120, 1000, 2000, 0,
         true},
        {"sand over clay: the clay", {kSand, 0, 120, 0, 0}, {kSoftClay, 120, 240, 500, 600}, 120, 1000, 500, 0, true},
        {"clay over sand: the clay", {kSoftClay, 0, 120, 200, 400}, {kSand, 120, 240, 0, 0}, 120, 1000, 400, 0, true},
        {"cemented silt with c over sand", {kCemSilt, 0, 120, 200, 400}, {kSand, 120, 240, 0, 0}, 120, 1000, 400, 0,
         true},
        // Neither side cohesive or rock: the side whose criterion reads a strength.
        {"cemented silt without c over sand: the silt", {kCemSilt, 0, 120, 0, 0}, {kSand, 120, 240, 7, 9}, 120, 1000,
         0, 0, true, 230},
        {"sand over cemented silt without c: the silt", {kSand, 0, 120, 7, 9}, {kCemSilt, 120, 240, 0, 0}, 120, 1000,
         0, 0, true, 230},
        {"sand over sand: no side gives it", {kSand, 0, 120, 0, 0}, {kSand, 120, 240, 0, 0}, 120, 1000, 0, 230, true},
        // Piedmont and frozen soil take no strength: the other side gives it.
        {"Piedmont over clay: the clay", {kPiedmont, 0, 120, 7, 9}, {kSoftClay, 120, 240, 500, 600}, 120, 1000, 500,
         0, true},
        {"clay over Piedmont: the clay", {kSoftClay, 0, 120, 200, 400}, {kPiedmont, 120, 240, 7, 9}, 120, 1000, 400,
         0, true},
        {"Piedmont over weak rock: the rock", {kPiedmont, 0, 120, 7, 9}, {kWeakRock, 120, 240, 1500, 1500}, 120,
         1000, 1500, 0, true},
        {"frozen soil over clay: the clay", {kFrozen, 0, 120, 7, 9}, {kSoftClay, 120, 240, 500, 600}, 120, 1000, 500,
         0, true},
        {"massive rock over Piedmont: the rock", {kMassRock, 0, 120, 2500, 2600}, {kPiedmont, 120, 240, 7, 9}, 120,
         1000, 2600, 0, true},
        {"Piedmont over cemented silt without c: the silt", {kPiedmont, 0, 120, 7, 9}, {kCemSilt, 120, 240, 0, 0},
         120, 1000, 0, 0, true, 230},
        {"Piedmont over clay at the pile tip", {kPiedmont, 0, 120, 7, 9}, {kSoftClay, 120, 240, 500, 600}, 120, 120, 9,
         0, true},
        {"5e-7 below the deepest point", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200},
         240 + 5e-7, 1000, 1200, 0, false},
        {"2e-6 below the deepest point", {kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200}, 240 + 2e-6,
         1000, 0, 105, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Layers({c.upper, c.lower});
        PileNodes.XPileLength = c.pile_length;
        RunStatus.i_Error_Status = 0;
        PyDepthValues.b_AtNode = !c.at_node;  // each call must set it
        EXPECT_NEAR(fn_c(c.x), c.expected, 1e-9);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        EXPECT_EQ(PyDepthValues.b_AtNode, c.at_node);
        RunStatus.i_Error_Status = 0;
        PyDepthValues.b_AtNode = !c.at_node;
        const int qu_status = c.qu_status < 0 ? c.status : c.qu_status;
        EXPECT_NEAR(fn_HB_qu_at_DepthX(c.x), qu_status == 230 ? 0.0 : c.expected, 1e-9);
        EXPECT_EQ(RunStatus.i_Error_Status, qu_status);
        EXPECT_EQ(PyDepthValues.b_AtNode, c.at_node);
    }
}

TEST_F(StrengthAtDepth, BelowTheDataBlocks) {
    Set_Layers({{kSoftClay, 0, 120, 200, 400}, {kStiffClay, 120, 240, 1000, 1200}});
    EXPECT_EQ(fn_c(250.0), 0.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 105);
    const std::vector<std::string> expected = {
        "**** Input Data Error No. 5 ****",
        "",
        "An error was detected that is related to an incompatibility between ",
        "the input data defining pile embedment depth and values of shear ",
        "strength of soil versus depth.",
        "",
        "Problem:  The value for a pile station depth is   2.5000E+02 in",
        "This depth is below the deepest extent of the input curve for ",
        "shear strength of soil versus depth at    240.000 in",
        "",
        "Solution:  Please revise the input data by either extending the ",
        "maximum depth for shear strength of soil or shorten the ",
        "pile to be entirely within the defined soil layers.",
        "",
    };
    const std::vector<std::string> m = Message_Lines();
    const std::vector<std::string> r = Report_Lines();
    ASSERT_GE(m.size(), expected.size());
    ASSERT_GE(r.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m[i], expected[i]) << i;
        EXPECT_EQ(r[i], expected[i]) << i;
    }
    EXPECT_TRUE(std::find(r.begin(), r.end(), "Tovak ended prematurely due to input error number INP00005") != r.end());
}

TEST_F(StrengthAtDepth, BelowTheRockDataBlocks) {
    Set_Layers({{kMassRock, 0, 120, 2000, 2000}});
    EXPECT_EQ(fn_HB_qu_at_DepthX(130.0), 0.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 105);
    const std::vector<std::string> m = Message_Lines(), r = Report_Lines();
    ASSERT_GE(m.size(), 14u);
    ASSERT_GE(r.size(), 14u);
    EXPECT_EQ(r[3], "the input data defining pile embedment depth and values of uniaxial ");
    EXPECT_EQ(r[4], "compressive strength of rock versus depth.");
    EXPECT_EQ(r[8], "uniaxial compressive strength versus depth at    120.000 in");
    EXPECT_EQ(r[11], "maximum depth for uniaxial compressive strength or shorten the ");
    EXPECT_EQ(m[2], "An error was detected that is related to an incompatibility ");
    EXPECT_EQ(m[3], "between the input data defining pile embedment depth and rock ");
    EXPECT_EQ(m[4], "uniaxial compressive strength values versus depth.");
    EXPECT_EQ(m[8], "uniaxial compressive strength versus depth at    120.000 in");
    EXPECT_EQ(m[10], "Solution:  Please revise the input data by either extending ");
    EXPECT_EQ(m[11], "the maximum depth for uniaxial compressive strength or shorten the ");
}

TEST_F(StrengthAtDepth, ZeroDepthIncrement) {
    // A first layer of no thickness: a depth above it has no line to follow.
    Set_Layers({{kSoftClay, 0, 0, 200, 400}, {kSoftClay, 0, 240, 400, 1200}});
    EXPECT_EQ(fn_c(-1.0), 0.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 160);
    const std::string m = Messages();
    EXPECT_NE(m.find("**** Input Data Error No. 60 ****\n\nAn error was found in the strength of soil input data "
                     "when interpolating \nto obtain values of cohesion or uniaxial compressive strength.\n\n"
                     "Problem:  The depth increment between the upper and lower soil depths in a \n"
                     "layer is zero.  The depth of computation is     -1.000\n\n"
                     "Solution:  Examine the program output file to find the depth in question\n"
                     "and correct the soil layer depth values. \n\n"),
              std::string::npos);
}

// A gap between two layers is bridged from the upper layer's bottom value
// to the lower layer's top value; a depth on the lower edge of the gap (the
// lower layer's top as entered, on no boundary of two layers) takes that
// layer's top value, the end of the bridge, wherever the nodes fall.
TEST_F(StrengthAtDepth, GapBetweenLayersIsBridgedToItsLowerEdge) {
    Set_Layers({{kSoftClay, 0, 100, 200, 400}, {kSoftClay, 120, 240, 500, 600}});
    SoilLayerTable.XLayerTop(2) = 100.0;  // the tops are made contiguous
    EXPECT_DOUBLE_EQ(fn_c(110.0), 450.0);
    EXPECT_DOUBLE_EQ(fn_c(120.0), 500.0);
    EXPECT_DOUBLE_EQ(fn_c(120.0 + 0.5e-6), 500.0);
    EXPECT_NEAR(fn_c(119.99), 500.0, 0.1);
    EXPECT_DOUBLE_EQ(fn_c(180.0), 550.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

TEST_F(StrengthAtDepth, DiagnosticDumps) {
    // Sand over sand: run-time error 30 (code RUN00024). A block that names
    // the two layers and the depth on both channels, then the dump in the
    // report.
    Set_Layers({{kSand, 0, 120, 0, 0}, {kSand, 120, 240, 0, 0}});
    fn_c(120.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 230);
    const std::string block =
        "\n**** Runtime Error No. 30 ****\n\n"
        "Problem:  At the depth of 120.000 in soil layer 1 (Sand (Reese, et al.)) meets soil layer 2 "
        "(Sand (Reese, et al.)),\nand neither gives the strength of the soil there.\n\n"
        "Solution:  No input should lead here: please send the input data file to\nTovak support.\n\n";

    // Overlapping layers (which the reader refuses): the lower layer's top
    // point lies inside the upper layer, on no boundary of two layers.
    RunStatus.i_Error_Status = 0;
    Set_Layers({{kSoftClay, 0, 120, 200, 400}, {kSoftClay, 100, 240, 500, 600}});
    SoilLayerTable.XLayerTop(2) = 120.0;  // the tops are made contiguous
    fn_c(100.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 999);
    const std::string r = Report_Text();
    EXPECT_NE(r.find("\n\n  ***** Runtime Error No. 30 *****\n"), std::string::npos);
    EXPECT_NE(r.find("  Soil type above        =            2\n  Soil type below        =            2\n"),
              std::string::npos);
    EXPECT_NE(r.find("  JBOT index             =            2 = index number of strength value below depth in "
                     "question\n  At tip condition       =  F, T = true, F = false\n"),
              std::string::npos);
    EXPECT_NE(r.find("  i_SoilLayer_py_Type(JBOT/2)          =            5\n"), std::string::npos);
    EXPECT_NE(r.find("Tovak ended prematurely due to runtime error number RUN00024"), std::string::npos);
    EXPECT_NE(r.find("\n\n Internal error in function C (undrained shear strength)\n"
                     " The layer interface cannot be located\n Please report this engine fault to Tovak support\n\n"),
              std::string::npos);
    EXPECT_NE(r.find(" Layer index above     =            2\n Layer index below     =            3\n"),
              std::string::npos);
    EXPECT_NE(r.find("Tovak ended prematurely due to runtime error number RUN00999"), std::string::npos);
    // The block of error 30 opens the report and is all of the run-message
    // file: the status-999 dump is the report's alone.
    EXPECT_EQ(r.rfind(block, 0), 0u) << r;
    EXPECT_EQ(Messages(), block);
}

}  // namespace
}  // namespace tovak
