/*
** Matlock's soft-clay p-y curves (1970), static and cyclic: an ultimate
** resistance growing from 3 c b at the ground surface to 9 c b below the
** transition depth, p = 0.5 pu (y / y50)^(1/3) up to 8 y50 (static) or 3 y50
** (cyclic), the tangent at 1e-5 y50 for smaller deflections. Both soft-clay
** criteria run through Compute_PY_Matlock_Clay with their own variant.
*/
#include "soil/py/matlock_clay.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <optional>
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
#include "engine/pile_properties.h"
#include "engine/report/format.h"
#include "engine/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

// Strength bound of the warnings: 1250 psf in psi, the single-precision value
// widened.
constexpr double kWarnStrengthUS = 8.68055534362793;
// Below this, c counts as zero at a node after the first of the range.
constexpr double kZeroCohesion = 1e-10;
// The single-precision 1/3 of the power law.
const double kExponent = double(1.0f / 3.0f);
// Cyclic plateau: 0.5 x 3^(1/3), the power law at 3 y50, as the
// single-precision value widened.
constexpr double kCyclicPlateau = 0.7211247682571411;
// Very small deflections, as a fraction of y50, take the tangent there.
const double kSmallDeflection = double(1e-5f);
// The tangent 0.5 pu (y / y50)^(1/3) at y = 1e-5 y50: kTangent pu / (kTangentY y50),
// a ratio of pu to y50 in the file's own units, so the same in every system.
const double kTangent = double(0.0107721724f);
const double kTangentY = double(3e-5f);
// The single-precision sine of 45 degrees in the sloping-ground factor F2.
const double kSin45 = double(0.70710677f);
// A slope below this is flat ground: no sloping-ground factor.
constexpr double kFlatGround = 1e-20;
// Cycles from which the printed blocks take the cyclic heading.
constexpr double kCyclicHeadingCycles = 2.0;

// The y of printed point i (1 .. 17) in units of y50.
double Printed_Point(int i, bool cyclic) {
    static const float kCyclicPoints[kMatlockCurvePoints] = {0.0f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f,
                                                             1.0f, 1.5f,  2.0f, 2.5f, 3.0f, 9.0f, 15.0f, 16.0f};
    if (cyclic) return double(kCyclicPoints[i - 1]);
    if (i == 1) return 0.0;
    if (i == kMatlockCurvePoints) return 8.5;
    // 8 ((i - 1) / 15)^3 as the cube of 2 (i - 1) / 15, in single precision:
    // the sixteenth point is exactly 8.
    const float r = static_cast<float>(2 * (i - 1)) / 15.0f;
    const float cube = r * r * r;
    return double(cube);
}

// The criterion's input error for a strength that would make no spring: the
// run-message file gets the node's depth along the pile, the report its
// vertical depth, the pile length and the node range.
void Stop_Zero_Cohesion(const MatlockClayNode& n, const MatlockClayVariant& var) {
    const std::string block(var.zero_cohesion_block);
    Write_Layout(Message, block + ")", n.layer, n.k, n.first, n.d.x, n.c);
    Write_Layout(Report, block + ",', Pile length = ',F10.3,/,', ITOP = ',I0,', IBOT = ',I0)", n.layer, n.k,
                 n.first, n.d.xv, n.c, PileNodes.XPileLength, n.first, n.last);
    Stop_With_Error_Code(var.zero_cohesion_code, var.zero_cohesion_number);
}

// The node's inputs into n, each with its error test, in their order: false
// when the run stopped.
bool Matlock_Node_Inputs(const PyNode& node, const MatlockClayVariant& var, MatlockClayNode& n) {
    PyDepthValuesRecord& values = PyDepthValues;
    const PyNodeDepths& d = node.d;
    n.k = node.k;
    n.first = node.first;
    n.last = node.last;
    n.d = d;
    bool at_layer_point = false;
    if (!PY_Pile_Width(node, n.b)) return false;
    if (!PY_Strength(node, n.c, at_layer_point)) return false;
    if (!PY_Unit_Weight(node, n.gamma)) return false;
    if (var.looks_up_J) {
        n.J = values.JAtX = fn_J_at_DepthX(d.xv);
        if (Error_Stop()) return false;
    } else {
        n.J = values.JDefault;
    }
    if (!PY_Multipliers(node, n.pm, n.ym)) return false;

    const double c = n.c;
    if (!at_layer_point) {
        const std::optional<double> high = US_Bound_In_Units(kWarnStrengthUS, kExactKpaPerPsi, RunOptions.IUNITS);
        if (high && c > *high) Register_Warning(US() ? -3041 : -3042);
    }
    // A zero strength is accepted at the first node (a clay whose strength
    // grows from nothing at its top); a negative one nowhere, since it
    // would make a negative spring.
    if (node.is_first() ? c < 0.0 : c < kZeroCohesion) {
        Stop_Zero_Cohesion(n, var);
        return false;
    }
    n.e50 = PY_E50(node);
    if (Error_Stop()) return false;
    if (n.e50 <= 0.0) {
        if (General_Units()) {
            RunStatus.i_Error_Status = var.no_default_e50_status;
            return false;
        }
        n.e50 = Matlock_Default_E50(c, RunOptions.IUNITS);
    }
    return true;
}

