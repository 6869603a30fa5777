/*
** SoilLayerTable: the soil profile. Layer L owns two points of the profile,
** point 2L-1 at its top and point 2L at its bottom (80 points, so at most 40
** layers); every per-point array holds a criterion parameter at those points,
** and the lookups interpolate linearly between a layer's two points.
**
** Values are stored as entered (US customary depths in feet, c in psf, unit
** weights in pcf) until the one-time conversion of US input. The reader
** clears the profile and writes only the slots of the layers it reads; every
** other slot is 0, as at load.
*/
#ifndef TOVAK_ENGINE_MODEL_SOIL_LAYER_TABLE_H
#define TOVAK_ENGINE_MODEL_SOIL_LAYER_TABLE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxLayers = 40;
inline constexpr int kMaxLayerPoints = 80;
// XLayerTop is written one past the last layer when the tops are made contiguous.
inline constexpr int kLayerSlots = kMaxLayers + 1;

inline constexpr double kEquivDepthNotComputed = -10000.0;

using LayerPointArray = Table<double, kMaxLayerPoints>;
using LayerArray = Table<double, kMaxLayers>;

struct SoilLayerTableRecord {
    int i_Number_of_Layers = 0;
    int i_Number_of_Layer_Points = 0;        // 2n
    int i_Rock_Layers_Above = 0;             // rock-type layers met so far in a p-y pass
    int i_Number_of_Unit_Weight_Points = 0;  // 2n

    // Per layer.
    Table<double, kLayerSlots> XLayerTop;  // made contiguous before the lateral analysis
    LayerArray XLayerBottom;
    LayerArray mi;                      // Hoek-Brown constant of a massive-rock layer
    LayerArray KLayerTop;               // subgrade modulus k, or Eir of weak rock; never converted
    LayerArray KLayerBottom;
    LayerArray XEquivDepthLayerTop;     // -10000: not yet computed
    LayerArray FIntegralLayer;          // integral of the ultimate resistance over the layer
    LayerArray FIntegralLayerCopy;      // kept by the liquefied-sand criterion
    Table<int, kMaxLayers> i_TopNodeInLayer;     // 0: the layer holds no node
    Table<int, kMaxLayers> i_BottomNodeInLayer;
    Table<int, kMaxLayers> i_SoilLayer_py_Type;  // criterion code 1 .. 17
    Table<bool, kMaxLayers> b_Below_Rock_Layer;

    // Per point: 2L-1 the top, 2L the bottom of layer L.
    LayerPointArray XPointDepth;  // as read; never made contiguous
    LayerPointArray CohesionOrQu;  // c, or qu of weak rock and vuggy limestone
    LayerPointArray Epsilon50OrKrm;  // epsilon-50, or k_rm of weak rock
    LayerPointArray JFactor;
    LayerPointArray FrictionAngle;  // degrees
    LayerPointArray RockRQD;        // percent
    LayerPointArray SptN60;
    LayerPointArray ConeTipResistance;
    LayerPointArray DilatometerModulus;
    LayerPointArray PressuremeterModulus;
    LayerPointArray ElasticSubgradeK;
    LayerPointArray MassRockQu;
    LayerPointArray MassRockGSI;
    LayerPointArray MassRockValue5;    // stored, read by nothing
    LayerPointArray XUnitWeightDepth;  // copy of XPointDepth
    LayerPointArray EffUnitWeight;
    Table<int, kMaxLayerPoints> i_Rock_Type;        // massive rock, 1 .. 71
    Table<int, kMaxLayerPoints> i_Field_Test_Type;  // Piedmont: 1 SPT, 2 CPT, 3 DMT, 4 PMT
};

inline constinit SoilLayerTableRecord SoilLayerTable;

// Whether layer L + 1's top point was entered below layer L's bottom point,
// however little: a gap, across which the lookups that compare depths
// exactly interpolate between the two points. The echo's note and the
// strength lookup's rule at the edges of a gap ask this one question, so a
// gap is noted exactly where some lookup sees one. L and L + 1 are layers of
// the profile.
inline bool Layers_Leave_Gap(const SoilLayerTableRecord& t, int L) {
    return t.XPointDepth(2 * L + 1) > t.XPointDepth(2 * L);
}

}  // namespace tovak

#endif
