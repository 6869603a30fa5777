/*
** AnalysisResults: what the lateral analysis computes beyond the node arrays:
** the node last computed, the maxima of the current solution, the results per
** load case and the maxima per load case and pile section.
*/
#ifndef TOVAK_MODEL_ANALYSIS_RESULTS_H
#define TOVAK_MODEL_ANALYSIS_RESULTS_H

#include "engine/model/one_based.h"
#include "engine/model/pile_head_load_cases.h"

namespace tovak {

inline constexpr int kMaxResultSections = 20;

using CaseArray = Table<double, kMaxLoadCaseSlots>;
using CaseSectionTable = Table2<double, kMaxResultSections, kMaxLoadCases>;

struct AnalysisResultsRecord {
    double MNodeCur = 0.0;
    double VNodeCur = 0.0;
    double SNodeCur = 0.0;
    double SHeadComputed = 0.0;
    double StressNodeCur = 0.0;
    double StressMax = 0.0;
    double PNodeCur = 0.0;
    double MMax = 0.0;
    double XMMax = 0.0;
    double VMax = 0.0;
    double XVMax = 0.0;
    CaseArray YTopCase;
    CaseArray SHeadCase;
    CaseArray MMaxCase;
    CaseArray VMaxCase;
    CaseArray XMMaxCase;
    CaseArray XVMaxCase;
    CaseArray VTopCase;
    CaseSectionTable MMaxCaseSection;  // (section, case)
    CaseSectionTable VMaxCaseSection;
    Table2<int, kMaxResultSections, kMaxLoadCases> i_NodeMMax;
    Table2<int, kMaxResultSections, kMaxLoadCases> i_NodeVMax;
};

inline AnalysisResultsRecord AnalysisResults;

}  // namespace tovak

#endif
