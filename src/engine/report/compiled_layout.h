/*
** Compiled layouts: the layouts printed most (the rows of the plot file's
** node and curve records), parsed while the program is compiled by the
** layout writer's own parser (engine/report/layout_items.h), and written
** straight into the channel's buffer, each field by the routine the layout
** writer uses for it.
**
**     Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I0,')')">(Plot, y, p, point);
**
** A compiled layout holds texts, I, F, ES and A fields, X, T and TR, and
** takes one value for each of its fields, of the field's kind (a real for F
** and ES, an integer for I, a text for A): anything else does not compile.
** A line the plain writing cannot give as the layout writer gives it goes
** through the layout writer instead, with everything that writer does for
** it: a buffer without room for the line, a
** value not finite or printed as asterisks (the net of
** engine/report/non_finite_net.h), a tab back over what is written. With the
** fast paths off (engine/fast_paths.h) every line goes that way.
*/
#ifndef TOVAK_ENGINE_REPORT_COMPILED_LAYOUT_H
#define TOVAK_ENGINE_REPORT_COMPILED_LAYOUT_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/fast_paths.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"
#include "engine/report/layout_items.h"

namespace tovak {

// The value of one field of a compiled layout.
struct CompiledValue {
    double real = 0.0;     // F and ES
    long long whole = 0;   // I
    std::string_view text; // A
};

// A compiled layout as the writer reads it.
struct CompiledItems {
    std::span<const layout::Item> items;
    std::string_view texts;
    // The most characters its line takes, the texts of its A fields of no
    // width aside, and whether it has one.
    std::size_t longest_line = 0;
    bool free_texts = false;
};

// Writes the values through the layout as one line straight into the
// channel's buffer, or at the end of a line left open on it, and ends the
// line; false, with nothing written, for a line that goes through the
// layout writer (see above).
bool Write_Compiled_Line(Channel ch, const CompiledItems& layout, std::span<const CompiledValue> values);

namespace detail {

// A layout literal as a template argument.
template <std::size_t N>
struct LayoutChars {
    char text[N];
    consteval LayoutChars(const char (&s)[N]) {
        for (std::size_t k = 0; k < N; ++k) text[k] = s[k];
        if (s[N - 1] != '\0') throw "a layout literal ends in its NUL";
    }
    constexpr std::string_view View() const { return std::string_view(text, N - 1); }
};

template <std::size_t ItemCount, std::size_t TextSize>
struct CompiledLayout {
    std::array<layout::Item, ItemCount> items{};
    std::array<char, TextSize> texts{};
    std::size_t longest_line = 0;
    bool free_texts = false;
};

template <LayoutChars L>
consteval auto Compile_Layout() {
    constexpr std::size_t kItems = layout::Parse_Layout(L.View()).items.size();
    constexpr std::size_t kTexts = layout::Parse_Layout(L.View()).texts.size();
    const layout::Layout parsed = layout::Parse_Layout(L.View());
    if (parsed.faulty) throw "a compiled layout holds an item the layout writer does not know";
    CompiledLayout<kItems, kTexts> c;
    std::size_t pos = 0;
    for (std::size_t k = 0; k < kItems; ++k) {
        const layout::Item& it = parsed.items[k];
        c.items[k] = it;
        switch (it.kind) {
            case layout::Kind::Text: pos += it.text_size; break;
            case layout::Kind::Int: pos += Integer_Room(it.w, it.d); break;
            case layout::Kind::Fixed:
            case layout::Kind::Sci:
                if (it.w < 1 || it.w > kPlainFieldRoom) throw "a compiled F or ES field has a width of 1 to 64";
                pos += static_cast<std::size_t>(it.w);
                break;
            case layout::Kind::Alpha:
                pos += static_cast<std::size_t>(it.w > 0 ? it.w : 0);
                c.free_texts = c.free_texts || it.w <= 0;
                break;
            case layout::Kind::X:
            case layout::Kind::TR: pos += static_cast<std::size_t>(it.w); break;
            case layout::Kind::T: pos = std::max(pos, static_cast<std::size_t>(it.w > 0 ? it.w - 1 : 0)); break;
            default: throw "a compiled layout holds texts, I, F, ES and A fields, X, T and TR only";
        }
    }
    c.longest_line = pos;
    for (std::size_t k = 0; k < kTexts; ++k) c.texts[k] = parsed.texts[k];
    return c;
}

template <LayoutChars L>
inline constexpr auto kCompiledLayout = Compile_Layout<L>();

// The kind of field a value goes in: 'r' (F, ES), 'i' (I), 't' (A).
template <typename T>
consteval char Field_Kind_Of() {
    if constexpr (std::is_floating_point_v<T>) return 'r';
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return 'i';
    else if constexpr (std::is_convertible_v<const T&, std::string_view>) return 't';
    else return '?';
}

template <LayoutChars L, typename... Args>
consteval bool Values_Fit_Fields() {
    const char kinds[] = {Field_Kind_Of<Args>()..., '\0'};
    std::size_t v = 0;
    for (const layout::Item& it : kCompiledLayout<L>.items) {
        if (!layout::Is_Data(it.kind)) continue;
        const char field = it.kind == layout::Kind::Int ? 'i' : it.kind == layout::Kind::Alpha ? 't' : 'r';
        if (v == sizeof...(Args) || kinds[v] != field) return false;
        ++v;
    }
    return v == sizeof...(Args);
}

template <typename T>
CompiledValue To_Compiled_Value(const T& v) {
    if constexpr (std::is_floating_point_v<T>) return CompiledValue{static_cast<double>(v), 0, {}};
    else if constexpr (std::is_integral_v<T>) return CompiledValue{0.0, static_cast<long long>(v), {}};
    else return CompiledValue{0.0, 0, std::string_view(v)};
}

}  // namespace detail

template <detail::LayoutChars L, typename... Args>
void Write_Compiled_Layout(Channel ch, const Args&... args) {
    static_assert(detail::Values_Fit_Fields<L, Args...>(),
                  "a compiled layout takes one value a field, of the field's kind");
    if (Fast_Paths_On()) {
        constexpr const auto& compiled = detail::kCompiledLayout<L>;
        const CompiledValue values[sizeof...(Args) + 1] = {detail::To_Compiled_Value(args)..., CompiledValue{}};
        const CompiledItems items{compiled.items, std::string_view(compiled.texts.data(), compiled.texts.size()),
                                  compiled.longest_line, compiled.free_texts};
        if (Write_Compiled_Line(ch, items, std::span<const CompiledValue>(values, sizeof...(Args)))) return;
    }
    Write_Layout(ch, LayoutLiteral(L.text), args...);
}

}  // namespace tovak

#endif
