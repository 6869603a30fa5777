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
// Reads the rest of the input data file ahead and queues, before the keyword
// line that follows each in the format's order, the kept sections the file
// does not hold (the keyword line, marked with its section, then its lines).
void Queue_Carried_Sections();
// Whether the run reads the carried section whose keyword line was just
// read. A section the run's options leave unused (a tip-shear curve,
// soil movements, printed p-y depths, the data of an analysis mode or of
// LRFD the run does not compute) is skipped, its lines unread; p-y modifiers
// follow the OPTIONS section they were read after, so they are skipped when
// the file holds its own OPTIONS. A section read in another system of
// units than the run's stops the run with input-data error 87 (false).
bool Use_Carried_Section(InputSection section);
// Keeps the lines of a section just read from the file (nothing when the
// reader stopped the run: the section is forgotten).
void Keep_Section(InputSection section, std::string_view keyword, int keyword_line,
                  std::vector<InputLine> lines);
// Forgets every kept section (a fresh start of the engine's state).
void Forget_Carried_Sections();

}  // namespace tovak

#endif
