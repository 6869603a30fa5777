/*
** Input-data error 89: a section the run needs that no reader read, or one
** that gives the run nothing to compute.
**
** The check stands between the reading of the whole file and the echo, so
** that the options are known and no echo check reports what follows from a
** missing section instead (a pile of 0 property points, a soil profile
** whose bottom lies at 0). Whether the file held a section is what the
** keyword loop recorded of this call's keyword lines (KeywordLines), never a
** count a reader stored: SECTIONS, LOADING and the data of the three
** analyses accept a count of 0, and then the block says what the section
** gives instead of calling it missing. The data of an analysis, and the
** printed p-y depths, count only when read under their option: their
** readers mark that.
*/
#include "input/check_required_sections.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_errors.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "input/keywords.h"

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

// The data section that an option's YES asks for.
struct AskedData {
    std::string_view option;   // the OPTIONS word that asks for it
    std::string_view wanted;   // what the option asks for, as the block names it
    std::string_view keyword;  // the section
    std::string_view entry;    // the noun of the section's count, singular
    std::string_view nothing;  // what a count below 1 leaves, the block's second line
    bool after_options;        // the section is read only after the option
    std::string_view or_else;  // the other solution: the option set NO, and what else that needs
};

// The data section of `d`: missing (`read` false), or giving `count` (< 1)
// entries.
bool Check_Asked_Data(bool asked, bool read, int count, const AskedData& d) {
    const std::string kw(d.keyword);
    if (!asked) return true;
    if (!read) {
        Stop_Required_Section({"Problem:  " + std::string(d.option) + " YES asks for the " + std::string(d.wanted) +
                                   ", and the input",
                               "          data file holds no " + kw + " section" +
                                   (d.after_options ? " after OPTIONS." : ".")},
                              {"Solution: Add the " + kw + " section" +
                                   (d.after_options ? " after OPTIONS," : " to the input data file,"),
                               "          or set " + std::string(d.option) + " NO."});
        return false;
    }
    if (count >= 1) return true;
    Stop_Required_Section({"Problem:  " + kw + " gives " + std::to_string(count) + " " + std::string(d.entry) + "s:",
                           "          " + std::string(d.nothing)},
                          {"Solution: Give at least one " + std::string(d.entry) + " in " + kw + ",",
                           "          or " + std::string(d.or_else)});
    return false;
}

