/*
** Layering correction by equivalent depth.
**
** F0, the sum of the resistance integrals of the layers above, is matched by
** the integral of the layer's own ultimate resistance from the ground surface
** down: in closed form for the clays whose resistance grows linearly to a
** cap, by stepping for stiff clay with free water, sand and cemented silt.
*/
#include "soil/layering_correction.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "soil/py/criterion_catalogue.h"
#include "soil/py_coefficients.h"

namespace tovak {
namespace {

// An integral below this counts as none; the liquefied-sand copy stands in.
const double kSmallIntegral = double(0.01f);
// A running sum beyond this is taken as 100.
constexpr double kHugeIntegral = 1e20;
constexpr double kCappedIntegral = 100.0;
// Cyclic reduction of the soft-clay resistance up to the transition depth.
const double kCyclicSoftClay = double(0.72f);
// Cyclic rate of soft clay beyond the transition depth, per c b.
constexpr double kCyclicSoftClayRate = 6.4901227951049805;
constexpr int kStiffClaySteps = 50;
constexpr int kSandSteps = 500;

// The root of a z^2 + B z = F0.
double Quadratic_Depth(double a, double B, double F0) { return (std::sqrt(B * B + 4.0 * a * F0) - B) / (2.0 * a); }

double Soft_Clay_Depth(int L, double F0, bool with_J) {
    PyDepthValuesRecord& values = PyDepthValues;
    const double b = values.DiameterAtX, c = values.CohesionAtX, g = values.AvgGammaAtX;
    if (!with_J) values.JAtX = values.JDefault;
    const double J = values.JAtX;
    const bool cyclic = RunOptions.b_CyclicLoading;
    const double rate = g * b + J * c;  // growth of pu = 3 c b + rate z
    const double Xr = 6.0 * c * b / rate;
    double FXr = 3.0 * c * b * Xr + rate * Xr * Xr / 2.0;
    if (cyclic) FXr *= kCyclicSoftClay;
    if (F0 > FXr) {
        double P = 9.0 * c * b;
        if (cyclic) P = with_J ? kCyclicSoftClay * 9.0 * c * b : kCyclicSoftClayRate * c * b;
        return Xr + (F0 - FXr) / P;
    }
    const double actual = SoilLayerTable.XLayerTop(L) - PileNodes.XGroundSurface;
    if (actual > Xr) return actual;
    return Quadratic_Depth(rate / 2.0, 3.0 * c * b, F0);
}

double Stiff_Clay_Without_Water_Depth(double F0) {
    const PyDepthValuesRecord& values = PyDepthValues;
    const double b = values.DiameterAtX, c = values.CohesionAtX, ca = values.AvgCohesionAtX, g = values.AvgGammaAtX;
    const double Xr = (9.0 * c - 3.0 * ca) * b / (g * b + 0.5 * ca);
    const double a = 0.25 * ca + 0.5 * g * b, B = 3.0 * ca * b;
    const double FXr = B * Xr + a * Xr * Xr;
    if (F0 > FXr) return Xr + (F0 - FXr) / (9.0 * c * b);
    return Quadratic_Depth(a, B, F0);
}

double Stiff_Clay_With_Water_Depth(double F0) {
    const PyDepthValuesRecord& values = PyDepthValues;
    const double b = values.DiameterAtX, c = values.CohesionAtX, ca = values.AvgCohesionAtX, g = values.AvgGammaAtX;
    const bool cyclic = RunOptions.b_CyclicLoading;
    const double Xr = (11.0 * c - 2.0 * ca) * b / (g * b + double(2.83f) * ca);
    const double dz = Xr / kStiffClaySteps;
    double sum = 0.0, f = 0.0;
    for (int i = 1; i <= kStiffClaySteps; ++i) {
        const double zi = i * dz;
        const double As = fn_As_Stiff_Clay(zi / b);
        const double Ac = fn_Ac_Stiff_Clay(zi / b);
        f = cyclic ? double(0.936f) * Ac - double(0.4182f) * As : 0.5 * std::sqrt(6.0 * As) - double(0.411f) - 0.75 * As;
        const double pct = (2.0 * ca + g * zi) * b + double(2.83f) * ca * zi;
        const double before = sum;
        sum += dz * f * pct;
        if (sum > F0) return zi - dz * (sum - F0) / (sum - before);
    }
    return Xr + (F0 - sum) / (11.0 * c * f * b);
}

// The inputs of the stepped depth: the layer's values at the depth, then F0.
using SandDepthInputs = std::array<double, 11>;

// Sand and cemented silt: the wedge resistance gamma (W z^2 + V b z) times
// Reese's A, stepped to the depth Xt where it meets the flow resistance
// D gamma b z; cemented silt adds its cohesive part.
double Sand_Depth_Stepped(const SandDepthInputs& in, bool cemented_silt, bool cyclic) {
    const auto [b, c, g, phi, alpha, beta, K0, Ka, Kp, z0, F0] = in;
    const double W = std::tan(beta) * (std::tan(alpha) * Kp +
                                       K0 * (std::tan(phi) * std::sin(beta) * (1.0 + 1.0 / std::cos(alpha)) -
                                             std::tan(alpha)));
    const double V = Kp - Ka;
    const double D = Kp * Kp * (Kp + K0 * std::tan(phi)) - Ka;
    const double Xt = b * (D - V) / W;
    const double dz = Xt / kSandSteps;
    const SandCoefficientTable& A_table = cyclic ? SandTableAc : SandTableAs;
    double sum = 0.0, p_prev = 0.0;
    for (int i = 1; i <= kSandSteps; ++i) {
        const double zi = i * dz;
        const double A = fn_Coef_at_XoverB(zi, b, A_table, SandTableXoverB);
        const double r = zi / b;
        double p = A * g * b * b * (W * r * r + V * r);
        const double before = sum;
        if (cemented_silt) {
            p += 3.0 * b * c + (g * b + 0.5 * c) * zi;
            sum += p * dz;
        } else {
            sum += (p_prev + p) * dz / 2.0;
        }
        p_prev = p;
        if (sum > F0) return zi - dz * (sum - F0) / (sum - before);
    }
    const double deep = double(0.88f) * z0 * D * g * b;
    return Xt + (F0 - sum) / (cemented_silt ? deep + 9.0 * b * c : deep);
}

// The stepped depth is a function of its inputs alone, and a run asks for
// it again with the same inputs in every iteration (the integrals above a
// layer change only with sloping ground): the last few answers are kept,
// found only by inputs equal bit for bit, so the result is the same number.
double Sand_Depth(double F0, bool cemented_silt) {
    const PyDepthValuesRecord& v = PyDepthValues;
    const SandDepthInputs in = {v.DiameterAtX, v.CohesionAtX, v.AvgGammaAtX, v.PhiAtX, v.AlphaAtX, v.BetaAtX,
                                v.K0AtX,       v.KaAtX,       v.KpAtX,       v.ZBelowGroundAtX, F0};
    const bool cyclic = RunOptions.b_CyclicLoading;
    struct Kept {
        SandDepthInputs in;
        bool cemented_silt, cyclic, used;
        double depth;
    };
    constexpr std::size_t kKept = 8;
    static constinit std::array<Kept, kKept> kept{};
    static constinit std::size_t next = 0;
    for (const Kept& k : kept)
        if (k.used && k.cemented_silt == cemented_silt && k.cyclic == cyclic &&
            std::memcmp(k.in.data(), in.data(), sizeof in) == 0)
            return k.depth;
    const double depth = Sand_Depth_Stepped(in, cemented_silt, cyclic);
    kept[next] = Kept{in, cemented_silt, cyclic, true, depth};
    next = (next + 1) % kKept;
    return depth;
}

}  // namespace

void Compute_Equivalent_Depth_Of_Layer_Top(int L) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    if (L < 1 || L > kMaxLayers) return;
    double F0 = 0.0;
    for (int k = 1; k <= L - 1; ++k)
        if (layers.FIntegralLayer(k) < kSmallIntegral) layers.FIntegralLayer(k) = layers.FIntegralLayerCopy(k);
    for (int k = 1; k <= L - 1; ++k) {
        F0 += layers.FIntegralLayer(k);
        if (F0 > kHugeIntegral) F0 = kCappedIntegral;
    }

