/*
** The sections an earlier call read, kept as their lines, and their place in
** a later call's input.
*/
#include "input/carried_sections.h"

#include <array>
#include <string>
#include <utility>

#include "engine/input_errors.h"
#include "engine/model/codes.h"
#include "engine/model/run_status.h"
#include "engine/model/run_options.h"
#include "engine/model/title_lines.h"
#include "engine/report/channels.h"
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

// What the current pass of the call's reading has done with each section
// (read it from the file, queued it from the kept ones), and which sections
// the file is known to hold where they would otherwise be carried (learned
// by an earlier pass of the call).
std::array<bool, kInputSections + 1> g_read_from_file{};
std::array<bool, kInputSections + 1> g_queued{};
std::array<bool, kInputSections + 1> g_file_holds_later{};
bool g_another_pass = false;

// The keyword lines ahead of the reader, as far as a look at the file's
// lines tells without reading their sections: for each section the number
// of the last line that reads as its keyword, up to the first line that
// reads as END (the five lines after a TITLE line are title text). A line
// of a section's own (a combination name, a value line) may read as a
// keyword too; the keyword loop alone says which lines are keyword lines, so
// this only keeps a kept section from being carried ahead of the file's own.
std::array<int, kInputSections + 1> g_last_keyword_like_line{};
int g_look_ended_at = 0;    // the line that read as END where the look stopped
bool g_looked_to_end = false;  // the look reached the end of the file

// Where the look's hint kept a section back in this pass (the first such
// keyword line), and the sections whose hint the call no longer takes: a
// section kept back, then carried all the same at a later keyword line,
// was kept back by a line of another section's that reads as its keyword;
// the pass begins again and carries it where its place in the format's
// order is.
std::array<int, kInputSections + 1> g_kept_back_at{};
std::array<bool, kInputSections + 1> g_hint_refuted{};

bool File_Holds_After(InputSection s, int line) {
    const int k = Index(s);
    return g_file_holds_later[k] || (!g_hint_refuted[k] && g_last_keyword_like_line[k] > line);
}

// What the pass keeps for later calls, applied when the reading is over.
enum class Keeping { Unchanged, Keep, Forget };
struct PendingSection {
    Keeping what = Keeping::Unchanged;
    KeptSection section;
};
std::array<PendingSection, kInputSections + 1>& Pending() {
    static std::array<PendingSection, kInputSections + 1> pending;
    return pending;
}

// Sections whose values carry no unit: a title, the options (which set the
// units), angles in degrees, load and resistance factors.
bool Free_Of_Units(InputSection s) {
    return s == InputSection::Title || s == InputSection::Options || s == InputSection::PileBatterAndSlope ||
           s == InputSection::LrfdFactorsAndCases;
}

