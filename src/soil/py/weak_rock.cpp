/*
** Weak rock (Reese, 1997): a strength reduced by the rock quality
** designation, an ultimate resistance that grows with the depth below the top
** of the rock, an initial slope from the rock-mass modulus, and a branch with
** exponent 0.25 capped at the ultimate resistance. Depth is measured from the
** top of the unbroken run of rock layers above, never corrected for layering;
** the criterion keeps no resistance integral. Its input errors 62, 16 and 63
** and run-time error 22 are here; a rock mass without modulus stops too.
*/
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/error_stop.h"
#include "engine/input_errors.h"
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
#include "soil/py/criterion_catalogue.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/py/weak_rock.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

// Single-precision constants of the criterion, widened.
const double kRQDFraction = double(1.0f / 150.0f);
const double kDeepFactor = double(5.2f);
const double kShallowGrowth = double(1.4f);
const double kYAExponent = double(1.333f);
const double kKrmLow = double(0.00005f);
const double kKrmHigh = double(0.0005f);
const double kRockTopOffset = double(1e-8f);
// Below this, qu counts as zero at a node after the first of the range.
constexpr double kZeroStrength = 1e-10;
// Recommended strength range of the warnings, in psi.
constexpr double kLowStrengthUS = 100.0, kHighStrengthUS = 1000.0;

constexpr int kCurvePoints = 17;

struct WeakRockNode {
    int layer = 0;
    int k = 0;
    PyNodeDepths d;
    double b = 0.0, pm = 1.0, ym = 1.0;
    double qu = 0.0, rqd = 0.0, Eir = 0.0, alpha = 0.0, gamma = 0.0, krm = 0.0;
    double xr = 0.0, pur = 0.0, Mir = 0.0, yrm = 0.0, yA = 0.0;
};

void Stop_Zero_Strength_Below_First_Node() {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 16 ****',/,/,"
                     "'An error was detected when computing the p-y curve for weak rock.',/,"
                     "'Problem:   The input value for the compressive strength of a weak rock was ',/,"
                     "'           input as negative or zero (0).',/,/,"
                     "'Solution:  Check the depth values for soil layering and soil shear strength ',/,"
                     "'           values and correct the input data.',/)");
    Stop_With_Error_Code("INP00016", 116);
}

void Stop_Zero_Krm(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 63 ****',/,/,"
                     "'Problem:  The input value for k_rm for weak rock is less than or equal to zero.',/,/,"
                     "'Solution: Check the input values for layer ',I0,/)",
                     L);
    Stop_With_Error_Code("INP00063", 163);
}

void Stop_Zero_Yrm(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Runtime Error No. 22 ****',/,/,"
                     "'An error was detected when computing the p-y curve for weak rock.',/,"
                     "'Problem:  The input value for k_rm is less than or equal to 0. ',/,/,"
                     "'Solution:  Check the input values for the week rock properties in the soil layer ',I0,/)",
                     L);
    Stop_With_Error_Code("RUN00022", 222);
}

// Without a positive rock-mass modulus the curve has no initial slope: the
// linear branch would reach the ultimate resistance at an infinite
// deflection and every spring of the layer would be 0.
void Stop_Zero_Modulus(int L) {
    Stop_Input_Error(kInputErrorUnreadable,
                     {"Problem:  The input value for Eir for weak rock is less than or equal to zero.",
                      "Solution: Check the input values for layer " + std::to_string(L)});
}

// Depth below the top of the rock: from the top of layer L, plus the
// thickness of the unbroken run of layers directly above it whose criterion
// continues the rock (weak rock, vuggy limestone: weak_rock_run in the
// catalogue).
double Depth_Into_Rock(int L, double xv) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    double xr = xv - layers.XLayerTop(L) + kRockTopOffset;
    for (int j = L - 1; j >= 1; --j) {
        const SoilCriterion* c = Layer_Criterion(j);
        if (c == nullptr || !c->weak_rock_run) break;
        xr += layers.XLayerBottom(j) - layers.XLayerTop(j);
    }
    return xr;
}

