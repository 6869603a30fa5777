/*
** Plot file records: the catalogue of every record kind.
*/
#include "engine/report/plot_records.h"

#include "engine/model/codes.h"
#include "engine/report/compiled_layout.h"
#include "engine/report/format.h"

namespace tovak {

// Turns values handed in by the caller into labelled records on the Plot channel, without
// computing, converting or storing anything. The numbers take fixed columns at the start of the
// line and the label follows, with indices such as section or load case set into its text. Where
// the label names units, the branch asks US() or the caller's flag first, then General_Units(),
// and falls to SI last. Nothing here tracks which records were written or compares a count with
// the records that follow, so their order and agreement rest with the caller.
void Write_Plot_Record_1(int analysis_type, int iunits, int kyl, bool compute_kmatrix) {
    // Four I5 fields fill columns 1 to 20, the flag as 1 or 0: the values 1, 2, 0 and true print
    // as "    1    2    0    1". The names inside the quotes are label text and take no argument.
    Write_Layout(Plot, "(4I5,T105,'Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F')", analysis_type,
                 iunits, kyl, compute_kmatrix ? 1 : 0);
}

void Write_Plot_Record_2(int number_of_sections) {
    Write_Layout(Plot, "(I5,T105,'Line 2 : Total number of sections')", number_of_sections);
}

// The form changes the label and its column, while the count stays in columns 1 to 5. The switch
// has no default, so a new form without a case of its own would write no record and upset the
// order the host relies on.
void Write_Plot_Record_3(int number_of_thrusts, ThrustCountForm form) {
    switch (form) {
        case ThrustCountForm::EIOnly:
            Write_Layout(Plot, "(I5,T105,'Line 3 : Total number of axial thrusts for EI-only computations')",
                         number_of_thrusts);
            break;
        case ThrustCountForm::LRFD:
            Write_Layout(Plot, "(I5,T105,'Line 3 : Total number of axial thrusts for LRFD')", number_of_thrusts);
            break;
        // This form and InputMEI start the label at column 81, the other two at 105.
        case ThrustCountForm::Plain:
            Write_Layout(Plot, "(I5,T81,'Line 3 : Total number of axial thrusts')", number_of_thrusts);
            break;
        case ThrustCountForm::InputMEI:
            Write_Layout(Plot, "(I5,T81,'Line 3 : Total number of axial thrusts for input M-EI section')",
                         number_of_thrusts);
            break;
    }
}

// Unlike record 3, the label here is fixed, so no form is passed; the count keeps columns 1 to 5.
void Write_Plot_Record_3a(int number_of_thrusts) {
    Write_Layout(Plot, "(I5,T105,'Line 3a : Total number of axial thrusts for elastic-plastic section')",
                 number_of_thrusts);
}

void Write_Plot_Record_3d(int number_of_thrusts) {
    Write_Layout(Plot, "(I5,T105,'Line 3d : Total number of axial thrusts for elastic section')", number_of_thrusts);
}

// The 10X leaves columns 6 to 15 blank, so the thrust stands in columns 16 to 30 and the capacity
// in 31 to 45. The section comes last because its I0 sits in the label. No scaling is done: a
// thrust of 100 kips must arrive as 100, not as 100000 lbs.
void Write_Plot_Record_4b(int points, double thrust, double moment_capacity, int section) {
    if (US())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), "
                     "Nom. Moment Cap. (in-kips), Section ',I0)",
                     points, thrust, moment_capacity, section);
    else if (General_Units())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (F), "
                     "Nom. Moment Cap. (F-L), Section ',I0)",
                     points, thrust, moment_capacity, section);
    else
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), "
                     "Nom. Moment Cap. (kN-m), Section ',I0)",
                     points, thrust, moment_capacity, section);
}

void Write_Plot_Record_4_Input_MEI(int points, double thrust, double moment_capacity, int section) {
    if (US())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T81,'Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), "
                     "Nom. Moment Cap. (in-kips) for input M-EI pile, Section ',I0)",
                     points, thrust, moment_capacity, section);
    else if (General_Units())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T81,'Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (F), "
                     "Nom. Moment Cap. (F-L) for input M-EI pile, Section ',I0)",
                     points, thrust, moment_capacity, section);
    else
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T81,'Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), "
                     "Nom. Moment Cap. (kN-m) for input M-EI pile, Section ',I0)",
                     points, thrust, moment_capacity, section);
}

