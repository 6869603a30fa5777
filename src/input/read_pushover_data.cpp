/*
** PILE PUSHOVER ANALYSIS DATA: the control data of the pushover analysis,
** one value a line, read only when the pushover analysis runs (otherwise only
** the keyword line is consumed). More deflections than the list holds are
** refused before anything is stored, and a deflection outside its physical
** range is input-data error 84; the analysis judges the codes.
*/
#include <string>

#include "engine/model/run_options.h"
#include "engine/model/analysis_mode_controls.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

constexpr int kListedDeflections = 2;

bool Read_Deflection(const std::string& name, double& y) {
    return Read_Free_Format({y}) && In_Physical_Range(name, y, PhysicalQuantity::HeadDeflection);
}

}  // namespace

void Read_Pushover_Data() {
    if (!RunOptions.b_ComputePushover) return;
    SpecialAnalysisControlsRecord& s = SpecialAnalysisControls;
    s.b_Pushover_Data_Read = true;
    int fixity = 0, distribution = 0, points = 0;
    if (!Read_Free_Format({fixity})) return;
    if (!Read_Free_Format({distribution})) return;
    if (!Read_Free_Format({points})) return;
    // The count is the number of pushover deflections whatever the
    // distribution (the echo lists the table for every code from 2 on, and
    // the generated steps go through the per-step tables), so it is held to
    // the 100 of the list in every case.
    if (points > kMaxPushoverDeflections) {
        Stop_Table_Full("the pushover deflections", kMaxPushoverDeflections);
        return;
    }
    // The section replaces the whole block: a field its distribution does not
    // read (the listed deflections of a generated series, the two extremes of
    // a listed one) is 0, as at load, never what an earlier block gave.
    s.PushoverMaxDeflection = 0.0;
    s.PushoverMinDeflection = 0.0;
    s.PushoverDeflection.fill(0.0);
    s.PushoverAxialThrust = 0.0;
    s.i_Pushover_Fixity = fixity;
    s.i_Pushover_Distribution = distribution;
    s.i_Pushover_Points = points;
    if (s.i_Pushover_Distribution == 0 || s.i_Pushover_Distribution == 1) {
        // The larger deflection comes first.
        if (!Read_Deflection("maximum pushover deflection", s.PushoverMaxDeflection)) return;
        if (!Read_Deflection("minimum pushover deflection", s.PushoverMinDeflection)) return;
    } else if (s.i_Pushover_Distribution == kListedDeflections) {
        CountedEntries deflection_lines("pushover deflection", points);
        for (int k = 1; k <= points; ++k) {
            deflection_lines.Reading(k);
            if (!Read_Deflection("pushover deflection " + std::to_string(k), s.PushoverDeflection(k))) return;
        }
    }
    Read_Free_Format({s.PushoverAxialThrust});
}

}  // namespace tovak
