/*
** Moment-curvature results.
*/
#include "section/moment_curvature_results.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/error_stop.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/file_names.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_labels.h"
#include "engine/report/channels.h"
#include "engine/report/compiled_layout.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"
#include "engine/report/report_writers.h"
#include "section/neutral_axis.h"
#include "section/section_kinds.h"

namespace tovak {
namespace {

constexpr int kRowField = 14;

// The resistance factors of the summary: as printed, and as multiplied.
struct ResistanceFactor {
    // The literal 0.70f holds 0.69999999, so a factored value differs from the printed factor
    // times the capacity in about the eighth digit. Keeping the two apart lets the table show 0.70
    // while the products use the single-precision number.
    double printed, value;
};
// The order here is the order of the factored blocks in the summary. 0.75 is exact in binary, so
// its two members are equal, while those of 0.65 and 0.70 are not.
constexpr ResistanceFactor kResistanceFactors[] = {
    {0.65, double(0.65f)}, {0.70, double(0.70f)}, {0.75, double(0.75f)}};

// Sums the thrust counts stored for sections 1 to s - 1, so those sections must have been stored
// first; section 1 gives 0. With 3 and 2 thrusts in the first two sections, section 3 gets 5, and
// its first thrust takes report file 6.
int Thrusts_Of_Earlier_Sections(int s) {
    int n = 0;
    for (int r = 1; r < s; ++r) n += MomentCurvatureTables.i_Section_Thrust_Count(r);
    return n;
}

// The moment-versus-EI report file k, or an empty name when the list holds
// no entry k.
std::string MEI_File_Name(int k) {
    // The bound is the smaller of the names read and the table size, tested before the list is
    // touched. An entry that is blank after trimming also comes back empty, so the caller treats
    // it like a missing one.
    if (k < 1 || k > std::min(FileNames.i_Number_of_MEI_Files, kMaxMEIFiles)) return {};
    return std::string(FileNames.MEIReportFileName(k).trimmed());
}

}  // namespace

// Reads the finished curve from SectionWorkRecord and changes nothing there. A thrust with no
// points prints no rows.
void Print_Moment_Curvature_Rows(int t) {
    const WorkingSectionRecord& w = SectionWorkRecord;
    // The column set depends on the section kind and the reinforcement type, not on the thrust or
    // the point, so it is chosen once and all rows of the table have the same width.
    const KindColumns columns = Table_Columns(Current_Kind_Row(), w.i_Reinforcement_Type);
    for (int i = 1; i <= w.i_Points_Of_Thrust(t); ++i) {
        // Ten is the widest row: four common values, four strains and stresses, then the casing
        // and the core stress. A further column needs a larger array, since n is not checked
        // against its size.
        std::array<double, 10> row{};
        std::size_t n = 0;
        for (double x : {w.BendingCurvature(i, t), w.BendingMoment(i, t), w.BendingStiffness(i, t),
                         w.DepthToNeutralAxis(i, t)})
            row[n++] = x;
        // The pipe row ends with its casing stress and has five values. None stops at the four
        // common ones, and the remaining sets start from eight.
        if (columns == KindColumns::PipeStress) {
            row[n++] = w.MaxCasingStress(i, t);
        } else if (columns != KindColumns::None) {
            for (double x : {w.MaxCompStrain(i, t), w.TensionFaceStrain(i, t), w.MaxConcreteStress(i, t),
                             w.MaxSteelStress(i, t)})
                row[n++] = x;
            // The casing stress has to go in before the core stress, because the values are
            // identified by position alone.
            if (columns == KindColumns::WithCasing || columns == KindColumns::WithCasingAndCore)
                row[n++] = w.MaxCasingStress(i, t);
            if (columns == KindColumns::WithCasingAndCore) row[n++] = w.MaxCoreStress(i, t);
        }
        Print_Real_Numbers(std::span<const double>(row.data(), n), kRowField);
        // The marks are cut out by position, so a blank mark keeps its column. The view must hold
        // at least two characters, as substr throws when its start lies past the end.
        const std::string_view marks = w.RunMessageMarks(i, t).view();
        Write_Compiled_Layout<"(TR2,3A1)">(Report, marks.substr(0, 1), marks.substr(1, 1), marks.substr(2, 1));
    }
}

// Works thrust by thrust: count and capacity into the tables, the heading plot record, then the
// points, with the report file open around them. It reads the work record as the curve computation
// left it, so it must run before the next section overwrites that record.
void Store_Moment_Curvature_Results() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    const int s = RunStatus.i_Current_Section;
    assert(s >= 1 && s <= kMaxCurveSections);
    // Thrusts beyond the table's limit are dropped here, and the reduced count is what later
    // sections add up to find their report files.
    const int n = std::min(w.i_Section_Thrusts, kMaxCurveThrusts);
    const bool us = w.i_Section_Units == kUnitsUS;
    const int first_file = Thrusts_Of_Earlier_Sections(s);
    m.i_Section_Thrust_Count(s) = n;
    Set_Axial_Thrust_List(w.SectionThrust, n);
    for (int t = 1; t <= n; ++t) {
        // Limits the count to what the curve tables can hold. A count of 0 still stores the
        // capacity and writes record 4b, followed by no points.
        const int points = std::clamp(w.i_Points_Of_Thrust(t), 0, kMaxCurvePoints);
        m.i_Curve_Points(s, t) = points;
        m.NominalMomentCapacity(s, t) = w.ThrustMomentCapacity(t);

        // File numbers run on through the sections. After 5 thrusts in earlier sections, thrust 2
        // of this one takes entry 7.
        const std::string path = MEI_File_Name(first_file + t);
        // On failure the thrusts before this one stay stored in full, but this one has its count
        // and capacity without a curve, so the tables must not be used after this stop.
        if (!path.empty() && !Open_Output_Channel(MEIReport, path)) {
            Stop_Output_Not_Opened(path);
            return;
        }
        // The table holds inch-pounds; the record, like its label, the
        // section's own unit (inch-kips).
        if (us) m.NominalMomentCapacity(s, t) = w.ThrustMomentCapacity(t) * 1000.0;
        // Record 4b announces the number of points, so it goes out before the records 5 and with
        // the same limited count.
        Write_Plot_Record_4b(points, w.SectionThrust(t), w.ThrustMomentCapacity(t), s);
        // The curve goes into the tables and the plot records in the work record's own units. With
        // US units the moment is multiplied by 1000 just for the report file, so 2,500 inch-kips
        // is written there as 2,500,000.
        for (int i = 1; i <= points; ++i) {
            m.CurveMoment(s, t, i) = w.BendingMoment(i, t);
            m.CurveEI(s, t, i) = w.BendingStiffness(i, t);
            m.CurveCurvature(s, t, i) = w.BendingCurvature(i, t);
            Write_Plot_Record_5(w.BendingMoment(i, t), w.BendingStiffness(i, t), w.BendingCurvature(i, t), s, t, i);
            if (!path.empty())
                Write_Compiled_Layout<"(ES15.8,ES15.8)">(MEIReport, us ? w.BendingMoment(i, t) * 1000.0 : w.BendingMoment(i, t),
                             w.BendingCurvature(i, t));
        }
        // A failed close counts as an incomplete file. It ends the run before the next thrust is
        // opened on the same channel.
        if (!path.empty() && !Close_Channel(MEIReport)) {
            Stop_With_File_Error(46, "The output file could not be written in full: " + path);
            return;
        }
    }
}

