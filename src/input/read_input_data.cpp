/*
** Reader of the input data file: the keyword loop.
**
** The body after the edition tag is a sequence of sections, each opened by a
** keyword line compared exactly (case, leading blanks and single blanks
** count; trailing blanks do not). Each keyword hands the input to its
** section's reader; the loop returns at the first error, and at END, after
** the axial thrust list is built. A line that is no keyword stops the run
** with input-data error 99; a file that ends before END with error 81.
*/
#include "input/read_input_data.h"

#include <array>
#include <iterator>

#include "engine/model/fixed_text.h"
#include "engine/model/run_status.h"
#include "engine/model/tip_shear_curve.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/read_sections.h"
#include "input/read_soil_layers.h"
#include "input/section_readers.h"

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

constexpr std::string_view kEndKeyword = "END";

constexpr auto kKeywordNames = [] {
    std::array<std::string_view, std::size(kKeywords) + 1> names{};
    for (std::size_t i = 0; i < std::size(kKeywords); ++i) names[i] = kKeywords[i].keyword;
    names.back() = kEndKeyword;
    return names;
}();

}  // namespace

std::span<const std::string_view> Input_Keywords() { return kKeywordNames; }

std::string First_Item_As_Tag(std::string_view line) {
    std::size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    std::size_t e = b;
    while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ',' && line[e] != '/') ++e;
    return FixedText<7>(line.substr(b, e - b)).str();
}

void Read_Input_Data() {
    Write_Layout(Message, "('Input of data begun',/)");
    TipShearCurve.b_Read_This_Run = false;
    for (;;) {
        std::string line;
        if (!Read_Whole_Line(line)) return;
        const KeywordAction* action = nullptr;
        for (const KeywordAction& k : kKeywords) {
            if (line == k.keyword) {
                action = &k;
                break;
            }
        }
        if (action != nullptr) {
            action->read();
            if (Error_Stop()) return;
            continue;
        }
        if (line == kEndKeyword) {
            Build_Section_Axial_Thrust_Lists();
            return;
        }
        Stop_Unrecognized_Line(line);
        return;
    }
}

}  // namespace tovak
