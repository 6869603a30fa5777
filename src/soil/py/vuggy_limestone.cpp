/*
** Vuggy limestone, the strong-rock criterion of Reese and Nyman (1978): a
** steep line of slope 2000 su up to 0.0004 b, a flatter one up to b su at
** 0.0024 b, and beyond it the residual resistance after the rock's brittle
** failure. Ignores soil movement and keeps no resistance integral. Besides
** the p-y passes it also runs at every node of the moduli preset.
*/
#include <cmath>
#include <optional>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/warning_log.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/py/weak_rock.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

// Single-precision constants of the criterion, widened.
const double kFirstBreak = double(0.0004f);  // y1 / b
const double kFirstResistance = double(0.8f);  // p1 / (b su)
// Recommended strength range of warning 308: su from 500 psi, qu to 2500
// psi.
constexpr double kLowSuUS = 500.0, kHighQuUS = 2500.0;
// Below this deflection the node takes the initial slope.
constexpr double kSmallDeflection = 1e-14;

constexpr int kCurvePoints = 17;

struct VuggyCurve {
    double su = 0.0, b = 0.0, gamma = 0.0, z0 = 0.0;
    double y1 = 0.0, p1 = 0.0, y2 = 0.0;
    double P(double y) const {
        if (y < y1) return 2000.0 * su * y;
        if (y <= y2) return p1 + 100.0 * su * (y - y1);
        return 0.5 * gamma * b * z0;
    }
};

void Print_Vuggy_Curve(int L, int k, const PyNodeDepths& d, const VuggyCurve& c, double pm, double ym) {
    Write_Layout(Report, "(/,/,'p-y Curve for Vuggy Limestone (Strong Rock) Criteria',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", L);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(d.xv), PY_Depth_Unit());
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(d.z0), PY_Depth_Unit());
    PY_Print_Labelled_Real("Shaft Diameter", "F12.3", c.b, PY_Length_Unit());
    PY_Print_Labelled_Real("Uniaxial Compressive Strength", "F12.3", 2.0 * c.su, UnitLabels.StressLabel.trimmed());
    PY_Print_Labelled_Real("p-multiplier", "F12.5", pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", ym, "");
    Write_Layout(Report, "(/,8X,'y, ',A,T22,'p, ',A,/,'---------------   ---------------')", PY_Length_Unit(),
                 PY_Force_Per_Length_Unit());
    Write_Plot_Record_7(d.xv, kCurvePoints, "vuggy limestone", k);
    // 0, then y1 and fourteen steps to y2 by addition, then y2 itself: the
    // residual branch is never printed.
    const double step = (c.y2 - c.y1) / 15.0;
    double y = c.y1;
    for (int i = 1; i <= kCurvePoints; ++i) {
        double yi = y;
        if (i == 1) yi = 0.0;
        else if (i == kCurvePoints) yi = c.y2;
        else if (i > 2) yi = (y += step);
        const double p = c.P(yi);
        PY_Print_Curve_Point(ym * yi, pm * p);
        Write_Plot_Record_8(i, ym * yi, pm * p, "vuggy limestone rock");
    }
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int L) {
    // Rock takes part in no layering correction; its springs carry no
    // soil-movement load.
    PY_Node_Loop(L, {.clears_layer_integral = false}, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;
        double pm = 1.0, ym = 1.0, b = 0.0, gamma = 0.0;
        if (!PY_Multipliers(node, pm, ym)) return PyNodeEnd::Stop;
        if (!PY_Pile_Width(node, b)) return PyNodeEnd::Stop;
        double qu = 0.0;
        if (!PY_Strength(node, qu)) return PyNodeEnd::Stop;
        if (!PY_Unit_Weight(node, gamma)) return PyNodeEnd::Stop;
        VuggyCurve c;
        c.su = qu / 2.0;
        if (d.xv > SoilLayerTable.XLayerTop(L)) {
            const std::optional<double> low = US_Bound_In_Units(kLowSuUS, kExactKpaPerPsi, RunOptions.IUNITS);
            const std::optional<double> high = US_Bound_In_Units(kHighQuUS, kExactKpaPerPsi, RunOptions.IUNITS);
            if (low && c.su < *low) Register_Warning(-308);
            if (high && qu > *high) Register_Warning(-308);
        }
        // Without strength the second break y2 = 0 / 0 and the springs of the
        // rock 0: the input error of a rock strength that is not positive.
        if (!(qu > 0.0)) {
            Stop_Rock_Strength_Not_Positive(L);
            return PyNodeEnd::Stop;
        }
        c.b = b;
        c.gamma = gamma;
        c.z0 = d.z0;
        c.y1 = kFirstBreak * b;
        c.p1 = kFirstResistance * b * c.su;
        c.y2 = (b * c.su - c.p1) / (100.0 * c.su) + c.y1;

        if (node.print) {
            Print_Vuggy_Curve(L, k, d, c, pm, ym);
            return PyNodeEnd::Done;
        }
        const double y = std::fabs(PileNodes.YNode(k)) / ym;
        PY_Store_Modulus(k, y < kSmallDeflection ? 2000.0 * c.su / ym : pm * c.P(y) / (y * ym), nullptr);
        return PyNodeEnd::Done;
    });
}

}  // namespace tovak
