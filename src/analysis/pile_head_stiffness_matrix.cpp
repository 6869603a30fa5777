/*
** Pile-head stiffness matrix: 2K load steps, K of zero head rotation driven
** by a rising shear or deflection and K of zero head deflection driven by a
** rising moment or rotation, each solved through Solve_Load_Step and handed
** to the load-case report, which prints the tables K22, K23, K32 and K33
** after the last step. The steps occupy slots 1 .. 2K of the load-case table
** and the case count is 2K while they run. A step that passes the deflection
** limit before the iteration limit ends the analysis without tables, with
** warning 358. Run-time errors 28 (a deflection that is not a number), 45
** (iteration limit), 53 (a step without the head movement its stiffness is
** divided by) and 62 (a run that applies soil movement, stopped before the
** first step).
*/
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/mode_results.h"
#include "analysis/node_results.h"
#include "analysis/solve_load_step.h"
#include "engine/error_stop.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

enum KmatrixMethod : int { kLoadsOfCase1 = 0, kDisplacementsOfCase1 = 1, kUserMaxima = 2 };
enum KmatrixSpacing : int { kLogarithmic = 0, kArithmetic = 1 };

// Case 1's shear or moment below this (a single-precision 1e-7) takes the
// default of the units.
const double kEssentiallyZero = static_cast<double>(1e-7f);
constexpr double kDefaultShearUS = 10.0;                   // lb
constexpr double kDefaultShearSI = 0.04448220133781433;    // kN
constexpr double kDefaultMomentUS = 1.0;                   // in-lb
constexpr double kDefaultMomentSI = 0.00011298480239929631;  // kN-m

// Replaces an essentially zero value by the default of US customary or SI
// units; general units have none.
void Apply_Default(double& value, double us, double si) {
    if (std::fabs(value) >= kEssentiallyZero) return;
    if (US()) value = us;
    else if (SI()) value = si;
}

// A head movement at most this fraction of the size it is measured against is
// zero to round-off. Double arithmetic leaves residues of 1e-16 to 1e-13 of
// that size in a solved deflection line and the slopes taken from it; a head
// that really moves is far above 1e-10 of it, and a stiffness divided by a
// residue would be a number without meaning.
constexpr double kHeadAtRest = 1e-10;

// Whether `movement` is zero to round-off of `size`.
bool At_Rest(double movement, double size) { return std::fabs(movement) <= kHeadAtRest * std::fabs(size); }

// Step j of the K steps up to X: X / K, then logarithmic or running-sum
// spacing.
double Series_Value(double X, int K, int j, double previous) {
    const double first = X / K;
    if (j == 1) return first;
    if (SpecialAnalysisControls.i_Kmatrix_Distribution == kLogarithmic)
        return first + (X - first) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(K));
    return previous + X / K;
}

void Set_Slot(int s, int type, double v1, double v2) {
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    c.i_Load_Type(s) = type;
    c.LoadCondition1(s) = v1;
    c.LoadCondition2(s) = v2;
    c.LoadAxialThrust(s) = SpecialAnalysisControls.KmatrixRefAxial;
}

// Slots 1 .. 2K (the reader admits K up to half the slots), for a method
// and spacing of the analysis.
void Build_Steps(int K) {
    SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const int method = sc.i_Kmatrix_Method;
    double first_max = 0.0, second_max = 0.0;
    int first_type = kHeadDeflectionSlope, second_type = kHeadDeflectionSlope;
    if (method == kLoadsOfCase1) {
        Apply_Default(sc.KmatrixRefCondition1, kDefaultShearUS, kDefaultShearSI);
        Apply_Default(sc.KmatrixRefCondition2, kDefaultMomentUS, kDefaultMomentSI);
        first_max = sc.KmatrixRefCondition1;
        second_max = sc.KmatrixRefCondition2;
        first_type = kHeadShearSlope;
        second_type = kHeadDeflectionMoment;
    } else if (method == kDisplacementsOfCase1) {
        first_max = AnalysisResults.YTopCase(1);
        second_max = AnalysisResults.SHeadCase(1);
        // A fixed head of case 1 leaves a slope that is a residue of its
        // deflection (over one increment), and the reverse: such a maximum
        // is none, so its steps stop with error 53.
        const double h = PileNodes.HIncrement > 0.0 ? PileNodes.HIncrement : 0.0;
        if (At_Rest(second_max * h, first_max)) second_max = 0.0;
        if (At_Rest(first_max, second_max * h)) first_max = 0.0;
    } else {
        first_max = sc.KmatrixMaxDisplacement;
        second_max = sc.KmatrixMaxRotation;
    }
    double s1 = 0.0, s2 = 0.0;
    for (int j = 1; j <= K; ++j) {
        s1 = Series_Value(first_max, K, j, s1);
        s2 = Series_Value(second_max, K, j, s2);
        // Zero rotation: the driving value first; zero deflection: second.
        Set_Slot(j, first_type, s1, 0.0);
        Set_Slot(K + j, second_type, 0.0, s2);
    }
}

