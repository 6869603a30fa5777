/*
** Every process-wide record of the engine, and the one reset of them all.
**
** Every record is constant-initialised (constinit) and all zero bytes: the
** loader hands the engine zero pages and no code fills a record at load. A
** blank text is zeros too (a text never written reads as blanks).
**
** Reset_All_Records puts each record back to its state when the engine is
** loaded, byte for byte: all zeros, as the default member initialisers
** (zeros, false, blank texts) build it. A call of LGO that follows another
** does the same in its own way (run/start_call.cpp), and the state outside
** the records is listed there.
**
** A record added to this directory must be listed in Reset_All_Records; the
** record tests read the directory and fail for one that is missing.
*/
#ifndef TOVAK_ENGINE_MODEL_RECORDS_H
#define TOVAK_ENGINE_MODEL_RECORDS_H

#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/model/analysis_mode_controls.h"
#include "engine/model/analysis_results.h"
#include "engine/model/axial_thrust_list.h"
#include "engine/model/file_names.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/non_finite_fields.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/section_work_record.h"
#include "engine/model/soil_criterion_names.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/model/title_lines.h"
#include "engine/model/unit_labels.h"
#include "engine/model/user_py_curves.h"
#include "engine/model/warning_log.h"

namespace tovak {

// Rebuilds one record where it lives, as it was built at load: its storage
// zero-filled (padding included), then value-initialised. Some records are
// several megabytes, so a record is never copied from a temporary.
template <typename Record>
void Reset_Record(Record& record) {
    static_assert(std::is_trivially_destructible_v<Record> && std::is_default_constructible_v<Record>,
                  "a record is plain data with default member initialisers");
    std::destroy_at(&record);
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
    std::construct_at(&record);
}

// Calls visit(record) for every process-wide record, in the order of the
// headers above.
template <typename Visit>
void For_Each_Record(Visit&& visit) {
    visit(SpecialAnalysisControls);
    visit(AnalysisResults);
    visit(AxialThrustList);
    visit(FileNames);
    visit(KeywordLines);
    visit(LrfdTables);
    visit(MomentCurvatureTables);
    visit(NonFiniteFields);
    visit(PileHeadLoadCases);
    visit(PileNodes);
    visit(PileSectionTable);
    visit(PyDepthValues);
    visit(PyModifierProfile);
    visit(PyOutputDepths);
    visit(RunOptions);
    visit(RunStatus);
    visit(SectionWorkRecord);
    visit(SoilCriterionNames);
    visit(SoilLayerTable);
    visit(SoilMovementProfile);
    visit(TipShearCurve);
    visit(TitleLines);
    visit(UnitLabels);
    visit(UserPyCurves);
    visit(WarningLog);
}

// Every record back to its state at load (a harness's fresh start).
inline void Reset_All_Records() {
    For_Each_Record([](auto& record) { Reset_Record(record); });
}

}  // namespace tovak

#endif