// ---- Depth-only state: on flat ground the curve's constants depend on the
// node's depths and layer alone (a sloping-ground factor follows the
// deflection), so the first pass of a step keeps them for the later ones.
// What they are computed from (strength, unit weight, J, epsilon-50, width,
// the multipliers) is looked up at the same depths, and the curve depth is
// part of the key.
struct MatlockClayState {
    double Xr = 0.0, z = 0.0, pu = 0.0, pc = 0.0, pz = 0.0, y50 = 0.0, Ei = 0.0;
    double pm = 1.0, ym = 1.0;
    // The small deflection, below which the curve is the line Ei y, the
    // modulus there with the multipliers, and 0.5 pu.
    double small = 0.0, initial = 0.0, half_pu = 0.0;
};
PyDepthState<MatlockClayState> g_matlock_states;

MatlockClayState Matlock_State(double Xr, double z, double pu, double pc, double pz, double y50, double Ei, double pm,
                               double ym) {
    return {Xr, z, pu, pc, pz, y50, Ei, pm, ym, kSmallDeflection * y50, (pm / ym) * Ei, 0.5 * pu};
}

// p(y) of the curve of state st, unmultiplied, for y >= 0: the tangent Ei y
// at very small deflections, then 0.5 pu (y / y50)^(1/3), with the static or
// cyclic tail. Inline, with the modulus below: a layer's pass over its kept
// states is little else.
[[gnu::always_inline]] inline double Matlock_Curve(double y, const MatlockClayState& st, bool cyclic) {
    const double y50 = st.y50;
    if (y < st.small) return st.Ei * y;
    if (!cyclic) return y <= 8.0 * y50 ? st.half_pu * std::pow(y / y50, kExponent) : st.pu;
    if (y <= 3.0 * y50) return st.half_pu * std::pow(y / y50, kExponent);
    if (st.z >= st.Xr) return st.pc;
    if (y > 15.0 * y50) return st.pz;
    return st.pc + (y - 3.0 * y50) * (st.pz - st.pc) / (12.0 * y50);
}

// The modulus at the deflection y entering the curve. Below the small
// deflection the curve is the line Ei y, so the multiplied curve's modulus is
// Ei times pm / ym, as above it: without the multipliers a large pm made the
// modulus jump there and the solution cycle.
[[gnu::always_inline]] inline PySecant Matlock_Modulus(const MatlockClayState& st, double y, bool cyclic) {
    const auto curve = [&](double yi) __attribute__((always_inline)) {
        return Matlock_Curve(yi, st, cyclic);
    };
    return PY_Secant(y, st.small, st.initial, st.pm, st.ym, curve);
}

}  // namespace

bool Matlock_Cyclic_Heading() { return RunOptions.NumberOfCycles >= kCyclicHeadingCycles; }

double Matlock_Static_Flat_Pu(const MatlockClayNode& n) {
    const double pu = n.c * n.b * n.Np;
    if (std::isfinite(pu)) return pu;
    return 3.0 * n.c * n.b + n.gamma * n.z * n.b + n.J * n.c * n.z;
}

double Matlock_Default_E50(double c, int iunits) {
    // Bounds of 500, 1000, 2000 and 4000 psf in psi, single-precision values
    // widened.
    assert(iunits == kUnitsUS || iunits == kUnitsSI);
    const auto below = [&](double psi) {
        const std::optional<double> bound = US_Bound_In_Units(psi, kExactKpaPerPsi, iunits);
        return bound && c < *bound;
    };
    if (below(double(3.4722223f))) return double(0.02f);
    if (below(double(6.9444447f))) return double(0.01f);
    if (below(double(13.888889f))) return double(0.005f);
    if (below(double(27.777779f))) return double(0.005f);
    return double(0.004f);
}

