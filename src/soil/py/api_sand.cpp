/*
** API sand (API RP 2A): p = A pu tanh(k z y / (A pu)), with pu the smaller of
** the shallow resistance (C1 z + C2 b) gamma z and the deep resistance
** C3 b gamma z0, the coefficients C1 to C3 from the wedge formulas, A = 0.9
** (cyclic) or max(0.9, 3 - 0.8 z / b) (static), and the API default k.
** Its own rules: the layer's resistance integral sums p(3 b / 80), the printed
** points are equally spaced in the argument of tanh; its input errors 1 and
** 2 and warning 303. A layer without resistance (no unit weight) has the
** curve p = 0 rather than 0 times an undefined tanh.
*/
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>
#include <type_traits>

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
const double kK0 = double(0.4f);
const double kCyclicA = double(0.9f);
const double kStaticASlope = double(0.8f);
constexpr double kStaticAIntercept = 3.0;
// Below this depth the curve is p = 0.
constexpr double kSurfaceDepth = 1e-10;
// The printed step: pi / 16 of the argument of tanh, or a fixed step where k z is 0.
constexpr double kPiOver16 = std::numbers::pi / 16.0;
const double kFixedStepUS = double(0.05f);
const double kFixedStepSI = double(0.00127f);

struct ApiSandNode {
    int layer = 0;
    PyNodeDepths d;
    double z = 0.0, b = 0.0, gamma = 0.0, phi_deg = 0.0, k = 0.0, kzr = 0.0;
    double A = 0.0, C1 = 0.0, C2 = 0.0, C3 = 0.0, Pus = 0.0, Pud = 0.0, pu = 0.0;
    double pm = 1.0, ym = 1.0;
};

// Whether the curve of curve depth z and A pu is p = 0: above the surface
// depth, and with no resistance (A pu = 0), where p = 0 is the limit of the
// tanh form instead of 0 times tanh(0 / 0).
bool Api_No_Curve(double z, double Apu) { return z < kSurfaceDepth || Apu == 0.0; }
// p(y) for y >= 0 from the curve's constants: whether it is p = 0, A pu and
// k z (a kept state holds them).
[[gnu::always_inline]] inline double Api_Curve_Of(bool no_curve, double Apu, double kz, double y) {
    return no_curve ? 0.0 : Apu * std::tanh(kz * y / Apu);
}
// p(y) of a node's values (ApiSandNode): z, A, pu and k.
template <class Node>
[[gnu::always_inline]] inline double Api_Curve(const Node& s, double y) {
    const double Apu = s.A * s.pu;
    return Api_Curve_Of(Api_No_Curve(s.z, Apu), Apu, s.k * s.z, y);
}

// The curve at 3 b / 80 that the layer integral sums, for each node: at
// every iteration the same depth, width and resistance give it again, so it
// is kept with all of them and found again only where they are equal bit
// for bit.
struct KeptIntegralPoint {
    std::array<std::uint64_t, 5> key{};  // z, A, pu, k, b
    double p = 0.0;
    bool kept = false;
};
std::array<KeptIntegralPoint, kMaxNodeSlots + 1> g_integral_points{};

double Integral_Point(int node, const ApiSandNode& s) {
    const double y = 3.0 * s.b / 80.0;
    if (node < 1 || node > kMaxNodeSlots) return Api_Curve(s, y);
    KeptIntegralPoint& slot = g_integral_points[static_cast<std::size_t>(node)];
    const std::array<std::uint64_t, 5> key = {std::bit_cast<std::uint64_t>(s.z), std::bit_cast<std::uint64_t>(s.A),
                                              std::bit_cast<std::uint64_t>(s.pu), std::bit_cast<std::uint64_t>(s.k),
                                              std::bit_cast<std::uint64_t>(s.b)};
    if (!slot.kept || slot.key != key) {
        slot.p = Api_Curve(s, y);
        slot.key = key;
        slot.kept = true;
    }
    return slot.p;
}

void Stop_Zero_Friction(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 1 ****',/,/,"
                     "'An error was detected in the input data when computing a p-y.',/,"
                     "'curve using the API sand criteria for layer ',I0,'.',/,/,"
                     "'Problem:  A zero was input for the friction angle for sand.',/,/,"
                     "'Solution:  Check the friction angle values and revise the ',/,"
                     "'data to correct this problem.',/)",
                     L);
    Stop_With_Error_Code("INP00001", 101);
}

