/*
** The shared frame of the p-y criterion routines.
*/
#include "soil/py/py_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/pile_properties.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"
#include "soil/soil_properties.h"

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

bool PY_Pile_Width(double x, double& b) {
    Compute_Pile_Properties_At_Depth(x);
    if (Error_Stop()) return false;
    b = PyDepthValues.DiameterAtX = PileNodes.PileWidthAtX;
    return true;
}

bool PY_Unit_Weight(double xv, double& gamma) {
    gamma = PyDepthValues.AvgGammaAtX = fn_AvgGamma_at_DepthX(xv);
    return !Error_Stop();
}

bool PY_Multipliers(double x, double& pm, double& ym) {
    pm = fn_pMult_at_DepthX(x);
    if (Error_Stop()) return false;
    ym = fn_yMult_at_DepthX(x);
    return !Error_Stop();
}

namespace {
// Below this a slope or a deflection counts as neither sign.
constexpr double kSignTolerance = 1e-20;
}  // namespace

PySlopingFactors PY_Clay_Sloping_Factors(double sin45) {
    const double theta = PileNodes.EffectiveSlopeAngle;
    const double a = std::fabs(theta);
    PySlopingFactors f;
    f.F1 = 1.0 / (1.0 + std::tan(a));
    f.F2 = std::cos(a) * sin45 / std::cos(std::numbers::pi / 4.0 + a);
    f.positive_y = theta > kSignTolerance ? f.F1 : f.F2;
    f.negative_y = theta > kSignTolerance ? f.F2 : f.F1;
    return f;
}

double PY_Sloping_Factor(double Y, const PySlopingFactors& f, SmallDeflectionSign rule) {
    const double theta = PileNodes.EffectiveSlopeAngle;
    const bool up = theta > kSignTolerance, down = theta < -kSignTolerance;
    const bool positive = Y > kSignTolerance;
    const bool negative = rule == SmallDeflectionSign::None ? Y < -kSignTolerance : Y <= kSignTolerance;
    if (positive) return up ? f.F1 : down ? f.F2 : 1.0;
    if (negative) return up ? f.F2 : down ? f.F1 : 1.0;
    return 1.0;
}

void PY_Report_Not_A_Number(const PyNotANumberBlock& block, int k) {
    Write_Layout(Report, "(A,/,/,A,I0,/,/,A)", block.heading, block.text, k, block.advice);
}

bool PY_Store_Modulus(int k, double Es, const PyNotANumberBlock* block) {
    PileNodes.EsNode(k) = Es;
    if (block == nullptr || std::isfinite(Es)) return true;
    PY_Report_Not_A_Number(*block, k);
    RunStatus.i_Error_Status = block->status;
    return false;
}

double PY_Layer_Point_Value(int L, const LayerPointArray& v, double xv) {
    const double d_top = SoilLayerTable.XPointDepth(2 * L - 1), d_bot = SoilLayerTable.XPointDepth(2 * L);
    if (d_bot == d_top) return v(2 * L - 1);
    return Interpolate_Between_Points(xv, d_top, d_bot, v(2 * L - 1), v(2 * L));
}

double PY_Relative_Deflection(int k, double ym) { return std::fabs(PileNodes.YNode(k) - PileNodes.YSoilNode(k)) / ym; }

bool PY_Store_Soil_Movement_Load(int k, double x) {
    if (!Soil_Movement_Applied()) return true;
    const double q = fn_DistLoad_at_DepthX(x);
    if (Error_Stop()) return false;
    PileNodes.QLoadNode(k) = PileNodes.YSoilNode(k) * PileNodes.EsNode(k) + q;
    return true;
}

std::string PY_Depth_Unit() {
    return US() ? std::string("ft") : std::string(UnitLabels.LengthLabel.trimmed());
}

double PY_Depth_For_Print(double depth) { return US() ? depth / kInchesPerFoot : depth; }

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
