/*
** Moment-curvature computation. The constants are the single-precision
** values the computation has always used, widened to double.
*/
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/warning_log.h"
#include "section/moment_curvature_results.h"
#include "section/moment_curvature_setup.h"
#include "section/neutral_axis.h"
#include "section/section_kinds.h"
#include "section/section_reports.h"
#include "section/section_thrusts.h"

namespace tovak {
namespace {

// Traces moment against curvature for the section in SectionWorkRecord, one curve per axial
// thrust. Compute_Moment_Curvature sets the section up, checks the thrusts and hands each to
// Compute_Thrust_Curve, which raises the curvature in steps, has the neutral axis found, then
// records stresses, moment and marks until a mark or the point limit ends the curve. The helpers
// pass almost nothing as arguments: they share the record, so the current thrust, point and
// curvature must be stored before the search runs. Errors travel through Error_Stop(), tested
// after the calls that can raise one.
constexpr double kStepUS = 1.25e-6;                     // rad/in
constexpr double kStepSI = 4.921259901994065e-5;        // rad/m
constexpr double kInchInMetres = double(0.0254f);
constexpr double kPipeStepStrain = double(1.7f);        // of Fy / E
constexpr double kPipeStrainLimit = 5.0;                // of Fy / E
constexpr double kCrushingStrain = double(0.0038f);
constexpr double kCapacityStrain = 0.003;
constexpr double kTensionControlledStrain = double(-0.005f);
constexpr double kTensionControlledFace = double(0.003f);
constexpr double kSmallCompressionZone = double(0.1f);  // of the depth

struct PipeConstants {
    double Fy = 0.0, E = 0.0;
};

// In US runs Fy and E are divided by 1000. The ratio Fy / E would not notice, but P / (area * E)
// needs E in the same force unit as the thrust.
PipeConstants Pipe() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    PipeConstants p{w.PipeYieldStress, w.PipeModulus};
    if (RunOptions.IUNITS == kUnitsUS) {
        p.Fy /= 1000.0;  // psi to ksi
        p.E /= 1000.0;
    }
    return p;
}

bool Pipe_Kind() { return Current_Kind_Row().curve == KindCurve::SteelPipe; }

// Whether the points are checked for a tension-controlled section: with bars,
// in the kinds whose row asks for it.
bool Tension_Controlled_Checked() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    return Current_Kind_Row().tension_controlled_mark && w.i_Reinforcement_Type == kReinforcingBars &&
           w.NumBars >= 1;
}

// The value of largest magnitude of slices first .. last, with its sign;
// the first of equal magnitudes wins.
double Largest_Magnitude(const SliceArray& a, int first, int last) {
    double m = 0.0;
    bool any = false;
    for (int k = first; k <= last; ++k)
        if (!any || std::abs(a(k)) > std::abs(m)) {
            m = a(k);
            any = true;
        }
    return m;
}

// The stress maxima that the columns of the section's table print.
void Record_Stress_Maxima(int i, int t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int N = w.i_Number_Of_Slices;
    const KindColumns columns = Table_Columns(Current_Kind_Row(), w.i_Reinforcement_Type);
    const bool core = columns == KindColumns::WithCasingAndCore;
    const bool casing = core || columns == KindColumns::WithCasing || columns == KindColumns::PipeStress;
    const bool concrete_and_steel = columns != KindColumns::None && columns != KindColumns::PipeStress;
    if (concrete_and_steel) {
        // Concrete is compared with its sign, so the result is the largest compression (positive).
        // Steel goes by magnitude, so a bar at -60 outranks one at 40 and keeps its minus sign.
        double c = w.ConcreteStress(1);
        for (int k = 2; k <= N; ++k) c = std::max(c, w.ConcreteStress(k));
        w.MaxConcreteStress(i, t) = c;
        w.MaxSteelStress(i, t) = Largest_Magnitude(w.RebarStress, 1, N);
    }
    if (casing) w.MaxCasingStress(i, t) = Largest_Magnitude(w.CasingStress, 1, N);
    if (core) {
        // The insert law writes only the slices within both the insert and the section, and
        // nothing for a core without a wall. The same limits apply here, so values left in other
        // slices are not read; without such slices the maximum is 0.
        const int first = std::max(1, w.i_Insert_First_Slice), last = std::min(N, w.i_Insert_Last_Slice);
        w.MaxCoreStress(i, t) =
            w.CoreWallThickness > 0.0 && first <= last ? Largest_Magnitude(w.InsertStress, first, last) : 0.0;
    }
}

