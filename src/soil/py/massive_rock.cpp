/*
** Massive rock has no p-y curve: a massive-rock layer that holds a node makes
** its lookups at the first node (so their own errors take precedence) and
** then ends the run with status 99. The run says why, in the report and the
** run-message file: the layer and the node (or the printed depth) it stopped
** at, and what to enter instead, since a stop without a word leaves the user
** nothing to go on.
*/
#include <string>

#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/strength_at_depth.h"

namespace tovak {
namespace {

void Write_Massive_Rock_Stop(int L, int k, double x) {
    const std::string unit = PY_Depth_Unit();
    const double top = PY_Depth_For_Print(SoilLayerTable.XLayerTop(L));
    const double bottom = PY_Depth_For_Print(SoilLayerTable.XLayerBottom(L));
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch, "(/,'**** The run stopped at a layer of massive rock ****',/)");
        Write_Layout(ch, "('Problem:  Soil layer ',I0,' (massive rock, from ',F0.3,' to ',F0.3,' ',A,')')", L, top,
                     bottom, unit);
        if (PY_Print_Mode())
            Write_Layout(ch, "('holds the printed p-y curve at the depth of ',F0.3,' ',A,'.')",
                         PY_Depth_For_Print(x), unit);
        else
            Write_Layout(ch, "('holds node ',I0,' of the pile, at the depth of ',F0.3,' ',A,'.')", k,
                         PY_Depth_For_Print(x), unit);
        Write_Layout(ch,
                     "('Massive rock computes no p-y curve, so the analysis cannot go on.',/,/,"
                     "'Solution:  Enter the rock as weak rock (criterion 8) or as an elastic ',/,"
                     "'subgrade (criterion 13), or end the pile above the massive rock.',/)");
    }
}

}  // namespace

void Compute_PY_Massive_Rock(int layer) {
    const int k = PileNodes.i_TopNodeInRange;
    if (k < 1 || k > PileNodes.i_BottomNodeInRange) return;
    const PyNodeDepths d = PY_Node_Depths(k);
    PyNode node;
    node.layer = layer;
    node.k = node.first = node.last = k;
    node.print = PY_Print_Mode();
    node.d = d;
    double b = 0.0, gamma = 0.0, pm = 1.0, ym = 1.0;
    if (!PY_Pile_Width(node, b)) return;
    if (!PY_Unit_Weight(node, gamma)) return;
    if (!PY_Multipliers(node, pm, ym)) return;
    fn_HB_qu_at_DepthX(d.xv);
    if (Error_Stop()) return;
    Write_Massive_Rock_Stop(layer, k, d.x);
    RunStatus.i_Error_Status = 99;
}

}  // namespace tovak
