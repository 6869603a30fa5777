/*
** Strand lines of the prestressed sections (input types 5 to 10).
*/
#ifndef TOVAK_INPUT_READ_STRANDS_H
#define TOVAK_INPUT_READ_STRANDS_H

namespace tovak {

// Reads the strand lines of the section being read: "Autoposition strands"
// (tendon kind, size, N, prestressing force, loss fraction, cover, layout
// code 0 circle / 1, 2 square layouts) or "Manually-positioned strands"
// (kind, N, force, loss, then N lines: number, size, x, y). Stores the
// strands with their catalogue properties and positions. Stops the run on an
// unknown option line or a strand line out of order (195), a code outside the
// catalogue or the layouts (80), N above 300 (82), a square layout of 2 or 3
// strands (195); a circle layout can set run-time errors 39 to 44. The caller
// tests the error number.
void Read_Prestressing_Strands();

}  // namespace tovak

#endif
