/*
** Line primitives of the input data file reader, where the reading is, and
** the blocks of the errors they find (errors 80 and 81).
*/
#include "input/input_lines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/error_stop.h"
#include "engine/input_errors.h"
#include "engine/model/fixed_text.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/keywords.h"

namespace tovak {
namespace {

int g_line_number = 0;
// Built on first use: nothing runs for it when the engine is loaded.
std::string& Last_Line() {
    static std::string line;
    return line;
}
// What the cut at kInputLineLength did to the last line read: removed text
// that was not blank, and split an item in two.
bool g_cut_lost_text = false;
bool g_cut_inside_item = false;

bool Is_Separator(char c) { return c == ' ' || c == ',' || c == '\t'; }

// Splits a line into its items; a quoted item keeps its blanks.
std::vector<std::string> Items_Of(std::string_view line) {
    std::vector<std::string> items;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && Is_Separator(line[p])) ++p;
        if (p >= line.size()) break;
        if (line[p] == '\'' || line[p] == '"') {
            const char q = line[p++];
            std::string item;
            while (p < line.size() && line[p] != q) item.push_back(line[p++]);
            if (p < line.size()) ++p;
            items.push_back(item);
            continue;
        }
        std::size_t b = p;
        while (p < line.size() && !Is_Separator(line[p])) ++p;
        items.emplace_back(line.substr(b, p - b));
    }
    return items;
}

// The items of one free-format read, line after line. A value is never taken
// from a line the cut has damaged: an item split by the cut, or a value the
// read needs that lay beyond the cut, is error 80 quoting that line. Text
// beyond the cut that the read does not reach stays harmless.
class ItemCursor {
public:
    // The next item; false once the run has stopped.
    bool Next(const std::string*& item) {
        while (next_ >= items_.size()) {
            if (lost_text_) {
                Stop_Unreadable_Value("a value that ends within the first 256 characters of the line");
                return false;
            }
            std::string line;
            if (!Read_Whole_Line(line)) return false;
            items_ = Items_Of(line);
            next_ = 0;
            lost_text_ = g_cut_lost_text;
            cut_inside_item_ = g_cut_inside_item;
        }
        if (cut_inside_item_ && next_ + 1 == items_.size()) {
            Stop_Unreadable_Value("a value that ends within the first 256 characters of the line");
            return false;
        }
        item = &items_[next_++];
        if (first_line_ == 0) first_line_ = Input_Line_Number();
        return true;
    }

    // After the read: the items of its last line that no value took, those
    // its values took, and the line on which the read began.
    std::span<const std::string> Rest() const {
        return std::span<const std::string>(items_).subspan(next_);
    }
    std::span<const std::string> Taken_On_Line() const {
        return std::span<const std::string>(items_).first(next_);
    }
    int First_Line() const { return first_line_; }

private:
    std::vector<std::string> items_;
    std::size_t next_ = 0;
    bool lost_text_ = false;
    bool cut_inside_item_ = false;
    int first_line_ = 0;
};

// The read made last in the section being read: a read that went on to
// further lines took values there that a later read then misses, so the
// block of that later read says where the read before it took them from.
struct PreviousRead {
    int first_line = 0;
    int last_line = 0;
    int values = 0;
    std::string taken_on_last_line;  // as written, one blank between them
    int taken_count = 0;
    std::string entry;               // "load case 2", or empty outside a counted list
};
// Built on first use: nothing runs for it when the engine is loaded.
PreviousRead& Previous_Read() {
    static PreviousRead read;
    return read;
}

void Remember_Read(const ItemCursor& cursor, int values);

// The lines of the blocks of error 80 that say what a read that fails is read
// for, the value it fails on and the read before it (defined below).
struct FailedRead {
    std::span<const FreeValue> values;  // empty where the kinds are not known
    std::size_t failed = 0;             // 1-based position of the value, 0: none
    std::string item;                   // that value as written
    int first_line = 0;                 // where the failing read began
};
void Stop_Value_Not_Read(std::string_view what_needed, const FailedRead& read);
void Stop_Numbers_Left_Over(int values, int first_line, std::span<const std::string> taken,
                            std::span<const std::string> left, std::span<const FreeValue> kinds);

