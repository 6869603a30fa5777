/*
** Run-time error 60 from the fields the net noted.
*/
#include "engine/non_finite_stop.h"

#include <string>

#include "engine/error_stop.h"
#include "engine/model/non_finite_fields.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

// Turns the first field noted in the shared record, with the count of them, into one error block
// written to two channels, then stops the run with a code. The channel number kept in the record
// is worded here for that block.
const char* File_Role(int ch) {
    switch (ch) {
        case Report: return "report file";
        case Plot: return "plot output file";
        case Message: return "runtime message file";
        case MEIReport: return "moment versus EI report file";
        default: return "output file";
    }
}

}  // namespace

void Stop_On_Non_Finite_Field() {
    const NonFiniteFieldsRecord& r = NonFiniteFields;
    // An error already set stands: this block neither follows it nor replaces its code.
    if (r.i_Field_Count == 0 || RunStatus.i_Error_Status > 0) return;
    const std::string file = std::string(File_Role(r.i_First_Channel)) + " " + std::string(r.FirstFileName.trimmed());
    const char* what = r.b_First_Starred
                           ? "'Problem:  A computed value too large for its field (asterisks) was written to the',/,"
                           : "'Problem:  A computed value that is not a number or is infinite was written to the',/,";
    // The A and the four I0 take the arguments below in order: file, line, first column, last
    // column, count.
    const std::string layout = std::string("(/,/,'**** Runtime Error No. 60 ****',/,/,") + what +
                               "'          ',A,', line ',I0,', columns ',I0,' to ',I0,'.',/,"
                               "'          Number of such values written by this run: ',I0,/,/,"
                               "'Solution: Check the input data for values far outside their physical range',/,"
                               "'          (dimensions, strengths, moduli, loads); no result of this run is sound.',/)";
    // The last column is inclusive: a field 10 wide from column 21 ends at 30.
    for (Channel ch : {Report, Message})
        Write_Layout(ch, layout,
                     file, r.i_First_Line, r.i_First_Column, r.i_First_Column + r.i_First_Width - 1, r.i_Field_Count);
    // The code passed is 200 + 60 = 260.
    Stop_With_Error_Code("RUN00060", 200 + kRunErrorNonFiniteField);
}

}  // namespace tovak
