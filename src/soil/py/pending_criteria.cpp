/*
** Criteria whose curves are not built yet. A layer of such a criterion must
** not pass silently with the preset modulus: the run stops and says so.
*/
#include <string>
#include <string_view>

#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/input_errors.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

void Stop_Criterion_Not_Available(int L) {
    const std::string name(Soil_Criterion_Name(SoilLayerTable.i_SoilLayer_py_Type(L)).trimmed());
    const std::string problem = "Problem:  The p-y criterion \"" + name + "\" of soil layer " + std::to_string(L) +
                                " is not available in this version of Tovak.";
    // Error 80 covers a code outside what its line allows; here a criterion
    // this version does not compute.
    Stop_Input_Error(kInputErrorUnreadable, {problem, "Solution: Describe the layer with a criterion this version computes."});
}

}  // namespace

void Compute_PY_Stiff_Clay_With_Free_Water(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Stiff_Clay_Without_Free_Water(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Weak_Rock(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Vuggy_Limestone(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Piedmont_Residual(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_Loess(int L) { Stop_Criterion_Not_Available(L); }
void Compute_PY_User_Curves(int L) { Stop_Criterion_Not_Available(L); }

}  // namespace tovak
