/*
** The load-case loop: per case the nodes, loads and soil springs are set up,
** then the pile is solved and the springs and bending stiffness updated until
** the largest change of deflection is within the tolerance (after at least six
** iterations). Run-time errors 9 (excess deflection), 10 (no convergence),
** 28 (a deflection that is not a number), 29 (a layer without a node) and 52
** (an axial thrust above the buckling load).
*/
#include "run/load_case_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "analysis/solve_load_step.h"
#include "engine/error_stop.h"
#include "engine/model/analysis_results.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/unit_labels.h"
#include "engine/pile_properties.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/run_messages.h"
#include "engine/warning_log.h"
#include "soil/node_layers.h"
#include "soil/py/printed_curves.h"

namespace tovak {
namespace {

// Advice limits of run-time error 10, single-precision values widened.
const double kAdviceLimitUS = static_cast<double>(0.0001f);
const double kAdviceLimitSI = static_cast<double>(0.00000254f);

// The pile-head condition of case k: for an LRFD combination always shear
// and moment, with the combination's factored values.
LoadStep Case_Step(int k) {
    if (RunOptions.b_UseLRFD)
        return {.head_type = kHeadShearMoment,
                .condition1 = LrfdTables.HFactored(k),
                .condition2 = LrfdTables.MFactored(k),
                .axial = LrfdTables.VFactored(k),
                .number = k};
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    return {.head_type = c.i_Load_Type(k),
            .condition1 = c.LoadCondition1(k),
            .condition2 = c.LoadCondition2(k),
            .axial = c.LoadAxialThrust(k),
            .number = k};
}

void Stop_Not_A_Number(int it) {
    if (!std::isfinite(PileNodes.YNode(1)))
        Write_Layout(Report, "('**** Runtime Error No. 28 ****',/,/,'Top deflection is Not-A-Number after iteration ',I0)",
                     it);
    else
        Write_Layout(Report,
                     "('**** Runtime Error No. 28 ****',/,/,'Maximum change in deflection is Not-A-Number after "
                     "iteration ',I0)",
                     it);
    RunStatus.i_Error_Status = 228;
}

void Stop_Excess_Deflection() {
    const double y = PileNodes.YNode(1), limit = RunOptions.MaxAllowableDeflection;
    const FixedText<3>& label = UnitLabels.LengthLabel;
    Write_Layout(Report,
                 "(/,/,'**** Runtime Error No. 9 ****',/,/,'An error in the analysis was detected by the program.  ',/,/,"
                 "'Problem:  The computed deflection is larger than the specified excess deflection limit.',/,/,"
                 "'The computed deflection of the pile head is ',ES12.4,' ',A3,/,/,"
                 "'The specified excess deflection limit is    ',ES12.4,' ',A3,/,/,"
                 "'This error may be due to overloading the pile or bad input data.',/,/,/,"
                 "'Solution:  Please check input values for pile loading and soil properties for accuracy ',/,/,"
                 "'and/or increase the diameter and/or length of the pile if necessary.',/)",
                 y, label, limit, label);
    Write_Layout(Message,
                 "(/,/,'**** Runtime Error No. 9 ****',/,/,'An error in the analysis was detected by the program.  ',/,/,"
                 "'Problem:  The computed deflection is larger than the specified excess deflection limit.',/,/,"
                 "'The computed deflection of the pile head is ',ES12.4,' ',A3,/,"
                 "'The specified excess deflection limit is    ',ES12.4,' ',A3,/,/,"
                 "'This error may be due to overloading the pile or bad input data.',/,/,"
                 "'Solution:  Please check input values for pile loading and soil properties for accuracy ',/,/,"
                 "'and/or increase the diameter and/or length of the pile if necessary.',/)",
                 y, label, limit, label);
    Stop_With_Error_Code("RUN00009", 209);
}

void Write_Tolerance_Block(bool si, double D, std::string_view label, bool estimate_unknown) {
    Write_Layout(Report, "('The current value for convergence tolerance is less than the recommended upper limit of ')");
    if (si)
        Write_Layout(Report,
                     "('0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ')");
    else
        Write_Layout(Report,
                     "('0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ')");
    Write_Layout(Report, "('greater than ',ES12.4,' ',A,'.',/)", D, label);
    if (!si)
        Write_Layout(Report, "('It is recommended that the convergence tolerance not be raised above 0.0001 inches.',/)");
    else if (estimate_unknown)
        Write_Layout(Report, "('It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.',/)");
    else
        Write_Layout(Report,
                     "('It is recommended that the convergence tolerance not be raised above 0.00000254 meters.',/)");
}

// Run-time error 52: a case whose axial thrust lies above the buckling load
// of the pile converges to an equilibrium that is not stable (the head
// moving against the load); it is not reported as a result.
void Stop_Above_Buckling_Load(int k) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 52 ****',/,/,"
                     "'Problem:  The axial thrust of load case ',I0,' lies above the buckling load of the pile.',/,"
                     "'          The pile has no stable deflected shape under this loading, so no results',/,"
                     "'          are reported for it.',/,/,"
                     "'Solution: Reduce the axial thrust of the load case, or run the pile buckling analysis',/,"
                     "'          (ComputePileBuckling YES) to estimate the buckling load of the pile.',/)",
                     k);
    Stop_With_Error_Code("RUN00052", 252);
}

