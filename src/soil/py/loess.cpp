/*
** Loess: a hyperbolic p-y curve from the cone tip resistance qc, reduced
** within two widths of the pile head and degraded with the number of load
** cycles. Makes no soil-movement load and leaves its layer's resistance
** integral as it is. Its input error 70 (a number of cycles the curve does
** not cover) and run-time error 63 (loess in general units) are here.
*/
#include <cmath>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"

namespace tovak {
namespace {

// Single-precision constants of the criterion, widened.
const double kMostCycles = double(10.1f);
const double kResistanceFactor = double(0.409f);
const double kCyclicDegradation = double(0.24f);
const double kShapeFactor = double(0.1f);
const double kReferenceDeflectionUS = double(0.117f);  // in
const double kReferenceDeflection = double(0.0029718f);  // m

constexpr int kCurvePoints = 17;

struct LoessCurve {
    double Ei = 0.0, yref = 0.0;
    double P(double y) const { return Ei * y / (1.0 + (1.0 + kShapeFactor * std::exp(-y / yref)) * y / yref); }
};

// Cycles the curve does not cover: more than 10, or so few that the
// degradation 1 + 0.24 ln|N| is not above 0, which would
// leave the layer without resistance or with a resistance that is negative
// or not a number.
void Stop_Cycles_Out_Of_Range(int L, double N, bool too_many) {
    if (too_many)
        Write_Layout(Report,
                     "(/,/,'**** Input Data Error No. 70 ****',/,/,"
                     "'PROBLEM: Soil layer ',I0,' is a loess and the input value for the number of cycles of loading = ',"
                     "F12.1,/,"
                     "'This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
                     "loading. ',/,"
                     "'SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to "
                     "10.',/)",
                     L, N);
    else
        Write_Layout(Report,
                     "(/,/,'**** Input Data Error No. 70 ****',/,/,"
                     "'PROBLEM: Soil layer ',I0,' is a loess and the input value for the number of cycles of loading = ',"
                     "F12.1,/,"
                     "'This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles of "
                     "loading. ',/,"
                     "'SOLUTION: Revise the input data so that the number of cycles of loading is in the range of 1 to "
                     "10.',/)",
                     L, N);
    Stop_With_Error_Code("INP00070", 170);
}

void Print_Loess_Curve(int L, int k, const PyNodeDepths& d, double b, bool near_head, double qc, double pu0,
                       double pu, const LoessCurve& c, double pm, double ym) {
    const std::string_view stress = UnitLabels.StressLabel.trimmed();
    Write_Layout(Report, "(/,/,'p-y Curve for Loess',/)");
    PY_Print_Labelled_Integer("Soil Layer Number", L);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(d.xv), PY_Depth_Unit());
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(d.z0), PY_Depth_Unit());
    PY_Print_Labelled_Real("Shaft Diameter", "F12.3", b, PY_Length_Unit());
    PY_Print_Labelled_Real(near_head ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", "F12.3", qc, stress);
    PY_Print_Labelled_Real("Initial Modulus, Ei", "F12.3", c.Ei, stress);
    PY_Print_Labelled_Real("p_u0", "F12.3", pu0, stress);
    PY_Print_Labelled_Real("p_u", "F12.3", pu, PY_Force_Per_Length_Unit());
    PY_Print_Labelled_Real("Number of Cycles of Loading", "F12.0", RunOptions.NumberOfCycles, "cycles");
    PY_Print_Labelled_Real("p-multiplier", "F12.5", pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", ym, "");
    Write_Layout(Report, "(/,8X,'y, ',A,T22,'p, ',A,/,'---------------   ---------------')", PY_Length_Unit(),
                 PY_Force_Per_Length_Unit());
    Write_Plot_Record_7(d.xv, kCurvePoints, "Loess", k);
    static const double kRatios[kCurvePoints] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
    for (int i = 1; i <= kCurvePoints; ++i) {
        const double y = kRatios[i - 1] * c.yref;
        const double p = c.P(y);
        PY_Print_Curve_Point(ym * y, pm * p);
        Write_Plot_Record_8(i, ym * y, pm * p, "Loess");
    }
}

}  // namespace

void Compute_PY_Loess(int L) {
    double degradation = 0.0;
    const auto cycles_in_range = [&] {
        // The curve is scaled by a reference deflection that is a length
        // (0.117 in), which a file in general units gives no unit for: the
        // metre value in a file in inches would make the soil 39 times
        // stiffer.
        if (General_Units()) {
            PY_Stop_In_General_Units(L, "loess (KS Loess)",
                                     {"The loess p-y curve is scaled by a reference deflection of 0.117 in",
                                      "(0.0029718 m), a length that cannot be given in general units."});
            return false;
        }
        // A run without a count (static loading stores none) is one cycle, as
        // the stiff clays and weak rock take it; other counts below 1 stay.
        if (RunOptions.NumberOfCycles == 0.0) RunOptions.NumberOfCycles = 1.0;
        const double N = RunOptions.NumberOfCycles;
        degradation = 1.0 + kCyclicDegradation * std::log(std::fabs(N));
        if (std::fabs(N) > kMostCycles || !(degradation > 0.0)) {
            Stop_Cycles_Out_Of_Range(L, N, std::fabs(N) > kMostCycles);
            return false;
        }
        return true;
    };
    LoessCurve c;
    c.yref = US() ? kReferenceDeflectionUS : kReferenceDeflection;
    // The loess curve takes part in no layering correction, and its springs
    // carry no soil-movement load.
    PY_Node_Loop(L, {.clears_layer_integral = false}, cycles_in_range, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;
        double b = 0.0, pm = 1.0, ym = 1.0;
        if (!PY_Pile_Width(node, b)) return PyNodeEnd::Stop;
        if (!PY_Multipliers(node, pm, ym)) return PyNodeEnd::Stop;
        double qc = PY_Layer_Point_Value(L, SoilLayerTable.ConeTipResistance, d.xv);
        // Within two widths of the head qc falls off linearly to half its
        // value at the head: 0.75 qc one width down, qc from two widths on.
        // (Read as x / (2b) + 0.5, the factor would climb to 1.5 just above
        // two widths and drop back to 1 there.)
        const bool near_head = d.x < 2.0 * b;
        if (near_head) qc *= d.x / (4.0 * b) + 0.5;
        const double pu0 = kResistanceFactor * qc;
        const double pu = b * pu0 / degradation;
        c.Ei = pu / c.yref;

        if (node.print) {
            Print_Loess_Curve(L, k, d, b, near_head, qc, pu0, pu, c, pm, ym);
            return PyNodeEnd::Done;
        }
        // At no deflection the secant is 0 / 0; it tends to the initial
        // slope, which the node takes there.
        const double y = PY_Relative_Deflection(k, ym);
        PY_Store_Modulus(k, y == 0.0 ? pm / ym * c.Ei : pm / ym * c.P(y) / y, nullptr);
        return PyNodeEnd::Done;
    });
}

}  // namespace tovak
