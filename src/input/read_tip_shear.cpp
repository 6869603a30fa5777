/*
** TIP SHEAR: the shear force at the pile tip versus tip displacement, in the
** units of computation. The run that reads it uses it whatever the tip-shear
** option says (tip_shear_curve.h); the echo tests its order.
*/
#include "engine/model/tip_shear_curve.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {

void Read_Tip_Shear() {
    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count > kMaxTipShearPoints) {
        Stop_Table_Full("the tip-shear curve of TIP SHEAR", kMaxTipShearPoints);
        return;
    }
    TipShearCurve.i_Tip_Shear_Points = count;
    if (count < 1) return;
    Write_Layout(Message, "('Reading tip shear data')");
    CountedEntries point_lines("point", count);
    for (int i = 1; i <= count; ++i) {
        point_lines.Reading(i);
        double number = 0.0;
        if (!Read_Free_Format({number, TipShearCurve.YTipShear(i), TipShearCurve.VTipShear(i)})) return;
    }
}

}  // namespace tovak
