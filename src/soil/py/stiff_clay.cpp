/*
** The rules the stiff-clay criteria share, and the quarter-power curves of
** Welch and Reese (1972) for stiff clay above free water: the ultimate
** resistance is the smaller of a wedge value 3 c b + gamma' b z + 0.5 c z and
** the flow value 9 c b, and p = 0.5 pu (y / y50)^(1/4) reaches it at 16 y50;
** cyclic loading stretches the curve along y by 1 + 0.6 log10 N. Both
** criteria run through Compute_PY_Welch_Reese_Clay with their own variant.
*/
#include "soil/py/stiff_clay.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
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
#include "engine/report/format.h"
#include "engine/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

// Strength bounds of the warnings: 500 and 8000 psf in psi, single-precision
// values widened.
const double kWarnLowUS = double(3.4722223f);
const double kWarnHighUS = double(55.555557f);
// The single-precision sine of 45 degrees in the sloping-ground factor F2.
const double kSin45 = double(0.70710677f);
// A slope below this is flat ground: no sloping-ground factor.
constexpr double kFlatGround = 1e-20;
// Below this a deflection counts as neither sign when the factor is chosen.
constexpr double kSignTolerance = 1e-20;
// The curve reaches pu at this many y50 (0.5 x 16^(1/4) = 1).
constexpr double kUltimateAtY50 = 16.0;
// Cyclic stretch per decade of cycles, of y50 and of 16 y50.
const double kCyclicStretch = double(0.6f);
const double kCyclicStretch16 = double(9.6f);
// Last printed point of the static curve, in y50.
const double kLastStaticPoint = double(16.8f);
// Zero deflection, with k: the initial slope k z is the modulus.
constexpr double kZeroDeflectionWithK = 1e-14;
// Without k, deflections below this fraction of the width take the secant there.
constexpr double kSmallDeflectionOfWidth = 2e-5;
// The printed points between 0 and 16 y50, as fractions of 16 y50.
const float kPrintedFractions[] = {1e-5f, 5e-5f, 1e-4f, 5e-4f, 0.001f, 0.005f, 0.01f,
                                   0.025f, 0.05f, 0.075f, 0.1f,  0.25f, 0.5f,  1.0f};


// The node's inputs into n, each with its error test, in their order, and
// the average strength over the node's increment kept for the layering
// correction (`c_previous` the strength of the node before): false when the
// run stopped.
bool Welch_Reese_Node_Inputs(const PyNode& node, const WelchReeseVariant& var, double c_previous,
                             WelchReeseNode& n) {
    const PyNodeDepths& d = node.d;
    n.k = node.k;
    n.d = d;
    if (!PY_Multipliers(node, n.pm, n.ym)) return false;
    if (!PY_Pile_Width(node, n.b)) return false;
    bool at_layer_point = false;
    if (!Stiff_Clay_Strength(node, var.zero_cohesion_block, "INP00013", 113, n.c, at_layer_point)) return false;
    const double c = n.c;
    if (!at_layer_point) {
        const std::optional<double> low = US_Bound_In_Units(kWarnLowUS, kExactKpaPerPsi, RunOptions.IUNITS);
        const std::optional<double> high = US_Bound_In_Units(kWarnHighUS, kExactKpaPerPsi, RunOptions.IUNITS);
        if (low && c < *low) Register_Warning(-(US() ? var.warning_low_us : var.warning_low_si));
        if (high && c > *high) Register_Warning(-(US() ? var.warning_high_us : var.warning_high_si));
    }
    PyDepthValues.AvgCohesionAtX = node.is_first() ? c : (c_previous + c) / 2.0;
    // The first layer's own average, for its integral when the ground
    // surface lies above the pile head.
    n.ca_layer_1 = 0.0;
    if (node.layer == 1) {
        n.ca_layer_1 = fn_Avg_c_at_DepthX(d.xv);
        if (Error_Stop()) return false;
    }
    if (!PY_Unit_Weight(node, n.gamma)) return false;
    n.e50 = PY_E50(node);
    if (n.e50 <= 0.0) {
        if (General_Units()) {
            PY_Stop_No_Default_In_General_Units(node.layer, var.name, "strain e50");
            return false;
        }
        n.e50 = Welch_Reese_Default_E50(c, RunOptions.IUNITS);
    }
    return true;
}

