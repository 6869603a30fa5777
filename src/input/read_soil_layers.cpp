/*
** Reader of the SOIL LAYERS section.
**
** Each layer is a layer line (criterion code, top, bottom) and two value
** lines of the criterion's layout, one for the layer's top point 2L-1 and one
** for its bottom point 2L; the layout is the criterion's row of the catalogue.
** Values are stored as entered; the reader converts nothing. An epsilon-50
** (or weak rock's k_rm) of 1 or more is input-data error 84; a layer whose
** top lies above the bottom of the layer before it, input-data error 86.
*/
#include "input/read_soil_layers.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/user_py_curves.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/keywords.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// Layer 1 lies wholly above the pile head: the layering correction below it
// would start from a wrong effective stress.
void Stop_Top_Layer_Above_Pile_Head() {
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch,
                     "(/,'**** INPUT ERROR NO. 61 ****',/,/,"
                     "'There is an error in the definition of the depth range for the top soil layer.',/,"
                     "'PROBLEM:  The depth of the bottom of the top soil layer is less than or equal to zero. ',/,"
                     "'          This may cause the algorithm  for layering correction to p-y curves to ',/,"
                     "'          generate incorrect p-y curves for layers below the top layer.',/,"
                     "'SOLUTION: The top soil layer must extend from the ground surface to below the pile head. ',/,"
                     "'          Please define soil layer 1 so that the vertical effective stress at the ',/,"
                     "'          pile head is computed correctly.  One way is to combine the soil layers ',/,"
                     "'          above the pile head into a single top layer with an equivalent effective ',/,"
                     "'          unit weight, chosen to give the right vertical effective stress, that ',/,"
                     "'          extends to just below the top of the pile.',/)");
    }
    RunStatus.i_Error_Status = 161;
    Stop_With_Error_Code("INP00061", 161);
}

// The m pair lines (y, p) of the user curve at point P; none for m <= 0.
bool Read_User_Curve_Pairs(int P) {
    CountedEntries pair_lines("user p-y curve pair", UserPyCurves.i_User_Curve_Points(P));
    for (int k = 1; k <= UserPyCurves.i_User_Curve_Points(P); ++k) {
        pair_lines.Reading(k);
        if (!Read_Free_Format({UserPyCurves.UserCurveY(P, k), UserPyCurves.UserCurveP(P, k)})) return false;
    }
    return true;
}

// The value line of a "User p-y" point: unit weight and the number of pairs,
// then the pairs. The count is tested before anything of the curve is stored.
bool Read_User_Curve_Point(int P, double depth) {
    double unit_weight = 0.0;
    int pairs = 0;
    if (!Read_Free_Format({unit_weight, pairs})) return false;
    if (pairs > kMaxUserCurvePairs) {
        Stop_Table_Full("the pairs of a user-entered p-y curve", kMaxUserCurvePairs);
        return false;
    }
    UserPyCurves.UserCurveP(P, 0) = depth;
    SoilLayerTable.EffUnitWeight(P) = unit_weight;
    UserPyCurves.i_User_Curve_Points(P) = pairs;
    return Read_User_Curve_Pairs(P);
}

// A friction angle of 90 degrees or more has no earth pressure (tan 90 is
// infinite) and would give curves that are not numbers: the line is refused
// as an unreadable value and the angle is not stored. Angles of zero or below
// are left to the criteria, which stop on them with their own errors.
constexpr double kRightAngleDegrees = 90.0;

bool Store_Friction_Angle(int P, double phi) {
    if (phi >= kRightAngleDegrees) {
        Stop_Unreadable_Value("a friction angle below 90 degrees");
        return false;
    }
    SoilLayerTable.FrictionAngle(P) = phi;
    return true;
}

// A Piedmont residual soil takes its modulus from one of four field tests;
// another kind has no correlation and would leave the layer without any
// resistance and its report without a test, so it is refused as a code
// outside the values of its line. The layer's kind is its top point's: the
// bottom point's kind is read and kept, but no computation reads it, so a
// file may give there what it likes.
constexpr int kFirstFieldTest = 1;  // SPT
constexpr int kLastFieldTest = 4;   // PMT

