/*
** Input texts cut into their keyword sections, so that a test can take a
** section out of a file, or find which sections it holds. The keywords are
** stated here from the input format on their own, not taken from the engine.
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

// The sections of the format, in its order (a section's rank is its place
// here, from 1); GROUPEFF and GROUP EFFECT FACTORS are one section.
struct SectionKeywords {
    const char* keyword;
    const char* other_keyword;  // the second keyword of the same section, or ""
};

inline constexpr SectionKeywords kSectionKeywords[] = {
    {"TITLE", ""},
    {"OPTIONS", ""},
    {"SECTIONS", ""},
    {"AXIAL THRUST LOADS", ""},
    {"SOIL LAYERS", ""},
    {"TIP SHEAR", ""},
    {"PILE BATTER AND SLOPE", ""},
    {"GROUPEFF", "GROUP EFFECT FACTORS"},
    {"LRFD LOADS", ""},
    {"LRFD FACTORS AND CASES", ""},
    {"LOADING", ""},
    {"SOIL MOVEMENTS", ""},
    {"DEPTHS OF PRINTED P-Y CURVES", ""},
    {"FOUNDATION STIFFNESS", ""},
    {"PILE PUSHOVER ANALYSIS DATA", ""},
    {"PILE BUCKLING ANALYSIS DATA", ""},
};
inline constexpr int kSectionRanks = static_cast<int>(std::size(kSectionKeywords));
inline constexpr int kEndRank = kSectionRanks + 1;
inline constexpr int kTitleLineCount = 5;

// The rank of the section a keyword line opens, kEndRank for END, 0 for any
// other line.
inline int Rank_Of_Keyword(const std::string& raw) {
    const std::string line = Trimmed(raw);
    if (line == "END") return kEndRank;
    for (int r = 1; r <= kSectionRanks; ++r) {
        const SectionKeywords& s = kSectionKeywords[r - 1];
        if (line == s.keyword || (*s.other_keyword != '\0' && line == s.other_keyword)) return r;
    }
    return 0;
}

inline const char* Section_Name(int rank) { return rank == kEndRank ? "END" : kSectionKeywords[rank - 1].keyword; }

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

}  // namespace tovak::test

#endif
