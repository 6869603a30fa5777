// Soil properties versus depth: the point rule of every lookup (inside a layer,
// on a shared boundary, above the first and below the last point), the
// trapezoid averages against a hand-integrated profile, and the multipliers.
#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/soil_layer_table.h"
#include "soil/soil_properties.h"
#include "support/input_channel.h"

namespace tovak {
namespace {

using PointField = LayerPointArray SoilLayerTableRecord::*;

// One layer's straight line, from v_top at depth top to v_bottom at depth bottom. Neighbouring
// layers may differ at a shared depth, which the boundary cases rely on.
struct LayerValues {
    double top, bottom, v_top, v_bottom;
};

// Puts the layers into a fresh SoilLayerTable as the reader leaves them, with
// the given parameter at each layer's two points.
void Set_Profile(PointField field, std::initializer_list<LayerValues> layers) {
    // The cases call this repeatedly within one test, so the whole record is cleared first;
    // otherwise points and values of the previous profile would stay in the table.
    SoilLayerTable = SoilLayerTableRecord{};
    auto& s = SoilLayerTable;
    int L = 0;
    for (const LayerValues& l : layers) {
        ++L;
        s.XLayerTop(L) = l.top;
        s.XLayerBottom(L) = l.bottom;
        // Layer L owns points 2L - 1 (top) and 2L (bottom), counted from 1, so layer 2 fills
        // points 3 and 4.
        for (int P : {2 * L - 1, 2 * L}) {
            const bool top = P == 2 * L - 1;
            // Strength-type values and unit weights have separate depth arrays. Both get the same
            // depths, so one helper serves either kind of field.
            s.XPointDepth(P) = s.XUnitWeightDepth(P) = top ? l.top : l.bottom;
            (s.*field)(P) = top ? l.v_top : l.v_bottom;
        }
    }
    s.i_Number_of_Layers = L;
    s.i_Number_of_Layer_Points = s.i_Number_of_Unit_Weight_Points = 2 * L;
    // The ground surface follows the first layer's top: a profile starting at 2 puts it at 2, and
    // the averages are then measured from there.
    PileNodes.XGroundSurface = s.XLayerTop(1);
}

class SoilLookups : public test::InputChannelTest {
protected:
    void SetUp() override {
        Open_Input("");
        PileNodes.XPileLength = 200.0;
        // With an increment of 1, a tolerance stated in increments is the same number as a depth,
        // so 0.5e-6 below the data means half of 1e-6 increments.
        PileNodes.HIncrement = 1.0;
    }
};

// One case of a point lookup: the profile's values at the shared boundary
// (upper layer's bottom, lower layer's top), the pile length, the depth, and
// the expected result and status.
struct PointCase {
    const char* name;
    // upper_bottom and lower_top usually differ so that the result shows which side was taken:
    // with 30 and 36, the upper gives 30, the lower 36 and the mean 33.
    double upper_bottom, lower_top, pile_length, x, expected;
    // 0 for no error; an input data error is its number plus 100 (error 4 gives 104), and a
    // runtime error its number plus 200.
    int status;
};

// Two layers touching at 120: 0 .. 120 and 120 .. 240; top of layer 1 = 28,
// bottom of layer 2 = 40.
void Run_Point_Cases(PointField field, double (*lookup)(double), std::initializer_list<PointCase> cases) {
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With 30 and 36 at the boundary, depth 60 is halfway from 28 to 30 and gives 29; depth
        // 180 is halfway from 36 to 40 and gives 38.
        Set_Profile(field, {{0, 120, 28, c.upper_bottom}, {120, 240, c.lower_top, 40}});
        PileNodes.XPileLength = c.pile_length;
        // The status is shared and Set_Profile does not touch it, so a failing case would
        // otherwise pass its code on to the next one.
        RunStatus.i_Error_Status = 0;
        // The tolerance is relative, with a small absolute part so that it does not shrink to
        // nothing where the expected value is 0.
        EXPECT_NEAR(lookup(c.x), c.expected, 1e-12 * std::fabs(c.expected) + 1e-15);
        EXPECT_EQ(RunStatus.i_Error_Status, c.status);
    }
}

// A zero at the boundary counts as no value: 0 and 36 give 36, not 18. Above the first point the
// line of layer 1 is extended: 28 - 12 * 2 / 120 = 27.8.
TEST_F(SoilLookups, FrictionAngle) {
    Run_Point_Cases(&SoilLayerTableRecord::FrictionAngle, fn_phi_at_DepthX,
                    {
                        {"inside layer 1", 30, 36, 200, 60, 29, 0},
                        {"inside layer 2", 30, 36, 200, 180, 38, 0},
                        {"boundary: mean", 30, 36, 200, 120, 33, 0},
                        {"boundary, upper value 0: the lower", 0, 36, 200, 120, 36, 0},
                        {"boundary, lower value 0: the upper", 30, 0, 200, 120, 30, 0},
                        {"boundary at the pile tip: the upper", 30, 36, 120, 120, 30, 0},
                        {"above the first point: line through 1 and 2", 30, 36, 200, -12, 27.8, 0},
                        {"at the deepest point", 30, 36, 200, 240, 40, 0},
                        {"below the deepest point: error 4", 30, 36, 200, 240.5, 0, 104},
                    });
    // Just the last case fails, so the blocks checked here describe depth 240.5.
    const std::string report = Report_Text();
    EXPECT_NE(report.find("**** Input Data Error No. 4 ****\n\nAn error was detected that is related to an "
                          "incompatibility\n"),
              std::string::npos);
    EXPECT_NE(report.find("Problem:  The value for a pile station depth is   2.4050E+02\nThis depth is below the "
                          "deepest extent of the input data for\nsoil friction angle versus depth.\n"),
              std::string::npos);
    EXPECT_NE(Messages().find("**** Input Data Error No. 4 ****"), std::string::npos);
}

// Neither lookup reports an error below the data, but they differ in the value: the first holds
// the deepest one, 40, while J drops to 0.
TEST_F(SoilLookups, Epsilon50AndJ) {
    Run_Point_Cases(&SoilLayerTableRecord::Epsilon50OrKrm, fn_e50_at_DepthX,
                    {
                        {"inside layer 1", 30, 36, 200, 60, 29, 0},
                        {"boundary, lower value 0: the upper", 0.01, 0, 200, 120, 0.01, 0},
                        {"boundary at the pile tip", 30, 36, 120, 120, 30, 0},
                        {"below the deepest point: the deepest value", 30, 36, 200, 250, 40, 0},
                    });
    Run_Point_Cases(&SoilLayerTableRecord::JFactor, fn_J_at_DepthX,
                    {
                        {"inside layer 2", 30, 36, 200, 180, 38, 0},
                        {"boundary: mean", 30, 36, 200, 120, 33, 0},
                        {"below the deepest point: 0", 30, 36, 200, 250, 0, 0},
                    });
}

// This lookup reads the same field as fn_e50_at_DepthX but by other rules: a zero in the lower
// layer is a real value, and depths outside the data give 0 without an error.
TEST_F(SoilLookups, WeakRockKrmTakesTheLowerLayerOnABoundary) {
    Run_Point_Cases(&SoilLayerTableRecord::Epsilon50OrKrm, fn_krm_at_DepthX,
                    {
                        {"at the first point", 30, 36, 200, 0, 28, 0},
                        {"inside layer 1", 30, 36, 200, 60, 29, 0},
                        {"boundary: the lower layer's top", 30, 36, 200, 120, 36, 0},
                        {"boundary, lower value 0: still the lower", 30, 0, 200, 120, 0, 0},
                        {"boundary at the pile tip: the upper", 30, 36, 120, 120, 30, 0},
                        {"at the deepest point", 30, 36, 200, 240, 40, 0},
                        {"above the first point: 0", 30, 36, 200, -1, 0, 0},
                        {"below the deepest point: 0", 30, 36, 200, 241, 0, 0},
                    });
}

// Values over 100 are refused after interpolation: 28 to 212 over 120 gives 120 at depth 60, hence
// error 49. The limit itself passes.
TEST_F(SoilLookups, RQD) {
    // Layer 1 runs 28 -> upper_bottom, layer 2 lower_top -> 40.
    Run_Point_Cases(&SoilLayerTableRecord::RockRQD, fn_RQD_at_DepthX,
                    {
                        {"inside layer 1", 30, 36, 200, 60, 29, 0},
                        {"boundary at the pile tip: still the mean", 30, 36, 120, 120, 33, 0},
                        {"interpolated above 100: error 49", 212, 36, 200, 60, 0, 149},
                        {"a boundary mean of exactly 100 passes", 100, 100, 200, 120, 100, 0},
                        {"below the deepest point: error 31", 30, 36, 200, 241, 0, 131},
                    });
    const std::string messages = Messages();
    EXPECT_NE(messages.find("**** Input Data Error No. 49 ****\n\nProblem:  The interpolated value of RQD used for "
                            "p-y curves in weak rock \n"),
              std::string::npos);
    // The message shows the refused value, 120, although the lookup returns 0.
    EXPECT_NE(messages.find("The interpolated value of RQD =   1.2000E+02 %\n"), std::string::npos);
    EXPECT_NE(messages.find("**** Input Data Error No. 31 ****"), std::string::npos);
    EXPECT_NE(messages.find("RQD versus depth.\n"), std::string::npos);
}

TEST_F(SoilLookups, WeakRockEirIsTheLayerLineExtended) {
    // The layer number is passed to the lookup, so setting layer 2's depths and moduli is enough;
    // the point arrays and layer counts stay cleared.
    SoilLayerTable = SoilLayerTableRecord{};
    SoilLayerTable.XLayerTop(2) = 120;
    SoilLayerTable.XLayerBottom(2) = 240;
    SoilLayerTable.KLayerTop(2) = 1000;
    SoilLayerTable.KLayerBottom(2) = 3000;
    struct Case {
        double x, expected;
    };
    // The modulus rises by 2000 over 120, so depth 300, 180 below the top, gives 1000 + 3000 =
    // 4000, and depth 60 gives 1000 - 1000 = 0.
    for (const Case& c : {Case{120, 1000}, Case{180, 2000}, Case{240, 3000}, Case{300, 4000}, Case{60, 0}}) {
        EXPECT_NEAR(fn_Eir_at_DepthX(2, c.x), c.expected, 1e-9) << c.x;
    }
    // Depths 300 and 60 lie outside the layer, yet extending the line is not an error.
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
    // A layer of no thickness has no slope to follow; the lookup must return 0 with status 220
    // instead of dividing by zero.
    SoilLayerTable.XLayerBottom(2) = 120;
    EXPECT_EQ(fn_Eir_at_DepthX(2, 120), 0.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 220);
    // The run is stopped first; the message follows its closing line.
    const std::string report = Report_Text();
    const auto stop = report.find("Tovak ended prematurely due to runtime error number RUN00020");
    const auto block = report.find("**** Runtime Error No. 20 ****\n\nProblem:  The top and bottom elevations for "
                                   "weak rock layer are equal.\nSolution: Correct the input data for elevations "
                                   "defining weak rock layer.\n\n");
    // Both texts must be found before their positions are compared: npos is the largest position,
    // so a missing block would otherwise pass the order check.
    ASSERT_NE(stop, std::string::npos);
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(stop, block);
}

// Layer 1 from 0 to 10 (100 -> 200), a gap, layer 2 from 12 to 20 (300 ->
// 500). Slot 5 holds a point an earlier run left there: a trapezoid loop
// that does not stop at the last point would add it.
void Set_Averaging_Profile(PointField field) {
    Set_Profile(field, {{0, 10, 100, 200}, {12, 20, 300, 500}});
    // This must come after Set_Profile, which clears the table and sets the count to 4. Depth 5
    // lies within layer 1, so comparing depths alone would not rule the stale point out.
    SoilLayerTable.XPointDepth(5) = SoilLayerTable.XUnitWeightDepth(5) = 5.0;
    (SoilLayerTable.*field)(5) = 1e6;
}

TEST_F(SoilLookups, AveragesAgainstHandIntegration) {
    // Hand integration of the profile above: 0..10: 1500; gap 10..12: 500;
    // 12..20: 3200. At 11 the gap line gives 250; at 16 layer 2 gives 400.
    struct Case {
        const char* name;
        double x, integral;  // expected average = integral / x
        int status;
    };
    const Case cases[] = {
        {"inside layer 1", 5, (100 + 150) / 2.0 * 5, 0},
        {"at the bottom of layer 1", 10, 1500, 0},
        {"in the gap", 11, 1500 + (200 + 250) / 2.0 * 1, 0},
        {"inside layer 2", 16, 1500 + 500 + (300 + 400) / 2.0 * 4, 0},
        {"at the deepest point", 20, 5200, 0},
        {"below by less than 1e-6 increments", 20 + 0.5e-6, 5200, 0},
        {"below by an increment: the average over the data", 21, 5200, 0},
    };
    for (bool gamma : {false, true}) {
        const PointField field = gamma ? &SoilLayerTableRecord::EffUnitWeight : &SoilLayerTableRecord::CohesionOrQu;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gamma ? "unit weight: " : "strength: ") + c.name);
            Set_Averaging_Profile(field);
            RunStatus.i_Error_Status = 0;
            const double avg = gamma ? fn_AvgGamma_at_DepthX(c.x) : fn_Avg_c_at_DepthX(c.x);
            // The divisor is the depth asked for, even below the data: at 21 the integral stays
            // 5200 and the average is 5200 / 21, about 247.6. At 16 it is 3400 / 16 = 212.5.
            EXPECT_NEAR(avg, c.integral / c.x, 1e-12 * c.integral / c.x);
            // The two lookups number the same fault differently: 15 for unit weight, 3 for
            // strength. The depth within the tolerance must leave the status at 0.
            const int status = c.x == 21 ? (gamma ? 115 : 103) : 0;
            EXPECT_EQ(RunStatus.i_Error_Status, status);
        }
    }
    const std::string messages = Messages();
    EXPECT_NE(messages.find("**** Input Data Error No. 3 ****\n\nAn error was detected that is related to an "
                            "incompatibility\n"),
              std::string::npos);
    // The strength block also gives the distance below the data, 21 - 20 = 1; the unit-weight text
    // checked further down has no such figure.
    EXPECT_NE(messages.find("The value for a pile station depth is   2.1000E+01\nThis depth is   1.0000E+00 below "
                            "the deepest extent of the input data for\nsoil shear strength versus depth.\n"),
              std::string::npos);
    EXPECT_NE(messages.find("**** Input Data Error No. 15 ****\n\nAn error was detected related to an "
                            "incompatibility between \n"),
              std::string::npos);
    EXPECT_NE(messages.find("This depth is below the deepest extent of the input curve for\neffective unit weight "
                            "versus depth.\n"),
              std::string::npos);
}