// ---- Depth-only state: on flat ground the subgrade modulus and the
// resistances depend on the node's depths and layer alone (a sloping-ground
// factor follows the deflection), so the first pass of a step keeps them for
// the later ones. What they are computed from (strength, unit weight, width,
// the layer's k) is looked up at the same depths, and the curve depth is
// part of the key.
struct WelchReeseState {
    double ks = 0.0, pct = 0.0, pcd = 0.0, pu = 0.0;
    double b = 0.0, y50 = 0.0, kz = 0.0, pm = 1.0, ym = 1.0;
    double half_pu = 0.0, y_ultimate = 0.0;  // 0.5 pu, and 16 y50 where the static curve reaches pu
};
PyDepthState<WelchReeseState> g_welch_reese_states;

// The cyclic stretch 1 + 0.6 log10 N of the curve along y for N cycles:
// the same at every node, so each call of a criterion routine takes it once.
double Cyclic_Stretch(double N) { return 1.0 + kCyclicStretch * std::log10(N); }

// The state of a node from its subgrade modulus, resistances, width, y50,
// initial slope kz and multipliers.
WelchReeseState Welch_Reese_State(double ks, double pct, double pcd, double b, double y50, double kz, double pm,
                                  double ym) {
    const double pu = std::min(pct, pcd);
    return {ks, pct, pcd, pu, b, y50, kz, pm, ym, 0.5 * pu, kUltimateAtY50 * y50};
}

// p(y) of the curve of state st, unmultiplied, for y >= 0: 0.5 pu (y /
// y50)^(1/4) up to pu. `stretch` is Cyclic_Stretch of the number of cycles
// (cyclic loading only); the initial slope kz bounds it only with k. Inline,
// with the modulus below: a layer's pass over its kept states is little else.
[[gnu::always_inline]] inline double Welch_Reese_Curve(double y, const WelchReeseState& st, double stretch, bool cyclic,
                                                       bool with_k) {
    // Every curve starts at the origin (also when y50 is 0 and the power
    // law has no value there).
    if (y <= 0.0) return 0.0;
    double p = 0.0;
    if (!cyclic) {
        if (y > st.y_ultimate) return st.pu;
        p = st.half_pu * std::pow(y / st.y50, 0.25);
    } else {
        p = std::min(st.pu, st.half_pu * std::pow(y / (stretch * st.y50), 0.25));
    }
    return with_k ? std::min(p, st.kz * y) : p;
}

// The modulus at the deflection y entering the curve: with k the initial
// slope k z at zero deflection; without, the secant of the static curve at
// 2e-5 b, with the multipliers.
[[gnu::always_inline]] inline double Welch_Reese_Modulus(const WelchReeseState& st, double y, double stretch, bool cyclic,
                                                         bool with_k) {
    const auto curve = [&](double yi) __attribute__((always_inline)) {
        return Welch_Reese_Curve(yi, st, stretch, cyclic, with_k);
    };
    const double small = with_k ? kZeroDeflectionWithK : kSmallDeflectionOfWidth * st.b;
    const PySecant secant = PY_Secant(y, small, st.kz, st.pm, st.ym, curve);
    if (secant.initial && !with_k)
        return (st.pm / st.ym) * 0.5 * st.pu * std::pow(st.y50 / (kSmallDeflectionOfWidth * st.b), 0.75) / st.y50;
    return secant.Es;
}

}  // namespace

bool Stiff_Clay_Strength(const PyNode& n, std::string_view zero_block, std::string_view code, int number, double& c,
                         bool& at_layer_point) {
    if (!PY_Strength(n, c, at_layer_point)) return false;
    if (!(n.is_first() ? c < 0.0 : c < kStiffClayZeroCohesion)) return true;
    Write_Layout(Message, zero_block);
    Write_Layout(Report, zero_block);
    Stop_With_Error_Code(code, number);
    return false;
}

