/*
** The lines of OPTIONS that begin with a fixed word, as data: each line's
** word, the field of RunOptions it sets, the texts it accepts and the
** message that refuses it. The reader of OPTIONS reads its lines from this
** table; the messages of a refused option line (error 95) and of a line out
** of place (error 99) say from it what a line accepts.
**
** The value lines between them (the iteration limit, the deflection limit,
** the tolerance, the increments, the printing increment) hold a label that
** is not compared, so there is nothing to tell them by; they are not here.
*/
#ifndef TOVAK_INPUT_OPTION_LINES_H
#define TOVAK_INPUT_OPTION_LINES_H

#include <array>
#include <string>
#include <string_view>

#include "engine/model/run_options.h"

namespace tovak {

// How a line is read and refused.
enum class OptionLineForm {
    Units,       // "<word> <value>" for one of its values; anything else is error 99
    YesNo,       // "<word> YES" or "<word> NO"; anything else is error 95
    YesOnly,     // "<word> YES" sets the field, any other line clears it; a line
                 // naming the option otherwise is error 95
    Loading,     // fixed columns (A8, A6, F6.0): one of its values in columns 9-14
    CodeAfterLabel,  // free format: a label, then one of its values (11 characters)
};

struct OptionLine {
    std::string_view word;   // the first item of the line; empty for a line told by its place alone
    OptionLineForm form;
    bool RunOptionsRecord::*flag;  // the flag a YES/NO line sets as entered; null where the
                                   // reader stores something else
    std::array<std::string_view, 3> values;  // the texts accepted after the word, in their order
    std::string_view accepted;  // what the messages say the line accepts, when the values alone
                                // do not say it
    std::string_view refusal;   // the layout of the refusal's first lines (error 95)
};

// The lines, in the order OPTIONS gives them.
enum OptionLineNumber : int {
    kUnitsLine,
    kUseLrfdLine,
    kComputeKmatrixLine,
    kUseTipShearLine,
    kUseSoilMovementLine,
    kUsePyModifiersLine,
    kComputeEiOnlyLine,
    kLoadingTypeLine,
    kPrintSummaryOnlyLine,
    kPrintPyCurvesLine,
    kComputeInteractionLine,
    kInteractionCodeLine,
    kComputePushoverLine,
    kComputePileBucklingLine,
    kOptionLines,
};

inline constexpr std::array<OptionLine, kOptionLines> kOptionLineTable = {{
    {"Units", OptionLineForm::Units, nullptr, {"USCS", "SI", "GENERAL"}, {}, {}},
    {"UseLRFD", OptionLineForm::YesNo, &RunOptionsRecord::b_UseLRFD, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for LRFD analysis option')"},
    {"ComputeKmatrix", OptionLineForm::YesNo, &RunOptionsRecord::ib_ComputeKmatrix_1T0F, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option')"},
    {"UseTipShear", OptionLineForm::YesNo, &RunOptionsRecord::b_UseTipShear, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for tip shear option')"},
    {"UseSoilMovement", OptionLineForm::YesNo, &RunOptionsRecord::b_UseSoilMovement, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for soil movement option',/)"},
    {"UsePYModifiers", OptionLineForm::YesNo, &RunOptionsRecord::b_UsePYModifiers, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for use of p-y modifiers option')"},
    // YES: bending stiffness only; the reader stores the analysis type.
    {"ComputeEIOnly", OptionLineForm::YesNo, nullptr, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for compute nonlinear EI only option')"},
    {"Loading", OptionLineForm::Loading, nullptr, {"CYCLIC", "STATIC"},
     "STATIC or CYCLIC in columns 9 to 14, the number of cycles in columns 15 to 20, as in \"Loading "
     "STATIC     1\".",
     "('INPUT ERROR - Unrecognized command for loading type option')"},
    {"PrintSummaryOnly", OptionLineForm::YesNo, &RunOptionsRecord::b_PrintSummaryOnly, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for print summary only option')"},
    {"PrintPYCurves", OptionLineForm::YesNo, &RunOptionsRecord::b_PrintPYCurves, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for p-y curve output depths option')"},
    {"ComputeInteraction", OptionLineForm::YesNo, &RunOptionsRecord::b_ComputeInteraction, {"YES", "NO"}, {},
     "('INPUT ERROR - Unrecognized command for compute interaction option')"},
    // Read only after "ComputeInteraction YES"; its label is not compared.
    {{}, OptionLineForm::CodeAfterLabel, nullptr, {"AASHTO", "ACI318", "Eurocode2"},
     "a label, then AASHTO, ACI318 or Eurocode2, as in \"Code ACI318\".",
     "('INPUT ERROR - Unrecognized command for interaction code option')"},
    {"ComputePushover", OptionLineForm::YesOnly, &RunOptionsRecord::b_ComputePushover, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for pushover analysis option')"},
    {"ComputePileBuckling", OptionLineForm::YesOnly, &RunOptionsRecord::b_ComputePileBuckling, {"YES", "NO"}, {},
     "(/,'INPUT ERROR - Unrecognized command for pile buckling analysis option')"},
}};

constexpr const OptionLine& Option_Line(OptionLineNumber n) { return kOptionLineTable[static_cast<std::size_t>(n)]; }

// Whether `line` is "<word> <value>" for one of the values of `o`; the
// number of that value, from 1, or 0.
int Option_Value_Number(const OptionLine& o, std::string_view line);

// What line `o` accepts, in the words of the "Accepted:" line of the
// messages.
std::string Option_Line_Accepted(const OptionLine& o);

// What the OPTIONS line that `line` reads as accepts: the line of the table
// whose word is the first item of `line`, after leading blanks and exactly as
// written. Empty when `line` begins with no such word.
std::string Option_Line_Accepted(std::string_view line);

}  // namespace tovak

#endif
