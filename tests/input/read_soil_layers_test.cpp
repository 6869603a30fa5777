// The SOIL LAYERS reader: stored layer points of every criterion family, input
// error 61, and the capacity and code checks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/user_py_curves.h"
#include "input/read_soil_layers.h"
#include "soil/py/criterion_catalogue.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

// Each test hands a text to the reader and then inspects what it left in the shared tables:
// SoilLayerTable, UserPyCurves, PileNodes and RunStatus. Read_Section covers the readings that
// must succeed and Expect_Layers their common geometry. The error tests open the input themselves,
// because Read_Section insists on status 0. As those tables outlive a single read, the tests that
// loop over cases call Fresh_Case before each one.
class SoilLayers : public test::InputChannelTest {
protected:
    // Runs before every test body, so the criterion names are set by the time the reader is
    // called.
    void SetUp() override { Set_Soil_Criterion_Names(); }

    // Reads the section; the line after it must be left unread.
    void Read_Section(const std::string& text) {
        // The sentinel shows exactly where reading stopped. Had the reader taken one line too
        // many, NEXT would be gone; had it taken one too few, a leftover value line would come
        // back in its place.
        Open_Input(text + "NEXT\n");
        Read_Soil_Layers();
        // An ASSERT in a helper leaves only the helper. After a failed read the calling test still
        // runs its own checks, so the messages printed here are the first place to look.
        ASSERT_EQ(RunStatus.i_Error_Status, 0) << Messages();
        std::string next;
        ASSERT_TRUE(Read_Whole_Line(next));
        EXPECT_EQ(next, "NEXT");
    }

    // Codes, depths at both points of every layer, the counts and the ground surface.
    void Expect_Layers(const std::vector<int>& codes, const std::vector<double>& tops,
                       const std::vector<double>& bottoms) {
        // Every layer owns two points, numbered from 1: layer L has its top at point 2L - 1 and
        // its bottom at 2L, so layer 3 has points 5 and 6. The three vectors must have equal
        // length and at least one entry, since tops[0] is read unconditionally.
        const auto& s = SoilLayerTable;
        const int n = static_cast<int>(codes.size());
        EXPECT_EQ(s.i_Number_of_Layers, n);
        EXPECT_EQ(s.i_Number_of_Layer_Points, 2 * n);
        EXPECT_EQ(s.i_Number_of_Unit_Weight_Points, 2 * n);
        EXPECT_EQ(PileNodes.XGroundSurface, tops[0]);
        for (int L = 1; L <= n; ++L) {
            // The vectors count from 0 and the tables from 1, hence the shift.
            const auto k = static_cast<std::size_t>(L - 1);
            EXPECT_EQ(s.i_SoilLayer_py_Type(L), codes[k]) << "layer " << L;
            EXPECT_EQ(s.XLayerTop(L), tops[k]) << "layer " << L;
            EXPECT_EQ(s.XLayerBottom(L), bottoms[k]) << "layer " << L;
            EXPECT_EQ(s.XPointDepth(2 * L - 1), tops[k]) << "layer " << L;
            EXPECT_EQ(s.XUnitWeightDepth(2 * L - 1), tops[k]) << "layer " << L;
            EXPECT_EQ(s.XPointDepth(2 * L), bottoms[k]) << "layer " << L;
            EXPECT_EQ(s.XUnitWeightDepth(2 * L), bottoms[k]) << "layer " << L;
        }
    }
};

// One labelled comparison. Integer fields such as a rock type or a pair count are cast to double
// by the caller so that they fit the same list.
struct Stored {
    const char* what;
    double actual;
    double expected;
};

void Expect_Stored(const std::vector<Stored>& values) {
    // The comparison is exact on purpose: a stored value must be the very number written in the
    // input, so a unit conversion or rounding in the reader would show here. The label tells which
    // entry failed.
    for (const Stored& v : values) EXPECT_EQ(v.actual, v.expected) << v.what;
}

