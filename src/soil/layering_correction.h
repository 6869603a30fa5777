/*
** Layering correction by equivalent depth: the curves of a layer below the
** first are evaluated at the depth at which the layer's own soil, reaching up
** to the ground surface, would have accumulated the integral of ultimate
** resistance that the layers above provide.
*/
#ifndef TOVAK_SOIL_LAYERING_CORRECTION_H
#define TOVAK_SOIL_LAYERING_CORRECTION_H

namespace tovak {

// Computes XEquivDepthLayerTop(L) from the resistance integrals of layers
// 1 .. L-1 and the values the calling criterion left in PyDepthValues at the
// layer's first node. The integral of a layer above that is below 0.01 is
// replaced by its liquefied-sand copy in the record; for soft clay JAtX :=
// JDefault. A depth that comes out infinite or not a number (a layer whose
// resistance at its top is zero, such as a clay with c = 0 there) is
// replaced by the actual depth of the layer top below the ground surface.
// Criteria without a correction store nothing. Raises no error.
void Compute_Equivalent_Depth_Of_Layer_Top(int L);

}  // namespace tovak

#endif
