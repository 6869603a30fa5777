/*
** Elastic subgrade: a linear soil spring p = k b y, with the subgrade modulus
** k interpolated along the straight line through the layer's two points.
** Counts as a rock-type layer; keeps no resistance integral.
*/
#include <cmath>

#include "engine/model/pile_nodes.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"

namespace tovak {
namespace {

// Tabulates the curve at one node from values the caller has already looked up; it reads no
// deflection and stores no modulus.
void Print_Elastic_Subgrade_Curve(int L, int k, const PyNodeDepths& d, double b, double ks, double pm, double ym) {
    // Slope of p against the unscaled y. The y-multiplier stays out of it because the loop
    // stretches the printed deflection instead.
    const double K = pm * ks * b;
    Write_Layout(Report, "(/,/,'p-y Curve for Elastic Subgrade',/)");
    PY_Print_Labelled_Integer("Soil Layer Number", L);
    PY_Print_Labelled_Real("Depth below pile head", "F12.3", PY_Depth_For_Print(d.xv), PY_Depth_Unit());
    PY_Print_Labelled_Real("Depth below ground surface", "F12.3", PY_Depth_For_Print(d.z0), PY_Depth_Unit());
    PY_Print_Labelled_Real("Shaft Diameter", "F12.3", b, PY_Length_Unit());
    // Unit of a force per length cubed, since ks times a width and a deflection must give a force
    // per length.
    const std::string k_unit = std::string(UnitLabels.ForceLabel.trimmed()) + "/" + PY_Length_Unit() +
                               std::string(UnitLabels.PowerLabel.trimmed()) +
                               std::string(UnitLabels.CubedLabel.trimmed());
    PY_Print_Labelled_Real("Elastic Subgrade Modulus", "F12.3", ks, k_unit);
    PY_Print_Labelled_Real("p-multiplier", "F12.5", pm, "");
    PY_Print_Labelled_Real("y-multiplier", "F12.5", ym, "");
    Write_Layout(Report, "(/,8X,'y, ',A,T22,'p, ',A,/,'---------------   ---------------')", PY_Length_Unit(),
                 PY_Force_Per_Length_Unit());
    constexpr int kPoints = 17;
    // The record announces kPoints points, so the loop below must write exactly that many.
    Write_Plot_Record_7(d.xv, kPoints, "elastic subgrade soil", k);
    for (int i = 0; i < kPoints; ++i) {
        // Steps of b/8 from 0 to two widths: with b = 20, i = 8 gives y = 20 and i = 16 gives y =
        // 40.
        const double y = i * 2.0 * b * 0.0625;
        PY_Print_Curve_Point(ym * y, K * y);
        Write_Plot_Record_8(i + 1, ym * y, K * y, "elastic subgrade");
    }
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int L) {
    // An elastic layer takes part in no layering correction.
    PY_Node_Loop(L, {.clears_layer_integral = false}, [&](const PyNode& node) {
        const int k = node.k;
        const PyNodeDepths& d = node.d;
        const double ks = PY_Layer_Point_Value(L, SoilLayerTable.ElasticSubgradeK, d.xv);
        double pm = 1.0, ym = 1.0, b = 0.0;
        if (!PY_Multipliers(node, pm, ym)) return PyNodeEnd::Stop;
        if (!PY_Pile_Width(node, b)) return PyNodeEnd::Stop;
        // A printed node ends here, before any modulus is stored.
        if (node.print) {
            Print_Elastic_Subgrade_Curve(L, k, d, b, ks, pm, ym);
            return PyNodeEnd::Done;
        }
        // The secant p/y is the same at any deflection, so no deflection is read and y = 0 needs
        // no special case. With pm = 0.5, ks = 100, b = 20 and ym = 2 it is 500, the slope of the
        // printed table too: 20000 over 40 at i = 8.
        PY_Store_Modulus(k, pm * ks * b / ym, nullptr);
        return PyNodeEnd::Stored;
    });
}

}  // namespace tovak
