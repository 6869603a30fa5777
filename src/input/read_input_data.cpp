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
** after its keyword line; whether OPTIONS was met, for the check of the
** sections a run needs.
** The file is read once, top to bottom; nothing after END is read.
*/
#include "input/read_input_data.h"

#include <array>
#include <iterator>
#include <string>

#include "engine/model/fixed_text.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/read_sections.h"
#include "input/read_soil_layers.h"
#include "input/section_readers.h"
#include "input/sections_left_unread.h"

namespace tovak {
namespace {

struct KeywordAction {
    const char* keyword;
    void (*read)();
};

// In the order of comparison.
constexpr KeywordAction kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

const KeywordAction* Keyword_Action(std::string_view line) {
    for (const KeywordAction& k : kKeywords)
        if (line == k.keyword) return &k;
    return nullptr;
}

constexpr std::string_view kEndKeyword = "END";

constexpr auto kKeywordNames = [] {
    std::array<std::string_view, std::size(kKeywords) + 1> names{};
    for (std::size_t i = 0; i < std::size(kKeywords); ++i) names[i] = kKeywords[i].keyword;
    names.back() = kEndKeyword;
    return names;
}();

constexpr std::string_view kEditionTag = "TOVAKP7";

// The reading has met OPTIONS; cleared when a reading starts.
bool g_options_read = false;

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

std::span<const std::string_view> Input_Keywords() { return kKeywordNames; }

bool Options_Read() { return g_options_read; }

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
    Set_Section_Being_Read({});
    Note_Section_Handed_Over({});
    g_options_read = false;
    for (;;) {
        std::string line;
        if (!Read_Whole_Line(line)) return;
        if (const KeywordAction* action = Keyword_Action(line)) {
            Set_Section_Being_Read(action->keyword);
            if (action->read == Read_Options) g_options_read = true;
            action->read();
            if (Error_Stop()) return;
            Note_Section_Handed_Over(action->keyword);
            continue;
        }
        if (line == kEndKeyword) {
            Set_Section_Being_Read({});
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
