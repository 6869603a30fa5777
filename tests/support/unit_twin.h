/*
** The report of a US customary run against the report of its SI twin (the
** same pile, soil and loads, every value converted exactly): line by line,
** every number the US report prints, converted by the unit printed after it
** or above it in its table's heading, equals the SI report's number to the
** digits the two print. A number with no unit beside or above it (a count,
** a dimensionless factor, a value whose column heading names several units)
** must be converted by one of the known factors, the same one down its
** column. Lines that read the same in both reports (titles) are passed over.
*/
#ifndef TOVAK_TESTS_SUPPORT_UNIT_TWIN_H
#define TOVAK_TESTS_SUPPORT_UNIT_TWIN_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/lateral_input.h"
#include "support/run_compare.h"
#include "support/run_fixture.h"

namespace tovak::test {

// US customary units as the reports print them, and their factors to SI.
struct TwinUnit {
    std::string_view word;
    double to_si;
};

namespace twin_detail {

inline constexpr double kIn = kInchToMetre;
inline constexpr double kLb = kPoundToKilonewton;
inline constexpr double kPsi = kPsiToKpa;
inline constexpr double kPcf = kPciToKnPerM3 / 1728.0;

inline constexpr std::array<TwinUnit, 52> kUnits = {{
    {"in", kIn},          {"inch", kIn},          {"inches", kIn},        {"ft", kFootToMetre},
    {"feet", kFootToMetre},     {"lb", kLb},            {"lbs", kLb},           {"kip", 1000.0 * kLb},
    {"kips", 1000.0 * kLb}, {"in-lb", kLb * kIn}, {"in-lbs", kLb * kIn},  {"inch-lbs", kLb * kIn},
    {"lb-in", kLb * kIn}, {"in-lb/rad", kLb * kIn}, {"in-lbs/radian", kLb * kIn},
    {"in-kip", kLb * kIn * 1000.0}, {"in-kips", kLb * kIn * 1000.0}, {"kip-in", kLb * kIn * 1000.0},
    {"psi", kPsi},        {"lb/in^2", kPsi},      {"lbs/in^2", kPsi},     {"lb/in**2", kPsi},
    {"lbs/in**2", kPsi},  {"ksi", 1000.0 * kPsi}, {"psf", kPsi / 144.0},  {"pcf", kPcf},
    {"pci", kPciToKnPerM3}, {"lb/in^3", kPciToKnPerM3}, {"lbs/in^3", kPciToKnPerM3},
    {"lb/in**3", kPciToKnPerM3}, {"lbs/in**3", kPciToKnPerM3}, {"lb/in", kLb / kIn},
    {"lbs/in", kLb / kIn}, {"lb/inch", kLb / kIn}, {"lbs/inch", kLb / kIn},
    {"lb-in^2", kLb * kIn * kIn}, {"lbs-in^2", kLb * kIn * kIn}, {"lb-in2", kLb * kIn * kIn},
    {"kip-in2", 1000.0 * kLb * kIn * kIn}, {"kip-in^2", 1000.0 * kLb * kIn * kIn},
    {"in^2", kIn * kIn},  {"in2", kIn * kIn},     {"sq.in", kIn * kIn},   {"in^4", kIn * kIn * kIn * kIn},
    {"in**4", kIn * kIn * kIn * kIn}, {"rad/in", 1.0 / kIn}, {"in/in", 1.0}, {"rad", 1.0},
    {"radian", 1.0},      {"radians", 1.0},       {"degrees", 1.0},       {"percent", 1.0},
}};

// The factors a number without a unit may take: each unit's once.
inline std::vector<double> Known_Factors() {
    std::vector<double> f;
    for (const TwinUnit& u : kUnits)
        if (std::none_of(f.begin(), f.end(), [&](double g) { return std::fabs(g - u.to_si) <= 1e-12 * g; }))
            f.push_back(u.to_si);
    return f;
}

struct Token {
    std::string text;
    std::size_t begin, end;  // columns
};

inline std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> t;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t b = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > b) t.push_back({std::string(line.substr(b, i - b)), b, i});
    }
    return t;
}

