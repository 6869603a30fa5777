/*
** Thrusts of the moment-curvature computation.
*/
#include "section/section_thrusts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/error_stop.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "engine/report/plot_records.h"

namespace tovak {
namespace {

// Decides which axial thrusts of the working section go on to the moment-curvature computation,
// and reports them. Check_Section_Thrusts either drops the thrusts beyond the capacities (EI-only
// runs) or stops at the first of them (lateral runs); other analysis types pass unchecked. Both
// capacities must already stand in SectionWorkRecord, the compressive one as the upper bound and
// the tensile one as the lower bound of the same signed scale. Print_Section_Thrusts lists
// whatever the record holds, so it shows the filtered list only after the check.
constexpr const char* kSolution =
    "('SOLUTION: Change the properties of the section to increase the axial structural capacity.',/)";

// Without load cases (in an LRFD run, without combinations) the thrusts are
// the analysis modes' own, and entry t of the list names no case.
bool Thrusts_Of_The_Modes() {
    // An LRFD run is judged by its combinations alone, even if ordinary load cases exist. The
    // answer selects the wording of the error and takes part in choosing the solution.
    if (RunOptions.b_UseLRFD) return LrfdTables.i_Number_of_LRFD_Combinations == 0;
    return PileHeadLoadCases.i_Number_of_Load_Cases == 0;
}

// The way out of a compression above the capacity. Without load cases the
// buckling trials rise to the maximum compression as entered; with load
// cases the buckling analysis lowers that maximum to the pile's capacity
// itself, so the solution names that capacity, in the units the maximum is
// entered in and rounded down, so that the value copied from the line is
// within it.
void Write_Compression_Solution() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    const bool us = w.i_Section_Units == kUnitsUS;  // the section's kips, the input's pounds
    const double to_input = us ? kPoundsPerKip : 1.0;
    // The buckling advice needs all three conditions: no load cases, buckling data that was read,
    // and an entered maximum above the capacity. In US units an entry of 600000 lb is compared as
    // 600 kips, so a capacity of 500 kips selects it.
    const bool trials_above = Thrusts_Of_The_Modes() && RunOptions.b_ComputePileBuckling && sc.b_Buckling_Data_Read &&
                              sc.BucklingMaxCompression / to_input > w.NominalAxialCapacity;
    if (!trials_above) {
        Write_Layout(Report, kSolution);
        return;
    }
    // Scaling by 1000 before the floor keeps three decimals, as many as the layout prints. A
    // capacity of 512.3456789 kips is 512345.6789 lb and prints as 512345.678; rounding to the
    // nearest would give 512345.679, which is above the capacity.
    const double capacity = std::floor(w.NominalAxialCapacity * to_input * 1000.0) / 1000.0;
    Write_Layout(Report,
                 "('SOLUTION: Lower the maximum compression load of the pile buckling analysis to at most',/,"
                 "'          the nominal axial compressive capacity, ',F0.3,A,', as the buckling analysis',/,"
                 "'          lowers it when load cases are given, or change the properties of the section',/,"
                 "'          to increase the axial structural capacity.',/)",
                 capacity, us ? std::string_view(" lbs") : w.SectionForceLabel.trimmed());
}

void Keep_Thrusts_In_Range() {
    WorkingSectionRecord& w = SectionWorkRecord;
    SectionThrustArray kept;
    int n = 0;
    const int count = std::min(w.i_Section_Thrusts, kMaxThrusts);
    for (int t = 1; t <= count; ++t) {
        const double P = w.SectionThrust(t);
        // Both limits are exclusive: with capacities of -100 and 500, the thrusts -100, 0, 300 and
        // 500 leave 0 and 300. The kept thrusts close up from entry 1 in their old order, and
        // repeated values stay.
        if (P > w.TensileAxialCapacity && P < w.NominalAxialCapacity) kept(++n) = P;
    }
    // The comparison needs the old count, so it has to come before the count is overwritten.
    if (n != w.i_Section_Thrusts)
        Write_Layout(Report,
                     "(/,'The following computations were performed only for the axial thrust values in the valid "
                     "range.')");
    w.i_Section_Thrusts = n;
    w.SectionThrust = kept;
    // The shared thrust list gets the same values and count, so it stays in step with the working
    // section after the filter.
    Set_Axial_Thrust_List(kept, n);
    Write_Layout(Report, "(//,'Input Axial Thrust Forces:',/,'--------------------------',/)");
    Write_Layout(Report, "('Number of Axial Thrust Force Values Determined from Input Data = ',I0,/)", n);
    // The plot record is written for the first section only, so later sections do not repeat it.
    if (RunStatus.i_Current_Section == 1) Write_Plot_Record_3(n, ThrustCountForm::EIOnly);
}

// The error block of thrust t beyond a capacity; false when it is within.
bool Thrust_Within_Capacities(int t) {
    // Position t doubles as the load case number in the messages, which is why those for thrusts
    // of the analysis modes leave it out.
    const WorkingSectionRecord& w = SectionWorkRecord;
    const double P = w.SectionThrust(t);
    const std::string_view force = w.SectionForceLabel.view();
    const bool lrfd = RunOptions.b_UseLRFD;
    // A thrust equal to the capacity passes here, unlike in Keep_Thrusts_In_Range.
    if (P > w.NominalAxialCapacity) {
        if (lrfd) {
            Write_Layout(Report, "(//,'**** Runtime Error No. 26 ****',/)");
            if (Thrusts_Of_The_Modes())
                Write_Layout(Report,
                             "('PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis "
                             "exceeds the nominal axial compression capacity.')");
            else
                Write_Layout(Report,
                             "('PROBLEM:  The axial thrust loading for LRFD load case no. ',I0,' exceeds the nominal "
                             "axial compression capacity.')",
                             t);
            Write_Layout(Report, "('          Factored axial thrust loading      = ',F15.3,A)", P, force);
            Write_Layout(Report, "('          Nominal axial compression capacity = ',F15.3,A,/)",
                         w.NominalAxialCapacity, force);
            Write_Compression_Solution();
            // The stop code is 200 plus the error number in the heading, here and in the other
            // three blocks.
            Stop_With_Error_Code("RUN00026", 226);
        } else {
            Write_Layout(Report, "(//,'**** Runtime Error No. 24 ****',/)");
            if (Thrusts_Of_The_Modes())
                Write_Layout(Report,
                             "('PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis "
                             "exceeds the axial structural capacity in compression.')");
            else
                Write_Layout(Report,
                             "('PROBLEM:  The axial thrust load for load case no. ',I0,' exceeds the axial "
                             "structural capacity in compression.')",
                             t);
            Write_Layout(Report, "('          Axial thrust load                  = ',F15.3,A)", P, force);
            Write_Layout(Report, "('          Nominal axial compressive capacity = ',F15.3,A,/)",
                         w.NominalAxialCapacity, force);
            Write_Compression_Solution();
            Stop_With_Error_Code("RUN00024", 224);
        }
        // If the stop call comes back, false still tells the caller to go no further with this
        // section.
        return false;
    }
    // Tension is the low end of the scale: with a tensile capacity of -120, a thrust of -150 fails
    // and -100 passes.
    if (P < w.TensileAxialCapacity) {
        if (lrfd) {
            Write_Layout(Report, "(//,'**** Runtime Error No. 27 ****',/)");
            if (Thrusts_Of_The_Modes())
                Write_Layout(Report,
                             "('PROBLEM:  An axial thrust of the pushover, stiffness matrix or buckling analysis "
                             "exceeds the nominal axial tension capacity.')");
            else
                Write_Layout(Report,
                             "('PROBLEM:  The axial thrust load for LRFD load case no. ',I0,' exceeds the nominal "
                             "axial tension capacity.')",
                             t);
            Write_Layout(Report, "('          Factored axial thrust load     = ',F15.3,A)", P, force);
            Write_Layout(Report, "('          Nominal axial tensile capacity = ',F15.3,A,/)", w.TensileAxialCapacity,
                         force);
            // The general solution is enough here, since the buckling maximum is a compression and
            // lowering it would not help a thrust in tension.
            Write_Layout(Report, kSolution);
            Stop_With_Error_Code("RUN00027", 227);
        } else {
            // This block has never had a problem line.
            Write_Layout(Report, "(//,'**** Runtime Error No. 25 ****',/)");
            Write_Layout(Report, "('          Axial thrust load              = ',F15.3,A)", P, force);
            Write_Layout(Report, "('          Nominal axial tensile capacity = ',F15.3,A,/)", w.TensileAxialCapacity,
                         force);
            Write_Layout(Report, kSolution);
            Stop_With_Error_Code("RUN00025", 225);
        }
        return false;
    }
    return true;
}

}  // namespace