// The numbers that open what the read left on its last line: a note after
// the values begins with a word, and whatever follows that word is the
// note's. Numbers there are values the line was never read for (a decimal
// comma splits "20000,5" into two).
std::span<const std::string> Numbers_Left_Over(std::span<const std::string> rest) {
    std::size_t n = 0;
    double x = 0.0;
    while (n < rest.size() && Parse_Real(rest[n], x)) ++n;
    return rest.first(n);
}

// Error 80 when the read of `values` values (of the kinds `kinds`, empty
// where they are all reals) left numbers on its last line.
bool Nothing_Left_Over(const ItemCursor& cursor, int values, std::span<const FreeValue> kinds = {}) {
    const std::span<const std::string> left = Numbers_Left_Over(cursor.Rest());
    if (left.empty()) {
        Remember_Read(cursor, values);
        return true;
    }
    Stop_Numbers_Left_Over(values, cursor.First_Line(), cursor.Taken_On_Line(), left, kinds);
    return false;
}

bool Reads_A_Number(std::span<const FreeValue> values) {
    for (const FreeValue& v : values)
        if (v.kind() == FreeValue::Kind::Real || v.kind() == FreeValue::Kind::Integer) return true;
    return false;
}

}  // namespace

// Where the reading is, for the blocks of a value that cannot be read, and
// those blocks.

namespace {

std::string_view g_section;             // the keyword of the section being read
CountedEntries* g_entries = nullptr;    // the innermost counted list being read
ReadFor* g_read = nullptr;              // what the innermost named reads are for

void Stop_Unreadable_Block(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    Stop_Input_Error(kInputErrorUnreadable, views);
}

std::string Counted(int n, std::string_view entry) {
    return std::to_string(n) + " " + std::string(entry) + (n == 1 ? "" : "s");
}

std::string Joined(std::span<const std::string> items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text;
}

void Remember_Read(const ItemCursor& cursor, int values) {
    PreviousRead& p = Previous_Read();
    p.first_line = cursor.First_Line();
    p.last_line = Input_Line_Number();
    p.values = values;
    p.taken_on_last_line = Joined(cursor.Taken_On_Line());
    p.taken_count = static_cast<int>(cursor.Taken_On_Line().size());
    p.entry = g_entries != nullptr ? std::string(g_entries->entry()) + " " + std::to_string(g_entries->reading())
                                   : std::string();
}

// The read just before the one that fails at `first_line`, where it went on
// to further lines and ended on the line before: what it took there.
void Add_Read_Before(std::vector<std::string>& lines, int first_line) {
    const PreviousRead& p = Previous_Read();
    if (p.first_line == 0 || p.first_line == p.last_line || p.last_line != first_line - 1) return;
    lines.push_back("          Line " + std::to_string(p.last_line) + " gave " + Counted(p.taken_count, "value") +
                    " (" + p.taken_on_last_line + ") to a read of " + std::to_string(p.values) + " begun on line " +
                    std::to_string(p.first_line) + (p.entry.empty() ? "" : " (" + p.entry + ")") + ":");
    lines.push_back("          a line short of values takes the rest from the lines after it.");
}

bool Continued_Read_Before(int first_line) {
    const PreviousRead& p = Previous_Read();
    return p.first_line != 0 && p.first_line != p.last_line && p.last_line == first_line - 1;
}

// The named values of the read, each whole number marked as one.
std::string Value_Names(std::span<const std::string_view> names, std::span<const FreeValue> kinds) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        text += (k == 0 ? "" : ", ") + std::string(names[k]);
        if (k < kinds.size() && kinds[k].kind() == FreeValue::Kind::Integer) text += " (a whole number)";
    }
    return text;
}

// What the line is read for, where the read is named with its values.
void Add_Read_For(std::vector<std::string>& lines, std::span<const FreeValue> kinds) {
    if (g_read == nullptr || g_read->values().empty()) return;
    lines.push_back("          Line " + std::to_string(Input_Line_Number()) + " is read as " +
                    std::string(g_read->name()) + ":");
    lines.push_back("          " + Value_Names(g_read->values(), kinds) + ".");
}