// p(y), unmultiplied, for y >= 0. A rock without strength at the point (yA =
// 0) gives no resistance; the nonlinear branch then meets y / yrm = 0 and the
// diagnostic line says so.
double Weak_Rock_Curve(const WeakRockNode& n, double y) {
    if (y < n.yA) return n.Mir * y;
    if (y / n.yrm <= 0.0) {
        Write_Layout(Message, "(1X,A)", "ERROR 3");
        return 0.0;
    }
    return std::min(n.pur, n.pur / 2.0 * std::pow(y / n.yrm, 0.25));
}

void Print_Weak_Rock_Curve(const WeakRockNode& n) {
    const std::string len = PY_Length_Unit(), depth_unit = PY_Depth_Unit();
    const std::string fpl = PY_Force_Per_Length_Unit();
    Write_Layout(Report, "(/,/,'p-y Curve Computed Using Weak Rock Criteria',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", n.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(n.d.xv), depth_unit);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(n.d.z0), depth_unit);
    PY_Print_Labelled_Real("Diameter", "F12.3", n.b, len);
    PY_Print_Labelled_Real("Unconfined Compressive Strength", "F12.3", n.qu, UnitLabels.StressLabel.trimmed());
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.5", n.gamma, UnitLabels.UnitWeightLabel.trimmed());
    if (US()) PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.3", n.gamma * kPcfToPci, "pcf");
    PY_Print_Labelled_Real("Xr", "F12.3", n.xr, len);
    PY_Print_Labelled_Real("RQD", "F12.3", n.rqd, "%");
    const std::string modulus_unit = std::string(UnitLabels.ForceLabel.trimmed()) +
                                     std::string(UnitLabels.SlashLabel.trimmed()) + len +
                                     std::string(UnitLabels.PowerLabel.trimmed()) +
                                     std::string(UnitLabels.SquaredLabel.trimmed());
    PY_Print_Labelled_Real("Eir", "F12.0", n.Eir, modulus_unit);
    PY_Print_Labelled_Real("Pu", "F12.3", n.pur, fpl);
    PY_Print_Labelled_Real("k_rm", "F12.5", n.krm, "");
    // K_ir is Kir x Eir, a modulus like Eir.
    PY_Print_Labelled_Real("K_ir", "ES12.5", n.Mir, modulus_unit);
    PY_Print_Labelled_Real("Alpha_r", "F12.3", n.alpha, "");
    PY_Print_Labelled_Real("Yu", "F12.5", 3.0 * n.b / 80.0, len);
    PY_Print_Labelled_Real("Yrm", "F12.5", n.yrm, len);
    PY_Print_Labelled_Real("Y_A", "ES12.5", n.yA, len);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", n.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", n.ym, "");
    Write_Layout(Report, "(/,8X,'y, ',A,T30,'p, ',A,/,'----------------    -----------------')", len, fpl);
    Write_Plot_Record_7(n.d.xv, kCurvePoints, "weak rock", n.k);

    // Points 3 to 15 divide the nonlinear branch up to 16 yrm by these
    // fractions.
    static const float kFractions[13] = {0.02f, 0.04f, 0.06f, 0.08f, 0.1f, 0.2f, 0.3f,
                                         0.4f,  0.5f,  0.6f,  0.7f,  0.8f, 0.9f};
    const double R = 16.0 * n.yrm - n.yA;
    for (int i = 1; i <= kCurvePoints; ++i) {
        double y = 0.0;
        if (i == 2) y = n.yA;
        else if (i >= 3 && i <= 15) y = n.yA + double(kFractions[i - 3]) * R;
        else if (i == 16) y = 16.0 * n.yrm;
        else if (i == 17) y = 20.0 * n.yrm;
        const double p = Weak_Rock_Curve(n, y);
        PY_Print_Curve_Point(n.ym * y, n.pm * p);
        Write_Plot_Record_8(i, n.ym * y, n.pm * p, "weak rock");
    }
    Write_Layout(Report, "()");
}

}  // namespace

void Stop_Rock_Strength_Not_Positive(int L) {
    for (Channel ch : {Message, Report})
        Write_Layout(ch,
                     "('**** Input Data Error No. 62 ****',/,/,"
                     "'Problem:   The input value for compressive strength is less than or equal to zero.',/,/,"
                     "'Solution:  Check the input values for layer ',I0)",
                     L);
    Stop_With_Error_Code("INP00062", 162);
}