bool Check_Section_Thrusts() {
    WorkingSectionRecord& w = SectionWorkRecord;
    if (RunOptions.i_Analysis_Type == kAnalysisEIOnly) {
        // This path succeeds even when no thrust is left, so a caller has to expect a count of 0.
        Keep_Thrusts_In_Range();
        return true;
    }
    if (RunOptions.i_Analysis_Type != kAnalysisLateral) return true;
    const int count = std::min(w.i_Section_Thrusts, kMaxThrusts);
    // The loop ends at the first thrust out of range, so the report carries one error block and no
    // count line.
    for (int t = 1; t <= count; ++t)
        if (!Thrust_Within_Capacities(t)) return false;
    if (RunOptions.b_UseLRFD) {
        Write_Layout(Report,
                     "(//,'Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ',I0,/)",
                     w.i_Section_Thrusts);
        // The report line gives the working section's count, while the plot record takes the
        // number of factored thrusts from the LRFD tables; the branch below takes it from the
        // axial thrust list.
        if (RunStatus.i_Current_Section == 1)
            Write_Plot_Record_3(LrfdTables.i_Number_of_Factored_Thrusts, ThrustCountForm::LRFD);
    } else {
        Write_Layout(Report, "(//,'Number of Axial Thrust Force Values Determined from Pile-head Loadings = ',I0,/)",
                     w.i_Section_Thrusts);
        if (RunStatus.i_Current_Section == 1)
            Write_Plot_Record_3(AxialThrustList.i_Number_of_Thrusts, ThrustCountForm::Plain);
    }
    return true;
}

void Print_Section_Thrusts() {
    const WorkingSectionRecord& w = SectionWorkRecord;
    Write_Layout(Report, "('   Number     Axial Thrust Force',/,T20,A,/,'   ------     ------------------')",
                 w.SectionForceLabel.trimmed());
    // The limit keeps the index inside the array if the count is larger. A count of 0 prints the
    // heading alone.
    const int count = std::min(w.i_Section_Thrusts, kMaxThrusts);
    for (int t = 1; t <= count; ++t) Write_Layout(Report, "(I7,TR9,F12.3)", t, w.SectionThrust(t));
}

}  // namespace tovak
