/*
** Reader of the input data file: the edition tag and the keyword loop.
**
** The first item of the first line must be the edition tag TOVAKP7; any
** other first line stops the run with input-data error 85 before anything is
** read.
**
** The body after the edition tag is a sequence of sections, each opened by a
** keyword line compared exactly (case, leading blanks and single blanks
** count; trailing blanks do not). Each keyword hands the input to its
** section's reader; the loop returns at the first error, and at END, after
** the axial thrust list is built. A line that is no keyword stops the run
** with input-data error 99; a file that ends before END with error 81. The
** section being read is named for the message of one that ends early, and a
** section whose option left its lines unread for the message of the line
** after its keyword line. Every keyword line met is recorded, with its
** number, in KeywordLines: the checks of what the file held ask it.
** The file is read once, top to bottom; nothing after END is read.
*/
#include "input/read_input_data.h"

#include <iterator>
#include <string>

#include "engine/model/fixed_text.h"
#include "engine/model/keyword_lines.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/axial_thrust_lists.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/keywords.h"
#include "input/read_sections.h"
#include "input/read_soil_layers.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

struct KeywordAction {
    InputKeyword keyword;
    void (*read)();
};

// In the order of comparison, the order of input/keywords.h; END is the
// loop's own.
constexpr KeywordAction kKeywordActions[] = {
    {kTitleKeyword, Read_Title},
    {kOptionsKeyword, Read_Options},
    {kSectionsKeyword, Read_Sections},
    {kAxialThrustLoadsKeyword, Read_Axial_Thrust_Loads},
    {kSoilLayersKeyword, Read_Soil_Layers},
    {kTipShearKeyword, Read_Tip_Shear},
    {kPileBatterAndSlopeKeyword, Read_Pile_Batter_And_Slope},
    {kGroupeffKeyword, Read_Group_Effect_Factors},
    {kLrfdLoadsKeyword, Read_LRFD_Loads},
    {kLrfdFactorsAndCasesKeyword, Read_LRFD_Factors_And_Cases},
    {kLoadingKeyword, Read_Loading},
    {kSoilMovementsKeyword, Read_Soil_Movements},
    {kGroupEffectFactorsKeyword, Read_Group_Effect_Factors},
    {kPyOutputDepthsKeyword, Read_PY_Output_Depths},
    {kFoundationStiffnessKeyword, Read_Foundation_Stiffness},
    {kPushoverDataKeyword, Read_Pushover_Data},
    {kBucklingDataKeyword, Read_Buckling_Data},
};
static_assert(std::size(kKeywordActions) + 1 == kInputKeywords.size(), "a reader for every keyword but END");
constexpr bool Actions_In_Keyword_Order() {
    for (std::size_t i = 0; i < std::size(kKeywordActions); ++i)
        if (kKeywordActions[i].keyword != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(Actions_In_Keyword_Order());

// Keyword line `k` met at the line just read.
void Note_Keyword_Line(int k) {
    KeywordLinesRecord& r = KeywordLines;
    if (r.i_Times_Met(k)++ == 0) r.i_First_Line(k) = Input_Line_Number();
    r.i_Last_Line(k) = Input_Line_Number();
    r.i_Last_Keyword = k;
}

constexpr std::string_view kEditionTag = "TOVAKP7";

// The first item of a line: after leading blanks, up to a blank, a comma or
// a slash.
std::string_view First_Item(std::string_view line) {
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    std::size_t e = b;
    while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ',' && line[e] != '/') ++e;
    return line.substr(b, e - b);
}

// The item as the message quotes it: at most 40 characters, each byte that
// is no printable ASCII character (a file in another encoding, a binary
// file) as '?'.
std::string Quoted_Item(std::string_view item) {
    constexpr std::size_t kShown = 40;
    std::string out;
    for (char c : item.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u < 0x20 || u > 0x7E ? '?' : c);
    }
    if (item.size() > kShown) out += "...";
    return out;
}

// Input-data error 85: the first line (empty when the file has none) holds
// no edition tag TOVAKP7.
void Stop_Wrong_Edition_Tag(std::string_view line) {
    const std::string_view item = First_Item(line);
    const std::string found = item.empty() ? "is blank"
                                           : "begins with \"" + Quoted_Item(item) + "\"";
    Stop_Input_Error(kInputErrorEditionTag,
                     {"Problem:  The first line of the input data file " + found + ",",
                      "          not with the edition tag " + std::string(kEditionTag) + ", so the file is not read.",
                      "Solution: Make the first line of the input data file the edition tag " +
                          std::string(kEditionTag) + ",",
                      "          followed by the sections of the input data."});
}

}  // namespace

std::string First_Item_As_Tag(std::string_view line) { return FixedText<7>(First_Item(line)).str(); }

bool Read_Edition_Tag() {
    std::string line;
    const bool readable = Read_Next_Line(line);
    if (readable && First_Item_As_Tag(line) == kEditionTag) return true;
    if (Error_Stop()) return false;  // the line reader stopped the run already
    Stop_Wrong_Edition_Tag(readable ? std::string_view(line) : std::string_view());
    return false;
}

void Read_Input_Data() {
    Write_Layout(Message, "('Input of data begun',/)");
    Forget_Previous_Read();
    KeywordLines = KeywordLinesRecord{};
    for (;;) {
        std::string line;
        if (!Read_Whole_Line(line)) return;
        const int k = Keyword_Number(line);
        if (k != 0) Note_Keyword_Line(k);
        if (k != 0 && k != kEndKeyword) {
            const KeywordAction& action = kKeywordActions[k - 1];
            Forget_Previous_Read();
            action.read();
            if (Error_Stop()) return;
            continue;
        }
        if (k == kEndKeyword) {
            Forget_Previous_Read();
            Check_Thrusts_Against_Load_Cases();
            if (Error_Stop()) return;
            Build_Section_Axial_Thrust_Lists();
            return;
        }
        Stop_Unrecognized_Line(line);
        return;
    }
}

}  // namespace tovak
