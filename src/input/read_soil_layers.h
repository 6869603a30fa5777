/*
** Reader of the SOIL LAYERS section: the soil layer table, the user p-y
** curves and the ground surface.
*/
#ifndef TOVAK_INPUT_READ_SOIL_LAYERS_H
#define TOVAK_INPUT_READ_SOIL_LAYERS_H

namespace tovak {

void Read_Soil_Layers();

}  // namespace tovak

#endif
