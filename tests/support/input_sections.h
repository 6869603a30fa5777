/*
** Input texts cut into their keyword sections, and what a call reads in
** effect when its file leaves sections out: its own file with the sections
** an earlier call read written in, each where the format's order puts it,
** except those the run does not use. The rules are stated here from the
** input format on their own, not taken from the engine, so that a test can
** hold the engine's carrying of sections to them.
*/
#ifndef TOVAK_TESTS_SUPPORT_INPUT_SECTIONS_H
#define TOVAK_TESTS_SUPPORT_INPUT_SECTIONS_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tovak::test {

// The lines of a text as they stand, without their line ends.
inline std::vector<std::string> Raw_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A line as the reader compares it: without trailing blanks.
inline std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

// Whether the last option line of the given name in `lines` says YES.
inline bool Option_On(const std::vector<std::string>& lines, std::string_view option) {
    bool on = false;
    for (const std::string& raw : lines) {
        const std::string l = Trimmed(raw);
        if (l.rfind(option, 0) == 0 && l.size() > option.size() && l[option.size()] == ' ')
            on = l.find("YES") != std::string::npos;
    }
    return on;
}

// What a run with the given option lines makes of a section.
struct RunView {
    std::vector<std::string> options;  // the lines of the run's OPTIONS section
    bool On(std::string_view option) const { return Option_On(options, option); }
    bool Lateral() const { return !On("ComputeEIOnly"); }
};

// The sections of the format, in its order (a section's rank is its place
// here, from 1), each with when a run that did not read it from its own file
// uses it: wherever it would change what the run writes, had the file held
// it there. A bending-stiffness-only run uses no soil, batter or
// soil-movement data, and takes its thrusts from AXIAL THRUST LOADS and a
// LOADING after it (which decides); a lateral run takes its thrusts from
// LOADING, which comes later than AXIAL THRUST LOADS; an LRFD run's loads are
// its LRFD sections; a tip-shear curve and p-y modifiers act whatever the
// options say; the sections read only while their option is on are a bare
// keyword otherwise.
struct SectionRule {
    const char* keyword;
    const char* other_keyword;  // the second keyword of the same section, or ""
    bool (*used)(const RunView&);
};

inline constexpr SectionRule kSectionRules[] = {
    {"TITLE", "", [](const RunView&) { return true; }},
    {"OPTIONS", "", [](const RunView&) { return true; }},
    {"SECTIONS", "", [](const RunView&) { return true; }},
    {"AXIAL THRUST LOADS", "", [](const RunView& r) { return !r.Lateral(); }},
    {"SOIL LAYERS", "", [](const RunView& r) { return r.Lateral(); }},
    {"TIP SHEAR", "", [](const RunView&) { return true; }},
    {"PILE BATTER AND SLOPE", "", [](const RunView& r) { return r.Lateral(); }},
    {"GROUPEFF", "GROUP EFFECT FACTORS", [](const RunView&) { return true; }},
    {"LRFD LOADS", "", [](const RunView& r) { return r.On("UseLRFD"); }},
    {"LRFD FACTORS AND CASES", "", [](const RunView& r) { return r.On("UseLRFD"); }},
    {"LOADING", "", [](const RunView& r) { return !r.Lateral() || !r.On("UseLRFD"); }},
    {"SOIL MOVEMENTS", "", [](const RunView& r) { return r.Lateral() && r.On("UseSoilMovement"); }},
    {"DEPTHS OF PRINTED P-Y CURVES", "", [](const RunView& r) { return r.On("PrintPYCurves"); }},
    {"FOUNDATION STIFFNESS", "", [](const RunView& r) { return r.On("ComputeKmatrix"); }},
    {"PILE PUSHOVER ANALYSIS DATA", "", [](const RunView& r) { return r.On("ComputePushover"); }},
    {"PILE BUCKLING ANALYSIS DATA", "", [](const RunView& r) { return r.On("ComputePileBuckling"); }},
};
inline constexpr int kSectionRanks = static_cast<int>(std::size(kSectionRules));
inline constexpr int kEndRank = kSectionRanks + 1;
inline constexpr int kOptionsRank = 2;
inline constexpr int kTitleLineCount = 5;

// The rank of the section a keyword line opens, kEndRank for END, 0 for any
// other line.
inline int Rank_Of_Keyword(const std::string& raw) {
    const std::string line = Trimmed(raw);
    if (line == "END") return kEndRank;
    for (int r = 1; r <= kSectionRanks; ++r) {
        const SectionRule& s = kSectionRules[r - 1];
        if (line == s.keyword || (*s.other_keyword != '\0' && line == s.other_keyword)) return r;
    }
    return 0;
}

