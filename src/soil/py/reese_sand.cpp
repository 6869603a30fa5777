/*
** Sand after Reese, Cox and Koop (1974), static and cyclic: the ultimate
** resistance A Ps with Ps the smaller of the wedge resistance at the
** equivalent depth and the flow resistance at the true depth, and a curve of
** four pieces (initial line k z y, parabola C y^(1/n) up to yM = b / 60,
** straight line up to yu = 3 b / 80, then pu), capped by the initial line.
** Its own rules: the equivalent depth is computed once per run, the printed
** curve takes one of three shapes and marks the rows the initial line gives;
** its input errors 8 and 9, warning 302 and run-time errors 31 and 32.
*/
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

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
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/py/sand_wedge.h"
#include "soil/py_coefficients.h"
#include "soil/soil_properties.h"

namespace tovak {
namespace {

using namespace sand_limits;

constexpr int kPoints = 17;
// The at-rest coefficient, here a double.
constexpr double kK0 = 0.4;
// Slopes (radians) at or below this take no sloping factor.
constexpr double kLevelForFactor = 1e-15;
// Step of the last printed points beyond yu (or yp), in single precision.
constexpr float kTailStep = 0.025f;

constexpr PyNotANumberBlock kNaNSecant = {
    .status = 231,
    .heading = "**** Runtime Error No. 31 ****",
    .text = "The computed value of soil modulus computed in Reese Sand is not-a-number for node number ",
    .advice = "This problem is usually due to a required soil property being left equal to zero."};
constexpr PyNotANumberBlock kNaNInitial = {
    .status = 232,
    .heading = "**** Runtime Error No. 32 ****",
    .text = "The default value of soil modulus computed in Reese Sand is not-a-number for node number ",
    .advice = "This problem is usually due to a required soil property being left equal to zero."};

// The values of one node that the curve, the printed points and the report use.
struct SandNode {
    int layer = 0;
    PyNodeDepths d;
    double z = 0.0, b = 0.0, gamma = 0.0, phi_deg = 0.0, k = 0.0, kz = 0.0;
    double Pst = 0.0, Psd = 0.0, Ps = 0.0, A = 0.0, B = 0.0;
    double pu = 0.0, pM = 0.0, yM = 0.0, yu = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, yk = 0.0, pk = 0.0;
    double pm = 1.0, ym = 1.0;
    int shape = 0;  // 1 normal, 2 tri-linear, 3 bi-linear, 0 none
};

// p(y) before the cap by the initial line, and whether the initial line gave it.
double Curve_Before_Cap(const SandNode& s, double y, bool& initial_line) {
    initial_line = y <= s.yk && y < s.yM;
    if (initial_line) return s.kz * y;
    if (y <= s.yM) return s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
    if (y <= s.yu) return s.pM + s.m * (y - s.yM);
    return s.pu;
}

double Sand_Curve(const SandNode& s, double y) {
    bool initial_line = false;
    return std::min(Curve_Before_Cap(s, y, initial_line), s.kz * y);
}

void Stop_Zero_Friction() {
    Write_Layout(Message,
                 "('**** Input Data Error No. 8 ****',/,/,"
                 "'An error was detected in the input data for friction angle.',/,"
                 "'Problem:  Zero was input for the friction angle for a sand when computing ',/,"
                 "'          a p-y curve using the Reese et al. criteria.',/,/,"
                 "'Solution: Check values of soil strength values and revise the input data.',/)");
    Stop_With_Error_Code("INP00008", 108);
}

void Stop_Slope_Above_Friction(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 9 ****',/,/,"
                     "'An error was found in the input data when computing a p-y curve using ',/,"
                     "'the Reese sand criteria for layer ',I0,'.',/,/,"
                     "'Problem:  The angle of the ground slope can not be greater than the ',/,"
                     "'internal friction angle of the sand.',/,/,"
                     "'Solution:  Set the value for slope angle to be less than the angle of friction.')",
                     L);
    Stop_With_Error_Code("INP00009", 109);
}

void Warn_Friction_Angle() {
    Write_Layout(Message,
                 "(/,'**** Warning ****',/,/,"
                 "'An unreasonable value for friction angle was input for a Reese sand layer. ',/,"
                 "'The input value is either smaller than 20 degrees or higher than 48 degrees.',/,"
                 "'The input data should be checked for correctness.',/,/,"
                 "'The input value for friction angle was used in computations.',/)");
    Register_Warning(-302);
}

void Print_Description(const SandNode& s, bool below_rock) {
    const bool us = US();
    const std::string len = PY_Length_Unit(), ft = PY_Depth_Unit();
    const std::string_view F_L = UnitLabels.ForcePerLengthLabel.trimmed();
    const std::string_view pci = UnitLabels.UnitWeightLabel.trimmed(), pcf = UnitLabels.InputUnitWeightLabel.trimmed();
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const PileNodesRecord& nodes = PileNodes;
    if (RunOptions.b_CyclicLoading)
        Write_Layout(Report, "(/,/,'p-y Curve in Sand Computed Using Reese Criteria for Cyclic Loading Conditions',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", s.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(s.d.xv), ft);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(s.d.z0), ft);
    PY_Print_Labelled_Real("Equivalent Depth (see note)", "F12.3", PY_Depth_For_Print(s.z), ft);
    if (!us) {
        Write_Layout(Report, "('Equivalent Depth of Layer ',I0,T56,'= ',F12.3,' ',A)", s.layer,
                     layers.XEquivDepthLayerTop(s.layer), len);
        Write_Layout(Report, "('F0 Integral for Layer ',I0,T56,'= ',F12.3)", s.layer, layers.FIntegralLayer(s.layer));
    }
    PY_Print_Labelled_Real("Ground Slope Angle", "F12.3", nodes.GroundSlopeAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Pile Batter", "F12.3", nodes.PileBatterAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Effective Slope", "F12.3", nodes.EffectiveSlopeAngle * kDegreesPerRadian, "degrees");
    // SI prints the width in mm as it was entered; general units have no
    // smaller unit: the width as entered, in L.
    if (SI())
        PY_Print_Labelled_Real("Pile Diameter, b", "F12.3", s.b * 1000.0, UnitLabels.SmallLengthLabel.trimmed());
    else
        PY_Print_Labelled_Real("Pile Diameter, b", "F12.3", s.b, len);
    PY_Print_Labelled_Real("Angle of Friction", "F12.3", s.phi_deg, "degrees");
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.3", us ? s.gamma * kPcfToPci : s.gamma, pcf);
    PY_Print_Labelled_Real("kpy", "F12.3", s.k, pci);
    PY_Print_Labelled_Real("K active", "F12.3", PyDepthValues.KaAtX, "");
    PY_Print_Labelled_Real("K passive", "F12.3", PyDepthValues.KpAtX, "");
    PY_Print_Labelled_Real("K0", "F12.3", kK0, "");
    PY_Print_Labelled_Real("Pst", "F12.3", s.Pst, F_L);
    PY_Print_Labelled_Real("Psd", "F12.3", s.Psd, F_L);
    PY_Print_Labelled_Real(s.Psd <= s.Pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", "F12.3", s.Ps,
                           F_L);
    const bool cyclic = RunOptions.b_CyclicLoading;
    PY_Print_Labelled_Real(cyclic ? "A (cyclic)" : "A (static)", "F12.4", s.A, "");
    PY_Print_Labelled_Real(cyclic ? "B (cyclic)" : "B (static)", "F12.4", s.B, "");
    PY_Print_Labelled_Real("C = Pm/(Ym^(1/n))", "F12.4", s.C, "");
    PY_Print_Labelled_Real("n = Pm/(m Ym)", "F12.4", s.n, "");
    PY_Print_Labelled_Real("m = (Pu-Pm)/(Yu-Ym)", "F12.4", s.m, "");
    PY_Print_Labelled_Real("Yk = [c/(kx)]^(n/(n-1))", "F12.4", s.yk, len);
    PY_Print_Labelled_Real("Pk", "F12.3", s.pk, F_L);
    PY_Print_Labelled_Real("Ym = b/60", "F12.4", s.yM, len);
    PY_Print_Labelled_Real("Pm = B ps", "F12.3", s.pM, F_L);
    PY_Print_Labelled_Real("Yu = 3b/80", "F12.4", s.yu, len);
    PY_Print_Labelled_Real("Pu = A Ps", "F12.3", s.pu, F_L);
    PY_Print_Labelled_Real("Es,lim", "F12.3", s.kz, std::string(F_L) + "/" + len);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", s.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", s.ym, "");
    Write_Layout(Report, "()");
    if (below_rock)
        Write_Layout(Report,
                     "('This layer is below one or more layers of rock. In this case, the ',/,"
                     "'layering correction is not used and the true depth below the ground ',/,"
                     "'surface is used when computing the p-y curve. ',/)");
    else
        Write_Layout(Report, "('This p-y curve is computed using the equivalent depth.',/)");
    switch (s.shape) {
        case 1:
            Write_Layout(Report, "('This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu.',/)");
            break;
        case 2:
            Write_Layout(Report,
                         "('This curve has a tri-linear shape for a Reese sand p-y curve because Ym < Yk < Yu.',/)");
            break;
        case 3:
            Write_Layout(Report,
                         "('This curve has a bi-linear shape for a Reese sand p-y curve because Ym < Yu < Yk.',/)");
            break;
        default: break;
    }
    Write_Layout(Report, "(T10,'y, ',A,T26,'p, ',3A,/,'----------------    -----------------')", len,
                 UnitLabels.ForceLabel.trimmed(), "/", len);
}

