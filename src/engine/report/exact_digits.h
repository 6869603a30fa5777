/*
** Exact decimal digits of a double, for the number fields of the layout
** writer (engine/report/format.cpp): the characters std::to_chars writes for
** a fixed form ("-12.345") or an exponent form ("1.2345e+05") with d
** decimals, made by exact integer scaling, several times faster than
** to_chars for the numbers a report prints. The values it declines are left
** to to_chars by its caller; the tests hold both ways to the same bytes.
*/
#ifndef TOVAK_ENGINE_REPORT_EXACT_DIGITS_H
#define TOVAK_ENGINE_REPORT_EXACT_DIGITS_H

#include <cstddef>
#include <span>

namespace tovak {

// The room Exact_Decimal_Digits needs: its longest text (a sign, a zero and
// 55 decimals with their point), the bytes its word stores write past the
// end of a short text, and one character after them that a caller may add
// (the point of a fixed form without decimals). The unit holds its worst
// cases to this by static_assert.
inline constexpr std::size_t kExactDigitsRoom = 64;

// The characters std::to_chars writes for x with d decimals (the fixed form,
// or the exponent form with d + 1 significant digits when `scientific`) at
// the start of `room`, and their number; 0, with `room` holding nothing of
// use, for a value done here only by to_chars (not finite, too many
// decimals, or digits beyond 128 bits). A zero keeps its sign, as with
// to_chars. Reads and writes nothing else.
std::size_t Exact_Decimal_Digits(double x, int d, bool scientific, std::span<char, kExactDigitsRoom> room);

}  // namespace tovak

#endif
