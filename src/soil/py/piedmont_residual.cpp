/*
** Piedmont residual soil (Simpson and Brown, 2003): an initial modulus from
** one kind of field test of the layer (SPT, CPT, dilatometer or
** pressuremeter), a straight line up to 0.001 b, a logarithmic softening up
** to 0.0375 b and a constant resistance beyond. Counts as a rock-type layer;
** makes no soil-movement load and keeps no resistance integral.
*/
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"

namespace tovak {
namespace {

enum FieldTest { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

// Single-precision constants of the criterion, widened.
const double kLinearEnd = double(0.001f);     // y1 / b
const double kSofteningEnd = double(0.0375f);  // yu / b
const double kLastPointFactor = double(1.05f);
constexpr double kSoftening = 0.21624703162973105;
constexpr double kUltimate = 0.008112028136109242;  // pu / (ks b^2)
// Below this deflection the node takes the initial slope.
const double kSmallDeflection = double(1e-14f);

constexpr int kCurvePoints = 17;

// The test value of the layer's kind at soil depth xv, and the modulus per
// unit width ks from it; 0 in general units and for a kind without a
// correlation.
double Field_Test_Value(int L, int kind, double xv) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    switch (kind) {
        case kSPT: return PY_Layer_Point_Value(L, layers.SptN60, xv);
        case kCPT: return PY_Layer_Point_Value(L, layers.ConeTipResistance, xv);
        case kDMT: return PY_Layer_Point_Value(L, layers.DilatometerModulus, xv);
        case kPMT: return PY_Layer_Point_Value(L, layers.PressuremeterModulus, xv);
        default: return 0.0;
    }
}

// ks in pci from a test value in US customary units (N60 in blows/ft,
// stresses in psi).
double Modulus_From_Field_Test_US(int kind, double V) {
    switch (kind) {
        case kSPT: return 22.0 * V;
        case kCPT: return 0.8135813628874473 * V;
        case kDMT: return double(0.076f) * V;
        case kPMT: return double(0.235f) * V;
        default: return 0.0;
    }
}

double Modulus_From_Field_Test(int kind, double V) {
    // SI: the same correlations, the values converted exactly; the blow count
    // is the same number in both systems. General units have none.
    const double V_us = SI() && kind != kSPT ? V / kExactKpaPerPsi : V;
    return US_Bound_In_Units(Modulus_From_Field_Test_US(kind, V_us), kExactKnPerM3PerPci, RunOptions.IUNITS)
        .value_or(0.0);
}

struct PiedmontCurve {
    double ks = 0.0, b = 0.0, y1 = 0.0, yu = 0.0, pu = 0.0;
    double P(double y) const {
        if (y < y1) return ks * b * y;
        if (y < yu) return ks * b * y * (1.0 - kSoftening * std::log(1000.0 * y / b));
        return pu;
    }
};

void Print_Piedmont_Curve(int L, int k, const PyNodeDepths& d, int kind, double V, const PiedmontCurve& c, double pm,
                          double ym) {
    Write_Layout(Report, "(/,/,'p-y Curve Computed Using the Piedmont Residual Soil Criteria',/)");
    PY_Print_Labelled_Integer("Soil Layer Number", L);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(d.xv), PY_Depth_Unit());
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(d.z0), PY_Depth_Unit());
    PY_Print_Labelled_Real("Shaft Diameter", "F12.3", c.b, PY_Length_Unit());
    static constexpr std::string_view kNames[] = {"", "Standard Penetration Test", "Cone Penetration Test",
                                                  "Dilatometer Test", "Pressuremeter Test"};
    static constexpr std::string_view kValueLabels[] = {"", "SPT  N60-value", "CPT qc", "DMT Edmt", "DMT Epmt"};
    const bool known = kind >= kSPT && kind <= kPMT;
    Write_Layout(Report, "(A,T56,'= ',A)", "Type of Field Test", known ? kNames[kind] : std::string_view());
    if (known && !General_Units()) {
        const std::string_view unit = kind == kSPT ? (US() ? "blows/ft" : "blows/0.3 m") : (US() ? "psi" : "kPa");
        PY_Print_Labelled_Real(kValueLabels[kind], "F12.3", V, unit);
    }
    PY_Print_Labelled_Real("Initial p-y Modulus from Field Tests", "F12.3", c.ks,
                           std::string(UnitLabels.StressLabel.trimmed()) + "/" + PY_Length_Unit());
    PY_Print_Labelled_Real("p-multiplier", "F12.5", pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", ym, "");
    Write_Layout(Report, "(/,8X,'y, ',A,T22,'p, ',A,/,'---------------   ---------------')", PY_Length_Unit(),
                 PY_Force_Per_Length_Unit());
    Write_Plot_Record_7(d.xv, kCurvePoints, "Piedmont residual soil", k);
    // 0, then y1 and thirteen steps by addition, then yu and 1.05 yu.
    const double step = (c.yu - c.y1) / 14.0;
    double y = c.y1;
    for (int i = 1; i <= kCurvePoints; ++i) {
        double yi = y;
        if (i == 1) yi = 0.0;
        else if (i == 16) yi = c.yu;
        else if (i == 17) yi = kLastPointFactor * c.yu;
        else if (i > 2) yi = (y += step);
        const double p = c.P(yi);
        PY_Print_Curve_Point(ym * yi, pm * p);
        Write_Plot_Record_8(i, ym * yi, pm * p, "Piedmont residual soil");
    }
}

}  // namespace

void Compute_PY_Piedmont_Residual(int L) {
    int kind = 0;
    const auto field_test = [&] {
        kind = SoilLayerTable.i_Field_Test_Type(2 * L - 1);
        // The correlations take a blow count per foot or a pressure in psi
        // (kPa): in general units the layer would offer no resistance.
        if (!General_Units()) return true;
        PY_Stop_In_General_Units(L, "Piedmont residual soil (Piedmont)",
                                 {"The Piedmont modulus is correlated with a field test in blows/ft, psi",
                                  "or kPa, which cannot be given in general units."});
        return false;
    };
    // The residual soil takes part in no layering correction; its springs
    // carry no soil-movement load.
    PY_Node_Loop(L, {.clears_layer_integral = false}, field_test, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;
        double pm = 1.0, ym = 1.0;
        PiedmontCurve c;
        if (!PY_Multipliers(node, pm, ym)) return PyNodeEnd::Stop;
        if (!PY_Pile_Width(node, c.b)) return PyNodeEnd::Stop;
        const double V = Field_Test_Value(L, kind, d.xv);
        c.ks = Modulus_From_Field_Test(kind, V);
        c.y1 = kLinearEnd * c.b;
        c.yu = kSofteningEnd * c.b;
        c.pu = kUltimate * c.ks * c.b * c.b;

        if (node.print) {
            Print_Piedmont_Curve(L, k, d, kind, V, c, pm, ym);
            return PyNodeEnd::Done;
        }
        const double y = PY_Relative_Deflection(k, ym);
        PY_Store_Modulus(k, y < kSmallDeflection ? c.ks * c.b / ym : pm * c.P(y) / (y * ym), nullptr);
        return PyNodeEnd::Done;
    });
}

}  // namespace tovak
