/*
** Pile-head deflection versus pile length: one load case solved again for
** up to 20 shorter piles, each 5 % of the full length shorter than the last,
** with the same number of nodes (so the increment shrinks with the length).
** Each length is solved through Solve_Load_Step; the lengths that converge
** within the limits give a point (length, head deflection, signed extremes
** of moment and shear) of the report table and of plot record 12.
**
** The study ends at the first length whose head passes the deflection limit:
** the shorter ones would deflect further still. It ends likewise at the first
** length that converges under a thrust above its buckling load, found by the
** load cases' own test: the shorter ones buckle as a rule sooner still.
** Either is its natural end, told by a line under the table and in the
** run-message file, with no warning. A length that reaches the iteration limit, whose
** pile-head equations meet a small pivot, or whose solution is out of
** balance (a short, stiff pile) ends the study with warning 360, whose notes
** name it and the lengths left. Either way the points before it are
** reported, and the load cases go on.
*/
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "analysis/mode_results.h"
#include "analysis/solve_load_step.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"

namespace tovak {
namespace {

constexpr int kTrialLengths = 20;
// Each trial length is this fraction of the full length shorter than the last.
constexpr double kLengthStep = 0.05;
// Largest relative imbalance of a trial length's global equilibrium that is
// reported as a row (see the check in the study).
constexpr double kEquilibriumTolerance = 1e-3;
// A trial pile must reach this fraction of the full length below the ground
// surface (a single-precision 0.05 widened).
const double kLeastEmbedment = static_cast<double>(0.05f);

// Factor of trial length k + 1: 1 - 0.05 k, product and difference each in
// single precision.
double Length_Factor(int k) {
    const float step = static_cast<float>(k) * 0.05f;
    const float factor = 1.0f - step;
    return static_cast<double>(factor);
}

// Trial length k + 1 of a pile of length L is solved, unless it would reach
// less than 5 % of the full length below the ground surface (and then every
// shorter one is skipped too).
bool Length_Solved(int k, double L) {
    return !(PileNodes.XGroundSurface + kLeastEmbedment * L > Length_Factor(k) * L);
}

// A pile length in the words of a note, in the unit of the report's table
// (feet in US customary units).
std::string Noted_Length(double x) {
    return Noted_Value(US() ? x / kInchesPerFoot : x, UnitLabels.InputLengthLabel.trimmed());
}

// The last trial length after trial length k + 1 that would have been
// solved (k + 1 itself where there is none).
int Last_Trial_Length(int k, double L) {
    int last = k + 1;
    for (int j = k + 1; j < kTrialLengths; ++j)
        if (Length_Solved(j, L)) last = j + 1;
    return last;
}

// The first note of warning 360: the load case, the trial length k + 1 that
// ended the study and its pile length.
std::string Stopped_Length_Text(int q, int k, double L) {
    return "Length study of load case " + std::to_string(q) + ", trial length " + std::to_string(k + 1) + " of " +
           std::to_string(kTrialLengths) + ": pile length " + Noted_Length(Length_Factor(k) * L);
}

// The last note of warning 360: the pile lengths of the trial lengths after
// k + 1 up to `last` that were not computed (none when last is k + 1).
void Note_Lengths_Not_Computed(int k, int last, double L) {
    const int trial = k + 1;
    if (last == trial) return;
    const std::string first = Noted_Length(Length_Factor(k + 1) * L);
    if (last == trial + 1) {
        Add_Warning_Note(kLengthStudyStoppedWarning, "  Pile length of the trial length not computed: " + first + ".");
        return;
    }
    // The lengths fall evenly: the first, the last and the step name each.
    // The step is the nominal 5 % of the full length: the difference of two
    // single-precision factors would name 0.999999 ft for a 20-ft pile.
    const double step_length = kLengthStep * L;
    Add_Warning_Note(kLengthStudyStoppedWarning, "  Pile lengths of the trial lengths not computed: " + first + " to " +
                                                     Noted_Length(Length_Factor(last - 1) * L) + ", " +
                                                     Noted_Length(step_length) + " apart.");
}

// Warning 360 for trial length k + 1 of load case q, which ended the study
// (r: its outcome, the iteration limit or a small pivot), with the lengths
// after it that would have been solved.
void Register_Study_Stopped(int q, int k, double L, const StepResult& r) {
    const int last = Last_Trial_Length(k, L);
    Register_Stopped_Series_Warning(kLengthStudyStoppedWarning, Stopped_Length_Text(q, k, L), r, "trial length", k + 2,
                                    last);
    Note_Lengths_Not_Computed(k, last, L);
}

// The line of a study that ends at trial length k + 1: "Trial length N
// (length) " and `why`, then the shorter lengths left unsolved.
std::string Study_End_Text(int k, double L, const std::string& why) {
    std::string text = "Trial length " + std::to_string(k + 1) + " (" + Noted_Length(Length_Factor(k) * L) + ") " +
                       why + "; ";
    text += Last_Trial_Length(k, L) == k + 1 ? "it was the shortest length of the study."
                                             : "the shorter lengths were not solved.";
    return text;
}

// The line of a study's natural end: trial length k + 1, whose pile-head
// deflection `deflection` passed the deflection limit.
std::string Deflection_Limit_End_Text(int k, double L, double deflection) {
    const std::string_view length_unit = UnitLabels.LengthLabel.trimmed();
    return Study_End_Text(k, L,
                          "passed the deflection limit of " +
                              Noted_Value(RunOptions.MaxAllowableDeflection, length_unit) +
                              ", its pile-head deflection " + Noted_Value(deflection, length_unit));
}

// The line of a study ended by trial length k + 1, which converged under an
// axial thrust `axial` above its buckling load.
std::string Buckling_Load_End_Text(int k, double L, double axial) {
    return Study_End_Text(k, L,
                          "has no stable deflected shape: the axial thrust of " +
                              Noted_Value(axial, UnitLabels.ForceLabel.view()) + " lies above its buckling load");
}

// The balance a converged solution fails: the moments about the head (the
// soil's resistance against the head load's moment) or the horizontal forces
// (its shears against the loads).
enum class Balance { Moment, Force };

// Warning 360 for trial length k + 1 of load case q, whose converged solution
// is out of balance by `imbalance`, as a share of the moment of the loads
// applied about the head or of the loads applied (a row needs
// kEquilibriumTolerance). The notes name which balance and by how much: the
// cause (springs or shears lost in the last digits of the bending stiffness,
// or a discretisation that does not balance) is not the study's to tell.
void Register_Study_Out_Of_Balance(int q, int k, double L, Balance kind, double imbalance) {
    const int last = Last_Trial_Length(k, L);
    const bool moment = kind == Balance::Moment;
    const std::string share = Format_Significant(imbalance, 3), bound = Format_Significant(kEquilibriumTolerance, 3);
    Register_Stopped_Series_Warning(
        kLengthStudyStoppedWarning,
        Stopped_Length_Text(q, k, L) + (moment ? ", out of moment balance" : ", out of force balance"),
        moment ? "  Moments about the head off by " + share + " of the applied moment, above " + bound
               : "  Horizontal forces off by " + share + " of the applied loads, above " + bound,
        "trial length", k + 2, last);
    Note_Lengths_Not_Computed(k, last, L);
}

void Print_Head_Condition(int q) {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const double v1 = c.LoadCondition1(q), v2 = c.LoadCondition2(q), axial = c.LoadAxialThrust(q);
    switch (c.i_Load_Type(q)) {
        case kHeadShearMoment:
            Write_Layout(Report, "('Boundary Condition Type 1, Shear and Moment',/)");
            Print_Shear_Line(v1);
            Print_Moment_Line(v2);
            break;
        case kHeadShearSlope:
            Write_Layout(Report, "('Boundary Condition Type 2, Shear and Slope',/)");
            Print_Shear_Line(v1);
            Print_Slope_Line(v2);
            break;
        case kHeadShearRotationalStiffness:
            Write_Layout(Report, "('Boundary Condition Type 3, Shear and Rotational Restraint',/)");
            Print_Shear_Line(v1);
            Print_Rotational_Restraint_Line(v2);
            break;
        case kHeadDeflectionMoment:
            Write_Layout(Report, "('Boundary Condition Type 4, Deflection and Moment',/)");
            Print_Deflection_Line(v1);
            Print_Moment_Line(v2);
            break;
        case kHeadDeflectionSlope:
            Write_Layout(Report, "('Boundary Condition Type 5, Deflection and Slope',/)");
            Print_Deflection_Line(v1);
            Print_Slope_Line(v2);
            break;
        default: return;
    }
    Print_Axial_Load_Line(axial);
}

void Print_Points(int q) {
    const AnalysisResultsRecord& ar = AnalysisResults;
    const int points = ar.i_Length_Study_Points(q);
    if (points == 0) {
        Write_Layout(Report, "(//,'No computations for top deflection vs. pile length were successful for this load case.',/)");
        Write_Layout(Report, "('Results of last two iterations:',/)");
        Write_Plot_Record_11(0, q);
        return;
    }
    const bool us = US();
    Write_Layout(Report, "(//,'    Pile       Pile Head       Maximum       Maximum')");
    Write_Layout(Report, "('   Length      Deflection      Moment         Shear ')");
    if (us) Write_Layout(Report, "('    feet         inches        ln-lbs          lbs ')");
    else if (General_Units()) Write_Layout(Report, "('      L             L           F-L             F  ')");
    else Write_Layout(Report, "('   meters        meters         kN-m           kN  ')");
    Write_Layout(Report, "('------------  ------------  ------------  ------------')");
    for (int p = 1; p <= points; ++p) {
        Print_Real_Number(us ? ar.XTrialLength(p) / kInchesPerFoot : ar.XTrialLength(p), 11);
        for (double x : {ar.YTopLengthStudy(p), ar.MaxMomentLengthStudy(p), ar.MaxShearLengthStudy(p)})
            Print_Real_Number(x, 14);
        End_Output_Line();
    }
    Write_Plot_Record_11(points, q);
    for (int p = 1; p <= points; ++p)
        Write_Plot_Record_12(ar.XTrialLength(p), ar.YTopLengthStudy(p), ar.MaxMomentLengthStudy(p),
                             ar.MaxShearLengthStudy(p));
}

}  // namespace

void Compute_Deflection_vs_Pile_Length(int q) {
    PileNodesRecord& pn = PileNodes;
    AnalysisResultsRecord& ar = AnalysisResults;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    if (!c.i_Load_Type.in_range(q)) return;
    const double L = pn.XPileLength;
    const int increments = RunOptions.i_Pile_Increments;
    // The full pile's node loads (distributed loads, and the soil movement's
    // with the moduli the load case converged to), which every trial length
    // rebuilds for its own nodes: the modes after the load cases start from
    // them, so the study gives them back as it found them.
    const NodeArray full_loads = pn.QLoadNode;
    const NodeArray full_movement = pn.YSoilNode;
    ar.i_Length_Study_Points(q) = 0;
    const LoadStep base{.head_type = c.i_Load_Type(q),
                        .condition1 = c.LoadCondition1(q),
                        .condition2 = c.LoadCondition2(q),
                        .axial = c.LoadAxialThrust(q),
                        .number = q};
    std::string end_text;  // the line of a study that passed the deflection limit or its buckling load
    for (int k = 0; k < kTrialLengths; ++k) {
        if (!Length_Solved(k, L)) continue;  // and every shorter length
        const double Lk = Length_Factor(k) * L;
        pn.XPileLength = Lk;
        pn.HIncrement = Lk / increments;
        Write_Layout(Message, "('Computing lateral response of pile for load case number ',I0,', trial length ',I0)", q,
                     k + 1);
        const StepResult r = Solve_Load_Step(base, kLengthStudySteps);
        if (r.outcome == StepOutcome::Stopped) return;
        // Past the deflection limit the shorter lengths would deflect further
        // still: the study is done.
        if (r.outcome == StepOutcome::DeflectionLimit) {
            end_text = Deflection_Limit_End_Text(k, L, pn.YNode(1));
            Write_Layout(Message, "(A)", end_text);
            break;
        }
        // The iteration limit or a small pivot: the shorter lengths would be
        // stiffer yet against their springs; the points so far are reported.
        if (r.outcome != StepOutcome::Converged) {
            Register_Study_Stopped(q, k, L, r);
            break;
        }
        // A converged trial is tested against its buckling load as a load
        // case is (which stops with run-time error 52): above it the
        // equilibrium found is not stable, the head moving against the load.
        // The shorter piles, held by less soil, buckle as a rule under less
        // thrust still (a rigid one at Es L^2 / 12), so the study is done, as
        // at the deflection limit, and looks no further.
        if (Thrust_Above_Buckling_Load()) {
            end_text = Buckling_Load_End_Text(k, L, base.axial);
            Write_Layout(Message, "(A)", end_text);
            break;
        }
        if (!Step_Within_Limits()) continue;
        const SignedExtremes e = Signed_Node_Extremes();
        // A solution that converges may still not balance the head load:
        // a trial length whose springs the sweep of the equations rounds
        // against bending terms 1e15 times as large (a short pile very stiff
        // against its soil), or whatever else leaves its reactions wrong. A
        // rigid pile whose reactions are off by e of the head load's moment
        // about the head deflects by about 1.5 e wrong there, so a row is
        // kept while that error stays within the difference model's own
        // (about 0.1 %). Flexible piles balance to 1e-6 or better, rigid
        // ones that agree with the rigid pile to 0.06 % to 5e-4. The moment
        // balance needs no head shear, which type 5 takes one-sided.
        const double imbalance = Global_Moment_Imbalance();
        if (imbalance > kEquilibriumTolerance) {
            Register_Study_Out_Of_Balance(q, k, L, Balance::Moment, imbalance);
            break;
        }
        // The shears come from third differences of the deflections, which
        // such a pile loses sooner than its springs: a rigid 14-ft pile at
        // 400 increments still balances its moments to 1e-4 while the largest
        // shear it prints is 1 % above the head shear that is the largest.
        // Sound rows balance their forces to 2e-4 or better (most to 1e-8),
        // the shears lost are off by 1.7e-2 or more.
        const double force_imbalance = Global_Force_Imbalance();
        if (force_imbalance > kEquilibriumTolerance) {
            Register_Study_Out_Of_Balance(q, k, L, Balance::Force, force_imbalance);
            break;
        }
        const int p = ar.i_Length_Study_Points(q) + 1;
        ar.XTrialLength(p) = pn.XNode(pn.i_Number_of_Nodes);
        ar.YTopLengthStudy(p) = pn.YNode(1);
        ar.MaxMomentLengthStudy(p) = e.moment;
        ar.MaxShearLengthStudy(p) = e.shear;
        ar.i_Length_Study_Points(q) = p;
    }

    Write_Layout(Report, "(/,/,80('-'),/,TR12,'Pile-head Deflection vs. Pile Length for Load Case ',I0,/,80('-'),/)", q);
    Print_Head_Condition(q);
    Print_Points(q);
    if (!end_text.empty()) Write_Layout(Report, "(/,A)", end_text);
    pn.XPileLength = L;
    pn.HIncrement = L / increments;
    pn.QLoadNode = full_loads;
    pn.YSoilNode = full_movement;
}

}  // namespace tovak
