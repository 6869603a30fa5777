/*
** Square strand layouts: N strands on the perimeter of a square concentric
** with the section, its sides parallel to the axes and its corners at
** (+-a, +-a), a = (W - d)/2 - c. Strands are numbered counter-clockwise from
** the lower left corner; with N = 4q + 1 or 4q + 3 the last one is at the
** centre. The two layouts differ only in where the two extra strands of
** N = 4q + 2 and 4q + 3 go: layout 1 puts one more on the bottom and on the
** top side, layout 2 one more on each vertical side.
*/
#ifndef TOVAK_INPUT_STRAND_LAYOUTS_H
#define TOVAK_INPUT_STRAND_LAYOUTS_H

#include "engine/model/pile_section_table.h"

namespace tovak {

// True when a square layout can place n strands: none (n < 1), one at the
// centre, or at least four on the square, up to the 300 slots. Two or three
// strands make no square.
bool Square_Layout_Takes(int n);

// Write strands 1 .. n of the layout into x and y and set success true; for a
// count Square_Layout_Takes rejects they write nothing and set success false.
// W the section width, c the clear cover, d the strand diameter (used as it
// is; a negative a mirrors the square through the centre).
void Autoposition_Strands_Layout1(BarArray& x, BarArray& y, double W, double c, double d, int n, bool& success);
void Autoposition_Strands_Layout2(BarArray& x, BarArray& y, double W, double c, double d, int n, bool& success);

}  // namespace tovak

#endif
