/*
** Where the reading of the input data file is, for the blocks of its errors.
*/
#include "input/reading_context.h"

#include "engine/model/keyword_lines.h"
#include "input/keywords.h"

namespace tovak {
namespace {

int g_line_number = 0;
// Built on first use: nothing runs for it when the engine is loaded.
std::string& Last_Line() {
    static std::string line;
    return line;
}

CountedEntries* g_entries = nullptr;    // the innermost counted list being read
ReadFor* g_read = nullptr;              // what the innermost named reads are for

// Built on first use: nothing runs for it when the engine is loaded.
PreviousRead& Kept_Previous_Read() {
    static PreviousRead read;
    return read;
}

}  // namespace

int Input_Line_Number() { return g_line_number; }

const std::string& Last_Input_Line() { return Last_Line(); }

void Start_Reading_Context() {
    g_line_number = 0;
    Last_Line().clear();
    Kept_Previous_Read() = PreviousRead{};
}

void Count_Input_Line(std::string_view text) {
    ++g_line_number;
    Last_Line() = text;
}

void Forget_Previous_Read() { Kept_Previous_Read() = PreviousRead{}; }

std::string_view Section_Keyword_Being_Read() {
    const int k = KeywordLines.i_Last_Keyword;
    return k == 0 || k == kEndKeyword ? std::string_view() : Keyword_Text(static_cast<InputKeyword>(k));
}

ReadFor::ReadFor(std::string_view name, std::span<const std::string_view> values, std::string_view remedy)
    : name_(name), values_(values), remedy_(remedy), outer_(g_read) {
    g_read = this;
}

ReadFor::~ReadFor() { g_read = outer_; }

const ReadFor* Read_Being_Made() { return g_read; }

CountedEntries::CountedEntries(std::string_view entry, int count)
    : entry_(entry), count_(count), outer_(g_entries) {
    g_entries = this;
}

CountedEntries::~CountedEntries() { g_entries = outer_; }

const CountedEntries* Entries_Being_Read() { return g_entries; }

void Remember_Read(int first_line, int values, std::span<const std::string> taken_on_last_line) {
    PreviousRead& p = Kept_Previous_Read();
    p.first_line = first_line;
    p.last_line = g_line_number;
    p.values = values;
    p.taken_on_last_line.assign(taken_on_last_line.begin(), taken_on_last_line.end());
    p.entry = g_entries != nullptr ? std::string(g_entries->entry()) + " " + std::to_string(g_entries->reading())
                                   : std::string();
}

const PreviousRead& Previous_Read() { return Kept_Previous_Read(); }

}  // namespace tovak
