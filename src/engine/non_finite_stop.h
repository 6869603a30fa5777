/*
** Run-time error 60: a run that wrote a number that is not finite (or a
** number of a file a host reads as asterisks) has no sound result. The net
** (engine/report/non_finite_net.h) notes such fields as they are written;
** this stop reads it at the end of a run.
*/
#ifndef TOVAK_ENGINE_NON_FINITE_STOP_H
#define TOVAK_ENGINE_NON_FINITE_STOP_H

namespace tovak {

inline constexpr int kRunErrorNonFiniteField = 60;

// Run-time error 60 when a field was noted and the run has no error; the
// block, naming the first field noted and the count, goes to the report and
// the run-message file.
void Stop_On_Non_Finite_Field();

}  // namespace tovak

#endif