// The value lines differ by code. Codes 1 and 3 give three numbers (unit weight, c, e50), codes 2,
// 4 and 15 add a fourth, and code 11 puts the friction angle between c and e50. Nearly every
// number in the text is different, so a value stored in the wrong column or at the wrong point
// cannot match by chance.
TEST_F(SoilLayers, ClayFamilyStoresEveryValueAtItsPoint) {
    Read_Section(
        "6\n"
        "1 0 5\n110 400 0.02\n112 500 0.021\n"
        "2 5 10\n115 1000 0.005 500\n116 1200 0.004 600\n"
        "3 10 15\n117 1300 0.006\n118 1400 0.007\n"
        "4 15 20\n119 1500 0.008 700\n120 1600 0.009 800\n"
        "15 20 25\n121 600 0.01 0.25\n122 700 0.011 0.5\n"
        "11 25 30\n123 300 32 0.012 900\n124 350 34 0.013 950\n");
    // Code 15 stands before 11 in the input, which shows that layers keep the order of the file
    // and are not sorted by code.
    Expect_Layers({1, 2, 3, 4, 15, 11}, {0, 5, 10, 15, 20, 25}, {5, 10, 15, 20, 25, 30});
    const auto& s = SoilLayerTable;
    // Two kinds of index meet in this list. Unit weight, c, e50, friction angle and J go by point,
    // while KLayerTop and KLayerBottom go by layer. For the second layer, the bottom e50 is
    // therefore at index 4 but the bottom k at index 2. Layer 1 has no k on its lines, so its slot
    // must stay 0.
    Expect_Stored({
        {"SoftClay gamma top", s.EffUnitWeight(1), 110},  {"SoftClay c top", s.CohesionOrQu(1), 400},
        {"SoftClay e50 top", s.Epsilon50OrKrm(1), 0.02},  {"SoftClay gamma bottom", s.EffUnitWeight(2), 112},
        {"SoftClay c bottom", s.CohesionOrQu(2), 500},    {"SoftClay e50 bottom", s.Epsilon50OrKrm(2), 0.021},
        {"SoftClay k untouched", s.KLayerBottom(1), 0},   {"StfClyBW c top", s.CohesionOrQu(3), 1000},
        {"StfClyBW e50 bottom", s.Epsilon50OrKrm(4), 0.004}, {"StfClyBW k top", s.KLayerTop(2), 500},
        {"StfClyBW k bottom", s.KLayerBottom(2), 600},    {"StfClyAW gamma top", s.EffUnitWeight(5), 117},
        {"StfClyAW c bottom", s.CohesionOrQu(6), 1400},   {"StfClyAW e50 bottom", s.Epsilon50OrKrm(6), 0.007},
        {"StfClyAK c top", s.CohesionOrQu(7), 1500},      {"StfClyAK k top", s.KLayerTop(4), 700},
        {"StfClyAK k bottom", s.KLayerBottom(4), 800},    {"SoftClyJ c top", s.CohesionOrQu(9), 600},
        {"SoftClyJ e50 bottom", s.Epsilon50OrKrm(10), 0.011}, {"SoftClyJ J top", s.JFactor(9), 0.25},
        {"SoftClyJ J bottom", s.JFactor(10), 0.5},        {"Cem Silt gamma top", s.EffUnitWeight(11), 123},
        {"Cem Silt c top", s.CohesionOrQu(11), 300},      {"Cem Silt phi top", s.FrictionAngle(11), 32},
        {"Cem Silt e50 bottom", s.Epsilon50OrKrm(12), 0.013}, {"Cem Silt phi bottom", s.FrictionAngle(12), 34},
        {"Cem Silt k top", s.KLayerTop(6), 900},          {"Cem Silt k bottom", s.KLayerBottom(6), 950},
    });
    EXPECT_NE(Messages().find("Reading soil layering data\n"), std::string::npos);
}