TEST_F(SoilLookups, AveragesAtAndAboveTheGroundSurface) {
    Set_Profile(&SoilLayerTableRecord::EffUnitWeight, {{2, 10, 0, 120}, {10, 20, 110, 130}});
    EXPECT_EQ(fn_AvgGamma_at_DepthX(1.0), 0.0);            // above the ground surface
    // Just below the surface there is almost no depth to average over, and point 1 holds 0, so the
    // value comes from point 2.
    EXPECT_EQ(fn_AvgGamma_at_DepthX(2.0 + 5e-7), 120.0);   // the first positive unit weight
    EXPECT_DOUBLE_EQ(fn_AvgGamma_at_DepthX(6.0), 30.0);    // from point 1 at the ground surface: (0 + 60) / 2
    Set_Profile(&SoilLayerTableRecord::CohesionOrQu, {{2, 10, 100, 200}});
    EXPECT_EQ(fn_Avg_c_at_DepthX(1.0), 0.0);
    // The strength at 6 is 150, so the integral from the surface at 2 is 500, and 500 / 4 = 125;
    // dividing by the full depth of 6 would give about 83.3.
    EXPECT_DOUBLE_EQ(fn_Avg_c_at_DepthX(6.0), 125.0);
    EXPECT_EQ(RunStatus.i_Error_Status, 0);
}

