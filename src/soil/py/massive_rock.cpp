/*
** Massive rock has no p-y curve: a massive-rock layer that holds a node makes
** its lookups at the first node (so their own errors take precedence) and
** then ends the run with status 99, without a message.
*/
#include "engine/model/pile_nodes.h"
#include "engine/model/run_status.h"
#include "soil/py/py_criteria.h"
#include "soil/py/py_frame.h"
#include "soil/strength_at_depth.h"

namespace tovak {

void Compute_PY_Massive_Rock(int /*layer*/) {
    const int k = PileNodes.i_TopNodeInRange;
    if (k < 1 || k > PileNodes.i_BottomNodeInRange) return;
    const PyNodeDepths d = PY_Node_Depths(k);
    double b = 0.0, gamma = 0.0, pm = 1.0, ym = 1.0;
    if (!PY_Pile_Width(d.x, b)) return;
    if (!PY_Unit_Weight(d.xv, gamma)) return;
    if (!PY_Multipliers(d.x, pm, ym)) return;
    fn_HB_qu_at_DepthX(d.xv);
    if (Error_Stop()) return;
    RunStatus.i_Error_Status = 99;
}

}  // namespace tovak
