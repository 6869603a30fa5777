/*
** The axial thrust list built at END: the distinct axial thrusts of the load
** cases (or of AXIAL THRUST LOADS), ascending, in kips for US customary input
** (the cases are entered in pounds). Not built when there are no sections,
** or in LRFD runs, whose list the echo builds from the factored
** combinations. "ComputeInteraction YES" changes nothing here: no
** interaction diagram is computed, and the sections still need their
** thrusts.
*/
#include <utility>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "input/input_errors.h"
#include "input/section_readers.h"

namespace tovak {

void Build_Section_Axial_Thrust_Lists() {
    if (PileSectionTable.i_Number_of_Sections <= 0 || RunOptions.b_UseLRFD) return;
    AxialThrustListRecord& t = AxialThrustList;
    const int n = PileHeadLoadCases.i_Number_of_Load_Cases;
    // The readers never store more cases than the list holds; the check keeps
    // the list's bound where it is used.
    if (n > kMaxThrusts) {
        Stop_Table_Full("the axial thrust list", kMaxThrusts);
        return;
    }
    t.i_Number_of_Thrusts = 0;
    t.AxialThrust.fill(0.0);
    for (int k = 1; k <= n; ++k) {
        const double p = PileHeadLoadCases.LoadAxialThrust(k);
        t.AxialThrust(k) = US() ? p / kPoundsPerKip : p;
    }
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
