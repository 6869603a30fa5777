/*
** SoilLayerTable: the soil profile. Layer L owns two points of the profile,
** point 2L-1 at its top and point 2L at its bottom (80 points, so at most 40
** layers); every per-point array holds a criterion parameter at those points.
*/
#ifndef TOVAK_MODEL_SOIL_LAYER_TABLE_H
#define TOVAK_MODEL_SOIL_LAYER_TABLE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxLayers = 40;
inline constexpr int kMaxLayerPoints = 80;
// XLayerTop is written one past the last layer when the tops are made contiguous.
inline constexpr int kLayerSlots = kMaxLayers + 1;

inline constexpr double kEquivDepthNotComputed = -10000.0;

struct SoilLayerTableRecord {
    int i_Number_of_Layers = 0;
    Table<int, kMaxLayers> i_SoilLayer_py_Type;
    Table<double, kLayerSlots> XLayerTop;
    Table<double, kMaxLayers> XLayerBottom;
    Table<double, kMaxLayers> XEquivDepthLayerTop;  // -10000: not yet computed
    Table<bool, kMaxLayers> b_Below_Rock_Layer;
};

inline SoilLayerTableRecord SoilLayerTable;

}  // namespace tovak

#endif
