/*
** Stiff clay with free water (Reese, Cox and Koop, 1975), static and cyclic:
** the ultimate resistance pc is the smaller of a wedge value, built on the
** average strength above the node, and the flow value 11 c b; the curve
** shapes are scaled by the empirical As (static) and Ac (cyclic) at depth
** over width, and bounded by the initial straight line k z y. Its report
** block, input error 14 and warnings 3051 to 3054.
*/
#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <optional>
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
#include "soil/py/py_criteria.h"
#include "soil/py/stiff_clay.h"
#include "soil/py_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

constexpr std::string_view kZeroCohesionBlock =
    "('**** Input Data Error No. 14 ****',/,/,"
    "'An error was detected in the input data used to compute p-y curves in ',/,"
    "'stiff clay with free water.',/,/,"
    "'Problem:  Zero was input for the cohesion of a stiff clay. ',/,/,"
    "'Solution:  Check and compare the values of shear strength and revise the ',/,"
    "'input so that the strength values are correct for the soil types specified.',/)";

// Strength bounds of the warnings: 500 and 8000 psf in psi, single-precision
// values widened.
const double kWarnLowUS = double(3.4722223f);
const double kWarnHighUS = double(55.555557f);
// The sine of 45 degrees in the sloping-ground factor F2, in double precision.
constexpr double kSin45 = std::numbers::sqrt2 / 2.0;
// A slope below this is flat ground: no sloping-ground factor.
constexpr double kFlatGround = 1e-20;

// Zero deflection: the initial slope k z is the modulus.
constexpr double kZeroDeflection = 1e-14;
// The wedge's growth with depth, per ca.
const double kWedgeRate = double(2.83f);
// Static curve.
const double kStaticCurveRate = double(0.055f);
const double kStaticResidual = double(0.411f);
// Cyclic curve: yp in As y50, the shape's centre and end in yp, its plateau
// and slopes.
const double kCyclicPeak = double(4.1f);
const double kCyclicCentre = double(0.45f);
const double kCyclicEnd = double(0.6f);
const double kCyclicTail = double(1.8f);
const double kCyclicPlateau = double(0.936f);
const double kCyclicSlope = double(0.085f);
const double kCyclicResidualSlope = double(0.102f);
const double kCyclicResidualAs = double(0.4182f);
// Printed points of the cyclic curve, in yp.
const double kCyclicPointStep = double(0.05f);
const double kCyclicTailStep = double(0.4f);
const double kCyclicLastPoint = double(1.9f);

// Strength classes of the defaults (US customary or SI units): upper bounds
// of the first three (1000, 2000 and 4000 psf) in psi, single-precision
// values widened.
int Strength_Class(double c) {
    static const double kBoundsPsi[3] = {double(6.9444447f), double(13.888889f), double(27.777779f)};
    assert(US() || SI());
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> bound = US_Bound_In_Units(kBoundsPsi[i], kExactKpaPerPsi, RunOptions.IUNITS);
        if (bound && c < *bound) return i;
    }
    return 3;
}

double Default_K(double c, bool cyclic) {
    // Per strength class: US customary static and cyclic (pci), SI static and
    // cyclic (kN/m3).
    static const double kTable[4][4] = {
        {250.0, 100.0, 67861.78125, 27144.7109375},
        {500.0, 200.0, 135723.5625, 54289.421875},
        {1000.0, 400.0, 271447.125, 108578.84375},
        {2000.0, 800.0, 542894.25, 217157.6875},
    };
    return kTable[Strength_Class(c)][(US() ? 0 : 2) + (cyclic ? 1 : 0)];
}

double Default_E50(double c) {
    static const double kE50[4] = {double(0.011f), double(0.007f), double(0.005f), double(0.004f)};
    return kE50[Strength_Class(c)];
}

// The values of one node (or printed depth).
struct Node {
    double pc = 0.0, pr = 0.0, kz = 0.0, y50 = 0.0, As = 0.0, Ac = 0.0, yp = 0.0;
};