// The y of printed point i (1 .. 17) of a curve of the node's shape; with no
// shape, `previous` (the deflection of the previous printed row).
double Printed_Point(const SandNode& s, int i, double previous) {
    if (i == 1) return 0.0;
    const auto tail = [i](double end) {
        return end * (1.0 + double(kTailStep * static_cast<float>(i - 15)));
    };
    switch (s.shape) {
        case 1:
            if (i <= 12) return s.yk + (i - 2) * (s.yM - s.yk) / 11.0;
            if (i == 13) return s.yM;
            if (i == 14) return 13.0 * s.b / 480.0;
            return i == 15 ? s.yu : tail(s.yu);
        case 2: {
            const double m1 = (s.pu - s.pk) / (s.yu - s.yk);
            const double yi = (s.pu - m1 * s.yu) / (s.kz - m1);
            if (i <= 14) return yi + (i - 2) * (s.yu - yi) / 13.0;
            return i == 15 ? s.yu : tail(s.yu);
        }
        case 3: {
            // With no initial slope (k falling to 0 at the layer bottom) the
            // initial line never meets pu: the points run to yu instead.
            const double yp = s.kz > 0.0 ? s.pu / s.kz : s.yu;
            if (i <= 15) return (i - 1) * yp / 14.0;
            return tail(yp);
        }
        default: return previous;
    }
}