// A printed number: its value and half the step of its last digit (0 for a
// whole number, which is printed exactly).
struct Printed {
    double value, half_step;
};

inline std::optional<Printed> Number_Of(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t digits = 0, decimals = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++digits;
            if (point) ++decimals;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        if (j == s.size()) return std::nullopt;
        for (std::size_t k = j; k < s.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
        exponent = std::stoi(s.substr(i + 1));
        i = s.size();
    }
    if (i != s.size()) return std::nullopt;
    // A whole number is printed exactly; a real to half its last digit.
    if (!point && s.find_first_of("Ee") == std::string::npos) return Printed{std::stod(s), 0.0};
    return Printed{std::stod(s), 0.5 * std::pow(10.0, exponent - static_cast<int>(decimals))};
}

// The unit a word names (trailing punctuation and a star of a note
// dropped), if it is one.
inline std::optional<double> Unit_Of(std::string word) {
    while (!word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == '*' || word.back() == ')' ||
                             word.back() == ':'))
        word.pop_back();
    if (!word.empty() && word.front() == '(') word.erase(0, 1);
    for (const TwinUnit& u : kUnits)
        if (u.word == word) return u.to_si;
    return std::nullopt;
}

// The unit words of a line with their columns ("Sq. in" and "sq. in." as one).
struct UnitWord {
    double to_si;
    std::size_t begin, end;
};

inline std::vector<UnitWord> Unit_Words(const std::vector<Token>& t) {
    std::vector<UnitWord> u;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((t[i].text == "Sq." || t[i].text == "sq.") && i + 1 < t.size() && Unit_Of(t[i + 1].text) == kIn) {
            u.push_back({kIn * kIn, t[i].begin, t[i + 1].end});
            ++i;
        } else if (const std::optional<double> f = Unit_Of(t[i].text)) {
            u.push_back({*f, t[i].begin, t[i].end});
        }
    }
    return u;
}

inline std::size_t Count_Numbers(const std::vector<Token>& t) {
    const auto number = [](const Token& k) { return Number_Of(k.text).has_value(); };
    return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), number));
}

inline bool Blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }
inline bool Rule(std::string_view line) {
    return !Blank(line) && line.find_first_not_of("- ") == std::string_view::npos;
}

// The factor of a number of a table row from the heading above it: the unit
// word over its columns on the nearest heading line that has one. Rows of
// the same count of numbers and rules are passed over; a blank line ends
// the search, and so do four other lines.
inline std::optional<double> Heading_Unit(const std::vector<std::vector<Token>>& lines,
                                          const std::vector<std::string>& text, std::size_t row,
                                          const Token& number) {
    const std::size_t count = Count_Numbers(lines[row]);
    int looked = 0;
    for (std::size_t i = row; i-- > 0 && looked < 4;) {
        if (Blank(text[i])) return std::nullopt;
        if (Rule(text[i])) continue;
        const std::vector<UnitWord> units = Unit_Words(lines[i]);
        if (units.empty() && Count_Numbers(lines[i]) == count) continue;
        ++looked;
        for (const UnitWord& u : units)
            if (u.begin < number.end && number.begin < u.end) return u.to_si;
    }
    return std::nullopt;
}

inline bool Agrees(const Printed& us, const Printed& si, double f, double rel, double floor) {
    const double tol = f * us.half_step + si.half_step + rel * std::fabs(si.value) + floor;
    return std::fabs(us.value * f - si.value) <= tol * (1.0 + 1e-12);
}

}  // namespace twin_detail

