/*
** SpecialAnalysisControls: control data of the pile-head stiffness matrix,
** the pushover analysis and the buckling analysis, in the units of
** computation (never converted). A block the input reads replaces every
** field of it (those it does not read become 0, as at load); a block the
** input does not read leaves its fields as they were.
*/
#ifndef TOVAK_ENGINE_MODEL_ANALYSIS_MODE_CONTROLS_H
#define TOVAK_ENGINE_MODEL_ANALYSIS_MODE_CONTROLS_H

#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxPushoverDeflections = 100;
// The trial loads of a buckling series: the rows of its results and of the
// fit, and of the thrusts the section stage computes without load cases.
inline constexpr int kMaxBucklingLoads = 100;

struct SpecialAnalysisControlsRecord {
    // Pile-head stiffness matrix.
    int i_Kmatrix_Method = 0;        // 0 loads of case 1, 1 displacements of case 1, 2 user maxima
    int i_Kmatrix_Points = 0;
    int i_Kmatrix_Distribution = 0;  // 0 logarithmic, 1 arithmetic
    double KmatrixMaxDisplacement = 0.0;  // method 2
    double KmatrixMaxRotation = 0.0;      // method 2, radians

    // Pushover analysis.
    int i_Pushover_Fixity = 0;        // 0 free head, 1 fixed head, 2 both
    int i_Pushover_Distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 listed deflections
    int i_Pushover_Points = 0;
    double PushoverMaxDeflection = 0.0;  // distributions 0 and 1
    double PushoverMinDeflection = 0.0;
    Table<double, kMaxPushoverDeflections> PushoverDeflection;  // distribution 2
    double PushoverAxialThrust = 0.0;

    // Buckling analysis; it solves with pile-head condition type i_Buckling_Fixity + 1.
    int i_Buckling_Fixity = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int i_Buckling_Loads = 0;  // at most kMaxBucklingLoads
    double BucklingHeadShear = 0.0;
    double BucklingHeadMoment = 0.0;
    double BucklingHeadSlope = 0.0;  // radians
    double BucklingRotationalStiffness = 0.0;
    double BucklingMaxCompression = 0.0;  // the buckling analysis may lower it to the axial capacity

    // Load case 1's two condition values and axial load, copied by the driver
    // around the stiffness-matrix analysis; not read from the input file.
    double KmatrixRefCondition1 = 0.0;
    double KmatrixRefCondition2 = 0.0;
    double KmatrixRefAxial = 0.0;
    // Set by the driver with them: the run has no load case (in an LRFD run,
    // no combination), so slot 1 holds no case's loads.
    bool b_Kmatrix_Without_Load_Cases = false;

    // The input data file held the block of each analysis with its analysis
    // asked for, whatever counts it gave.
    bool b_Kmatrix_Data_Read = false;
    bool b_Pushover_Data_Read = false;
    bool b_Buckling_Data_Read = false;
};

inline constinit SpecialAnalysisControlsRecord SpecialAnalysisControls;

// Thrust of buckling trial k of N rising evenly to max_load: (k - 1) max_load
// / (N - 1). The last trial takes the maximum itself (the quotient can miss
// it by a unit in the last place, which would change the capacity line of
// the report), and a single trial is the trial at zero thrust (the quotient
// would be 0 / 0). The section stage computes its tables at these thrusts
// when no load case gives one, so both must take the same numbers.
inline double Buckling_Trial_Thrust(int k, int N, double max_load) {
    if (N == 1) return 0.0;
    if (k == N) return max_load;
    return (k - 1) * max_load / (N - 1);
}

}  // namespace tovak

#endif