// The head movement a step's stiffnesses are divided by: the deflection in
// the zero-rotation half, the computed head slope in the other.
double Stiffness_Divisor(int s, int K) {
    if (s <= K) return PileNodes.YNode(1);
    Compute_Node_Results(1);
    return AnalysisResults.SHeadComputed;
}

// Whether a step's head stayed put: its head movement is zero, or zero to
// the round-off of the step's own size, the largest deflection of the pile in
// the step (over one increment, for a slope).

bool Head_Does_Not_Move(int s, int K) {
    const double movement = std::fabs(Stiffness_Divisor(s, K));
    if (movement == 0.0) return true;
    const PileNodesRecord& p = PileNodes;
    double largest = 0.0;
    for (int k = 1; k <= std::min(p.i_Number_of_Nodes, kMaxNodes); ++k)
        largest = std::max(largest, std::fabs(p.YNode(k)));
    if (s > K) largest = p.HIncrement > 0.0 ? largest / p.HIncrement : 0.0;
    return At_Rest(movement, largest);
}

// Names a step and its driving value for the warning of a stopped series:
// the shear or deflection of a zero-rotation step, the moment or rotation of
// a zero-deflection one.
std::string Step_Description(int s, int K) {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const UnitLabelsRecord& u = UnitLabels;
    std::string d = "Pile-head stiffness step " + std::to_string(s) + " of " + std::to_string(2 * K) + ": ";
    if (s <= K) {
        d += "zero rotation, ";
        if (c.i_Load_Type(s) == kHeadShearSlope)
            d += "pile-head shear " + Noted_Value(c.LoadCondition1(s), u.ForceLabel.trimmed());
        else
            d += "pile-head deflection " + Noted_Value(c.LoadCondition1(s), u.LengthLabel.trimmed());
    } else {
        d += "zero deflection, ";
        if (c.i_Load_Type(s) == kHeadDeflectionMoment)
            d += "pile-head moment " + Noted_Value(c.LoadCondition2(s), u.MomentLabel.trimmed());
        else
            d += "pile-head rotation " + Noted_Value(c.LoadCondition2(s), "rad");
    }
    return d;
}

// Run-time error 53: a step whose head did not move gives no stiffness (a
// zero maximum of its half, or zero loads of case 1 in general units).
void Stop_No_Head_Movement(int s, int K) {
    const char* what = s <= K ? "deflection" : "rotation";
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 53 ****',/,/,"
                     "'Problem:  The pile-head ',A,' of pile-head stiffness case ',I0,' is zero, so its',/,"
                     "'          pile-head stiffnesses cannot be computed.',/,/,"
                     "'Solution: Use non-zero loads or displacements for the pile-head stiffness matrix',/,"
                     "'          (load case 1, or the maximum displacement and rotation entered for it).',/)",
                     what, s);
    Stop_With_Error_Code("RUN00053", 253);
}

