/*
** DEPTHS OF PRINTED P-Y CURVES: the depths at which the first load case
** prints its p-y curves. The user deflection values of every entry are
** cleared whatever the option; the lines are read only when p-y curves are
** printed, each depth held to its physical range. Numbers after the depth
** on a depth line (the y-values the layout allows there) are ignored and
** counted for the echo. The list is then sorted and a depth within 1e-6 of
** an earlier one is dropped.
*/
#include <cmath>
#include <string>
#include <utility>

#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

constexpr double kSameDepth = 1.0e-6;  // in the unit of input

void Exchange_Entries(int i, int j) {
    PyOutputDepthsRecord& d = PyOutputDepths;
    std::swap(d.XPYOutputDepth(i), d.XPYOutputDepth(j));
    for (int v = 1; v <= kMaxUserYPerDepth; ++v) std::swap(d.UserYAtPYDepth(v, i), d.UserYAtPYDepth(v, j));
    std::swap(d.i_User_Y_Points(i), d.i_User_Y_Points(j));
    std::swap(d.i_PY_Depth_Reserved(i), d.i_PY_Depth_Reserved(j));
}

// Sorts entries 1 .. n by depth (equal depths stay in place) and drops every
// depth within kSameDepth of a kept one; only the depths move down. Returns
// the number kept.
int Sort_And_Merge_Depths(int n) {
    PyOutputDepthsRecord& d = PyOutputDepths;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (d.XPYOutputDepth(i) > d.XPYOutputDepth(j)) Exchange_Entries(i, j);
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(d.XPYOutputDepth(i) - d.XPYOutputDepth(j)) < kSameDepth) {
                for (int m = j; m < n; ++m) d.XPYOutputDepth(m) = d.XPYOutputDepth(m + 1);
                --n;
            } else {
                ++j;
            }
        }
    }
    return n;
}

}  // namespace

void Read_PY_Output_Depths() {
    PyOutputDepthsRecord& d = PyOutputDepths;
    d.UserYAtPYDepth.fill(0.0);
    d.i_User_Y_Points.fill(0);
    d.i_PY_Depth_Reserved.fill(0);

    if (RunOptions.i_PrintPYCurves > 0) {
        Write_Layout(Message, "('Reading p-y output depths and optional y-values data')");
        int count = 0;
        if (!Read_Free_Format({count})) return;
        if (count > kMaxPyDepths) {
            Stop_Table_Full("the printed p-y depths", kMaxPyDepths);
            return;
        }
        d.i_Number_of_PY_Depths = count;
        d.b_Depths_Read = true;
        d.i_Depth_Lines_With_Values = 0;
        d.i_First_Line_With_Values = 0;
        CountedEntries depth_lines("depth", count);
        for (int k = 1; k <= count; ++k) {
            depth_lines.Reading(k);
            double number = 0.0;
            // A depth line may give y-values after its depth; they are not
            // used, and the echo says so.
            bool values_after = false;
            if (!Read_Free_Format_Ignoring_Rest({number, d.XPYOutputDepth(k)}, values_after)) return;
            if (values_after) {
                if (d.i_Depth_Lines_With_Values == 0) d.i_First_Line_With_Values = Input_Line_Number();
                ++d.i_Depth_Lines_With_Values;
            }
            if (!In_Physical_Range("depth of printed p-y curve " + std::to_string(k), d.XPYOutputDepth(k),
                                   PhysicalQuantity::Depth))
                return;
            d.i_PY_Depth_Reserved(k) = 0;
        }
    }
    // With the option off the count is the one kept from before; only this
    // reader and the echo set it, each within the table.
    const int n = d.i_Number_of_PY_Depths;
    if (n > kMaxPyDepths) {
        Stop_Table_Full("the printed p-y depths", kMaxPyDepths);
        return;
    }
    d.i_Number_of_PY_Depths = Sort_And_Merge_Depths(n);
}

}  // namespace tovak
