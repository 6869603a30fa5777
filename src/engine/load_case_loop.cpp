/*
** The load-case loop: per case the nodes, loads and soil springs are set up,
** then the pile is solved and the springs and bending stiffness updated until
** the largest change of deflection is within the tolerance (after at least six
** iterations). Run-time errors 9 (excess deflection), 10 (no convergence),
** 28 (a deflection that is not a number) and 29 (a layer without a node).
*/
#include "engine/load_case_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/analysis.h"
#include "engine/error_stop.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_labels.h"
#include "engine/pile_properties.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/run_messages.h"
#include "engine/warning_log.h"
#include "soil/node_layers.h"
#include "soil/py/printed_curves.h"
#include "soil/py/py_criteria.h"

namespace tovak {
namespace {

// Modulus every node at or below the ground surface starts a case with, in
// every system of units.
constexpr double kPresetSoilModulus = 50000.0;
// Slots of the node arrays cleared per case.
constexpr int kClearedNodeSlots = 505;
// Advice limits of run-time error 10, single-precision values widened.
const double kAdviceLimitUS = static_cast<double>(0.0001f);
// Equals the inch limit expressed in meters: 0.0001 in times 0.0254 m/in is 0.00000254 m.
const double kAdviceLimitSI = static_cast<double>(0.00000254f);

// Infinity fails this test as well as NaN, so a solution that overflowed also ends in run-time
// error 28.
bool Is_Number(double v) { return std::isfinite(v); }

// Lays out the nodes again from the length the caller saved, so a case does not depend on what an
// earlier one left in XPileLength. Relies on i_Number_of_Nodes, which Discretize_Pile sets to the
// increments plus one.
void Set_Case_Nodes(double pile_length) {
    PileNodesRecord& p = PileNodes;
    const int n = p.i_Number_of_Nodes;
    p.XPileLength = pile_length;
    p.HIncrement = pile_length / RunOptions.i_Pile_Increments;
    const double cos_batter = std::cos(p.PileBatterAngle);
    for (int i = 1; i <= n; ++i) {
        p.XNode(i) = (i - 1) * p.HIncrement;
        p.XVertNode(i) = cos_batter * p.XNode(i);
        // In an LRFD run the node loads depend on the load combination; Analyze_Load_Case fills
        // them later, once the factored loads have been computed.
        if (!RunOptions.b_UseLRFD) p.QLoadNode(i) = fn_DistLoad_at_DepthX(p.XNode(i));
        // The stiffness comes back through PileEIAtX, which holds the value for one depth at a
        // time, so it has to be copied to the node before the next call.
        Compute_Pile_Properties_At_Depth(p.XNode(i));
        p.EINode(i) = p.PileEIAtX;
    }
    // (n - 1) times the increment can miss the pile length by rounding, so the last node is put
    // exactly on it. The exact comparison is intended: any difference at all is removed.
    if (n >= 1 && p.XNode(n) != p.XPileLength) p.XNode(n) = p.XPileLength;
}

// Preset moduli, then the vuggy-limestone pre-pass, node by node. The
// rock-layer count is not reset here: the initial pass resets it.
bool Preset_Soil_Moduli() {
    // The layer count is capped at the table size, so the loop below cannot index past the last
    // layer row.
    SoilLayerTableRecord& s = SoilLayerTable;
    const int layers = std::min(s.i_Number_of_Layers, kMaxLayers);
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        // The comparison is strict: a node exactly at the ground surface counts as in the soil and
        // gets the preset, while a node above it gets no soil support.
        PileNodes.EsNode(i) = PileNodes.XGroundSurface > PileNodes.XVertNode(i) ? 0.0 : kPresetSoilModulus;
        for (int L = 1; L <= layers; ++L) {
            // Top node 0 marks a layer that holds no node, so there is no range to compute for it.
            if (s.i_TopNodeInLayer(L) == 0) continue;
            PileNodes.i_TopNodeInRange = s.i_TopNodeInLayer(L);
            PileNodes.i_BottomNodeInRange = s.i_BottomNodeInLayer(L);
            if (Soil_Criterion_Name(s.i_SoilLayer_py_Type(L)) == "Vuggy LS") {
                Compute_PY_Vuggy_Limestone(L);
                if (s.i_Rock_Layers_Above > 0) s.b_Below_Rock_Layer(L) = true;
                if (Error_Stop()) return false;
                ++s.i_Rock_Layers_Above;
            }
        }
    }
    return true;
}

// Translates case k into the head condition the solver works with. The fields the type does not
// prescribe keep their earlier values, so code reading them must go by i_Head_Load_Type: after a
// type 4 case, for instance, HeadShear is still that of some earlier case.
void Set_Pile_Head_Condition(int k) {
    PileNodesRecord& p = PileNodes;
    p.TipShearForce = 0.0;
    // A load combination always prescribes shear and moment, hence type 1 whatever types the
    // ordinary load cases have.
    if (RunOptions.b_UseLRFD) {
        p.i_Head_Load_Type = 1;
        p.QAxial = LrfdTables.VFactored(k);
        p.HeadShear = LrfdTables.HFactored(k);
        p.HeadMoment = LrfdTables.MFactored(k);
        return;
    }
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    p.i_Head_Load_Type = c.i_Load_Type(k);
    p.QAxial = c.LoadAxialThrust(k);
    // What the two values mean depends on the type. The pair (10, 0) is a shear of 10 with zero
    // moment in type 1, but a deflection of 10 with zero slope in type 5.
    const double v1 = c.LoadCondition1(k), v2 = c.LoadCondition2(k);
    switch (p.i_Head_Load_Type) {
        case 1: p.HeadShear = v1; p.HeadMoment = v2; break;
        case 2: p.HeadShear = v1; p.HeadSlope = v2; break;
        case 3: p.HeadShear = v1; p.HeadRotationalStiffness = v2; break;
        case 4: p.HeadDeflection = v1; p.HeadMoment = v2; break;
        case 5: p.HeadDeflection = v1; p.HeadSlope = v2; break;
        default: break;
    }
}

// Bending stiffness of every node for the case's thrust.
bool Update_Stiffness_For_Thrust() {
    // Analysis types below 3 keep the stiffness Set_Case_Nodes gave the nodes through all
    // iterations.
    if (RunOptions.i_Analysis_Type < 3) return true;
    // Thrust_Index expects the thrust in the units of the moment-curvature tables, which for
    // IUNITS 1 are a thousand times larger: a QAxial of 50000 is looked up as 50.
    const double P = RunOptions.IUNITS == 1 ? PileNodes.QAxial / 1000.0 : PileNodes.QAxial;
    Update_Nonlinear_EI(Thrust_Index(P), P);
    return !Error_Stop();
}

// Reports the head deflection if that is what failed, otherwise the largest change. The caller
// tests both values first and ends the case itself, since this only writes the text and sets the
// status.
void Stop_Not_A_Number(int it) {
    if (!Is_Number(PileNodes.YNode(1)))
        Write_Layout(Report, "('**** Runtime Error No. 28 ****',/,/,'Top deflection is Not-A-Number after iteration ',I0)",
                     it);
    else
        Write_Layout(Report,
                     "('**** Runtime Error No. 28 ****',/,/,'Maximum change in deflection is Not-A-Number after "
                     "iteration ',I0)",
                     it);
    // Status codes here are 200 plus the error number: 209, 210 and 228 for errors 9, 10 and 28.
    RunStatus.i_Error_Status = 228;
}

// Writes nearly the same text to the report and to the message output. The deflection is printed
// with its sign although the caller compares its magnitude, so a negative value can appear beside
// a positive limit.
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

// D, the last largest change of deflection, is offered as the bound because the iteration accepts
// a change no larger than the tolerance: a tolerance above D would have accepted the last
// solution. The flag estimate_unknown affects only how the limit in meters is written.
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