void Stop_Slope_Above_Friction(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 2 ****',/,/,"
                     "'An error was detected in the input data when computing a p-y.',/,"
                     "'curve using the API criteria for sand for layer ',I0,'.',/,/,"
                     "'Problem:  The angle of the ground slope can not be greater ',/,"
                     "'than the internal friction angle of the sand.',/,/,"
                     "'Solution:  Set the value for slope angle to be less than ',/,"
                     "'the angle of friction.')",
                     L);
    Stop_With_Error_Code("INP00002", 102);
}

void Print_Description(const ApiSandNode& s, bool below_rock) {
    const bool us = US();
    const std::string len = PY_Length_Unit(), ft = PY_Depth_Unit(), fpl = PY_Force_Per_Length_Unit();
    const std::string_view pci = UnitLabels.UnitWeightLabel.trimmed(), pcf = UnitLabels.InputUnitWeightLabel.trimmed();
    const PileNodesRecord& nodes = PileNodes;
    if (RunOptions.b_CyclicLoading)
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using API Sand Criteria for Cyclic Loading',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using API Sand Criteria for Static Loading',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", s.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(s.d.xv), ft);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(s.d.z0), ft);
    PY_Print_Labelled_Real("Equivalent Depth (see note)", "F12.3", PY_Depth_For_Print(s.z), ft);
    PY_Print_Labelled_Real("Ground Slope Angle", "F12.3", nodes.GroundSlopeAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Pile Batter", "F12.3", nodes.PileBatterAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Effective Slope", "F12.3", nodes.EffectiveSlopeAngle * kDegreesPerRadian, "degrees");
    PY_Print_Labelled_Real("Diameter", "F12.3", s.b, len);
    PY_Print_Labelled_Real("Friction Angle phi", "F12.3", s.phi_deg, "deg.");
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.5", s.gamma, pci);
    if (us) PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.3", s.gamma * kPcfToPci, pcf);
    PY_Print_Labelled_Real("A", "F12.5", s.A, "");
    PY_Print_Labelled_Real("k", "F12.3", s.k, pci);
    PY_Print_Labelled_Real("C1", "F12.5", s.C1, "");
    PY_Print_Labelled_Real("C2", "F12.5", s.C2, "");
    PY_Print_Labelled_Real("C3", "F12.5", s.C3, "");
    PY_Print_Labelled_Real("Pus", "F12.3", s.Pus, fpl);
    PY_Print_Labelled_Real("Pud", "F12.3", s.Pud, fpl);
    PY_Print_Labelled_Real("Pu", "F12.3", s.pu, fpl);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", s.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", s.ym, "");
    Write_Layout(Report, "()");
    if (below_rock)
        Write_Layout(Report,
                     "('This layer is below one or more layers of rock.  In this case, the ',/,"
                     "'layering correction is not used and the true depth below the ground ',/,"
                     "'surface is used when computing the p-y curve.  ',/)");
    else
        Write_Layout(Report, "('This p-y curve is computed using the equivalent depth.',/)");
    if (us)
        Write_Layout(Report, "('    y, inches           p, lb/inch   ',/,'----------------    -----------------')");
    else if (General_Units())
        Write_Layout(Report, "('    y, L                p, F/L       ',/,'----------------    -----------------')");
    else
        Write_Layout(Report, "('    y, meter           p, kN/meter   ',/,'----------------    -----------------')");
}

// The sloping-ground factor f of deflection Y on slope theta (|theta| > 0);
// where the table gives none, the previous node's factor stands.
double Sloping_Factor(double Y, double theta, double t, double previous) {
    if (Y > kSignThreshold) return theta > 0.0 ? 1.0 + t : 1.0 - t;
    if (Y < -kSignThreshold) return theta > 0.0 ? 1.0 - t : 1.0 + t;
    if (Y == 0.0 && theta > 0.0) return 1.0 + t;
    return previous;
}

// ---- Depth-only state: on level ground everything from the curve depth on
// depends on the node's depths and layer alone, so the first pass of a step
// keeps it and the later ones take it again.

struct ApiSandState {
    double C1 = 0.0, C2 = 0.0, C3 = 0.0, Pus = 0.0, Pud = 0.0, pu = 0.0, k = 0.0, kzr = 0.0, A = 0.0, pint = 0.0;
    double z = 0.0, pm = 1.0, ym = 1.0;
    double Apu = 0.0, kz = 0.0;  // A pu and k z, the curve's constants with z
    bool no_curve = false;       // above the surface depth, or A pu = 0: p = 0
};
PyDepthState<ApiSandState> g_api_sand_states;

