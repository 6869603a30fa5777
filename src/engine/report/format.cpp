/*
** Formatted output: field primitives and the layout interpreter.
*/
#include "engine/report/format.h"

#include "engine/report/exact_digits.h"
#include "engine/report/layout_items.h"
#include "engine/report/non_finite_net.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>
#include <unordered_map>

namespace tovak {

namespace {

// Not-a-number and infinities: the texts a Fortran run shows for them, or
// asterisks where even those do not fit.
void Non_Finite_Field(FieldText& out, double x, int w) {
    if (std::isnan(x)) {
        if (w >= 3) out.Padded("NaN", w);
        else out.Stars(w);
        return;
    }
    const bool negative = x < 0;
    const int sign = negative ? 1 : 0;
    if (w >= sign + 8) out.Padded(negative ? std::string_view("-Infinity") : std::string_view("Infinity"), w);
    else if (w >= sign + 3) out.Padded(negative ? std::string_view("-Inf") : std::string_view("Inf"), w);
    else out.Stars(w);
}

// The digits of printf's "%.*f" or "%.*E" for x with d decimals, in `local`
// or, when they are longer than it, in `spill`; one character is left free
// after them. std::to_chars gives the same correctly rounded digits (exact
// ties to even) several times faster than snprintf; the common values go
// faster still by the exact integer scaling of engine/report/exact_digits.h.
constexpr std::size_t kDigitsRoom = 400;
std::span<char> Decimal_Digits(double x, int d, bool scientific, char (&local)[kDigitsRoom], std::string& spill) {
    const std::size_t n = Exact_Decimal_Digits(x, d, scientific, std::span(local).first<kExactDigitsRoom>());
    if (n != 0) return std::span<char>(local, n);
    const std::chars_format form = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    auto r = std::to_chars(local, local + kDigitsRoom - 1, x, form, d);
    if (r.ec == std::errc()) return std::span<char>(local, r.ptr);
    // Only a fixed form of a huge value or of very many decimals is longer:
    // a sign, at most 309 integer digits, the point and d decimals.
    spill.resize(static_cast<std::size_t>(d) + 320);
    r = std::to_chars(spill.data(), spill.data() + spill.size() - 1, x, form, d);
    return std::span<char>(spill.data(), r.ptr);
}

}  // namespace

std::size_t Plain_Number_Field(double x, bool scientific, int w, int d, char* out) {
    if (w < 1 || w > kPlainFieldRoom) return 0;
    if (x == 0.0) x = 0.0;  // no sign on a zero
    char digits[kExactDigitsRoom];
    std::size_t n = Exact_Decimal_Digits(x, d < 0 ? 0 : d, scientific, digits);
    if (n == 0) return 0;
    if (scientific) {
        if (n < 4 || digits[n - 4] != 'e') return 0;
        digits[n - 4] = 'E';
    } else if (d <= 0) {
        digits[n++] = '.';
    }
    if (n > static_cast<std::size_t>(w)) return 0;
    const std::size_t blanks = static_cast<std::size_t>(w) - n;
    Put_Short_Blanks(out, blanks);
    Put_Short_Chars(out + blanks, digits, n);
    return static_cast<std::size_t>(w);
}

void FieldText::Append(std::string_view s) {
    // An empty view may have no address at all (std::string_view()), and
    // memcpy takes none, not even for no bytes.
    if (s.empty()) return;
    if (!spilled_ && size_ + s.size() <= kRoom) {
        std::memcpy(local_ + size_, s.data(), s.size());
        size_ += s.size();
        return;
    }
    Spill().append(s);
}

void FieldText::Repeat(char c, std::size_t n) {
    if (!spilled_ && size_ + n <= kRoom) {
        std::memset(local_ + size_, c, n);
        size_ += n;
        return;
    }
    Spill().append(n, c);
}

std::string& FieldText::Spill() {
    if (!spilled_) {
        spill_.assign(local_, size_);
        spilled_ = true;
    }
    return spill_;
}

void FieldText::Stars(int w) { Repeat('*', static_cast<std::size_t>(w > 0 ? w : 1)); }

void FieldText::Padded(std::string_view s, int w) {
    if (w <= 0) Append(s);
    else if (s.size() > static_cast<std::size_t>(w)) Stars(w);
    else {
        Repeat(' ', static_cast<std::size_t>(w) - s.size());
        Append(s);
    }
}

std::size_t Integer_Chars(long long value, int w, int m, char* out) {
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    char digits[kPlainFieldRoom];  // the at most 20 digits
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
    const std::size_t n = static_cast<std::size_t>(r.ptr - digits);
    const std::size_t zeros = m > 0 && n < static_cast<std::size_t>(m) ? static_cast<std::size_t>(m) - n : 0;
    const std::size_t size = (negative ? 1 : 0) + zeros + n;
    if (w > 0 && size > static_cast<std::size_t>(w)) return 0;
    const std::size_t blanks = w > 0 ? static_cast<std::size_t>(w) - size : 0;
    char* p = out;
    Put_Short_Blanks(p, blanks);
    p += blanks;
    if (negative) *p++ = '-';
    if (zeros > 0) std::memset(p, '0', zeros);
    Put_Short_Chars(p + zeros, digits, n);
    return blanks + size;
}

void Integer_Field(FieldText& out, long long value, int w, int m) {
    char local[64];
    std::string wide;
    char* chars = local;
    if (Integer_Room(w, m) > sizeof local) {
        wide.resize(Integer_Room(w, m));
        chars = wide.data();
    }
    const std::size_t n = Integer_Chars(value, w, m, chars);
    if (n == 0) out.Stars(w);
    else out.Append(std::string_view(chars, n));
}

void Fixed_Field(FieldText& out, double x, int w, int d) {
    if (!std::isfinite(x)) {
        Non_Finite_Field(out, x, w);
        return;
    }
    char plain[kPlainFieldRoom];
    if (const std::size_t n = Plain_Number_Field(x, false, w, d, plain); n != 0) {
        out.Append(std::string_view(plain, n));
        return;
    }
    if (x == 0.0) x = 0.0;  // no sign on a zero
    char local[kDigitsRoom];
    std::string spill;
    const std::span<char> digits = Decimal_Digits(x, d < 0 ? 0 : d, false, local, spill);
    char* s = digits.data();
    std::size_t n = digits.size();
    if (d <= 0) s[n++] = '.';  // the room left after the digits
    if (w > 0 && n > static_cast<std::size_t>(w)) {
        // The zero before the point is optional when the field is tight.
        if (n >= 2 && s[0] == '0' && s[1] == '.') {
            ++s;
            --n;
        } else if (n >= 3 && s[0] == '-' && s[1] == '0' && s[2] == '.') {
            s[1] = '-';
            ++s;
            --n;
        }
    }
    out.Padded(std::string_view(s, n), w);
}

void Scientific_Field(FieldText& out, double x, int w, int d) {
    if (!std::isfinite(x)) {
        Non_Finite_Field(out, x, w);
        return;
    }
    char plain[kPlainFieldRoom];
    if (const std::size_t n = Plain_Number_Field(x, true, w, d, plain); n != 0) {
        out.Append(std::string_view(plain, n));
        return;
    }
    if (x == 0.0) x = 0.0;
    char local[kDigitsRoom];
    std::string spill;
    const std::span<char> digits = Decimal_Digits(x, d < 0 ? 0 : d, true, local, spill);
    const std::size_t n = digits.size();
    // The exponent has a sign and two digits; a larger one does not fit the form.
    if (n < 4 || digits[n - 4] != 'e') {
        out.Stars(w);
        return;
    }
    digits[n - 4] = 'E';
    out.Padded(std::string_view(digits.data(), n), w);
}

TextFieldParts Text_Field_Of(std::string_view text, int w) {
    if (w <= 0) return {0, text};
    if (text.size() >= static_cast<std::size_t>(w)) return {0, text.substr(0, static_cast<std::size_t>(w))};
    return {static_cast<std::size_t>(w) - text.size(), text};
}

void Text_Field(FieldText& out, std::string_view text, int w) {
    const TextFieldParts parts = Text_Field_Of(text, w);
    out.Repeat(' ', parts.blanks);
    out.Append(parts.text);
}

void Logical_Field(FieldText& out, bool b, int w) {
    if (w <= 0) w = 1;
    out.Repeat(' ', static_cast<std::size_t>(w - 1));
    out.Append(b ? "T" : "F");
}

std::string Format_Integer(long long value, int w, int m) {
    FieldText f;
    Integer_Field(f, value, w, m);
    return std::string(f.View());
}

std::string Format_Whole_Part(double x, int w) {
    constexpr int kStarsOfMinimalWidth = 10;
    const double whole = std::trunc(x);
    const bool fits = std::isfinite(whole) && whole >= -2147483648.0 && whole <= 2147483647.0;
    if (!fits) return std::string(static_cast<std::size_t>(w > 0 ? w : kStarsOfMinimalWidth), '*');
    return Format_Integer(static_cast<long long>(whole), w);
}

std::string Format_Fixed(double x, int w, int d) {
    FieldText f;
    Fixed_Field(f, x, w, d);
    return std::string(f.View());
}

std::string Format_Scientific(double x, int w, int d) {
    FieldText f;
    Scientific_Field(f, x, w, d);
    return std::string(f.View());
}

std::string Format_Text(std::string_view text, int w) {
    FieldText f;
    Text_Field(f, text, w);
    return std::string(f.View());
}

std::string Format_Shortest(double x) {
    char local[64];
    const auto r = std::to_chars(local, local + sizeof local, x);
    return r.ec == std::errc() ? std::string(local, r.ptr) : std::string("*");
}

std::string Format_Significant(double x, int digits) {
    char local[64];
    const auto r = std::to_chars(local, local + sizeof local, x, std::chars_format::general, digits);
    return r.ec == std::errc() ? std::string(local, r.ptr) : std::string("*");
}

std::string Format_Logical(bool b, int w) {
    FieldText f;
    Logical_Field(f, b, w);
    return std::string(f.View());
}

namespace {

using layout::Is_Data;
using layout::Item;
using layout::Kind;
using layout::Layout;
using layout::Parse_Layout;

struct Layout_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The items of a layout, parsed once per distinct layout text: a long report
// writes the same few layouts hundreds of thousands of times, and parsing
// them again each time was a large part of its cost. Layouts are texts of the
// program, so the distinct ones are few; past the bound (never reached by
// the program's own layouts) a layout is parsed for each write as before.
//
// Most layouts are literals of their call sites, so a write is first looked
// for by the address of its text, in a slot that remembers the layout last
// parsed from that address. A literal's hit is taken on its address and
// length: only a literal makes a LayoutLiteral, and a literal's bytes stay
// where they are for the whole run. A composed layout's hit is taken only
// when the slot's text equals its own byte for byte, so a buffer used again
// for another layout is never read as the one it held before. Only a missed
// slot pays for hashing the text.
enum class LayoutText { Composed, Literal };

const Layout& Parsed_Layout(std::string_view layout, LayoutText text, Layout& uncached) {
    constexpr std::size_t kMaxCachedLayouts = 4096;
    // 512 slots, two pages: a fresh process faults in every page it touches.
    constexpr int kSiteBits = 9;
    using Cache = std::unordered_map<std::string, Layout, Layout_Hash, std::equal_to<>>;
    struct Site {
        const char* address = nullptr;
        const Cache::value_type* entry = nullptr;  // nodes of the cache stay where they are
    };
    static Cache cache;
    static std::array<Site, std::size_t{1} << kSiteBits> sites;

    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(layout.data()));
    Site& site = sites[static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> (64 - kSiteBits))];
    if (site.entry != nullptr && site.address == layout.data() && site.entry->first.size() == layout.size() &&
        (text == LayoutText::Literal || std::memcmp(site.entry->first.data(), layout.data(), layout.size()) == 0))
        return site.entry->second;

