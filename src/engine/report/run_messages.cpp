/*
** Run-message lines of the run driver and the load-case loop.
*/
#include "engine/report/run_messages.h"

#include "engine/report/compiled_layout.h"
#include "engine/report/format.h"

namespace tovak {

// Writes the run's progress lines and closing verdict, one fixed Fortran-style layout per event,
// with the caller's numbers filled in by Write_Layout or Write_Compiled_Layout. The functions keep
// no state, so the order of the lines is just the order in which the callers report events.
// Everything goes to the Message channel, except that an iteration line can be repeated in the
// report and the verdict goes to whichever channel the caller passes.
void Message_Input_Completed() { Write_Layout(Message, "('Input of data completed',/)"); }

void Message_Section_Start(int section, bool ei_only) {
    if (ei_only)
        Write_Layout(Message, "('Start computing nonlinear bending stiffness of EI only section ',I0)", section);
    else
        Write_Layout(Message, "('Start computing nonlinear bending stiffness of section ',I0)", section);
}

// The closing slash in the layout adds an empty line after a completed section, which the matching
// start line does not have.
void Message_Section_Completed(int section, bool ei_only) {
    if (ei_only)
        Write_Layout(Message, "('Completed computing nonlinear bending stiffness of EI only section ',I0,/)", section);
    else
        Write_Layout(Message, "('Completed computing nonlinear bending stiffness of Section ',I0,/)", section);
}

void Message_Elastic_Plastic_Start(int section) {
    Write_Layout(Message, "('Start of computing elastic-plastic stiffness and moment capacity of Section ',I0)",
                 section);
}

void Message_Elastic_Plastic_Completed(int section) {
    Write_Layout(Message, "('Completed computing elastic-plastic stiffness of Section ',I0)", section);
}

void Message_Load_Case_Start(int load_case) {
    Write_Layout(Message, "('Computing lateral response of pile for load number ',I0)", load_case);
}

void Message_Iteration_Progress(int load_case, int iteration, double ytop, double dymax, int node, double delta,
                                bool also_report) {
    // The layout is a template argument, so it has to be a literal, and the six values must follow
    // the order of its fields. The T20 and T36 stops keep the columns aligned as the numbers grow:
    // "Analysis Case 3," ends in column 16, and "Iteration 12," then fills columns 20 to 32.
    Write_Compiled_Layout<"('Analysis Case ',I0,',',T20,'Iteration ',I0,',',T36,'Y(top) =',ES12.4,', dYmax =',ES12.4,"
                          "', Node ',I0,', Delta dYmax =',ES12.4)">(Message, load_case, iteration, ytop, dymax, node,
                                                                     delta);
    // The report line opens with a longer text, so its deflection column starts at T37 instead of
    // T36.
    if (also_report)
        Write_Compiled_Layout<"('For Analysis Case ',I0,', Iteration ',I0,',',T37,' Y(top) =',ES12.4,', dYmax =',"
                              "ES12.4,', Node ',I0,', Delta dYmax =',ES12.4)">(Report, load_case, iteration, ytop,
                                                                                dymax, node, delta);
}

void Message_Case_Converged(int load_case) {
    Write_Layout(Message, "('The convergence criteria have been met for load case ',I0)", load_case);
}

void Message_Length_Study(int load_case) {
    Write_Layout(Message, "(/,'Computing top deflection vs. pile embedment length for load case ',I0,'.')", load_case);
}

void Message_Case_Completed(int load_case) {
    Write_Layout(Message, "('Completed Analysis for Load Case ',I0,/)", load_case);
}

void Message_All_Cases_Completed() { Write_Layout(Message, "('Completed Analysis of All Pile Loading Cases',/)"); }

void Message_Kmatrix_Start() { Write_Layout(Message, "('Computing pile-head stiffness matrix components.',/)"); }

void Write_Verdict(Channel ch, int status) {
    // Each band of a hundred carries its own error number, so 107 prints as input error No. 7 and
    // 207 as runtime error No. 7. A status outside both bands and not 0 writes nothing.
    if (status >= 100 && status <= 199)
        Write_Layout(ch, "(/,'The analysis ended due to input error No. ',I0,'.',/)", status - 100);
    else if (status >= 200 && status <= 299)
        Write_Layout(ch, "(/,'The analysis ended due to runtime error No. ',I0,'.',/)", status - 200);
    else if (status == 0)
        Write_Layout(ch, "(/,'The analysis ended normally. ',/)");
}

void Message_Warnings_Ended() {
    Write_Layout(Message,
                 "(/,/,'The analysis ended with one or more warning messages. See the output report file for more "
                 "details.',/,/)");
}

void Message_Runtime(double seconds) {
    // F10.3 right-justifies the seconds in ten columns with three decimals, so 12.5 becomes four
    // blanks and 12.500.
    Write_Layout(Message, "('Runtime = ',F10.3,' seconds')", seconds);
}

}  // namespace tovak