// The 17 rows of the printed curve, the plot records and the footnotes.
void Print_Points(const SandNode& s, bool default_k, bool& marked_any, double& previous_y) {
    for (int i = 1; i <= kPoints; ++i) {
        double y = Printed_Point(s, i, previous_y);
        bool initial_line = false;
        double p = Curve_Before_Cap(s, y, initial_line);
        const bool capped = p > s.kz * y;
        if (capped) {
            // Beyond the cap the last two rows move to where the initial line
            // reaches pu; without an initial slope they stay on the line p = 0.
            if (i == 16 && s.kz > 0.0) {
                y = s.pu / s.kz;
                p = s.pu;
            } else if (i == 17 && s.kz > 0.0) {
                y = (1.0 + double(kTailStep)) * s.yu + s.pu / s.kz;
                p = s.pu;
            } else {
                p = s.kz * y;
            }
        }
        const bool marked = (initial_line && i != 1) || (capped && i != 16 && i != 17);
        if (marked || capped) marked_any = true;
        previous_y = y;
        Print_Blanks(3);
        Print_Real_Number(y * s.ym, 12);
        Print_Blanks(5);
        Print_Real_Number(p * s.pm, 12);
        if (marked) Write_Layout(Report, "('   *',$)");
        End_Output_Line();
        Write_Plot_Record_8(i, y * s.ym, p * s.pm, "sand");
    }
    if (marked_any) Write_Layout(Report, "(/,'* p value(s) computed using p = k * Eff x * y ')");
    if (default_k)
        Write_Layout(Report, "(/,'The above p-y curve was computed using internal default values of k.',/)");
    else
        Write_Layout(Report, "()");
}

