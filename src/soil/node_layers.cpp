/*
** Node-to-layer assignment, the initial p-y pass and the check that every
** layer between others holds a node.
*/
#include "soil/node_layers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// The shared assignment over the depths X(1 .. n); `diagnostic` writes the
// block of a layer whose bottom node cannot be found.
template <typename Depths, typename Diagnostic>
void Assign_Ranges(int n, const Depths& X, const Diagnostic& diagnostic) {
    // Both fields double as marks: after the clearing, a top node of 0 means that the layer
    // received no node, which Layer_Lacks_Node and Run_PY_Pass test.
    SoilLayerTableRecord& layers = SoilLayerTable;
    layers.i_TopNodeInLayer.fill(0);
    layers.i_BottomNodeInLayer.fill(0);
    const int layer_count = std::min(layers.i_Number_of_Layers, kMaxLayers);
    if (n < 1 || layer_count < 1) return;
    int last = 0;  // the last layer with nodes
    // With nodes at depths 0, 1, 2, 3, 4 and layer tops at 0, 2.2 and 2.8, layer 1 starts at node
    // 1. The first node at or below 2.2 is node 4, but its depth 3 lies past the bottom 2.8, so
    // layer 2 is skipped. Layer 3 then starts at node 4, and layer 1 ends at node 3.
    for (int L = 1; L <= layer_count; ++L) {
        // The last node stands in when no node is as deep as the layer top.
        int k = n;
        for (int i = 1; i <= n; ++i)
            if (X(i) >= layers.XLayerTop(L)) {
                k = i;
                break;
            }
        if (X(k) > layers.XLayerBottom(L)) continue;
        layers.i_TopNodeInLayer(L) = k;
        last = L;
        // This layer reaches the last node, so the deeper ones keep 0.
        if (layers.XLayerBottom(L) >= X(n)) break;
    }
    if (last == 0) return;
    // The last layer found takes the remaining nodes even if its own bottom is above the last of
    // them.
    layers.i_BottomNodeInLayer(last) = n;
    for (int L = 1; L < last; ++L) {
        if (layers.i_TopNodeInLayer(L) == 0) continue;
        // Layers without nodes are passed over so that the ranges stay contiguous. The search ends
        // at `last` at the latest, since that layer has a top node.
        int below = L + 1;
        while (below <= last && layers.i_TopNodeInLayer(below) == 0) ++below;
        if (below > last) {
            diagnostic(n, L, below, last, layer_count);
            continue;
        }
        layers.i_BottomNodeInLayer(L) = layers.i_TopNodeInLayer(below) - 1;
    }
}

}  // namespace

void Assign_Nodes_To_Layers(int number_of_nodes) {
    Assign_Ranges(number_of_nodes, [](int i) { return PileNodes.XVertNode(i); },
                  [](int n, int L, int k, int j, int layer_count) {
                      Write_Layout(Report,
                                   "('ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers',/,"
                                   "'Num_Nodes_To_Assign = ',I0,/,'i_layer             = ',I0,/,"
                                   "'k_layer             = ',I0,/,'JLastLayer          = ',I0,/,"
                                   "'i_Number_of_Layers  = ',I0)",
                                   n, L, k, j, layer_count);
                  });
}

// Overwrites the same two layer fields as Assign_Nodes_To_Layers, so the ranges of the pile nodes
// are lost until that function runs again.
void Assign_PY_Output_Depths_To_Layers(int number_of_depths) {
    Assign_Ranges(number_of_depths, [](int i) { return PileNodes.XNode(i); },
                  [](int n, int L, int k, int j, int layer_count) {
                      Write_Layout(Report,
                                   "('ERROR 3 in computing i_BottomNodeInLayer in subroutine "
                                   "Assign_PY_Output_Depths_To_Layers',/,'Num_Nodes_To_Assign = ',I0,/,"
                                   "'ilayer = ',I0,/,'klayer = ',I0,/,'jlayer = ',I0,/,'i_Number_of_Layers = ',I0)",
                                   n, L, k, j, layer_count);
                  });
}

bool Layer_Lacks_Node(int L) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const int n = PileNodes.i_Number_of_Nodes;
    // The bounds test must come first, because L indexes the layer arrays below.
    if (L <= 1 || L > kMaxLayers || n < 1) return false;
    // The depth comparison is strict: a layer that starts exactly at the pile tip is not reported.
    // The equivalent depth is compared with its exact "not computed" mark, so any stored depth
    // exempts the layer.
    return layers.i_TopNodeInLayer(L) == 0 && PileNodes.XVertNode(n) > layers.XLayerTop(L) &&
           layers.XEquivDepthLayerTop(L) == kEquivDepthNotComputed && !layers.b_Below_Rock_Layer(L);
}

