/*
** TipShearCurve: shear force at the pile tip versus tip displacement, applied
** by the solution whenever it holds a point.
*/
#ifndef TOVAK_MODEL_TIP_SHEAR_CURVE_H
#define TOVAK_MODEL_TIP_SHEAR_CURVE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxTipShearPoints = 52;

struct TipShearCurveRecord {
    int i_Tip_Shear_Points = 0;
    Table<double, kMaxTipShearPoints> YTipShear;  // tip displacement (length)
    Table<double, kMaxTipShearPoints> VTipShear;  // tip shear force (force)
};

inline TipShearCurveRecord TipShearCurve;

}  // namespace tovak

#endif
