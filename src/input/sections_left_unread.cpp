/*
** The sections read only under an option, and the note of the error-99 block
** on the first line of one whose option left it unread (see the header).
*/
#include "input/sections_left_unread.h"

#include <algorithm>
#include <iterator>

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

}  // namespace

std::vector<std::string> Section_Left_Unread_Note(int line_number) {
    // The section the keyword loop handed the input to last, when its
    // keyword line is the line before and its option left it unread.
    const int k = KeywordLines.i_Last_Keyword;
    if (k == 0 || line_number != KeywordLines.i_Last_Line(k) + 1) return {};
    const std::string_view last = Keyword_Text(static_cast<InputKeyword>(k));
    const auto left_unread = std::find_if(std::begin(kOptionalSections), std::end(kOptionalSections),
                                          [&](const OptionalSection& s) { return s.keyword == last && !s.on(); });
    if (left_unread == std::end(kOptionalSections)) return {};
    const std::string keyword(left_unread->keyword);
    const std::string option(left_unread->option);
    const std::string purpose(left_unread->purpose);
    const std::string follows = "It is the line after the keyword line of " + keyword + " (line " +
                                std::to_string(KeywordLines.i_Last_Line(k)) + "),";
    const std::string read_only = "a section read only with " + option + " YES";
    if (Keyword_Met(kOptionsKeyword))
        return {follows, read_only + ", which OPTIONS does not set: only its keyword line was taken.",
                "Set " + option + " YES to " + purpose + ", or take the section out."};
    return {follows, read_only + " after OPTIONS, and no OPTIONS comes before it: only its keyword line was taken.",
            "Put OPTIONS with " + option + " YES before the section to " + purpose + ", or take the section out."};
}

}  // namespace tovak