bool Check_Field_Test(const SoilCriterion& c, int L, int P) {
    if (!Reads_Field(c, SoilField::FieldTestType) || P != 2 * L - 1) return true;
    const int kind = SoilLayerTable.i_Field_Test_Type(P);
    if (kind >= kFirstFieldTest && kind <= kLastFieldTest) return true;
    Stop_Unreadable_Value("a field-test kind from 1 to 4 (1 SPT, 2 CPT, 3 DMT, 4 PMT)");
    return false;
}

// One value line of criterion c into point P of layer L (2L-1 top, 2L
// bottom), its fields in the catalogue's order; the layer line was line
// `layer_line`. The friction angle is held back until the whole line has
// been read, and stored only when it is below 90 degrees; the field-test kind
// of a top point is checked once the line is read. A value the line cannot give names the
// criterion it is read for, whose code may be the mistake.
bool Read_Value_Line(const SoilCriterion& c, int L, int P, int layer_line) {
    const std::span<const SoilField> fields = Value_Fields(c);
    if (fields.empty()) return true;  // frozen soil: no value line
    if (fields.front() == SoilField::UserCurve)
        return Read_User_Curve_Point(P, P == 2 * L - 1 ? SoilLayerTable.XLayerTop(L) : SoilLayerTable.XLayerBottom(L));
    double phi = 0.0;
    std::array<FreeValue, kMaxValueFields> values{FreeValue::Skip(), FreeValue::Skip(), FreeValue::Skip(),
                                                  FreeValue::Skip(), FreeValue::Skip(), FreeValue::Skip()};
    std::array<std::string_view, kMaxValueFields> names{};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const SoilFieldSlot slot = Soil_Field_Slot(fields[k], L, P);
        if (fields[k] == SoilField::FrictionAngle) values[k] = FreeValue(phi);
        else if (slot.integer != nullptr) values[k] = FreeValue(*slot.integer);
        else {
            assert(slot.real != nullptr);  // the catalogue test holds every listed field to a slot
            values[k] = FreeValue(*slot.real);
        }
        names[k] = Soil_Field_Name(fields[k]);
    }
    {
        const std::string what = std::string(P == 2 * L - 1 ? "the top" : "the bottom") +
                                 " value line of soil layer " + std::to_string(L) + ", of criterion code " +
                                 std::to_string(c.code) + ", " + std::string(c.long_name) + " (line " +
                                 std::to_string(layer_line) + ")";
        const std::string remedy = "the criterion code on line " + std::to_string(layer_line);
        const ReadFor read_for(what, std::span<const std::string_view>(names.data(), fields.size()), remedy);
        if (!Read_Free_Format(std::span<const FreeValue>(values.data(), fields.size()))) return false;
    }
    if (!Check_Field_Test(c, L, P)) return false;
    return !Reads_Field(c, SoilField::FrictionAngle) || Store_Friction_Angle(P, phi);
}

// Epsilon-50 (and weak rock's k_rm, a strain factor) is a small strain: a
// value of 1 or more is no soil, and values near the largest double overflow
// the curves. 0 and below keep the criteria's default rules.
bool Check_Strain(const SoilCriterion& c, int P) {
    const bool epsilon50 = Reads_Field(c, SoilField::Epsilon50);
    if (!epsilon50 && !Reads_Field(c, SoilField::Krm)) return true;
    if (SoilLayerTable.Epsilon50OrKrm(P) < 1.0) return true;
    Stop_Value_Out_Of_Range(epsilon50 ? "strain epsilon-50" : "strain factor k_rm", SoilLayerTable.Epsilon50OrKrm(P),
                            "below 1");
    return false;
}

// Layers meet where the upper one ends: the run takes each layer's top to
// be the bottom of the layer above it, so a gap is bridged, but an entered
// top above that bottom would leave the layer's top point inside the upper
// layer, where no interface of two layers can be found. An overlap within the
// tolerance of the depth lookups (1e-6 in the units of computation, inches
// when the entered depths are feet) is round-off.
constexpr double kLayerDepthTolerance = 1e-6;

bool Overlaps_Layer_Above(int L) {
    if (L < 2) return false;
    const auto& s = SoilLayerTable;
    const double per_entered_unit = SI() || General_Units() ? 1.0 : kInchesPerFoot;
    return (s.XLayerBottom(L - 1) - s.XLayerTop(L)) * per_entered_unit > kLayerDepthTolerance;
}