void Compute_PY_Weak_Rock(int L) {
    if (RunOptions.NumberOfCycles <= 0.0) RunOptions.NumberOfCycles = 1.0;
    WeakRockNode n;
    n.layer = L;
    // Rock takes part in no layering correction.
    PY_Node_Loop(L, {.clears_layer_integral = false}, [&](const PyNode& node) {
        const int k = node.k;
        n.k = k;
        n.d = node.d;
        const PyNodeDepths& d = n.d;
        if (!PY_Multipliers(node, n.pm, n.ym)) return PyNodeEnd::Stop;
        if (!PY_Pile_Width(node, n.b)) return PyNodeEnd::Stop;
        bool at_layer_point = false;
        if (!PY_Strength(node, n.qu, at_layer_point)) return PyNodeEnd::Stop;
        const double qu = n.qu;

        if (!at_layer_point) {
            // US customary warns before the strength is tested, SI after.
            const std::optional<double> low = US_Bound_In_Units(kLowStrengthUS, kExactKpaPerPsi, RunOptions.IUNITS);
            const std::optional<double> high = US_Bound_In_Units(kHighStrengthUS, kExactKpaPerPsi, RunOptions.IUNITS);
            if (US() && qu < *low) Register_Warning(-3071);
            if (US() && qu > *high) Register_Warning(-3072);
            if (qu <= 0.0) {
                Stop_Rock_Strength_Not_Positive(L);
                return PyNodeEnd::Stop;
            }
            if (SI() && qu < *low) Register_Warning(-3073);
            if (SI() && qu > *high) Register_Warning(-3074);
        }
        n.rqd = fn_RQD_at_DepthX(d.xv);
        if (Error_Stop()) return PyNodeEnd::Stop;
        n.Eir = fn_Eir_at_DepthX(L, d.xv);
        if (Error_Stop()) return PyNodeEnd::Stop;
        n.alpha = 1.0 - n.rqd * kRQDFraction;
        if (!node.is_first() && qu < kZeroStrength) {
            Stop_Zero_Strength_Below_First_Node();
            return PyNodeEnd::Stop;
        }
        if (!PY_Unit_Weight(node, n.gamma)) return PyNodeEnd::Stop;
        n.krm = fn_krm_at_DepthX(d.xv);
        if (n.krm <= 0.0) {
            Stop_Zero_Krm(L);
            return PyNodeEnd::Stop;
        }
        if (n.krm < kKrmLow) Register_Warning(-316);
        if (n.krm > kKrmHigh) Register_Warning(-317);

        const double b = n.b;
        n.xr = Depth_Into_Rock(L, d.xv);
        if (n.xr > 3.0 * b) {
            n.pur = kDeepFactor * n.alpha * qu * b;
            n.Mir = 500.0 * n.Eir;
        } else {
            n.pur = n.alpha * qu * b * (1.0 + kShallowGrowth * n.xr / b);
            n.Mir = n.Eir * (100.0 + 400.0 * n.xr / (3.0 * b));
        }
        n.yrm = n.krm * b;
        if (n.yrm <= 0.0) {
            Stop_Zero_Yrm(L);
            return PyNodeEnd::Stop;
        }
        if (!(n.Eir > 0.0)) {
            Stop_Zero_Modulus(L);
            return PyNodeEnd::Stop;
        }
        // A strength that is not positive gets here only at a layer point of
        // the range's first node. None leaves a curve without resistance; a
        // negative one would make a negative spring, and is the input error
        // of a strength that is not positive.
        const double ratio = n.pur / (2.0 * std::pow(n.yrm, 0.25)) / n.Mir;
        if (ratio <= 0.0) Write_Layout(Message, "(1X,A)", "ERROR 2 BEFORE EQN 11");
        if (ratio < 0.0) {
            Stop_Rock_Strength_Not_Positive(L);
            return PyNodeEnd::Stop;
        }
        n.yA = std::pow(ratio, kYAExponent);

        if (node.print) {
            Print_Weak_Rock_Curve(n);
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, n.ym);
        if (n.yA > y) {
            PY_Store_Modulus(k, n.Mir, nullptr);
        } else {
            const double p = Weak_Rock_Curve(n, y);
            PY_Store_Modulus(k, p == 0.0 ? 0.0 : n.pm * p / (y * n.ym), nullptr);
        }
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
