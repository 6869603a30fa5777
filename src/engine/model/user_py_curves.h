/*
** UserPyCurves: the user-entered p-y curve of every layer point of a
** "User p-y" layer (up to 50 pairs of deflection y and soil resistance p).
** Column 0 of the p values holds the depth of the curve (the layer's top or
** bottom), columns 1 .. m the soil resistance of pair k.
*/
#ifndef TOVAK_ENGINE_MODEL_USER_PY_CURVES_H
#define TOVAK_ENGINE_MODEL_USER_PY_CURVES_H

#include <cassert>

#include "engine/model/one_based.h"
#include "engine/model/soil_layer_table.h"

namespace tovak {

inline constexpr int kMaxUserCurvePairs = 50;

struct UserPyCurvesRecord {
    Table2<double, kMaxLayerPoints, kMaxUserCurvePairs + 1> UserCurvePColumns;  // column k held at k + 1
    Table2<double, kMaxLayerPoints, kMaxUserCurvePairs> UserCurveY;
    Table<int, kMaxLayerPoints> i_User_Curve_Points;
    // p of pair k (1 .. 50) at a point, or the curve's depth (k = 0).
    double& UserCurveP(int point, int k) {
        assert(k >= 0 && k <= kMaxUserCurvePairs);
        return UserCurvePColumns(point, k + 1);
    }
    const double& UserCurveP(int point, int k) const {
        assert(k >= 0 && k <= kMaxUserCurvePairs);
        return UserCurvePColumns(point, k + 1);
    }
};

inline constinit UserPyCurvesRecord UserPyCurves;

}  // namespace tovak

#endif
