/*
** Reader of the SOIL LAYERS section.
**
** Each layer is a layer line (criterion code, top, bottom) and two value
** lines of the criterion's layout, one for the layer's top point 2L-1 and one
** for its bottom point 2L; the layout is chosen by the criterion's short name.
** Values are stored as entered; the reader converts nothing. An epsilon-50
** (or weak rock's k_rm) of 1 or more is input-data error 84.
*/
#include "input/read_soil_layers.h"

#include "engine/error_stop.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/records.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/user_py_curves.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"

namespace tovak {
namespace {

constexpr int kFirstCriterionCode = 1;
constexpr int kLastCriterionCode = 17;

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
    for (int k = 1; k <= UserPyCurves.i_User_Curve_Points(P); ++k) {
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

// One value line of layer L's criterion into point P (2L-1 top, 2L bottom).
bool Read_Value_Line(const FixedText<10>& name, int L, int P, bool top) {
    auto& s = SoilLayerTable;
    double& k = top ? s.KLayerTop(L) : s.KLayerBottom(L);
    if (name == "SoftClay" || name == "StfClyAW")
        return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P), s.Epsilon50OrKrm(P)});
    if (name == "StfClyBW" || name == "StfClyAK")
        return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P), s.Epsilon50OrKrm(P), k});
    double phi = 0.0;
    if (name == "Sand" || name == "API Sand")
        return Read_Free_Format({s.EffUnitWeight(P), phi, k}) && Store_Friction_Angle(P, phi);
    if (name == "Liq Sand") return Read_Free_Format({s.EffUnitWeight(P)});
    if (name == "WeakRock")
        return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P), k, s.RockRQD(P), s.Epsilon50OrKrm(P)});
    if (name == "Vuggy LS") return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P)});
    if (name == "Piedmont")
        return Read_Free_Format({s.EffUnitWeight(P), s.i_Field_Test_Type(P), s.SptN60(P), s.ConeTipResistance(P),
                                 s.DilatometerModulus(P), s.PressuremeterModulus(P)});
    if (name == "Cem Silt")
        return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P), phi, s.Epsilon50OrKrm(P), k}) &&
               Store_Friction_Angle(P, phi);
    if (name == "KS Loess") return Read_Free_Format({s.EffUnitWeight(P), s.ConeTipResistance(P)});
    if (name == "Elast SG") return Read_Free_Format({s.EffUnitWeight(P), s.ElasticSubgradeK(P)});
    if (name == "User p-y") return Read_User_Curve_Point(P, top ? s.XLayerTop(L) : s.XLayerBottom(L));
    if (name == "SoftClyJ")
        return Read_Free_Format({s.EffUnitWeight(P), s.CohesionOrQu(P), s.Epsilon50OrKrm(P), s.JFactor(P)});
    if (name == "MassRock")
        return Read_Free_Format({s.EffUnitWeight(P), s.MassRockQu(P), s.i_Rock_Type(P), s.MassRockGSI(P),
                                 s.MassRockValue5(P)});
    return true;  // "Frz Soil": no value line
}

// Epsilon-50 (and weak rock's k_rm, a strain factor) is a small strain: a
// value of 1 or more is no soil, and values near the largest double overflow
// the curves. 0 and below keep the criteria's default rules.
bool Reads_Strain(const FixedText<10>& name) {
    return name == "SoftClay" || name == "StfClyAW" || name == "StfClyBW" || name == "StfClyAK" ||
           name == "WeakRock" || name == "Cem Silt" || name == "SoftClyJ";
}

bool Check_Strain(const FixedText<10>& name, int P) {
    if (!Reads_Strain(name) || SoilLayerTable.Epsilon50OrKrm(P) < 1.0) return true;
    Stop_Value_Out_Of_Range(name == "WeakRock" ? "strain factor k_rm" : "strain epsilon-50",
                            SoilLayerTable.Epsilon50OrKrm(P), "below 1");
    return false;
}

// Layer L: its layer line, the check of layer 1, its two value lines and the
// depths of its two points.
bool Read_Layer(int L) {
    int code = 0;
    double top = 0.0, bottom = 0.0;
    if (!Read_Free_Format({code, top, bottom})) return false;
    if (code < kFirstCriterionCode || code > kLastCriterionCode) {
        Stop_Unreadable_Value("a soil criterion code from 1 to 17");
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
    const FixedText<10> name = Soil_Criterion_Name(code);
    const int top_point = 2 * L - 1;
    const int bottom_point = 2 * L;
    if (!Read_Value_Line(name, L, top_point, true) || !Check_Strain(name, top_point)) return false;
    if (!Read_Value_Line(name, L, bottom_point, false) || !Check_Strain(name, bottom_point)) return false;
    s.XPointDepth(top_point) = s.XLayerTop(L);
    s.XUnitWeightDepth(top_point) = s.XLayerTop(L);
    s.XPointDepth(bottom_point) = s.XLayerBottom(L);
    s.XUnitWeightDepth(bottom_point) = s.XLayerBottom(L);
    return true;
}

// The section replaces the whole profile: a field that a layer's criterion
// does not set (epsilon-50 at the points of a sand layer) is what it is at
// load, not what an earlier call's layer left there. The layering
// corrections that the run set up before reading stay.
void Clear_Soil_Profile() {
    auto& s = SoilLayerTable;
    const LayerArray equivalent_depths = s.XEquivDepthLayerTop;
    const Table<bool, kMaxLayers> below_rock = s.b_Below_Rock_Layer;
    Reset_Record(s);
    s.XEquivDepthLayerTop = equivalent_depths;
    s.b_Below_Rock_Layer = below_rock;
    if (UserPyCurves.b_Profile_Read) Reset_Record(UserPyCurves);
    UserPyCurves.b_Profile_Read = true;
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
    for (int L = 1; L <= n; ++L) {
        if (!Read_Layer(L)) return;
    }
    SoilLayerTable.i_Number_of_Layer_Points = 2 * n;
    SoilLayerTable.i_Number_of_Unit_Weight_Points = 2 * n;
    PileNodes.XGroundSurface = SoilLayerTable.XLayerTop(1);
}

}  // namespace tovak
