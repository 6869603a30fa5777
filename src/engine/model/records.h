/*
** Every process-wide record of the engine, and the one reset of them all.
**
** Every record is constant-initialised (constinit) and all zero bytes: the
** loader hands the engine zero pages and no code fills a record at load. A
** blank text is zeros too (a text never written reads as blanks).
**
** Reset_All_Records puts each record back to its state when the engine is
** loaded, byte for byte: all zeros, as the default member initialisers
** (zeros, false, blank texts) build it. Reset_Records_Written does the same
** for the call of LGO that follows another, writing only what a run wrote:
** every call is a fresh run, and nothing one call left reaches the next.
**
** A record added to this directory must be listed in Reset_All_Records; the
** record tests read the directory and fail for one that is missing.
*/
#ifndef TOVAK_ENGINE_MODEL_RECORDS_H
#define TOVAK_ENGINE_MODEL_RECORDS_H

#include <algorithm>
#include <cstdint>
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

// Every record back to its state at load (a harness's fresh start).
inline void Reset_All_Records() {
    For_Each_Record([](auto& record) { Reset_Record(record); });
}

inline constexpr std::size_t kResetBlock = 4096;
inline constexpr unsigned char kZeroBlock[kResetBlock] = {};

// Zeroes the blocks of [first, last) that are not all zeros. Blocks end at
// page boundaries, so a page that holds zeros is read and never written.
inline void Zero_Written_Blocks(unsigned char* first, unsigned char* last) {
    for (unsigned char* p = first; p < last;) {
        const auto address = reinterpret_cast<std::uintptr_t>(p);
        const std::size_t to_boundary = kResetBlock - address % kResetBlock;
        const std::size_t n = std::min<std::size_t>(to_boundary, static_cast<std::size_t>(last - p));
        if (std::memcmp(p, kZeroBlock, n) != 0) std::memset(p, 0, n);
        p += n;
    }
}

template <typename T>
unsigned char* Bytes_Of(T& object) {
    return reinterpret_cast<unsigned char*>(std::addressof(object));
}

// Every record back to its state at load, as each call of LGO after the
// first begins (the first finds them so). A record is all zero bytes at
// load, so only what is not zero is written, and only where a run can have
// written: the pile sections and their moment-curvature tables are written
// for sections 1 to the highest the run read (i_Highest_Section_Used) and
// never above it, so the slots above it are zeros and are not even read. A
// slot is several hundred kilobytes, and a page read is a page of memory
// taken on some systems.
inline void Reset_Records_Written() {
    const int used = std::clamp(PileSectionTable.i_Highest_Section_Used, 0, kMaxSections);
    static_assert(kMaxCurveSections == kMaxSections, "a curve table per pile section");
    For_Each_Record([used](auto& record) {
        using R = std::remove_cvref_t<decltype(record)>;
        unsigned char* const first = Bytes_Of(record);
        unsigned char* const last = first + sizeof(R);
        if constexpr (std::is_same_v<R, PileSectionTableRecord>) {
            unsigned char* const slots = Bytes_Of(record.Section.slot);
            Zero_Written_Blocks(first, slots);
            Zero_Written_Blocks(slots, slots + used * sizeof(PileSectionRecord));
            Zero_Written_Blocks(slots + sizeof(record.Section.slot), last);
        } else if constexpr (std::is_same_v<R, MomentCurvatureTablesRecord>) {
            unsigned char* cursor = first;
            for (CurveTable* table : {&record.CurveMoment, &record.CurveEI, &record.CurveCurvature}) {
                unsigned char* const begin = Bytes_Of(table->slot);
                Zero_Written_Blocks(cursor, begin);
                Zero_Written_Blocks(begin, begin + sizeof(table->slot) / kMaxCurveSections * used);
                cursor = begin + sizeof(table->slot);
            }
            Zero_Written_Blocks(cursor, last);
        } else {
            Zero_Written_Blocks(first, last);
        }
    });
}

}  // namespace tovak

#endif
