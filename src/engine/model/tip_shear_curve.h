/*
** TipShearCurve: shear force at the pile tip versus tip displacement.
**
** A run whose file holds TIP SHEAR uses the curve it read, whatever the
** tip-shear option says. A curve an earlier call left is used only by a run
** whose options ask for tip shear; a run that neither holds the section nor
** asks for tip shear has none.
*/
#ifndef TOVAK_ENGINE_MODEL_TIP_SHEAR_CURVE_H
#define TOVAK_ENGINE_MODEL_TIP_SHEAR_CURVE_H

#include "engine/model/one_based.h"
#include "engine/model/run_options.h"

namespace tovak {

inline constexpr int kMaxTipShearPoints = 52;

struct TipShearCurveRecord {
    int i_Tip_Shear_Points = 0;
    Table<double, kMaxTipShearPoints> YTipShear;  // tip displacement (length)
    Table<double, kMaxTipShearPoints> VTipShear;  // tip shear force (force)
    // The input file of the current run held TIP SHEAR: cleared when the
    // reader starts on a file, set by the section's reader. A run that reads
    // no file (an old edition tag) keeps the previous run's value, and so
    // the previous run's curve and decision.
    bool b_Read_This_Run = false;
};

inline constinit TipShearCurveRecord TipShearCurve;

// True when this run's solutions take their tip shear from the curve.
inline bool Tip_Shear_Applied() {
    return TipShearCurve.i_Tip_Shear_Points > 0 && (TipShearCurve.b_Read_This_Run || RunOptions.b_UseTipShear);
}

}  // namespace tovak

#endif
