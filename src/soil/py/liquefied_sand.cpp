/*
** Liquefied sand after Rollins and others (2005): p = Pd A (B y)^C with y in
** millimetres and p in kN/m, A, B and C growing or falling with the depth in
** metres (below the first layer the depth of equal vertical effective
** stress in a soil of 10 kN/m3), Pd scaling the curve to the pile diameter,
** limited to 15 kN/m before scaling. Defined in US customary and SI units
** only. The modulus at zero deflection is 0; the layer's integral of the
** scaled limit is also kept in the copy the layering correction falls back
** on. No input check, warning or not-a-number test.
*/
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"

namespace tovak {
namespace {

constexpr int kPoints = 17;
// Single-precision constants of the curves, widened.
const double kMetresPerInch = double(0.0254f);
const double kMillimetresPerInch = double(25.4f);
const double kKnPerMToLbPerIn = double(5.7101474f);
const double kTenKnPerM3InPci = double(0.0368396f);  // 10 kN/m3 in pci
constexpr double kTenKnPerM3 = 10.0;
constexpr double kA0 = 3e-7;
const double kAExponent = double(6.05f);
const double kB0 = double(2.8f), kBExponent = double(0.11f);
const double kC0 = double(2.85f), kCExponent = double(-0.41f);
const double kSmallPile = double(0.3f);
const double kPdSlope = double(3.81f), kPdIntercept = double(5.6f);
constexpr double kUpperLimit = 15.0;       // kN/m, before scaling
constexpr double kLimitDeflection = 150.0;  // mm
const double kUncappedYuSI = double(0.15f);
const double kTailFactor = double(1.05f);
constexpr double kDeepNote = 6.0;  // m
// Printed deflections of an uncapped curve: inches (150 and 157.5 mm last) and metres.
const float kPointsUS[kPoints] = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f,
                                  3.0f, 3.5f,   4.0f,  4.5f,   5.0f, 5.5f, 5.905511856079102f, 6.200787544250488f};
const float kPointsSI[kPoints] = {0.0f,  0.003f, 0.0065f, 0.01f,  0.0125f, 0.015f, 0.03f, 0.045f, 0.06f,
                                  0.075f, 0.09f, 0.1f,    0.115f, 0.125f,  0.14f,  0.15f, 0.1575f};

struct LiquefiedSandNode {
    PyNodeDepths d;
    double b = 0.0, bm = 0.0, gamma = 0.0, Pd = 0.0;
    double zn = 0.0, A = 0.0, B = 0.0, C = 0.0, pu = 0.0, yu = 0.0, Pu = 0.0;
    double pm = 1.0, ym = 1.0;
};

// p(y) in the computing units, US customary or SI (a run in general units
// stops before its first node).
double Liquefied_Sand_Curve(const LiquefiedSandNode& s, double y) {
    if (SI()) return std::min(s.Pd * s.A * std::pow(kMillimetresPerMetre * s.B * y, s.C), s.Pu);
    return std::min(kKnPerMToLbPerIn * s.Pd * s.A * std::pow(kMillimetresPerInch * s.B * y, s.C), s.Pu);
}

// The curve's values at the node in US customary or SI units; returns
// whether its limit is reached before 150 mm.
bool Compute_Curve_Values(int L, LiquefiedSandNode& s) {
    const bool si = SI();
    const double z0 = s.d.z0;
    if (L == 1) s.zn = si ? z0 : z0 * kMetresPerInch;
    else s.zn = si ? s.gamma * z0 / kTenKnPerM3 : s.gamma * z0 / kTenKnPerM3InPci * kMetresPerInch;
    s.A = kA0 * std::pow(s.zn + 1.0, kAExponent);
    s.B = kB0 * std::pow(s.zn + 1.0, kBExponent);
    s.C = kC0 * std::pow(s.zn + 1.0, kCExponent);
    const double limit = s.A * std::pow(kLimitDeflection * s.B, s.C);
    const bool capped = limit >= kUpperLimit;
    s.pu = std::min(limit, kUpperLimit);
    // Pd cancels in the limit's deflection; without a width it is left out.
    const double ratio = s.Pd != 0.0 ? s.Pd * s.pu / (s.Pd * s.A) : s.pu / s.A;
    const double yu_mm = capped ? std::exp(std::log(ratio) / s.C - std::log(s.B)) : kLimitDeflection;
    if (si) s.yu = capped ? yu_mm / kMillimetresPerMetre : kUncappedYuSI;
    else s.yu = yu_mm / kMillimetresPerInch;
    s.Pu = s.Pd * s.pu * (si ? 1.0 : kKnPerMToLbPerIn);
    return capped;
}

void Print_Description(int L, const LiquefiedSandNode& s) {
    const bool us = US();
    const std::string len = PY_Length_Unit(), ft = PY_Depth_Unit();
    Write_Layout(Report, "(/,/,'p-y Curve Computed Using Liquefied Sand Criteria',/,/)");
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(s.d.xv), ft);
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(s.d.z0), ft);
    if (L > 1) PY_Print_Labelled_Real("Normalized depth below ground surface in meters*", "F12.3", s.zn, "m");
    PY_Print_Labelled_Real("Pile Diameter", "F12.3", s.b, len);
    PY_Print_Labelled_Real("Pile Diameter in meters", "F12.3", s.bm, "m");
    PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.5", s.gamma, UnitLabels.UnitWeightLabel.trimmed());
    if (us)
        PY_Print_Labelled_Real("Avg. Eff. Unit Weight", "F12.3", s.gamma * kPcfToPci,
                               UnitLabels.InputUnitWeightLabel.trimmed());
    PY_Print_Labelled_Real("A", "F12.5", s.A, "");
    PY_Print_Labelled_Real("B", "F12.5", s.B, "");
    PY_Print_Labelled_Real("C", "F12.5", s.C, "");
    PY_Print_Labelled_Real("Pd", "F12.5", s.Pd, "");
    PY_Print_Labelled_Real("Upper limit Pu", "F12.3", s.Pu, PY_Force_Per_Length_Unit());
    PY_Print_Labelled_Real("Yu", "F12.5", s.yu, len);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", s.pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", s.ym, "");
    Write_Layout(Report, "()");
    if (L > 1)
        Write_Layout(Report,
                     "('The depth of the p-y curve was equated to the initial vertical stress divided ',/,"
                     "'by 10 kN/m3, as recommended by Rollins, et al. (2005)',/)");
    if (s.zn > kDeepNote)
        Write_Layout(Report,
                     "('NOTE: The normalized depth of the p-y curve is deeper than the depth of ',/,"
                     "'6.0 meters recommended by Rollins, et al. (2005)',/)");
    Write_Layout(Report, "('        y, ',A,'            p, ',3A)", len, UnitLabels.ForceLabel.trimmed(), "/", len);
    Write_Layout(Report, "('----------------    -----------------')");
}