    const SoilCriterion* c = Find_PY_Criterion(L);
    if (c == nullptr) return;
    double ze = 0.0;
    switch (c->equivalent_depth) {
        case EquivalentDepthRule::SoftClay: ze = Soft_Clay_Depth(L, F0, false); break;
        case EquivalentDepthRule::SoftClayWithJ: ze = Soft_Clay_Depth(L, F0, true); break;
        case EquivalentDepthRule::StiffClayWithoutWater: ze = Stiff_Clay_Without_Water_Depth(F0); break;
        case EquivalentDepthRule::StiffClayWithWater: ze = Stiff_Clay_With_Water_Depth(F0); break;
        case EquivalentDepthRule::Sand: ze = Sand_Depth(F0, false); break;
        case EquivalentDepthRule::CementedSilt: ze = Sand_Depth(F0, true); break;
        case EquivalentDepthRule::None: return;
    }
    // A layer with no resistance at its top (c = 0 at a clay's first node,
    // no unit weight under a sand) can match no integral: rather than an
    // infinite or undefined depth that would reach the springs, the layer is
    // evaluated at its actual depth, as when no correction applies.
    if (!std::isfinite(ze)) ze = layers.XLayerTop(L) - PileNodes.XGroundSurface;
    layers.XEquivDepthLayerTop(L) = ze;
}

}  // namespace tovak