void Compute_PY_Matlock_Clay(int L, const MatlockClayVariant& var) {
    const PileNodesRecord& nodes = PileNodes;
    PyDepthValuesRecord& values = PyDepthValues;
    const bool cyclic = RunOptions.b_CyclicLoading;
    const double tol = US() ? 1e-8 : 2.54e-10;
    values.JAtX = values.JDefault;
    double pu_previous = 0.0;

    // A modulus that is not a number takes the present path, which stops the run.
    const auto kept_pass = [L, cyclic](int first, int last) {
        return PY_Kept_Pass(L, first, last, g_matlock_states, [cyclic](const MatlockClayState& st, double y, double& Es) {
            Es = Matlock_Modulus(st, y, cyclic).Es;
            return std::isfinite(Es);
        });
    };
    MatlockClayNode n;
    n.layer = L;
    PY_Kept_Node_Loop(L, PyLoopRules{}, std::fabs(nodes.EffectiveSlopeAngle) <= kFlatGround, g_matlock_states, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;

        if (!Matlock_Node_Inputs(node, var, n)) return PyNodeEnd::Stop;
        const double b = n.b, c = n.c, g = n.gamma, J = n.J, e50 = n.e50;
        const double z_curve = PY_Curve_Depth(node, tol);
        const bool flat = std::fabs(nodes.EffectiveSlopeAngle) <= kFlatGround;
        const MatlockClayState* kept = flat ? g_matlock_states.Find(node, z_curve) : nullptr;
        const MatlockClayState st = kept != nullptr ? *kept : [&] {
            const double Xr = std::max(2.5 * b, 6.0 * c * b / (g * b + J * c));

            double z = z_curve;
            if (var.z0_below_transition && d.xv > Xr) z = d.z0;
            double Np = 3.0 + g * z / c + J * z / b;

            n.Xr = Xr;
            n.z = z;
            n.Np = Np;
            n.y50 = 2.5 * e50 * b;
            if (node.print) var.print_description(n);

            const double Y = node.print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);
            const PySlopingFactors& f = PY_Clay_Sloping_Factors(kSin45);
            n.S = PY_Sloping_Factor(Y, f, SmallDeflectionSign::None);
            n.positive_factor = f.positive_y;
            n.negative_factor = f.negative_y;
            if (!flat) Np *= n.S;

            const double pu = Np < 9.0 ? c * b * Np : 9.0 * c * b;
            const double pc = kCyclicPlateau * pu;
            const double pz = std::min(pc, pc * z / Xr);
            const double y50 = n.y50;
            const double Ei = kTangent * pu / (kTangentY * y50);
            n.pu = pu;
            n.pc = pc;
            const MatlockClayState made = Matlock_State(Xr, z, pu, pc, pz, y50, Ei, n.pm, n.ym);
            if (flat) g_matlock_states.Keep(node, z_curve, made);
            return made;
        }();
        const double pu = st.pu, y50 = st.y50;
        if (node.print) var.print_resistances(n);

        // Soft clay's integral ends at the last node.
        PY_Add_To_Layer_Integral(node, pu, pu_previous, false);
        PY_Surface_Layer_Integral(node, 3.0 * c * b + pu);

        const auto curve = [&](double y) { return Matlock_Curve(y, st, cyclic); };
        if (node.print) {
            Write_Layout(Report, "(/,T6,'y, ',A,T25,'p, ',A)", PY_Length_Unit(),
                         UnitLabels.ForcePerLengthLabel.trimmed());
            Write_Layout(Report, "('----------------    -----------------')");
            PY_Print_Points(
                kMatlockCurvePoints, n.pm, n.ym, [&](int i) { return Printed_Point(i, cyclic) * y50; }, curve,
                var.print_point);
            return PyNodeEnd::Done;
        }
        const PySecant Es = Matlock_Modulus(st, PY_Relative_Deflection(k, n.ym), cyclic);
        if (!PY_Store_Modulus(k, Es.Es, Es.initial ? &var.nan_initial : &var.nan_secant)) return PyNodeEnd::Stop;
        return PyNodeEnd::Stored;
    }, kept_pass);
}

}  // namespace tovak
