/*
** Neutral-axis search and the section force and moment sums of one
** curvature point: slice strains, the stress laws and component sums of the
** section kind, the Newton search for the depth at which the section carries
** the thrust, and the moment, stiffness and face strains of the point.
**
** Everything works on SectionWorkRecord; the point is (i_Current_Point,
** i_Current_Thrust). Forces and strains are positive in compression, depths
** are measured from the compression face. Nothing here allocates or writes
** the report, except the message of run-time error 16.
*/
#ifndef TOVAK_SECTION_NEUTRAL_AXIS_H
#define TOVAK_SECTION_NEUTRAL_AXIS_H

#include "engine/model/section_work_record.h"

namespace tovak {

// SliceStrain(k) = (c - SliceCentroid(k)) phi for the N slices.
void Compute_Slice_Strains(const double& phi, const double& c);

// Component sums of the last stress evaluation (see the source for which
// kinds use which): ConcreteForce, and RebarForce with RebarSliceForce,
// in one pass over the slices; CasingForce with
// CasingSliceForce (all zero without a casing wall); CoreForce with
// InsertSliceForce over the core's slices (all zero without a core);
// CoreConcreteForce (zero unless the core is filled and modelled).
void Compute_Concrete_And_Rebar_Forces();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// Slice strains at depth z for the current point's curvature, the stress
// laws and sums of the kind, and TotalAxialForce. A kind outside the table
// leaves TotalAxialForce as it was.
void Compute_Axial_Thrust_Force(const double& z);

// Newton search for the depth at which TotalAxialForce equals
// SectionThrust(t), starting from NeutralAxisStart. Sets
// DepthToNeutralAxis(i_Current_Point, t) and NeutralAxisStart; the stresses
// left are those of the last evaluation, and so is the yield mark (it adds
// to the mark of the thrust's earlier points; no trial depth on the way sets
// it). Fails with run-time error 16 after
// 1,000 iterations (no depth stored).
void Find_Neutral_Axis(const int& t);

// Component moments about mid-depth, then BendingMoment (never below the
// previous point's, except for the steel pipe pile), BendingStiffness and the
// face strains of point i_Current_Point of thrust t.
void Compute_Section_Moment(const int& t);

// Y of row t at the abscissa x, linear in X of row t: the first interval k
// whose X(k + 1) is not below x, the first interval for x at or below X(2),
// the last interval of the table beyond it.
void Interpolate_Section_Curve(const int& t, double x, double& result, const CurvatureWorkTable& X,
                               const CurvatureWorkTable& Y);

}  // namespace tovak

#endif
