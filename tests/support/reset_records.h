/*
** Every process-wide record of the engine back to its state when the engine
** is loaded, so that a whole run does not inherit what an earlier test left
** in records that persist between calls of LGO (a tip-shear curve, a soil
** movement profile, ...). The empty records are static: the largest tables
** hold several megabytes and do not belong on the stack.
*/
#ifndef TOVAK_TESTS_RESET_RECORDS_H
#define TOVAK_TESTS_RESET_RECORDS_H

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/file_names.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/model/title_lines.h"
#include "engine/model/unit_labels.h"
#include "engine/model/user_py_curves.h"
#include "engine/model/warning_log.h"

namespace tovak::test {

template <typename Record>
void Reset_Record(Record& r) {
    static const Record empty{};
    r = empty;
}

inline void Reset_All_Records() {
    Reset_Record(SpecialAnalysisControls);
    Reset_Record(AnalysisResults);
    Reset_Record(AxialThrustList);
    Reset_Record(FileNames);
    Reset_Record(LrfdTables);
    Reset_Record(MomentCurvatureTables);
    Reset_Record(PileHeadLoadCases);
    Reset_Record(PileNodes);
    Reset_Record(PileSectionTable);
    Reset_Record(PyDepthValues);
    Reset_Record(PyModifierProfile);
    Reset_Record(PyOutputDepths);
    Reset_Record(RunOptions);
    Reset_Record(RunStatus);
    Reset_Record(SoilCriterionNames);
    Reset_Record(SoilLayerTable);
    Reset_Record(SoilMovementProfile);
    Reset_Record(TipShearCurve);
    Reset_Record(TitleLines);
    Reset_Record(UnitLabels);
    Reset_Record(UserPyCurves);
    Reset_Record(WarningLog);
}

}  // namespace tovak::test

#endif