// Prints from the capacities already in the work record, so the capacity of every thrust must have
// been found first. Apart from the interpolated stiffness, it computes only products with the
// resistance factors.
void Print_Moment_Capacity_Summary() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const int s = RunStatus.i_Current_Section;
    const int n = std::min(w.i_Section_Thrusts, kMaxThrusts);
    const std::string_view force = w.SectionForceLabel.trimmed();
    const std::string_view moment = UnitLabels.WideMomentLabel.trimmed();
    Write_Layout(Report,
                 "(/,/,80('-'),/,TR3,'Summary of Results for Nominal (Unfactored) Moment Capacity for Section ',I0,/,"
                 "80('-'),/)",
                 s);
    // The steel pipe gets one table without strains or factored values. The other kinds get the
    // nominal table with the strain at capacity, then one block per resistance factor.
    if (Current_Kind_Row().curve == KindCurve::SteelPipe) {
        Write_Layout(Report,
                     "(' Load           Axial Thrust        Nominal Mom. Cap.',/,'  No.              ',A7,"
                     "'              ',A7,/,' ----         ----------------     ------------------')",
                     w.SectionForceLabel.view().substr(0, 7), moment);
        for (int t = 1; t <= n; ++t)
            Write_Layout(Report, "(I4,F22.3,F22.1)", t, w.SectionThrust(t), w.ThrustMomentCapacity(t));
        Write_Layout(Report,
                     "(/,'Note that the values in the above table are not factored by a strength',/,'reduction "
                     "factor for LRFD.',/,/,'The value of the strength reduction factor depends on the provisions of "
                     "the ',/,'LRFD code being followed.',/,/,'The above values should be multiplied by the "
                     "appropriate strength reduction ',/,'factor to compute ultimate moment capacity according to "
                     "the LRFD structural ',/,'design standard being followed.',/,/)");
    } else {
        Write_Layout(Report,
                     "('Moment values interpolated at maximum compressive strain = 0.003',/,'or maximum developed "
                     "moment if pile fails at smaller strains.',/)");
        Write_Layout(Report,
                     "(' Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.',/,'  No.',T20,A,T41,"
                     "A,T62,'Strain',/,' ----         ----------------     ------------------     ------------')",
                     force, moment);
        for (int t = 1; t <= n; ++t)
            Write_Layout(Report, "(I4,F22.3,F22.3,F21.8)", t, w.SectionThrust(t), w.ThrustMomentCapacity(t),
                         w.StrainAtCapacity(t));
        Write_Layout(Report,
                     "(/,'Note note that the values of moment capacity in the table above are not ',/,'factored by "
                     "a strength reduction factor (phi-factor).',/,/,'In ACI 318-08, the value of the strength "
                     "reduction factor depends on whether ',/,'the transverse reinforcing steel bars are tied hoops "
                     "(0.65) or spirals (0.70).',/,/,'The above values should be multiplied by the appropriate "
                     "strength reduction ',/,'factor to compute ultimate moment capacity according to ACI 318-08, "
                     "Section ',/,'9.3.2.2 or the value required by the design standard being followed.',/,/,'The "
                     "following table presents factored moment capacities and corresponding ',/,'bending "
                     "stiffnesses computed for common resistance factor values used for ',/,'reinforced concrete "
                     "sections.')");
        Write_Layout(Report,
                     "(/,' Axial     Resistance           Nominal           Ultimate (Factored)     Ultimate "
                     "(Factored)     Bending Stiffness',/,' Load        Factor         Moment Capacity          Axial "
                     "Thrust           Moment Capacity       at Ult. Mom. Cap.',/,'  No.      for "
                     "Moment',T32,A,T57,A,T80,A,T104,A,/,' -----     ----------     -------------------     "
                     "-------------------     -------------------     -------------------')",
                     moment, force, moment, UnitLabels.StiffnessLabel.trimmed());
        bool first = true;
        // Each factor runs through all the thrusts before the next begins, with a blank line
        // between blocks but none ahead of the first.
        for (const ResistanceFactor& phi : kResistanceFactors) {
            if (!first) Write_Layout(Report, "(' ')");
            first = false;
            for (int t = 1; t <= n; ++t) {
                // Uses the single-precision factor: a capacity of 1000 with 0.65 gives about
                // 649.99998, shown as 650.000.
                const double Mu = phi.value * w.ThrustMomentCapacity(t);
                double ei = 0.0;
                // Looks up the stiffness on the thrust's own curve by moment. Between points of
                // moment 600 and 700 with stiffness 9.0e6 and 8.0e6, a moment of 650 gives 8.5e6.
                // A moment below the first point is extended along the line through the first two
                // points.
                Interpolate_Section_Curve(t, Mu, ei, w.BendingMoment, w.BendingStiffness);
                // The axial thrust is reduced by the same factor as the moment, yet the stiffness
                // comes from the curve of the unreduced thrust.
                Write_Layout(Report, "(I4,T14,F5.2,4F24.3)", t, phi.printed, w.ThrustMomentCapacity(t),
                             phi.value * w.SectionThrust(t), Mu, ei);
            }
        }
    }
    End_Output_Line();
    End_Output_Line();
}

}  // namespace tovak
