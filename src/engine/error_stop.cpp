/*
** Stop_With_Error_Code.
*/
#include "engine/error_stop.h"

#include <string>

#include "engine/model/fixed_text.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {

// The closing line always goes to the report, so the caller's own message block must be written
// first to stand above it. Control then returns to the caller, which has to return in turn.
void Stop_With_Error_Code(std::string_view code8, int number) {
    const FixedText<8> code(code8);
    // The ranges follow how callers build the number: input errors pass 100 + n, so error 82
    // arrives as 182, while run-time errors pass 200 + n, so error 57 arrives as 257.
    if (number >= 1 && number <= 199)
        Write_Layout(Report, "(/,/,'Tovak ended prematurely due to input error number ',A)", code);
    else
        Write_Layout(Report, "(/,/,'Tovak ended prematurely due to runtime error number ',A)", code);
    if (number == 125)
        Write_Layout(Report,
                     "(/,'**** Input Data Error No. 25 ****',/,/,'Length of input file is 0 bytes.  No analysis can be "
                     "performed.')");
    // A second stop before the run unwinds would overwrite the first number.
    RunStatus.i_Error_Status = number;
}

void Stop_With_File_Error(int n, std::string_view text) {
    Write_Layout(StdErr, "(/,/,'**** Runtime Error No. ',I0,' ****',/,/,A)", n, text);
    // The failure may come before the run-message file is open, so this copy is conditional;
    // standard error gets the text either way.
    if (Channel_Is_Open(Message)) Write_Layout(Message, "(/,/,'**** Runtime Error No. ',I0,' ****',/,/,A)", n, text);
    // The fixed zeros suit a two-digit n: 46 gives RUN00046 and number 246. One or three digits
    // would not make eight characters.
    Stop_With_Error_Code("RUN000" + std::to_string(n), 200 + n);
}

void Stop_Output_Not_Opened(std::string_view path) {
    const std::string p(path);
    Stop_With_File_Error(46, (Is_Refused_Output(p) ? std::string("The output file is ") + kRefusedOutputKinds + ": "
                                                   : std::string("The output file cannot be created: ")) +
                                 p);
}

// The concrete laws and the first curvature step are those of US customary
// or SI units, and the strand catalogue's diameters are inches converted for
// SI only; in general units the step would be 0 and every bending stiffness
// M / 0 not a number.
void Stop_Concrete_In_General_Units(int section) {
    for (Channel ch : {Report, Message})
        Write_Layout(ch,
                     "(/,/,'**** Runtime Error No. 57 ****',/,/,"
                     "'Problem:  Pile section ',I0,' is computed from its cross-section in general units.',/,"
                     "'          The concrete laws of the moment-curvature computation hold in US',/,"
                     "'          customary or SI units only, so its bending stiffness cannot be computed.',/,/,"
                     "'Solution: Give the input data in US customary or SI units, or describe the section',/,"
                     "'          by its bending stiffness (elastic, elastic-plastic or user-defined EI).',/)",
                     section);
    Stop_With_Error_Code("RUN00057", 257);
}

}  // namespace tovak
