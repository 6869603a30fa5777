/*
** The start of a call of LGO, and every piece of state the engine keeps.
**
** Every call is a fresh run, as in a fresh process: what one call left must
** not reach the next. The records (engine/model/records.h, the directory of
** them) are put back as at load by the reset below. Every other writable
** object of the library is listed here with the rule that makes it safe:
**
**   reset    put back at the start of every call, by Start_Fresh_Call or by
**            the stage that first uses it in a call (named beside it)
**   closed   a channel: closed at the end of every call, and opened afresh
**            by the next
**   hook     set only by a test harness (Reset_Engine_State clears it)
**   memo     an answer kept with the inputs it was computed from and found
**            again only by inputs equal bit for bit: the same number as
**            computed afresh, whatever call computed it
**   work     scratch written at every use before it is read, or set and put
**            back around one use
**   call     the mark that a call has run (below)
**
** The list is read by the suite (tests/check_state_list.cmake), which holds
** the library's writable objects to it and to the records: an object added
** anywhere without a line here, or a line whose object is gone, fails it.
** One line per object, scope::name as the object is named in the library
** (namespaces and parameter lists left out), its rule, and where it lives.
**
** state list begin
**   carried                          reset   force_balance.cpp (Start_Output_Force_Balance)
**   D                                reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   a                                reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   b                                reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   c                                reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   d                                reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   HeadMatrix                       reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   HeadRight                        reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   HeadSolution                     reset   finite_difference_solution.cpp (Clear_Finite_Difference_Work_Arrays)
**   g_line_number                    reset   reading_context.cpp (Start_Input_Lines)
**   Last_Line::line                  reset   reading_context.cpp (Start_Input_Lines)
**   g_cut_lost_text                  reset   input_lines.cpp (Start_Input_Lines)
**   g_cut_inside_item                reset   input_lines.cpp (Start_Input_Lines)
**   g_entries                        work    reading_context.cpp (set and put back by each CountedEntries)
**   g_read                           work    reading_context.cpp (set and put back by each ReadFor)
**   Kept_Previous_Read::read         reset   reading_context.cpp (Start_Input_Lines, and as each section begins)
**   Negative_Eigenvalues::sD         work    finite_difference_solution.cpp
**   Negative_Eigenvalues::sa         work    finite_difference_solution.cpp
**   Negative_Eigenvalues::sb         work    finite_difference_solution.cpp
**   Negative_Eigenvalues::sc         work    finite_difference_solution.cpp
**   Negative_Eigenvalues::sd         work    finite_difference_solution.cpp
**   Solve_Finite_Difference_Equations::previous  work  finite_difference_solution.cpp (set by every solution of a tip-shear curve before use)
**   Parsed_Layout::cache             memo    format.cpp (keyed by the layout text)
**   Parsed_Layout::sites             memo    format.cpp (keyed by the text's address and length, a composed text's bytes compared)
**   Thresholds_Of_Width::width       memo    report_writers.cpp (the key of the thresholds)
**   Thresholds_Of_Width::t           memo    report_writers.cpp (keyed by the width)
**   g_node_properties                reset   pile_properties.cpp (Keep_Node_Lookups: Start_Fresh_Call, around the iterations of a step)
**   g_node_inputs                    reset   py_frame.cpp (Keep_Node_Lookups: Start_Fresh_Call, around the iterations of a step)
**   g_last_segment                   reset   nonlinear_ei.cpp (Keep_Node_Lookups: Start_Fresh_Call, around the iterations of a step)
**   g_rising_points                  reset   nonlinear_ei.cpp (Keep_Node_Lookups: Start_Fresh_Call, around the iterations of a step)
**   g_integral_points                memo    api_sand.cpp (keyed by the depth, width and resistance)
**   g_api_sand_states                memo    api_sand.cpp (keyed by the step's generation, the layer and the node's depths)
**   g_matlock_states                 memo    matlock_clay.cpp (keyed by the step's generation, the layer and the node's depths)
**   g_welch_reese_states             memo    stiff_clay.cpp (keyed by the step's generation, the layer and the node's depths)
**   g_step_generation                memo    py_frame.cpp (only counted up: a kept state is found only in the step that kept it)
**   g_fast_paths_off                 hook    fast_paths.h (the switch of the fast paths, for a test harness)
**   g_keeping                        reset   py_frame.cpp (Keep_Node_Lookups: Start_Fresh_Call, around the iterations of a step)
**   g_kept_layers                    memo    py_frame.cpp (keyed by the step's generation, the range and what the layer's pass starts from)
**   g_kept_moduli                    work    py_frame.cpp (written for a layer's every node before any is stored)
**   g_capture                        work    warning_log.cpp (set and put back around one layer's p-y pass)
**   Sand_Depth::kept                 memo    layering_correction.cpp (keyed by all its inputs)
**   Sand_Depth::next                 memo    layering_correction.cpp (the slot the next answer takes)
**   Sand_Angles_At_Node::kept        memo    sand_wedge.cpp (keyed by phi and K0)
**   PY_Clay_Sloping_Factors::kept    memo    py_frame.cpp (keyed by the slope and sin 45 degrees)
**   Channels::channels               closed  channels.cpp
**   g_ids_used                       reset   warning_log.cpp (Forget_Warning_Ids: Start_Fresh_Call)
**   g_output_buffers                 closed  channels.cpp (emptied as its channel closes)
**   g_input_buffer                   closed  channels.cpp (the input channel's stream buffer, filled by its reads)
**   g_control_file_buffer            work    run_files.cpp (the stream buffer of a control file, filled by its reads)
**   g_names_file_identity            reset   run_files.cpp (Read_Names_File, as every call begins)
**   g_fixed                          hook    date_time.cpp (the fixed date and time of a test)
**   Start_Fresh_Call::earlier_call   call    start_call.cpp
** state list end
*/
#include "run/start_call.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "analysis/solve_load_step.h"
#include "engine/model/records.h"
#include "engine/warning_log.h"
#include "input/input_lines.h"