void Record_Min_Bar_Strain(int i, int t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const double phi = w.BendingCurvature(i, t), c = w.DepthToNeutralAxis(i, t);
    const int bars = std::min(w.NumBars, kMaxBars);
    double m = 0.0;
    for (int b = 1; b <= bars; ++b) {
        // Bar heights count from mid-depth, so d is the depth below the compression face. With
        // depth 36, bar at y = -15, c = 9 and phi = 0.00035, d is 33 and the strain 0.00035 * (9 -
        // 33) = -0.0084, tension being negative.
        const double d = 0.5 * w.rd_Depth - w.TransformedBarY(b);
        const double e = phi * (c - d);
        if (b == 1 || e < m) m = e;
    }
    w.MinBarStrain(i, t) = m;
}

// Marks of point i; true when the point ends the curve.
bool Mark_Point(int i, int t, const PipeConstants& pipe) {
    // Needs the strains, the moment and, where bars are checked, MinBarStrain of point i already
    // stored. The three columns are fixed: C first, T second, and Y or Z sharing the third.
    WorkingSectionRecord& w = SectionWorkRecord;
    char marks[3] = {' ', ' ', ' '};
    bool ends = false;
    if (w.b_ConcreteCracked) marks[0] = 'C';
    if (Tension_Controlled_Checked() && w.MinBarStrain(i, t) < kTensionControlledStrain &&
        w.MaxCompStrain(i, t) >= kTensionControlledFace)
        marks[1] = 'T';
    if (Pipe_Kind()) {
        // The limit is five yield strains less the strain the thrust alone causes. For Fy = 36, E
        // = 29000, area 20 and thrust 100 it is 0.00621 - 0.00017 = 0.00603; a tension raises it
        // instead.
        const double limit = kPipeStrainLimit * pipe.Fy / pipe.E - w.SectionThrust(t) / (w.PipeArea * pipe.E);
        if (std::max(std::abs(w.MaxCompStrain(i, t)), std::abs(w.TensionFaceStrain(i, t))) >= limit) ends = true;
        if (w.b_SteelYielded) marks[2] = 'Y';
    } else {
        if (w.MaxCompStrain(i, t) >= kCrushingStrain) ends = true;
        // A prestressed section whose compression zone is under a tenth of the depth ends its
        // curve here. Z is tested first and so replaces a Y that would also apply.
        if (w.i_Reinforcement_Type >= kFirstPrestressingType &&
            w.DepthToNeutralAxis(i, t) < kSmallCompressionZone * w.rd_Depth) {
            marks[2] = 'Z';
            ends = true;
        } else if (w.b_SteelYielded) {
            marks[2] = 'Y';
        }
    }
    if (w.BendingMoment(i, t) <= 0.0) ends = true;
    w.RunMessageMarks(i, t) = std::string_view(marks, 3);
    return ends;
}

// Run-time error 64: thrust t of the current section leaves no moment at the
// first curvature (a tension at the section's tensile capacity, say).
void Stop_Curve_Without_Moment(int t) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 64 ****',/,/,"
                     "'Problem:  Pile section ',I0,' carries no bending moment at axial thrust no. ',I0,':',/,"
                     "'          the first point of its moment-curvature curve has a moment at or below 0,',/,"
                     "'          so the section has no bending stiffness at that thrust.')",
                     RunStatus.i_Current_Section, t);
        Write_Layout(ch, "('          Axial thrust load              = ',F15.3,A,/)", w.SectionThrust(t),
                     w.SectionForceLabel.view());
        Write_Layout(ch,
                     "('Solution: Reduce the axial tension below the tensile capacity of the section,',/,"
                     "'          or enlarge the section or its steel.',/)");
    }
    // The caller returns straight after this, and Compute_Moment_Curvature then leaves on
    // Error_Stop() before any results are stored.
    Stop_With_Error_Code("RUN00064", 264);
}

}  // namespace

double Initial_Curvature_Step() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const int s = RunStatus.i_Current_Section;
    const double D = s >= 1 && s <= kMaxSections ? PileSectionTable.Section(s).SectionDiameter : w.SectionDepth;
    // The step shrinks with size: a 36 in section gives 36 / 24 = 1.5, rounded to 2, so half the
    // base step. Below 12 in the quotient rounds to 0, and the lower bound of 1 prevents a
    // division by zero.
    if (w.i_Section_Units == kUnitsUS) return kStepUS / std::max(1.0, std::round(D / 24.0));
    if (w.i_Section_Units == kUnitsSI) return kStepSI / std::max(1.0, std::round(D / kInchInMetres / 24.0));
    return 0.0;
}