// On a kept state: s takes it and the layer integral its kept point (after
// `pint_previous`, the node before's).
bool Api_Kept_State(const PyNode& node, ApiSandNode& s, double& pint_previous) {
    const ApiSandState* kept = g_api_sand_states.Find(node, s.z);
    if (kept == nullptr) return false;
    s.C1 = kept->C1;
    s.C2 = kept->C2;
    s.C3 = kept->C3;
    s.Pus = kept->Pus;
    s.Pud = kept->Pud;
    s.pu = kept->pu;
    s.k = kept->k;
    s.kzr = kept->kzr;
    s.A = kept->A;
    PY_Add_To_Layer_Integral(node, kept->pint, pint_previous);
    PY_Surface_Layer_Integral(node, kept->pint);
    return true;
}

void Api_Keep_State(const PyNode& node, const ApiSandNode& s, double pint) {
    const double Apu = s.A * s.pu;
    g_api_sand_states.Keep(node, s.z, {s.C1, s.C2, s.C3, s.Pus, s.Pud, s.pu, s.k, s.kzr, s.A, pint, s.z, s.pm, s.ym,
                                       Apu, s.k * s.z, Api_No_Curve(s.z, Apu)});
}

// The secant modulus at the deflection y entering the curve, of a node's
// values or of its kept state (with its kept constants).
template <class Node>
[[gnu::always_inline]] inline double Api_Modulus(const Node& s, double y) {
    const auto curve = [&](double yi) __attribute__((always_inline)) {
        if constexpr (std::is_same_v<Node, ApiSandState>) return Api_Curve_Of(s.no_curve, s.Apu, s.kz, yi);
        else return Api_Curve(s, yi);
    };
    return PY_Secant(y, kSmallDeflection, s.kzr, s.pm, s.ym, curve).Es;
}

PyNodeEnd Api_Store_Modulus(const PyNode& node, const ApiSandNode& s) {
    PY_Store_Modulus(node.k, Api_Modulus(s, PY_Relative_Deflection(node.k, s.ym)), nullptr);
    return PyNodeEnd::Stored;
}

// The node's inputs, each with its error test, in their order: false when
// the run stopped. `default_k` is set where the layer takes the default k.
bool Api_Node_Inputs(const PyNode& node, ApiSandNode& s, bool& default_k) {
    const PyNodeDepths& d = node.d;
    if (!PY_Pile_Width(node, s.b)) return false;
    if (!PY_Unit_Weight(node, s.gamma)) return false;
    double phi = 0.0;
    if (!PY_Friction_Angle(node, s.phi_deg, phi)) return false;
    if (!PY_Multipliers(node, s.pm, s.ym)) return false;
    if (s.phi_deg < kLowFriction || s.phi_deg > kHighFriction) Register_Warning(-303);

    s.k = Sand_Layer_Subgrade_Modulus(node.layer, d.xv, default_k);
    if (!node.is_first() && phi < kZeroFriction) {
        Stop_Zero_Friction(node.layer);
        return false;
    }
    return true;
}

}  // namespace

