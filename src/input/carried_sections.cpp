/*
** The sections an earlier call read, kept as their lines, and their place in
** a later call's input.
*/
#include "input/carried_sections.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/input_errors.h"
#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "engine/model/run_options.h"
#include "engine/model/title_lines.h"
#include "input/read_input_data.h"

namespace tovak {
namespace {

struct KeptSection {
    bool kept = false;
    std::string keyword;  // the keyword line that opened it (GROUPEFF or GROUP EFFECT FACTORS)
    int keyword_line = 0;
    std::vector<InputLine> lines;
    int units = 0;  // IUNITS of the run that read it
};

constexpr int Index(InputSection s) { return static_cast<int>(s); }

// Built on first use: nothing runs for it when the engine is loaded.
std::array<KeptSection, kInputSections + 1>& Kept() {
    static std::array<KeptSection, kInputSections + 1> kept;
    return kept;
}

// The sections the file of the current call holds itself.
std::array<bool, kInputSections + 1> g_file_holds{};

// Sections whose values carry no unit: a title, the options (which set the
// units), angles in degrees, load and resistance factors.
bool Free_Of_Units(InputSection s) {
    return s == InputSection::Title || s == InputSection::Options || s == InputSection::PileBatterAndSlope ||
           s == InputSection::LrfdFactorsAndCases;
}

// Whether a section of the run is computed from its cross-section at the
// thrusts (elastic, elastic-plastic and user-curve sections are not).
bool Computes_A_Section() {
    const int n = std::min(PileSectionTable.i_Number_of_Sections, kMaxSections);
    for (int k = 1; k <= n; ++k) {
        const int type = PileSectionTable.Section(k).i_Section_Type_Input;
        if (type != kElasticSection && type != kElasticPlasticSection && type != kUserCurvesSection) return true;
    }
    return false;
}

// Whether the run's options, read by now, make use of the section.
bool Run_Uses(InputSection s) {
    const RunOptionsRecord& o = RunOptions;
    const bool ei_only = o.i_Analysis_Type == kAnalysisEIOnly;
    // The soil, the batter and the p-y modifiers act in a lateral analysis
    // only.
    if (ei_only && (s == InputSection::SoilLayers || s == InputSection::PileBatterAndSlope ||
                    s == InputSection::GroupEffectFactors || s == InputSection::TipShear ||
                    s == InputSection::SoilMovements))
        return false;
    // AXIAL THRUST LOADS gives the thrusts of a bending-stiffness-only run
    // and of the interaction diagram; LOADING the load cases of a lateral
    // run without LRFD (whose loads are its LRFD sections'), and the thrusts
    // of a bending-stiffness-only run that reads no AXIAL THRUST LOADS, its
    // own or carried. Thrusts matter only to a section computed from its
    // cross-section.
    if (s == InputSection::AxialThrustLoads) return (ei_only || o.b_ComputeInteraction) && Computes_A_Section();
    if (s == InputSection::Loading) {
        if (ei_only) {
            const int thrusts = Index(InputSection::AxialThrustLoads);
            return !g_file_holds[thrusts] && !Kept()[thrusts].kept && Computes_A_Section();
        }
        return !o.b_UseLRFD;
    }
    switch (s) {
        case InputSection::TipShear: return o.b_UseTipShear;
        case InputSection::SoilMovements: return o.b_UseSoilMovement;
        case InputSection::PyOutputDepths: return o.i_PrintPYCurves > 0;
        case InputSection::FoundationStiffness: return o.ib_ComputeKmatrix_1T0F;
        case InputSection::PushoverData: return o.b_ComputePushover;
        case InputSection::BucklingData: return o.b_ComputePileBuckling;
        case InputSection::LrfdLoads:
        case InputSection::LrfdFactorsAndCases: return o.b_UseLRFD;
        // The p-y modifier line of a file's own OPTIONS presets the profile.
        case InputSection::GroupEffectFactors: return !g_file_holds[Index(InputSection::Options)];
        default: return true;
    }
}

std::string Units_Name(int units) {
    switch (units) {
        case kUnitsUS: return "US customary units";
        case kUnitsSI: return "SI units";
        case kUnitsGeneral: return "general units";
        default: return "no system of units (no OPTIONS section)";
    }
}

// Input-data error 87.
void Stop_Carried_Units(const KeptSection& k) {
    const std::string& keyword = k.keyword;
    Stop_Input_Error(kInputErrorCarriedUnits,
                     {"Problem:  The input data file holds no " + keyword + " section. The one an earlier run",
                      "          read is in " + Units_Name(k.units) + ", and this run is in " +
                          Units_Name(RunOptions.IUNITS) + ".",
                      "Solution: Give the input data file its own " + keyword + " section,",
                      "          in the units of this run."});
}

void Append_Kept(std::vector<InputLine>& out, int s) {
    const KeptSection& k = Kept()[s];
    out.push_back({k.keyword, k.keyword_line, false, s});
    for (InputLine l : k.lines) {
        l.carried_section = s;
        out.push_back(std::move(l));
    }
}

}  // namespace

bool Any_Carried_Section() {
    for (const KeptSection& k : Kept())
        if (k.kept) return true;
    return false;
}

void Queue_Carried_Sections() {
    std::vector<InputLine> file;
    Read_Rest_Of_Input(file);
    // The file's keyword lines, and the sections it holds. The five title
    // lines are text, whatever they say.
    std::vector<std::pair<std::size_t, int>> marks;
    g_file_holds.fill(false);
    for (std::size_t i = 0; i < file.size() && !file[i].too_long; ++i) {
        const InputSection s = Section_Of_Keyword(Whole_Line_Form(file[i].raw));
        if (s == InputSection::None) continue;
        marks.emplace_back(i, Index(s));
        if (s == InputSection::End) break;
        g_file_holds[Index(s)] = true;
        if (s == InputSection::Title) i += kTitleLines;
    }
    // Each kept section the file lacks goes before the first keyword line of
    // a section that follows it in the format's order (or END).
    const std::array<KeptSection, kInputSections + 1>& kept = Kept();
    std::vector<InputLine> merged;
    int next = 1;
    auto carry_before = [&](int rank) {
        for (; next < rank && next <= kInputSections; ++next)
            if (kept[next].kept && !g_file_holds[next]) Append_Kept(merged, next);
    };
    std::size_t m = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (m < marks.size() && marks[m].first == i) carry_before(marks[m++].second);
        merged.push_back(std::move(file[i]));
    }
    carry_before(Index(InputSection::End) + 1);
    Queue_Input_Lines(std::move(merged));
}

bool Use_Carried_Section(InputSection section) {
    const KeptSection& k = Kept()[Index(section)];
    if (!Run_Uses(section)) {
        Skip_Queued_Lines(static_cast<int>(k.lines.size()));
        return false;
    }
    if (!Free_Of_Units(section) && k.units != RunOptions.IUNITS) {
        Stop_Carried_Units(k);
        return false;
    }
    return true;
}

void Keep_Section(InputSection section, std::string_view keyword, int keyword_line,
                  std::vector<InputLine> lines) {
    const int s = Index(section);
    if (s < 1 || s > kInputSections) return;
    KeptSection& k = Kept()[s];
    if (Error_Stop()) {
        k = KeptSection{};
        return;
    }
    k.kept = true;
    k.keyword = std::string(keyword);
    k.keyword_line = keyword_line;
    k.lines = std::move(lines);
    k.units = RunOptions.IUNITS;
}

void Forget_Carried_Sections() {
    for (KeptSection& k : Kept()) k = KeptSection{};
    g_file_holds.fill(false);
}

}  // namespace tovak
