/*
** Reinforcing-bar lines of the concrete sections (input types 0 to 3).
*/
#ifndef TOVAK_INPUT_READ_REBAR_H
#define TOVAK_INPUT_READ_REBAR_H

namespace tovak {

// Reads the rebar lines of the section being read: "No rebar", or one of the
// two "Rebar Arrangement ..." lines followed by "Rebar in circle" (yield
// stress, modulus, bundles, bars per bundle, bar diameter, bar area, cover,
// cage offset; positions from the bar circle, shifted by the cage offset) or
// "Rebar in noncircular pattern" (yield stress, modulus, NumBars, then NumBars
// lines: number, index, diameter, area, x, y). Stops the run on an unknown
// option line (195), an unknown pattern line (80), more than 300 bars (82);
// the bar circle can set run-time errors 39 to 44. The caller tests the error
// number.
void Read_Rebar();

}  // namespace tovak

#endif