    auto found = cache.find(layout);
    if (found == cache.end()) {
        if (cache.size() >= kMaxCachedLayouts) {
            uncached = Parse_Layout(layout);
            return uncached;
        }
        found = cache.emplace(std::string(layout), Parse_Layout(layout)).first;
    }
    if (layout.data() != nullptr) site = Site{layout.data(), &*found};  // an empty view may have no address
    return found->second;
}

// The field of one item for its value, into out.
void Format_Value(FieldText& out, const Item& it, const LayoutValue& v) {
    const long long* i = std::get_if<long long>(&v);
    const double* x = std::get_if<double>(&v);
    switch (it.kind) {
        case Kind::Int:
            if (i) return Integer_Field(out, *i, it.w, it.d);
            break;
        case Kind::Fixed:
            if (x) return Fixed_Field(out, *x, it.w, it.d);
            if (i) return Fixed_Field(out, static_cast<double>(*i), it.w, it.d);
            break;
        case Kind::Sci:
            if (x) return Scientific_Field(out, *x, it.w, it.d);
            if (i) return Scientific_Field(out, static_cast<double>(*i), it.w, it.d);
            break;
        case Kind::Alpha:
            if (const std::string_view* t = std::get_if<std::string_view>(&v)) return Text_Field(out, *t, it.w);
            break;
        case Kind::Logical:
            if (const bool* b = std::get_if<bool>(&v)) return Logical_Field(out, *b, it.w);
            break;
        default:
            break;
    }
    // A value of the wrong kind for its field: a coding error, shown plainly.
    out.Stars(it.w);
}

