/*
** The blocks of a value that cannot be read (error 80) and of a file that
** ends too soon (error 81).
*/
#include "input/unreadable_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/input_errors.h"
#include "engine/model/fixed_text.h"
#include "engine/report/format.h"
#include "input/keywords.h"
#include "input/reading_context.h"

namespace tovak {
namespace {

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

// The read before the one that fails at `first_line` went on to further
// lines and ended on the line before.
bool Continued_Read_Before(int first_line) {
    const PreviousRead& p = Previous_Read();
    return p.first_line != 0 && p.first_line != p.last_line && p.last_line == first_line - 1;
}

// The read just before the one that fails at `first_line`, where it went on
// to further lines and ended on the line before: what it took there.
void Add_Read_Before(std::vector<std::string>& lines, int first_line) {
    if (!Continued_Read_Before(first_line)) return;
    const PreviousRead& p = Previous_Read();
    const int taken = static_cast<int>(p.taken_on_last_line.size());
    lines.push_back("          Line " + std::to_string(p.last_line) + " gave " + Counted(taken, "value") + " (" +
                    Joined(p.taken_on_last_line) + ") to a read of " + std::to_string(p.values) + " begun on line " +
                    std::to_string(p.first_line) + (p.entry.empty() ? "" : " (" + p.entry + ")") + ":");
    lines.push_back("          a line short of values takes the rest from the lines after it.");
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
    const ReadFor* read = Read_Being_Made();
    if (read == nullptr || read->values().empty()) return;
    lines.push_back("          Line " + std::to_string(Input_Line_Number()) + " is read as " +
                    std::string(read->name()) + ":");
    lines.push_back("          " + Value_Names(read->values(), kinds) + ".");
}

// How an item that a whole number cannot be read from misses being one.
enum class WholeNumberMiss {
    NotANumber,        // "1OO", a word: the Problem line says enough
    WrittenAsReal,     // "1.", "0.0", "198288.0", "1e3": a whole number with a point or exponent
    Fraction,          // "0.75", "2.5e-1"
    BeyondWholeNumbers,  // "99999999999", "1e12": whole, but beyond 32 bits
};

WholeNumberMiss Whole_Number_Miss(std::string_view item) {
    double x = 0.0;
    if (!Parse_Real(item, x)) return WholeNumberMiss::NotANumber;
    if (x != std::trunc(x)) return WholeNumberMiss::Fraction;
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
        return WholeNumberMiss::BeyondWholeNumbers;
    return WholeNumberMiss::WrittenAsReal;
}

// What a whole number was given instead ("1.", "0.75"), and the name of the
// value where the read names its values.
void Add_Failed_Value(std::vector<std::string>& lines, const FailedRead& read) {
    if (read.failed == 0 || read.failed > read.values.size()) return;
    const FreeValue& v = read.values[read.failed - 1];
    const WholeNumberMiss miss =
        v.kind() == FreeValue::Kind::Integer ? Whole_Number_Miss(read.item) : WholeNumberMiss::NotANumber;
    const ReadFor* named_read = Read_Being_Made();
    const bool named = named_read != nullptr && read.failed <= named_read->values().size();
    if (miss == WholeNumberMiss::NotANumber && !named) return;
    const std::string head = "          Value " + std::to_string(read.failed) + " of the read, " + read.item;
    const std::string name = named ? ", is the " + std::string(named_read->values()[read.failed - 1]) : "";
    switch (miss) {
        case WholeNumberMiss::WrittenAsReal:
            lines.push_back(named ? head + name + ": a whole number, written without a decimal point or exponent."
                                  : head + ", is a whole number: write it without a decimal point or exponent.");
            break;
        case WholeNumberMiss::Fraction:
            lines.push_back(head + (named ? name : ", is a fraction") + ": a whole number is expected.");
            break;
        case WholeNumberMiss::BeyondWholeNumbers:
            lines.push_back(named ? head + name + ": a whole number from -2147483648 to 2147483647 is expected."
                                  : head + ", is outside the range of whole numbers read: one from -2147483648 "
                                           "to 2147483647 is expected.");
            break;
        case WholeNumberMiss::NotANumber:
            lines.push_back(head + name + ".");
            break;
    }
}

std::string Remedy_Clause() {
    const ReadFor* read = Read_Being_Made();
    return read != nullptr && !read->remedy().empty() ? std::string(read->remedy()) : std::string();
}

// Error 80 where a value of the section being read is expected and the next
// keyword line stands: the section ended before its lines were all given.
void Stop_Section_Ended_Early(int first_line) {
    const std::string section(Section_Keyword_Being_Read());
    const std::string line = std::to_string(Input_Line_Number());
    const std::string quoted = "          " + Last_Input_Line();
    const CountedEntries* entries_read = Entries_Being_Read();
    const ReadFor* read = Read_Being_Made();
    std::vector<std::string> lines;
    if (entries_read != nullptr) {
        const std::string entries = std::string(entries_read->entry()) + "s";
        lines = {"Problem:  The " + section + " section gives " + std::to_string(entries_read->given()) + " of its " +
                     Counted(entries_read->count(), entries_read->entry()) + " before the next keyword line,",
                 "          line " + line + " of the input data file:", quoted};
        Add_Read_Before(lines, first_line);
        lines.push_back("Solution: Complete the " + section + " section, or correct its count of " + entries + ".");
    } else if (read != nullptr) {
        lines = {"Problem:  The " + section + " section ends before all its lines are given: " +
                     std::string(read->name()) + " is missing.",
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

// The 1-based positions, in a read of `kinds`, of its whole numbers, written
// "2", "2 and 6", "1, 3 and 4"; and how many there are.
std::string Whole_Number_Positions(std::span<const FreeValue> kinds, int& count) {
    std::vector<std::string> at;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].kind() == FreeValue::Kind::Integer) at.push_back(std::to_string(k + 1));
    count = static_cast<int>(at.size());
    return Listed(at);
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

}  // namespace

void Stop_Value_Not_Read(std::string_view what_needed, const FailedRead& read) {
    // The last line is already cut to its 256 characters: its whole-line form
    // is that text without its trailing blanks.
    if (!Section_Keyword_Being_Read().empty() && Keyword_Number(Trim_Trailing_Blanks(Last_Input_Line())) != 0) {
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

void Stop_Unreadable_Value(std::string_view what_needed) {
    FailedRead read;
    read.first_line = Input_Line_Number();
    Stop_Value_Not_Read(what_needed, read);
}

void Stop_Input_Ended() {
    Stop_Input_Error(kInputErrorEnded, {"Problem:  The input data file ends inside a section or before the line END.",
                                        "Solution: Complete the input data file; its last line must be END."});
}

}  // namespace tovak
