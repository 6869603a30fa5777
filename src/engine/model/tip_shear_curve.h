/*
** TipShearCurve: shear force at the pile tip versus tip displacement.
**
** A run whose file holds TIP SHEAR uses the curve it read, whatever the
** tip-shear option says; a run whose file holds none has no tip shear.
*/
#ifndef TOVAK_ENGINE_MODEL_TIP_SHEAR_CURVE_H
#define TOVAK_ENGINE_MODEL_TIP_SHEAR_CURVE_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxTipShearPoints = 52;

struct TipShearCurveRecord {
    int i_Tip_Shear_Points = 0;
    Table<double, kMaxTipShearPoints> YTipShear;  // tip displacement (length)
    Table<double, kMaxTipShearPoints> VTipShear;  // tip shear force (force)
};

inline constinit TipShearCurveRecord TipShearCurve;

// True when this run's solutions take their tip shear from the curve.
inline bool Tip_Shear_Applied() {
    return TipShearCurve.i_Tip_Shear_Points > 0;
}

}  // namespace tovak

#endif
