/*
** The items of a layout (engine/report/format.h), parsed from its text: one
** parser for the layout writer, which parses a layout when it first meets
** it, and for the layouts compiled while the program is compiled. Everything
** here is constexpr for the second use.
*/
#ifndef TOVAK_ENGINE_REPORT_LAYOUT_ITEMS_H
#define TOVAK_ENGINE_REPORT_LAYOUT_ITEMS_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovak::layout {

enum class Kind : unsigned char { Text, Int, Fixed, Sci, Alpha, Logical, X, T, TR, TL, Slash, Colon, Dollar };

struct Item {
    Kind kind = Kind::Text;
    int w = 0;
    int d = -1;  // decimals, or minimum digits for Iw.m
    // A text item's text: its place in its layout's texts.
    std::uint32_t text_at = 0;
    std::uint32_t text_size = 0;
};

// A parsed layout: its items, repeat counts and groups expanded, and the
// texts of its text items in one run of characters, so that an item stays small (a
// cached layout of a few hundred items is a few kilobytes).
struct Layout {
    std::vector<Item> items;
    // A vector, not a string: a string's short-string buffer is not usable in
    // every compiler's constant expressions.
    std::vector<char> texts;
    bool has_data = false;   // an item takes a value
    bool ends_open = false;  // the last item is $: the line stays open
    bool faulty = false;     // the parser met an item it does not know

    constexpr std::string_view Text(const Item& it) const { return std::string_view(texts.data(), texts.size()).substr(it.text_at, it.text_size); }
};

constexpr bool Is_Data(Kind k) { return k == Kind::Int || k == Kind::Fixed || k == Kind::Sci || k == Kind::Alpha || k == Kind::Logical; }

struct Parser {
    std::string_view s;
    std::vector<char>& texts;
    std::size_t p = 0;
    bool faulty = false;  // an unknown item or a text without its closing quote

    constexpr void Skip_Blanks() {
        while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    }
    constexpr bool Digit() const { return p < s.size() && s[p] >= '0' && s[p] <= '9'; }
    constexpr int Number() {
        int n = 0;
        while (Digit()) n = n * 10 + (s[p++] - '0');
        return n;
    }
    constexpr char Upper() const {
        if (p >= s.size()) return '\0';
        return s[p] >= 'a' && s[p] <= 'z' ? static_cast<char>(s[p] - 'a' + 'A') : s[p];
    }

    // A quoted text, a doubled quote standing for one, appended to the texts.
    constexpr Item Quoted() {
        Item it{Kind::Text, 0, -1, static_cast<std::uint32_t>(texts.size()), 0};
        char q = s[p++];
        while (p < s.size()) {
            if (s[p] == q) {
                if (p + 1 < s.size() && s[p + 1] == q) {
                    texts.push_back(q);
                    p += 2;
                    continue;
                }
                ++p;
                it.text_size = static_cast<std::uint32_t>(texts.size() - it.text_at);
                return it;
            }
            texts.push_back(s[p++]);
        }
        faulty = true;
        assert(!"unterminated text in a layout");
        it.text_size = static_cast<std::uint32_t>(texts.size() - it.text_at);
        return it;
    }

    // w[.d]: the width and the optional second number.
    constexpr void Width(Item& it) {
        it.w = Number();
        if (p < s.size() && s[p] == '.') {
            ++p;
            it.d = Number();
        }
    }

    // Parses items up to the closing parenthesis (or the end) into out,
    // expanding repeat counts and groups.
    constexpr void List(std::vector<Item>& out) {
        while (true) {
            Skip_Blanks();
            if (p >= s.size()) return;
            char c = s[p];
            if (c == ')') {
                ++p;
                return;
            }
            if (c == ',') {
                ++p;
                continue;
            }
            int repeat = 1;
            bool counted = false;
            if (Digit()) {
                repeat = Number();
                counted = true;
                Skip_Blanks();
                c = p < s.size() ? s[p] : '\0';
            }
            // The unit is parsed in place at the end of out, then repeated.
            const std::size_t unit_start = out.size();
            if (c == '(') {
                ++p;
                List(out);
            } else if (c == '\'' || c == '"') {
                out.push_back(Quoted());
            } else if (c == '/') {
                ++p;
                out.push_back(Item{Kind::Slash});
            } else if (c == ':') {
                ++p;
                out.push_back(Item{Kind::Colon});
            } else if (c == '$') {
                ++p;
                out.push_back(Item{Kind::Dollar});
            } else {
                char u = Upper();
                ++p;
                Item it{Kind::Text};
                if (u == 'X') {
                    it.kind = Kind::X;
                    it.w = counted ? repeat : 1;
                    repeat = 1;
                } else if (u == 'T') {
                    char v = Upper();
                    if (v == 'R' || v == 'L') ++p;
                    it.kind = v == 'R' ? Kind::TR : v == 'L' ? Kind::TL : Kind::T;
                    it.w = Number();
                } else if (u == 'E' && Upper() == 'S') {
                    ++p;
                    it.kind = Kind::Sci;
                    Width(it);
                } else if (u == 'F') {
                    it.kind = Kind::Fixed;
                    Width(it);
                } else if (u == 'I') {
                    it.kind = Kind::Int;
                    Width(it);
                } else if (u == 'A') {
                    it.kind = Kind::Alpha;
                    it.w = Digit() ? Number() : -1;
                } else if (u == 'L') {
                    it.kind = Kind::Logical;
                    it.w = Number();
                } else {
                    faulty = true;
                    assert(!"unknown item in a layout");
                    continue;
                }
                out.push_back(it);
            }
            const std::size_t unit_end = out.size();
            if (repeat == 0) out.resize(unit_start);  // a count of 0: the unit is not there
            if (repeat > 1) {
                out.reserve(unit_start + (unit_end - unit_start) * static_cast<std::size_t>(repeat));
                for (int r = 1; r < repeat; ++r)
                    for (std::size_t k = unit_start; k < unit_end; ++k) out.push_back(out[k]);
            }
        }
    }
};

constexpr Layout Parse_Layout(std::string_view layout) {
    Layout parsed;
    Parser parser{layout, parsed.texts};
    parser.Skip_Blanks();
    if (parser.p < layout.size() && layout[parser.p] == '(') ++parser.p;
    parser.List(parsed.items);
    parsed.items.shrink_to_fit();
    parsed.texts.shrink_to_fit();
    for (const Item& it : parsed.items) parsed.has_data = parsed.has_data || Is_Data(it.kind);
    parsed.ends_open = !parsed.items.empty() && parsed.items.back().kind == Kind::Dollar;
    parsed.faulty = parser.faulty;
    return parsed;
}

}  // namespace tovak::layout

#endif