// A whole number written as a real ("1.", "0.0", "1e3"), and the name of the
// value where the read names its values.
void Add_Failed_Value(std::vector<std::string>& lines, const FailedRead& read) {
    if (read.failed == 0 || read.failed > read.values.size()) return;
    const FreeValue& v = read.values[read.failed - 1];
    double x = 0.0;
    int i = 0;
    const bool whole_as_real =
        v.kind() == FreeValue::Kind::Integer && Parse_Real(read.item, x) && !Parse_Integer(read.item, i);
    const bool named = g_read != nullptr && read.failed <= g_read->values().size();
    if (!whole_as_real && !named) return;
    const std::string head = "          Value " + std::to_string(read.failed) + " of the read, " + read.item;
    if (named && whole_as_real)
        lines.push_back(head + ", is the " + std::string(g_read->values()[read.failed - 1]) +
                        ": a whole number, written without a decimal point or exponent.");
    else if (named)
        lines.push_back(head + ", is the " + std::string(g_read->values()[read.failed - 1]) + ".");
    else
        lines.push_back(head + ", is a whole number: write it without a decimal point or exponent.");
}

std::string Remedy_Clause() {
    return g_read != nullptr && !g_read->remedy().empty() ? std::string(g_read->remedy()) : std::string();
}

// Error 80 where a value of the section being read is expected and the next
// keyword line stands: the section ended before its lines were all given.
void Stop_Section_Ended_Early(int first_line) {
    const std::string section(g_section);
    const std::string line = std::to_string(Input_Line_Number());
    const std::string quoted = "          " + Last_Input_Line();
    std::vector<std::string> lines;
    if (g_entries != nullptr) {
        const std::string entries = std::string(g_entries->entry()) + "s";
        lines = {"Problem:  The " + section + " section gives " + std::to_string(g_entries->given()) + " of its " +
                     Counted(g_entries->count(), g_entries->entry()) + " before the next keyword line,",
                 "          line " + line + " of the input data file:", quoted};
        Add_Read_Before(lines, first_line);
        lines.push_back("Solution: Complete the " + section + " section, or correct its count of " + entries + ".");
    } else if (g_read != nullptr) {
        lines = {"Problem:  The " + section + " section ends before all its lines are given: " +
                     std::string(g_read->name()) + " is missing.",
                 "          The next keyword line, line " + line + " of the input data file, stands where it is "
                                                                   "expected:",
                 quoted};
        Add_Read_Before(lines, first_line);
        const std::string remedy = Remedy_Clause();
        lines.push_back("Solution: Complete the " + section + " section before that line" +
                        (remedy.empty() ? "" : ": " + remedy) + ".");
    } else {
        lines = {"Problem:  The " + section + " section ends before all its lines are given: the next keyword",
                 "          line, line " + line + " of the input data file, stands where a value is expected:",
                 quoted};
        Add_Read_Before(lines, first_line);
        lines.push_back("Solution: Complete the " + section + " section before that line.");
    }
    if (Continued_Read_Before(first_line))
        lines.back() = "Solution: Give line " + std::to_string(Previous_Read().first_line) +
                       " all the values it is read for, or complete the " + section + " section before line " +
                       line + ".";
    Stop_Unreadable_Block(lines);
}

void Stop_Value_Not_Read(std::string_view what_needed, const FailedRead& read) {
    if (!g_section.empty() && Keyword_Number(Whole_Line_Form(Last_Input_Line())) != 0) {
        Stop_Section_Ended_Early(read.first_line);
        return;
    }
    std::vector<std::string> lines = {"Problem:  A value on line " + std::to_string(Input_Line_Number()) +
                                          " of the input data file cannot be read as " + std::string(what_needed) +
                                          ":",
                                      "          " + Last_Input_Line()};
    Add_Read_For(lines, read.values);
    Add_Failed_Value(lines, read);
    Add_Read_Before(lines, read.first_line);
    const std::string remedy = Remedy_Clause();
    lines.push_back("Solution: Correct the value on that line of the input data file" +
                    (remedy.empty() ? "" : ", or " + remedy) + ".");
    Stop_Unreadable_Block(lines);
}

// The 1-based positions, in a read of `kinds`, of its whole numbers, written
// "2", "2 and 6", "1, 3 and 4"; and how many there are.
std::string Whole_Number_Positions(std::span<const FreeValue> kinds, int& count) {
    std::vector<std::string> at;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].kind() == FreeValue::Kind::Integer) at.push_back(std::to_string(k + 1));
    count = static_cast<int>(at.size());
    std::string text;
    for (std::size_t k = 0; k < at.size(); ++k)
        text += (k == 0 ? "" : k + 1 == at.size() ? " and " : ", ") + at[k];
    return text;
}