double Stiff_Clay_Layer_K(int L, double xv) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    if (layers.KLayerBottom(L) <= 0.0) layers.KLayerBottom(L) = layers.KLayerTop(L);
    if (layers.KLayerBottom(L) == layers.KLayerTop(L)) return layers.KLayerTop(L);
    const double thickness = layers.XLayerBottom(L) - layers.XLayerTop(L);
    // A layer of no thickness has no slope to follow: it keeps its top value.
    if (thickness == 0.0) return layers.KLayerTop(L);
    return layers.KLayerTop(L) + (layers.KLayerBottom(L) - layers.KLayerTop(L)) * (xv - layers.XLayerTop(L)) / thickness;
}

bool Stiff_Clay_Store_Modulus(int L, int k, double Es) {
    PileNodes.EsNode(k) = Es;
    if (Stiff_Clay_Storable_Modulus(Es)) return true;
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "(/,'**** Runtime Error No. 51 ****',/,/,"
                     "'Problem:  The soil modulus computed for node ',I0,' in soil layer ',I0,' is ',A,'.',/,/,"
                     "'Solution:  Check the shear strength, the subgrade modulus and the p-multipliers of the ',/,"
                     "'layer, which must not be negative, and the effective slope of the ground surface (ground ',/,"
                     "'slope minus pile batter): the sloping-ground factors of the clay criteria hold for ',/,"
                     "'effective slopes below 45 degrees.',/)",
                     k, L, Es < 0.0 ? "negative" : "infinite");
    Stop_With_Error_Code("RUN00051", 251);
    return false;
}

int Welch_Reese_Strength_Class(double c, int iunits) {
    // The US customary bounds in psi, single-precision values widened.
    static const double kBoundsPsi[3] = {double(6.94f), double(13.88f), double(27.78f)};
    assert(iunits == kUnitsUS || iunits == kUnitsSI);
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> bound = US_Bound_In_Units(kBoundsPsi[i], kExactKpaPerPsi, iunits);
        if (bound && c < *bound) return i;
    }
    return 3;
}

double Welch_Reese_Default_E50(double c, int iunits) {
    static const double kDefaults[4] = {double(0.011f), double(0.007f), double(0.005f), double(0.004f)};
    return kDefaults[Welch_Reese_Strength_Class(c, iunits)];
}

double Welch_Reese_Default_K(double c, int iunits, bool cyclic) {
    // Per strength class: US customary static and cyclic (pci), SI static and
    // cyclic (kN/m3: the US values times 271.447, in single precision).
    static const double kTable[4][4] = {
        {250.0, 100.0, 67861.796875, 27144.7109375},
        {500.0, 200.0, 135723.59375, 54289.3984375},
        {1000.0, 400.0, 271447.1875, 108578.8984375},
        {2000.0, 800.0, 542894.375, 217157.703125},
    };
    const bool us = iunits == kUnitsUS;
    return kTable[Welch_Reese_Strength_Class(c, iunits)][(us ? 0 : 2) + (cyclic ? 1 : 0)];
}

