/*
** What the analysis modes share besides the load-step procedure: the test of
** a converged step against the limits, the signed extremes of a solution
** along the pile, and the lines that echo a step's pile-head condition.
*/
#ifndef TOVAK_ANALYSIS_MODE_RESULTS_H
#define TOVAK_ANALYSIS_MODE_RESULTS_H

namespace tovak {

// A converged step counts only when the pile head stays within the
// deflection limit and the last change of deflection lies strictly below the
// tolerance.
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

}  // namespace tovak

#endif
