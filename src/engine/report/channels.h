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

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace tovak {

enum Channel : int { StdErr = 0, MEIReport = 3, InputFile = 5, Report = 6, Plot = 7, Message = 8 };

// Creates or replaces the file and connects it to an output channel. False
// when it cannot be opened for writing without waiting (a FIFO without a
// reader), when it is of a kind no output may be (Is_Refused_Output), and
// when another channel has that file open (by whatever name): it is then
// neither written nor cut. The open never blocks; a regular file, /dev/null
// or /dev/full is then written as any file.
bool Open_Output_Channel(Channel ch, const std::string& path);

// Whether the path names (after its symbolic links) an existing file that no
// output may be: a FIFO, whose bytes go to whoever reads it and are no file a
// host can read back (and whose writer waits for a reader, or for the reader
// to take them), a socket, a block device (a disk), or a character device
// other than the null and full devices (a terminal, whose writer can wait
// for ever). kRefusedOutputKinds names them in the messages.
bool Is_Refused_Output(const std::string& path);
inline constexpr const char* kRefusedOutputKinds = "a FIFO, a socket or a device other than /dev/null and /dev/full";

// One file, whatever names reach it: its device and inode. `known` is false
// when there is no file to ask (a channel not open, a path naming nothing).
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool known = false;
    bool Same_As(const FileIdentity& other) const {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

// What opening a file for reading found.
enum class ReadOpen { Opened, CannotOpen, NotRegular };
// A file opened for reading, with what the status of its open descriptor
// told: the file's identity and its size in bytes when it was opened.
struct OpenedFile {
    std::FILE* file = nullptr;
    FileIdentity identity;
    long long size = 0;
};
// Opens an existing regular file for reading; `opened` is set only when the
// result is Opened. A directory cannot be opened; a FIFO, a device or a socket
// is NotRegular, found without blocking (a FIFO without a writer would hold
// an open for reading forever, a device such as /dev/zero never ends). The
// stream reads through `buffer`, which must outlive it, and through a buffer
// of its own when `buffer` is empty.
ReadOpen Open_Regular_File(const std::string& path, std::span<char> buffer, OpenedFile& opened);
// Opens an existing regular file for reading on the input channel (as
// Open_Regular_File); a UTF-8 byte-order mark at its start is skipped.
ReadOpen Open_Input_Channel(const std::string& path);
// Skips a UTF-8 byte-order mark that an editor put before the first line of
// a file just opened for reading: it is no text of the line. Without one the
// file is read from its start.
void Skip_Byte_Order_Mark(std::FILE* file);

// The identity of the file open on the channel, and its size in bytes when
// the channel opened it (-1 when the channel is not open).
FileIdentity Channel_File_Identity(Channel ch);
long long Channel_Size_At_Open(Channel ch);
// What one status look-up of a path tells (after its symbolic links): the
// identity of the file it names, and whether that file is of a kind no
// output may be (Is_Refused_Output).
struct PathStatus {
    FileIdentity identity;
    bool refused_output = false;
};
PathStatus Path_Status(const std::string& path);
// The identity of the file a path names (after its symbolic links).
FileIdentity Path_File_Identity(const std::string& path);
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

// The longest line a run file may hold, far above any line the formats
// write: a bound on the memory a file without line ends (or a file that never
// ends) can take.
inline constexpr std::size_t kLongestTextLine = std::size_t{1} << 20;

// What reading a line found: a line, the end of the file, or a line longer
// than kLongestTextLine (`line` then holds its first kLongestTextLine
// characters and the rest is left unread).
enum class LineRead { Line, End, TooLong };

// Reads the next line of the input channel without its line end. End at the
// end of the file or when the channel is not open.
LineRead Read_Input_Line(std::string& line);
// Reads the next line of an open file without its line end: "\n", "\r\n"
// or a lone "\r" (a file saved with CR-only line ends). End at the end of
// the file, as std::getline: a last line without a line end is still a line.
LineRead Read_Text_Line(std::FILE* file, std::string& line);

// The line being assembled on an output channel (empty when none is open),
// and whether one is open. Used by the layout writer.
std::string& Open_Line_Buffer(Channel ch);
bool Line_Is_Open(Channel ch);
void Mark_Line_Open(Channel ch);
// Ends the line being assembled; when none is open, writes an empty line.
void End_Line(Channel ch);
// Appends the text to the line being assembled and leaves it open, on an
// output channel whose file is open; does nothing otherwise.
void Append_To_Line(Channel ch, std::string_view text);

// Room for a whole line of at most `most` characters straight in the
// channel's buffer: its address, when the channel writes a file, no line is
// open on it and the buffer holds the line and its end as it stands (the
// line then goes out in the very writes it would have gone out in through
// End_Line); null otherwise. The line is there once End_Line_In_Room ends
// it; a line never ended leaves nothing.
char* Line_Room(Channel ch, std::size_t most);
// Ends the line of `size` characters written at Line_Room's address.
void End_Line_In_Room(Channel ch, std::size_t size);

// Writes a whole line (continuing an open one).
void Write_Line(Channel ch, std::string_view text);

}  // namespace tovak

#endif