void Compute_PY_API_Sand(int L) {
    const PileNodesRecord& nodes = PileNodes;
    const SoilLayerTableRecord& layers = SoilLayerTable;
    PyDepthValuesRecord& values = PyDepthValues;
    const bool cyclic = RunOptions.b_CyclicLoading;
    double pint_previous = 0.0, f = 0.0, dy = 0.0;
    bool default_k = false;
    ApiSandNode s;
    s.layer = L;
    const auto kept_pass = [L](int first, int last) {
        return PY_Kept_Pass(L, first, last, g_api_sand_states, [](const ApiSandState& st, double y, double& Es) {
            Es = Api_Modulus(st, y);
            return true;
        });
    };
    PY_Kept_Node_Loop(L, PyLoopRules{}, std::fabs(nodes.EffectiveSlopeAngle) <= kLevelGround, g_api_sand_states, [&](const PyNode& node) {
        const int k = node.k;
        s.d = node.d;
        const PyNodeDepths& d = s.d;
        if (!Api_Node_Inputs(node, s, default_k)) return PyNodeEnd::Stop;
        const SandAngles& a = Sand_Angles_At_Node(k, values.PhiAtX, kK0);
        values.AlphaAtX = a.alpha;
        values.BetaAtX = a.beta;
        values.K0AtX = a.K0;
        values.KaAtX = a.Ka;
        values.KpAtX = a.Kp;
        values.ZBelowGroundAtX = d.z0;
        const bool below_rock = layers.i_Rock_Layers_Above > 0;
        s.z = PY_Curve_Depth(node, -kBottomAboveHead);
        const double Y = node.print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);
        const double z = s.z, b = s.b, g = s.gamma, phi = a.phi;
        const double depth_of_kzr = below_rock ? d.z0 : z;
        s.kzr = s.k * depth_of_kzr;
        const double theta = nodes.EffectiveSlopeAngle;
        const double tb = a.tan_beta, ta = a.tan_alpha, tphi = a.tan_phi;
        const bool level = std::fabs(theta) <= kLevelGround;
        if (level && Api_Kept_State(node, s, pint_previous)) return Api_Store_Modulus(node, s);
        s.C1 = tb * (a.K0 * (tphi * a.sin_beta * (1.0 / a.cos_alpha + 1.0) - ta) + ta * a.Kp);
        if (level) {
            s.C2 = a.Kp - a.Ka;
            s.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tphi) - a.Ka;
            s.Pus = (s.C1 * z + s.C2 * b) * g * z;
            s.Pud = s.C3 * b * g * d.z0;
            s.pu = std::min(s.Pus, s.Pud);
        } else {
            // In every layer: below the first, the sloping active coefficient
            // would take the root of a negative number.
            if (Sand_Slope_Margin(theta, phi) < kNoSlopeMargin) {
                Stop_Slope_Above_Friction(L);
                return PyNodeEnd::Stop;
            }
            const double Kas = Sand_Sloping_Ka(theta, phi);
            if (s.k == 0.0) {
                s.k = fn_API_Sand_Default_k(values.PhiAtX, values.AvgGammaAtX, RunOptions.IUNITS);
                s.kzr = s.k * depth_of_kzr;
                if (Error_Stop()) return PyNodeEnd::Stop;
            }
            s.Pus = Sand_Wedge_Resistance(a, g, z, b, Kas);
            const double tt = std::tan(std::fabs(theta)) * tb;
            f = Sloping_Factor(Y, theta, tt, f);
            if (f > kPositiveFactor) s.Pus = Sand_Wedge_Resistance(a, g, z, b, Kas, Sand_Sloping_G(tt, f), 1.0 / f);
            s.C2 = a.Kp - Kas;
            s.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tphi) - Kas;
            values.KaAtX = a.Ka;
            s.Pud = Sand_Flow_Resistance(a, g, z, b);
            if (f <= kVanishingFactor) s.Pus = s.Pud;
            s.pu = std::min(s.Pus, s.Pud);
        }
        if (s.k == 0.0) {
            s.k = fn_API_Sand_Default_k(values.PhiAtX, values.AvgGammaAtX, RunOptions.IUNITS);
            s.kzr = s.k * depth_of_kzr;
            if (Error_Stop()) return PyNodeEnd::Stop;
        }
        s.A = cyclic ? kCyclicA : std::max(kCyclicA, kStaticAIntercept - kStaticASlope * z / b);
        const auto curve = [&](double yi) { return Api_Curve(s, yi); };
        const double pint = node.print ? curve(3.0 * b / 80.0) : Integral_Point(k, s);

        PY_Add_To_Layer_Integral(node, pint, pint_previous);
        PY_Surface_Layer_Integral(node, pint);

        if (node.print) {
            Print_Description(s, below_rock);
            Write_Plot_Record_7(d.xv, kPoints, "API sand", k);
            const double kz = s.k * z, Apu = s.A * s.pu;
            // Where k z or A pu is 0 the tanh argument has no scale: the fixed step.
            if (kz != 0.0 && Apu != 0.0) dy = kPiOver16 * Apu / kz;
            else if (US()) dy = kFixedStepUS;
            else if (SI()) dy = kFixedStepSI;
            PY_Print_Points(
                kPoints, s.pm, s.ym, [&](int i) { return (i - 1) * dy; }, curve, [](int i, double yp, double pp) {
                    Write_Layout(Report, "(F15.4,F17.3)", yp, pp);
                    Write_Plot_Record_8(i, yp, pp, "API sand");
                });
            if (default_k)
                Write_Layout(Report, "(/,'The above p-y curve was computed using the internal default value of k.',/)");
            return PyNodeEnd::Done;
        }
        if (level) Api_Keep_State(node, s, pint);
        return Api_Store_Modulus(node, s);
    }, kept_pass);
}

}  // namespace tovak
