/*
** Channels: files of the run and the per-channel open line.
*/
#include "engine/report/channels.h"

#include <array>
#include <cassert>
#include <cstdio>

namespace tovak {
namespace {

struct ChannelState {
    std::FILE* file = nullptr;
    std::string path;
    std::string line;
    bool line_open = false;
    bool failed = false;  // a write, flush or reopening of the file failed
    long long lines = 0;  // lines written to the file since it was opened
};

std::array<ChannelState, 9> g_channels;

ChannelState& State(Channel ch) {
    assert(ch >= 0 && ch < static_cast<int>(g_channels.size()));
    return g_channels[static_cast<std::size_t>(ch)];
}

bool Writable(Channel ch) { return ch == StdErr || (ch != InputFile && State(ch).file != nullptr); }

void Emit(Channel ch, std::string_view text) {
    std::FILE* f = ch == StdErr ? stderr : State(ch).file;
    if (f == nullptr) return;
    ++State(ch).lines;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fputc('\n', f) != EOF;
    if (!written && ch != StdErr) State(ch).failed = true;
}

}  // namespace

bool Open_Output_Channel(Channel ch, const std::string& path) {
    assert(ch == Report || ch == Plot || ch == Message || ch == MEIReport);
    Close_Channel(ch);
    ChannelState& s = State(ch);
    s.file = std::fopen(path.c_str(), "w");
    s.path = path;
    s.line.clear();
    s.line_open = false;
    s.failed = false;
    s.lines = 0;
    return s.file != nullptr;
}

bool Open_Input_Channel(const std::string& path) {
    Close_Channel(InputFile);
    ChannelState& s = State(InputFile);
    s.file = std::fopen(path.c_str(), "r");
    s.path = path;
    s.failed = false;
    if (s.file == nullptr) return false;
    // A byte-order mark that an editor put before the first line is not text.
    unsigned char mark[3] = {0, 0, 0};
    const std::size_t n = std::fread(mark, 1, 3, s.file);
    if (!(n == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)) std::rewind(s.file);
    return true;
}

bool Close_Channel(Channel ch) {
    if (ch == StdErr) return true;
    ChannelState& s = State(ch);
    if (s.file == nullptr) return !s.failed;
    if (s.line_open) End_Line(ch);
    if (std::ferror(s.file) != 0) s.failed = true;
    if (std::fclose(s.file) != 0 && ch != InputFile) s.failed = true;
    s.file = nullptr;
    s.line.clear();
    s.line_open = false;
    return !s.failed;
}

bool Flush_Channel(Channel ch) {
    if (ch == StdErr || ch == InputFile) return true;
    ChannelState& s = State(ch);
    if (s.file != nullptr && (std::fflush(s.file) != 0 || std::ferror(s.file) != 0)) s.failed = true;
    return !s.failed;
}

const std::string& Channel_Path(Channel ch) { return State(ch).path; }

long long Channel_Lines_Written(Channel ch) { return State(ch).lines; }

void Reset_Channels() {
    for (ChannelState& s : g_channels) {
        if (s.file != nullptr) std::fclose(s.file);
        s = ChannelState{};
    }
}

bool Channel_Is_Open(Channel ch) { return ch == StdErr || State(ch).file != nullptr; }

bool Restart_Report() {
    ChannelState& s = State(Report);
    if (s.file == nullptr) return false;
    s.line.clear();
    s.line_open = false;
    s.lines = 0;
    s.file = std::freopen(s.path.c_str(), "w", s.file);
    if (s.file == nullptr) s.failed = true;
    return s.file != nullptr;
}

bool Read_Input_Line(std::string& line) {
    line.clear();
    std::FILE* f = State(InputFile).file;
    if (f == nullptr) return false;
    int c = std::fgetc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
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

void Write_Line(Channel ch, std::string_view text) {
    if (!Writable(ch)) return;
    State(ch).line.append(text);
    End_Line(ch);
}

}  // namespace tovak
