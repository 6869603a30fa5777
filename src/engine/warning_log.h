/*
** The warning log: Register_Warning counts an occurrence of a warning kind;
** Add_Warning_Note adds the occasion of one (which step, which limit);
** Print_Warning_Summary writes the kinds counted since the log was last
** cleared, with their texts and notes, at the end of the run.
*/
#ifndef TOVAK_ENGINE_WARNING_LOG_H
#define TOVAK_ENGINE_WARNING_LOG_H

#include <array>
#include <span>
#include <string_view>

namespace tovak {

// Counts one occurrence of the warning whose identifier is -negated_id. The
// count of an identifier stops at 4000; an identifier outside 1 .. 4000 is
// outside the log and is ignored.
void Register_Warning(int negated_id);
// Counts one occurrence like Register_Warning, of a kind that tells of the
// run rather than of the load case being analysed (an analysis whose series
// of steps ended early): the counts cleared at the start of a later load
// case keep it, and its notes.
void Register_Run_Warning(int negated_id);

// The registrations of a stretch of work, in their order, as runs of one
// identifier: registering them again (Replay_Warnings) counts what the work
// itself would count. More runs than it holds, or a warning of the run, mark
// it overflowed: such work cannot be replayed.
struct WarningRuns {
    static constexpr int kMaxRuns = 16;
    int runs = 0;
    bool overflow = false;
    std::array<int, kMaxRuns> id{};
    std::array<int, kMaxRuns> times{};
};
// From now on every registration is also added to `into`; nullptr ends it.
void Capture_Warnings(WarningRuns* into);
void Replay_Warnings(const WarningRuns& runs);

// Adds a line to the summary of warning kind `id` (the identifier, not
// negated), printed after the kind's text: the occasion of a warning whose
// text cannot name it, such as the step of an analysis mode that stopped.
// Lines beyond kMaxWarningNotes, and characters beyond kWarningNoteLength,
// are dropped.
void Add_Warning_Note(int id, std::string_view line);

// Clears the counts, the notes, the run's kinds and the last registration
// (at every call of LGO).
void Clear_Warning_Log();
// At the start of a call, with the warning record put back: no id given yet.
void Forget_Warning_Ids();
// Clears the counts and the notes only, but for the kinds registered through
// Register_Run_Warning (at the start of every load case).
void Clear_Warning_Counts();
// True when a warning was registered during this call.
bool Warning_Registered();

// Number of warning kinds counted since the counts were last cleared.
int Warning_Kinds_Counted();
// Writes the summary to the report; returns the warning result W: the one
// listed kind's identifier negated, -300 for several kinds, 0 for none.
int Print_Warning_Summary();

// The text of a warning kind, line by line ("" an empty line); empty when the
// identifier has none.
std::span<const std::string_view> Warning_Text(int id);

}  // namespace tovak

#endif
