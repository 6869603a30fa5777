/*
** Printed p-y curves. The criterion routines serve both modes, so the curves
** at the requested depths come from the same code as the springs.
*/
#include "soil/py/printed_curves.h"

#include <algorithm>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/pile_properties.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "soil/node_layers.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {

// Borrows the pile's node array for the requested depths: they overwrite XNode, are assigned to
// layers as nodes would be, and each layer's routine then runs over its own range of them. The
// regular grid is therefore rebuilt at the end, before nodes are assigned to layers and sections
// again, unless an error returns first.
void Print_PY_Curves_At_Specified_Depths() {
    const int K = std::clamp(PyOutputDepths.i_Number_of_PY_Depths, 0, kMaxPyDepths);
    Write_Plot_Record_6(K);
    Write_Layout(Message, "('Computing p-y curves for output at user-specified depths.')");
    Write_Layout(Report, "(80('-'),/,20X,'p-y Curves Reported for Specified Depths',/,80('-'))");
    for (int k = 1; k <= K; ++k) PileNodes.XNode(k) = PyOutputDepths.XPYOutputDepth(k);
    Assign_PY_Output_Depths_To_Layers(K);
    SoilLayerTableRecord& layers = SoilLayerTable;
    const int layer_count = std::min(layers.i_Number_of_Layers, kMaxLayers);
    for (int L = 1; L <= layer_count; ++L) {
        // Only 0 or 1 here, taken from the layer's stored flag: it tells whether rock lies above,
        // not how many rock layers.
        layers.i_Rock_Layers_Above = layers.b_Below_Rock_Layer(L) ? 1 : 0;
        // A top node of 0 marks a layer that received no printed depth.
        if (layers.i_TopNodeInLayer(L) == 0) continue;
        PileNodes.i_TopNodeInRange = layers.i_TopNodeInLayer(L);
        PileNodes.i_BottomNodeInRange = layers.i_BottomNodeInLayer(L);
        if (const SoilCriterion* c = Find_PY_Criterion(L)) c->routine(L);
        if (Error_Stop()) return;
        Write_Layout(Report, "(/,/)");
    }
    Discretize_Pile();
    Assign_Nodes_To_Layers(PileNodes.i_Number_of_Nodes);
    Assign_Nodes_To_Sections(PileNodes.i_Number_of_Nodes);
}

}  // namespace tovak