// p(y) of the curve, unmultiplied, for y >= 0.
double Curve(double y, const Node& n, bool cyclic) {
    const double pc = n.pc, y50 = n.y50, As = n.As, Ac = n.Ac, yp = n.yp;
    double p = 0.0;
    if (!cyclic) {
        if (y <= As * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = pc * (0.5 * std::sqrt(y / y50) - kStaticCurveRate * std::pow(y / (As * y50) - 1.0, 1.25));
        else if (y <= 18.0 * As * y50)
            p = 0.5 * std::sqrt(6.0 * As) * pc - kStaticResidual * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else
            p = n.pr;
    } else {
        if (y <= kCyclicEnd * yp) {
            const double m = std::fabs((y - kCyclicCentre * yp) / (kCyclicCentre * yp));
            p = Ac * pc * (1.0 - m * m * std::sqrt(m));
        } else if (y <= kCyclicTail * yp) {
            p = kCyclicPlateau * Ac * pc - kCyclicSlope * pc * (y - kCyclicEnd * yp) / y50;
        } else {
            p = kCyclicPlateau * Ac * pc - kCyclicResidualSlope * pc * yp / y50;
        }
    }
    return std::min(p, n.kz * y);
}

// The y of printed point i (1 .. 17).
double Printed_Point(int i, const Node& n, bool cyclic) {
    // Written as the branch bounds of the curve are, so that a point on a
    // bound falls on the same side of it.
    if (!cyclic) {
        if (i <= 13) return 0.5 * (i - 1) * n.As * n.y50;
        if (i <= 16) return (6.0 + 4.0 * (i - 13)) * n.As * n.y50;
        return 19.0 * n.As * n.y50;
    }
    if (i <= 13) return kCyclicPointStep * (i - 1) * n.yp;
    if (i <= 16) return kCyclicPointStep * 12 * n.yp + kCyclicTailStep * (i - 13) * n.yp;
    return kCyclicLastPoint * n.yp;
}

struct Printed {
    int layer, k;
    PyNodeDepths d;
    double z, b, c, ca, gamma, ks, e50, pct, pcd, pm, ym;
};

void Print_Description(const Printed& v, const Node& n, bool cyclic) {
    const bool us = US();
    const UnitLabelsRecord& labels = UnitLabels;
    const std::string depth_unit = PY_Depth_Unit(), len = PY_Length_Unit();
    const std::string_view stress = labels.StressLabel.trimmed(), pci = labels.UnitWeightLabel.trimmed();
    const std::string_view fpl = labels.ForcePerLengthLabel.trimmed();
    if (cyclic)
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water',/)");
    else
        Write_Layout(Report, "(/,/,'p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water',/)");
    Write_Layout(Report, "(A,T56,'= ',I12)", "Soil Layer Number", v.layer);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(v.d.xv), depth_unit);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(v.d.z0), depth_unit);
    PY_Print_Labelled_Real("Equivalent Depth", "F12.3", PY_Depth_For_Print(v.z), depth_unit);
    PY_Print_Labelled_Real("Diameter", "F12.3", v.b, len);
    if (cyclic) {
        PY_Print_Labelled_Real("c (at curve depth)", "F12.3", v.c, stress);
        if (us) PY_Print_Labelled_Real("c (at curve depth)", "F12.3", v.c * kPsfToPsi, "psf");
    } else {
        PY_Print_Labelled_Real("c (at curve depth)", "F12.3", v.c,
                               PY_Force_Per_Length_Unit() + std::string(labels.PowerLabel.view()) +
                                   std::string(labels.SquaredLabel.view()));
    }
    PY_Print_Labelled_Real("Average cohesion, c", cyclic ? "F12.3" : "F12.5", v.ca, stress);
    if (us) PY_Print_Labelled_Real("Undrained cohesion, c", "F12.5", v.ca * kPsfToPsi, "psf");
    PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.5", v.gamma, pci);
    if (us) PY_Print_Labelled_Real("Average Eff. Unit Weight", "F12.3", v.gamma * kPcfToPci, "pcf");
    PY_Print_Labelled_Real("k", "F12.3", v.ks, pci);
    PY_Print_Labelled_Real("Epsilon50", "F12.5", v.e50, "");
    PY_Print_Labelled_Real("y50", "F12.3", n.y50, len);
    PY_Print_Labelled_Real("As", "F12.3", n.As, "");
    PY_Print_Labelled_Real(cyclic ? "Ac" : "Ac (not used)", "F12.5", n.Ac, "");
    PY_Print_Labelled_Real("pct", "F12.3", v.pct, fpl);
    PY_Print_Labelled_Real("pcd", "F12.3", v.pcd, fpl);
    PY_Print_Labelled_Real("pc", "F12.3", n.pc, fpl);
    PY_Print_Labelled_Real("pu", "F12.3", n.pr, fpl);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", v.pm, "");
    if (cyclic) {
        PY_Print_Labelled_Real("y-multiplier", "F12.5", v.ym, "");
        Write_Layout(Report, "(A,T56,'= ',F12.0,/)", "Number of Cycles of Loading", RunOptions.NumberOfCycles);
    } else {
        Write_Layout(Report, "(A,T56,'= ',F12.5,/)", "y-multiplier", v.ym);
    }
    Write_Layout(Report, "('        y, ',A,'             p,',TR1,A,/,'----------------    -----------------')", len,
                 PY_Force_Per_Length_Unit());
    Write_Plot_Record_7(v.d.xv, kStiffClayCurvePoints, "stiff clay with free water", v.k);
}