void Compute_PY_Welch_Reese_Clay(int L, const WelchReeseVariant& var) {
    const PileNodesRecord& nodes = PileNodes;
    const SoilLayerTableRecord& layers = SoilLayerTable;
    RunOptionsRecord& options = RunOptions;
    const bool cyclic = options.b_CyclicLoading;
    if (var.cycles_at_least_one ? options.NumberOfCycles < 1.0 : options.NumberOfCycles == 0.0)
        options.NumberOfCycles = 1.0;
    const double N = options.NumberOfCycles;
    double pu_previous = 0.0, c_previous = 0.0;

    // A negative or infinite modulus takes the present path, which stops the
    // run. The loop is made for each pair of the two flags, which are the
    // same at every node.
    const double stretch = cyclic ? Cyclic_Stretch(N) : 1.0;
    const auto kept_pass = [L, stretch, cyclic, with_k = var.with_k](int first, int last) {
        const auto pass = [&](auto with_k_flag, auto cyclic_flag) {
            return PY_Kept_Pass(L, first, last, g_welch_reese_states, [stretch](const WelchReeseState& st, double y, double& Es) {
                Es = Welch_Reese_Modulus(st, y, stretch, decltype(cyclic_flag)::value, decltype(with_k_flag)::value);
                return Stiff_Clay_Storable_Modulus(Es);
            });
        };
        using Yes = std::true_type;
        using No = std::false_type;
        if (with_k) return cyclic ? pass(Yes{}, Yes{}) : pass(Yes{}, No{});
        return cyclic ? pass(No{}, Yes{}) : pass(No{}, No{});
    };
    WelchReeseNode n;
    n.layer = L;
    PY_Kept_Node_Loop(L, PyLoopRules{}, std::fabs(nodes.EffectiveSlopeAngle) <= kFlatGround, g_welch_reese_states, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;

        if (!Welch_Reese_Node_Inputs(node, var, c_previous, n)) return PyNodeEnd::Stop;
        const double b = n.b, c = n.c, g = n.gamma, e50 = n.e50;
        const double z = PY_Curve_Depth(node, kStiffClayLayerAboveHead);
        // General units have no default k: the layer stops at its first node,
        // before any state of it is kept.
        if (var.with_k && layers.KLayerTop(L) == 0.0 && General_Units()) {
            PY_Stop_No_Default_In_General_Units(L, var.name, "subgrade modulus k");
            return PyNodeEnd::Stop;
        }
        const bool flat = std::fabs(nodes.EffectiveSlopeAngle) <= kFlatGround;
        const WelchReeseState* kept = flat ? g_welch_reese_states.Find(node, z) : nullptr;
        const WelchReeseState st = kept != nullptr ? *kept : [&] {
            double ks = 0.0;
            if (var.with_k) {
                ks = Stiff_Clay_Layer_K(L, d.xv);
                if (layers.KLayerTop(L) == 0.0) ks = Welch_Reese_Default_K(c, options.IUNITS, cyclic);
            }

            double pct = (g * b + 0.5 * c) * z + 3.0 * b * c;
            if (!flat) {
                const double Y = node.print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);
                const PySlopingFactors& f = PY_Clay_Sloping_Factors(kSin45);
                // With k a deflection of exactly the sign tolerance counts as neither sign.
                pct *= var.with_k && Y == kSignTolerance ? 1.0 : PY_Sloping_Factor(Y, f, SmallDeflectionSign::Negative);
            }
            const double pcd = 9.0 * c * b;
            const WelchReeseState made = Welch_Reese_State(ks, pct, pcd, b, 2.5 * e50 * b, ks * z, n.pm, n.ym);
            if (flat) g_welch_reese_states.Keep(node, z, made);
            return made;
        }();
        const double ks = st.ks, pct = st.pct, pcd = st.pcd, pu = st.pu;

        PY_Add_To_Layer_Integral(node, pu, pu_previous);
        PY_Surface_Layer_Integral(node, 3.0 * n.ca_layer_1 * b + pu);
        c_previous = c;

        const double y50 = st.y50;
        const auto curve = [&](double y) { return Welch_Reese_Curve(y, st, stretch, cyclic, var.with_k); };
        if (node.print) {
            n.z = z;
            n.ks = ks;
            n.pct = pct;
            n.pcd = pcd;
            n.pu = pu;
            n.y50 = y50;
            var.print_description(n);
            const double y_ultimate = kUltimateAtY50 * y50;
            const double y_last = cyclic ? 18.75 * ((kUltimateAtY50 + kCyclicStretch16 * std::log10(N)) * y50) / 15.0
                                         : kLastStaticPoint * y50;
            double points[kStiffClayCurvePoints] = {0.0};
            for (int i = 0; i < 14; ++i) points[i + 1] = y_ultimate * double(kPrintedFractions[i]);
            points[15] = (y_ultimate + y_last) / 2.0;
            points[16] = y_last;
            PY_Print_Points(
                kStiffClayCurvePoints, n.pm, n.ym, [&](int i) { return points[i - 1]; }, curve, var.print_point);
            return PyNodeEnd::Done;
        }

        const double Es = Welch_Reese_Modulus(st, PY_Relative_Deflection(k, n.ym), stretch, cyclic, var.with_k);
        if (!Stiff_Clay_Store_Modulus(L, k, Es)) return PyNodeEnd::Stop;
        return PyNodeEnd::Stored;
    }, kept_pass);
}

}  // namespace tovak