// The data section `keyword` of an analysis that `option` YES asks for
// (`analysis` as the block names it), giving its `step`s.
bool Check_Analysis_Data(bool asked, bool read, int count, std::string_view option, std::string_view analysis,
                         std::string_view keyword, std::string_view step) {
    const std::string nothing = "the " + std::string(analysis) + " would compute nothing.";
    const std::string or_else = "set " + std::string(option) + " NO.";
    return Check_Asked_Data(asked, read, count, {option, analysis, keyword, step, nothing, true, or_else});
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

// Whether the run has a load case (a load combination in an LRFD run):
// where the checks above let a run without one go on, it computes only the
// analyses that need none.
bool Has_Load_Cases() {
    if (RunOptions.b_UseLRFD) return LrfdTables.i_Number_of_LRFD_Combinations > 0;
    return Keyword_Met(kLoadingKeyword) && PileHeadLoadCases.i_Number_of_Load_Cases >= 1;
}

bool Check_Load_Cases() {
    const CasesNeeded need = Load_Cases_Needed();
    if (RunOptions.b_UseLRFD) return Check_Lrfd_Sections(need);
    if (need == CasesNeeded::No) return true;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (!Keyword_Met(kLoadingKeyword)) {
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

// The options that ask for data of a lateral run: soil movements, the
// tip-shear curve, the depths of printed p-y curves. A run that reads the
// option and not its data would echo what it does not apply.
bool Check_Option_Data() {
    const RunOptionsRecord& o = RunOptions;
    const int movements = SoilMovementProfile.i_Soil_Movement_Points;
    // The reader refuses a profile of fewer than two points.
    if (!Check_Asked_Data(o.b_UseSoilMovement, movements >= 2, movements,
                          {"UseSoilMovement", "lateral soil movements", "SOIL MOVEMENTS", "movement point",
                           "no soil movement would load the pile.", true, "set UseSoilMovement NO."}))
        return false;
    if (!Check_Asked_Data(o.b_UseTipShear, Keyword_Met(kTipShearKeyword), TipShearCurve.i_Tip_Shear_Points,
                          {"UseTipShear", "tip shear resistance", "TIP SHEAR", "curve point",
                           "the pile tip would have no shear resistance.", false, "set UseTipShear NO."}))
        return false;
    return Check_Asked_Data(o.i_PrintPYCurves != 0, PyOutputDepths.b_Depths_Read, PyOutputDepths.i_Number_of_PY_Depths,
                            {"PrintPYCurves", "printed p-y curves", "DEPTHS OF PRINTED P-Y CURVES", "depth",
                             "no p-y curve would be printed.", true,
                             "set PrintPYCurves NO and leave the section out."});
}

// The p-y curves are printed with the results of load case 1, from the
// state of the soil that its iterations leave; the analyses that run without
// load cases print none.
bool Check_Printed_Curves_Have_A_Case() {
    if (RunOptions.i_PrintPYCurves == 0 || Has_Load_Cases()) return true;
    const bool lrfd = RunOptions.b_UseLRFD;
    const std::string holds = lrfd ? "          no LRFD LOADS and no LRFD FACTORS AND CASES section."
                              : Keyword_Met(kLoadingKeyword)
                                  ? "          a LOADING section of " +
                                        std::to_string(PileHeadLoadCases.i_Number_of_Load_Cases) + " load cases."
                                  : "          no LOADING section.";
    Stop_Required_Section({"Problem:  PrintPYCurves YES asks for the p-y curves printed with the results of",
                           "          load case 1, and this run has no load case: the input data file holds",
                           holds},
                          {lrfd ? "Solution: Add the LRFD LOADS and LRFD FACTORS AND CASES sections,"
                                : "Solution: Give at least one load case in LOADING,",
                           "          or set PrintPYCurves NO and leave out DEPTHS OF PRINTED P-Y CURVES."});
    return false;
}

// The multiplier lookups interpolate between two depths of the profile and
// apply 1.0 to a profile of one: a GROUPEFF of one point would be echoed as
// modifying the p-y curves and modify none.
bool Check_Modifier_Profile() {
    const PyModifierProfileRecord& m = PyModifierProfile;
    if (!m.b_Points_From_GROUPEFF || m.i_Modifier_Points != 1) return true;
    Stop_Required_Section({"Problem:  GROUPEFF gives 1 depth: a profile of p-y modifiers takes at least",
                           "          two depths, and one would modify no p-y curve."},
                          {"Solution: Give at least two depths in GROUPEFF, the first at the ground",
                           "          surface, or leave out the GROUPEFF section."});
    return false;
}

// Stops a bending-stiffness-only run whose pile section `section` has no
// thrust to be computed at, naming what the file gives instead.
// `user_section` is the section of user-entered curves, of none, whose
// curves replaced the thrusts (0 when no such section did).
void Stop_Without_Thrusts(int section, int user_section) {
    const std::string tail = "a bending-stiffness-only run has no axial thrust to compute";
    const std::string at = user_section > 0 || section > 1
                               ? "          pile section " + std::to_string(section) + " at."
                               : "          the sections at.";
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (user_section > 0) {
        const std::string user = std::to_string(user_section);
        Stop_Required_Section({"Problem:  Pile section " + user + " of user-entered curves gives 0 curves, and the",
                               "          sections after it take their thrusts from its curves: a",
                               "          bending-stiffness-only run has no axial thrust to compute", at},
                              {"Solution: Give at least one curve of pile section " + user + " in SECTIONS."});
    } else if (RunOptions.b_UseLRFD) {
        Stop_Required_Section({"Problem:  The input data file holds no LRFD FACTORS AND CASES section: a",
                               "          bending-stiffness-only LRFD run has no factored axial thrust to compute",
                               at},
                              {"Solution: Add the LRFD LOADS and LRFD FACTORS AND CASES sections",
                               "          to the input data file."});
    } else if (Keyword_Met(kLoadingKeyword)) {
        // AXIAL THRUST LOADS gives at least one thrust: without any, LOADING
        // came last.
        Stop_Required_Section({"Problem:  The LOADING section gives " + std::to_string(c.i_Number_of_Load_Cases) +
                                   " load cases:",
                               "          " + tail, at},
                              {"Solution: Give at least one load case in LOADING, or the thrusts in an",
                               "          AXIAL THRUST LOADS section after it."});
    } else {
        Stop_Required_Section({"Problem:  The input data file holds no AXIAL THRUST LOADS section and no LOADING",
                               "          section: " + tail, at},
                              {"Solution: Add the AXIAL THRUST LOADS section to the input data file."});
    }
}

// A bending-stiffness-only run computes every section at the thrusts of
// AXIAL THRUST LOADS or LOADING (of the load combinations in an LRFD run):
// a section computed from its cross-section gets a moment-curvature table,
// an elastic or elastic-plastic one its curve, for each. A section of
// user-entered curves takes the thrusts of its own curves, and outside LRFD
// it leaves them to the sections after it. A section that would get no
// thrust would get no table or curve: the run stops naming what the file
// lacks.
bool Check_Thrusts() {
    const bool lrfd = RunOptions.b_UseLRFD;
    bool thrusts = lrfd ? LrfdTables.i_Number_of_LRFD_Combinations > 0 : AxialThrustList.i_Number_of_Thrusts > 0;
    int user_section = 0;  // the section of user curves that left none
    const int n = std::min(PileSectionTable.i_Number_of_Sections, kMaxSections);
    for (int k = 1; k <= n; ++k) {
        const PileSectionRecord& sec = PileSectionTable.Section(k);
        if (sec.i_Section_Type_Input == kUserCurvesSection) {
            if (!lrfd) {
                thrusts = sec.i_User_Curve_Thrusts >= 1;
                user_section = thrusts ? 0 : k;
            }
            continue;
        }
        if (thrusts) continue;
        Stop_Without_Thrusts(k, user_section);
        return false;
    }
    return true;
}

}  // namespace

bool Check_Required_Sections() {
    // Without OPTIONS the run has no units, analysis type or limits: every
    // later check and block would report what the missing switches leave (a
    // pile of 0 increments), not the missing section.
    if (!Check_Present(Keyword_Met(kOptionsKeyword), "OPTIONS",
                       "the run has no system of units, no analysis options and no limits"))
        return false;
    if (!Check_Present(Keyword_Met(kSectionsKeyword), "SECTIONS", "the run has no pile")) return false;
    // A bending-stiffness-only run reads no soil: the options about soil
    // data ask it for nothing.
    if (RunOptions.i_Analysis_Type == kAnalysisEIOnly) return Check_Thrusts();
    if (!Check_Present(Keyword_Met(kSoilLayersKeyword), "SOIL LAYERS", "the pile stands in no soil")) return false;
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
    return Check_Load_Cases() && Check_Option_Data() && Check_Printed_Curves_Have_A_Case() &&
           Check_Modifier_Profile();
}

}  // namespace tovak
