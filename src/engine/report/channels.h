/*
** Channels: the run's files, by the numbers the program gives them.
**
**   5 the input data file (read), 6 the report, 7 the plot file,
**   8 the run-message file, 3 the moment-versus-EI report file being
**   written; StdErr is the standard error stream.
**
** Output channels keep the line being assembled: a write may leave its line
** open so that the next write continues it, and the line reaches the file
** only when it is ended. Nothing is ever written to a channel that is not
** open: such writes are dropped (messages meant for a channel that is not yet
** open are sent to StdErr by their writers instead).
*/
#ifndef TOVAK_ENGINE_REPORT_CHANNELS_H
#define TOVAK_ENGINE_REPORT_CHANNELS_H

#include <cstdio>
#include <string>
#include <string_view>

namespace tovak {

enum Channel : int { StdErr = 0, MEIReport = 3, InputFile = 5, Report = 6, Plot = 7, Message = 8 };

// Creates or replaces the file and connects it to an output channel.
bool Open_Output_Channel(Channel ch, const std::string& path);
// Opens an existing file for reading on the input channel; a UTF-8
// byte-order mark at its start is skipped.
bool Open_Input_Channel(const std::string& path);
// Ends an open line, then closes the file. Closing a closed channel does
// nothing. False when anything written to the file since it was opened failed
// to reach it (a full disk, a device that refuses writes).
bool Close_Channel(Channel ch);
// Pushes what is buffered to the file; false as Close_Channel.
bool Flush_Channel(Channel ch);
// The path the channel was last opened on.
const std::string& Channel_Path(Channel ch);
// Lines written to the file since it was opened (or the report restarted).
long long Channel_Lines_Written(Channel ch);
bool Channel_Is_Open(Channel ch);
// Closes every file without ending its open line and forgets every line being
// assembled, the standard error stream's included: the channels as they are
// when the engine is loaded. For a fresh start of a harness that runs many
// analyses in one process; a run never calls it.
void Reset_Channels();
// Discards everything written to the report so far (the file is truncated).
bool Restart_Report();

// Reads the next line of the input channel without its line end. False at the
// end of the file or when the channel is not open.
bool Read_Input_Line(std::string& line);

// Reads the next line of an open file without its line end ("\n", and a
// "\r" before it). False at the end of the file, as std::getline: a last
// line without a line end is still a line.
bool Read_Text_Line(std::FILE* file, std::string& line);

// The line being assembled on an output channel (empty when none is open),
// and whether one is open. Used by the layout writer.
std::string& Open_Line_Buffer(Channel ch);
bool Line_Is_Open(Channel ch);
void Mark_Line_Open(Channel ch);
// Ends the line being assembled; when none is open, writes an empty line.
void End_Line(Channel ch);

// Writes a whole line (continuing an open one).
void Write_Line(Channel ch, std::string_view text);

}  // namespace tovak

#endif
