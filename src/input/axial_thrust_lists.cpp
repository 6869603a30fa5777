/*
** The axial thrust list built at END: the distinct axial thrusts of the load
** cases (or of AXIAL THRUST LOADS), ascending, in kips for US customary input
** (the cases are entered in pounds). Not built when there are no sections,
** or in LRFD runs, whose list the echo builds from the factored
** combinations. "ComputeInteraction YES" changes nothing here: no
** interaction diagram is computed, and the sections still need their
** thrusts. A lateral run without load cases takes the thrusts of the modes
** it computes (the pushover's, the stiffness matrix's): without one, no
** section of the pile would have a moment-curvature table, and the modes
** would push an elastic pile past its plastic moment.
*/
#include <utility>

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "input/input_errors.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// The axial thrusts the run's lateral solutions take, in the input's force
// units, into `thrusts`; returns how many. The load cases' when there are
// any; otherwise those of the pushover and of the stiffness matrix, each of
// which solves all its steps at one thrust (the matrix at the axial load of
// load case 1's slot, which the run driver hands it whether a case was
// given or not).
int Thrusts_Of_The_Solutions(Table<double, kMaxThrusts>& thrusts) {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const int n = c.i_Number_of_Load_Cases;
    for (int k = 1; k <= n; ++k) thrusts(k) = c.LoadAxialThrust(k);
    if (n > 0 || RunOptions.i_Analysis_Type != kAnalysisLateral) return n;
    int m = 0;
    if (RunOptions.ib_ComputeKmatrix_1T0F) thrusts(++m) = c.LoadAxialThrust(1);
    if (RunOptions.b_ComputePushover) thrusts(++m) = SpecialAnalysisControls.PushoverAxialThrust;
    return m;
}

}  // namespace

void Build_Section_Axial_Thrust_Lists() {
    if (PileSectionTable.i_Number_of_Sections <= 0 || RunOptions.b_UseLRFD) return;
    AxialThrustListRecord& t = AxialThrustList;
    // The readers never store more cases than the list holds; the check keeps
    // the list's bound where it is used.
    if (PileHeadLoadCases.i_Number_of_Load_Cases > kMaxThrusts) {
        Stop_Table_Full("the axial thrust list", kMaxThrusts);
        return;
    }
    t.i_Number_of_Thrusts = 0;
    t.AxialThrust.fill(0.0);
    const int n = Thrusts_Of_The_Solutions(t.AxialThrust);
    for (int k = 1; k <= n; ++k)
        if (US()) t.AxialThrust(k) /= kPoundsPerKip;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (t.AxialThrust(i) > t.AxialThrust(j)) std::swap(t.AxialThrust(i), t.AxialThrust(j));
    if (n <= 1) {
        t.i_Number_of_Thrusts = n;
        return;
    }
    // Distinct values by exact equality: two thrusts that differ at all get
    // a moment-curvature table each.
    Table<double, kMaxThrusts> sorted = t.AxialThrust;
    t.AxialThrust.fill(0.0);
    int kept = 1;
    t.AxialThrust(1) = sorted(1);
    for (int k = 2; k <= n; ++k) {
        bool seen = false;
        for (int m = 1; m <= kept; ++m)
            if (sorted(k) == t.AxialThrust(m)) seen = true;
        if (!seen) t.AxialThrust(++kept) = sorted(k);
    }
    t.i_Number_of_Thrusts = kept;
}

}  // namespace tovak
