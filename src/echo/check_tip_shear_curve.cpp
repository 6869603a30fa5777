/*
** Input echo: the shear resistance curve at the pile tip, and input-data
** error 50 when the curve does not start at zero displacement or its
** displacements do not increase.
*/
#include <algorithm>

#include "echo/echo_blocks.h"
#include "echo/echo_stop.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

void Stop_Tip_Shear(int point) {
    Stop_With_Block("('**** Input Data Error No. 50 ****',/,/,'Problem:   The input data for shear resistance at the "
                    "pile tip appears to be in error at point ',I0,'.',/,/,'Solution:  Check that the first point is "
                    "(0,0) and that the x-values sucessively increase in deflection and magnitude.')",
                    "INP00050", 150, point);
}

}  // namespace

void Check_Tip_Shear_Curve() {
    const TipShearCurveRecord& t = TipShearCurve;
    const int n = std::min(t.i_Tip_Shear_Points, kMaxTipShearPoints);
    if (n <= 0 || !Tip_Shear_Applied()) return;
    Write_Layout(Report,
                 "(/,/,/,80('-'),/,TR22,'Shear Resistance Curve at Pile Tip ',/,80('-'),/,/,'Point     Displacement  "
                 "   Tip Shear Force',/,' No.',T16,A2,T36,A,/,'-----     ------------     ---------------')",
                 UnitLabels.LengthLabel.trimmed(), UnitLabels.ForceLabel.trimmed());
    for (int i = 1; i <= n; ++i) Write_Layout(Report, "(I4,TR5,F10.3,TR10,F10.3)", i, t.YTipShear(i), t.VTipShear(i));
    if (!(t.YTipShear(1) == 0.0)) {  // a value that is not a number is not 0
        Stop_Tip_Shear(1);
        return;
    }
    for (int i = 2; i <= n; ++i)
        if (t.YTipShear(i - 1) >= t.YTipShear(i)) {  // a pair with a value that is not a number passes
            Stop_Tip_Shear(i);
            return;
        }
}

}  // namespace tovak
