/*
** The blocks of the input echo, in the order Echo_Input_Data calls them.
**
** Every block writes to the report in the units of the input file (the US
** conversion follows the echo). A block that can stop the run writes its
** message, calls Stop_With_Error_Code and returns; the frame tests
** Error_Stop() after it. Each block lives in a source of its own in echo/;
** the contiguous layer tops and the title belong to the frame
** (echo_input_data.cpp).
*/
#ifndef TOVAK_ECHO_ECHO_BLOCKS_H
#define TOVAK_ECHO_ECHO_BLOCKS_H

namespace tovak {

// XLayerTop(1) := XGroundSurface and XLayerTop(i+1) := XLayerBottom(i) for
// every layer, so the layers follow each other without gap or overlap; the
// point depths XPointDepth keep the values as read. Writes nothing. The run
// driver calls it again after the unit conversion.
void Make_Soil_Layers_Contiguous();

// "Problem Title": the five title lines in full, trailing blanks included.
void Echo_Title();

// "Program Options and Settings", then the reset of a convergence tolerance
// of zero or less (the block shows the value as read).
void Echo_Program_Options();
void Reset_Negative_Tolerance();

// "Pile Structural Properties and Geometry": the pile, the diameter table and
// a block per section, completing the user-entered EI curves of type-13
// sections on the way; then input-data error 27 on a diameter of zero or less.
void Echo_Pile_Structure();

// Completes and prints the curves of type-13 section n: curvature from
// moment and EI (moment-EI form), EI from moment and curvature (moment-
// curvature form). The section stage reads the completed EI.
void Complete_User_EI_Curve(int n);

// Input-data error 17, the pile-property points outside 2 .. 40: the
// message with the count, then the stop.
void Stop_Section_Points();

// Control data of the pile-head stiffness matrix, pushover and buckling
// analyses (each when its option is on), then the ground slope and pile
// batter angles. Lateral runs only; prints and changes nothing.
void Echo_Special_Analysis_Controls();

// The checks that need the whole data set: error 17 in every run, then in
// lateral runs errors 18, 20, 21 and the number of pile increments.
void Check_Echoed_Input();

// "Soil and Rock Layering Information": a block per layer by its criterion
// (frozen soil has none), registering warning 354 for a liquefied-sand layer
// below the depth limit and storing the Hoek-Brown mi of massive rock; then
// the depth of the lowest layer below the pile tip.
void Echo_Soil_Layering();
// The Hoek-Brown constant of massive-rock layer L from the rock-type code of
// its top point: one report line and mi(L); an unknown code changes nothing.
void Assign_Hoek_Brown_mi(int L);
// The advice on effective unit weights outside the plausible range (US, SI)
// or that they cannot be checked (general units), to the run-message file
// and the report. Never stops the run.
void Check_Unit_Weight_Limits();
// The long name of criterion code 1 .. 17 in 34 characters (blank for any
// other code); the line stays open.
void Print_Soil_Criterion_Name(int code);

// "Summary of Soil Properties": two rows per layer, with the optional
// columns that the criteria of the profile call for; no heading with
// general units.
void Print_Soil_Properties_Summary();
// "p-y Modification Factors for Group Action", when the profile holds a point.
void Echo_Group_Action_Factors();  // tests Modifier_Points_Given() itself

// The loading blocks. Echo_Loading_Type raises error 28 (cycles outside
// 2 .. 5000), Check_Tip_Shear_Curve error 50 (a curve that does not start at
// zero displacement or does not increase; a curve without points is not
// tested), Rebuild_PY_Output_Depths errors 30 and 29 (a printed depth below
// the tip, above the ground surface or negative) and keeps the depths
// between; the frame calls it only when i_PrintPYCurves is 1.
void Echo_Lateral_Soil_Movements();  // tests the number of points itself
void Echo_Loading_Type();
void Echo_Distributed_Lateral_Loading();  // tests the number of points and the LRFD option itself
void Echo_Pile_Head_Loading();
void Check_Tip_Shear_Curve();
void Rebuild_PY_Output_Depths();

// LRFD runs, in place of the pile-head loading: the loading groups, the
// factors of every combination, the factored shear, moment and axial force
// of every combination (HFactored, MFactored, VFactored, transformed for a
// battered pile), and the distinct factored thrusts, which replace
// AxialThrustList (kips in US customary runs). Stops nothing.
void Compute_LRFD_Factored_Loads();
// The same factored loads and thrusts without writing anything: a
// bending-stiffness-only run echoes no loading but its sections need the
// factored thrusts.
void Compute_LRFD_Factored_Thrusts();

}  // namespace tovak

#endif
