/*
** Helpers the analysis modes share: limits of a converged step, signed
** extremes along the pile, and the condition lines of their reports.
*/
#include "analysis/mode_results.h"

#include <cmath>

#include "analysis/node_results.h"
#include "engine/error_stop.h"
#include "engine/model/analysis_results.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {

bool Step_Within_Limits() {
    return std::fabs(PileNodes.YNode(1)) <= RunOptions.MaxAllowableDeflection &&
           std::fabs(PileNodes.dYmax) < RunOptions.ConvergenceTolerance;
}

SignedExtremes Signed_Node_Extremes() {
    SignedExtremes e;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        Compute_Node_Results(i);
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
    Stop_With_Error_Code("RUN00054", 254);
}

void Print_Shear_Line(double shear) {
    Write_Layout(Report, "('Shear      = ',F15.0,TR1,A)", shear, UnitLabels.ForceLabel.trimmed());
}

void Print_Moment_Line(double moment) {
    const UnitLabelsRecord& u = UnitLabels;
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

}  // namespace tovak