// The flag `us` stands in for US() and wins over General_Units(). With it false the label is
// general or SI even if US() holds, so the flag must match the units of the values passed. The
// label has no section number, hence one argument fewer than record 4b.
void Write_Plot_Record_4a(int points, double thrust, double moment_capacity, bool us) {
    if (us)
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), "
                     "Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section')",
                     points, thrust, moment_capacity);
    else if (General_Units())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (F), "
                     "Nom. Moment Cap. (F-L) for elastic-plastic EI at top of section')",
                     points, thrust, moment_capacity);
    else
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), "
                     "Nom. Moment Cap. (kN-m) for elastic-plastic EI at top of section')",
                     points, thrust, moment_capacity);
}

// Chooses its units as record 4a does; the number columns are the same too, and the label's
// "Elas." and "linear EI" set it apart.
void Write_Plot_Record_4_Elastic(int points, double thrust, double moment_capacity, bool us) {
    if (us)
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), "
                     "Nom. Moment Cap. (in-kips) for linear EI pile at top of section')",
                     points, thrust, moment_capacity);
    else if (General_Units())
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (F), "
                     "Nom. Moment Cap. (F-L) for linear EI pile at top of section')",
                     points, thrust, moment_capacity);
    else
        Write_Layout(Plot,
                     "(I5,10X,2ES15.7,T105,'Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , "
                     "Nom. Moment Cap. (kN-m) for linear EI pile at top of section')",
                     points, thrust, moment_capacity);
}

// Three reals fill columns 1 to 45, and the three indices follow in the label in the order
// section, thrust, point. The layout is a template argument and so must be known at compile time,
// which is why each unit branch needs a complete call of its own. The US label is in kips: a
// moment of 1000 in-kips is passed as 1000 here but as 1000000 in-lbs to record 10.
void Write_Plot_Record_5(double moment, double ei, double curvature, int section, int thrust, int point) {
    if (US())
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=',I0,"
                              "', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else if (General_Units())
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Moment (F-L), EI (F-L^2), Curvature (rad/L) for Sect#=',I0,"
                              "', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=',I0,"
                              "', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
}

// The label names no units, so no branch is needed; it starts at column 81 instead of 105.
void Write_Plot_Record_5_User(double moment, double ei, double curvature, int section, int thrust, int point) {
    Write_Compiled_Layout<"(3ES15.7,T81,'Line 5 : Moment, EI, Curvature for Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)">(
        Plot, moment, ei, curvature, section, thrust, point);
}

// Takes its units from `us` as records 4a and 4 (elastic) do, so a curve's header and points need
// the same flag to agree.
void Write_Plot_Record_5_Elastic(double moment, double ei, double curvature, int section, int thrust, int point,
                                 bool us) {
    if (us)
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                              "Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else if (General_Units())
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Elastic Moment (F-L), EI (F-L^2), Curvature (rad/L) for "
                              "Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                              "Sect#=',I0,', AxLd#=',I0,', CurvPnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
}

// Follows the flag like the elastic record 5; the point index is labelled "Pnt#" here, not
// "CurvPnt#".
void Write_Plot_Record_5a(double moment, double ei, double curvature, int section, int thrust, int point, bool us) {
    if (us)
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                              "Sect#=',I0,', AxLd#=',I0,', Pnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else if (General_Units())
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5a : Elas-Plas Moment (F-L), EI (F-L^2), Curvature (rad/L) for "
                              "Sect#=',I0,', AxLd#=',I0,', Pnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
    else
        Write_Compiled_Layout<"(3ES15.7,T105,'Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                              "Sect#=',I0,', AxLd#=',I0,', Pnt#=',I0)">(
            Plot, moment, ei, curvature, section, thrust, point);
}

void Write_Plot_Record_6(int number_of_curves) {
    Write_Layout(Plot, "(I5,T81,'Line 6 : number of output p-y curves')", number_of_curves);
}

// The count is literal text, four blanks and a 0, just what I5 gives for 0. It therefore lands in
// the same columns as in record 6, although this label starts at 105 and that one at 81.
void Write_Plot_Record_6_Zero() { Write_Layout(Plot, "('    0',T105,'Line 6 : number of output p-y curves')"); }

