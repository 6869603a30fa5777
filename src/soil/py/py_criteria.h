/*
** The p-y criterion routines. Each takes the layer number and works on the
** node range i_TopNodeInRange .. i_BottomNodeInRange: in store mode
** (i_PrintPYCurves = 0) it sets the secant soil modulus of every node, in
** print mode it reports the curve at every printed depth of the range.
*/
#ifndef TOVAK_SOIL_PY_PY_CRITERIA_H
#define TOVAK_SOIL_PY_PY_CRITERIA_H

namespace tovak {

void Compute_PY_Soft_Clay(int layer);
void Compute_PY_Soft_Clay_With_J(int layer);
void Compute_PY_Stiff_Clay_With_Free_Water(int layer);
void Compute_PY_Stiff_Clay_Without_Free_Water(int layer);
void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(int layer);
void Compute_PY_Reese_Sand(int layer);
void Compute_PY_API_Sand(int layer);
void Compute_PY_Liquefied_Sand(int layer);
void Compute_PY_Weak_Rock(int layer);
void Compute_PY_Vuggy_Limestone(int layer);
void Compute_PY_Piedmont_Residual(int layer);
void Compute_PY_Cemented_Silt(int layer);
void Compute_PY_Loess(int layer);
void Compute_PY_Elastic_Subgrade(int layer);
void Compute_PY_User_Curves(int layer);
void Compute_PY_Massive_Rock(int layer);

}  // namespace tovak

#endif
