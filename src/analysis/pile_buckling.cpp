/*
** Buckling analysis: trials under one pile-head condition with axial thrusts
** rising evenly from 0 to the maximum compression load, each solved through
** Solve_Load_Step; the trials that converge within the limits are recorded
** (head deflection, signed extremes of moment and shear), a hyperbola
**     thrust = x / (b + a x),  x = y - y(1)
** is fitted to them by least squares, and its asymptote 1 / a estimates the
** buckling capacity. Above the critical load the linear solution changes
** sign, so the fit uses the trials up to the first deflection whose sign
** differs from that at zero thrust. The first trial that is not recorded
** (one that does not converge, converges beyond the deflection limit, or
** whose solution is not finite) ends the trials with warning 359, whose
** notes name it and the thrusts of the trials left; without a fit the
** report says why no capacity was estimated. The heading that names the
** head condition is printed by the load-case report after the last case.
*/
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/mode_results.h"
#include "analysis/solve_load_step.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/analysis_results.h"
#include "engine/model/codes.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "engine/warning_log.h"

namespace tovak {
namespace {

enum BucklingFixity : int { kShearAndMoment = 0, kShearAndSlope = 1, kShearAndRotationalStiffness = 2 };

static_assert(kMaxBucklingLoads <= kMaxBucklingRows, "every trial the reader admits has its row");

// The fit needs three recorded trials: y(1) and two points of the curve.
constexpr int kFewestFitRows = 3;

std::string_view Force_Text() { return UnitLabels.ForceLabel.trimmed(); }

// Only a section computed from its cross-section has an axial capacity and
// a plastic moment.
bool Section_1_Computed() {
    return Is_Computed_From_Cross_Section(PileSectionTable.Section(1).i_Section_Type_Input);
}

void Check_Axial_Capacity() {
    SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const double capacity = PileSectionTable.Section(1).AxialCompressionCapacity;
    if (!Section_1_Computed() || !(sc.BucklingMaxCompression > capacity)) return;
    Write_Layout(Report, "(///,'WARNING:  The maximum compression loading specified for the pile buckling ')");
    Write_Layout(Report, "('          analysis exceeds the structural capacity of the pile. The maximum ')");
    Write_Layout(Report, "('          compression loading has been reduced to the axial compression ')");
    Write_Layout(Report, "('          capacity of the pile.',/)");
    sc.BucklingMaxCompression = capacity;
    Register_Warning(-356);
}

double Trial_Thrust(int k, int N) {
    return Buckling_Trial_Thrust(k, N, SpecialAnalysisControls.BucklingMaxCompression);
}

double Second_Condition() {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    switch (sc.i_Buckling_Fixity) {
        case kShearAndMoment: return sc.BucklingHeadMoment;
        case kShearAndSlope: return sc.BucklingHeadSlope;
        default: return sc.BucklingRotationalStiffness;
    }
}

// Warning 359 for trial k of N, which ended the trials (r: its outcome),
// with the thrusts of the trials after it, which were not solved.
void Register_Trials_Stopped(int k, int N, double thrust, const StepResult& r) {
    std::string trial = "Pile buckling trial " + std::to_string(k) + " of " + std::to_string(N) +
                        ": axial thrust " + Noted_Value(thrust, Force_Text());
    if (r.outcome == StepOutcome::Converged)
        trial += ", pile-head deflection " + Noted_Value(PileNodes.YNode(1), UnitLabels.LengthLabel.trimmed());
    Register_Stopped_Series_Warning(kBucklingStoppedWarning, trial, r, "trial", k + 1, N);
    if (k == N) return;
    const std::string first = Noted_Value(Trial_Thrust(k + 1, N), Force_Text());
    if (k + 1 == N) {
        Add_Warning_Note(kBucklingStoppedWarning, "  Axial thrust of the trial not computed: " + first + ".");
        return;
    }
    // The thrusts rise evenly: the first, the last and the step name each.
    const double step = Trial_Thrust(k + 2, N) - Trial_Thrust(k + 1, N);
    Add_Warning_Note(kBucklingStoppedWarning, "  Axial thrusts of the trials not computed: " + first + " to " +
                                                  Noted_Value(Trial_Thrust(N, N), Force_Text()) + ", " +
                                                  Noted_Value(step, Force_Text()) + " apart.");
}

// The trials, up to the first that is not recorded; returns the number
// recorded, or -1 when a called routine stopped the run.
int Run_Trials() {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    AnalysisResultsRecord& ar = AnalysisResults;
    const int N = sc.i_Buckling_Loads;
    int M = 0;
    for (int k = 1; k <= N; ++k) {
        Write_Layout(Message, "('Computing lateral response of pile buckling trial ',I0)", k);
        const LoadStep step{.head_type = sc.i_Buckling_Fixity + 1,
                            .condition1 = sc.BucklingHeadShear,
                            .condition2 = Second_Condition(),
                            .axial = Trial_Thrust(k, N),
                            .number = k};
        PileHeadLoadCases.LoadCondition1(k) = step.condition1;
        PileHeadLoadCases.LoadCondition2(k) = step.condition2;
        const StepResult r = Solve_Load_Step(step, kBucklingSteps);
        if (r.outcome == StepOutcome::Stopped) return -1;
        // A trial beyond the limits, converged or not, ends the trials: the
        // trials above it, at higher thrusts, lie nearer the buckling load
        // or past it, where the solution turns (the head deflection changes
        // sign) and would be reported as a result. So does a trial whose
        // solution is not finite, which no later iteration could mend.
        if (r.outcome != StepOutcome::Converged || !Step_Within_Limits()) {
            Register_Trials_Stopped(k, N, step.axial, r);
            break;
        }
        ++M;
        ar.BucklingThrust(M) = step.axial;
        ar.YTopBuckling(M) = PileNodes.YNode(1);
        const SignedExtremes e = Signed_Node_Extremes();
        ar.MaxMomentBuckling(M) = e.moment;
        ar.MaxShearBuckling(M) = e.shear;
    }
    return M;
}

void Print_Head_Condition() {
    const int fixity = SpecialAnalysisControls.i_Buckling_Fixity;
    const double v1 = PileHeadLoadCases.LoadCondition1(1), v2 = PileHeadLoadCases.LoadCondition2(1);
    switch (fixity) {
        case kShearAndMoment:
            Write_Layout(Report, "('Pile-head Condition 0, Shear Force and Moment',/)");
            Print_Shear_Line(v1);
            Print_Moment_Line(v2);
            break;
        case kShearAndSlope:
            Write_Layout(Report, "('Pile-head Condition 1, Shear Force and Pile-head Slope',/)");
            Print_Shear_Line(v1);
            Print_Slope_Line(v2);
            break;
        default:
            Write_Layout(Report, "('Pile-head Condition 2, Shear Force and Rotational Restraint',/)");
            Print_Shear_Line(v1);
            Print_Rotational_Restraint_Line(v2);
            break;
    }
}

void Print_Trial_Table(int M) {
    const AnalysisResultsRecord& ar = AnalysisResults;
    if (M == 0) {
        Write_Layout(Report, "(//,'No computations for pile buckling were successful.',/)");
        Write_Layout(Report, "('Results of last two iterations:',/)");
        return;
    }
    Write_Layout(Report, "(//,'   Trial          Axial        Pile Head        Maximum        Maximum  ')");
    Write_Layout(Report, "('   Thrust         Thrust       Deflection       Moment          Shear   ')");
    if (US()) Write_Layout(Report, "('   Number           lbs          inches         in-lbs           lbs    ')");
    else if (General_Units())
        Write_Layout(Report, "('   Number            F              L             F-L             F     ')");
    else Write_Layout(Report, "('   Number           kN           meters          kN-m            kN     ')");
    Write_Layout(Report, "('------------   ------------   ------------   ------------   ------------')");
    for (int m = 1; m <= M; ++m) {
        int width = 8;
        Print_Integer_Number(m, width);
        Print_Blanks(7);
        Print_Real_Number(ar.BucklingThrust(m), 12);
        for (double x : {ar.YTopBuckling(m), ar.MaxMomentBuckling(m), ar.MaxShearBuckling(m)}) {
            Print_Blanks(3);
            Print_Real_Number(x, 12);
        }
        End_Output_Line();
    }
    // A section whose moment capacity is 0 (not computed) has no percentage:
    // the quotient would be printed as a number that is not one.
    const double Mn = MomentCurvatureTables.NominalMomentCapacity(1, 1);
    if (Section_1_Computed() && Mn != 0.0) {
        double greatest = ar.MaxMomentBuckling(1);
        for (int m = 2; m <= M; ++m) greatest = std::max(greatest, ar.MaxMomentBuckling(m));
        Write_Layout(Report, "(/,'Maximum moment is ',F5.2,'% of the plastic moment capacity of pile section 1',/)",
                     std::fabs(100.0 * greatest / Mn));
    }
}

// What the fit made of the recorded trials.
enum class FitOutcome {
    Estimated,           // a finite capacity 1 / a
    TooFewTrials,        // fewer than three recorded trials
    TooFewOfOneSign,     // fewer than three before the head deflection changes sign
    NoAsymptote,         // a is not a number or 0
};

struct HyperbolaFit {
    int rows = 0;  // M, reduced by the sign rule
    double r_squared = 0.0;
    FitOutcome outcome = FitOutcome::TooFewTrials;
};

// The least-squares hyperbola through the recorded trials up to the first
// change of sign of the head deflection; sets capacity, a and b. With fewer
// than three rows nothing is fitted and the three stay 0.
HyperbolaFit Fit_Hyperbola(int M) {
    AnalysisResultsRecord& ar = AnalysisResults;
    HyperbolaFit fit;
    ar.BucklingCapacity = 0.0;
    ar.BucklingFitA = 0.0;
    ar.BucklingFitB = 0.0;
    fit.rows = M;
    if (M < kFewestFitRows) return fit;
    for (int j = 2; j <= M; ++j)
        if (ar.YTopBuckling(j) * ar.YTopBuckling(1) <= 0.0) {
            M = j - 1;
            break;
        }
    fit.rows = M;
    fit.outcome = M < kFewestFitRows ? FitOutcome::TooFewOfOneSign : FitOutcome::Estimated;
    const int n = M - 1;
    double x[kMaxBucklingRows], z[kMaxBucklingRows];
    double mx = 0.0, mz = 0.0;
    for (int i = 1; i <= n; ++i) {
        x[i - 1] = ar.YTopBuckling(i + 1) - ar.YTopBuckling(1);
        z[i - 1] = x[i - 1] / ar.BucklingThrust(i + 1);
        mx += x[i - 1];
        mz += z[i - 1];
    }
    mx /= n;
    mz /= n;
    double Sxz = 0.0, Sxx = 0.0, Szz = 0.0;
    for (int i = 0; i < n; ++i) {
        Sxz += (x[i] - mx) * (z[i] - mz);
        Sxx += (x[i] - mx) * (x[i] - mx);
        Szz += (z[i] - mz) * (z[i] - mz);
    }
    double a = Sxz / Sxx;
    double b = mz - a * mx;
    if (std::isfinite(a)) ar.BucklingCapacity = 1.0 / a;
    else a = 0.0;
    if (!std::isfinite(b)) b = 1.0;
    ar.BucklingFitA = a;
    ar.BucklingFitB = b;
    // A straight line through the trials (a = 0) has no limit thrust either.
    if (fit.outcome == FitOutcome::Estimated && a == 0.0) fit.outcome = FitOutcome::NoAsymptote;
    const double r = Sxz / (n * std::sqrt(Sxx / n) * std::sqrt(Szz / n));
    fit.r_squared = std::isfinite(r * r) ? r * r : 0.0;
    return fit;
}

void Print_Value_Line(const char* layout, double value, std::string_view unit) {
    Write_Layout(Report, layout);
    Print_Real_Number(value, 12);
    Write_Layout(Report, "(' ',A)", unit);
}

// The capacity line of the fit block; without an estimate it says so and why,
// instead of showing a capacity of 0.
void Print_Capacity_Line(const HyperbolaFit& fit, std::string_view force) {
    const AnalysisResultsRecord& ar = AnalysisResults;
    switch (fit.outcome) {
        case FitOutcome::Estimated:
            Print_Value_Line("('Pile buckling capacity estimated from hyperbolic curve = ',$)", ar.BucklingCapacity,
                             force);
            break;
        case FitOutcome::TooFewTrials:
            Write_Layout(Report,
                         "('Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials "
                         "recorded)')");
            break;
        case FitOutcome::TooFewOfOneSign:
            Write_Layout(Report,
                         "('Pile buckling capacity estimated from hyperbolic curve = none (fewer than 3 trials "
                         "before the deflection reverses)')");
            break;
        case FitOutcome::NoAsymptote:
            Write_Layout(Report,
                         "('Pile buckling capacity estimated from hyperbolic curve = none (the fitted curve has "
                         "no asymptote)')");
            break;
    }
}

void Print_Notes() {
    for (const char* line :
         {"('Note: The axial buckling capacity is a function of pile-head loading, pile-head ')",
          "('fixity conditions, pile embedment, pile dimensions and stiffness, and local soil ')",
          "('conditions. It is recommended that all analyses of pile buckling be performed ')",
          "('using the maximum pile-head loads expected for the structure in order to compute')",
          "('the most conservative estimate of pile buckling capacity.',/)",
          "('The pile buckling capacity estimated from the hyperbolic curve fitting method ')",
          "('usually over-estimates the pile buckling capacity for nonlinear piles because ')",
          "('buckling capacity may be controlled by the development of a plastic hinge in ')",
          "('the pile. Please check the magnitude of maximum moment developed in the pile ')",
          "('and compare the value to the plastic moment capacity for the pile. If the values ')",
          "('are close, report the buckling capacity as the last computed value of axial ')",
          "('thrust for which a solution was reported. ',/)"})
        Write_Layout(Report, line);
}

}  // namespace

void Compute_Pile_Buckling() {
    SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    AnalysisResultsRecord& ar = AnalysisResults;
    if (sc.i_Buckling_Fixity < kShearAndMoment || sc.i_Buckling_Fixity > kShearAndRotationalStiffness) {
        Stop_Unknown_Analysis_Code("pile buckling analysis", "pile-head condition", sc.i_Buckling_Fixity);
        return;
    }
    Check_Axial_Capacity();
    int M = Run_Trials();
    if (M < 0) return;

    Write_Layout(Report, "(/,/,80('-'),/,TR25,'Results of Pile Buckling Analysis',/,80('-'),/)");
    Write_Layout(Report, "('Maximum Compression Loading for Pile Buckling Analysis = ',$)");
    Print_Real_Number(sc.BucklingMaxCompression, 12);
    Write_Layout(Report, "(' ',A,/)", Force_Text());
    Print_Head_Condition();
    Print_Trial_Table(M);

    const HyperbolaFit fit = Fit_Hyperbola(M);
    M = fit.rows;
    // Without a recorded trial there is no peak thrust and no deflection at
    // zero thrust: both are shown as 0.
    const double peak = M >= 1 ? ar.BucklingThrust(M) : 0.0;
    const double y1 = M >= 1 ? ar.YTopBuckling(1) : 0.0;
    Write_Layout(Report,
                 "(/,/,'Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y - y(1)]/(b + a[y - y(1)]',/)");
    // These lines carry the unit texts as they stand, trailing blanks included.
    const std::string_view force = UnitLabels.ForceLabel.view();
    Print_Capacity_Line(fit, force);
    Print_Value_Line("('Maximum axial thrust from analysis',T56,'= ',$)", peak, force);

    if (sc.BucklingMaxCompression > peak) ar.BucklingCapacity = peak;
    else ar.BucklingCapacity = std::min(sc.BucklingMaxCompression, ar.BucklingCapacity);
    if (ar.BucklingCapacity == sc.BucklingMaxCompression)
        Write_Layout(Report, "(/,'Axial Buckling capacity is limited by the axial structural capacity of the pile.',/)");
    if (ar.BucklingCapacity == peak)
        Write_Layout(Report,
                     "(/,'Axial Buckling capacity is limited by the peak axial thrust reached in the buckling "
                     "analysis.',/)");

    // In thrust = x / (b + a x), with x a deflection, a is per unit force
    // and b a length per unit force.
    // (The section stage leaves the force text with a leading blank.)
    std::string_view f = Force_Text();
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    const std::string per_force = "1/" + std::string(f);
    const std::string length_per_force = std::string(UnitLabels.LengthLabel.trimmed()) + "/" + std::string(f);
    Print_Value_Line("('Fitting parameter a (slope)',T56,'= ',$)", ar.BucklingFitA, per_force);
    Print_Value_Line("('Fitting parameter b (intercept)',T56,'= ',$)", ar.BucklingFitB, length_per_force);
    Print_Value_Line("('Lateral pile deflection at zero axial thrust, y(1)',T56,'= ',$)", y1,
                     UnitLabels.LengthLabel.view());
    Write_Layout(Report, "('R Squared',T56,'= ',$)");
    Print_Real_Number(fit.r_squared, 12);
    End_Output_Line();
    End_Output_Line();
    Print_Notes();

    if (M >= 1) {
        Write_Plot_Record_17_Buckling(M, ar.BucklingCapacity, ar.BucklingFitA, ar.BucklingFitB);
        for (int m = 1; m <= M; ++m)
            Write_Plot_Record_18(ar.BucklingThrust(m), ar.YTopBuckling(m), ar.MaxMomentBuckling(m),
                                 ar.MaxShearBuckling(m));
    } else {
        Write_Plot_Record_11(0, 0);
    }
}

}  // namespace tovak
