/*
** The echo of the whole input to the report, with the checks that need the
** complete data set.
*/
#ifndef TOVAK_ECHO_ECHO_INPUT_DATA_H
#define TOVAK_ECHO_ECHO_INPUT_DATA_H

namespace tovak {

void Echo_Input_Data();

}  // namespace tovak

#endif
