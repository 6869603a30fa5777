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

void Stop_With_Error_Code(std::string_view code8, int number) {
    const FixedText<8> code(code8);
    if (number >= 1 && number <= 199)
        Write_Layout(Report, "(/,/,'Tovak ended prematurely due to input error number ',A)", code);
    else
        Write_Layout(Report, "(/,/,'Tovak ended prematurely due to runtime error number ',A)", code);
    if (number == 125)
        Write_Layout(Report,
                     "(/,'**** Input Data Error No. 25 ****',/,/,'Length of input file is 0 bytes.  No analysis can be "
                     "performed.')");
    RunStatus.i_Error_Status = number;
}

void Stop_With_File_Error(int n, std::string_view text) {
    Write_Layout(StdErr, "(/,/,'**** Runtime Error No. ',I0,' ****',/,/,A)", n, text);
    if (Channel_Is_Open(Message)) Write_Layout(Message, "(/,/,'**** Runtime Error No. ',I0,' ****',/,/,A)", n, text);
    Stop_With_Error_Code("RUN000" + std::to_string(n), 200 + n);
}

void Stop_Output_Not_Opened(std::string_view path) {
    const std::string p(path);
    Stop_With_File_Error(46, (Is_Refused_Output(p) ? std::string("The output file is ") + kRefusedOutputKinds + ": "
                                                   : std::string("The output file cannot be created: ")) +
                                 p);
}

}  // namespace tovak
