/*
** The echo of the whole input to the report, with the checks that need the
** complete data set.
*/
#ifndef TOVAK_ECHO_ECHO_INPUT_DATA_H
#define TOVAK_ECHO_ECHO_INPUT_DATA_H

namespace tovak {

// Called once per run, after the date block and before the conversion of
// US input: writes the echo to the report and its progress lines to the
// run-message file, makes the layer tops contiguous, resets a tolerance of
// zero or less, completes the user-entered EI curves, and stops the run with
// the input-data error of the first check that fails (the caller tests
// Error_Stop()).
void Echo_Input_Data();

}  // namespace tovak

#endif
