/*
** The data sections that are read only under an option of OPTIONS: DEPTHS
** OF PRINTED P-Y CURVES (PrintPYCurves), FOUNDATION STIFFNESS
** (ComputeKmatrix), PILE PUSHOVER ANALYSIS DATA (ComputePushover), PILE
** BUCKLING ANALYSIS DATA (ComputePileBuckling) and SOIL MOVEMENTS
** (UseSoilMovement). With the option off, or before any OPTIONS section,
** such a section takes its keyword line alone, and its first data line then
** stands where a keyword is expected (input-data error 99). This module asks
** the keyword loop's record (KeywordLines) which section came last, so that
** the error-99 block of that line can say whose line it is and why it was
** left unread.
*/
#ifndef TOVAK_INPUT_SECTIONS_LEFT_UNREAD_H
#define TOVAK_INPUT_SECTIONS_LEFT_UNREAD_H

#include <string>
#include <vector>

namespace tovak {

// The lines the error-99 block adds for line `line_number`, where a keyword is
// expected, when that line directly follows the keyword line of a section
// left unread: the section and its keyword line, the option and what it says
// (or that no OPTIONS came before the section), and what to do. Empty
// otherwise.
std::vector<std::string> Section_Left_Unread_Note(int line_number);

}  // namespace tovak

#endif
