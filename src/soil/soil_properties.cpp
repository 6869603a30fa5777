/*
** Soil properties versus depth.
**
** Layer L owns points 2L-1 (top) and 2L (bottom) of the profile. Where one
** layer's bottom meets the next layer's top, two consecutive points share a
** depth (a repeated depth), each with its own layer's value; each lookup
** states which of the two it takes there. Depths are compared exactly.
**
** Every scan is bounded by the point count and the table's capacity, so no
** lookup reads a slot past the profile.
*/
#include "soil/soil_properties.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/error_stop.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

// Values at or below this are taken as "no value" at a repeated depth.
constexpr double kNoValue = 1e-20;
// Depth below which the averages take the value at the depth itself, and the
// zero-length test of their last segment (length units).
constexpr double kAverageDepthTolerance = 1e-6;
// Excess depth below the data, as a fraction of the increment, that the
// averages accept without an error.
constexpr double kAverageExcessFraction = 1e-6;

int Layer_Points() { return std::clamp(SoilLayerTable.i_Number_of_Layer_Points, 0, kMaxLayerPoints); }
int Unit_Weight_Points() { return std::clamp(SoilLayerTable.i_Number_of_Unit_Weight_Points, 0, kMaxLayerPoints); }
int Modifier_Points() { return std::clamp(PyModifierProfile.i_Modifier_Points, 0, kMaxModifierPoints); }

std::string ES(double x) { return Format_Scientific(x, 12, 4); }

// Writes the lines of a message block to each channel in the given order.
void Write_Block(std::initializer_list<Channel> order, std::initializer_list<std::string> lines) {
    for (Channel ch : order)
        for (const std::string& line : lines) Write_Line(ch, line);
}

// Straight line through points i-1 and i of a profile, at x.
double Between(const LayerPointArray& D, const LayerPointArray& v, int i, double x) {
    return Interpolate_Between_Points(x, D(i - 1), D(i), v(i - 1), v(i));
}

// The common point rule of the friction angle, epsilon-50, J and RQD.
// below_data is set when x lies below the deepest point (or there is no
// profile); the result is then 0 and the caller applies its own rule.
double Point_Value(const LayerPointArray& v, double x, bool tip_takes_upper, bool& below_data) {
    const LayerPointArray& D = SoilLayerTable.XPointDepth;
    const int N = Layer_Points();
    below_data = false;
    int i = 0;
    for (int k = 2; k <= N; ++k) {
        if (D(k) >= x) {
            i = k;
            break;
        }
    }
    if (i == 0) {
        below_data = true;
        return 0.0;
    }
    if (x == D(N)) return v(i);
    if (x != D(i)) {
        // Only above a first layer of zero thickness can the two points share
        // a depth here; there is no line to extend, so the top value holds.
        if (D(i) == D(i - 1)) return v(i - 1);
        return Between(D, v, i, x);
    }
    // x == D(i) with i < N (x == D(N) was taken above).
    if (D(i + 1) != D(i)) return v(i);
    double r;
    if (v(i + 1) < kNoValue)
        r = v(i);
    else if (v(i) < kNoValue)
        r = v(i + 1);
    else
        r = (v(i) + v(i + 1)) / 2.0;
    if (tip_takes_upper && x == PileNodes.XPileLength) r = v(i);
    return r;
}

// The three lines shared by the blocks of errors 4, 31 and 3.
constexpr const char* kEmbedmentLine1 = "An error was detected that is related to an incompatibility";
constexpr const char* kEmbedmentLine2 = "between the input data defining the embedment of the pile and";
constexpr const char* kEmbedmentLine3 = "the maximum depth of the soil shear strength data.";

void Stop_Below_Friction_Angle_Data(double x) {
    Write_Block({Report, Message},
                {"**** Input Data Error No. 4 ****", "", kEmbedmentLine1, kEmbedmentLine2, kEmbedmentLine3, "",
                 "Problem:  The value for a pile station depth is " + ES(x),
                 "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                 "", "Solution:  Please revise the input data by either extending ",
                 "the friction angle data to below the pile tip or shortening the ",
                 "pile to be entirely within the defined soil layers.", ""});
    Stop_With_Error_Code("INP00004", 104);
}

