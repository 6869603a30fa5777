/*
** Pushover analysis: the pile head pushed through a series of deflections
** with a free head (zero moment), a fixed head (zero slope) or both, each
** step solved through Solve_Load_Step; every converged step records the
** head deflection and shear and the largest moment and shear along the pile
** with their depths. A step that does not converge ends its series (the
** free-head or the fixed-head one: with both heads the other series is still
** computed) with warning 357; the report and plot records 16 and 17 follow
** with the steps computed. The fixed-head steps of both heads are steps
** N + 1 to 2N, whatever the free-head series computed.
*/
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/mode_results.h"
#include "analysis/node_results.h"
#include "analysis/solve_load_step.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/unit_factors.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// The values must stay consecutive with the free head lowest and both heads highest, because
// Compute_Pushover checks the control against these two ends only.
enum PushoverFixity : int { kFreeHead = 0, kFixedHead = 1, kFreeThenFixedHead = 2 };
// The listed distribution must stay the highest value: it is the upper end of the range check, and
// Step_Deflection reaches it through its default branch.
enum PushoverDistribution : int { kLogarithmic = 0, kArithmetic = 1, kListed = 2 };

// Deflection of step k of N. A single generated step lies at the minimum
// (the arithmetic quotient would be 0 / 0).
double Step_Deflection(int k, int N) {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const double lo = sc.PushoverMinDeflection, hi = sc.PushoverMaxDeflection;
    switch (sc.i_Pushover_Distribution) {
        case kLogarithmic:
            // The first step needs no logarithm, and with N = 1 the quotient below would be 0 / 0.
            if (k == 1) return lo;
            // The quotient runs from 0 at k = 1 to 1 at k = N, and the steps get closer together
            // towards the maximum. With lo = 0.1, hi = 1.1 and N = 10, step 2 lies at about 0.401,
            // step 5 at about 0.799 and step 10 at 1.1.
            return lo + (hi - lo) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(N));
        case kArithmetic:
            if (N == 1) return lo;
            // The product is already a double when it is divided, so no integer division truncates
            // it. With lo = 0.5, hi = 2.5 and N = 5, step 3 gives 0.5 + 2 * 2.0 / 4 = 1.5.
            return lo + (k - 1) * (hi - lo) / (N - 1);
        default: return sc.PushoverDeflection(k);
    }
}

// Slots 1 .. N (2N for both heads): type 4 with zero moment, type 5 with zero slope.
int Build_Steps() {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    // The steps are stored in the load-case record itself, overwriting what its first slots held.
    // Compute_Pushover reads them back to solve, and Print_Row reads the head type again for the
    // plot record.
    PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const int N = sc.i_Pushover_Points;
    const int groups = sc.i_Pushover_Fixity == kFreeThenFixedHead ? 2 : 1;
    for (int g = 0; g < groups; ++g)
        for (int k = 1; k <= N; ++k) {
            // With N = 5, the second deflection goes to slot 2 and, for the second head, to slot
            // 7.
            const int s = g * N + k;
            // A second group exists only when both heads are asked for, so g == 1 always means the
            // fixed head.
            const bool fixed = sc.i_Pushover_Fixity == kFixedHead || g == 1;
            c.i_Load_Type(s) = fixed ? kHeadDeflectionSlope : kHeadDeflectionMoment;
            c.LoadCondition1(s) = Step_Deflection(k, N);
            c.LoadCondition2(s) = 0.0;
        }
    return groups * N;
}

