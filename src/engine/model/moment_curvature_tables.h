/*
** MomentCurvatureTables: the bending behaviour of every pile section, handed
** from the section stage to the lateral analysis. For each section s and
** axial thrust t a curve of up to 150 points of moment, bending stiffness and
** curvature, and the nominal moment capacity.
**
** Units: moments in inch-kips (US customary) or kN-m (SI), stiffness in
** kip-in^2 or kN-m^2, curvature in rad/in or rad/m; NominalMomentCapacity in
** inch-pounds (US customary, 1000 times the reported value) or kN-m.
**
** Thrust index t is the position in the section's thrust list (the same as
** AxialThrust(t) of AxialThrustList once a section's results are stored).
** Every call starts from the record as at load, all zeros, and a section's
** stage writes only its own rows: a table above a section's thrust count
** (the EI update toward the next thrust, the LRFD capacity at a factored
** thrust, the buckling percentage, the numbering of the moment-versus-EI
** files read there) has no points and capacity 0, as in a fresh process.
** Points beyond i_Curve_Points(s, t) are not read.
*/
#ifndef TOVAK_ENGINE_MODEL_MOMENT_CURVATURE_TABLES_H
#define TOVAK_ENGINE_MODEL_MOMENT_CURVATURE_TABLES_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxCurveSections = 20;
inline constexpr int kMaxCurveThrusts = 100;
inline constexpr int kMaxCurvePoints = 150;

using CurveTable = MarkedTable3<double, kMaxCurveSections, kMaxCurveThrusts, kMaxCurvePoints>;

struct MomentCurvatureTablesRecord {
    CurveTable CurveMoment;     // (section, thrust, point)
    CurveTable CurveEI;         // (section, thrust, point)
    CurveTable CurveCurvature;  // (section, thrust, point)
    Table2<int, kMaxCurveSections, kMaxCurveThrusts> i_Curve_Points;  // valid points, 0 .. 150
    Table2<double, kMaxCurveSections, kMaxCurveThrusts> NominalMomentCapacity;
    // Thrusts of each section's stored curves: the moment-versus-EI report
    // files of a section follow those of the sections before it.
    Table<int, kMaxCurveSections> i_Section_Thrust_Count;
};

inline constinit MomentCurvatureTablesRecord MomentCurvatureTables;

}  // namespace tovak

#endif