// Codes 5 and 6 share one line form: unit weight, friction angle, k. Code 7 gives the unit weight
// alone, so the friction angle at point 5, the top of layer 3, must remain 0.
TEST_F(SoilLayers, SandFamilyStoresEveryValueAtItsPoint) {
    // Layer 1 starts below the pile head: the ground surface is its top as read.
    Read_Section(
        "3\n"
        "5 2 10\n100 30 90\n105 32 95\n"
        "6 10 20\n110 34 125\n115 36 130\n"
        "7 20 30\n60\n62\n");  // liquefied sand: two one-value lines
    Expect_Layers({5, 6, 7}, {2, 10, 20}, {10, 20, 30});
    const auto& s = SoilLayerTable;
    Expect_Stored({
        {"Sand gamma top", s.EffUnitWeight(1), 100},   {"Sand phi top", s.FrictionAngle(1), 30},
        {"Sand phi bottom", s.FrictionAngle(2), 32},   {"Sand k top", s.KLayerTop(1), 90},
        {"Sand k bottom", s.KLayerBottom(1), 95},      {"API gamma bottom", s.EffUnitWeight(4), 115},
        {"API phi top", s.FrictionAngle(3), 34},       {"API k top", s.KLayerTop(2), 125},
        {"API k bottom", s.KLayerBottom(2), 130},      {"Liq gamma top", s.EffUnitWeight(5), 60},
        {"Liq gamma bottom", s.EffUnitWeight(6), 62},  {"Liq phi untouched", s.FrictionAngle(5), 0},
    });
}

// Rock layers partly reuse the clay columns. Codes 8 and 9 put qu where a clay has its cohesion,
// and code 8 also puts Eir in the k slots of its layer and krm in the e50 column. Code 16 has
// columns of its own, so the shared strength column must stay 0 at its points.
TEST_F(SoilLayers, RockFamilyStoresEveryValueAtItsPoint) {
    Read_Section(
        "3\n"
        "8 0 10\n130 1500 50000 70 0.0005\n131 1600 60000 80 0.0006\n"
        "9 10 20\n132 2500\n133 2600\n"
        "16 20 30\n134 10000 7 50 0.3\n135 11000 8 60 0.4\n");
    Expect_Layers({8, 9, 16}, {0, 10, 20}, {10, 20, 30});
    const auto& s = SoilLayerTable;
    // A code 16 line runs unit weight, qu, rock type, GSI, fifth value. The rock type is an
    // integer in the middle of the line: in "134 10000 7 50 0.3" it is the 7.
    Expect_Stored({
        {"WeakRock qu top", s.CohesionOrQu(1), 1500},      {"WeakRock Eir top", s.KLayerTop(1), 50000},
        {"WeakRock Eir bottom", s.KLayerBottom(1), 60000}, {"WeakRock RQD top", s.RockRQD(1), 70},
        {"WeakRock RQD bottom", s.RockRQD(2), 80},         {"WeakRock krm top", s.Epsilon50OrKrm(1), 0.0005},
        {"WeakRock krm bottom", s.Epsilon50OrKrm(2), 0.0006}, {"Vuggy gamma top", s.EffUnitWeight(3), 132},
        {"Vuggy qu top", s.CohesionOrQu(3), 2500},         {"Vuggy qu bottom", s.CohesionOrQu(4), 2600},
        {"MassRock gamma bottom", s.EffUnitWeight(6), 135}, {"MassRock qu top", s.MassRockQu(5), 10000},
        {"MassRock qu bottom", s.MassRockQu(6), 11000},    {"MassRock GSI top", s.MassRockGSI(5), 50},
        {"MassRock GSI bottom", s.MassRockGSI(6), 60},     {"MassRock value 5 top", s.MassRockValue5(5), 0.3},
        {"MassRock value 5 bottom", s.MassRockValue5(6), 0.4},
        {"MassRock rock type top", double(s.i_Rock_Type(5)), 7},
        {"MassRock rock type bottom", double(s.i_Rock_Type(6)), 8},
        {"MassRock c untouched", s.CohesionOrQu(5), 0},
    });
}

