/*
** Node-to-layer assignment and the initial p-y pass of a load case.
*/
#ifndef TOVAK_SOIL_NODE_LAYERS_H
#define TOVAK_SOIL_NODE_LAYERS_H

namespace tovak {

// Fills i_TopNodeInLayer / i_BottomNodeInLayer of every layer from the
// vertical depths of nodes 1 .. n. A node on a shared boundary belongs to the
// lower layer; the deepest layer reached takes every node down to the tip.
void Assign_Nodes_To_Layers(int number_of_nodes);
// The same from XNode(1 .. n), into which the printed depths were laid.
void Assign_PY_Output_Depths_To_Layers(int number_of_depths);

// The initial p-y pass: every layer holding nodes sets its nodes' secant
// modulus at zero deflection; in iteration 1 a thin layer without a node stops
// the run with run-time error 29, and moduli that are not numbers become 0.
void Compute_PY_All_Layers(int iteration);

// One pass of every layer's criterion routine over its nodes, top layer
// first, keeping the rock-type count and marks. The initial pass tests the
// error number after every routine; the iterations after those their row
// says. With `check_layers_without_nodes` a layer without a node stops the
// run (error 29). False when the pass stopped the run.
enum class PyPass { Initial, Iteration };
bool Run_PY_Pass(PyPass pass, bool check_layers_without_nodes);

// True when layer L fails the check for a layer without a node (a layer below
// the first, above the pile tip, never given an equivalent depth and not
// below a rock-type layer).
bool Layer_Lacks_Node(int L);
// Writes the run-time error 29 block for layer L and sets status 229. The
// initial pass and the iterations word their headings differently.
enum class ThinLayerWording { InitialPass, Iteration };
void Stop_Thin_Layer(int L, ThinLayerWording wording);

}  // namespace tovak

#endif