// Writes s over the line from pos, padding with blanks up to pos.
void Place(std::string& line, std::size_t pos, std::string_view s) {
    if (line.size() == pos) {
        line.append(s);
        return;
    }
    if (line.size() < pos + s.size()) line.resize(pos + s.size(), ' ');
    line.replace(pos, s.size(), s);
}

}  // namespace

namespace {

// Where the first F or ES field given a value that is not finite stands:
// its line (counted from 0 among the lines of one layout) and columns.
struct NonFiniteSpot {
    int line = -1;
    int column = 0;
    int width = 0;
    // The first finite number printed as asterisks (too wide for its field).
    int starred_line = -1;
    int starred_column = 0;
    int starred_width = 0;
};

bool All_Asterisks(std::string_view f) { return !f.empty() && f.find_first_not_of('*') == std::string_view::npos; }

// Formats the values through the layout on the line in cur, which holds the
// text of a line left open before this write. Each completed line goes to
// done(cur), which empties it; the last line is left in cur (open when the
// result is true and the layout ends with $).
template <typename Done>
bool Format_Lines(std::string_view layout, LayoutText text, std::span<const LayoutValue> values, std::string& cur,
                  NonFiniteSpot& spot, Done&& done) {
    Layout uncached;
    const Layout& parsed = Parsed_Layout(layout, text, uncached);
    const std::vector<Item>& items = parsed.items;

    int lines_done = 0;
    const auto complete_line = [&] {
        done(cur);
        ++lines_done;
    };
    std::size_t base = cur.size();
    std::size_t pos = base;
    std::size_t vi = 0;
    bool out_of_values = false;

    while (true) {
        for (const Item& it : items) {
            if (Is_Data(it.kind) && vi >= values.size()) {
                out_of_values = true;
                break;
            }
            switch (it.kind) {
                case Kind::Text:
                    Place(cur, pos, parsed.Text(it));
                    pos += it.text_size;
                    break;
                case Kind::X:
                case Kind::TR:
                    pos += static_cast<std::size_t>(it.w);
                    break;
                case Kind::TL:
                    pos = pos >= base + static_cast<std::size_t>(it.w) ? pos - static_cast<std::size_t>(it.w) : base;
                    break;
                case Kind::T:
                    pos = base + static_cast<std::size_t>(it.w > 0 ? it.w - 1 : 0);
                    break;
                case Kind::Slash:
                    complete_line();
                    base = pos = 0;
                    break;
                case Kind::Colon:
                    if (vi >= values.size()) out_of_values = true;
                    break;
                case Kind::Dollar:
                    break;
                default: {
                    const LayoutValue& v = values[vi++];
                    // A finite real in its own field at the end of the line,
                    // nearly every number a report prints, goes straight on.
                    if (const double* x = std::get_if<double>(&v);
                        x != nullptr && cur.size() == pos && (it.kind == Kind::Fixed || it.kind == Kind::Sci) &&
                        std::isfinite(*x)) {
                        char plain[kPlainFieldRoom];
                        const std::size_t n = Plain_Number_Field(*x, it.kind == Kind::Sci, it.w, it.d, plain);
                        if (n != 0) {
                            cur.append(plain, n);
                            pos += n;
                            break;
                        }
                    }
                    FieldText field;
                    Format_Value(field, it, v);
                    const std::string_view f = field.View();
                    if (const double* x = std::get_if<double>(&v);
                        x != nullptr && !std::isfinite(*x) && spot.line < 0 &&
                        (it.kind == Kind::Fixed || it.kind == Kind::Sci)) {
                        spot.line = lines_done;
                        spot.column = static_cast<int>(pos) + 1;
                        spot.width = static_cast<int>(f.size());
                    }
                    if (spot.starred_line < 0 && !std::holds_alternative<std::string_view>(v) &&
                        !std::holds_alternative<bool>(v) && All_Asterisks(f) &&
                        (it.kind == Kind::Int || it.kind == Kind::Fixed || it.kind == Kind::Sci)) {
                        const double* x = std::get_if<double>(&v);
                        if (x == nullptr || std::isfinite(*x)) {
                            spot.starred_line = lines_done;
                            spot.starred_column = static_cast<int>(pos) + 1;
                            spot.starred_width = static_cast<int>(f.size());
                        }
                    }
                    Place(cur, pos, f);
                    pos += f.size();
                    break;
                }
            }
            if (out_of_values) break;
        }
        if (out_of_values) break;
        if (parsed.has_data && vi < values.size()) {
            // More values than items: the layout starts again on a new line.
            complete_line();
            base = pos = 0;
            continue;
        }
        break;
    }
    return parsed.ends_open && !out_of_values;
}

}  // namespace

