/*
** User-entered p-y curves: a layer carries one curve at its top and one at its
** bottom, each given point by point; the curve at a node is the two curves'
** resistances at the same deflection, interpolated linearly by the node's
** depth along the pile. The layer is not a rock layer: it sums its resistance
** integral (one increment times the interpolated last resistance per node)
** for the layering correction of the layers below.
*/
#include <cmath>
#include <string>

#include "engine/input_errors.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/user_py_curves.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"

namespace tovak {
namespace {

constexpr int kCurvePoints = 17;
// Below this relative deflection the node takes the initial modulus.
constexpr double kSmallDeflection = 1e-14;
// Curve depths closer than this count as one depth for the integral.
constexpr double kSameDepth = 1e-6;

// The curve of layer point P at deflection y >= 0: its first resistance at
// its first deflection, constant beyond its last point, otherwise linear in
// the first segment that holds y, or the last segment extended.
double Curve_Value(int P, double y) {
    const UserPyCurvesRecord& curves = UserPyCurves;
    const int n = curves.i_User_Curve_Points(P);
    if (y == curves.UserCurveY(P, 1)) return curves.UserCurveP(P, 1);
    if (y > curves.UserCurveY(P, n)) return curves.UserCurveP(P, n);
    int v = 2;
    while (v < n && !(y > curves.UserCurveY(P, v - 1) && y <= curves.UserCurveY(P, v))) ++v;
    const double y0 = curves.UserCurveY(P, v - 1), y1 = curves.UserCurveY(P, v);
    const double p0 = curves.UserCurveP(P, v - 1), p1 = curves.UserCurveP(P, v);
    return p0 + (p1 - p0) * (y - y0) / (y1 - y0);
}

// The share of the bottom curve at depth x along the pile, or a negative
// value outside the curves' depths. Curves at one depth give the top curve.
double Bottom_Share(double x, double dT, double dB) {
    if (x < dT || x > dB) return -1.0;
    return dB == dT ? 0.0 : (x - dT) / (dB - dT);
}

double Between_Curves(double top, double bottom, double share) {
    return share < 0.0 ? 0.0 : top + (bottom - top) * share;
}

// The search and the initial modulus need two points and a second deflection
// other than 0, and the segments a deflection that ascends: a curve without
// them would give a spring that is not a number.
bool Curve_Is_Usable(int P) {
    const UserPyCurvesRecord& curves = UserPyCurves;
    const int n = curves.i_User_Curve_Points(P);
    if (n < 2 || n > kMaxUserCurvePairs) return false;
    for (int v = 2; v <= n; ++v)
        if (!(curves.UserCurveY(P, v) > curves.UserCurveY(P, v - 1))) return false;
    return curves.UserCurveY(P, 2) > 0.0;
}

void Stop_Unusable_Curve(int L, bool top) {
    Stop_Input_Error(kInputErrorUnreadable,
                     {"Problem:  The user-input p-y curve at the " + std::string(top ? "top" : "bottom") +
                          " of soil layer " + std::to_string(L) + " has fewer than two points, deflections that",
                      "          do not ascend, or a second deflection that is not greater than zero.",
                      "Solution: Give the curve at least two points in ascending order of deflection, the second",
                      "          with a deflection greater than zero."});
}

void Print_User_Curve(int L, int k, const PyNodeDepths& d, double b, double pm, double ym, double share) {
    const int T = 2 * L - 1, B = 2 * L;
    Write_Layout(Report, "(/,/,'p-y Curve Computed by Interpolation Between User-input Curves',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", L);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(d.x), PY_Depth_Unit());
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(d.z0), PY_Depth_Unit());
    PY_Print_Labelled_Real("Pile diameter", "F12.3", b, PY_Length_Unit());
    PY_Print_Labelled_Real("p-multiplier", "F12.3", pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.3", ym, "");
    Write_Layout(Report, "(/,T7,'y, ',A,T25,'p, ',A,/,'----------------    ----------------')", PY_Length_Unit(),
                 PY_Force_Per_Length_Unit());
    Write_Plot_Record_7(d.xv, kCurvePoints, "user-input p-y curve", k);
    static const float kFractions[kCurvePoints] = {0.0f,    0.0002f, 0.00125f, 0.0025f, 0.00375f, 0.005f,
                                                   0.00625f, 0.0075f, 0.00875f, 0.01f,   0.01125f, 0.0125f,
                                                   0.01375f, 0.015f,  0.04f,    0.075f,  0.1f};
    for (int i = 1; i <= kCurvePoints; ++i) {
        const double y = double(kFractions[i - 1]) * b;
        const double p = Between_Curves(Curve_Value(T, y), Curve_Value(B, y), share);
        Write_Layout(Report, "(F15.4,TR5,F15.4)", ym * y, pm * p);
        Write_Plot_Record_8(i, ym * y, pm * p, "user-input p-y curve");
    }
}

}  // namespace

void Compute_PY_User_Curves(int L) {
    const UserPyCurvesRecord& curves = UserPyCurves;
    SoilLayerTableRecord& layers = SoilLayerTable;
    const int T = 2 * L - 1, B = 2 * L;
    double dT = 0.0, dB = 0.0;  // the depths of the two curves
    int nT = 0, nB = 0;         // their numbers of points
    const auto curves_usable = [&] {
        for (bool top : {true, false}) {
            if (!Curve_Is_Usable(top ? T : B)) {
                Stop_Unusable_Curve(L, top);
                return false;
            }
        }
        dT = curves.UserCurveP(T, 0);
        dB = curves.UserCurveP(B, 0);
        nT = curves.i_User_Curve_Points(T);
        nB = curves.i_User_Curve_Points(B);
        return true;
    };
    PY_Node_Loop(L, PyLoopRules{}, curves_usable, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;
        double b = 0.0, pm = 1.0, ym = 1.0;
        if (!PY_Pile_Width(node, b)) return PyNodeEnd::Stop;
        if (!PY_Multipliers(node, pm, ym)) return PyNodeEnd::Stop;
        const double share = Bottom_Share(d.x, dT, dB);
        if (node.print) {
            Print_User_Curve(L, k, d, b, pm, ym, share);
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, ym);
        if (std::fabs(y) < kSmallDeflection) {
            const double E0 = Between_Curves(curves.UserCurveP(T, 2) / curves.UserCurveY(T, 2),
                                             curves.UserCurveP(B, 2) / curves.UserCurveY(B, 2), share);
            PY_Store_Modulus(k, E0, nullptr);
        } else {
            const double p = Between_Curves(Curve_Value(T, y), Curve_Value(B, y), share);
            PY_Store_Modulus(k, pm * p / (ym * y), nullptr);
        }
        // The layer's integral: the last points of the two curves, on the
        // line between their depths.
        const double pT = curves.UserCurveP(T, nT), pB = curves.UserCurveP(B, nB);
        const double P = std::fabs(dB - dT) > kSameDepth ? pT + (d.x - dT) * (pB - pT) / (dB - dT) : pT;
        layers.FIntegralLayer(L) += node.h * P;
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
