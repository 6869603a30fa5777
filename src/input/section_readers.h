/*
** Readers of the keyword sections of the input data file, each called by the
** keyword loop (Read_Input_Data) right after its keyword line.
**
** Contract shared by all of them: a reader reads from the line after its
** keyword line and leaves the input at the next keyword line; it writes its
** progress line to the run-message file; on an input error it writes the
** error's block, stops the run (i_Error_Status above 0) and returns at once,
** and the keyword loop returns too. Counts are tested against the capacity of
** their table before anything of the list is stored (input-data error 82).
** Values are stored as read; US customary depths are converted later, once.
*/
#ifndef TOVAK_INPUT_SECTION_READERS_H
#define TOVAK_INPUT_SECTION_READERS_H

namespace tovak {

// TITLE: the next five lines, whatever they hold, into TitleLines.
void Read_Title();

// OPTIONS: 18 lines (and the interaction-code line) in a fixed order into
// RunOptions, with the presets of the p-y modifier count; stops at the first
// line it cannot accept (input-data errors 99, 95, 65 to 68, 55, 56).
void Read_Options();
// A file without OPTIONS leaves the number of pile increments 0, and the pile cannot be divided: error 55, as
// for a number below 40. Made by the echo's final checks of a lateral run,
// with the OPTIONS reader's own block. False once it has stopped the run.
bool Check_Pile_Increments_Read();

// LOADING: the pile-head load cases and the distributed lateral load.
void Read_Loading();
// AXIAL THRUST LOADS: the thrusts of a bending-stiffness-only run, stored as
// the axial thrusts of the load cases and sorted ascending.
void Read_Axial_Thrust_Loads();
// TIP SHEAR: the tip-shear curve.
void Read_Tip_Shear();
// PILE BATTER AND SLOPE: ground slope and pile batter, degrees in, radians stored.
void Read_Pile_Batter_And_Slope();
// GROUPEFF and GROUP EFFECT FACTORS: the p-y modifier profile.
void Read_Group_Effect_Factors();
// SOIL MOVEMENTS: read only when the soil-movement option is on (error 53).
void Read_Soil_Movements();

// LRFD LOADS: the unfactored loads (errors 98, 97, 96, 95).
void Read_LRFD_Loads();
// LRFD FACTORS AND CASES: the load combinations (errors 94, 72).
void Read_LRFD_Factors_And_Cases();

// DEPTHS OF PRINTED P-Y CURVES: read when p-y curves are printed; the list is
// then sorted and depths within 1e-6 of an earlier one are dropped.
void Read_PY_Output_Depths();
// FOUNDATION STIFFNESS: read when the stiffness matrix is computed.
void Read_Foundation_Stiffness();
// PILE PUSHOVER ANALYSIS DATA: read when the pushover analysis runs.
void Read_Pushover_Data();
// PILE BUCKLING ANALYSIS DATA: read when the buckling analysis runs; always
// seven lines.
void Read_Buckling_Data();

// At END, before the thrust list is built: in a lateral run without LRFD,
// an AXIAL THRUST LOADS section after the last LOADING section gives one
// thrust to each of its load cases (a count below 1 is one thrust), so a
// LOADING of no case takes none; otherwise input-data error 88 naming both
// counts. The options are those of the whole file, wherever OPTIONS stands.
void Check_Thrusts_Against_Load_Cases();

}  // namespace tovak

#endif