// Largest magnitudes along the pile; on equal magnitudes the deeper node.
void Record_Step(int s) {
    AnalysisResultsRecord& ar = AnalysisResults;
    // Both maxima start from 0 so that a larger value of an earlier run cannot survive the
    // comparisons. Since magnitudes are not negative, node 1 then always sets both depths if its
    // moment and shear are numbers.
    ar.MaxMomentPushover(s) = 0.0;
    ar.MaxShearPushover(s) = 0.0;
    for (int i = 1; i <= PileNodes.i_Number_of_Nodes; ++i) {
        // This call has to come first: it leaves the moment and shear of node i in the two
        // current-node values read next.
        Compute_Node_Results(i);
        const double M = std::fabs(ar.MNodeCur), V = std::fabs(ar.VNodeCur);
        if (i == 1) {
            ar.YTopPushover(s) = PileNodes.YNode(1);
            // The head shear keeps its sign, unlike the maxima, which are magnitudes.
            ar.HeadShearPushover(s) = ar.VNodeCur;
        }
        ar.MaxMomentPushover(s) = std::fmax(ar.MaxMomentPushover(s), M);
        // The exact comparison works because fmax returns one of its two arguments unchanged.
        // Moments 10, -40, 40 and 25 at depths 0, 12, 24 and 36 give a maximum of 40 at depth 24.
        // A moment that is not a number changes neither the maximum nor its depth.
        if (M == ar.MaxMomentPushover(s)) ar.XMaxMomentPushover(s) = PileNodes.XNode(i);
        ar.MaxShearPushover(s) = std::fmax(ar.MaxShearPushover(s), V);
        if (V == ar.MaxShearPushover(s)) ar.XMaxShearPushover(s) = PileNodes.XNode(i);
    }
}

// Writes one step twice, as a report row and as plot record 17. The number shown is the slot, so
// with both heads the fixed-head rows begin at N + 1.
void Print_Row(int s, bool fixed) {
    const AnalysisResultsRecord& ar = AnalysisResults;
    // In US units the depths are held in inches and printed in feet, so 120 is printed as 10.
    const double depth_scale = US() ? kInchesPerFoot : 1.0;
    Write_Layout(Report, "(I7,$)", s);
    Print_Blanks(8);
    Write_Layout(Report, std::string_view(fixed ? "(' Fixed-head ',$)" : "(' Free-head  ',$)"));
    // The order of the values must match the column headings written by Print_Pushover_Results.
    for (double x : {ar.YTopPushover(s), ar.HeadShearPushover(s), std::fabs(ar.MaxMomentPushover(s)),
                     std::fabs(ar.MaxShearPushover(s)), ar.XMaxMomentPushover(s) / depth_scale,
                     ar.XMaxShearPushover(s) / depth_scale}) {
        Print_Blanks(3);
        Print_Real_Number(x, 12);
    }
    End_Output_Line();
    // The plot record takes the depths as stored, without the conversion used for the report row.
    Write_Plot_Record_17_Pushover(s, PileHeadLoadCases.i_Load_Type(s), ar.YTopPushover(s), ar.HeadShearPushover(s),
                                  ar.MaxMomentPushover(s), ar.MaxShearPushover(s), ar.XMaxMomentPushover(s),
                                  ar.XMaxShearPushover(s));
}

}  // namespace

