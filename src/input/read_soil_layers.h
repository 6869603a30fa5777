/*
** The SOIL LAYERS section of the input data file.
*/
#ifndef TOVAK_INPUT_READ_SOIL_LAYERS_H
#define TOVAK_INPUT_READ_SOIL_LAYERS_H

namespace tovak {

// Reads the section from the line after its keyword line into SoilLayerTable,
// UserPyCurves and PileNodes.XGroundSurface, values as entered. Writes
// "Reading soil layering data" to the run-message file. Stops the run and
// returns at once on input error 61 (layer 1 lies wholly above the pile
// head), 80 (an unreadable value, a criterion code outside 1 .. 17), 81 (the
// file ends inside the section) and 82 (more than 40 layers, a user curve of
// more than 50 pairs; tested before anything of it is stored). The caller
// tests Error_Stop() after the call.
void Read_Soil_Layers();

}  // namespace tovak

#endif