// The neutral multiplier is 1, expected outside the profile and for fewer than two points.
TEST_F(SoilLookups, Multipliers) {
    // A repeated depth at 10 takes the deeper point's multipliers.
    auto& m = PyModifierProfile;
    m.i_Modifier_Points = 4;
    const double depth[] = {0, 10, 10, 20}, p[] = {0.5, 0.7, 0.9, 1.0}, y[] = {1.0, 2.0, 3.0, 4.0};
    // The record counts its points from 1 and the plain arrays from 0, hence the shift by one.
    for (int i = 1; i <= 4; ++i) {
        m.XModifierDepth(i) = depth[i - 1];
        m.PMultiplier(i) = p[i - 1];
        m.YMultiplier(i) = y[i - 1];
    }
    struct Case {
        const char* name;
        int points;
        double x, p, y;
    };
    const Case cases[] = {
        {"above the profile", 4, -1, 1, 1},     {"at the first point", 4, 0, 0.5, 1.0},
        {"between points", 4, 5, 0.6, 1.5},     {"repeated depth: the deeper point", 4, 10, 0.9, 3.0},
        {"below the repeat", 4, 15, 0.95, 3.5}, {"at the last point", 4, 20, 1.0, 4.0},
        {"below the profile", 4, 21, 1, 1},     {"one point: none", 1, 0, 1, 1},
        {"no profile", 0, 5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the count changes between cases; all four points stay stored. The one-point case
        // asks at that point's own depth and must still give 1, not its 0.5.
        m.i_Modifier_Points = c.points;
        // At 15 the line starts from the deeper point at 10: halfway from 0.9 to 1.0 is 0.95, and
        // halfway from 3 to 4 is 3.5.
        EXPECT_NEAR(fn_pMult_at_DepthX(c.x), c.p, 1e-15);
        EXPECT_NEAR(fn_yMult_at_DepthX(c.x), c.y, 1e-15);
    }
}

}  // namespace
}  // namespace tovak