// The depth takes columns 1 to 15 and the count 16 to 20. `soil` goes in at its full length inside
// the label, so a long name moves the curve number along but never the two values.
void Write_Plot_Record_7(double depth, int points, std::string_view soil, int curve) {
    Write_Layout(Plot, "(ES15.7,I5,T105,'Line 7:  p-y curve depth in ',A,', no. p-y points on curve no. ',I0)", depth,
                 points, soil, curve);
}

void Write_Plot_Record_7_Soft_Clay_With_J(double depth, int points, int curve) {
    Write_Layout(Plot,
                 "(ES15.7,I5,T105,'Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. ',I0)",
                 depth, points, curve);
}

// The arguments follow the layout, not the parameter list: y and p are printed first, then the
// point and the soil inside the label. Swapping them would pair values with the wrong edit
// descriptors.
void Write_Plot_Record_8(int point, double y, double p, std::string_view soil) {
    if (US())
        Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I0,'): y(in), p(lb/in), for ',A)">(Plot, y, p, point, soil);
    else if (General_Units())
        Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I0,'): y(L), p(F/L), for ',A)">(Plot, y, p, point, soil);
    else
        Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I0,'): y(m), p(kN/m), for ',A)">(Plot, y, p, point, soil);
}

void Write_Plot_Record_8_Liquefied_Sand(int point, double y, double p) {
    Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I2,'): y, p, for liquefied sand')">(Plot, y, p, point);
}

// The key to the units code is fixed label text; `iunits` itself is printed as given and does not
// choose a label.
void Write_Plot_Record_9(int number_of_cases, int number_of_nodes, int iunits) {
    Write_Layout(Plot, "(3I5,T105,'Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI')", number_of_cases,
                 number_of_nodes, iunits);
}

// Six reals fill columns 1 to 90, which leaves 91 to 104 blank before the label. The node is
// passed last because it appears just in the label, where I3 pads node 7 to "(  7)" and holds up
// to 999. US values are in pounds and inches, unlike the kips of records 4 and 5.
void Write_Plot_Record_10(int node, double depth, double y, double moment, double shear, double p, double ei) {
    if (US())
        Write_Compiled_Layout<"(6ES15.7,T105,'Line 10(',I3,') : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)')">(
            Plot, depth, y, moment, shear, p, ei, node);
    else if (General_Units())
        Write_Compiled_Layout<"(6ES15.7,T105,'Line 10(',I3,') : nodal depth, y(L), M(F-L), V(F), p(F/L), EI(F-L2)')">(
            Plot, depth, y, moment, shear, p, ei, node);
    else
        Write_Compiled_Layout<"(6ES15.7,T105,'Line 10(',I3,') : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)')">(
            Plot, depth, y, moment, shear, p, ei, node);
}

void Write_Plot_Record_11(int points, int load_case) {
    Write_Layout(Plot, "(I5,T105,'Line 11: Num. points on Ytop vs. pile length curve for load case ',I0)", points,
                 load_case);
}

// The zero is literal text in columns 1 to 5, so the load case is the sole argument and fills the
// I0 of the label. `lrfd` changes the wording alone.
void Write_Plot_Record_11_Zero(int load_case, bool lrfd) {
    if (lrfd)
        Write_Layout(Plot, "('    0',T105,'Line 11: Num. points on Ytop vs. Length curve for LRFD load case ',I0)",
                     load_case);
    else
        Write_Layout(Plot, "('    0',T105,'Line 11: Num. points on Ytop vs. Length curve for load case ',I0)",
                     load_case);
}

void Write_Plot_Record_12(double pile_length, double ytop, double max_moment, double max_shear) {
    if (US())
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)')">(
            Plot, pile_length, ytop, max_moment, max_shear);
    else if (General_Units())
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 12: pile length (L), Ytop (L), Max Moment(F-L), Max Shear(F)')">(
            Plot, pile_length, ytop, max_moment, max_shear);
    else
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)')">(
            Plot, pile_length, ytop, max_moment, max_shear);
}