// Whether the run's options, read by now, make use of the section: false
// only where the section, had the file held it there, would change nothing
// the run writes. The soil, the batter and soil movements act in a lateral
// analysis only; AXIAL THRUST LOADS gives the thrusts of a bending-
// stiffness-only run alone (in a lateral run the LOADING after it decides);
// LOADING gives the load cases of a lateral run without LRFD (an LRFD run's
// loads are its LRFD sections') and the thrusts of a bending-stiffness-only
// run, where it comes after AXIAL THRUST LOADS and decides. A tip-shear
// curve and p-y modifiers act whatever the options say. The sections whose
// reader reads no line while their option is off are not read then: the
// file's own would be a bare keyword.
bool Run_Uses(InputSection s) {
    const RunOptionsRecord& o = RunOptions;
    const bool ei_only = o.i_Analysis_Type == kAnalysisEIOnly;
    switch (s) {
        case InputSection::SoilLayers:
        case InputSection::PileBatterAndSlope: return !ei_only;
        case InputSection::AxialThrustLoads: return ei_only;
        case InputSection::Loading: return ei_only || !o.b_UseLRFD;
        case InputSection::SoilMovements: return !ei_only && o.b_UseSoilMovement;
        case InputSection::PyOutputDepths: return o.i_PrintPYCurves > 0;
        case InputSection::FoundationStiffness: return o.ib_ComputeKmatrix_1T0F;
        case InputSection::PushoverData: return o.b_ComputePushover;
        case InputSection::BucklingData: return o.b_ComputePileBuckling;
        case InputSection::LrfdLoads:
        case InputSection::LrfdFactorsAndCases: return o.b_UseLRFD;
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

// The run-message line of a carried section that is read.
void Message_Carried_Section(const KeptSection& k) {
    const int last = k.lines.empty() ? k.keyword_line : k.lines.back().number;
    Write_Line(Message, "Section " + k.keyword + " is read from the input data file of an earlier call (its lines " +
                            std::to_string(k.keyword_line) + " to " + std::to_string(last) + ")");
}

// Looks at the file's lines after the last one read (line `from`), up to
// the first that reads as END, and goes back: the reader reads them as if
// nothing had looked. Nothing after that line is read.
bool Look_At_Keyword_Lines_Ahead(int from) {
    const long long back = Input_Position();
    int line = from;
    int title_lines_left = 0;
    std::string raw;
    for (;;) {
        const LineRead read = Read_Input_Line(raw);
        if (read == LineRead::End || read == LineRead::TooLong) {
            g_looked_to_end = true;
            break;
        }
        ++line;
        if (title_lines_left > 0) {
            --title_lines_left;
            continue;
        }
        const InputSection s = Section_Of_Keyword(Whole_Line_Form(raw));
        if (s == InputSection::None) continue;
        if (s == InputSection::End) {
            g_look_ended_at = line;
            break;
        }
        g_last_keyword_like_line[Index(s)] = line;
        if (s == InputSection::Title) title_lines_left = kTitleLines;
    }
    return Return_To_Input_Position(back);
}

}  // namespace

bool Any_Carried_Section() {
    for (const KeptSection& k : Kept())
        if (k.kept) return true;
    return false;
}

void Start_Carrying_Pass(bool first_pass) {
    g_read_from_file.fill(false);
    g_queued.fill(false);
    if (first_pass) {
        g_file_holds_later.fill(false);
        g_hint_refuted.fill(false);
    }
    g_kept_back_at.fill(0);
    g_another_pass = false;
    g_last_keyword_like_line.fill(0);
    g_look_ended_at = 0;
    g_looked_to_end = false;
    for (PendingSection& p : Pending()) p = PendingSection{};
}

bool Queue_Carried_Sections_Before(InputSection section, const std::string& keyword_line) {
    if (!Any_Carried_Section()) return false;
    const int here = Input_Line_Number();
    // The reader has passed the line the last look stopped at (it was no END
    // of the keyword loop's): look again from here.
    if (!g_looked_to_end && here > g_look_ended_at && File_Lines_Read() == here &&
        !Look_At_Keyword_Lines_Ahead(here))
        return false;
    const std::array<KeptSection, kInputSections + 1>& kept = Kept();
    std::vector<InputLine> queued;
    for (int s = 1; s < Index(section) && s <= kInputSections; ++s) {
        if (!kept[s].kept || g_queued[s] || g_read_from_file[s]) continue;
        if (File_Holds_After(static_cast<InputSection>(s), here)) {
            if (g_kept_back_at[s] == 0) g_kept_back_at[s] = here;
            continue;
        }
        if (g_kept_back_at[s] != 0) {
            g_hint_refuted[s] = true;
            g_another_pass = true;
            return false;
        }
        Append_Kept(queued, s);
        g_queued[s] = true;
    }
    if (queued.empty()) return false;
    queued.push_back({keyword_line, here, false, 0});
    Queue_Input_Lines(std::move(queued));
    return true;
}

bool Begin_File_Section(InputSection section) {
    const int s = Index(section);
    if (s < 1 || s > kInputSections) return true;
    if (g_queued[s]) {
        g_file_holds_later[s] = true;
        g_another_pass = true;
        return false;
    }
    g_read_from_file[s] = true;
    return true;
}

bool Another_Pass_Needed() { return g_another_pass && !Error_Stop(); }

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
    Message_Carried_Section(k);
    return true;
}

void Keep_Section(InputSection section, std::string_view keyword, int keyword_line,
                  std::vector<InputLine> lines) {
    const int s = Index(section);
    if (s < 1 || s > kInputSections) return;
    PendingSection& p = Pending()[s];
    if (Error_Stop()) {
        p = PendingSection{Keeping::Forget, {}};
        return;
    }
    // A bare keyword whose reader read nothing (its option is off) holds no
    // section a later call could read.
    if (lines.empty()) return;
    p.what = Keeping::Keep;
    p.section.kept = true;
    p.section.keyword = std::string(keyword);
    p.section.keyword_line = keyword_line;
    p.section.lines = std::move(lines);
    p.section.units = RunOptions.IUNITS;
}

void Commit_Kept_Sections() {
    for (int s = 1; s <= kInputSections; ++s) {
        PendingSection& p = Pending()[s];
        if (p.what == Keeping::Keep) Kept()[s] = std::move(p.section);
        else if (p.what == Keeping::Forget) Kept()[s] = KeptSection{};
        p = PendingSection{};
    }
}

void Forget_Carried_Sections() {
    for (KeptSection& k : Kept()) k = KeptSection{};
    Start_Carrying_Pass(true);
}

}  // namespace tovak
