/*
** Formatted output: the one place where the program's edit notation lives.
**
** Field primitives (each returns exactly w characters, or w asterisks when the
** value does not fit):
**   Format_Integer     Iw, Iw.m, I0 (w = 0: as few characters as needed)
**   Format_Fixed       Fw.d  (d = 0 keeps the point: "12346.")
**   Format_Scientific  ESw.d (one non-zero digit before the point, E+nn)
**   Format_Text        Aw    (right-justified when shorter, cut when longer)
**   Format_Logical     Lw
**
** Write_Layout writes values through a layout string quoted as the program
** gives it, for example
**     Write_Layout(Report, "(//,'**** Input Data Error No. 17 ****',/,/,'n = ',I10,/)", n);
** Items: 'text' (two apostrophes stand for one) or "text", Iw[.m], Fw.d,
** ESw.d, Ew.d, A[w], Lw, nX, Tn, TRn, TLn, /, :, $ at the end, repeat counts
** before descriptors, texts and parenthesised groups. Each / ends the line; the
** end of the layout ends it unless the layout ends in $. Tn counts from where
** this write began on a line left open. A layout with more data items than
** values stops at the first item without a value; more values than items
** reuse the layout from its start, one line per repetition.
*/
#ifndef TOVAK_ENGINE_REPORT_FORMAT_H
#define TOVAK_ENGINE_REPORT_FORMAT_H

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/model/fixed_text.h"
#include "engine/report/channels.h"

namespace tovak {

// The text of one field as it is built, in a buffer of its own: a field of
// the program's layouts never needs more, so formatting a number allocates
// nothing; a longer text (a huge fixed-form value, a long A field) goes on in
// a string.
class FieldText {
public:
    FieldText() = default;
    FieldText(const FieldText&) = delete;
    FieldText& operator=(const FieldText&) = delete;

