/*
** The sections read only under an option, and the note of the error-99 block
** on the first line of one whose option left it unread (see the header).
*/
#include "input/sections_left_unread.h"

#include "engine/model/keyword_lines.h"
#include "engine/model/run_options.h"
#include "input/input_lines.h"
#include "input/keywords.h"
#include "input/option_lines.h"

namespace tovak {
namespace {

// A data section that its reader reads only when `on()` holds.
struct OptionalSection {
    std::string_view keyword;
    std::string_view option;   // the word of its OPTIONS line
    std::string_view purpose;  // what its lines are for, after "to"
    bool (*on)();
};

constexpr OptionalSection kOptionalSections[] = {
    {Keyword_Text(kPyOutputDepthsKeyword), Option_Line(kPrintPyCurvesLine).word,
     "print the p-y curves at its depths", [] { return RunOptions.i_PrintPYCurves > 0; }},
    {Keyword_Text(kFoundationStiffnessKeyword), Option_Line(kComputeKmatrixLine).word,
     "compute the pile-head stiffness matrix", [] { return RunOptions.ib_ComputeKmatrix_1T0F; }},
    {Keyword_Text(kPushoverDataKeyword), Option_Line(kComputePushoverLine).word, "run the pushover analysis",
     [] { return RunOptions.b_ComputePushover; }},
    {Keyword_Text(kBucklingDataKeyword), Option_Line(kComputePileBucklingLine).word, "run the buckling analysis",
     [] { return RunOptions.b_ComputePileBuckling; }},
    {Keyword_Text(kSoilMovementsKeyword), Option_Line(kUseSoilMovementLine).word,
     "load the pile by its soil movements", [] { return RunOptions.b_UseSoilMovement; }},
};

// The section last handed over, when its option left its lines unread, and
// the number of its keyword line; set again at every section of a reading.
const OptionalSection* g_left_unread = nullptr;
int g_keyword_line = 0;

}  // namespace

void Note_Section_Handed_Over(std::string_view keyword) {
    g_left_unread = nullptr;
    g_keyword_line = 0;
    for (const OptionalSection& s : kOptionalSections) {
        if (s.keyword != keyword || s.on()) continue;
        g_left_unread = &s;
        g_keyword_line = Input_Line_Number();
    }
}

std::vector<std::string> Section_Left_Unread_Note(int line_number) {
    if (g_left_unread == nullptr || line_number != g_keyword_line + 1) return {};
    const std::string keyword(g_left_unread->keyword);
    const std::string option(g_left_unread->option);
    const std::string purpose(g_left_unread->purpose);
    const std::string follows = "It is the line after the keyword line of " + keyword + " (line " +
                                std::to_string(g_keyword_line) + "),";
    const std::string read_only = "a section read only with " + option + " YES";
    if (Keyword_Met(kOptionsKeyword))
        return {follows, read_only + ", which OPTIONS does not set: only its keyword line was taken.",
                "Set " + option + " YES to " + purpose + ", or take the section out."};
    return {follows, read_only + " after OPTIONS, and no OPTIONS comes before it: only its keyword line was taken.",
            "Put OPTIONS with " + option + " YES before the section to " + purpose + ", or take the section out."};
}

}  // namespace tovak