void Compute_Pushover() {
    if (!RunOptions.b_ComputePushover) return;
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    // Both codes are checked before any step is built, because Build_Steps would treat an unknown
    // fixity as a free head and Step_Deflection an unknown distribution as a listed one.
    if (sc.i_Pushover_Fixity < kFreeHead || sc.i_Pushover_Fixity > kFreeThenFixedHead) {
        Stop_Unknown_Analysis_Code("pushover analysis", "head fixity", sc.i_Pushover_Fixity);
        return;
    }
    if (sc.i_Pushover_Distribution < kLogarithmic || sc.i_Pushover_Distribution > kListed) {
        Stop_Unknown_Analysis_Code("pushover analysis", "distribution", sc.i_Pushover_Distribution);
        return;
    }
    AnalysisResultsRecord& ar = AnalysisResults;
    const int steps = Build_Steps();
    // The counts restart with every run; they later decide how many rows are printed.
    ar.i_Free_Head_Steps = 0;
    ar.i_Fixed_Head_Steps = 0;
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    for (int s = 1; s <= steps; ++s) {
        Write_Layout(Message, "('Computing pile response for pushover case ',I0)", s);
        const LoadStep step{.head_type = c.i_Load_Type(s),
                            .condition1 = c.LoadCondition1(s),
                            .condition2 = c.LoadCondition2(s),
                            .axial = sc.PushoverAxialThrust,
                            .number = s};
        // Each step starts again from zero deflections and preset soil moduli, so none depends on
        // the one before, and a fixed-head series can follow a free-head series that failed. The
        // distributed loads stay as the last load case left them.
        const StepResult r = Solve_Load_Step(step, kPushoverSteps);
        if (r.outcome == StepOutcome::Stopped) return;
        // Unlike a step that merely fails to converge, this ends the whole analysis: the error
        // status is set and no results table is written. It must be tested before the general test
        // below, which would also catch it.
        if (r.outcome == StepOutcome::NotANumber) {
            Write_Layout(Report, "('**** Runtime Error No. 28 ****',/)");
            Write_Layout(Report,
                         "('Either top deflection or maximum change in deflection is not a number after iteration ',"
                         "I0,' for pushover analysis')",
                         r.iterations);
            RunStatus.i_Error_Status = 228;
            return;
        }
        // What remains here is a head beyond the deflection limit or the iteration limit reached;
        // in the latter case the count shown is the limit plus 1.
        if (r.outcome != StepOutcome::Converged) {
            Write_Layout(Report,
                         "(///,'Error in computing pile pushover analysis',/,'i_Pushover_Analysis = ',I0,/,"
                         "'Iteration Count = ',I0,/)",
                         s, r.iterations);
            Print_Step_Condition_Values(step.head_type, step.condition1, step.condition2);
            // The rest of this step's series is dropped; a free-head series
            // of both heads hands over to the fixed-head one.
            const bool free_of_both = sc.i_Pushover_Fixity == kFreeThenFixedHead && s <= sc.i_Pushover_Points;
            // With both heads and N = 5, a failure at step 3 gives 5, so the warning covers steps
            // 4 to 5 as dropped. A failure at step 8 gives 10 and ends the loop.
            const int series_end = free_of_both ? sc.i_Pushover_Points : steps;
            const bool fixed = step.head_type == kHeadDeflectionSlope;
            Register_Stopped_Series_Warning(kPushoverStoppedWarning,
                                            "Pushover step " + std::to_string(s) + ": " +
                                                (fixed ? "fixed head" : "free head") + ", pile-head deflection " +
                                                Noted_Value(step.condition1, UnitLabels.LengthLabel.trimmed()),
                                            r, fixed ? "fixed-head step" : "free-head step", s + 1, series_end);
            if (!free_of_both) break;
            // The loop increment then moves on to N + 1, the first fixed-head step.
            s = series_end;
            continue;
        }
        // A series ends at its first failure, so its converged steps fill consecutive slots from
        // its start and the count alone is enough to find them.
        if (step.head_type == kHeadDeflectionMoment) ++ar.i_Free_Head_Steps;
        else ++ar.i_Fixed_Head_Steps;
        // The results must be taken now, since the next step overwrites the node solution they are
        // computed from.
        Record_Step(s);
    }
    Print_Pushover_Results();
}

