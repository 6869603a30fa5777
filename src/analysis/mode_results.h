/*
** What the analysis modes share besides the load-step procedure: the test of
** a converged step against the limits, the signed extremes of a solution
** along the pile, the lines that echo a step's pile-head condition, and the
** warning of a series of steps that stopped before its end.
*/
#ifndef TOVAK_ANALYSIS_MODE_RESULTS_H
#define TOVAK_ANALYSIS_MODE_RESULTS_H

#include <string>
#include <string_view>

#include "analysis/solve_load_step.h"

namespace tovak {

// A converged step (one that Step_Has_Converged let end) counts only when
// the pile head stays within the deflection limit.
bool Step_Within_Limits();

// Node moment and shear of largest magnitude along the pile, signs kept; a
// later node replaces the kept value only when its magnitude is strictly
// larger. Computes the node results of every node, head to tip.
struct SignedExtremes {
    double moment = 0.0;
    double shear = 0.0;
};
SignedExtremes Signed_Node_Extremes();

// Run-time error 54: a control code of an analysis that it does not know
// (`analysis` names the analysis, `control` the code's meaning). Without it
// the analysis would solve whatever the load-case table holds. Writes the
// block to the report and the run-message file and stops.
void Stop_Unknown_Analysis_Code(const char* analysis, const char* control, int code);

// Report lines of a pile-head condition value, in the run's unit texts.
void Print_Shear_Line(double shear);            // Shear      = F15.0 force
void Print_Moment_Line(double moment);          // Moment     = F15.0 length-force
void Print_Slope_Line(double slope);            // Slope      = F15.5
void Print_Rotational_Restraint_Line(double k);  // Rot. Rest. = ES15.7 length-force/Radian
void Print_Deflection_Line(double deflection);  // Deflection = F15.5 length
void Print_Axial_Load_Line(double axial);       // Axial Load = F15.0 force

// The two condition values of a step that did not converge, each named by
// what it is for the step's head condition type (Shear Force or
// Deflection; Moment, Slope or Rot. Rest.), closing a mode's failure block.
void Print_Step_Condition_Values(int head_type, double condition1, double condition2);

// A value and its unit in the words of a warning note ("1.05 in").
std::string Noted_Value(double x, std::string_view unit);

// Warnings of an analysis mode whose series of steps stopped at a step that
// did not converge (r: deflection limit, iteration limit or, in the length
// study, a small pivot).
inline constexpr int kPushoverStoppedWarning = 357;
inline constexpr int kStiffnessMatrixStoppedWarning = 358;
inline constexpr int kBucklingStoppedWarning = 359;
inline constexpr int kLengthStudyStoppedWarning = 360;

// Registers warning `id` with two notes: `step` names the step and its
// driving value ("Pushover step 3: free head, pile-head deflection 1.05
// in"); the second line gives the limit and the iteration (for a step that
// converged outside the limits, which the step's solution in PileNodes
// shows: the deflection limit it passed, or the tolerance; for a small
// pivot of the head system, the pivot and its elimination step; for a
// solution that is not finite, its iteration), and the steps `first_left` to
// `last_left` of the series that were not computed, called `noun`
// ("free-head step"; none when first_left > last_left). The warning stays in
// the summary whatever load case follows.
void Register_Stopped_Series_Warning(int id, const std::string& step, const StepResult& r, std::string_view noun,
                                     int first_left, int last_left);
// The same warning where the step ended the series for a reason of the mode's
// own: `reason` is the second note up to the steps not computed (two blanks,
// then the words).
void Register_Stopped_Series_Warning(int id, const std::string& step, const std::string& reason, std::string_view noun,
                                     int first_left, int last_left);

}  // namespace tovak

#endif