void Stop_Thin_Layer(int L, ThinLayerWording wording) {
    const SoilLayerTableRecord& layers = SoilLayerTable;
    const int n = PileNodes.i_Number_of_Nodes;
    const double thickness = layers.XLayerBottom(L) - layers.XLayerTop(L);
    // n nodes bound n - 1 increments: 51 nodes on a pile of length 20 give 20 / 50 = 0.4. A single
    // node has no increment, and the test avoids dividing by zero.
    const double increment = n > 1 ? PileNodes.XPileLength / (n - 1) : 0.0;
    // The estimate is shown only when it is a whole number the field can hold;
    // a layer of zero thickness gives none.
    const double ratio = PileNodes.XPileLength / thickness;
    // The number of increments whose length equals the layer thickness: length 20 and thickness
    // 0.25 give 80.
    const std::string estimate = Format_Whole_Part(ratio, 0);
    const std::string_view label = UnitLabels.LengthLabel.trimmed();
    const bool initial = wording == ThinLayerWording::InitialPass;
    const char* problem = initial ? "PROBLEM:  " : "Problem:  ";
    const char* solution = initial ? "SOLUTION: " : "Solution: ";
    for (Channel ch : {Report, Message}) {
        const char* second =
            ch == Report
                ? "          This layer lacks a nodal point and this prevents the correct computation of p-y curves for "
                  "the layer . "
                : "          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y "
                  "curves. ";
        Write_Layout(ch, "(/,/,'**** Runtime Error No. 29 ****',/)");
        Write_Layout(ch, "(A,'The thickness of layer ',I0,' was too thin to contain a nodal point.')", problem, L);
        Write_Line(ch, second);
        Write_Layout(ch,
                     "('          The thickness of layer ',I0,' is ',F9.3,' ',A,' and the pile increment length is ',"
                     "F9.3,' ',A)",
                     L, thickness, label, increment, label);
        Write_Layout(ch, "('          The current number of pile increments is ',I0,'.')", n - 1);
        Write_Layout(ch,
                     "('          The estimated minimum number of increments needed to get at least one nodal point in "
                     "the layer is ',A,'.',/)",
                     estimate);
        Write_Layout(ch,
                     "(A,'Increase the number of pile increments. Up to 500 pile increments are allowed in Tovak.',/,"
                     "'          If this error occurs with the maximum number of pile increments, you will need to "
                     "combine the thinnest',/,'          soil layer with an adjacent layer.',/,/)",
                     solution);
    }
    // This only records the status; the pass ends because Run_PY_Pass returns false right after
    // the call.
    RunStatus.i_Error_Status = 229;
}

bool Run_PY_Pass(PyPass pass, bool check_layers_without_nodes) {
    SoilLayerTableRecord& layers = SoilLayerTable;
    // The count is rebuilt from the top layer down in each pass. One left from the previous pass
    // would make upper layers look as if they lay below rock, and API sand, for one, would then
    // take the actual depth for its initial stiffness.
    layers.i_Rock_Layers_Above = 0;
    const int layer_count = std::min(layers.i_Number_of_Layers, kMaxLayers);
    for (int L = 1; L <= layer_count; ++L) {
        if (layers.i_TopNodeInLayer(L) != 0) {
            // The criterion routine receives only the layer number, so its node range is handed
            // over through these shared fields and must be set before the call.
            PileNodes.i_TopNodeInRange = layers.i_TopNodeInLayer(L);
            PileNodes.i_BottomNodeInRange = layers.i_BottomNodeInLayer(L);
            // A layer for which no criterion is found is passed over without an error.
            if (const SoilCriterion* c = Find_PY_Criterion(L)) {
                c->routine(L);
                // The iterations pass over the user-curve routine without a test:
                // an error it raised is caught by the next test.
                if (pass == PyPass::Initial || c->tested_in_iterations) {
                    if (Error_Stop()) return false;
                    // Counted after the layer's own routine, so that a rock-type layer does not
                    // count itself among the layers above it.
                    Update_Rock_Count(*c, L);
                }
            }
        }
        // Tested at the layer's own turn, when the layers above have already left their rock
        // marks. Layers further down are not computed once it fails.
        if (check_layers_without_nodes && Layer_Lacks_Node(L)) {
            Stop_Thin_Layer(L, pass == PyPass::Initial ? ThinLayerWording::InitialPass : ThinLayerWording::Iteration);
            return false;
        }
    }
    return true;
}

void Compute_PY_All_Layers(int iteration) {
    // A stopped pass returns here, leaving the moduli as they are.
    if (!Run_PY_Pass(PyPass::Initial, iteration == 1)) return;
    // Infinite moduli are set to 0 as well as those that are not numbers, and only in the first
    // iteration; later calls leave such values in place.
    if (iteration == 1)
        for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k)
            if (!std::isfinite(PileNodes.EsNode(k))) PileNodes.EsNode(k) = 0.0;
}

}  // namespace tovak
