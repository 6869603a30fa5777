/*
** The sections an earlier call read, for a later call whose file leaves them
** out.
**
** Every section a call reads from its own file is kept as the lines it was
** read from, with the system of units of the run that read it; a section
** whose reader stopped the run is forgotten. A later call starts from the
** records of a fresh process and reads each kept section its file does not
** hold again, from those lines, where the section stands in the order of the
** input format: the run then sees exactly what the earlier one read, in the
** same units, unconverted and unaltered by the earlier call's analyses, and
** builds again everything it derives from it.
*/
#ifndef TOVAK_INPUT_CARRIED_SECTIONS_H
#define TOVAK_INPUT_CARRIED_SECTIONS_H

#include <string_view>
#include <vector>

#include "input/input_lines.h"

namespace tovak {

// The sections of the input format, in its order; GROUPEFF and GROUP EFFECT
// FACTORS are one section.
enum class InputSection : int {
    None = 0,
    Title,
    Options,
    Sections,
    AxialThrustLoads,
    SoilLayers,
    TipShear,
    PileBatterAndSlope,
    GroupEffectFactors,
    LrfdLoads,
    LrfdFactorsAndCases,
    Loading,
    SoilMovements,
    PyOutputDepths,
    FoundationStiffness,
    PushoverData,
    BucklingData,
    End,  // the END line: after every section
};
inline constexpr int kInputSections = static_cast<int>(InputSection::End) - 1;

// The section a keyword line opens (End for END, None for any other line).
InputSection Section_Of_Keyword(std::string_view line);

// True when an earlier call left a section to carry.
bool Any_Carried_Section();

// A call reads its file in one pass, or in more where a pass finds that the
// file holds a section it had carried already (below). Each pass starts
// from the records the call started from; the first pass of a call also
// forgets what earlier passes learned.
void Start_Carrying_Pass(bool first_pass);
// Called for each keyword line of the file's own (or END) that the keyword
// loop reads, before its section is read: queues ahead of it every kept
// section of an earlier place in the format's order that this pass has
// neither read nor queued and that the file is not known to hold, each as
// its keyword line (marked with its section) and its lines, then the keyword
// line itself, to be read again. True when it queued anything. So a carried
// section only ever stands between sections of the file's own, never inside
// one, and nothing is queued after a file's last line that is not END.
// Which sections the file holds further on it learns from a look at the
// lines ahead, up to the first that reads as END; where that look was wrong
// (a line of a section's own read as a keyword) it asks for another pass
// (Another_Pass_Needed) instead of carrying a section late.
bool Queue_Carried_Sections_Before(InputSection section, const std::string& keyword_line);
// The file's own section opens. False when this pass carried that section
// already (the file holds it after a section that follows it in the
// format's order): the pass must end here and the file be read again from
// its start, with the section known to be the file's own.
bool Begin_File_Section(InputSection section);
// Whether the pass that just ended asked for another.
bool Another_Pass_Needed();
// Whether the run reads the carried section whose keyword line was just
// read. A section the file's own would change nothing in, in its place, is
// skipped, its lines unread (printed p-y depths, soil movements or the data
// of an analysis mode whose option is off, LRFD sections without LRFD,
// LOADING in an LRFD run, AXIAL THRUST LOADS in a lateral run, the soil and
// batter of a bending-stiffness-only run). A section read in another system
// of units than the run's stops the run with input-data error 87 (false). A
// section that is read gets a line in the run-message file saying where its
// lines come from.
bool Use_Carried_Section(InputSection section);
// Keeps the lines of a section just read from the file, for later calls,
// once the call's reading is over (Commit_Kept_Sections). A section whose
// reader stopped the run is forgotten; one whose reader read none of its
// lines (a bare keyword whose option is off) changes nothing kept.
void Keep_Section(InputSection section, std::string_view keyword, int keyword_line,
                  std::vector<InputLine> lines);
// Makes what the last pass kept the sections for later calls.
void Commit_Kept_Sections();
// Forgets every kept section (a fresh start of the engine's state).
void Forget_Carried_Sections();

}  // namespace tovak

#endif