// The differences of the two reports (at most `limit` of them, one a line),
// "" when every number agrees within `rel` of its value beyond the digits
// printed. A value that is round-off about zero passes within 1e-9 of the
// largest value of its column.
inline std::string Twin_Report_Differences(const std::string& us_report, const std::string& si_report,
                                           double rel = 1e-6, int limit = 10) {
    using namespace twin_detail;
    const std::vector<std::string> us = Split_Lines(Without_Clock(us_report));
    const std::vector<std::string> si = Split_Lines(Without_Clock(si_report));
    if (us.size() != si.size())
        return "the US report has " + std::to_string(us.size()) + " lines, the SI report " + std::to_string(si.size()) +
               "\n";
    std::vector<std::vector<Token>> ut, st;
    for (std::size_t i = 0; i < us.size(); ++i) {
        ut.push_back(Tokens(us[i]));
        st.push_back(Tokens(si[i]));
    }
    const std::vector<double> known = Known_Factors();
    std::string out;
    int found = 0;
    const auto note = [&](std::size_t i, const std::string& what) {
        if (found++ < limit)
            out += "line " + std::to_string(i + 1) + ": " + what + "\n  US: " + us[i] + "\n  SI: " + si[i] + "\n";
    };
    // Per table (a run of lines with the same count of numbers) and column:
    // the largest SI value, and the factors still possible for a column
    // without a unit.
    std::vector<double> column_max;
    std::vector<std::vector<double>> column_factors;
    for (std::size_t i = 0; i < us.size(); ++i) {
        if (us[i] == si[i]) continue;
        std::vector<std::pair<Token, Printed>> un, sn;
        for (const Token& t : ut[i])
            if (const auto p = Number_Of(t.text)) un.push_back({t, *p});
        for (const Token& t : st[i])
            if (const auto p = Number_Of(t.text)) sn.push_back({t, *p});
        if (un.size() != sn.size()) {
            note(i, std::to_string(un.size()) + " numbers against " + std::to_string(sn.size()));
            continue;
        }
        if (un.empty()) continue;
        // A new table where the count of numbers changes.
        const bool continues = i > 0 && Count_Numbers(ut[i - 1]) == un.size() &&
                               Count_Numbers(st[i - 1]) == un.size() && column_max.size() == un.size();
        if (!continues) {
            column_max.assign(un.size(), 0.0);
            column_factors.assign(un.size(), known);
            for (std::size_t j = i; j < us.size() && Count_Numbers(ut[j]) == un.size() &&
                                    Count_Numbers(st[j]) == un.size();
                 ++j) {
                std::size_t c = 0;
                for (const Token& t : st[j]) {
                    if (const auto p = Number_Of(t.text)) {
                        column_max[c] = std::max(column_max[c], std::fabs(p->value));
                        ++c;
                    }
                }
            }
        }
        for (std::size_t c = 0; c < un.size(); ++c) {
            const Token& token = un[c].first;
            const Printed& u = un[c].second;
            const Printed& s = sn[c].second;
            const double floor = 1e-9 * column_max[c];
            // The unit after the number; a number after "=" takes no heading.
            std::size_t at = 0;
            while (ut[i][at].begin != token.begin) ++at;
            std::optional<double> unit;
            if (at + 1 < ut[i].size()) {
                const std::vector<Token> next(ut[i].begin() + static_cast<long>(at) + 1,
                                              ut[i].begin() + static_cast<long>(std::min(at + 3, ut[i].size())));
                const std::vector<UnitWord> words = Unit_Words(next);
                if (!words.empty() && words.front().begin == next.front().begin) unit = words.front().to_si;
            }
            const bool labelled = at > 0 && ut[i][at - 1].text == "=";
            if (!unit && !labelled) unit = Heading_Unit(ut, us, i, token);
            if (unit) {
                if (!Agrees(u, s, *unit, rel, floor))
                    note(i, "number " + std::to_string(c + 1) + " (" + token.text + ") converts to " +
                                std::to_string(u.value * *unit) + ", the SI report prints " + sn[c].first.text);
                continue;
            }
            std::vector<double>& possible = column_factors[c];
            std::vector<double> kept;
            for (double f : possible)
                if (Agrees(u, s, f, rel, floor)) kept.push_back(f);
            if (kept.empty()) {
                note(i, "number " + std::to_string(c + 1) + " (" + token.text + ") against " + sn[c].first.text +
                            ": no factor of the known units, the same down its column, converts it");
                possible = known;
            } else {
                possible = kept;
            }
        }
    }
    if (found > limit) out += "and " + std::to_string(found - limit) + " more\n";
    return out;
}

}  // namespace tovak::test

#endif