LayoutResult Format_Layout(std::string_view layout, std::span<const LayoutValue> values, std::string_view open_line) {
    LayoutResult result;
    std::string cur(open_line);
    NonFiniteSpot spot;
    result.keep_open = Format_Lines(layout, LayoutText::Composed, values, cur, spot, [&](std::string& line) {
        result.lines.push_back(line);
        line.clear();
    });
    result.lines.push_back(std::move(cur));
    result.non_finite_line = spot.line;
    result.non_finite_column = spot.column;
    result.non_finite_width = spot.width;
    return result;
}

namespace {

void Write_Layout_Text(Channel ch, std::string_view layout, LayoutText text, std::span<const LayoutValue> values) {
    const long long lines_before = Channel_Lines_Written(ch);
    // The lines are built in the channel's own line, and each goes out from
    // there as it is completed. A layout never writes another one while it
    // is being formatted.
    std::string& line = Open_Line_Buffer(ch);
    if (!Line_Is_Open(ch)) line.clear();
    NonFiniteSpot spot;
    const bool keep_open = Format_Lines(layout, text, values, line, spot, [ch](std::string&) { End_Line(ch); });
    if (spot.line >= 0) Note_Non_Finite_Field(ch, lines_before + 1 + spot.line, spot.column, spot.width);
    // A host reads the numbers of the plot and moment-versus-EI files: a
    // number there that did not fit its field is as lost as one not finite.
    // The report is read by people; its asterisks stay what they are.
    if (spot.starred_line >= 0 && (ch == Plot || ch == MEIReport))
        Note_Non_Finite_Field(ch, lines_before + 1 + spot.starred_line, spot.starred_column, spot.starred_width,
                              true);
    if (keep_open) Mark_Line_Open(ch);
    else End_Line(ch);
}

}  // namespace

void Write_Layout_Values(Channel ch, LayoutLiteral layout, std::span<const LayoutValue> values) {
    Write_Layout_Text(ch, layout.Text(), LayoutText::Literal, values);
}

void Write_Composed_Layout_Values(Channel ch, std::string_view layout, std::span<const LayoutValue> values) {
    Write_Layout_Text(ch, layout, LayoutText::Composed, values);
}

}  // namespace tovak