// On a code 10 line the second number is the test kind and four readings follow. All four are
// stored whatever the kind: the top line has kind 1, yet 10, 11, 12 and 13 each reach their own
// column. The k of code 13 is kept by point, at 5 and 6, unlike the k of the clays and sands,
// which is kept by layer.
TEST_F(SoilLayers, FieldTestFamilyStoresEveryValueAtItsPoint) {
    Read_Section(
        "3\n"
        "10 0 10\n100 1 10 11 12 13\n105 2 20 150 22 23\n"
        "12 10 20\n106 300\n107 350\n"
        "13 20 30\n108 200\n109 250\n");
    Expect_Layers({10, 12, 13}, {0, 10, 20}, {10, 20, 30});
    const auto& s = SoilLayerTable;
    Expect_Stored({
        {"Piedmont test kind top", double(s.i_Field_Test_Type(1)), 1},
        {"Piedmont test kind bottom", double(s.i_Field_Test_Type(2)), 2},
        {"Piedmont N60 top", s.SptN60(1), 10},           {"Piedmont qc top", s.ConeTipResistance(1), 11},
        {"Piedmont DMT top", s.DilatometerModulus(1), 12}, {"Piedmont PMT top", s.PressuremeterModulus(1), 13},
        {"Piedmont qc bottom", s.ConeTipResistance(2), 150}, {"Piedmont PMT bottom", s.PressuremeterModulus(2), 23},
        {"Loess gamma top", s.EffUnitWeight(3), 106},    {"Loess qc top", s.ConeTipResistance(3), 300},
        {"Loess qc bottom", s.ConeTipResistance(4), 350}, {"Elast SG k top", s.ElasticSubgradeK(5), 200},
        {"Elast SG k bottom", s.ElasticSubgradeK(6), 250}, {"Elast SG gamma bottom", s.EffUnitWeight(6), 109},
    });
}

TEST_F(SoilLayers, UserCurvesAndFrozenSoil) {
    // User p-y with 3 pairs on top and none below: 1 + 3 + 1 lines; frozen
    // soil has no value line; a negative count reads no pair line.
    Read_Section(
        "3\n"
        "14 0 10\n100 3\n0 0\n0.5 100\n1.0 150\n101 0\n"
        "17 10 20\n"
        "14 20 30\n102 1\n0.2 50\n103 -1\n");
    Expect_Layers({14, 17, 14}, {0, 10, 20}, {10, 20, 30});
    const auto& s = SoilLayerTable;
    const auto& u = UserPyCurves;
    // Curves are numbered by layer point, so the third layer has curves 5 and 6. Entry 0 of a
    // curve's p row holds the depth of its point, and the pairs start at entry 1 with y written
    // before p: the line "0.5 100" becomes y = 0.5 and p = 100 at entry 2 of curve 1. The count is
    // stored as read, including the -1, so code that loops over pairs must cope with a negative
    // count.
    Expect_Stored({
        {"pairs at 1", double(u.i_User_Curve_Points(1)), 3},  {"pairs at 2", double(u.i_User_Curve_Points(2)), 0},
        {"pairs at 5", double(u.i_User_Curve_Points(5)), 1},  {"pairs at 6", double(u.i_User_Curve_Points(6)), -1},
        {"depth of curve 1", u.UserCurveP(1, 0), 0},          {"depth of curve 2", u.UserCurveP(2, 0), 10},
        {"depth of curve 5", u.UserCurveP(5, 0), 20},         {"depth of curve 6", u.UserCurveP(6, 0), 30},
        {"y 1 of curve 1", u.UserCurveY(1, 1), 0},            {"p 1 of curve 1", u.UserCurveP(1, 1), 0},
        {"y 2 of curve 1", u.UserCurveY(1, 2), 0.5},          {"p 2 of curve 1", u.UserCurveP(1, 2), 100},
        {"y 3 of curve 1", u.UserCurveY(1, 3), 1.0},          {"p 3 of curve 1", u.UserCurveP(1, 3), 150},
        {"y 1 of curve 5", u.UserCurveY(5, 1), 0.2},          {"p 1 of curve 5", u.UserCurveP(5, 1), 50},
        {"gamma at 1", s.EffUnitWeight(1), 100},              {"gamma at 2", s.EffUnitWeight(2), 101},
        {"frozen soil: no gamma at 3", s.EffUnitWeight(3), 0}, {"frozen soil: no gamma at 4", s.EffUnitWeight(4), 0},
        {"gamma at 6", s.EffUnitWeight(6), 103},
    });
}