// Run-time error 10: the convergence report and its recommendations.
void Stop_No_Convergence() {
    const double D = PileNodes.dYmax, T = RunOptions.ConvergenceTolerance, dD = PileNodes.DeltadYmax;
    const int N = RunOptions.i_Max_Iterations;
    const std::string label(UnitLabels.LengthLabel.trimmed());
    Write_Layout(Report,
                 "(/,/,36('-'),/,'  ****  Runtime Error No. 10  ****  ',/,36('-'),/,/,"
                 "'The analysis failed to converge within the limit of ',I0,' iterations.',/,/,"
                 "'Maximum change in nodal deflections                      = ',ES12.4,' ',A,/,/,"
                 "'Maximum change in nodal deflections from prior iteration = ',ES12.4,' ',A,/,/,"
                 "'Specified convergence tolerance on nodal deflections     = ',ES12.4,' ',A,/,/,/,"
                 "77('-'),/,'         Analysis of Convergence Performance and Recommendations for         ',/,"
                 "'         Modification of Iterations Limit and Convergence Tolerance          ',/,77('-'),/,/,"
                 "'The following recommendations are made on the basis of an analysis of ',/,"
                 "'convergence performancefor the last analysis. ',/)",
                 N, D, label, dD, label, T, label);

    const bool us = US(), si = SI();
    const double E = std::fabs(N + (D - T) / dD);
    if (std::isnan(E)) {
        Write_Layout(Report,
                     "('The estimated number of iterations needed to obtain a solution cannot be computed.',/,"
                     "'for the current convergence limit values.',/)");
        if (us && T < kAdviceLimitUS && D < kAdviceLimitUS) Write_Tolerance_Block(false, D, label, true);
        if (si && T < kAdviceLimitSI && D < kAdviceLimitSI) Write_Tolerance_Block(true, D, label, true);
    } else {
        // An estimate too large for a whole number (a change of deflection that
        // no longer changes) is shown as asterisks and counts as above 1000.
        const bool representable = E < 9.0e18;
        const std::int64_t e = representable ? static_cast<std::int64_t>(E) : INT64_MAX;
        const std::string shown = representable ? Format_Integer(e, 0) : std::string(10, '*');
        Write_Layout(Report,
                     "('The estimated number of iterations needed to obtain a solution for the current convergence ',/,"
                     "'tolerance value is ',A,' iterations.',/)",
                     shown);
        if (us || si) {
            const double lim = us ? kAdviceLimitUS : kAdviceLimitSI;
            if (T < lim) {
                if (e < 1000)
                    Write_Layout(Report,
                                 "('A solution may be possible by increasing the maximum number of iterations to above "
                                 "this value.')");
                else if (e > 1000) {
                    if (si)
                        Write_Layout(Report, "('The estimated number of iterations required to obtain a solution is "
                                             "greater than 1,000, so a ')");
                    else
                        Write_Layout(Report, "('The estimated number of iterations required to obtain a solution is "
                                             "greater than 1000, so a ')");
                    Write_Layout(Report,
                                 "('solution can only be obtained if the convergence tolerance is increased in value.',/)");
                }
                if (D < lim) Write_Tolerance_Block(si, D, label, false);
            }
            if (D >= lim) {
                if (e < 1000 && N < 1000)
                    Write_Layout(Report,
                                 "('The analysis of convergence performance found that it is not likely that a ',/,"
                                 "'solution can be obtained by changing the solution criteria for this problem. ',/,"
                                 "'However, the maximum number of iterations is less than 1000, so a solution ',/,"
                                 "'may be obtained by raising the maximum number of iterations to 1000.',/)");
                else if (N >= 1000 || e > 1000)
                    Write_Layout(Report,
                                 "('The analysis of convergence performance found that it is not possible to obtain a ',/,"
                                 "'solution by changing the solution criteria for this problem. This indicates that  ',/,"
                                 "'the pile is loaded above its structural and/or geotechnical capacity.')");
            }
        }
    }
    Stop_With_Error_Code("RUN00010", 210);
}