// The five reals end at column 75. Shear comes before deflection, and the rotation is in radians
// in all three unit forms.
void Write_Plot_Record_13(double head_shear, double head_deflection, double max_moment, double max_shear,
                          double head_rotation) {
    if (US())
        Write_Compiled_Layout<"(5ES15.7,T105,'Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)')">(
            Plot, head_shear, head_deflection, max_moment, max_shear, head_rotation);
    else if (General_Units())
        Write_Compiled_Layout<"(5ES15.7,T105,'Line 13: TopV(F), TopY(L), Max Moment(F-L), Max Shear(F), Rotation(rad)')">(
            Plot, head_shear, head_deflection, max_moment, max_shear, head_rotation);
    else
        Write_Compiled_Layout<"(5ES15.7,T105,'Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)')">(
            Plot, head_shear, head_deflection, max_moment, max_shear, head_rotation);
}

void Write_Plot_Record_14(int number_of_values) {
    Write_Layout(Plot, "(I5,T105,'Line 14: Number of stiffness matrix K-values computed')", number_of_values);
}

// Eight reals of 15 characters reach column 120, so a label at T105 would overwrite the last of
// them. The label follows after two blanks instead and begins at column 123.
void Write_Plot_Record_15(double v, double m, double k22, double k23, double k32, double k33, double ytop,
                          double theta) {
    Write_Layout(Plot, "(8ES15.7,'  Line 15: V, M, K22, K23, K32, K33, ytop, theta')", v, m, k22, k23, k32, k33, ytop,
                 theta);
}

void Write_Plot_Record_16(int free_head_steps, int fixed_head_steps, int condition_type) {
    Write_Layout(Plot,
                 "(3I5,T105,'Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                 "pushover BC type')",
                 free_head_steps, fixed_head_steps, condition_type);
}

// Zeros go through the same 3I5 as in record 16, so the columns match and the condition type is 0
// too.
void Write_Plot_Record_16_Zero() {
    Write_Layout(Plot, "(3I5,T105,'Line 16: Number pushover steps computed, pushover BC type')", 0, 0, 0);
}

// Two integers and six reals end at column 100, four short of the label. One more real would reach
// 115 and collide with T105.
void Write_Plot_Record_17_Pushover(int point, int condition, double ytop, double mtop, double mmax, double vmax,
                                   double x_mmax, double x_vmax) {
    Write_Compiled_Layout<"(2I5,6ES15.7,T105,'Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax')">(Plot, point,
                 condition, ytop, mtop, mmax, vmax, x_mmax, x_vmax);
}

void Write_Plot_Record_17_Buckling(int points, double capacity, double slope, double intercept) {
    if (US())
        Write_Layout(Plot,
                     "(I5,3ES15.7,T105,'Line 17: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept')",
                     points, capacity, slope, intercept);
    else if (General_Units())
        Write_Layout(Plot,
                     "(I5,3ES15.7,T105,'Line 17: Num. Buckling points, Buckling capacity (F), a slope, b intercept')",
                     points, capacity, slope, intercept);
    else
        Write_Layout(Plot,
                     "(I5,3ES15.7,T105,'Line 17: Num. Buckling points, Buckling capacity (kN), a slope, b intercept')",
                     points, capacity, slope, intercept);
}

// The US thrust is in lbs here, so 100 kips is passed as 100000, unlike in the record 4 kinds.
void Write_Plot_Record_18(double thrust, double ytop, double max_moment, double max_shear) {
    if (US())
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)')">(
            Plot, thrust, ytop, max_moment, max_shear);
    else if (General_Units())
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 18: axial thrust (F), Ytop (L), Max Moment(F-L), Max Shear(F)')">(
            Plot, thrust, ytop, max_moment, max_shear);
    else
        Write_Compiled_Layout<"(4ES15.7,T105,'Line 18: axial thrust (kN), Ytop (m), Max Moment(kN-m), Max Shear(kN)')">(
            Plot, thrust, ytop, max_moment, max_shear);
}

// Differs in shape from record 18: an integer 0 in columns 1 to 5, then two reals printed as
// 0.0000000E+00, in place of four reals. The arguments must stay 0, 0.0, 0.0 so that their types
// fit I5 and ES15.7.
void Write_Plot_Record_18_Zero() {
    Write_Layout(Plot, "(I5,2ES15.7,T105,'Line 18: Number of buckling points computed, Vtop, Mtop')", 0, 0.0, 0.0);
}

}  // namespace tovak