// SOIL LAYERS replaces the whole profile: with no layers, the ground surface
// is the first top as at load, not one an earlier run left.
TEST_F(SoilLayers, CountZeroReadsNothingAndLeavesNoEarlierLayer) {
    // Both leftovers are nonzero so that the zeros expected below can only come from the reader
    // clearing them.
    SoilLayerTable.XLayerTop(1) = 7.0;  // left by an earlier run
    SoilLayerTable.i_Number_of_Layer_Points = 6;
    Read_Section("0\n");
    // Expect_Layers cannot serve here, because it reads the first top and there is none.
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, 0);
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layer_Points, 0);
    EXPECT_EQ(SoilLayerTable.i_Number_of_Unit_Weight_Points, 0);
    EXPECT_EQ(SoilLayerTable.XLayerTop(1), 0.0);
    EXPECT_EQ(PileNodes.XGroundSurface, 0.0);
}

// Fills the tables to their limits: 40 layers make 80 points, each with a curve of 50 pairs. One
// layer or one pair more is refused with error 82, as ErrorsStopBeforeStoring checks.
TEST_F(SoilLayers, FortyLayersOfFiftyPairsFitExactly) {
    std::string text = "40\n";
    for (int L = 1; L <= 40; ++L) {
        text += "14 " + std::to_string(L - 1) + " " + std::to_string(L) + "\n";
        for (int side = 0; side < 2; ++side) {
            text += "100 50\n";
            // Pair k is (k, 10k), so the last pair of every curve has p = 500.
            for (int k = 1; k <= 50; ++k) text += std::to_string(k) + " " + std::to_string(10 * k) + "\n";
        }
    }
    Read_Section(text);
    // The last slots are the ones checked, since an index one too small or too large would show
    // there first: point 80, the bottom of layer 40, at depth 40, and pair 50 of its curve.
    EXPECT_EQ(SoilLayerTable.i_Number_of_Layer_Points, 80);
    EXPECT_EQ(SoilLayerTable.XPointDepth(80), 40.0);
    EXPECT_EQ(UserPyCurves.i_User_Curve_Points(80), 50);
    EXPECT_EQ(UserPyCurves.UserCurveP(80, 50), 500.0);
    EXPECT_EQ(UserPyCurves.UserCurveP(80, 0), 40.0);
}