// The node's inputs into v, each with its error test, in their order, and
// the average strength above the node kept for the layering correction
// (`c_previous` the strength of the node before, then of this one): false
// when the run stopped.
bool Node_Inputs(const PyNode& node, bool cyclic, double& c_previous, Printed& v) {
    const int L = node.layer;
    const PyNodeDepths& d = node.d;
    v.layer = L;
    v.k = node.k;
    v.d = d;
    if (!PY_Multipliers(node, v.pm, v.ym)) return false;
    if (!PY_Pile_Width(node, v.b)) return false;
    bool at_layer_point = false;
    if (!Stiff_Clay_Strength(node, kZeroCohesionBlock, "INP00014", 114, v.c, at_layer_point)) return false;
    const double c = v.c;
    if (!at_layer_point) {
        const std::optional<double> low = US_Bound_In_Units(kWarnLowUS, kExactKpaPerPsi, RunOptions.IUNITS);
        const std::optional<double> high = US_Bound_In_Units(kWarnHighUS, kExactKpaPerPsi, RunOptions.IUNITS);
        if (low && c < *low) Register_Warning(US() ? -3051 : -3053);
        if (high && c > *high) Register_Warning(US() ? -3052 : -3054);
    }
    if (!PY_Unit_Weight(node, v.gamma)) return false;
    // The average strength above the node: in the first layer from the
    // ground surface (at the depth along the pile), below it over the
    // node's increment.
    v.ca = node.is_first() ? c : (c_previous + c) / 2.0;
    if (L == 1) {
        v.ca = fn_Avg_c_at_DepthX(d.x);
        if (Error_Stop()) return false;
    }
    PyDepthValues.AvgCohesionAtX = v.ca;
    c_previous = c;

    // General units have no defaults: a value left 0 refuses the layer.
    constexpr std::string_view kName = "stiff clay with free water (StfClyBW)";
    v.ks = Stiff_Clay_Layer_K(L, d.xv);
    if (SoilLayerTable.KLayerTop(L) <= 0.0) {
        if (General_Units()) {
            PY_Stop_No_Default_In_General_Units(L, kName, "subgrade modulus k");
            return false;
        }
        v.ks = Default_K(c, cyclic);
    }
    v.e50 = PY_E50(node);
    if (v.e50 <= 0.0) {
        if (General_Units()) {
            PY_Stop_No_Default_In_General_Units(L, kName, "strain e50");
            return false;
        }
        v.e50 = Default_E50(c);
    }
    return true;
}

}  // namespace

void Compute_PY_Stiff_Clay_With_Free_Water(int L) {
    const PileNodesRecord& nodes = PileNodes;
    const bool cyclic = RunOptions.b_CyclicLoading;
    double pr_previous = 0.0, c_previous = 0.0;

    PY_Node_Loop(L, [&](const PyNode& node) {
        const int k = node.k;
        Printed v{};

        if (!Node_Inputs(node, cyclic, c_previous, v)) return PyNodeEnd::Stop;
        const double b = v.b, c = v.c, ca = v.ca, g = v.gamma, ks = v.ks, e50 = v.e50;
        const double z = PY_Curve_Depth(node, kStiffClayLayerAboveHead);

        Node n;
        const double r = z / b;
        n.As = fn_As_Stiff_Clay(r);
        n.Ac = fn_Ac_Stiff_Clay(r);
        double pct = 2.0 * ca * b + g * b * z + kWedgeRate * ca * z;
        n.kz = ks * z;
        const double Y = node.print ? PY_Deflection_At_Printed_Depth(k) : nodes.YNode(k);
        const PySlopingFactors& f = PY_Clay_Sloping_Factors(kSin45);
        if (std::fabs(nodes.EffectiveSlopeAngle) > kFlatGround)
            pct *= PY_Sloping_Factor(Y, f, SmallDeflectionSign::Negative);
        const double pcd = 11.0 * c * b;
        n.pc = std::min(pct, pcd);
        n.y50 = e50 * b;
        n.yp = kCyclicPeak * n.As * n.y50;
        n.pr = cyclic ? n.pc * (kCyclicPlateau * n.Ac - kCyclicResidualAs * n.As)
                      : n.pc * (0.5 * std::sqrt(6.0 * n.As) - kStaticResidual - 0.75 * n.As);

        if (node.print) {
            v.z = z;
            v.pct = pct;
            v.pcd = pcd;
            Print_Description(v, n, cyclic);
        }

        PY_Add_To_Layer_Integral(node, n.pr, pr_previous);
        PY_Surface_Layer_Integral(node, 2.0 * ca * b + n.pc);

        if (node.print) {
            PY_Print_Points(
                kStiffClayCurvePoints, v.pm, v.ym, [&](int i) { return Printed_Point(i, n, cyclic); },
                [&](double y) { return Curve(y, n, cyclic); },
                [&](int i, double yo, double po) {
                    if (cyclic)
                        Write_Layout(Report, "(F15.4,F17.3)", yo, po);
                    else
                        PY_Print_Curve_Point(yo, po);
                    Write_Plot_Record_8(i, yo, po, "stiff clay with free water");
                });
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, v.ym);
        double Es = n.kz;
        if (!(y < kZeroDeflection)) {
            Es = v.pm * Curve(y, n, cyclic) / (std::fabs(y) * v.ym);
            if (!cyclic && std::isnan(Es)) Write_Line(Message, "Error in stiff clay with water at line 502");
        }
        if (!Stiff_Clay_Store_Modulus(L, k, Es)) return PyNodeEnd::Stop;
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
