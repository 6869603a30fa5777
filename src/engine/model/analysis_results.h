/*
** AnalysisResults: what the lateral analysis computes beyond the node arrays:
** the node last computed, the maxima of the current solution, the results per
** load case and the maxima per load case and pile section. Zero when the
** engine is loaded; never cleared as a whole: each field keeps its value until
** its writer overwrites it, also from one run to the next in one process.
**
** Writers: the node results (MNodeCur, VNodeCur, SNodeCur, SHeadComputed,
** StressNodeCur, StressMax), the load-case report (the rest; it and the run
** driver also clear StressMax), and the analysis modes (their own result
** tables).
*/
#ifndef TOVAK_ENGINE_MODEL_ANALYSIS_RESULTS_H
#define TOVAK_ENGINE_MODEL_ANALYSIS_RESULTS_H

#include "engine/model/one_based.h"
#include "engine/model/pile_head_load_cases.h"

namespace tovak {

inline constexpr int kMaxResultSections = 20;
inline constexpr int kMaxPushoverSteps = 200;
inline constexpr int kMaxBucklingRows = 104;
inline constexpr int kMaxLengthStudyRows = 100;

using CaseArray = Table<double, kMaxLoadCaseSlots>;
using CaseSectionTable = Table2<double, kMaxResultSections, kMaxLoadCases>;

struct AnalysisResultsRecord {
    // The node last computed by the node results.
    double MNodeCur = 0.0;
    double VNodeCur = 0.0;
    double SNodeCur = 0.0;
    double SHeadComputed = 0.0;  // computed pile-head slope of the current solution
    double StressNodeCur = 0.0;  // combined axial and bending stress
    double StressMax = 0.0;      // stress of largest magnitude, sign kept
    double PNodeCur = 0.0;       // soil reaction of the node last reported
    // Maxima of the current case by magnitude, sign kept, with their node depths.
    double MMax = 0.0;
    double XMMax = 0.0;
    double VMax = 0.0;
    double XVMax = 0.0;
    // Per load case (or step) k.
    CaseArray YTopCase;   // pile-head deflection
    CaseArray SHeadCase;  // computed pile-head slope
    CaseArray MMaxCase;
    CaseArray VMaxCase;
    CaseArray XMMaxCase;
    CaseArray XVMaxCase;
    CaseArray VTopCase;   // computed shear at node 1
    // Largest magnitude among the nodes of section s in case k, sign kept; only ever grows.
    CaseSectionTable MMaxCaseSection;  // (section, case)
    CaseSectionTable VMaxCaseSection;
    Table2<int, kMaxResultSections, kMaxLoadCases> i_NodeMMax;
    Table2<int, kMaxResultSections, kMaxLoadCases> i_NodeVMax;
    // Captured at node 1 by the load-case report for every case or step k; the
    // stiffness-matrix tables read them.
    CaseArray HeadSlopeOfCase;       // theta(k), the computed head slope
    CaseArray HeadShearOfCase;       // V(k)
    CaseArray HeadMomentOfCase;      // M(k)
    CaseArray HeadDeflectionOfCase;  // y(k)

    // Pushover, per step (free-head steps first with fixity 2).
    int i_Free_Head_Steps = 0;
    int i_Fixed_Head_Steps = 0;
    Table<double, kMaxPushoverSteps> YTopPushover;
    Table<double, kMaxPushoverSteps> HeadShearPushover;
    Table<double, kMaxPushoverSteps> MaxMomentPushover;   // largest magnitude
    Table<double, kMaxPushoverSteps> MaxShearPushover;    // largest magnitude
    Table<double, kMaxPushoverSteps> XMaxMomentPushover;  // its depth; the deeper node on ties
    Table<double, kMaxPushoverSteps> XMaxShearPushover;

    // Buckling, per recorded trial; extremes along the pile with their signs.
    Table<double, kMaxBucklingRows> BucklingThrust;
    Table<double, kMaxBucklingRows> YTopBuckling;
    Table<double, kMaxBucklingRows> MaxMomentBuckling;
    Table<double, kMaxBucklingRows> MaxShearBuckling;
    double BucklingCapacity = 0.0;
    double BucklingFitA = 0.0;  // thrust = x / (b + a x), x = y - y(1)
    double BucklingFitB = 0.0;

    // Deflection versus pile length: points of the study of each case, and
    // the points of the last study.
    Table<int, kMaxLoadCaseSlots> i_Length_Study_Points;
    Table<double, kMaxLengthStudyRows> XTrialLength;
    Table<double, kMaxLengthStudyRows> YTopLengthStudy;
    Table<double, kMaxLengthStudyRows> MaxMomentLengthStudy;  // signed
    Table<double, kMaxLengthStudyRows> MaxShearLengthStudy;   // signed
};

inline constinit AnalysisResultsRecord AnalysisResults;

}  // namespace tovak

#endif