inline const char* Section_Name(int rank) { return rank == kEndRank ? "END" : kSectionRules[rank - 1].keyword; }

// An input text as the edition line, its sections in their order (each its
// keyword line and the lines up to the next keyword line; TITLE its five
// lines whatever they say) and the END line with what follows it.
struct InputText {
    struct Section {
        int rank = 0;
        std::vector<std::string> lines;
    };
    std::vector<std::string> head;
    std::vector<Section> sections;
    std::vector<std::string> tail;
    bool final_line_end = true;
};

inline InputText Split_Input(const std::string& text) {
    InputText t;
    t.final_line_end = text.empty() || text.back() == '\n';
    const std::vector<std::string> lines = Raw_Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int rank = i == 0 ? 0 : Rank_Of_Keyword(lines[i]);
        if (rank == kEndRank) {
            t.tail.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
            break;
        }
        if (rank != 0) {
            t.sections.push_back({rank, {lines[i]}});
            if (rank == 1)
                for (int k = 0; k < kTitleLineCount && i + 1 < lines.size(); ++k)
                    t.sections.back().lines.push_back(lines[++i]);
        } else if (t.sections.empty()) {
            t.head.push_back(lines[i]);
        } else {
            t.sections.back().lines.push_back(lines[i]);
        }
    }
    return t;
}

inline std::string Join_Input(const InputText& t) {
    std::string out;
    auto add = [&](const std::vector<std::string>& lines) {
        for (const std::string& l : lines) out += l + "\n";
    };
    add(t.head);
    for (const InputText::Section& s : t.sections) add(s.lines);
    add(t.tail);
    if (!t.final_line_end && !out.empty()) out.pop_back();
    return out;
}

// The ranks of the sections a text holds, each once, in the format's order.
inline std::vector<int> Sections_Held(const std::string& text) {
    std::vector<int> ranks;
    for (const InputText::Section& s : Split_Input(text).sections) ranks.push_back(s.rank);
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    return ranks;
}

// The text without any section of the rank.
inline std::string Without_Section(const std::string& text, int rank) {
    InputText t = Split_Input(text);
    std::erase_if(t.sections, [&](const InputText::Section& s) { return s.rank == rank; });
    return Join_Input(t);
}

// The last section of the rank in t (a later one replaces what an earlier
// one stored), or null.
inline const InputText::Section* Last_Section(const InputText& t, int rank) {
    const InputText::Section* found = nullptr;
    for (const InputText::Section& s : t.sections)
        if (s.rank == rank) found = &s;
    return found;
}

// The view of a run with the given OPTIONS section (or none).
inline RunView Run_View(const InputText::Section* options) {
    RunView run;
    if (options != nullptr) run.options = options->lines;
    return run;
}

// What `file` reads in effect in a call after one that read `earlier`, both
// in one system of units (a used section of another stops the run): `file`
// with each section that `earlier` holds and `file` lacks written in before
// the first keyword line of `file` whose section comes later in the format's
// order (END last), unless the run, with the options it then has, does not
// use it.
inline std::string Merge_Carried(const std::string& file, const std::string& earlier) {
    InputText f = Split_Input(file);
    const InputText e = Split_Input(earlier);
    const std::vector<int> held = Sections_Held(file);
    auto holds = [&](int rank) { return std::find(held.begin(), held.end(), rank) != held.end(); };
    const RunView run = Run_View(holds(kOptionsRank) ? Last_Section(f, kOptionsRank) : Last_Section(e, kOptionsRank));
    struct Carried {
        double place;
        InputText::Section section;
    };
    std::vector<Carried> carried;
    for (int rank = 1; rank <= kSectionRanks; ++rank) {
        const InputText::Section* s = Last_Section(e, rank);
        if (holds(rank) || s == nullptr || !kSectionRules[rank - 1].used(run)) continue;
        carried.push_back({static_cast<double>(rank), *s});
    }
    std::stable_sort(carried.begin(), carried.end(),
                     [](const Carried& x, const Carried& y) { return x.place < y.place; });
    std::vector<InputText::Section> merged;
    std::size_t next = 0;
    for (const InputText::Section& s : f.sections) {
        for (; next < carried.size() && carried[next].place < s.rank; ++next) merged.push_back(carried[next].section);
        merged.push_back(s);
    }
    for (; next < carried.size(); ++next) merged.push_back(carried[next].section);
    f.sections = merged;
    return Join_Input(f);
}

// Whether a run of `file` uses its section of the rank when it reads it
// from an earlier call instead (Merge_Carried's rules with the file's own
// options).
inline bool Used_When_Carried(const std::string& file, int rank) {
    return kSectionRules[rank - 1].used(Run_View(Last_Section(Split_Input(file), kOptionsRank)));
}

}  // namespace tovak::test

#endif
