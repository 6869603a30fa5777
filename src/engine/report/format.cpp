/*
** Formatted output: field primitives and the layout interpreter.
*/
#include "engine/report/format.h"

#include "engine/report/non_finite_net.h"

#include <cassert>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <array>
#include <bit>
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

// Exact decimal digits of the numbers a report prints, without the general
// machinery of std::to_chars: x = m * 2^e is scaled by a power of ten in
// 128-bit integers and rounded by its exact remainder, which gives the very
// digits to_chars gives (the correctly rounded digits of the binary value,
// exact ties to the even digit). Values whose scaled digits do not fit in
// 128 bits, and very many decimals, are left to to_chars.
__extension__ typedef unsigned __int128 Wide;

// base^0 .. base^most.
template <unsigned Base, int Most>
constexpr std::array<Wide, Most + 1> Powers() {
    std::array<Wide, Most + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= Most; ++k) p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k) - 1] * Base;
    return p;
}
constexpr int kMostFives = 55;  // 5^55 < 2^128
constexpr std::array<Wide, kMostFives + 1> kPowersOfFive = Powers<5, kMostFives>();
constexpr int kMostTens = 38;  // 10^38 < 2^128
constexpr std::array<Wide, kMostTens + 1> kPowersOfTen = Powers<10, kMostTens>();
// The doubles nearest 10^n for n from kLeastNearTen to kMostTens: the
// integers converted, and below 1 the quotient 1 / 10^j of the exact 10^j.
constexpr int kLeastNearTen = -22;
constexpr std::array<double, kMostTens - kLeastNearTen + 1> kNearTens = [] {
    std::array<double, kMostTens - kLeastNearTen + 1> t{};
    for (int n = kLeastNearTen; n <= kMostTens; ++n)
        t[static_cast<std::size_t>(n - kLeastNearTen)] =
            n >= 0 ? static_cast<double>(kPowersOfTen[static_cast<std::size_t>(n)])
                   : 1.0 / static_cast<double>(kPowersOfTen[static_cast<std::size_t>(-n)]);
    return t;
}();
// The most decimals of the exponent form done here: its digits, one more
// while the decimal exponent is corrected, stay within kPowersOfTen.
constexpr int kMostExponentDecimals = 30;
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int Bit_Length(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const auto low = static_cast<std::uint64_t>(v);
    if (high != 0) return 128 - __builtin_clzll(high);
    return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// q = m * 2^e * 10^k rounded to an integer, ties to even, by exact integer
// arithmetic; false when an operand or q needs more than 128 bits.
bool Scaled_Rounded(std::uint64_t m, int e, int k, Wide& q) {
    const Wide all = ~Wide(0);
    if (k >= 0) {
        if (k > kMostFives) return false;
        // m * 10^k * 2^e = (m * 5^k) * 2^(e + k), with m * 5^k = high * 2^64 + low.
        const Wide five = kPowersOfFive[static_cast<std::size_t>(k)];
        const Wide low_product = Wide(m) * static_cast<std::uint64_t>(five);
        const Wide high = Wide(m) * static_cast<std::uint64_t>(five >> 64) + (low_product >> 64);
        const auto low = static_cast<std::uint64_t>(low_product);
        const int shift = e + k;
        if (shift >= 0) {
            if ((high >> 64) != 0) return false;
            const Wide n = (high << 64) | low;
            if (Bit_Length(n) + shift > 128) return false;
            q = n << shift;
            return true;
        }
        // Shifted right by t: the first bit shifted out is the half, the
        // others say whether the value lies above the half.
        const int t = -shift;
        bool half = false;
        bool above = false;
        if (t < 64) {
            if ((high >> (64 + t)) != 0) return false;
            q = (high << (64 - t)) | (low >> t);
            half = ((low >> (t - 1)) & 1) != 0;
            above = (low & ((std::uint64_t(1) << (t - 1)) - 1)) != 0;
        } else if (t == 64) {
            q = high;
            half = (low >> 63) != 0;
            above = (low & ((std::uint64_t(1) << 63) - 1)) != 0;
        } else if (t < 192) {
            const int u = t - 64;  // 1..127
            q = high >> u;
            half = ((high >> (u - 1)) & 1) != 0;
            above = (high & ((Wide(1) << (u - 1)) - 1)) != 0 || low != 0;
        } else {
            q = 0;  // m * 5^k < 2^181: below any half
            return true;
        }
        if (half && (above || (q & 1) != 0)) {
            if (q == all) return false;
            ++q;
        }
        return true;
    }
    // m * 2^e / 10^j = (m * 2^(e - j)) / 5^j, as an exact quotient and remainder.
    const int j = -k;
    if (j > kMostFives) return false;
    const Wide five = kPowersOfFive[static_cast<std::size_t>(j)];
    const int shift = e - j;
    Wide numerator = m;
    Wide denominator = five;
    if (shift >= 0) {
        if (Bit_Length(numerator) + shift > 128) return false;
        numerator <<= shift;
    } else {
        if (Bit_Length(denominator) - shift > 128) return false;
        denominator <<= -shift;
    }
    Wide r = 0;
    if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
        const auto n = static_cast<std::uint64_t>(numerator);
        const auto dn = static_cast<std::uint64_t>(denominator);
        q = n / dn;
        r = n % dn;
    } else {
        q = numerator / denominator;
        r = numerator % denominator;
    }
    const Wide rest = denominator - r;
    if (r > rest || (r == rest && (q & 1) != 0)) ++q;  // q < 2^128 - 1 here: the denominator is above 1
    return true;
}

