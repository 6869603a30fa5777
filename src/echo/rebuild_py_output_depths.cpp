/*
** Input echo: the depths at which p-y curves are printed. The list is
** rebuilt from the depths between the ground surface and the pile tip (in
** their order); a depth below the tip is input-data error 30, one above the
** ground surface or negative error 29, and a depth that is not a number is
** dropped. Printing is switched off when no depth remains. Values given
** after a depth on its line are said to be unused.
*/
#include <algorithm>
#include <string_view>

#include "echo/echo_blocks.h"
#include "echo/echo_stop.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// Entry `from` becomes entry `to`, with its deflection values and counts.
void Move_Entry(int from, int to) {
    PyOutputDepthsRecord& p = PyOutputDepths;
    if (from == to) return;
    p.XPYOutputDepth(to) = p.XPYOutputDepth(from);
    for (int j = 1; j <= kMaxUserYPerDepth; ++j) p.UserYAtPYDepth(j, to) = p.UserYAtPYDepth(j, from);
    p.i_User_Y_Points(to) = p.i_User_Y_Points(from);
    p.i_PY_Depth_Reserved(to) = p.i_PY_Depth_Reserved(from);
}

// Keeps, stops or drops entry l; false after a stop.
bool Keep_Depth(int l) {
    PyOutputDepthsRecord& p = PyOutputDepths;
    const double d = p.XPYOutputDepth(l), ground = PileNodes.XGroundSurface, tip = PileNodes.XPileLength;
    if (d >= ground && d >= 0.0 && d <= tip) {
        ++p.i_Number_of_PY_Depths;
        Move_Entry(l, p.i_Number_of_PY_Depths);
        RunOptions.i_PrintPYCurves = 1;
    } else if (d > tip) {
        Stop_With_Block("('**** Input Data Error No. 30 ****',/,/,'Problem:  Printing of a p-y curve was specified "
                        "below the pile tip.',/,/,'Solution:  Specify printing depths only for depths above the pile "
                        "tip.',/,/,'Input Point ',I0,' at ',F7.2,A3,' was not printed because it is below the pile "
                        "tip.')",
                        "INP00030", 130, l, d, UnitLabels.InputLengthLabel.trimmed());
    } else if (ground > d || d < 0.0) {
        Stop_With_Block("('**** Input Data Error No. 29 ****',/,/,'Problem:  A depth above the ground surface was "
                        "specified for the printing',/,'of a p-y curve.',/,/,'Solution:  Specify a depth between the "
                        "ground surface and pile tip.',/)",
                        "INP00029", 129);
    }
    return !Error_Stop();
}

void Echo_User_Y_Values(int n) {
    const PyOutputDepthsRecord& p = PyOutputDepths;
    const auto length = UnitLabels.InputLengthLabel.trimmed();
    for (int k = 1; k <= n; ++k) {
        const int m = std::min(p.i_User_Y_Points(k), kMaxUserYPerDepth);
        if (m <= 0) continue;
        Write_Layout(Report, "('User-specified y-values for p-y curve ',I0,' at ',F8.3,' ',A,/)", k,
                     p.XPYOutputDepth(k), length);
        Write_Layout(Report, "('Point          y-value    ')");
        Write_Layout(Report, "(' No.              ',A)", UnitLabels.LengthLabel.trimmed());
        Write_Layout(Report, "('-----     ----------------')");
        for (int j = 1; j <= m; ++j) {
            Write_Layout(Report, "(I3,$)", j);
            Print_Blanks(7);
            Print_Real_Number(p.UserYAtPYDepth(j, k), 12);
            End_Output_Line();
        }
        End_Output_Line();
    }
}

// The y-values that depth lines may give after their depth are read over:
// the curves are printed at their own deflections.
void Echo_Values_After_Depths() {
    const PyOutputDepthsRecord& p = PyOutputDepths;
    const int lines = p.i_Depth_Lines_With_Values;
    if (lines <= 0) return;
    const std::string_view counted = lines == 1 ? " depth line" : " depth lines";
    Write_Layout(Report,
                 "(/,'Values given after the depth on ',I0,A,' are not used (the first on line ',I0,"
                 "' of the input data file).')",
                 lines, counted, p.i_First_Line_With_Values);
}

}  // namespace

void Rebuild_PY_Output_Depths() {
    PyOutputDepthsRecord& p = PyOutputDepths;
    Write_Layout(Report, "(/,/,/,80('-'),/,TR19,'Specified Depths for Output of p-y Curves',/,80('-'),/)");
    // The reader holds the list to its table.
    const int m = std::min(p.i_Number_of_PY_Depths, kMaxPyDepths);
    RunOptions.i_PrintPYCurves = 0;
    p.i_Number_of_PY_Depths = 0;
    for (int l = 1; l <= m; ++l)
        if (!Keep_Depth(l)) return;

    const int n = p.i_Number_of_PY_Depths;
    const auto length = UnitLabels.InputLengthLabel.trimmed();
    Write_Layout(Report, "('Lateral load-transfer (p-y) curves are computed and output at ',I0,' depths.')", n);
    Write_Layout(Report, "('(Note that these curves are independent from the curves used at nodal point depths)',//)");
    Write_Layout(Report, "('Depth      Depth Below Pile Head      Depth Below Ground Surface')");
    Write_Layout(Report, "(' No.',T22,A,T49,A)", length, length);
    Write_Layout(Report, "('-----      ---------------------      --------------------------')");
    for (int k = 1; k <= n; ++k)
        Write_Layout(Report, "(I3,F22.3,F27.3,I27)", k, p.XPYOutputDepth(k),
                     p.XPYOutputDepth(k) - PileNodes.XGroundSurface);
    Write_Layout(Report, "(/,'Depth of ground surface below top of pile = ',F10.2,TR1,A)", PileNodes.XGroundSurface,
                 length);
    Echo_Values_After_Depths();
    Echo_User_Y_Values(n);
}

}  // namespace tovak
