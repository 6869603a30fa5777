/*
** Cemented silt (c-phi soil): the ultimate resistance A pu,phi + pu,c, a
** frictional part by the Reese sand formulas (wedge and flow, with the
** sloping-ground modification) and a cohesive part by Matlock's soft clay
** with J = 0.5, on the four-part sand shape with pM = 1.5 (pu,phi + pu,c) at
** yM = b / 60. Static and cyclic loading differ in the table of A and in the
** default k. Its input errors 48, 10 and 11 and run-time error 23.
**
** The formulas are kept as given, also where pM exceeds pu (ordinary
** strengths do this): m and n are then negative, the "parabola" falls from
** the initial line at yk to pM at yM, the line falls from pM to pu at yu,
** and the cap by the initial line keeps p between 0 and k z y. Two
** degenerate inputs are mended: a zero strength (allowed at the layer top)
** has no cohesive part, as the cap 9 c b of the clay says, instead of
** 0 / 0 at the ground surface; and a curve with no resistance at yM has no
** parabola (n = 0) instead of n = 0 / 0.
*/
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/layering_correction.h"
#include "soil/py/matlock_clay.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/py/sand_wedge.h"
#include "soil/py/stiff_clay.h"
#include "soil/py_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

using namespace sand_limits;

constexpr int kPoints = 17;
const double kK0 = double(0.4f);
constexpr double kZero = 1e-10;  // strength and friction angle below this count as zero
constexpr double kSlopeTerms = 1e-20;  // slopes above this take the sloping terms
const double kSin45 = double(0.70710677f);
constexpr double kCohesiveCap = 9.0;
constexpr double kPeakFactor = 1.5;  // pM over pu,phi + pu,c
const double kTailStep = double(0.05f);

// Default k (US customary or SI units): the cohesive part is stiff clay's
// default by strength class and loading, plus the frictional part by
// friction angle and water table.
double Default_K(double c, double phi_deg, double gamma) {
    const int iunits = RunOptions.IUNITS;
    const bool si = iunits == kUnitsSI;
    const double cohesive = Welch_Reese_Default_K(c, iunits, RunOptions.b_CyclicLoading);
    static const double kFrictionalUS[2][3] = {{20.0, 60.0, 125.0}, {25.0, 90.0, 225.0}};
    static const double kFrictionalSI[2][3] = {{5428.93994140625, 16286.830078125, 33930.8984375},
                                               {6786.18017578125, 24430.240234375, 61075.6015625}};
    const bool above_water = Above_Water_Table(gamma, iunits);
    const int fcls = phi_deg <= 30.0 ? 0 : phi_deg <= 36.0 ? 1 : 2;
    return cohesive + (si ? kFrictionalSI : kFrictionalUS)[above_water ? 1 : 0][fcls];
}

// k of layer L at xv; a positive top value with a bottom value of 0 makes the
// layer's k constant (and the bottom value is replaced in the layer data).
double Subgrade_Modulus(int L, double xv, double c, double phi_deg, double gamma) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    if (layers.KLayerTop(L) > 0.0) {
        if (layers.KLayerBottom(L) == 0.0) layers.KLayerBottom(L) = layers.KLayerTop(L);
        const double top = layers.KLayerTop(L), bottom = layers.KLayerBottom(L);
        if (top == bottom) return top;
        return top + (bottom - top) * (xv - layers.XLayerTop(L)) / (layers.XLayerBottom(L) - layers.XLayerTop(L));
    }
    if (General_Units()) {
        PY_Stop_No_Default_In_General_Units(L, "cemented silt (Cem Silt)", "subgrade modulus k");
        return 0.0;
    }
    return Default_K(c, phi_deg, gamma);
}

struct SiltNode {
    int layer = 0;
    PyNodeDepths d;
    double z = 0.0, b = 0.0, c = 0.0, gamma = 0.0, e50 = 0.0, phi_deg = 0.0, k = 0.0, kz = 0.0;
    double A = 0.0, B = 0.0, pu_phi = 0.0, pu_c = 0.0, pu = 0.0, pM = 0.0, yM = 0.0, yu = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, yk = 0.0;
    double pm = 1.0, ym = 1.0;
};