// Reads i_Points_Of_Thrust(t), so the curve's length must be stored first. A pipe takes the moment
// of its last kept point and leaves StrainAtCapacity unwritten.
void Compute_Thrust_Capacity(int t) {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int P = w.i_Points_Of_Thrust(t);
    if (Pipe_Kind()) {
        w.ThrustMomentCapacity(t) = w.BendingMoment(std::max(P, 1), t);
        return;
    }
    // A curve of one point has no interval: its own point (reading point 2
    // would take a stale value of an earlier thrust or section).
    int j = 1;
    while (j + 1 < P && w.MaxCompStrain(j + 1, t) < kCapacityStrain) ++j;
    // Interpolates linearly between the points on either side of strain 0.003. Moments 1000 and
    // 1040 at strains 0.0028 and 0.0032 give 1000 + 40 * 0.5 = 1020.
    if (P >= 2 && w.MaxCompStrain(j + 1, t) > kCapacityStrain && w.BendingMoment(j + 1, t) > 0.0) {
        const double Mj = w.BendingMoment(j, t), Mk = w.BendingMoment(j + 1, t);
        const double ej = w.MaxCompStrain(j, t), ek = w.MaxCompStrain(j + 1, t);
        w.ThrustMomentCapacity(t) = Mj + (Mk - Mj) * (kCapacityStrain - ej) / (ek - ej);
        w.StrainAtCapacity(t) = kCapacityStrain;
        return;
    }
    w.ThrustMomentCapacity(t) = w.BendingMoment(j, t);
    w.StrainAtCapacity(t) = w.MaxCompStrain(j, t);
    if (w.SectionThrust(t) > 0.0) Register_Warning(-355);
}

// For a pipe the dphi0 passed in is replaced, since its step depends on the thrust: 1.7 yield
// strains less the thrust's strain, over the half diameter, in 80 parts.
void Compute_Thrust_Curve(int t, double dphi0) {
    WorkingSectionRecord& w = SectionWorkRecord;
    w.i_Current_Thrust = t;
    const double P = w.SectionThrust(t);
    const PipeConstants pipe = Pipe();
    if (Pipe_Kind()) dphi0 = (kPipeStepStrain * pipe.Fy / pipe.E - P / (w.PipeArea * pipe.E)) / w.PipeHalfDiameter / 80.0;
    // The set-up is repeated only when the thrust differs from the previous one. The first thrust
    // relies on the set-up done in Compute_Moment_Curvature.
    if (t > 1 && P != w.SectionThrust(t - 1)) {
        Initialize_EI_Vars(w.LoadingAngle(1) * kSectionPi / 180.0, w.i_Concrete_Model);
        if (Error_Stop()) return;
    }
    // The material laws only ever set this flag, so without the reset a yield at one thrust would
    // mark Y on all points of the next.
    w.b_SteelYielded = false;
    // A tension beyond the cracking load leaves no tensile stress in the concrete from the first
    // point on. The steel then carries the whole thrust, and its prestrain is that average strain:
    // -200 on area 10 with modulus 29000 gives -0.00069.
    if (!Pipe_Kind() && P < 0.0 && P < w.TensionCrackingLoad) {
        w.b_TensionCracked = true;
        w.b_ConcreteCracked = true;
        w.SteelPrestrain = P / (w.TotalSteelArea * w.RebarModulus);
    } else {
        w.b_TensionCracked = false;
        w.b_ConcreteCracked = false;
    }
    w.NeutralAxisStart = 0.5 * w.rd_Depth;
    if (!RunOptions.b_PrintSummaryOnly) {
        int mode = 1;
        Print_Moment_Curvature_Header(mode);
    }

    // At least one point is computed, and the index i never passes the end of the curve tables.
    const int last_point = std::clamp(w.i_Max_Curvature_Points, 1, kMaxCurvePoints);
    double dphi = dphi0;
    int i = 1;
    for (;; ++i) {
        // The concrete law finds its tension-face strain through i_Current_Point and
        // i_Current_Thrust, so both, and the curvature of the point, must be stored before the
        // search.
        w.i_Current_Point = i;
        // The factors multiply up to 2, 8 and 48 times the first step, giving fine points at small
        // curvature and a long reach after it. In units of dphi0, point 39 lies at 39, point 79 at
        // 119, point 119 at 439 and point 150 at 1927.
        if (i == 40) dphi *= 2.0;
        if (i == 80) dphi *= 4.0;
        if (i == 120) dphi *= 6.0;
        w.BendingCurvature(i, t) = i == 1 ? dphi0 : w.BendingCurvature(i - 1, t) + dphi;
        Find_Neutral_Axis(t);
        if (Error_Stop()) return;
        Record_Stress_Maxima(i, t);
        if (Tension_Controlled_Checked()) Record_Min_Bar_Strain(i, t);
        Compute_Section_Moment(t);
        // Mark_Point stands first in the test so that the last allowed point gets its marks too.
        if (Mark_Point(i, t, pipe) || i >= last_point) break;
    }
    // A point of no moment ends the curve but is no part of it: its
    // stiffness M / curvature is not above 0, and a pipe's capacity, its last
    // point's moment, would be 0 or below. A curve without a point of moment
    // gives the section no stiffness at that thrust.
    const int kept = w.BendingMoment(i, t) > 0.0 ? i : i - 1;
    // The first moment at or below 0 ends the loop, so this happens only when point 1 itself has
    // none.
    if (kept < 1) {
        Stop_Curve_Without_Moment(t);
        return;
    }
    w.i_Points_Of_Thrust(t) = kept;
    Compute_Thrust_Capacity(t);
    if (!RunOptions.b_PrintSummaryOnly) Print_Moment_Curvature_Rows(t);
    // Tests i, the points computed, rather than those kept, so a full table counts even if its
    // last point was dropped.
    if (!Pipe_Kind() && i >= kMaxCurvePoints) {
        Write_Layout(Report,
                     "(/,'Warning: ',I0,' values were calculated for moment-curvature.',/,"
                     "'This usually indicates that the pile is too weak or is under-reinforced, where all "
                     "reinforcing steel has yielded.',/,/,'The input data should be examined and the amount of "
                     "steel reinforcement should be increased if necessary.',/)",
                     kMaxCurvePoints);
        Register_Warning(-305);
    }
}

