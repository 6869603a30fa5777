/*
** WarningLog: occurrence counts per warning identifier (1 .. 4000, each count
** capped at 4000) and the count left by the last registration, which tells the
** end of the run that a warning was registered; and the notes of the kinds
** whose text needs the occasion (the step of an analysis mode that stopped),
** printed after the kind's text. Cleared at every call of LGO; the counts and
** the notes again at the start of every load case, but for the kinds marked
** as the run's (a series of steps that ended early), whose counts and notes
** stay to the end of the run.
*/
#ifndef TOVAK_ENGINE_MODEL_WARNING_LOG_H
#define TOVAK_ENGINE_MODEL_WARNING_LOG_H

#include "engine/model/fixed_text.h"
#include "engine/model/one_based.h"

namespace tovak {

inline constexpr int kMaxWarningId = 4000;
inline constexpr int kMaxWarningCount = 4000;
// A run stops at most four series of steps after its load cases (the
// stiffness matrix, the two pushover series, the buckling trials) and one
// length study per load case (100), each noted in at most three lines.
inline constexpr int kMaxWarningNotes = 312;
inline constexpr int kWarningNoteLength = 120;

struct WarningLogRecord {
    Table<int, kMaxWarningId> i_Warning_Count_By_Id;
    // -1: a kind of the run, kept when a load case clears the counts.
    Table<int, kMaxWarningId> b_Run_Warning;
    int i_Warning_Count = 0;
    int i_Warning_Notes = 0;
    Table<int, kMaxWarningNotes> i_Note_Warning_Id;
    Table<FixedText<kWarningNoteLength>, kMaxWarningNotes> WarningNote;
};

inline constinit WarningLogRecord WarningLog;

}  // namespace tovak

#endif