// The advice of the block of numbers left over: the decimal separator is a
// point, and a whole number has none.
void Add_Left_Over_Solution(std::vector<std::string>& lines, std::span<const FreeValue> kinds) {
    int wholes = 0;
    const std::string at = Whole_Number_Positions(kinds, wholes);
    const bool reals = kinds.empty() || std::any_of(kinds.begin(), kinds.end(), [](const FreeValue& v) {
                           return v.kind() == FreeValue::Kind::Real;
                       });
    const std::string head = "Solution: Give that line only the values it is read for, ";
    if (!reals) {
        lines.push_back(head + (wholes == 1 ? "a whole number" : "whole numbers") + " without a decimal point");
    } else {
        lines.push_back(head + "each number with a decimal point");
        if (wholes == 1) lines.push_back("          except value " + at + " of the read, a whole number written without one");
        else if (wholes > 1)
            lines.push_back("          except values " + at + " of the read, whole numbers written without one");
    }
    lines.push_back("          (a note after them must begin with a word).");
}

void Stop_Numbers_Left_Over(int values, int first_line, std::span<const std::string> taken,
                            std::span<const std::string> left, std::span<const FreeValue> kinds) {
    const int line = Input_Line_Number();
    const int n = static_cast<int>(taken.size());
    const std::string verb = n == 1 ? " is read from it" : " are read from it";
    const std::string read =
        first_line == line ? Counted(n, "value") + verb
                           : Counted(n, "value") + " of a read of " + std::to_string(values) + " begun on line " +
                                 std::to_string(first_line) + verb;
    std::vector<std::string> lines = {
        "Problem:  Line " + std::to_string(line) + " of the input data file holds more numbers than are read from it:",
        "          " + Last_Input_Line(),
        "          " + read + " (" + Joined(taken) + "); left over: " + Joined(left) + ".",
        "          Values are separated by blanks, commas or tabs: the decimal separator is a point."};
    Add_Read_For(lines, kinds);
    Add_Read_Before(lines, first_line);
    Add_Left_Over_Solution(lines, kinds);
    Stop_Unreadable_Block(lines);
}

}  // namespace

void Set_Section_Being_Read(std::string_view keyword) {
    g_section = keyword;
    Previous_Read() = PreviousRead{};
}

CountedEntries::CountedEntries(std::string_view entry, int count)
    : entry_(entry), count_(count), outer_(g_entries) {
    g_entries = this;
}

CountedEntries::~CountedEntries() { g_entries = outer_; }

ReadFor::ReadFor(std::string_view name, std::span<const std::string_view> values, std::string_view remedy)
    : name_(name), values_(values), remedy_(remedy), outer_(g_read) {
    g_read = this;
}

ReadFor::~ReadFor() { g_read = outer_; }

void Stop_Unreadable_Value(std::string_view what_needed) {
    FailedRead read;
    read.first_line = Input_Line_Number();
    Stop_Value_Not_Read(what_needed, read);
}

void Stop_Input_Ended() {
    Stop_Input_Error(kInputErrorEnded, {"Problem:  The input data file ends inside a section or before the line END.",
                                        "Solution: Complete the input data file; its last line must be END."});
}

void Start_Input_Lines() {
    g_line_number = 0;
    Last_Line().clear();
    g_cut_lost_text = false;
    g_cut_inside_item = false;
    Previous_Read() = PreviousRead{};
}

int Input_Line_Number() { return g_line_number; }

const std::string& Last_Input_Line() { return Last_Line(); }

std::string Whole_Line_Form(std::string_view raw) {
    return std::string(Trim_Trailing_Blanks(raw.substr(0, std::min(raw.size(), kInputLineLength))));
}

bool Read_Next_Line(std::string& line) {
    std::string raw;
    const LineRead read = Read_Input_Line(raw);
    if (read == LineRead::End) return false;
    ++g_line_number;
    if (read == LineRead::TooLong) {
        // No line of the format comes near the bound: the file is not an
        // input data file, or it was damaged. Its text is not quoted.
        Last_Line().clear();
        const std::string problem = "Problem:  Line " + std::to_string(g_line_number) +
                                    " of the input data file is longer than " + std::to_string(kLongestTextLine) +
                                    " characters.";
        Stop_Input_Error(kInputErrorUnreadable,
                         {problem, "Solution: Correct that line, or name the input data file in NAMES.DAT."});
        return false;
    }
    g_cut_lost_text = false;
    g_cut_inside_item = false;
    if (raw.size() > kInputLineLength) {
        const std::string_view beyond = std::string_view(raw).substr(kInputLineLength);
        g_cut_lost_text = beyond.find_first_not_of(" \t") != std::string_view::npos;
        g_cut_inside_item = !Is_Separator(raw[kInputLineLength - 1]) && !Is_Separator(raw[kInputLineLength]);
        raw.resize(kInputLineLength);
    }
    Last_Line() = raw;
    line = Whole_Line_Form(raw);
    return true;
}

