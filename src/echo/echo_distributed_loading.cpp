/*
** Input echo: the distributed lateral load along the pile (depths in the
** section unit), when the run applies it.
*/
#include <algorithm>

#include "echo/echo_blocks.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {

void Echo_Distributed_Lateral_Loading() {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (c.i_Dist_Load_Points <= 0) return;
    // An LRFD run loads the pile with the distributed loads of its LRFD
    // load types and never with this one (whether its file or an earlier
    // call gave it): the echo describes what the run applies.
    if (RunOptions.b_UseLRFD) return;
    const int n = std::min(c.i_Dist_Load_Points, kMaxDistLoadPoints);
    const auto section = UnitLabels.LengthLabel.trimmed();
    Write_Layout(Report, "(/,/,/,80('-'),/,TR27,'Distributed Lateral Loading',/,80('-'),/)");
    Write_Layout(Report, "('Distributed lateral load intensity defined using ',I0,' points',/)", c.i_Dist_Load_Points);
    Write_Layout(Report, "('Point           Depth X            Dist. Load')");
    Write_Layout(Report, "(' No.',T20,A,T38,3A)", section, UnitLabels.ForceLabel.trimmed(),
                 UnitLabels.SlashLabel.view(), section);
    Write_Layout(Report, "('-----          ----------          ----------')");
    for (int i = 1; i <= n; ++i)
        Write_Layout(Report, "(I3,F20.3,F20.3)", i, c.XDistLoadDepth(i), c.DistLoadIntensity(i));
}

}  // namespace tovak
