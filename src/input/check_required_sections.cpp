/*
** Input-data error 89: a section the run needs that no reader read, or one
** that gives the run nothing to compute.
**
** The check stands between the reading of the whole file and the echo, so
** that the options are known and no echo check reports what follows from a
** missing section instead (a pile of 0 property points, a soil profile
** whose bottom lies at 0). Whether a section was read is what its reader
** recorded in this call, never a count it stored: SECTIONS, LOADING and the
** data of the three analyses accept a count of 0, and then the block says
** what the section gives instead of calling it missing.
*/
#include "input/check_required_sections.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_errors.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"

namespace tovak {
namespace {

// FOUNDATION STIFFNESS method that takes its maxima from load case 1's results.
constexpr int kKmatrixDisplacementsOfCase1 = 1;

// Writes the block of error 89 and stops the run: the Problem lines, then
// the Solution lines.
void Stop_Required_Section(std::vector<std::string> problem, std::vector<std::string> solution) {
    std::vector<std::string_view> lines(problem.begin(), problem.end());
    lines.insert(lines.end(), solution.begin(), solution.end());
    Stop_Input_Error(kInputErrorMissingSection, lines);
}

// The data section `keyword` of an analysis that `option` YES asks for
// (`analysis` as the block names it): missing, or giving `count` (< 1) of
// its `step` (the count's noun, singular).
bool Check_Analysis_Data(bool asked, bool read, int count, std::string_view option, std::string_view analysis,
                         std::string_view keyword, std::string_view step) {
    const std::string kw(keyword);
    const std::string opt(option);
    if (!asked) return true;
    if (!read) {
        Stop_Required_Section({"Problem:  " + opt + " YES asks for the " + std::string(analysis) + ", and the input",
                               "          data file holds no " + kw + " section after OPTIONS."},
                              {"Solution: Add the " + kw + " section after OPTIONS,",
                               "          or set " + opt + " NO."});
        return false;
    }
    if (count >= 1) return true;
    Stop_Required_Section({"Problem:  " + kw + " gives " + std::to_string(count) + " " + std::string(step) + "s:",
                           "          the " + std::string(analysis) + " would compute nothing."},
                          {"Solution: Give at least one " + std::string(step) + " in " + kw + ",",
                           "          or set " + opt + " NO."});
    return false;
}

// Why a lateral run needs load cases.
enum class CasesNeeded {
    No,           // an analysis that runs without them is asked for
    ForAnything,  // no such analysis: without them the run computes nothing
    ForKmatrix,   // the stiffness matrix by method 1 takes its maxima from load case 1
};

CasesNeeded Load_Cases_Needed() {
    const RunOptionsRecord& o = RunOptions;
    if (o.ib_ComputeKmatrix_1T0F && SpecialAnalysisControls.i_Kmatrix_Method == kKmatrixDisplacementsOfCase1)
        return CasesNeeded::ForKmatrix;
    if (!o.ib_ComputeKmatrix_1T0F && !o.b_ComputePushover && !o.b_ComputePileBuckling) return CasesNeeded::ForAnything;
    return CasesNeeded::No;
}

// The Problem lines of missing or empty load cases: `what` (the first
// line's text), then why the run needs them.
std::vector<std::string> Cases_Problem(const std::string& what, CasesNeeded need) {
    if (need == CasesNeeded::ForKmatrix)
        return {"Problem:  " + what + ",",
                "          and method 1 of FOUNDATION STIFFNESS takes the maxima of the stiffness",
                "          matrix from the results of load case 1."};
    return {"Problem:  " + what + ",",
            "          and the options ask for no analysis that runs without load cases",
            "          (ComputeKmatrix, ComputePushover, ComputePileBuckling): the run would",
            "          compute nothing."};
}

// An LRFD run: its load cases are the combinations of LRFD FACTORS AND
// CASES, factoring the loads of LRFD LOADS; each reader refuses a count
// below 1, so a count above 0 is a section read.
bool Check_Lrfd_Sections(CasesNeeded need) {
    const bool loads = LrfdTables.i_Number_of_LRFD_Loads > 0;
    const bool combinations = LrfdTables.i_Number_of_LRFD_Combinations > 0;
    if (loads && combinations) return true;
    if (loads || combinations) {
        const std::string given = loads ? "LRFD LOADS" : "LRFD FACTORS AND CASES";
        const std::string absent = loads ? "LRFD FACTORS AND CASES" : "LRFD LOADS";
        Stop_Required_Section({"Problem:  The input data file holds " + given + " and no " + absent,
                               loads ? "          section: its loads would form no load combination of the run."
                                     : "          section: the load combinations of the run would factor no loads."},
                              {"Solution: Add the " + absent + " section to the input data file."});
        return false;
    }
    if (need == CasesNeeded::No) return true;
    Stop_Required_Section(Cases_Problem("This LRFD run has no LRFD LOADS and no LRFD FACTORS AND CASES section", need),
                          {"Solution: Add the LRFD LOADS and LRFD FACTORS AND CASES sections",
                           "          to the input data file."});
    return false;
}

bool Check_Load_Cases() {
    const CasesNeeded need = Load_Cases_Needed();
    if (RunOptions.b_UseLRFD) return Check_Lrfd_Sections(need);
    if (need == CasesNeeded::No) return true;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (!c.b_Loading_Read) {
        Stop_Required_Section(Cases_Problem("The input data file holds no LOADING section", need),
                              {"Solution: Add the LOADING section with the load cases to the input data file."});
        return false;
    }
    if (c.i_Number_of_Load_Cases >= 1) return true;
    Stop_Required_Section(
        Cases_Problem("The LOADING section gives " + std::to_string(c.i_Number_of_Load_Cases) + " load cases", need),
        {"Solution: Give at least one load case in LOADING."});
    return false;
}

// A section every run of its kind needs, named `keyword`; `what` says what
// the run lacks without it.
bool Check_Present(bool read, std::string_view keyword, std::string_view what) {
    if (read) return true;
    const std::string kw(keyword);
    Stop_Required_Section({"Problem:  The input data file holds no " + kw + " section: " + std::string(what) + "."},
                          {"Solution: Add the " + kw + " section to the input data file."});
    return false;
}

// Whether a section of the pile is computed from its cross-section at the
// axial thrusts (an elastic, elastic-plastic or user-curve section is not).
bool Computes_A_Section() {
    const int n = std::min(PileSectionTable.i_Number_of_Sections, kMaxSections);
    for (int k = 1; k <= n; ++k) {
        const int type = PileSectionTable.Section(k).i_Section_Type_Input;
        if (type != kElasticSection && type != kElasticPlasticSection && type != kUserCurvesSection) return true;
    }
    return false;
}

// A bending-stiffness-only run takes its thrusts from AXIAL THRUST LOADS or
// LOADING; with neither, a section computed from its cross-section would get
// no moment-curvature table at all.
bool Check_Thrusts() {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (c.b_Thrusts_Read || c.b_Loading_Read || !Computes_A_Section()) return true;
    Stop_Required_Section({"Problem:  The input data file holds no AXIAL THRUST LOADS section and no LOADING",
                           "          section: a bending-stiffness-only run has no axial thrust to compute",
                           "          the sections at."},
                          {"Solution: Add the AXIAL THRUST LOADS section to the input data file."});
    return false;
}

}  // namespace

bool Check_Required_Sections() {
    if (!Check_Present(PileSectionTable.b_Read_This_Run, "SECTIONS", "the run has no pile")) return false;
    if (RunOptions.i_Analysis_Type == kAnalysisEIOnly) return Check_Thrusts();
    if (!Check_Present(SoilLayerTable.b_Read_This_Run, "SOIL LAYERS", "the pile stands in no soil")) return false;
    const RunOptionsRecord& o = RunOptions;
    const SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    if (!Check_Analysis_Data(o.ib_ComputeKmatrix_1T0F, s.b_Kmatrix_Data_Read, s.i_Kmatrix_Points, "ComputeKmatrix",
                             "pile-head stiffness matrix", "FOUNDATION STIFFNESS", "stiffness step"))
        return false;
    if (!Check_Analysis_Data(o.b_ComputePushover, s.b_Pushover_Data_Read, s.i_Pushover_Points, "ComputePushover",
                             "pushover analysis", "PILE PUSHOVER ANALYSIS DATA", "pushover deflection"))
        return false;
    if (!Check_Analysis_Data(o.b_ComputePileBuckling, s.b_Buckling_Data_Read, s.i_Buckling_Loads,
                             "ComputePileBuckling", "buckling analysis", "PILE BUCKLING ANALYSIS DATA",
                             "trial load"))
        return false;
    return Check_Load_Cases();
}

}  // namespace tovak
