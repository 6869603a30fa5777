/*
** Shared pieces of the SECTIONS readers: the record of the section being read,
** the millimetre conversions of SI input, coded value lines and the stop of a
** section-data error.
**
** Every reader of a section stores into the record of section
** RunStatus.i_Current_Section, which Read_Sections keeps in 1 .. 20 while it
** calls them.
*/
#ifndef TOVAK_INPUT_SECTION_INPUT_H
#define TOVAK_INPUT_SECTION_INPUT_H

#include <string_view>

#include "engine/model/pile_section_table.h"
#include "engine/model/unit_factors.h"

namespace tovak {

// The stored record of the section being read.
PileSectionRecord& Section_Being_Read();

// True for SI input, whose cross-section dimensions are entered in millimetres.
bool Section_Input_In_Millimetres();

// SI input only: millimetres to metres (mm, mm2, mm4); other units unchanged.
void Convert_Millimetres(double& x);
void Convert_Square_Millimetres(double& x);
void Convert_Millimetres4(double& x);

// Reads a one-value line holding a code; a code outside lo .. hi stops the run
// with input-data error 80 naming `what`. False once the run is stopped.
bool Read_Code_Line(int& code, int lo, int hi, std::string_view what);

// Reads the yield-stress line and the elastic-modulus line of a steel (the
// bars, the casing, the core, the pipe: `steel`), each held to its physical
// range as it is read (input-data error 84). False once the run is stopped.
bool Read_Steel_Lines(double& fy, double& E, std::string_view steel);

// The derived column of a user-entered EI curve point: numerator / divisor,
// 0 where the divisor is exactly 0. The reader fills the column with it and
// the echo completes the curves with it once the whole input is read.
double Quotient_Or_Zero(double numerator, double divisor);

// The stop that follows every section-data message block ("INP00095", 195).
void Stop_Section_Data_Error();

}  // namespace tovak

#endif