// Input-data error 86: layer L starts above the bottom of layer L - 1.
void Stop_Layers_Overlap(int L) {
    const auto& s = SoilLayerTable;
    const std::string unit = US() ? " ft" : SI() ? " m" : "";
    const std::string problem = "Problem:  Soil layer " + std::to_string(L) + " starts at " +
                                Format_Shortest(s.XLayerTop(L)) + unit + ", above the bottom of soil layer " +
                                std::to_string(L - 1) + " at " + Format_Shortest(s.XLayerBottom(L - 1)) + unit + ";";
    const std::string overlap = "          the two layers overlap (line " + std::to_string(Input_Line_Number()) +
                                " of the input data file).";
    Stop_Input_Error(kInputErrorLayersOverlap,
                     {problem, overlap,
                      "Solution: Start each soil layer at or below the bottom of the layer above it."});
}

// Layer L: its layer line, the checks of layer 1 and of the overlap with the
// layer above, its two value lines and the depths of its two points.
bool Read_Layer(int L) {
    int code = 0;
    double top = 0.0, bottom = 0.0;
    if (!Read_Free_Format({code, top, bottom})) return false;
    const int layer_line = Input_Line_Number();
    const SoilCriterion* c = Soil_Criterion(code);
    if (c == nullptr) {
        Stop_Unreadable_Value("a soil criterion code from 1 to " + std::to_string(kCriterionCodes));
        return false;
    }
    auto& s = SoilLayerTable;
    s.i_SoilLayer_py_Type(L) = code;
    s.XLayerTop(L) = top;
    s.XLayerBottom(L) = bottom;
    if (L == 1 && s.XLayerTop(1) < 0.0 && s.XLayerBottom(1) <= 0.0) {
        Stop_Top_Layer_Above_Pile_Head();
        return false;
    }
    if (Overlaps_Layer_Above(L)) {
        Stop_Layers_Overlap(L);
        return false;
    }
    const int top_point = 2 * L - 1;
    const int bottom_point = 2 * L;
    if (!Read_Value_Line(*c, L, top_point, layer_line) || !Check_Strain(*c, top_point)) return false;
    if (!Read_Value_Line(*c, L, bottom_point, layer_line) || !Check_Strain(*c, bottom_point)) return false;
    s.XPointDepth(top_point) = s.XLayerTop(L);
    s.XUnitWeightDepth(top_point) = s.XLayerTop(L);
    s.XPointDepth(bottom_point) = s.XLayerBottom(L);
    s.XUnitWeightDepth(bottom_point) = s.XLayerBottom(L);
    return true;
}

// The section replaces the whole profile: a field that a layer's criterion
// does not set (epsilon-50 at the points of a sand layer) is what it is at
// load, not what an earlier SOIL LAYERS section of the file left there. The layering
// corrections that the run set up before reading stay.
void Clear_Soil_Profile() {
    auto& s = SoilLayerTable;
    const LayerArray equivalent_depths = s.XEquivDepthLayerTop;
    const Table<bool, kMaxLayers> below_rock = s.b_Below_Rock_Layer;
    Reset_Record(s);
    s.XEquivDepthLayerTop = equivalent_depths;
    s.b_Below_Rock_Layer = below_rock;
    // Until a profile is read the curve tables are zeros and need no clearing.
    if (KeywordLines.i_Times_Met(kSoilLayersKeyword) > 1) Reset_Record(UserPyCurves);
}

}  // namespace

void Read_Soil_Layers() {
    Write_Line(Message, "Reading soil layering data");
    int n = 0;
    if (!Read_Free_Format({n})) return;
    if (n > kMaxLayers) {
        Stop_Table_Full("the soil layers", kMaxLayers);
        return;
    }
    if (n < 0) n = 0;
    Clear_Soil_Profile();
    SoilLayerTable.i_Number_of_Layers = n;
    CountedEntries layers("soil layer", n);
    for (int L = 1; L <= n; ++L) {
        layers.Reading(L);
        if (!Read_Layer(L)) return;
    }
    SoilLayerTable.i_Number_of_Layer_Points = 2 * n;
    SoilLayerTable.i_Number_of_Unit_Weight_Points = 2 * n;
    PileNodes.XGroundSurface = SoilLayerTable.XLayerTop(1);
}

}  // namespace tovak