double Silt_Curve(const SiltNode& s, double y) {
    const double p0 = s.kz * y;
    double p;
    if (y <= s.yk) p = p0;
    else if (y <= s.yM) p = s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
    else if (y <= s.yu) p = s.pM + s.m * (y - s.yM);
    else p = s.pu;
    return std::min(p, p0);
}

void Write_Block_And_Stop(std::string_view layout, std::string_view code, int number, int L) {
    for (Channel ch : {Message, Report}) Write_Layout(ch, layout, L);
    Stop_With_Error_Code(code, number);
}

void Stop_Zero_Cohesion(int L, double xv, double c) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 48 ****',/,/,"
                     "'Problem: A negative or zero value of cohesion was input for ',/,"
                     "'a soil defined as a silt.',/,/,"
                     "'Layer = ',I0,', Depth = ',F13.8,', c = ',ES10.3,/,/,"
                     "'Solution:  Please revise and correct the input data.  ',/,"
                     "'Both cohesion and friction angle should be non-zero for silt soils.')",
                     L, xv, c);
    Stop_With_Error_Code("INP00048", 148);
}

void Stop_Zero_Friction() {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 10 ****',/,/,"
                     "'Problem:  A negative or zero value was input for the friction angle for a silt.',/,/,"
                     "'Solution:  Please revise and correct the input data.  ',/,"
                     "'Both cohesion and friction angle must be non-zero for the cemented silt soil.')");
    Stop_With_Error_Code("INP00010", 110);
}

constexpr std::string_view kSlopeAboveFrictionBlock =
    "('**** Runtime Error No. 23 ****',/,/,"
    "'A runtime error occurred due to the ground slope angle being',/,"
    "'greater than the friction angle for silt for layer ',I0,'.',/,/,"
    "'Problem:  The angle of the ground slope can not be greater ',/,"
    "'than the internal friction angle of silt.',/,/,"
    "'Solution:  Set the value for slope angle to be less than ',/,"
    "'the angle of friction or convert the layer into an equivalent',/,"
    "'strength clay layer.',/)";
constexpr std::string_view kCohesionlessSlopeBlock =
    "('**** Input Data Error No. 11 ****',/,/,"
    "'An error was detected in the input data when computing a p-y.',/,"
    "'curve using the criteria for silt for layer ',I0,'.',/,/,"
    "'Problem:  The angle of the ground slope can not be greater ',/,"
    "'than the internal friction angle of cohesionless silt.',/,/,"
    "'Solution:  Set the value for slope angle to be less than ',/,"
    "'the angle of friction.',/)";

void Print_Description(const SiltNode& s) {
    const bool us = US();
    const std::string len = PY_Length_Unit(), ft = PY_Depth_Unit();
    const std::string_view F_L = UnitLabels.ForcePerLengthLabel.trimmed();
    const std::string_view pci = UnitLabels.UnitWeightLabel.trimmed();
    if (RunOptions.b_CyclicLoading)
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using the Cyclic Criteria for Cemented Silt',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using the Static Criteria for Cemented Silt',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", s.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(s.d.xv), ft);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(s.d.z0), ft);
    PY_Print_Labelled_Real("Equivalent Depth, x", "F12.3", PY_Depth_For_Print(s.z), ft);
    PY_Print_Labelled_Real("Pile Diameter, B", "F12.3", s.b, len);
    PY_Print_Labelled_Real("Cohesion, c", "F12.3", s.c, UnitLabels.StressLabel.trimmed());
    if (us) PY_Print_Labelled_Real("Cohesion, c", "F12.3", s.c * kPsfToPsi, "psf");
    PY_Print_Labelled_Real("Angle of Friction, phi", "F12.3", s.phi_deg, "deg.");
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.5", s.gamma, pci);
    if (us) PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.3", s.gamma * kPcfToPci, "pcf");
    PY_Print_Labelled_Real("k (interp. from input)", "F12.3", s.k, pci);
    PY_Print_Labelled_Real("Epsilon50 (interp.)", "F12.5", s.e50, "");
    PY_Print_Labelled_Real("x/B ratio", "F12.3", s.z / s.b, "");
    PY_Print_Labelled_Real("A parameter = fn(x/B)", "F12.5", s.A, "");
    PY_Print_Labelled_Real("B parameter = fn(x/B)", "F12.5", s.B, "");
    PY_Print_Labelled_Real("m", "F12.5", s.m, "");
    PY_Print_Labelled_Real("n", "F12.5", s.n, "");
    PY_Print_Labelled_Real("Cbar", "F12.5", s.C, "");
    PY_Print_Labelled_Real("yk", "F12.5", s.yk, len);
    PY_Print_Labelled_Real("Pu", "F12.3", s.pu_c, F_L);
    PY_Print_Labelled_Real("Pc", "F12.3", s.pu_phi, F_L);
    PY_Print_Labelled_Real("ym = b/60", "F12.5", s.yM, len);
    PY_Print_Labelled_Real("pm", "F12.3", s.pM, F_L);
    PY_Print_Labelled_Real("yu = 3b/80", "F12.5", s.yu, len);
    PY_Print_Labelled_Real("Pu,c", "F12.3", s.pu_c, F_L);
    PY_Print_Labelled_Real("Pu,phi", "F12.3", s.pu_phi, F_L);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", s.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", s.ym, "");
    Write_Layout(Report, "()");
    Write_Layout(Report, "(/,'        y, ',A,'             p, ',3A,/,'----------------    -----------------')", len,
                 UnitLabels.ForceLabel.trimmed(), "/", len);
}

