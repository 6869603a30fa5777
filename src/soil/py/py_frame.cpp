/*
** The shared frame of the p-y criterion routines.
*/
#include "soil/py/py_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_labels.h"
#include "engine/pile_properties.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {

bool PY_Print_Mode() { return RunOptions.i_PrintPYCurves != 0; }

PyNodeDepths PY_Node_Depths(int k) {
    PyNodeDepths d;
    d.x = PileNodes.XNode(k);
    d.xv = PY_Print_Mode() ? PileNodes.XNode(k) : PileNodes.XVertNode(k);
    d.z0 = d.xv - PileNodes.XGroundSurface;
    return d;
}

double PY_Deflection_At_Printed_Depth(int k) {
    const PileNodesRecord& p = PileNodes;
    const int n = std::min(p.i_Number_of_Nodes, kMaxNodes);
    if (n < 1) return 0.0;
    const double d = p.XNode(k);
    if (d <= p.XVertNode(1)) return p.YNode(1);
    for (int j = 2; j <= n; ++j) {
        if (p.XVertNode(j) < d) continue;
        const double dx = p.XVertNode(j) - p.XVertNode(j - 1);
        if (dx <= 0.0) return p.YNode(j);
        return p.YNode(j - 1) + (p.YNode(j) - p.YNode(j - 1)) * (d - p.XVertNode(j - 1)) / dx;
    }
    return p.YNode(n);
}

double PY_Relative_Deflection(int k, double ym) { return std::fabs(PileNodes.YNode(k) - PileNodes.YSoilNode(k)) / ym; }

bool PY_Store_Soil_Movement_Load(int k, double x) {
    if (SoilMovementProfile.i_Soil_Movement_Points < 1) return true;
    const double q = fn_DistLoad_at_DepthX(x);
    if (Error_Stop()) return false;
    PileNodes.QLoadNode(k) = PileNodes.YSoilNode(k) * PileNodes.EsNode(k) + q;
    return true;
}

std::string PY_Depth_Unit() {
    return RunOptions.IUNITS == 1 ? std::string("ft") : std::string(UnitLabels.LengthLabel.trimmed());
}

double PY_Depth_For_Print(double depth) { return RunOptions.IUNITS == 1 ? depth / 12.0 : depth; }

std::string PY_Length_Unit() { return std::string(UnitLabels.LengthLabel.trimmed()); }

std::string PY_Force_Per_Length_Unit() {
    return std::string(UnitLabels.ForceLabel.trimmed()) + std::string(UnitLabels.SlashLabel.trimmed()) +
           std::string(UnitLabels.LengthLabel.trimmed());
}

void PY_Print_Labelled_Real(std::string_view label, std::string_view field, double value, std::string_view unit) {
    const std::string layout = "(A,T56,'= '," + std::string(field) + (unit.empty() ? ")" : ",' ',A)");
    if (unit.empty())
        Write_Layout(Report, layout, label, value);
    else
        Write_Layout(Report, layout, label, value, unit);
}

void PY_Print_Labelled_Integer(std::string_view label, int value) {
    Write_Layout(Report, "(A,T56,'= ',I10)", label, value);
}

void PY_Print_Curve_Point(double y, double p) {
    Print_Blanks(3);
    Print_Real_Number(y, 12);
    Print_Blanks(5);
    Print_Real_Number(p, 12);
    End_Output_Line();
}

}  // namespace tovak