// The stops of the reader: status, the error heading, and what stays unstored.
TEST_F(SoilLayers, ErrorsStopBeforeStoring) {
    struct Case {
        const char* name;
        std::string text;
        int status;
        const char* heading;
        int layers_stored;  // the count as stored
        int code_stored;    // layer 1's code as stored (its layer line was read)
    };
    // All 51 pair lines are supplied, so the stop can only come from the count and not from the
    // file ending early, which would give status 181.
    const std::string fifty_one = [] {
        std::string t = "1\n14 0 10\n100 51\n";
        for (int k = 1; k <= 51; ++k) t += "1 1\n";
        return t;
    }();
    // The status is 100 plus the number in the heading. A count of 41 is refused before it is
    // stored, hence 0 layers. The malformed depth ends in the letter O, not a zero, and leaves the
    // code at 0 although the code itself was readable: a layer line is stored only once it has
    // been read whole.
    const Case cases[] = {
        {"code 0", "1\n0 0 10\n100 400 0.02\n100 400 0.02\n", 180, "**** Input Data Error No. 80 ****", 1, 0},
        {"code 18 (Undefined)", "1\n18 0 10\n", 180, "**** Input Data Error No. 80 ****", 1, 0},
        {"code -5", "1\n-5 0 10\n", 180, "**** Input Data Error No. 80 ****", 1, 0},
        {"41 layers", "41\n1 0 10\n", 182, "**** Input Data Error No. 82 ****", 0, 0},
        {"51 pairs", fifty_one, 182, "**** Input Data Error No. 82 ****", 1, 14},
        {"malformed depth", "1\n1 0 1O\n", 180, "**** Input Data Error No. 80 ****", 1, 0},
        {"file ends inside a layer", "1\n1 0 10\n110 400 0.02\n", 181, "**** Input Data Error No. 81 ****", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a clean start, the code 14 left by the 51-pair case would fail the next case,
        // which expects 0.
        Fresh_Case();
        // No text here contains -99, so finding it afterwards proves that the ground surface was
        // not written. A starting value of 0 would hide a write, as every top in these texts is 0.
        PileNodes.XGroundSurface = -99.0;
        Open_Input(c.text);
        Read_Soil_Layers();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        EXPECT_NE(Messages().find(c.heading), std::string::npos);
        EXPECT_EQ(SoilLayerTable.i_Number_of_Layers, c.layers_stored);
        EXPECT_EQ(SoilLayerTable.i_SoilLayer_py_Type(1), c.code_stored);
        // The point count stays 0 even where the top point of a layer had been read, as in the
        // last case, so it cannot be used to tell how far a failed read came.
        EXPECT_EQ(SoilLayerTable.i_Number_of_Layer_Points, 0);
        EXPECT_EQ(UserPyCurves.i_User_Curve_Points(1), 0);
        if (c.code_stored == 14) {
            EXPECT_EQ(SoilLayerTable.EffUnitWeight(1), 0.0);  // nothing of the refused curve line
        }
        EXPECT_EQ(PileNodes.XGroundSurface, -99.0);
    }
}

TEST_F(SoilLayers, TopLayerWhollyAbovePileHeadIsError61) {
    struct Case {
        double top, bottom;
        int status;
    };
    // The error needs both a top above the pile head and a bottom at or above it. A bottom of
    // exactly 0 still counts as above, while -1 to 0.5 passes because the layer reaches below the
    // head. A top at 0 never raises this error, whatever the bottom.
    const Case cases[] = {{-1, 0, 161}, {-1, -0.5, 161}, {-1, 0.5, 0}, {0, -2, 0}, {3, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " bottom " << c.bottom);
        Fresh_Case();
        PileNodes.XGroundSurface = -99.0;
        Open_Input("1\n1 " + std::to_string(c.top) + " " + std::to_string(c.bottom) + "\n110 400 0.02\n110 400 0.02\n");
        Read_Soil_Layers();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(PileNodes.XGroundSurface, c.top);
        } else {
            // The value lines are not read; no point, count or ground surface is set.
            EXPECT_EQ(SoilLayerTable.CohesionOrQu(1), 0.0);
            EXPECT_EQ(SoilLayerTable.i_Number_of_Layer_Points, 0);
            EXPECT_EQ(PileNodes.XGroundSurface, -99.0);
            EXPECT_EQ(Input_Line_Number(), 2);
        }
    }
}