bool Read_Whole_Line(std::string& line) {
    if (Read_Next_Line(line)) return true;
    if (!Error_Stop()) Stop_Input_Ended();
    return false;
}

bool Parse_Real(std::string_view item, double& x) {
    if (item.empty() || item.size() > 64) return false;
    std::string s(item);
    for (char& c : s) {
        if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'E';
        // Only the characters of a decimal number: no hexadecimal, no "inf" or "nan".
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!ok) return false;
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0)) return false;
    x = v;
    return true;
}

bool Parse_Integer(std::string_view item, int& i) {
    if (item.empty() || item.size() > 12) return false;
    std::size_t p = 0;
    if (item[0] == '+' || item[0] == '-') p = 1;
    if (p == item.size()) return false;
    long long v = 0;
    for (std::size_t k = p; k < item.size(); ++k) {
        if (item[k] < '0' || item[k] > '9') return false;
        v = v * 10 + (item[k] - '0');
    }
    if (item[0] == '-') v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    i = static_cast<int>(v);
    return true;
}

bool Nothing_Left_After(std::string_view rest, std::span<const std::string> taken) {
    const std::vector<std::string> items = Items_Of(rest);
    const std::span<const std::string> left = Numbers_Left_Over(items);
    if (left.empty()) return true;
    Stop_Numbers_Left_Over(static_cast<int>(taken.size()), Input_Line_Number(), taken, left, {});
    return false;
}

namespace {

// The values of one free-format read, taken by `cursor`; false once the run
// is stopped.
bool Read_Values(std::span<const FreeValue> values, ItemCursor& cursor) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        const FreeValue& v = values[k];
        const std::string* next = nullptr;
        if (!cursor.Next(next)) return false;
        const std::string& item = *next;
        const FailedRead failed{.values = values, .failed = k + 1, .item = item, .first_line = cursor.First_Line()};
        switch (v.kind()) {
            case FreeValue::Kind::Real:
                if (!Parse_Real(item, *v.real())) {
                    Stop_Value_Not_Read("a number", failed);
                    return false;
                }
                break;
            case FreeValue::Kind::Integer:
                if (!Parse_Integer(item, *v.integer())) {
                    Stop_Value_Not_Read("a whole number", failed);
                    return false;
                }
                break;
            case FreeValue::Kind::Word:
                *v.word() = item;
                break;
            case FreeValue::Kind::Skip:
                break;
        }
    }
    return true;
}

}  // namespace

bool Read_Free_Format(std::initializer_list<FreeValue> values) {
    return Read_Free_Format(std::span<const FreeValue>(values.begin(), values.size()));
}

bool Read_Free_Format(std::span<const FreeValue> values) {
    ItemCursor cursor;
    if (!Read_Values(values, cursor)) return false;
    // A read of words alone (a label and a code) is no numeric line.
    if (!Reads_A_Number(values)) {
        Remember_Read(cursor, static_cast<int>(values.size()));
        return true;
    }
    return Nothing_Left_Over(cursor, static_cast<int>(values.size()), values);
}

bool Read_Free_Format_Ignoring_Rest(std::initializer_list<FreeValue> values, bool& numbers_left) {
    const std::span<const FreeValue> read(values.begin(), values.size());
    ItemCursor cursor;
    if (!Read_Values(read, cursor)) return false;
    numbers_left = !Numbers_Left_Over(cursor.Rest()).empty();
    Remember_Read(cursor, static_cast<int>(read.size()));
    return true;
}

bool Read_Free_Format_Reals(std::span<double> out) {
    ItemCursor cursor;
    for (double& x : out) {
        const std::string* item = nullptr;
        if (!cursor.Next(item)) return false;
        if (!Parse_Real(*item, x)) {
            FailedRead failed;
            failed.item = *item;
            failed.first_line = cursor.First_Line();
            Stop_Value_Not_Read("a number", failed);
            return false;
        }
    }
    return Nothing_Left_Over(cursor, static_cast<int>(out.size()));
}

}  // namespace tovak