// The sloping-ground factor f of a deflection Y on slope theta; exactly at the
// sign threshold the previous node's factor stands.
double Sloping_Factor(double Y, double theta, double t, double previous) {
    if (Y == kSignThreshold || theta == kSignThreshold) return previous;
    const bool same = (Y > kSignThreshold) == (theta > kSignThreshold);
    return same ? 1.0 + t : 1.0 - t;
}

// The node's inputs, each with its error test, in their order: false when
// the run stopped. `default_k` is set where the layer takes the default k.
bool Sand_Node_Inputs(const PyNode& node, SandNode& s, bool& default_k) {
    const int L = node.layer;
    const PyNodeDepths& d = node.d;
    PyDepthValuesRecord& values = PyDepthValues;
    if (!PY_Pile_Width(node, s.b)) return false;
    if (!PY_Unit_Weight(node, s.gamma)) return false;
    double phi = 0.0;
    if (!PY_Friction_Angle(node, s.phi_deg, phi)) return false;
    if (!PY_Multipliers(node, s.pm, s.ym)) return false;

    s.k = Sand_Layer_Subgrade_Modulus(L, d.xv, default_k);
    if (default_k) {
        s.k = fn_API_Sand_Default_k(values.PhiAtX, values.AvgGammaAtX, RunOptions.IUNITS);
        if (Error_Stop()) return false;
    }
    if (phi < kZeroFriction) {
        Stop_Zero_Friction();
        return false;
    }
    if (s.phi_deg < kLowFriction || s.phi_deg > kHighFriction) Warn_Friction_Angle();
    return true;
}

}  // namespace

