/*
** Exact decimal digits of a double: x = m * 2^e is scaled by a power of ten
** in 128-bit integers and rounded by its exact remainder, which gives the
** very digits to_chars gives (the correctly rounded digits of the binary
** value, exact ties to the even digit). Values whose scaled digits do not fit
** in 128 bits, and very many decimals, are left to to_chars.
**
** Why 128 bits, and why they suffice: the digits of a field are made as one
** integer, q = m * 2^e * 10^d rounded, and its remainder must be exact. 64
** bits hold 19 decimal digits and the product of a 53-bit mantissa with 5^k
** only up to k = 4, too few for a large value in an F field or for the exact
** quotient of a small one. 128 bits hold 38 decimal digits (10^38 < 2^128),
** more than any field of the program's layouts shows, and 5^55 (5^55 <
** 2^128), so the product m * 5^k (below 2^181, kept as a 128-bit high part
** and a 64-bit low part) and the quotient m * 2^(e - j) / 5^j are exact for
** up to 55 decimals. Past these bounds a value goes to to_chars, so they
** limit the speed, never the digits.
*/
#include "engine/report/exact_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if !defined(__SIZEOF_INT128__)
#error "the exact decimal digits need a compiler with unsigned __int128"
#endif

namespace tovak {
namespace {

__extension__ typedef unsigned __int128 Wide;
static_assert(sizeof(Wide) * 8 == 128, "the scaling is written for 128-bit integers");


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

// Scaled_Rounded for the common case, in 64-bit words: 5^|k| below 2^64
// and q, the bits shifted out and the operands of a division all within
// 64 bits; false (q unset) for any other, which Scaled_Rounded then does.
// The same exact rounding, so the same q.
constexpr int kMostShortFives = 27;  // 5^27 < 2^64
constexpr std::array<std::uint64_t, kMostShortFives + 1> kShortPowersOfFive = [] {
    std::array<std::uint64_t, kMostShortFives + 1> p{};
    for (int k = 0; k <= kMostShortFives; ++k)
        p[static_cast<std::size_t>(k)] = static_cast<std::uint64_t>(kPowersOfFive[static_cast<std::size_t>(k)]);
    return p;
}();
static_assert(kPowersOfFive[kMostShortFives] >> 64 == 0, "the short powers of five fit in 64 bits");

[[gnu::always_inline]] inline bool Short_Scaled_Rounded(std::uint64_t m, int e, int k, std::uint64_t& q) {
    if (k >= 0) {
        // m * 10^k * 2^e = (m * 5^k) / 2^t, t = -(e + k) from 1 to 63.
        if (k > kMostShortFives) return false;
        const int t = -(e + k);
        if (t < 1 || t > 63) return false;
        const Wide n = Wide(m) * kShortPowersOfFive[static_cast<std::size_t>(k)];
        const auto high = static_cast<std::uint64_t>(n >> 64);
        const auto low = static_cast<std::uint64_t>(n);
        if ((high >> t) != 0) return false;
        q = (high << (64 - t)) | (low >> t);
        const std::uint64_t rest = low & ((std::uint64_t(1) << t) - 1);
        const std::uint64_t half = std::uint64_t(1) << (t - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) {
            if (q == ~std::uint64_t(0)) return false;
            ++q;
        }
        return true;
    }
    // m * 2^e / 10^j = (m * 2^(e - j)) / 5^j.
    const int j = -k;
    if (j > kMostShortFives) return false;
    const std::uint64_t five = kShortPowersOfFive[static_cast<std::size_t>(j)];
    const int shift = e - j;
    std::uint64_t numerator = m;
    std::uint64_t denominator = five;
    if (shift >= 0) {
        if (shift > 63 || (m >> (63 - shift)) != 0) return false;  // m * 2^shift below 2^63
        numerator <<= shift;
    } else {
        if (shift < -63 || (five >> (63 + shift)) != 0) return false;  // 5^j * 2^-shift below 2^63
        denominator <<= -shift;
    }
    q = numerator / denominator;
    const std::uint64_t r = numerator % denominator;
    const std::uint64_t rest = denominator - r;
    if (r > rest || (r == rest && (q & 1) != 0)) ++q;  // q below 2^63 / 5
    return true;
}

// q = m * 2^e * 10^k rounded, by the short scaling where it does.
[[gnu::always_inline]] inline bool Scaled(std::uint64_t m, int e, int k, Wide& q) {
    std::uint64_t short_q = 0;
    if (Short_Scaled_Rounded(m, e, k, short_q)) {
        q = short_q;
        return true;
    }
    return Scaled_Rounded(m, e, k, q);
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


// The room, counted: the longest fixed form (a sign, then at most
// kMostFives + 1 digits, one before the point when all the digits of a
// value below 1 are decimals, or at most kMostTens + 1 digits of a larger
// one, then the point), the longest exponent form (a sign, one digit, the
// point, the decimals, "e+", at most three exponent digits), and the end of
// the two 16-byte stores of a text of at most 16 digits (a sign, at most 15
// whole digits before decimals, the point, 16 bytes); one character more
// for the caller.
constexpr std::size_t kLongestFixed = static_cast<std::size_t>(1 + std::max(kMostFives + 1, kMostTens + 1) + 1);
constexpr std::size_t kLongestExponent = static_cast<std::size_t>(1 + 1 + 1 + kMostExponentDecimals + 2 + 3);
constexpr std::size_t kFurthestStore = 1 + 15 + 1 + 16;
static_assert(std::max({kLongestFixed, kLongestExponent, kFurthestStore}) + 1 <= kExactDigitsRoom,
              "kExactDigitsRoom holds every text done here and the character a caller adds");

}  // namespace

std::size_t Exact_Decimal_Digits(double x, int d, bool scientific, std::span<char, kExactDigitsRoom> room) {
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
        if (!Scaled(m, e, d, q)) return 0;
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
            if (pass == 3 || !Scaled(m, e, d - exponent, q)) return 0;
            if (q < kPowersOfTen[static_cast<std::size_t>(d) + 1]) break;
            ++exponent;
        }
        if (q < kPowersOfTen[static_cast<std::size_t>(d)]) return 0;
    }
    char* const out = room.data();
    char* p = out;
    if ((bits >> 63) != 0) *p++ = '-';
    // The exponent form has d + 1 digits, one before the point.
    const int length = scientific ? d + 1 : Decimal_Length(q);
    const int whole = length > d + 1 ? length - d : 1;  // digits before the point
    if (std::endian::native == std::endian::little && whole + d <= 8) {
        // Eight digits or fewer with their zeros: the whole part and the
        // decimals stored from one word, each in one go.
        const std::uint64_t all = Eight_Digit_Characters(static_cast<std::uint32_t>(q));
        const std::uint64_t whole_part = all >> (8 * (8 - whole - d));
        std::memcpy(p, &whole_part, 8);
        p += whole;
        if (d > 0) {
            const std::uint64_t decimals = all >> (8 * (8 - d));
            *p = '.';
            std::memcpy(p + 1, &decimals, 8);
            p += d + 1;
        }
    } else if (std::endian::native == std::endian::little && length <= 16 && d < 16) {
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

}  // namespace tovak