void Stop_Below_RQD_Data(double x) {
    Write_Block({Report, Message},
                {"**** Input Data Error No. 31 ****", "", kEmbedmentLine1, kEmbedmentLine2, kEmbedmentLine3, "",
                 "Problem:  The value for a pile station depth is " + ES(x),
                 "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                 "Solution:  Revise the input data by either extending the ",
                 "RQD data to below the pile tip or shortening the pile to be ",
                 "entirely within the defined soil layers.", ""});
    Stop_With_Error_Code("INP00031", 131);
}

void Stop_RQD_Out_Of_Range(double rqd) {
    Write_Block({Message, Report},
                {"**** Input Data Error No. 49 ****", "",
                 "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                 "was found to be invalid because it was either less than zero or more than ", "100 percent.", "",
                 "Solution: Check your input data and revise in the data for RQD.", "",
                 "The interpolated value of RQD = " + ES(rqd) + " %", ""});
    Stop_With_Error_Code("INP00049", 149);
}

void Stop_Below_Strength_Data(double x, double excess) {
    Write_Block({Message, Report},
                {"**** Input Data Error No. 3 ****", "", kEmbedmentLine1, kEmbedmentLine2, kEmbedmentLine3, "",
                 "The value for a pile station depth is " + ES(x),
                 "This depth is " + ES(excess) + " below the deepest extent of the input data for",
                 "soil shear strength versus depth.", "", "Solution:",
                 "Please revise the input data by either extending the soil shear strength",
                 "data to below the pile tip or shortening the pile to be entirely within",
                 "the defined soil layers.", ""});
    Stop_With_Error_Code("INP00003", 103);
}

void Stop_Below_Unit_Weight_Data(double x) {
    Write_Block({Message, Report},
                {"**** Input Data Error No. 15 ****", "",
                 "An error was detected related to an incompatibility between ",
                 "the data defining pile embedment depth and effective unit ", "weights versus depth.", "",
                 "The value for a pile station depth is " + ES(x),
                 "This depth is below the deepest extent of the input curve for",
                 "effective unit weight versus depth.", "", "Solution:",
                 "Please revise the input data by either extending the effective unit weight",
                 "data to below the pile tip or shortening the pile to be entirely within",
                 "the defined soil layers.", ""});
    Stop_With_Error_Code("INP00015", 115);
}

// The trapezoid sum of a profile from its first point down to x, divided by
// d = x - XGroundSurface (d >= 1e-6). The sum stops at the last point of the
// profile; a depth further below it raises the error of `which` (3 for the
// strength, 15 for the unit weight) unless the excess is a negligible part
// of an increment, and the sum over the data is returned either way.
double Trapezoid_Average(const LayerPointArray& D, const LayerPointArray& v, int N, double x, double d,
                         int which) {
    double sum = 0.0;
    int i = 2;
    for (; i <= N && D(i) <= x; ++i) sum += (v(i - 1) + v(i)) / 2.0 * (D(i) - D(i - 1)) / d;
    if (i <= N) {
        // Stopped inside the profile at D(i) > x: the part of segment i-1 .. i above x.
        if (D(i) - D(i - 1) >= kAverageDepthTolerance)
            sum += (v(i - 1) + Between(D, v, i, x)) / 2.0 * (x - D(i - 1)) / d;
        return sum;
    }
    // Every point lies at or above x. With no profile at all, the data end at
    // the ground surface.
    const double deepest = N >= 1 ? D(N) : PileNodes.XGroundSurface;
    if (x > deepest && !(x - deepest < kAverageExcessFraction * PileNodes.HIncrement)) {
        if (which == 3)
            Stop_Below_Strength_Data(x, x - deepest);
        else
            Stop_Below_Unit_Weight_Data(x);
    }
    return sum;
}

double Multiplier(const Table<double, kMaxModifierPoints>& m, double x) {
    const auto& Dm = PyModifierProfile.XModifierDepth;
    const int M = Modifier_Points();
    if (M < 2 || x < Dm(1) || x > Dm(M)) return 1.0;
    int i = 2;
    while (i < M && Dm(i) < x) ++i;  // Dm(M) >= x, so the scan ends at a point at or below x
    if (x == Dm(M)) return m(i);
    if (x == Dm(i)) return Dm(i + 1) == Dm(i) ? m(i + 1) : m(i);  // i < M here
    return Interpolate_Between_Points(x, Dm(i - 1), Dm(i), m(i - 1), m(i));
}

}  // namespace

