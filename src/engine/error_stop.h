/*
** The stop routine and the message blocks every detecting routine shares.
**
** Stop protocol: the routine that detects an error writes its message block,
** calls Stop_With_Error_Code (or sets i_Error_Status itself where that is the
** rule), and returns at once; every caller tests Error_Stop() after each call
** that can fail and returns in turn, so the run unwinds to LGO.
*/
#ifndef TOVAK_ENGINE_ERROR_STOP_H
#define TOVAK_ENGINE_ERROR_STOP_H

#include <string_view>

namespace tovak {

// Writes the closing line of the stop to the report ("input error" for
// numbers 1 .. 199, "runtime error" for any other), and for 125 the
// zero-length block; then records the number. Never ends the process.
void Stop_With_Error_Code(std::string_view code8, int number);

// Run-time errors 46 and 47: a run file that cannot be opened or written.
// The message goes to the standard error stream, and to the run-message file
// once it is open; then the stop.
void Stop_With_File_Error(int n, std::string_view text);

// Run-time error 46 of an output file that is not opened: "The output file is
// a FIFO, a socket or a device other than /dev/null and /dev/full: PATH"
// where the path names one (see Is_Refused_Output), "The output file cannot
// be created: PATH" otherwise.
void Stop_Output_Not_Opened(std::string_view path);

// Run-time error 57: pile section `section` is a concrete section (bars or
// strands) in general units, which its laws and catalogue do not cover.
void Stop_Concrete_In_General_Units(int section);

}  // namespace tovak

#endif