// What follows the iterations of a case: the printed p-y curves after the
// first case, the case report and the length study. False when the run stops.
bool Report_Case(int k, int iterations, int& kept_print_switch) {
    if (k == 1) {
        RunOptions.i_PrintPYCurves = kept_print_switch;
        if (RunOptions.i_PrintPYCurves != 0) {
            Print_PY_Curves_At_Specified_Depths();
            if (Error_Stop()) return false;
            RunOptions.i_PrintPYCurves = 0;
        } else {
            Write_Plot_Record_6_Zero();
        }
    }
    RunStatus.b_Kmatrix_Run = false;
    if (k <= kMaxLoadCases)
        for (int s = 1; s <= kMaxResultSections; ++s) AnalysisResults.MMaxCaseSection(s, k) = 0.0;
    Print_Computed_Values_For_Load_Case(k, iterations);
    Check_Load_Case_Balance(k);
    if (!RunOptions.b_UseLRFD) {
        if (PileHeadLoadCases.b_Compute_Length_Study(k)) {
            Message_Length_Study(k);
            Compute_Deflection_vs_Pile_Length(k);
            if (Error_Stop()) return false;
        } else {
            Write_Plot_Record_11_Zero(k, false);
        }
    } else {
        Write_Plot_Record_11_Zero(k, true);
    }
    Message_Case_Completed(k);
    return true;
}

// One load case from set-up to report. False when the run stops.
bool Analyze_Load_Case(int k, double pile_length, int& kept_print_switch) {
    PileNodesRecord& p = PileNodes;
    const int n = p.i_Number_of_Nodes;
    RunStatus.i_Current_Load_Case = k;
    p.XPileLength = pile_length;
    p.HIncrement = pile_length / RunOptions.i_Pile_Increments;
    Set_Step_Nodes(NodeLoads::Distributed);
    Assign_Step_Nodes();
    Message_Load_Case_Start(k);
    Clear_Warning_Counts();
    Clear_Step_Deflections();
    if (RunOptions.b_UseLRFD) {
        for (int i = 1; i <= kNodeSlots; ++i) p.QLoadNode(i) = 0.0;
        for (int i = 1; i <= n; ++i) p.QLoadNode(i) = fn_Factored_DistLoad_at_Node(i, k);
    }
    if (!Preset_Soil_Moduli()) return false;
    // An error of the initial pass (a layer without a node) stops the run at
    // the test after the stiffness update.
    Compute_PY_All_Layers(1);
    const LoadStep step = Case_Step(k);
    Set_Step_Head_Condition(step);
    if (!Update_Stiffness_For_Thrust()) return false;

    const StepResult r = Iterate_Load_Step(
        step, {.not_a_number_test = true, .check_layers_without_nodes = true, .progress_line = true});
    switch (r.outcome) {
        case StepOutcome::Converged:
            if (Thrust_Above_Buckling_Load()) {
                Stop_Above_Buckling_Load(k);
                return false;
            }
            Message_Case_Converged(k);
            return Report_Case(k, r.iterations, kept_print_switch);
        case StepOutcome::NotANumber:
            Stop_Not_A_Number(r.iterations);
            return false;
        case StepOutcome::DeflectionLimit:
            Stop_Excess_Deflection();
            return false;
        case StepOutcome::IterationLimit:
            Stop_No_Convergence();
            // A case of given deflection and moment is still reported.
            if (p.i_Head_Load_Type != kHeadDeflectionMoment) return false;
            return Report_Case(k, r.iterations, kept_print_switch);
        case StepOutcome::SmallPivot:  // a load case stops the run on a small pivot
        case StepOutcome::Stopped:
            break;
    }
    return false;
}

}  // namespace

bool Analyze_Load_Cases() {
    int kept_print_switch = RunOptions.i_PrintPYCurves;
    RunOptions.i_PrintPYCurves = 0;
    const double pile_length = PileNodes.XPileLength;
    if (RunOptions.b_UseLRFD) PileHeadLoadCases.i_Number_of_Load_Cases = LrfdTables.i_Number_of_LRFD_Combinations;
    const int cases = std::min(PileHeadLoadCases.i_Number_of_Load_Cases, kMaxLoadCases);
    for (int k = 1; k <= cases; ++k) {
        // A deflection-and-moment case that did not converge lets the run go
        // on to the next case, which stops at its first test of the error.
        if (!Analyze_Load_Case(k, pile_length, kept_print_switch)) return false;
    }
    return true;
}

}  // namespace tovak