// The eight decimal digits of v < 10^8, zeros before, as the characters of
// a little-endian word: split into lanes of four, two and one digits, each
// lane divided by multiplying with a reciprocal exact for its range.
std::uint64_t Eight_Digit_Characters(std::uint32_t v) {
    std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    std::uint64_t high = ((x * 10486) >> 20) & 0x0000007F0000007FULL;  // y / 100 for y < 10^4
    x = high | ((x - high * 100) << 16);
    high = ((x * 103) >> 10) & 0x000F000F000F000FULL;  // y / 10 for y < 100
    x = high | ((x - high * 10) << 8);
    return x | 0x3030303030303030ULL;
}

// The number of decimal digits of q, none for 0.
int Decimal_Length(Wide q) {
    const int guess = (Bit_Length(q) * 1233) >> 12;  // floor(log10(2^bits)): the length or one short
    return guess + (q >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Writes the last `count` decimal digits of q (zeros where it has fewer)
// backwards from `end`; returns q without them.
Wide Digits_Backwards(char* end, Wide q, int count) {
    while ((q >> 64) != 0) {
        if (count == 0) return q;
        const int part = count < 19 ? count : 19;
        const Wide unit = kPowersOfTen[static_cast<std::size_t>(part)];
        Digits_Backwards(end, q % unit, part);
        q /= unit;
        end -= part;
        count -= part;
    }
    auto v = static_cast<std::uint64_t>(q);
    for (; count >= 2; count -= 2) {
        const std::size_t pair = static_cast<std::size_t>(v % 100) * 2;
        v /= 100;
        end -= 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return v;
}

// The characters std::to_chars writes for x with d decimals in `out`, for
// the values done exactly here; their number, or 0 for a value left to
// to_chars. `out` has room for any value done here.
std::size_t Exact_Decimal_Digits(double x, int d, bool scientific, char* out) {
    if (d > (scientific ? kMostExponentDecimals : kMostFives)) return 0;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0x7ff) return 0;
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int e = -1074;  // zero and subnormals
    if (biased != 0) {
        m |= std::uint64_t(1) << 52;
        e = biased - 1075;
    }
    // The digits with d of them after the point: all of the scaled value's
    // in the fixed form, the d + 1 significant ones in the exponent form.
    Wide q = 0;
    int exponent = 0;
    if (m == 0) {
        q = 0;
    } else if (!scientific) {
        if (!Scaled_Rounded(m, e, d, q)) return 0;
    } else {
        // floor(log10(2^b)) for the binary exponent b of x is the decimal
        // exponent or one short of it; one more when x lies above the double
        // nearest the next power of ten, and so above that power. A q of
        // d + 2 digits, from an exponent still one short (x equal to such a
        // double above its power) or from a rounding that carries, moves
        // the exponent up by one. (Never too high: at an exponent one too
        // high the rounding could itself give a q of d + 1 digits.)
        const int b = e + 63 - __builtin_clzll(m);
        exponent = (b * 78913) >> 18;
        const int next = exponent + 1 - kLeastNearTen;
        if (next >= 0 && next < static_cast<int>(kNearTens.size()) &&
            std::fabs(x) > kNearTens[static_cast<std::size_t>(next)])
            ++exponent;
        for (int pass = 0;; ++pass) {
            if (pass == 3 || !Scaled_Rounded(m, e, d - exponent, q)) return 0;
            if (q < kPowersOfTen[static_cast<std::size_t>(d) + 1]) break;
            ++exponent;
        }
        if (q < kPowersOfTen[static_cast<std::size_t>(d)]) return 0;
    }
    char* p = out;
    if ((bits >> 63) != 0) *p++ = '-';
    const int length = Decimal_Length(q);
    const int whole = length > d + 1 ? length - d : 1;  // digits before the point
    if (std::endian::native == std::endian::little && length <= 16 && d < 16) {
        // All sixteen digits, zeros before, held in a register: the whole
        // part and then the decimals after the point, each stored in one
        // go (the bytes past a part's end are written over or left unused).
        const auto v = static_cast<std::uint64_t>(q);
        // Eight digits or fewer, the most common, take one conversion.
        const Wide all = v < 100000000 ? Wide(Eight_Digit_Characters(static_cast<std::uint32_t>(v))) << 64 |
                                             Wide(0x3030303030303030ULL)
                                       : Eight_Digit_Characters(static_cast<std::uint32_t>(v / 100000000)) |
                                             Wide(Eight_Digit_Characters(static_cast<std::uint32_t>(v % 100000000)))
                                                 << 64;
        const Wide whole_part = all >> (8 * (16 - whole - d));
        std::memcpy(p, &whole_part, 16);
        p += whole;
        if (d > 0) {
            const Wide decimals = all >> (8 * (16 - d));
            *p = '.';
            std::memcpy(p + 1, &decimals, 16);
            p += d + 1;
        }
    } else {
        char* end = p + whole + (d > 0 ? d + 1 : 0);
        q = Digits_Backwards(end, q, d);
        if (d > 0) end[-d - 1] = '.';
        Digits_Backwards(p + whole, q, whole);
        p = end;
    }
    if (scientific) {
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
        const std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
        *p++ = kDigitPairs[pair];
        *p++ = kDigitPairs[pair + 1];
    }
    return static_cast<std::size_t>(p - out);
}

// The digits of printf's "%.*f" or "%.*E" for x with d decimals, in `local`
// or, when they are longer than it, in `spill`; one character is left free
// after them. std::to_chars gives the same correctly rounded digits (exact
// ties to even) several times faster than snprintf; the common values go
// faster still by the exact integer scaling above.
constexpr std::size_t kDigitsRoom = 400;
std::span<char> Decimal_Digits(double x, int d, bool scientific, char (&local)[kDigitsRoom], std::string& spill) {
    const std::size_t n = Exact_Decimal_Digits(x, d, scientific, local);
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

// The widest field the plain path below builds on the stack.
constexpr int kPlainFieldRoom = 64;

// The w characters of Fw.d (scientific false) or ESw.d for a finite x, in
// `out` (room for kPlainFieldRoom): the digits the exact scaling gives,
// right-justified in blanks. 0 when the field needs more than that (a value
// left to to_chars, one that does not fit its field, a field too wide), which
// the general path then writes: only the plain case is done here, and it
// gives the general path's very characters.
std::size_t Plain_Number_Field(double x, bool scientific, int w, int d, char* out) {
    if (w < 1 || w > kPlainFieldRoom) return 0;
    if (x == 0.0) x = 0.0;  // no sign on a zero
    char digits[kDigitsRoom];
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
    std::memset(out, ' ', blanks);
    std::memcpy(out + blanks, digits, n);
    return static_cast<std::size_t>(w);
}

}  // namespace

void FieldText::Append(std::string_view s) {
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

void Integer_Field(FieldText& out, long long value, int w, int m) {
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    // A sign, the zeros of Iw.m and the at most 20 digits of the magnitude.
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
    const std::size_t n = static_cast<std::size_t>(r.ptr - digits);
    const std::size_t zeros = m > 0 && n < static_cast<std::size_t>(m) ? static_cast<std::size_t>(m) - n : 0;
    const std::size_t size = (negative ? 1 : 0) + zeros + n;
    if (w > 0 && size > static_cast<std::size_t>(w)) {
        out.Stars(w);
        return;
    }
    if (w > 0) out.Repeat(' ', static_cast<std::size_t>(w) - size);
    if (negative) out.Append("-");
    out.Repeat('0', zeros);
    out.Append(std::string_view(digits, n));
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

void Text_Field(FieldText& out, std::string_view text, int w) {
    if (w <= 0) out.Append(text);
    else if (text.size() >= static_cast<std::size_t>(w)) out.Append(text.substr(0, static_cast<std::size_t>(w)));
    else out.Padded(text, w);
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

enum class Kind : unsigned char { Text, Int, Fixed, Sci, Alpha, Logical, X, T, TR, TL, Slash, Colon, Dollar };

struct Item {
    Kind kind;
    int w = 0;
    int d = -1;  // decimals, or minimum digits for Iw.m
    // A text item's text: its place in its layout's texts.
    std::uint32_t text_at = 0;
    std::uint32_t text_size = 0;
};

// A parsed layout: its items, repeat counts and groups expanded, and the
// texts of its text items in one string, so that an item stays small (a
// cached layout of a few hundred items is a few kilobytes).
struct Layout {
    std::vector<Item> items;
    std::string texts;
    bool has_data = false;   // an item takes a value
    bool ends_open = false;  // the last item is $: the line stays open

    std::string_view Text(const Item& it) const { return std::string_view(texts).substr(it.text_at, it.text_size); }
};

bool Is_Data(Kind k) { return k == Kind::Int || k == Kind::Fixed || k == Kind::Sci || k == Kind::Alpha || k == Kind::Logical; }

struct Parser {
    std::string_view s;
    std::string& texts;
    std::size_t p = 0;

    void Skip_Blanks() {
        while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    }
    bool Digit() const { return p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])); }
    int Number() {
        int n = 0;
        while (Digit()) n = n * 10 + (s[p++] - '0');
        return n;
    }
    char Upper() const { return p < s.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s[p]))) : '\0'; }

    // A quoted text, a doubled quote standing for one, appended to the texts.
    Item Quoted() {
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
        assert(!"unterminated text in a layout");
        it.text_size = static_cast<std::uint32_t>(texts.size() - it.text_at);
        return it;
    }

    // w[.d]: the width and the optional second number.
    void Width(Item& it) {
        it.w = Number();
        if (p < s.size() && s[p] == '.') {
            ++p;
            it.d = Number();
        }
    }

    // Parses items up to the closing parenthesis (or the end) into out,
    // expanding repeat counts and groups.
    void List(std::vector<Item>& out) {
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

Layout Parse_Layout(std::string_view layout) {
    Layout parsed;
    Parser parser{layout, parsed.texts};
    parser.Skip_Blanks();
    if (parser.p < layout.size() && layout[parser.p] == '(') ++parser.p;
    parser.List(parsed.items);
    parsed.items.shrink_to_fit();
    parsed.texts.shrink_to_fit();
    for (const Item& it : parsed.items) parsed.has_data = parsed.has_data || Is_Data(it.kind);
    parsed.ends_open = !parsed.items.empty() && parsed.items.back().kind == Kind::Dollar;
    return parsed;
}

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
// parsed from that address; the texts are compared, so a layout composed at
// run time in a buffer used again is never taken for another. Only a missed
// slot pays for hashing the text.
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

void Write_Layout_Values(Channel ch, std::string_view layout, std::span<const LayoutValue> values, LayoutText text) {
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

}  // namespace tovak
