/*
** Channels: files of the run and the per-channel open line.
**
** The output files are written through a buffer of their own, large enough
** that a report goes out in a few write calls. What matters for the error
** rules is only whether every byte reached the file, which is known at the
** latest when the channel is flushed or closed.
**
** A file that already exists (an earlier call's, when a host runs the
** same files again) is not emptied when it is opened, so a run stopped
** before a file's first bytes go out leaves it as the earlier call left it.
** Just before those bytes are written it is cut to its first byte, which
** the first of them replaces, and it grows from there. No file is written
** over in place: a write may stop anywhere (a file-size limit or a quota,
** a full disk, a signal that ends the process), and a file written over
** would then hold new bytes followed by old ones. So at any moment the
** file holds a beginning of either its previous contents or its new ones,
** and a closed channel leaves exactly the bytes written since it was
** opened.
*/
#include "engine/report/channels.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovak {
namespace {

// Bytes an output file collects before they are written: the report of a
// typical run goes out in two writes, its plot file in two. A fresh process
// pays a page fault for every 4 KB a buffer fills, but a smaller buffer
// sends a file out in more writes.
constexpr std::size_t kOutputBufferSize = 64 * 1024;
constexpr int kOutputChannels = 4;  // report, plot, run messages, moment-versus-EI report
// The input data file's buffer: a typical input is read in one read call.
constexpr std::size_t kInputBufferSize = 64 * 1024;

struct ChannelState {
    int fd = -1;                // an output file
    std::FILE* file = nullptr;  // the input data file
    std::string path;
    std::string line;
    bool line_open = false;
    bool failed = false;        // a write or the closing of the file failed
    bool reached_file = false;  // bytes were written to the file since it was opened
    bool regular = false;       // a regular file, which can be cut to a length
    long long old_length = 0;   // bytes not written by this channel the file may hold
    bool cut = false;           // cut for its first bytes since it was opened
    std::size_t buffered = 0;   // bytes waiting in the channel's buffer
    long long lines = 0;        // lines written to the file since it was opened
    FileIdentity identity;      // of the open file
    long long size_at_open = -1;  // bytes the file held when it was opened
};

// The channels and the output buffers live in zero-filled static storage
// built on first use: nothing of them is written when the engine is loaded.
// Inlined: every write goes through it, and its guard is one test.
[[gnu::always_inline]] inline std::array<ChannelState, 9>& Channels() {
    static std::array<ChannelState, 9> channels;
    return channels;
}

char g_output_buffers[kOutputChannels][kOutputBufferSize];
char g_input_buffer[kInputBufferSize];

[[gnu::always_inline]] inline ChannelState& State(Channel ch) {
    assert(ch >= 0 && ch < 9);
    return Channels()[static_cast<std::size_t>(ch)];
}

char* Output_Buffer(Channel ch) {
    switch (ch) {
        case Report: return g_output_buffers[0];
        case Plot: return g_output_buffers[1];
        case Message: return g_output_buffers[2];
        default: assert(ch == MEIReport); return g_output_buffers[3];
    }
}

bool Is_Output(Channel ch) { return ch == Report || ch == Plot || ch == Message || ch == MEIReport; }

bool Writable(Channel ch) { return ch == StdErr || (Is_Output(ch) && State(ch).fd >= 0); }

// Cuts the channel's file to `length` bytes; a failure fails the channel.
bool Cut_File(ChannelState& s, off_t length) {
    int r;
    do r = ::ftruncate(s.fd, length);
    while (r != 0 && errno == EINTR);
    if (r != 0) s.failed = true;
    return r == 0;
}

// Writes what the channel's buffer holds; `closing` when the channel is
// closed after it. After a failure nothing more is written: the file can no
// longer be whole.
void Drain(Channel ch, bool closing) {
    ChannelState& s = State(ch);
    const char* bytes = Output_Buffer(ch);
    // Before the first bytes go out, the old ones go, all but the first:
    // the first write begins on it, so once that write has put anything in
    // the file the file holds new bytes only, wherever it stops. Cutting to
    // length zero would do as well, but it makes ext4 write the file back to
    // the disk when it is closed, which costs a repeated call more than its
    // writes do. A file closed with nothing written is emptied; one that
    // held nothing when it was opened has nothing to cut.
    bool one_old_byte = false;  // the cut kept the first old byte
    if (!s.cut && !s.failed && (s.buffered > 0 || closing)) {
        s.cut = true;
        if (s.regular && s.old_length > 0) one_old_byte = Cut_File(s, s.buffered > 0 ? 1 : 0) && s.buffered > 0;
    }
    std::size_t done = 0;
    while (done < s.buffered && !s.failed) {
        const ssize_t n = ::write(s.fd, bytes + done, s.buffered - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            s.failed = true;
            break;
        }
        done += static_cast<std::size_t>(n);
        s.reached_file = true;
    }
    // A first write that put nothing in the file leaves no old byte there.
    if (one_old_byte && done == 0) Cut_File(s, 0);
    s.buffered = 0;
}

void Put(Channel ch, std::string_view text) {
    ChannelState& s = State(ch);
    char* buffer = Output_Buffer(ch);
    while (!text.empty()) {
        if (s.buffered == kOutputBufferSize) Drain(ch, false);
        const std::size_t n = std::min(text.size(), kOutputBufferSize - s.buffered);
        std::memcpy(buffer + s.buffered, text.data(), n);
        s.buffered += n;
        text.remove_prefix(n);
    }
}

void Emit(Channel ch, std::string_view text) {
    if (ch == StdErr) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    ChannelState& s = State(ch);
    if (s.fd < 0) return;
    ++s.lines;
    // A line and its end in one copy when the buffer holds both.
    if (text.size() < kOutputBufferSize - s.buffered) {
        char* at = Output_Buffer(ch) + s.buffered;
        // An empty line may come as a view with no address, which memcpy
        // takes nowhere, not even for no bytes.
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\n';
        s.buffered += text.size() + 1;
        return;
    }
    Put(ch, text);
    Put(ch, "\n");
}

FileIdentity Identity_Of(const struct stat& st) {
    FileIdentity id;
    id.device = static_cast<unsigned long long>(st.st_dev);
    id.inode = static_cast<unsigned long long>(st.st_ino);
    id.known = true;
    return id;
}

// A character device is written only where no write can wait and nothing
// reaches a reader: the null device, which takes every byte, and the full
// device, which refuses every one as a full disk does (a host, and the tests,
// tell the run's handling of a file written short by it). A terminal (a
// pseudo-terminal master nobody reads takes a few kilobytes and then holds
// the write for ever), a serial line, a tape or a memory device is no file
// the host can read back. Devices are told by their numbers, whatever the
// name that reaches them.
bool Is_Kept_Character_Device(dev_t device) {
    for (const char* kept : {"/dev/null", "/dev/full"}) {
        struct stat st {};
        if (::stat(kept, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device) return true;
    }
    return false;
}

bool Is_Refused_Kind(const struct stat& st) {
    if (S_ISCHR(st.st_mode)) return !Is_Kept_Character_Device(st.st_rdev);
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISBLK(st.st_mode);
}

// Makes the reads or writes of a descriptor opened with O_NONBLOCK wait
// again. O_NONBLOCK is the only file status flag the opens here set, so the
// flags are set to none without looking them up first (F_SETFL keeps the
// access mode whatever it is given).
void Clear_Nonblocking(int fd, int opened_with) { ::fcntl(fd, F_SETFL, opened_with & O_ACCMODE); }

// Opens the file for writing from its start, creating it if it is not
// there; its previous contents go when its first bytes are written (Drain).
// The open does not wait: a FIFO without a reader fails at once (ENXIO), one
// with a reader is told by its kind and closed unwritten, as are a socket, a
// block device and a character device other than the null and full devices.
// What is kept is written with blocking writes, as before.
int Open_File(const std::string& path, ChannelState& s) {
    s.regular = false;
    s.identity = {};
    s.size_at_open = -1;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
    int fd;
    do fd = ::open(path.c_str(), kFlags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || Is_Refused_Kind(st)) {
        ::close(fd);
        return -1;
    }
    Clear_Nonblocking(fd, kFlags);
    s.regular = S_ISREG(st.st_mode);
    s.identity = Identity_Of(st);
    s.size_at_open = static_cast<long long>(st.st_size);
    return fd;
}

// Whether a channel other than `ch` has the file open.
bool Open_On_Another_Channel(Channel ch, const FileIdentity& identity) {
    for (Channel other : {InputFile, Report, Plot, Message, MEIReport})
        if (other != ch && Channel_File_Identity(other).Same_As(identity)) return true;
    return false;
}

}  // namespace

bool Open_Output_Channel(Channel ch, const std::string& path) {
    assert(Is_Output(ch));
    Close_Channel(ch);
    ChannelState& s = State(ch);
    s.fd = Open_File(path, s);
    // Two channels on one file would write over each other, whatever names
    // reach it (a symbolic link to a file not yet created, a hard link). The
    // file is left as it was: nothing was written and it was not cut.
    if (s.fd >= 0 && Open_On_Another_Channel(ch, s.identity)) {
        ::close(s.fd);
        s.fd = -1;
        s.identity = {};
    }
    s.path = path;
    s.line.clear();
    s.line_open = false;
    s.failed = false;
    s.reached_file = false;
    s.old_length = s.size_at_open > 0 ? s.size_at_open : 0;
    s.cut = false;
    s.buffered = 0;
    s.lines = 0;
    return s.fd >= 0;
}

ReadOpen Open_Regular_File(const std::string& path, std::span<char> buffer, OpenedFile& opened) {
    opened = {};
    // Opening without blocking returns at once for a FIFO without a writer;
    // the kind of the file is known before anything is read from it.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    int fd;
    do fd = ::open(path.c_str(), kFlags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return ReadOpen::CannotOpen;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool directory = S_ISDIR(st.st_mode);
        ::close(fd);
        return directory ? ReadOpen::CannotOpen : ReadOpen::NotRegular;
    }
    Clear_Nonblocking(fd, kFlags);
    std::FILE* file = ::fdopen(fd, "r");
    if (file == nullptr) {
        ::close(fd);
        return ReadOpen::CannotOpen;
    }
    // A buffer given before the first read spares the stream a status
    // look-up of its own to size one.
    if (!buffer.empty()) std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    opened.file = file;
    opened.identity = Identity_Of(st);
    opened.size = static_cast<long long>(st.st_size);
    return ReadOpen::Opened;
}

ReadOpen Open_Input_Channel(const std::string& path) {
    Close_Channel(InputFile);
    ChannelState& s = State(InputFile);
    s.path = path;
    s.failed = false;
    s.lines = 0;
    OpenedFile opened;
    const ReadOpen result = Open_Regular_File(path, g_input_buffer, opened);
    if (result != ReadOpen::Opened) return result;
    s.file = opened.file;
    s.identity = opened.identity;
    s.size_at_open = opened.size;
    Skip_Byte_Order_Mark(s.file);
    return ReadOpen::Opened;
}

void Skip_Byte_Order_Mark(std::FILE* file) {
    // The first byte alone tells a file without a mark, nearly every file:
    // it goes back into the stream's buffer, with no read of the file again.
    const int first = std::fgetc(file);
    if (first != 0xEF && first != EOF) {
        std::ungetc(first, file);
        return;
    }
    if (first == 0xEF && std::fgetc(file) == 0xBB && std::fgetc(file) == 0xBF) return;
    std::rewind(file);
}

FileIdentity Channel_File_Identity(Channel ch) {
    if (ch == StdErr || !Channel_Is_Open(ch)) return {};
    return State(ch).identity;
}

long long Channel_Size_At_Open(Channel ch) {
    if (ch == StdErr || !Channel_Is_Open(ch)) return -1;
    return State(ch).size_at_open;
}

PathStatus Path_Status(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {Identity_Of(st), Is_Refused_Kind(st)};
}

bool Is_Refused_Output(const std::string& path) { return Path_Status(path).refused_output; }

FileIdentity Path_File_Identity(const std::string& path) { return Path_Status(path).identity; }

bool Close_Channel(Channel ch) {
    if (ch == StdErr) return true;
    ChannelState& s = State(ch);
    if (ch == InputFile) {
        if (s.file == nullptr) return !s.failed;
        if (std::ferror(s.file) != 0) s.failed = true;
        std::fclose(s.file);
        s.file = nullptr;
        return !s.failed;
    }
    if (s.fd < 0) return !s.failed;
    if (s.line_open) End_Line(ch);
    Drain(ch, true);
    if (::close(s.fd) != 0 && errno != EINTR) s.failed = true;
    s.fd = -1;
    s.line.clear();
    s.line_open = false;
    return !s.failed;
}

bool Flush_Channel(Channel ch) {
    if (!Is_Output(ch)) return true;
    ChannelState& s = State(ch);
    if (s.fd >= 0) Drain(ch, false);
    return !s.failed;
}

const std::string& Channel_Path(Channel ch) { return State(ch).path; }

long long Channel_Lines_Written(Channel ch) { return State(ch).lines; }

void Reset_Channels() {
    for (int ch = 0; ch < 9; ++ch) {
        ChannelState& s = State(static_cast<Channel>(ch));
        // What was written reaches the file; only the open line is dropped.
        if (s.fd >= 0) {
            Drain(static_cast<Channel>(ch), true);
            ::close(s.fd);
        }
        if (s.file != nullptr) std::fclose(s.file);
        s = ChannelState{};
    }
}

bool Channel_Is_Open(Channel ch) { return ch == StdErr || State(ch).fd >= 0 || State(ch).file != nullptr; }

bool Restart_Report() {
    ChannelState& s = State(Report);
    if (s.fd < 0) return false;
    s.line.clear();
    s.line_open = false;
    s.buffered = 0;
    s.lines = 0;
    // Only bytes that already reached the file need the file begun anew: it
    // is written from its start again, cut before the next bytes go out.
    // What went into a pipe or a device cannot be taken back.
    if (s.reached_file && s.regular) {
        const off_t length = ::lseek(s.fd, 0, SEEK_END);
        if (length < 0 || ::lseek(s.fd, 0, SEEK_SET) != 0) s.failed = true;
        s.old_length = length > 0 ? static_cast<long long>(length) : 0;
        s.cut = false;
        s.reached_file = false;
    }
    return s.fd >= 0;
}

LineRead Read_Text_Line(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) return LineRead::End;
    while (c != EOF && c != '\n' && c != '\r') {
        if (line.size() == kLongestTextLine) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    // A CR ends the line, with the LF after it where there is one: the same
    // lines from a file saved with LF, CRLF or CR-only line ends.
    if (c == '\r') {
        const int next = std::fgetc(file);
        if (next != '\n' && next != EOF) std::ungetc(next, file);
    }
    return LineRead::Line;
}

LineRead Read_Input_Line(std::string& line) {
    std::FILE* f = State(InputFile).file;
    if (f == nullptr) {
        line.clear();
        return LineRead::End;
    }
    return Read_Text_Line(f, line);
}

std::string& Open_Line_Buffer(Channel ch) { return State(ch).line; }

bool Line_Is_Open(Channel ch) { return State(ch).line_open; }

void Mark_Line_Open(Channel ch) {
    if (Writable(ch)) State(ch).line_open = true;
}

void End_Line(Channel ch) {
    ChannelState& s = State(ch);
    if (Writable(ch)) Emit(ch, s.line);
    s.line.clear();
    s.line_open = false;
}

void Append_To_Line(Channel ch, std::string_view text) {
    if (!Is_Output(ch)) return;
    ChannelState& s = State(ch);
    if (s.fd < 0) return;
    s.line.append(text);
    s.line_open = true;
}

char* Line_Room(Channel ch, std::size_t most) {
    if (!Is_Output(ch)) return nullptr;
    ChannelState& s = State(ch);
    // The condition of Emit's single copy, for the longest line.
    if (s.fd < 0 || s.line_open || most >= kOutputBufferSize - s.buffered) return nullptr;
    return Output_Buffer(ch) + s.buffered;
}

void End_Line_In_Room(Channel ch, std::size_t size) {
    ChannelState& s = State(ch);
    assert(Is_Output(ch) && s.fd >= 0 && !s.line_open && size < kOutputBufferSize - s.buffered);
    Output_Buffer(ch)[s.buffered + size] = '\n';
    s.buffered += size + 1;
    ++s.lines;
}

void Write_Line(Channel ch, std::string_view text) {
    if (!Writable(ch)) return;
    ChannelState& s = State(ch);
    if (!s.line.empty()) {
        s.line.append(text);
        End_Line(ch);
        return;
    }
    // Nothing begun on the line: the text goes out as it stands.
    Emit(ch, text);
    s.line_open = false;
}

}  // namespace tovak