double Printed_Point(const LiquefiedSandNode& s, int i, bool capped) {
    if (capped) {
        if (i == 1) return 0.0;
        if (i <= 15) return (i - 1) * s.yu / 15.0;
        return i == 16 ? s.yu : kTailFactor * s.yu;
    }
    return double(US() ? kPointsUS[i - 1] : kPointsSI[i - 1]);
}

}  // namespace

void Compute_PY_Liquefied_Sand(int L) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    double Pu_previous = 0.0;
    bool capped = false;
    LiquefiedSandNode s;
    // The curve is fitted in millimetres, kN/m and metres: general units
    // would leave the layer without resistance, at no word of why.
    const auto units_known = [L] {
        if (!General_Units()) return true;
        PY_Stop_In_General_Units(L, "liquefied sand (Liq Sand)",
                                 {"The liquefied sand p-y curve is fitted with deflections in mm, soil",
                                  "resistances in kN/m and depths in m, which cannot be given in general units."});
        return false;
    };
    PY_Node_Loop(L, PyLoopRules{}, units_known, [&](const PyNode& node) {
        const int k = node.k;
        s.d = node.d;
        const PyNodeDepths& d = s.d;
        if (!PY_Multipliers(node, s.pm, s.ym)) return PyNodeEnd::Stop;
        if (!PY_Pile_Width(node, s.b)) return PyNodeEnd::Stop;
        s.bm = US() ? s.b * kMetresPerInch : s.b;
        if (!PY_Unit_Weight(node, s.gamma)) return PyNodeEnd::Stop;
        s.Pd = s.bm <= kSmallPile ? s.bm / kSmallPile : kPdSlope * std::log(s.bm) + kPdIntercept;
        capped = Compute_Curve_Values(L, s) || capped;

        PY_Add_To_Layer_Integral(node, s.Pu, Pu_previous);
        layers.FIntegralLayerCopy(L) = layers.FIntegralLayer(L);

        const auto curve = [&](double y) { return Liquefied_Sand_Curve(s, y); };
        if (node.print) {
            Print_Description(L, s);
            Write_Plot_Record_7(d.xv, kPoints, "liquefied sand", k);
            PY_Print_Points(
                kPoints, s.pm, s.ym, [&](int i) { return Printed_Point(s, i, capped); }, curve,
                [](int i, double y, double p) {
                    PY_Print_Curve_Point(y, p);
                    Write_Plot_Record_8_Liquefied_Sand(i, y, p);
                });
            Write_Layout(Report, "()");
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, s.ym);
        PY_Store_Modulus(k, y == 0.0 ? 0.0 : (s.pm / s.ym) * curve(y) / y, nullptr);
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
