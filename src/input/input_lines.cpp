/*
** Line primitives of the input data file reader: whole lines, the cut at 256
** characters, and free-format reads.
*/
#include "input/input_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/error_stop.h"
#include "engine/input_errors.h"
#include "engine/model/fixed_text.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"

namespace tovak {
namespace {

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

void Remember_Cursor_Read(const ItemCursor& cursor, int values) {
    Remember_Read(cursor.First_Line(), values, cursor.Taken_On_Line());
}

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
        Remember_Cursor_Read(cursor, values);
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

void Start_Input_Lines() {
    Start_Reading_Context();
    g_cut_lost_text = false;
    g_cut_inside_item = false;
}

std::string Whole_Line_Form(std::string_view raw) {
    return std::string(Trim_Trailing_Blanks(raw.substr(0, std::min(raw.size(), kInputLineLength))));
}

bool Read_Next_Line(std::string& line) {
    std::string raw;
    const LineRead read = Read_Input_Line(raw);
    if (read == LineRead::End) return false;
    if (read == LineRead::TooLong) {
        // No line of the format comes near the bound: the file is not an
        // input data file, or it was damaged. Its text is not quoted.
        Count_Input_Line({});
        const std::string problem = "Problem:  Line " + std::to_string(Input_Line_Number()) +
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
    Count_Input_Line(raw);
    line = Whole_Line_Form(raw);
    return true;
}

bool Read_Whole_Line(std::string& line) {
    if (Read_Next_Line(line)) return true;
    if (!Error_Stop()) Stop_Input_Ended();
    return false;
}

bool Nothing_Left_After(std::string_view rest, std::span<const std::string> taken) {
    const std::vector<std::string> items = Items_Of(rest);
    const std::span<const std::string> left = Numbers_Left_Over(items);
    if (left.empty()) return true;
    Stop_Numbers_Left_Over(static_cast<int>(taken.size()), Input_Line_Number(), taken, left, {});
    return false;
}

bool Read_Free_Format(std::initializer_list<FreeValue> values) {
    return Read_Free_Format(std::span<const FreeValue>(values.begin(), values.size()));
}

bool Read_Free_Format(std::span<const FreeValue> values) {
    ItemCursor cursor;
    if (!Read_Values(values, cursor)) return false;
    // A read of words alone (a label and a code) is no numeric line.
    if (!Reads_A_Number(values)) {
        Remember_Cursor_Read(cursor, static_cast<int>(values.size()));
        return true;
    }
    return Nothing_Left_Over(cursor, static_cast<int>(values.size()), values);
}

bool Read_Free_Format_Ignoring_Rest(std::initializer_list<FreeValue> values, bool& numbers_left) {
    const std::span<const FreeValue> read(values.begin(), values.size());
    ItemCursor cursor;
    if (!Read_Values(read, cursor)) return false;
    numbers_left = !Numbers_Left_Over(cursor.Rest()).empty();
    Remember_Cursor_Read(cursor, static_cast<int>(read.size()));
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
