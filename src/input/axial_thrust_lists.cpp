/*
** The axial thrust list built at END: the distinct axial thrusts of the load
** cases (or of AXIAL THRUST LOADS), ascending, in kips for US customary input
** (the cases are entered in pounds). Not built when there are no sections,
** or in LRFD runs, whose list the echo builds from the factored
** combinations. "ComputeInteraction YES" changes nothing here: no
** interaction diagram is computed, and the sections still need their
** thrusts. A lateral run without load cases takes the thrusts of the modes
** it computes (the pushover's, the stiffness matrix's, every buckling
** trial's): without one, no section of the pile would have a
** moment-curvature table, and the modes would push an elastic pile past its
** plastic moment. An LRFD run without combinations is such a run: the echo
** takes the same thrusts of the modes as its factored list.
*/
#include "input/axial_thrust_lists.h"

#include <algorithm>
#include <utility>

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "input/input_errors.h"

namespace tovak {
namespace {

// The thrusts of the two modes that solve all their steps at one thrust
// (the pushover and the stiffness matrix).
constexpr int kModeThrusts = 2;
using ModeThrusts = Table<double, kModeThrusts>;

// The load cases' thrusts, or the two modes' and the buckling trials'.
constexpr int kMaxSolutionThrusts = std::max(kMaxThrusts, kModeThrusts + kMaxBucklingLoads);
using SolutionThrusts = Table<double, kMaxSolutionThrusts>;

// The axial thrusts of the modes, in the input's force units, into `thrusts`;
// returns how many, and the pushover's and the stiffness matrix's in `modes`
// (their count in `m`): those of the pushover and of the stiffness matrix,
// each of which solves all its steps at one thrust (the matrix at the axial
// load of load case 1's slot, which the run driver hands it whether a case
// was given or not), and of every buckling trial at the maximum compression
// as entered.
int Thrusts_Of_The_Modes(SolutionThrusts& thrusts, ModeThrusts& modes, int& m) {
    const SpecialAnalysisControlsRecord& sc = SpecialAnalysisControls;
    m = 0;
    if (RunOptions.i_Analysis_Type != kAnalysisLateral) return 0;
    if (RunOptions.ib_ComputeKmatrix_1T0F) modes(++m) = PileHeadLoadCases.LoadAxialThrust(1);
    if (RunOptions.b_ComputePushover) modes(++m) = sc.PushoverAxialThrust;
    for (int k = 1; k <= m; ++k) thrusts(k) = modes(k);
    int count = m;
    if (RunOptions.b_ComputePileBuckling && sc.b_Buckling_Data_Read) {
        // The reader holds the trials to the bound the table is sized by.
        const int N = std::min(sc.i_Buckling_Loads, kMaxBucklingLoads);
        for (int k = 1; k <= N; ++k) thrusts(++count) = Buckling_Trial_Thrust(k, N, sc.BucklingMaxCompression);
    }
    return count;
}

// The axial thrusts the run's lateral solutions take, in the input's force
// units: the load cases' when there are any (no mode then adds one),
// otherwise the modes' (Thrusts_Of_The_Modes, which also fills `modes`).
int Thrusts_Of_The_Solutions(SolutionThrusts& thrusts, ModeThrusts& modes, int& m) {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const int n = c.i_Number_of_Load_Cases;
    m = 0;
    for (int k = 1; k <= n; ++k) thrusts(k) = c.LoadAxialThrust(k);
    if (n > 0) return n;
    return Thrusts_Of_The_Modes(thrusts, modes, m);
}

// With more distinct thrusts than the list holds (the buckling trials may
// fill it alone, and the two modes add theirs), the trials' thrusts that the
// neighbours bracket most closely leave it, one at a time; those trials
// interpolate their stiffness between the neighbours, as every trial does
// between the load cases' thrusts. The modes' own thrusts, the lowest and
// the highest stay.
void Thin_To_Capacity(SolutionThrusts& d, int& kept, const ModeThrusts& modes, int m) {
    while (kept > kMaxThrusts) {
        int drop = 0;
        for (int i = 2; i < kept; ++i) {
            bool mode = false;
            for (int j = 1; j <= m; ++j)
                if (d(i) == modes(j)) mode = true;
            if (!mode && (drop == 0 || d(i + 1) - d(i - 1) < d(drop + 1) - d(drop - 1))) drop = i;
        }
        if (drop == 0) return;
        for (int i = drop; i < kept; ++i) d(i) = d(i + 1);
        d(kept--) = 0.0;
    }
}

// The first n entries of d sorted ascending, the distinct values moved to
// its front and thinned to the list's capacity; returns how many are kept.
int Distinct_Thrusts(SolutionThrusts& d, int n, const ModeThrusts& modes, int m) {
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (d(i) > d(j)) std::swap(d(i), d(j));
    // Distinct values by exact equality: two thrusts that differ at all get
    // a moment-curvature table each.
    int kept = std::min(n, 1);
    for (int k = 2; k <= n; ++k) {
        bool seen = false;
        for (int j = 1; j <= kept; ++j)
            if (d(k) == d(j)) seen = true;
        if (!seen) d(++kept) = d(k);
    }
    Thin_To_Capacity(d, kept, modes, m);
    return std::min(kept, kMaxThrusts);  // thinning always gets there
}

}  // namespace

void Build_Section_Axial_Thrust_Lists() {
    if (PileSectionTable.i_Number_of_Sections <= 0 || RunOptions.b_UseLRFD) return;
    // The readers never store more cases than the list holds; the check keeps
    // the list's bound where it is used.
    if (PileHeadLoadCases.i_Number_of_Load_Cases > kMaxThrusts) {
        Stop_Table_Full("the axial thrust list", kMaxThrusts);
        return;
    }
    SolutionThrusts d;
    ModeThrusts modes;
    int m = 0;
    const int n = Thrusts_Of_The_Solutions(d, modes, m);
    if (US()) {
        for (int k = 1; k <= n; ++k) d(k) /= kPoundsPerKip;
        for (int k = 1; k <= m; ++k) modes(k) /= kPoundsPerKip;
    }
    Set_Axial_Thrust_List(d, Distinct_Thrusts(d, n, modes, m));
}

int Mode_Axial_Thrusts(Table<double, kMaxThrusts>& thrusts) {
    thrusts.fill(0.0);
    SolutionThrusts d;
    ModeThrusts modes;
    int m = 0;
    const int n = Thrusts_Of_The_Modes(d, modes, m);
    const int kept = Distinct_Thrusts(d, n, modes, m);
    for (int k = 1; k <= kept; ++k) thrusts(k) = d(k);
    return kept;
}

}  // namespace tovak