    const bool us = RunOptions.IUNITS == 1, si = RunOptions.IUNITS == 2;
    // Extrapolates in a straight line: the excess of the last change over the tolerance, divided
    // by the change per iteration, is added to the iterations done. With N = 100, D = 0.003, T =
    // 0.001 and dD = 0.0001 that is 100 + 20, about 120.
    const double E = std::fabs(N + (D - T) / dD);
    // NaN arises from 0 / 0, when D equals T and dD is zero. A zero dD with any other D gives
    // infinity, which passes on to the branch below.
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
        // Converting a double beyond the 64-bit range is undefined, so the bound lies just under
        // 2^63, about 9.22e18. The conversion drops the fraction: 999.9 counts as 999 in the
        // comparisons below.
        const std::int64_t e = representable ? static_cast<std::int64_t>(E) : INT64_MAX;
        const std::string shown = representable ? Format_Integer(e, 0) : std::string(10, '*');
        Write_Layout(Report,
                     "('The estimated number of iterations needed to obtain a solution for the current convergence ',/,"
                     "'tolerance value is ',A,' iterations.',/)",
                     shown);
        if (us || si) {
            const double lim = us ? kAdviceLimitUS : kAdviceLimitSI;
            // A tolerance already at or above the advice limit gets no suggestion to iterate
            // longer or to raise it.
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
                // Only when D is under the limit is there a tolerance that would accept the last
                // solution and still respect the recommendation.
                if (D < lim) Write_Tolerance_Block(si, D, label, false);
            }
            // Here no recommended tolerance would accept the last change, so only more iterations
            // could help. With N = 500, an estimate of 800 leads to the advice to allow 1000; an
            // estimate of 2500 leads to the verdict that the pile is overloaded.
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

// Steps 12.2 to 12.6 of a case whose iterations ended. False when the run stops.
bool Report_Case(int k, int iterations, int& kept_print_switch) {
    // The curves at specified depths belong to the run and not to a case, so they are written with
    // the first case only. The switch was held at 0 during the iterations, is restored just for
    // this printing and is then cleared again for the cases that follow.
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
    // The section maxima only grow and outlive a run, so the moments of case k must be zeroed
    // before the report below gathers them; otherwise a larger moment from earlier would remain.
    if (k <= kMaxLoadCases)
        for (int s = 1; s <= kMaxResultSections; ++s) AnalysisResults.MMaxCaseSection(s, k) = 0.0;
    Print_Computed_Values_For_Load_Case(k, iterations);
    // A case without a length study still writes its plot record 11, as a zero record. LRFD
    // combinations have no study and take the same path.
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
    // The set-up order matters: node depths come before the assignments to sections and layers,
    // the layer ranges before the moduli, and the head condition before the stiffness, which
    // depends on the axial thrust.
    PileNodesRecord& p = PileNodes;
    const int n = p.i_Number_of_Nodes;
    RunStatus.i_Current_Load_Case = k;
    Set_Case_Nodes(pile_length);
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (RunOptions.b_UseLRFD) Compute_LRFD_Distributed_Loads();
    if (SoilMovementProfile.i_Soil_Movement_Points > 1) Assign_Soil_Movement_To_Nodes(n);
    Message_Load_Case_Start(k);
    Clear_Warning_Counts();
    // All slots are cleared, not only the n in use, so the first iteration starts from an
    // undeflected pile and nothing of the previous case remains beyond the last node.
    for (int i = 1; i <= kClearedNodeSlots; ++i) p.YNode(i) = 0.0;
    if (RunOptions.b_UseLRFD) {
        for (int i = 1; i <= kClearedNodeSlots; ++i) p.QLoadNode(i) = 0.0;
        for (int i = 1; i <= n; ++i) p.QLoadNode(i) = fn_Factored_DistLoad_at_Node(i, k);
    }
    if (!Preset_Soil_Moduli()) return false;
    Compute_PY_All_Layers(1);
    // Must precede the stiffness update, which reads the QAxial set here.
    Set_Pile_Head_Condition(k);
    if (!Update_Stiffness_For_Thrust()) return false;

    const int limit = RunOptions.i_Max_Iterations;
    // Stays 0 unless an iteration converges. As convergence is accepted only from the sixth
    // iteration on, a limit of five or fewer always ends in run-time error 10.
    int converged_at = 0;
    for (int it = 1; it <= limit; ++it) {
        // Maxima are kept by magnitude, so without clearing them before each solution a larger
        // value from an earlier iteration would be reported for the final one.
        AnalysisResults.MMax = 0.0;
        AnalysisResults.StressMax = 0.0;
        AnalysisResults.VMax = 0.0;
        Solve_Finite_Difference_Equations(it);
        if (Error_Stop()) return false;
        // Tested before the convergence check because a comparison with NaN is false: such a
        // solution would otherwise just iterate on to the limit.
        if (!Is_Number(p.YNode(1)) || !Is_Number(p.dYmax)) {
            Stop_Not_A_Number(it);
            return false;
        }
        // The last argument is true in the final five iterations: with a limit of 100, from 96 to
        // 100.
        Message_Iteration_Progress(k, it, p.YNode(1), p.dYmax, p.i_dYmax_Node, p.DeltadYmax, it > limit - 5);
        const bool within = std::fabs(p.dYmax) <= RunOptions.ConvergenceTolerance;
        if (within && it > 5) {
            converged_at = it;
            break;
        }
        // The first ten solutions may exceed the limit without stopping the run. A converged case
        // has left the loop by now and is not tested here.
        if (!within && it > 10 && std::fabs(p.YNode(1)) >= RunOptions.MaxAllowableDeflection) {
            Stop_Excess_Deflection();
            return false;
        }
        // Springs and stiffness are brought up to date from this solution for the next one; a
        // converged case skips this, so its report matches the values it was solved with.
        if (!Run_PY_Pass(it, PyPass::Iteration)) return false;
        if (!Update_Stiffness_For_Thrust()) return false;
    }
    if (converged_at == 0) {
        Stop_No_Convergence();
        // A case of given deflection and moment is still reported.
        if (p.i_Head_Load_Type != 4) return false;
        // Limit + 1 tells the report that the iterations ran out; a converged case never has a
        // count above the limit.
        return Report_Case(k, limit + 1, kept_print_switch);
    }
    Message_Case_Converged(k);
    return Report_Case(k, converged_at, kept_print_switch);
}

}  // namespace

