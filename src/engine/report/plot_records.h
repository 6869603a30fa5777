/*
** Plot file records (channel 7). Every record is a row of numbers (integers
** in I5, reals in ES15.7, packed without separators) followed by a label that
** begins "Line " and the record's kind, at column 105 unless stated. The host
** identifies records by kind and order; the label words are for a reader.
** US customary runs get the US label, general units the same words with F
** for the force and L for the length unit (no unit the file did not give),
** every other run the SI form.
*/
#ifndef TOVAK_ENGINE_REPORT_PLOT_RECORDS_H
#define TOVAK_ENGINE_REPORT_PLOT_RECORDS_H

#include <string_view>

namespace tovak {

// 1: run header.
void Write_Plot_Record_1(int analysis_type, int iunits, int kyl, bool compute_kmatrix);
// 2: number of sections.
void Write_Plot_Record_2(int number_of_sections);

// 3: number of axial thrusts, in the form of the run or section kind.
enum class ThrustCountForm { EIOnly, LRFD, Plain, InputMEI };
void Write_Plot_Record_3(int number_of_thrusts, ThrustCountForm form);
void Write_Plot_Record_3a(int number_of_thrusts);  // elastic-plastic section
void Write_Plot_Record_3d(int number_of_thrusts);  // elastic section

// 4b, 4 (input M-EI), 4a, 4 (elastic): points of a curve, thrust, nominal moment capacity;
// the thrust and capacity in the units of the label (kips and inch-kips, kN and kN-m, or F and F-L).
// The elastic and elastic-plastic records take the US label when `us` is
// set: those sections go by the section stage's units code, not IUNITS.
void Write_Plot_Record_4b(int points, double thrust, double moment_capacity, int section);
void Write_Plot_Record_4_Input_MEI(int points, double thrust, double moment_capacity, int section);
void Write_Plot_Record_4a(int points, double thrust, double moment_capacity, bool us);
void Write_Plot_Record_4_Elastic(int points, double thrust, double moment_capacity, bool us);

// 5, 5 (user curve), 5 (elastic), 5a: one curve point.
void Write_Plot_Record_5(double moment, double ei, double curvature, int section, int thrust, int point);
void Write_Plot_Record_5_User(double moment, double ei, double curvature, int section, int thrust, int point);
void Write_Plot_Record_5_Elastic(double moment, double ei, double curvature, int section, int thrust, int point,
                                 bool us);
void Write_Plot_Record_5a(double moment, double ei, double curvature, int section, int thrust, int point, bool us);

// 6: number of printed p-y curves, or the zero record when none is printed.
void Write_Plot_Record_6(int number_of_curves);
void Write_Plot_Record_6_Zero();
// 7 and 8: a printed p-y curve and its points; `soil` is the criterion's text.
void Write_Plot_Record_7(double depth, int points, std::string_view soil, int curve);
void Write_Plot_Record_8(int point, double y, double p, std::string_view soil);
// 7 of soft clay with J, whose label is worded differently.
void Write_Plot_Record_7_Soft_Clay_With_J(double depth, int points, int curve);
// 8 of liquefied sand: no unit words, the point in I2.
void Write_Plot_Record_8_Liquefied_Sand(int point, double y, double p);

// 9: cases, nodes, units; 10: one node of a load case.
void Write_Plot_Record_9(int number_of_cases, int number_of_nodes, int iunits);
void Write_Plot_Record_10(int node, double depth, double y, double moment, double shear, double p, double ei);

// 11: points of the length study of a case, or the zero record; 12: one trial length.
void Write_Plot_Record_11(int points, int load_case);
void Write_Plot_Record_11_Zero(int load_case, bool lrfd);
void Write_Plot_Record_12(double pile_length, double ytop, double max_moment, double max_shear);

// 13: summary of one case.
void Write_Plot_Record_13(double head_shear, double head_deflection, double max_moment, double max_shear,
                          double head_rotation);

// 14 and 15: pile-head stiffness matrix.
void Write_Plot_Record_14(int number_of_values);
void Write_Plot_Record_15(double v, double m, double k22, double k23, double k32, double k33, double ytop,
                          double theta);

// 16: pushover step counts, or the zero record; 17: one pushover step.
void Write_Plot_Record_16(int free_head_steps, int fixed_head_steps, int condition_type);
void Write_Plot_Record_16_Zero();
void Write_Plot_Record_17_Pushover(int point, int condition, double ytop, double mtop, double mmax, double vmax,
                                   double x_mmax, double x_vmax);
// 17 and 18 of the buckling analysis, and the zero record 18.
void Write_Plot_Record_17_Buckling(int points, double capacity, double slope, double intercept);
void Write_Plot_Record_18(double thrust, double ytop, double max_moment, double max_shear);
void Write_Plot_Record_18_Zero();

}  // namespace tovak

#endif