double Interpolate_Between_Points(double x, double xa, double xb, double va, double vb) {
    return va + (x - xa) * (vb - va) / (xb - xa);
}

double fn_phi_at_DepthX(double x) {
    bool below = false;
    const double r = Point_Value(SoilLayerTable.FrictionAngle, x, true, below);
    if (below) {
        Stop_Below_Friction_Angle_Data(x);
        return 0.0;
    }
    return r;
}

double fn_e50_at_DepthX(double x) {
    bool below = false;
    const double r = Point_Value(SoilLayerTable.Epsilon50OrKrm, x, true, below);
    if (below) {
        // Every caller has looked up the strength first, which stops the run
        // for a depth clearly below the data.
        const int N = Layer_Points();
        return N >= 1 ? SoilLayerTable.Epsilon50OrKrm(N) : 0.0;
    }
    return r;
}

double fn_J_at_DepthX(double x) {
    bool below = false;
    const double r = Point_Value(SoilLayerTable.JFactor, x, true, below);
    return below ? 0.0 : r;
}

double fn_RQD_at_DepthX(double x) {
    bool below = false;
    const double r = Point_Value(SoilLayerTable.RockRQD, x, false, below);
    if (below) {
        Stop_Below_RQD_Data(x);
        return 0.0;
    }
    if (!(r >= 0.0 && r <= 100.0)) {
        Stop_RQD_Out_Of_Range(r);
        return 0.0;
    }
    return r;
}

double fn_krm_at_DepthX(double x) {
    const LayerPointArray& D = SoilLayerTable.XPointDepth;
    const LayerPointArray& v = SoilLayerTable.Epsilon50OrKrm;
    const int N = Layer_Points();
    int i = 0;
    for (int k = 2; k <= N; ++k) {
        if (D(k - 1) <= x && x <= D(k)) {
            i = k;
            break;
        }
    }
    if (i == 0) return 0.0;
    // On a shared boundary the lower layer's top value, except at the pile tip.
    if (x == D(i) && i < N && D(i + 1) == D(i) && x != PileNodes.XPileLength) ++i;
    if (x == D(N) || x == D(i)) return v(i);
    return Between(D, v, i, x);
}

double fn_Eir_at_DepthX(int L, double x) {
    if (L < 1 || L > kMaxLayers) return 0.0;  // no such layer: nothing to look up
    const double t = SoilLayerTable.XLayerTop(L);
    const double u = SoilLayerTable.XLayerBottom(L);
    if (t == u) {
        Stop_With_Error_Code("RUN00020", 220);
        Write_Block({Report}, {"**** Runtime Error No. 20 ****", "",
                               "Problem:  The top and bottom elevations for weak rock layer are equal.",
                               "Solution: Correct the input data for elevations defining weak rock layer.", ""});
        return 0.0;
    }
    return Interpolate_Between_Points(x, t, u, SoilLayerTable.KLayerTop(L), SoilLayerTable.KLayerBottom(L));
}

double fn_Avg_c_at_DepthX(double x) {
    const double g = PileNodes.XGroundSurface;
    if (g > x) return 0.0;
    const double d = x - g;
    if (d < kAverageDepthTolerance) return fn_c(x);
    return Trapezoid_Average(SoilLayerTable.XPointDepth, SoilLayerTable.CohesionOrQu, Layer_Points(), x, d, 3);
}

double fn_AvgGamma_at_DepthX(double x) {
    const double g = PileNodes.XGroundSurface;
    if (g > x) return 0.0;
    const double d = x - g;
    const LayerPointArray& v = SoilLayerTable.EffUnitWeight;
    const int N = Unit_Weight_Points();
    if (d < kAverageDepthTolerance) {
        for (int i = 1; i <= N; ++i)
            if (v(i) > 0.0) return v(i);
        return N >= 1 ? v(N) : 0.0;
    }
    return Trapezoid_Average(SoilLayerTable.XUnitWeightDepth, v, N, x, d, 15);
}

double fn_pMult_at_DepthX(double x) { return Multiplier(PyModifierProfile.PMultiplier, x); }

double fn_yMult_at_DepthX(double x) { return Multiplier(PyModifierProfile.YMultiplier, x); }

}  // namespace tovak