// Solves nothing: it prints the recorded steps, so the counts, the results and the load-case slots
// filled by Build_Steps must still be in place.
void Print_Pushover_Results() {
    if (!RunOptions.b_ComputePushover) return;
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const AnalysisResultsRecord& ar = AnalysisResults;
    const UnitLabelsRecord& u = UnitLabels;
    Write_Layout(Report, "(/,/,80('-'))");
    Write_Layout(Report, "(TR26,'Results of Push-over Analysis')");
    Write_Layout(Report, "(80('-'),//)");
    Write_Layout(Report, "('Computation Methods Used for Push-over Analyses:')");
    switch (sc.i_Pushover_Fixity) {
        case kFreeHead: Write_Layout(Report, "(' - Computations Use Free-head Condition')"); break;
        case kFixedHead: Write_Layout(Report, "(' - Computations Use Fixed-head Condition')"); break;
        case kFreeThenFixedHead: Write_Layout(Report, "(' - Computations Use Free-head and Fixed-head Conditions')"); break;
        default: break;
    }
    switch (sc.i_Pushover_Distribution) {
        case kLogarithmic:
            Write_Layout(Report, "(' - Computations use a logarithmic distribution of pile-head deflections',/)");
            break;
        case kArithmetic:
            Write_Layout(Report, "(' - Computations use an arithmetic distribution of pile-head deflections',/)");
            break;
        case kListed: Write_Layout(Report, "(' - Computations use user-defined pile-head deflections',/)"); break;
        default: break;
    }
    // This is the number requested for each head, not the number that converged.
    Write_Layout(Report, "('Number of push-over steps',T56,'= ',I12)", sc.i_Pushover_Points);
    Write_Layout(Report, "('Minimum pushover deflection',T56,'= ',$)");
    Print_Real_Number(sc.PushoverMinDeflection, 12);
    Write_Layout(Report, "(' ',A)", u.LengthLabel.trimmed());
    Write_Layout(Report, "('Maximum pushover deflection',T56,'= ',$)");
    Print_Real_Number(sc.PushoverMaxDeflection, 12);
    Write_Layout(Report, "(' ',A)", u.LengthLabel.trimmed());
    Write_Layout(Report, "('Axial thrust force for pushover analysis',T56,'= ',$)");
    Print_Real_Number(sc.PushoverAxialThrust, 12);
    Write_Layout(Report, "(' ',A,//)", u.ForceLabel);

    Write_Layout(Report,
                 "('  Pushover      Pile-head      Pile-head       Pile-head     Max. Moment    Max. Shear      "
                 "Depth to       Depth to  ')");
    Write_Layout(Report,
                 "('   Point         Fixity        Deflection     Shear Force      in Pile        in Pile      Max. "
                 "Moment    Max. Shear ')");
    // The moments are those of the lateral solution: the unit text the
    // section stage leaves for its own tables (in-kip) is not theirs.
    Write_Layout(Report, "('   Number       Condition',T36,A,T51,A,T61,A,' (abs)',T78,A,' (abs)',T95,A,T110,A)",
                 u.LengthLabel.trimmed(), u.ForceLabel, u.MomentLabel, u.ForceLabel, u.InputLengthLabel,
                 u.InputLengthLabel);
    Write_Layout(Report,
                 "('------------   ------------   ------------   ------------   ------------   ------------   "
                 "------------   ------------')");
    // Record 16 carries the step counts and precedes the rows, each of which adds its own record
    // 17.
    Write_Plot_Record_16(ar.i_Free_Head_Steps, ar.i_Fixed_Head_Steps, sc.i_Pushover_Fixity);
    switch (sc.i_Pushover_Fixity) {
        case kFreeHead:
            for (int s = 1; s <= ar.i_Free_Head_Steps; ++s) Print_Row(s, false);
            break;
        case kFixedHead:
            // A fixed head on its own uses the first group of slots, so its rows start at 1.
            for (int s = 1; s <= ar.i_Fixed_Head_Steps; ++s) Print_Row(s, true);
            break;
        case kFreeThenFixedHead: {
            const int N = sc.i_Pushover_Points;
            for (int s = 1; s <= ar.i_Free_Head_Steps; ++s) Print_Row(s, false);
            // With N = 5, three free-head steps and five fixed-head steps computed, the rows are 1
            // to 3 and then 6 to 10.
            for (int s = N + 1; s <= N + ar.i_Fixed_Head_Steps; ++s) Print_Row(s, true);
            break;
        }
        default: break;
    }
}

}  // namespace tovak