// Run-time error 62: a stiffness is the head reaction per unit head
// movement, but moving soil loads the pile with the head held still, so the
// steps would divide that load by their small head movements. No step is
// solved; the load cases and summary already written stand.
void Stop_Soil_Movement_Applied() {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 62 ****',/,/,"
                     "'Problem:  The pile-head stiffness matrix cannot be computed with lateral soil',/,"
                     "'          movement. A pile-head stiffness is the reaction of the pile head per',/,"
                     "'          unit movement of the head; the moving soil loads the pile even at zero',/,"
                     "'          head movement, so the reactions of the stiffness steps would not be',/,"
                     "'          stiffnesses.',/,/,"
                     "'Solution: Compute the pile-head stiffness matrix in a run without soil movement',/,"
                     "'          (UseSoilMovement NO).',/)");
    Stop_With_Error_Code("RUN00062", 262);
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!RunOptions.ib_ComputeKmatrix_1T0F) return;
    RunOptions.b_PrintSummaryOnly = true;
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const int K = SpecialAnalysisControls.i_Kmatrix_Points;
    const int saved_cases = c.i_Number_of_Load_Cases;
    if (K <= 0) return;
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    if (sc.i_Kmatrix_Method < kLoadsOfCase1 || sc.i_Kmatrix_Method > kUserMaxima) {
        Stop_Unknown_Analysis_Code("pile-head stiffness matrix", "method", sc.i_Kmatrix_Method);
        return;
    }
    if (sc.i_Kmatrix_Distribution != kLogarithmic && sc.i_Kmatrix_Distribution != kArithmetic) {
        Stop_Unknown_Analysis_Code("pile-head stiffness matrix", "spacing", sc.i_Kmatrix_Distribution);
        return;
    }
    if (Soil_Movement_Applied()) {
        Stop_Soil_Movement_Applied();
        return;
    }
    Build_Steps(K);
    c.i_Number_of_Load_Cases = 2 * K;
    for (int s = 1; s <= 2 * K; ++s) {
        Write_Layout(Message, "('Computing pile response for pile-head stiffness case ',I0)", s);
        const LoadStep step{.head_type = c.i_Load_Type(s),
                            .condition1 = c.LoadCondition1(s),
                            .condition2 = c.LoadCondition2(s),
                            .axial = c.LoadAxialThrust(s),
                            .number = s};
        const StepResult r = Solve_Load_Step(step, kStiffnessMatrixSteps);
        switch (r.outcome) {
            case StepOutcome::Converged:
                if (Head_Does_Not_Move(s, K)) {
                    Stop_No_Head_Movement(s, K);
                    return;
                }
                RunStatus.b_Kmatrix_Run = true;
                Print_Computed_Values_For_Load_Case(s, r.iterations);
                break;
            case StepOutcome::NotANumber:
                Write_Layout(Report, "('**** Runtime Error No. 28 ****',/)");
                Write_Layout(Report,
                             "('Either top deflection or maximum change in deflection is not a number ',/,"
                             "'after iteration ',I0,' in the pile-head stiffness computation.')",
                             r.iterations);
                RunStatus.i_Error_Status = 228;
                return;
            case StepOutcome::DeflectionLimit:
            case StepOutcome::IterationLimit:
                Write_Layout(Report, "(///,'A computational error occurred when computing the pile-head stiffness matrix',/)");
                Write_Layout(Report, "('Loading step = ',I0)", s);
                Write_Layout(Report, "('Iteration Count = ',I0,/)", r.iterations);
                if (r.iterations >= RunOptions.i_Max_Iterations) {
                    Write_Layout(Report,
                                 "('The analysis has reached the iterations limit. Please increase the maximum "
                                 "iterations allowed and repeat the analysis.')");
                    Stop_With_Error_Code("RUN00045", 245);
                    return;
                }
                Print_Step_Condition_Values(step.head_type, step.condition1, step.condition2);
                Register_Stopped_Series_Warning(kStiffnessMatrixStoppedWarning, Step_Description(s, K), r,
                                                "step", s + 1, 2 * K);
                c.i_Number_of_Load_Cases = saved_cases;
                return;
            case StepOutcome::SmallPivot:  // the stiffness steps stop the run on a small pivot
            case StepOutcome::Stopped:
                return;
        }
    }
    c.i_Number_of_Load_Cases = saved_cases;
}

}  // namespace tovak