void Compute_Moment_Curvature() {
    WorkingSectionRecord& w = SectionWorkRecord;
    const int s = RunStatus.i_Current_Section;
    assert(s >= 1 && s <= kMaxSections);
    const bool known_units = w.i_Section_Units == kUnitsUS || w.i_Section_Units == kUnitsSI;
    if (!Pipe_Kind() && !known_units) {
        Stop_Concrete_In_General_Units(s);
        return;
    }
    // The 0 for a pipe is a placeholder that Compute_Thrust_Curve overwrites for every thrust.
    const double dphi0 = Pipe_Kind() ? 0.0 : Initial_Curvature_Step();

    w.i_Loading_Direction = 1;
    Initialize_EI_Vars(w.LoadingAngle(1) * kSectionPi / 180.0, w.i_Concrete_Model);
    if (Error_Stop()) return;
    // Runs after the set-up so that it reads this section's capacity. US runs store it in pounds:
    // 500 kips becomes 500000.
    if (w.i_Reinforcement_Type >= kFirstPrestressingType)
        PileSectionTable.Section(s).AxialCompressionCapacity =
            RunOptions.IUNITS == kUnitsUS ? w.NominalAxialCapacity * 1000.0 : w.NominalAxialCapacity;
    if (!Pipe_Kind()) Print_Concrete_Properties();

    if (!Check_Section_Thrusts()) return;
    Print_Section_Thrusts();
    if (!RunOptions.b_PrintSummaryOnly) {
        int code = 1;
        Print_Run_Message_Definitions(code);
    }
    // Only the columns of this section's thrusts are printed; clearing just
    // those leaves the rest of the table's pages untouched.
    for (int t = 1; t <= std::min(w.i_Section_Thrusts, kMaxThrusts); ++t) w.MaxSteelStress.fill_column(t, 0.0);

    for (int t = 1; t <= w.i_Section_Thrusts; ++t) {
        Compute_Thrust_Curve(t, dphi0);
        if (Error_Stop()) return;
    }
    // Reached only when every thrust has its curve; an error at one thrust leaves the function
    // with nothing stored or summarised.
    Store_Moment_Curvature_Results();
    if (Error_Stop()) return;
    Print_Moment_Capacity_Summary();
}

}  // namespace tovak