namespace tovak {
namespace {

inline constexpr unsigned char kZeroBlock[kResetBlock] = {};

// Zeroes the blocks of [first, last) that are not all zeros. Blocks end at
// page boundaries, so a page that holds zeros is read and never written.
void Zero_Written_Blocks(unsigned char* first, unsigned char* last) {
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

// The bytes of one record that the scan of the whole record passes over:
// the slots of its marked tables, cleared as far as their marks reach, and
// what no writer reaches. Fixed capacity, the most a record has (the user
// curves of every pile section and the slots above the last one used); a
// span beyond it would only be scanned with the rest.
class Passed {
public:
    template <typename Table>
    void Cells_Of(const Table& table) {
        const auto* begin = reinterpret_cast<const unsigned char*>(table.cells().data());
        Add(begin, begin + sizeof(table.cells()));
    }
    void Add(const unsigned char* begin, const unsigned char* end) {
        if (n_ < kCapacity) spans_[static_cast<std::size_t>(n_++)] = {begin, end};
    }
    // Zeroes the blocks of [first, last) outside the spans passed over.
    void Zero_Around(unsigned char* first, unsigned char* last) {
        const auto end = spans_.begin() + n_;
        std::sort(spans_.begin(), end, [](const Span& a, const Span& b) { return a.begin < b.begin; });
        // The spans lie inside [first, last): the record's own bytes, reached
        // again from its first.
        unsigned char* cursor = first;
        for (auto span = spans_.begin(); span != end; ++span) {
            Zero_Written_Blocks(cursor, first + (span->begin - first));
            cursor = first + (span->end - first);
        }
        Zero_Written_Blocks(cursor, last);
    }

private:
    struct Span {
        const unsigned char* begin = nullptr;
        const unsigned char* end = nullptr;
    };
    static constexpr int kCapacity = 3 * kMaxSections + 1;
    std::array<Span, kCapacity> spans_{};
    int n_ = 0;
};

// A marked table cleared as far as its writers reached; its cells are
// passed. Its writers can reach the cells only through the table's
// accessors, which raise the mark (the record tests and the call sequences
// check, after runs of every kept input, that the reset leaves no byte
// written).
template <typename Table>
void Zero_Reached(Table& table, Passed& passed) {
    table.Zero_Reached(Zero_Written_Blocks);
    passed.Cells_Of(table);
}

// The marked tables of a record, cleared as far as they were reached.
void Zero_Marked_Tables(MomentCurvatureTablesRecord& m, Passed& passed) {
    for (CurveTable* table : {&m.CurveMoment, &m.CurveEI, &m.CurveCurvature}) Zero_Reached(*table, passed);
}

void Zero_Marked_Tables(WorkingSectionRecord& w, Passed& passed) {
    for (CurvatureWorkTable* table :
         {&w.BendingCurvature, &w.BendingMoment, &w.BendingStiffness, &w.DepthToNeutralAxis, &w.MaxCompStrain,
          &w.TensionFaceStrain, &w.MaxConcreteStress, &w.MaxSteelStress, &w.MaxCasingStress, &w.MaxCoreStress,
          &w.MinBarStrain})
        Zero_Reached(*table, passed);
    Zero_Reached(w.RunMessageMarks, passed);
}

// The pile sections are a marked table of records with marked tables of
// their own: the slots a writer was handed are cleared, each with its user
// curves as far as they were reached; the slots above them are zeros and
// are not even read.
void Zero_Marked_Tables(PileSectionTableRecord& t, Passed& passed) {
    const int reached = t.Section.reached();
    for (int s = 1; s <= reached; ++s) {
        PileSectionRecord& section = t.Section(s);
        for (UserCurveArray* table : {&section.UserCurveEI, &section.UserCurveMoment, &section.UserCurveCurvature})
            Zero_Reached(*table, passed);
    }
    passed.Add(t.Section.first_byte_above_mark(), t.Section.end_of_cells());
}

template <typename Record>
concept Has_Marked_Tables = requires(Record& r, Passed& p) { Zero_Marked_Tables(r, p); };

}  // namespace

// A record is all zero bytes at load, so only what is not zero is written,
// and only where a run can have written: a marked table as far as its
// writers reached, the rest of a record whole. The second call of a process
// then reads no page of the large tables that the first left untouched: a
// page read is a page fault and, on some systems, a page of memory taken,
// and the three largest records hold some 16 megabytes of which a run of
// one section writes a few pages.
void Reset_Records_Written() {
    For_Each_Record([](auto& record) {
        using R = std::remove_cvref_t<decltype(record)>;
        unsigned char* const first = Bytes_Of(record);
        Passed passed;
        if constexpr (Has_Marked_Tables<R>) Zero_Marked_Tables(record, passed);
        passed.Zero_Around(first, first + sizeof(R));
    });
}

void Start_Fresh_Call() {
    // The first call finds the records as the loader left them.
    static bool earlier_call = false;
    if (earlier_call) Reset_Records_Written();
    earlier_call = true;
    Start_Input_Lines();
    Clear_Finite_Difference_Work_Arrays();
    Keep_Node_Lookups(false);
    Forget_Warning_Ids();
    Start_Output_Force_Balance();
}

}  // namespace tovak