// A layer whose top lies above the bottom of the layer before it, by more
// than the 1e-6 (in the units of computation: inches when the depths are
// feet) the depth lookups allow, stops at its layer line with input-data
// error 86; a gap, a shared boundary and round-off pass.
TEST_F(SoilLayers, LayerStartingAboveTheBottomOfTheOneBeforeIsError86) {
    struct Case {
        const char* name;
        int units;
        // Kept as text because std::to_string writes six decimals: 19.99999995 would become
        // 20.000000 and the overlap under test would vanish.
        const char* second_top;  // layer 1 runs from 0 to 20
        int status;
    };
    // The cases bracket the tolerance from both sides in each system. In US units 1e-6 in is about
    // 8.3e-8 ft, so 5e-8 ft passes and 1e-6 ft does not. In SI the depths are compared in metres
    // as written, so 0.5e-6 passes and 2e-6 fails.
    const Case cases[] = {
        {"US overlap of 5 ft", kUnitsUS, "15", 186},
        {"US overlap of 10 ft", kUnitsUS, "10", 186},
        {"US overlap of 1e-6 ft (12e-6 in)", kUnitsUS, "19.999999", 186},
        {"US overlap of 5e-8 ft (0.6e-6 in)", kUnitsUS, "19.99999995", 0},
        {"US shared boundary", kUnitsUS, "20", 0},
        {"US gap", kUnitsUS, "25", 0},
        {"SI overlap of 2e-6 m", kUnitsSI, "19.999998", 186},
        {"SI overlap of 0.5e-6 m", kUnitsSI, "19.9999995", 0},
    };
    const std::string clay = "110 400 0.02\n110 400 0.02\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Case();
        // Set before the read, because the unit system decides how large an overlap in the file's
        // own units is tolerated.
        RunOptions.IUNITS = c.units;
        Open_Input("3\n1 0 20\n" + clay + "1 " + c.second_top + " 40\n" + clay + "1 40 60\n" + clay);
        Read_Soil_Layers();
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
        if (c.status != 0) {
            // Stopped at the second layer line: nothing of layer 2's points.
            EXPECT_EQ(Input_Line_Number(), 5);
            // Layer 1 was read completely by now, yet the count is still 0. Point 3, checked next,
            // is the top of layer 2.
            EXPECT_EQ(SoilLayerTable.i_Number_of_Layer_Points, 0);
            EXPECT_EQ(SoilLayerTable.CohesionOrQu(3), 0.0);
        }
    }
}

TEST_F(SoilLayers, Error86BlockNamesBothLayersAndTheirDepths) {
    RunOptions.IUNITS = kUnitsUS;
    // The text ends at the second layer line, as nothing after it is needed to raise the error.
    // The layers have different codes, 1 and 6, so the check does not depend on the two being
    // alike.
    Open_Input("2\n1 0 20\n110 400 0.02\n110 400 0.02\n6 15 30.5\n");
    Read_Soil_Layers();
    ASSERT_EQ(RunStatus.i_Error_Status, 186);
    // The depths are quoted in the units of the file, 15 ft and 20 ft, not in the inches used for
    // the comparison, and without trailing zeros.
    const std::string block =
        "\n\n**** Input Data Error No. 86 ****\n\n"
        "Problem:  Soil layer 2 starts at 15 ft, above the bottom of soil layer 1 at 20 ft;\n"
        "          the two layers overlap (line 5 of the input data file).\n"
        "Solution: Start each soil layer at or below the bottom of the layer above it.\n";
    EXPECT_NE(Messages().find(block), std::string::npos) << Messages();
    EXPECT_NE(Report_Text().find(block), std::string::npos) << Report_Text();
    EXPECT_NE(Report_Text().find("Tovak ended prematurely due to input error number INP00086"), std::string::npos);
}

TEST_F(SoilLayers, Error61BlockInBothFiles) {
    Open_Input("1\n1 -1 0\n");
    Read_Soil_Layers();
    ASSERT_EQ(RunStatus.i_Error_Status, 161);
    // The block is matched character for character, including the double space in "algorithm  for"
    // and the spaces before some line ends. Tidying either would fail the test.
    const std::string block =
        "\n"
        "**** INPUT ERROR NO. 61 ****\n"
        "\n"
        "There is an error in the definition of the depth range for the top soil layer.\n"
        "PROBLEM:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
        "          This may cause the algorithm  for layering correction to p-y curves to \n"
        "          generate incorrect p-y curves for layers below the top layer.\n"
        "SOLUTION: The top soil layer must extend from the ground surface to below the pile head. \n";
    const std::string messages = Messages();
    const std::string report = Report_Text();
    // In the messages the block must follow the progress line directly, whereas the report must
    // begin with it: position 0 means that nothing was written to the report earlier.
    EXPECT_NE(messages.find("Reading soil layering data\n" + block), std::string::npos) << messages;
    EXPECT_EQ(report.find(block), 0u) << report;
    EXPECT_NE(report.find("Tovak ended prematurely due to input error number INP00061"), std::string::npos);
}

}  // namespace
}  // namespace tovak
