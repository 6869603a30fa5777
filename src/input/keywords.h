/*
** The keywords of the input data file: the lines that open its sections, in
** the order the keyword loop compares them, and END last.
**
** Data only, at the bottom of the reader: the keyword loop hands each one to
** its section's reader, the error blocks tell a keyword line from a data line
** and name the keyword a mistyped line reads as, and the record of the
** keyword lines met (engine/model/keyword_lines.h) is indexed by the numbers
** below.
*/
#ifndef TOVAK_INPUT_KEYWORDS_H
#define TOVAK_INPUT_KEYWORDS_H

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/model/keyword_lines.h"

namespace tovak {

// The number of a keyword: its place in kInputKeywords, from 1.
enum InputKeyword : int {
    kTitleKeyword = 1,
    kOptionsKeyword,
    kSectionsKeyword,
    kAxialThrustLoadsKeyword,
    kSoilLayersKeyword,
    kTipShearKeyword,
    kPileBatterAndSlopeKeyword,
    kGroupeffKeyword,
    kLrfdLoadsKeyword,
    kLrfdFactorsAndCasesKeyword,
    kLoadingKeyword,
    kSoilMovementsKeyword,
    kGroupEffectFactorsKeyword,
    kPyOutputDepthsKeyword,
    kFoundationStiffnessKeyword,
    kPushoverDataKeyword,
    kBucklingDataKeyword,
    kEndKeyword,
};

inline constexpr std::array<std::string_view, kMaxKeywords> kInputKeywords = {
    "TITLE",
    "OPTIONS",
    "SECTIONS",
    "AXIAL THRUST LOADS",
    "SOIL LAYERS",
    "TIP SHEAR",
    "PILE BATTER AND SLOPE",
    "GROUPEFF",
    "LRFD LOADS",
    "LRFD FACTORS AND CASES",
    "LOADING",
    "SOIL MOVEMENTS",
    "GROUP EFFECT FACTORS",
    "DEPTHS OF PRINTED P-Y CURVES",
    "FOUNDATION STIFFNESS",
    "PILE PUSHOVER ANALYSIS DATA",
    "PILE BUCKLING ANALYSIS DATA",
    "END",
};
static_assert(kEndKeyword == kMaxKeywords, "END is the last keyword, and the record holds them all");

// The text of keyword `k`.
constexpr std::string_view Keyword_Text(InputKeyword k) { return kInputKeywords[static_cast<std::size_t>(k - 1)]; }

// The keywords in the order of comparison, END last.
inline std::span<const std::string_view> Input_Keywords() { return kInputKeywords; }

// The number of the keyword that `line` (in whole-line form) is; 0 for none.
constexpr int Keyword_Number(std::string_view line) {
    const auto* k = std::find(kInputKeywords.begin(), kInputKeywords.end(), line);
    return k == kInputKeywords.end() ? 0 : static_cast<int>(k - kInputKeywords.begin()) + 1;
}

}  // namespace tovak

#endif