// The y of printed point i: 0, twelve steps of yM / 12, yu, then 1.05, 1.10
// and 1.15 yu.
double Printed_Point(const SiltNode& s, int i) {
    if (i <= 13) return (i - 1) * s.yM / 12.0;
    return s.yu * (1.0 + (i - 14) * kTailStep);
}

// The sloping factor D of the wedge: 1 + t or 1 - t by the signs of Y and
// theta, 1 where either lies exactly at the threshold.
double Wedge_Factor(double Y, double theta, double t) {
    if (Y == kSignThreshold || theta == kSignThreshold) return 1.0;
    return (Y > kSignThreshold) == (theta > kSignThreshold) ? 1.0 + t : 1.0 - t;
}

// The node's inputs, each with its error test, in their order: false when
// the run stopped.
bool Silt_Node_Inputs(const PyNode& node, SiltNode& s) {
    const int L = node.layer;
    const PyNodeDepths& d = node.d;
    if (!PY_Pile_Width(node, s.b)) return false;
    if (!PY_Multipliers(node, s.pm, s.ym)) return false;
    if (!PY_Strength(node, s.c)) return false;
    if (s.c < kZero && d.xv > SoilLayerTable.XLayerTop(L)) {
        Stop_Zero_Cohesion(L, d.xv, s.c);
        return false;
    }
    if (!PY_Unit_Weight(node, s.gamma)) return false;
    s.e50 = PY_E50(node);
    if (Error_Stop()) return false;
    if (s.e50 <= 0.0 && !General_Units()) s.e50 = Matlock_Default_E50(s.c, RunOptions.IUNITS);
    double phi = 0.0;
    if (!PY_Friction_Angle(node, s.phi_deg, phi)) return false;
    if (phi < kZero) {
        Stop_Zero_Friction();
        return false;
    }
    s.k = Subgrade_Modulus(L, d.xv, s.c, s.phi_deg, s.gamma);
    if (Error_Stop()) return false;

    const double theta = PileNodes.EffectiveSlopeAngle, at = std::fabs(theta);
    if (at > phi) {
        Write_Block_And_Stop(kSlopeAboveFrictionBlock, "RUN00023", 223, L);
        return false;
    }
    if (Sand_Slope_Margin(theta, phi) < kNoSlopeMargin && s.c <= 0.0) {
        Write_Block_And_Stop(kCohesionlessSlopeBlock, "INP00011", 111, L);
        return false;
    }
    return true;
}

}  // namespace