    void Append(std::string_view s);
    void Repeat(char c, std::size_t n);
    // w asterisks (one when w < 1): a value that does not fit its field.
    void Stars(int w);
    // s right-justified in w characters, asterisks when it is longer; s as
    // it stands when w < 1.
    void Padded(std::string_view s, int w);
    std::string_view View() const { return spilled_ ? std::string_view(spill_) : std::string_view(local_, size_); }

private:
    static constexpr std::size_t kRoom = 160;
    std::string& Spill();
    char local_[kRoom];
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string spill_;
};

// The field primitives below, appending their characters to a field.
void Integer_Field(FieldText& out, long long value, int w, int m = -1);
void Fixed_Field(FieldText& out, double x, int w, int d);
void Scientific_Field(FieldText& out, double x, int w, int d);
void Text_Field(FieldText& out, std::string_view text, int w);

// The same fields as characters at `out`, for the writers that put a field
// straight where it goes (the compiled layouts of engine/report/compiled_layout.h
// and the report's real-number cells); the field primitives above are made
// of them.
// The w characters of Fw.d (scientific false) or ESw.d for a finite x, at
// `out` (room for w, at most kPlainFieldRoom): the digits the exact scaling gives,
// right-justified in blanks. 0 when the field needs more than that (a value
// left to to_chars, one that does not fit its field, a field too wide), which
// the field primitives then write: only the plain case is done here, and it
// gives their very characters.
inline constexpr int kPlainFieldRoom = 64;
std::size_t Plain_Number_Field(double x, bool scientific, int w, int d, char* out);
// The characters of Iw.m (w = 0: as few as needed) at `out`, which has room
// for Integer_Room(w, m) of them; their number, or 0 when the value does not
// fit w (the field is then asterisks).
constexpr std::size_t Integer_Room(int w, int m) {
    const int most = 1 + (m > 20 ? m : 20);  // a sign, the zeros of Iw.m or the at most 20 digits
    return static_cast<std::size_t>(w > most ? w : most);
}
std::size_t Integer_Chars(long long value, int w, int m, char* out);
// Aw of a text: the blanks before it and the part of it that shows.
struct TextFieldParts {
    std::size_t blanks;
    std::string_view text;
};
TextFieldParts Text_Field_Of(std::string_view text, int w);

// The n characters at `from` (n blanks) put at `out`, which do not overlap:
// the few characters of a field in a few word stores rather than a call.
namespace detail {
// Copies n bytes from `from` to `out` as the stores of a word of W bytes
// and one more ending at n, which overlap where n < 2 W (W <= n <= 2 W).
template <std::size_t W>
[[gnu::always_inline]] inline void Put_Two_Words(char* out, const char* from, std::size_t n) {
    char a[W], b[W];
    std::memcpy(a, from, W);
    std::memcpy(b, from + n - W, W);
    std::memcpy(out, a, W);
    std::memcpy(out + n - W, b, W);
}

inline constexpr char kBlanks[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                     ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

}  // namespace detail

inline void Put_Short_Chars(char* out, const char* from, std::size_t n) {
    if (n == 0) return;
    if (n < 4) {
        out[0] = from[0];
        out[n / 2] = from[n / 2];
        out[n - 1] = from[n - 1];
    } else if (n < 8) {
        detail::Put_Two_Words<4>(out, from, n);
    } else if (n <= 16) {
        detail::Put_Two_Words<8>(out, from, n);
    } else if (n <= 32) {
        detail::Put_Two_Words<16>(out, from, n);
    } else {
        std::memcpy(out, from, n);
    }
}

inline void Put_Short_Blanks(char* out, std::size_t n) {
    if (n <= sizeof detail::kBlanks) Put_Short_Chars(out, detail::kBlanks, n);
    else std::memset(out, ' ', n);
}
void Logical_Field(FieldText& out, bool b, int w);

std::string Format_Integer(long long value, int w, int m = -1);
std::string Format_Fixed(double x, int w, int d);
std::string Format_Scientific(double x, int w, int d);
std::string Format_Text(std::string_view text, int w);
std::string Format_Logical(bool b, int w);
// The shortest text that reads back as x ("0.5", "1e+300"), for quoting a
// value of the input.
std::string Format_Shortest(double x);
// x in at most `digits` significant digits, as short as it goes ("-1", "0.5",
// "1e+300"), for a value that may fit no fixed field.
std::string Format_Significant(double x, int digits);
// The whole part of a real in an integer field Iw (w = 0: I0), for a real
// that the program shows as an integer: asterisks (ten for I0) when the value
// is not finite or its whole part lies outside the engine's 32-bit integers,
// so no conversion of an unrepresentable value ever happens.
std::string Format_Whole_Part(double x, int w);
// The parts of a list as a sentence names them: "a", "a and b", "a, b and c"
// (empty for none). Any range of texts a string can be appended from.
template <class Parts>
std::string Listed(const Parts& parts) {
    const std::size_t n = std::size(parts);
    std::string text;
    std::size_t k = 0;
    for (const auto& part : parts) {
        if (k > 0) text += k + 1 == n ? " and " : ", ";
        text += part;
        ++k;
    }
    return text;
}

// A value handed to a layout.
using LayoutValue = std::variant<long long, double, std::string_view, bool>;

// Formats a whole layout into a sequence of lines, for tests and for writers
// that need the text first. `open_line` is the text of a line left open before
// this write; the result's last element is the line left open when `keep_open`
// reports true.
struct LayoutResult {
    std::vector<std::string> lines;  // completed lines, then possibly the open one
    bool keep_open = false;          // the last line stays open ($)
    // The first F or ES field given a value that is not finite: its line (an
    // index into lines) and columns; line -1 when there is none.
    int non_finite_line = -1;
    int non_finite_column = 0;  // from 1
    int non_finite_width = 0;
};
LayoutResult Format_Layout(std::string_view layout, std::span<const LayoutValue> values,
                           std::string_view open_line = {});

// A layout quoted as a string literal at the call site, as nearly every one
// is. Only a literal (or a constexpr array) can make one: the constructor
// runs while compiling and reads every byte, which it cannot do for an array
// filled at run time. A literal's text never changes while the program runs,
// so its parse is found again by the literal's address and length alone.
class LayoutLiteral {
public:
    template <std::size_t N>
    consteval LayoutLiteral(const char (&text)[N]) : text_(text, N - 1) {
        for (std::size_t k = 0; k + 1 < N; ++k)
            if (text[k] == '\0') throw "a layout holds no NUL before its end";
        if (text[N - 1] != '\0') throw "a layout literal ends in its NUL";
    }
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

// Writes the values through the layout on a channel (see above); a value
// that is not finite is noted in the net (engine/report/non_finite_net.h).
void Write_Layout_Values(Channel ch, LayoutLiteral layout, std::span<const LayoutValue> values);
// The same for a layout composed at run time: it may stand where another
// stood, so a parse found by its address is taken only when its text is the
// same.
void Write_Composed_Layout_Values(Channel ch, std::string_view layout, std::span<const LayoutValue> values);

// A text a layout may be composed in: a std::string, a std::string_view, a
// pointer to characters; never a character array, which is either a literal
// (LayoutLiteral) or a buffer that must be named as a view of its text.
template <typename Text>
concept ComposedLayout = !std::is_array_v<Text> && std::is_convertible_v<const Text&, std::string_view>;

namespace detail {
inline LayoutValue To_Layout_Value(bool v) { return LayoutValue(v); }
inline LayoutValue To_Layout_Value(double v) { return LayoutValue(v); }
inline LayoutValue To_Layout_Value(float v) { return LayoutValue(static_cast<double>(v)); }
inline LayoutValue To_Layout_Value(std::string_view v) { return LayoutValue(v); }
inline LayoutValue To_Layout_Value(const std::string& v) { return LayoutValue(std::string_view(v)); }
inline LayoutValue To_Layout_Value(const char* v) { return LayoutValue(std::string_view(v)); }
template <std::size_t N>
LayoutValue To_Layout_Value(const FixedText<N>& v) { return LayoutValue(v.view()); }
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
LayoutValue To_Layout_Value(T v) { return LayoutValue(static_cast<long long>(v)); }
}  // namespace detail

template <typename Text, typename... Args>
    requires ComposedLayout<Text>
void Write_Layout(Channel ch, const Text& layout, const Args&... args) {
    const LayoutValue values[sizeof...(Args) + 1] = {detail::To_Layout_Value(args)..., LayoutValue(0LL)};
    Write_Composed_Layout_Values(ch, std::string_view(layout), std::span<const LayoutValue>(values, sizeof...(Args)));
}

template <typename... Args>
void Write_Layout(Channel ch, LayoutLiteral layout, const Args&... args) {
    const LayoutValue values[sizeof...(Args) + 1] = {detail::To_Layout_Value(args)..., LayoutValue(0LL)};
    Write_Layout_Values(ch, layout, std::span<const LayoutValue>(values, sizeof...(Args)));
}

// A layout composed in a writable character array is no literal: write it
// as a view of its text (std::string_view(buffer)). So is a choice between
// two literals of one length (c ? "(' Yes ')" : "(' No  ')"), an array
// chosen at run time.
template <std::size_t N, typename... Args>
void Write_Layout(Channel ch, char (&layout)[N], const Args&... args) = delete;

// The same layout formatted to lines without writing (for tests).
template <typename... Args>
LayoutResult Format_Layout_Of(std::string_view layout, const Args&... args) {
    const LayoutValue values[sizeof...(Args) + 1] = {detail::To_Layout_Value(args)..., LayoutValue(0LL)};
    return Format_Layout(layout, std::span<const LayoutValue>(values, sizeof...(Args)));
}

}  // namespace tovak

#endif
