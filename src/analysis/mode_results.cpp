/*
** Helpers the analysis modes share: limits of a converged step, signed
** extremes along the pile, the condition lines of their reports, and the
** warning of a series of steps that stopped early.
*/
#include "analysis/mode_results.h"

#include <cmath>

#include "analysis/node_results.h"
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/warning_log.h"

namespace tovak {

// Judges a solved load step, pulls extremes from it, and writes the report lines and warnings that
// analysis modes have in common. The functions keep no state of their own: they read the solution
// in PileNodes, the limits in RunOptions and the labels in UnitLabels, so a step must be solved
// before its deflection or extremes are asked for. A step that ends a series goes through the
// StepResult overload, which words the reason and hands it to the text overload to register. The
// deflection test takes the head's magnitude at node 1, so both directions count, and a value
// equal to the limit still passes.
bool Step_Within_Limits() { return std::fabs(PileNodes.YNode(1)) <= RunOptions.MaxAllowableDeflection; }

SignedExtremes Signed_Node_Extremes() {
    SignedExtremes e;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        // Each call leaves its values in the shared AnalysisResults, so they are read before the
        // next node replaces them; after the loop the record no longer describes the node of
        // either extreme.
        Compute_Node_Results(i);
        // Moments of -500, 300 and 500 keep -500, since the later 500 is not larger in magnitude.
        // Moment and shear are tracked apart and may come from different nodes.
        if (std::fabs(AnalysisResults.MNodeCur) > std::fabs(e.moment)) e.moment = AnalysisResults.MNodeCur;
        if (std::fabs(AnalysisResults.VNodeCur) > std::fabs(e.shear)) e.shear = AnalysisResults.VNodeCur;
    }
    return e;
}

void Stop_Unknown_Analysis_Code(const char* analysis, const char* control, int code) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 54 ****',/,/,"
                     "'Problem:  The ',A,' was not computed: its ',A,' code ',I0,' is not one of the codes',/,"
                     "'          of the analysis.',/,/,"
                     "'Solution: Correct the code in the input data file.',/)",
                     analysis, control, code);
    // Comes last because the block has to be in both channels before the run ends.
    Stop_With_Error_Code("RUN00054", 254);
}

void Print_Shear_Line(double shear) {
    Write_Layout(Report, "('Shear      = ',F15.0,TR1,A)", shear, UnitLabels.ForceLabel.trimmed());
}

void Print_Moment_Line(double moment) {
    const UnitLabelsRecord& u = UnitLabels;
    // The 3A takes the three trimmed labels in turn, so length, dash and force join into one unit
    // without gaps.
    Write_Layout(Report, "('Moment     = ',F15.0,TR1,3A)", moment, u.LengthLabel.trimmed(), u.DashLabel.trimmed(),
                 u.ForceLabel.trimmed());
}

void Print_Slope_Line(double slope) { Write_Layout(Report, "('Slope      = ',F15.5)", slope); }

void Print_Rotational_Restraint_Line(double k) {
    const UnitLabelsRecord& u = UnitLabels;
    Write_Layout(Report, "('Rot. Rest. = ',ES15.7,TR1,3A,'/Radian')", k, u.LengthLabel.trimmed(),
                 u.DashLabel.trimmed(), u.ForceLabel.trimmed());
}

void Print_Deflection_Line(double deflection) {
    Write_Layout(Report, "('Deflection = ',F15.5,TR1,A)", deflection, UnitLabels.LengthLabel.trimmed());
}

void Print_Axial_Load_Line(double axial) {
    Write_Layout(Report, "('Axial Load = ',F15.0,TR1,A)", axial, UnitLabels.ForceLabel.trimmed());
}

// The two values are named independently: a deflection-slope head prints Deflection and Slope, a
// shear-moment head Shear Force and Moment. A type matching none of the tests prints as Shear
// Force and Slope.
void Print_Step_Condition_Values(int head_type, double condition1, double condition2) {
    const bool deflection = head_type == kHeadDeflectionMoment || head_type == kHeadDeflectionSlope;
    if (deflection) Write_Layout(Report, "('Deflection  = ',F14.5)", condition1);
    else Write_Layout(Report, "('Shear Force = ',F14.3)", condition1);
    if (head_type == kHeadShearMoment || head_type == kHeadDeflectionMoment)
        Write_Layout(Report, "('Moment      = ',F14.3,/)", condition2);
    else if (head_type == kHeadShearRotationalStiffness)
        Write_Layout(Report, "('Rot. Rest.  = ',ES14.6,/)", condition2);
    else
        Write_Layout(Report, "('Slope       = ',F14.5,/)", condition2);
}

std::string Noted_Value(double x, std::string_view unit) {
    std::string s = Format_Significant(x, 6);
    // The section stage's force text (" lb") comes with a blank of its own.
    const std::size_t from = unit.find_first_not_of(' ');
    // A blank unit leaves the number alone; the test also keeps substr from throwing on npos.
    if (from != std::string_view::npos) s.append(" ").append(Trim_Trailing_Blanks(unit.substr(from)));
    return s;
}

void Register_Stopped_Series_Warning(int id, const std::string& step, const StepResult& r, std::string_view noun,
                                     int first_left, int last_left) {
    std::string limit;
    // Converged arrives here when the solver finished but the mode refused the step for its head
    // deflection. The final else takes every outcome not named above it, so a new StepOutcome
    // needs its own branch or it is reported as the iteration limit.
    if (r.outcome == StepOutcome::Converged)
        limit = "  Converged at iteration " + std::to_string(r.iterations) + " beyond the deflection limit of " +
                Noted_Value(RunOptions.MaxAllowableDeflection, UnitLabels.LengthLabel.trimmed());
    else if (r.outcome == StepOutcome::DeflectionLimit)
        limit = "  Passed the deflection limit of " +
                Noted_Value(RunOptions.MaxAllowableDeflection, UnitLabels.LengthLabel.trimmed()) + " at iteration " +
                std::to_string(r.iterations);
    else if (r.outcome == StepOutcome::NotANumber)
        limit = "  Deflections not finite at iteration " + std::to_string(r.iterations);
    else if (r.outcome == StepOutcome::SmallPivot)
        limit = "  Small pivot " + Format_Significant(r.pivot.value, 6) + " (elimination step " +
                std::to_string(r.pivot.step) + ") at iteration " + std::to_string(r.iterations);
    else
        limit = "  Reached the iteration limit of " + std::to_string(RunOptions.i_Max_Iterations) +
                " without converging";
    Register_Stopped_Series_Warning(id, step, limit, noun, first_left, last_left);
}

void Register_Stopped_Series_Warning(int id, const std::string& step, const std::string& reason, std::string_view noun,
                                     int first_left, int last_left) {
    // The id is registered negated, while the notes below are filed under the positive id.
    Register_Run_Warning(-id);
    std::string left;
    // With noun "free-head step", 4 and 3 give "it was the last free-head step", 4 and 4 name step
    // 4 alone, and 4 and 10 give "free-head steps 4 to 10 were not computed".
    if (first_left > last_left) left = "it was the last " + std::string(noun);
    else if (first_left == last_left)
        left = std::string(noun) + " " + std::to_string(first_left) + " was not computed";
    else
        left = std::string(noun) + "s " + std::to_string(first_left) + " to " + std::to_string(last_left) +
               " were not computed";
    Add_Warning_Note(id, step + ".");
    // The closing periods are added here, so callers pass the step and reason without one.
    Add_Warning_Note(id, reason + "; " + left + ".");
}

}  // namespace tovak