void Compute_PY_Cemented_Silt(int L) {
    const PileNodesRecord& nodes = PileNodes;
    PyDepthValuesRecord& values = PyDepthValues;
    double pu_previous = 0.0;
    SiltNode s;
    s.layer = L;
    PY_Node_Loop(L, [&](const PyNode& node) {
        const int k = node.k;
        const bool print = node.print;
        s.d = node.d;
        const PyNodeDepths& d = s.d;
        if (!Silt_Node_Inputs(node, s)) return PyNodeEnd::Stop;
        const double phi = values.PhiAtX;
        const double theta = nodes.EffectiveSlopeAngle, at = std::fabs(theta);
        const SandAngles& a = Sand_Angles_At_Node(k, phi, kK0);
        double Ka = a.Ka;
        if (at > kLevelGround) Ka = Sand_Sloping_Ka(theta, phi);
        values.AlphaAtX = a.alpha;
        values.BetaAtX = a.beta;
        values.K0AtX = a.K0;
        values.KpAtX = a.Kp;
        values.ZBelowGroundAtX = d.z0;
        // The layering correction takes the active coefficient of the slope.
        if (!print && node.is_first()) values.KaAtX = Ka;
        s.z = PY_Curve_Depth(node, -kBottomAboveHead);
        const double z = s.z, b = s.b, g = s.gamma, c = s.c;
        const double Y = print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);
        s.kz = s.k * z;

        // Frictional part.
        double pst = Sand_Wedge_Resistance(a, g, z, b, Ka);
        double D = 1.0;
        if (at > kSlopeTerms) {
            const double tt = std::tan(at) * a.tan_beta;
            D = Wedge_Factor(Y, theta, tt);
            if (D > kPositiveFactor) pst = Sand_Wedge_Resistance(a, g, z, b, Ka, Sand_Sloping_G(tt, D), 1.0 / D);
        }
        values.KaAtX = a.Ka;
        const double psd = Sand_Flow_Resistance(a, g, d.z0, b);
        if (D <= kVanishingFactor && at > kLevelGround) pst = psd;
        s.pu_phi = std::min(psd, pst);

        // Cohesive part; none without strength (the cap 9 c b is then 0).
        s.pu_c = 0.0;
        if (c > 0.0) {
            double Np = 3.0 + g * z / c + values.JDefault * z / b;
            if (at > kSlopeTerms)
                Np *= PY_Sloping_Factor(Y, PY_Clay_Sloping_Factors(kSin45), SmallDeflectionSign::Negative);
            s.pu_c = Np < kCohesiveCap ? Np * c * b : kCohesiveCap * c * b;
        }

        const bool cyclic = RunOptions.b_CyclicLoading;
        s.A = fn_Coef_at_XoverB(z, b, cyclic ? SandTableAc : SandTableAs, SandTableXoverB);
        s.B = fn_Coef_at_XoverB(z, b, cyclic ? SandTableBc : SandTableBs, SandTableXoverB);
        s.pu = s.A * s.pu_phi + s.pu_c;
        s.yu = 3.0 * b / 80.0;
        s.yM = b / 60.0;
        s.pM = kPeakFactor * (s.pu_phi + s.pu_c);

        if (print) {
            pu_previous = s.pu;
        } else {
            PY_Add_To_Layer_Integral(node, s.pu, pu_previous);
            PY_Surface_Layer_Integral(node, 3.0 * c * b + s.pu);
        }

        if (z < 0.0) {
            s.m = s.n = 0.0;
            s.yk = 2.0 * b;
        } else {
            s.m = (s.pu - s.pM) / (s.yu - s.yM);
            s.n = s.m == 0.0 ? 0.0 : s.pM / (s.m * s.yM);
            s.C = s.n == 0.0 ? 0.0 : s.pM / std::pow(s.yM, 1.0 / s.n);
            s.yk = s.kz <= 0.0 ? 0.0 : std::pow(s.C / s.kz, s.n / (s.n - 1.0));  // no root of a negative k
        }

        const auto curve = [&](double yi) { return Silt_Curve(s, yi); };
        if (print) {
            Print_Description(s);
            Write_Plot_Record_7(d.xv, kPoints,
                                US() ? "cemented silt (in)" : General_Units() ? "cemented silt (L)" : "cemented silt (m)",
                                k);
            PY_Print_Points(
                kPoints, s.pm, s.ym, [&](int i) { return Printed_Point(s, i); }, curve, [](int i, double y, double p) {
                    PY_Print_Curve_Point(y, p);
                    Write_Plot_Record_8(i, y, p, "cemented c-phi");
                });
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, s.ym);
        PY_Store_Modulus(k, PY_Secant(y, kSmallDeflection, s.kz, s.pm, s.ym, curve).Es, nullptr);
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
