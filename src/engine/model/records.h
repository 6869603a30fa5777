/*
** Every process-wide record of the engine, and the one reset of them all.
**
** Every record is constant-initialised (constinit) and all zero bytes: the
** loader hands the engine zero pages and no code fills a record at load. A
** blank text is zeros too (a text never written reads as blanks).
**
** Reset_All_Records puts each record back to its state when the engine is
** loaded, byte for byte: all zeros, as the default member initialisers
** (zeros, false, blank texts) build it. It is a fresh start for a harness
** that runs many independent analyses in one process (the test binaries);
** LGO never calls it, because the records carry values from one call to the
** next in the way the input format expects.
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

// Every record back to its state at load. For a fresh start only; never
// called by a run.
inline void Reset_All_Records() {
    For_Each_Record([](auto& record) { Reset_Record(record); });
}

// The records of a fresh process for a call after another: every record as
// at load but the two work tables of the section stage, which every section
// restarts (their counts are cleared by the stage and they are megabytes
// large), of which only the units code and unit texts an earlier section
// left, which a section in general units would inherit, are cleared.
// The stored sections are cleared slot by slot, as far as they were used:
// slots above are zeros already, and zeroing them would fault in pages a
// fresh process never touches. What a later call takes from an earlier one
// it takes from the sections it reads again.
inline void Reset_Records_For_Next_Call() {
    For_Each_Record([](auto& record) {
        using R = std::remove_cvref_t<decltype(record)>;
        if constexpr (std::is_same_v<R, MomentCurvatureTablesRecord>) {
        } else if constexpr (std::is_same_v<R, WorkingSectionRecord>) {
            record.i_Pile_Section_Type = 0;
            record.i_Section_Units = 0;
            for (SectionLabel* l : {&record.SectionLengthLabel, &record.SectionStressLabel, &record.SectionForceLabel,
                                    &record.SectionCurvatureLabel, &record.SectionAreaLabel,
                                    &record.SectionInertiaLabel})
                *l = SectionLabel{};
        } else if constexpr (std::is_same_v<R, PileSectionTableRecord>) {
            const int used = record.i_Highest_Section_Used;
            for (int n = 1; n <= used && n <= kMaxSections; ++n) Reset_Record(record.Section(n));
            record.i_Highest_Section_Used = 0;
            record.b_Read_This_Run = false;
            record.i_Number_of_Sections = 0;
            record.i_Section_Points = 0;
            for (SectionPointArray* a : {&record.XSectionPointDepth, &record.SectionPointWidth,
                                         &record.SectionPointPoleWidth, &record.SectionPointInertia,
                                         &record.SectionPointModulus, &record.SectionPointArea})
                a->fill(0.0);
            record.i_SectionOfNode.fill(0);
            record.i_FirstNodeOfSection.fill(0);
            record.i_LastNodeOfSection.fill(0);
        } else {
            Reset_Record(record);
        }
    });
}

}  // namespace tovak

#endif
