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
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputc('\n', f);
}

}  // namespace

bool Open_Output_Channel(Channel ch, const std::string& path) {
    assert(ch == Report || ch == Plot || ch == Message);
    Close_Channel(ch);
    ChannelState& s = State(ch);
    s.file = std::fopen(path.c_str(), "w");
    s.path = path;
    s.line.clear();
    s.line_open = false;
    return s.file != nullptr;
}

bool Open_Input_Channel(const std::string& path) {
    Close_Channel(InputFile);
    ChannelState& s = State(InputFile);
    s.file = std::fopen(path.c_str(), "r");
    s.path = path;
    return s.file != nullptr;
}

void Close_Channel(Channel ch) {
    if (ch == StdErr) return;
    ChannelState& s = State(ch);
    if (s.file == nullptr) return;
    if (s.line_open) End_Line(ch);
    std::fclose(s.file);
    s.file = nullptr;
    s.line.clear();
    s.line_open = false;
}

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
    s.file = std::freopen(s.path.c_str(), "w", s.file);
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
