/*
** SpecialAnalysisControls: control data of the pile-head stiffness matrix,
** the pushover analysis and the buckling analysis.
*/
#ifndef TOVAK_MODEL_SPECIAL_ANALYSIS_CONTROLS_H
#define TOVAK_MODEL_SPECIAL_ANALYSIS_CONTROLS_H

namespace tovak {

struct SpecialAnalysisControlsRecord {
    // Load case 1's two condition values and axial load, copied by the driver
    // around the stiffness-matrix analysis; not read from the input file.
    double KmatrixRefCondition1 = 0.0;
    double KmatrixRefCondition2 = 0.0;
    double KmatrixRefAxial = 0.0;
};

inline SpecialAnalysisControlsRecord SpecialAnalysisControls;

}  // namespace tovak

#endif