void Compute_PY_Reese_Sand(int L) {
    const PileNodesRecord& nodes = PileNodes;
    const SoilLayerTableRecord& layers = SoilLayerTable;
    PyDepthValuesRecord& values = PyDepthValues;
    const bool below_rock = layers.i_Rock_Layers_Above != 0;
    double pu_previous = 0.0, f = 0.0, previous_y = 0.0;
    bool marked_any = false, default_k = false;
    SandNode s;
    s.layer = L;
    PY_Node_Loop(L, [&](const PyNode& node) {
        const int k = node.k;
        const bool print = node.print;
        s.d = node.d;
        const PyNodeDepths& d = s.d;
        const double Y = print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);

        if (!Sand_Node_Inputs(node, s, default_k)) return PyNodeEnd::Stop;
        const double phi = values.PhiAtX;

        const SandAngles& a = Sand_Angles_At_Node(k, phi, kK0);
        values.AlphaAtX = a.alpha;
        values.BetaAtX = a.beta;
        values.K0AtX = a.K0;
        values.KpAtX = a.Kp;
        double Ka = values.KaAtX = a.Ka;
        const double theta = nodes.EffectiveSlopeAngle;
        // Below the first layer too where the ground slopes: the sloping
        // active coefficient would take the root of a negative number.
        if (Sand_Slope_Margin(theta, phi) < kNoSlopeMargin && (L == 1 || std::fabs(theta) > kLevelGround)) {
            Stop_Slope_Above_Friction(L);
            return PyNodeEnd::Stop;
        }
        if (std::fabs(theta) > kLevelGround) Ka = values.KaAtX = Sand_Sloping_Ka(theta, phi);
        values.ZBelowGroundAtX = d.z0;

        // The equivalent depth is computed once per run.
        s.z = PY_Curve_Depth(node, -kBottomAboveHead, true);
        const double y = print ? 0.0 : PY_Relative_Deflection(k, s.ym);
        const double z = s.z, b = s.b;
        s.kz = s.k * z;

        s.Pst = Sand_Wedge_Resistance(a, s.gamma, z, b, Ka);
        if (std::fabs(theta) <= kLevelForFactor) {
            f = 1.0;
        } else {
            const double tt = std::tan(std::fabs(theta)) * a.tan_beta;
            f = Sloping_Factor(Y, theta, tt, f);
            if (f > kPositiveFactor) s.Pst = Sand_Wedge_Resistance(a, s.gamma, z, b, Ka, Sand_Sloping_G(tt, f), 1.0 / f);
        }
        values.KaAtX = a.Ka;
        s.Psd = Sand_Flow_Resistance(a, s.gamma, d.z0, b);
        if (f <= kVanishingFactor && std::fabs(theta) > kLevelGround) s.Pst = s.Psd;
        s.Ps = std::min(s.Pst, s.Psd);

        const bool cyclic = RunOptions.b_CyclicLoading;
        s.A = fn_Coef_at_XoverB(z, b, cyclic ? SandTableAc : SandTableAs, SandTableXoverB);
        s.B = fn_Coef_at_XoverB(z, b, cyclic ? SandTableBc : SandTableBs, SandTableXoverB);
        s.pu = s.A * s.Ps;
        s.pM = s.B * s.Ps;
        s.yM = b / 60.0;
        s.yu = 3.0 * b / 80.0;

        PY_Add_To_Layer_Integral(node, s.pu, pu_previous);
        PY_Surface_Layer_Integral(node, s.pu);

        if (z > 0.0 && s.Ps == 0.0) {
            // No resistance at depth (no overburden: the layers above give no
            // unit weight, as frozen soil gives none): the curve and its
            // initial line are p = 0, as at the ground surface; the parabola
            // would take n = 0/0.
            s.kz = 0.0;
            s.m = s.n = s.C = s.yk = s.pk = 0.0;
        } else if (z > 0.0) {
            s.m = (s.pu - s.pM) / (s.yu - s.yM);
            s.n = s.pM / (s.m * s.yM);
            s.C = s.pM / std::pow(s.yM, 1.0 / s.n);
            if (s.kz > 0.0) {
                s.yk = std::pow(s.C / s.kz, s.n / (s.n - 1.0));
                s.pk = s.C * std::pow(s.yk, 1.0 / s.n);
            } else {
                // No initial slope (k falling to 0 at the layer bottom): the
                // line p = 0 meets the parabola nowhere, and the curve is p = 0.
                // As for z < 0, yk lies beyond the curve's points.
                s.yk = 2.0 * b;
                s.pk = 0.0;
            }
        } else if (z == 0.0) {
            s.m = (s.pu - s.pM) / (s.yu - s.yM);
            s.n = s.C = s.yk = s.pk = 0.0;
        } else {
            s.yk = 2.0 * b;  // m, n, C and pk stay as the previous node left them
        }
        if (s.yk < s.yM && s.yM < s.yu) s.shape = 1;
        else if (s.yM < s.yk && s.yk < s.yu) s.shape = 2;
        else if (s.yM < s.yu && s.yu < s.yk) s.shape = 3;
        else s.shape = 0;

        if (print) {
            Print_Description(s, below_rock);
            Write_Plot_Record_7(d.xv, kPoints, "sand", k);
            Print_Points(s, default_k, marked_any, previous_y);
            return PyNodeEnd::Done;
        }
        const PySecant Es = PY_Secant(y, kSmallDeflection, s.kz, s.pm, s.ym, [&](double yi) { return Sand_Curve(s, yi); });
        if (!PY_Store_Modulus(k, Es.Es, Es.initial ? &kNaNInitial : &kNaNSecant)) return PyNodeEnd::Stop;
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