// Sets the node count the load cases rely on, so it must run before them. The increments must be
// at least 1, as the length is divided by them: 100 increments on a length of 20 give 101 nodes
// spaced 0.2 apart.
void Discretize_Pile() {
    PileNodesRecord& p = PileNodes;
    const int m = RunOptions.i_Pile_Increments;
    p.HIncrement = p.XPileLength / m;
    p.i_Number_of_Nodes = m + 1;
    for (int i = 1; i <= p.i_Number_of_Nodes; ++i) p.XNode(i) = (i - 1) * p.HIncrement;
    if (p.XNode(p.i_Number_of_Nodes) != p.XPileLength) p.XNode(p.i_Number_of_Nodes) = p.XPileLength;
}

// Needs the thrusts in ascending order. A thrust equal to a list entry selects that entry: with 0,
// 100 and 200, P = 100 gives 2, P = 250 gives 3 and P = -5 gives 1. With a single thrust the
// answer is 1 for any P.
int Thrust_Index(double P) {
    const int m = std::min(AxialThrustList.i_Number_of_Thrusts, kMaxThrusts);
    if (m < 1) return 0;
    for (int t = 1; t < m; ++t)
        if (AxialThrustList.AxialThrust(t) <= P && P < AxialThrustList.AxialThrust(t + 1)) return t;
    if (P >= AxialThrustList.AxialThrust(m)) return m;
    return 1;
}

// Takes the curve-printing switch out of RunOptions so that the iterations run with it off, and
// hands it to the report of the first case. After a run through all cases it is left at 0.
bool Analyze_Load_Cases() {
    int kept_print_switch = RunOptions.i_PrintPYCurves;
    RunOptions.i_PrintPYCurves = 0;
    // Saved once before the loop, so that all cases are set up with the same length even if a step
    // of one case changes XPileLength.
    const double pile_length = PileNodes.XPileLength;
    // The combinations replace the load cases as the thing looped over, and the stored count is
    // overwritten to match.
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
