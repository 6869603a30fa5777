/*
** Input-data error blocks of the reader: a value out of its physical range,
** an impossible section value, and a line out of place (error 99).
*/
#include "input/input_errors.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/error_stop.h"
#include "engine/model/fixed_text.h"
#include "engine/report/format.h"
#include "input/keywords.h"
#include "input/option_lines.h"
#include "input/sections_left_unread.h"

namespace tovak {

void Stop_Value_Out_Of_Range(std::string_view quantity, double value, std::string_view range) {
    const std::string problem = "Problem:  The " + std::string(quantity) + " on line " +
                                std::to_string(Input_Line_Number()) + " of the input data file is " +
                                Format_Shortest(value) + ",";
    const std::string bound = "          outside its physical range (" + std::string(range) + "):";
    const std::string quoted = "          " + Last_Input_Line();
    Stop_Input_Error(kInputErrorOutOfRange,
                     {problem, bound, quoted, "Solution: Correct the value on that line of the input data file."});
}

void Stop_Impossible_Section_Value(int section, std::string_view what, double value, std::string_view unit,
                                   std::string_view rule) {
    const std::string subject = "the " + std::string(what) + " of pile section " + std::to_string(section);
    const std::string problem = "Problem:  The " + subject.substr(4) + " is " + Format_Significant(value, 6) +
                                std::string(unit) + ";";
    const std::string reason = "          " + std::string(rule) + ".";
    const std::string solution = "Solution: Correct " + subject + " in the input data file.";
    Stop_Input_Error(kInputErrorSectionValue, {problem, reason, solution});
}

namespace {

constexpr std::string_view kShownTab = "<tab>";

// The line as the error-99 block shows it: each tab as "<tab>", so that it
// is told from blanks.
std::string Shown_Line(std::string_view line) {
    std::string shown;
    for (char c : line) {
        if (c == '\t') shown += kShownTab;
        else shown.push_back(c);
    }
    return shown;
}

// The keyword `line` reads as when its letters are taken in upper case, each
// tab as a blank, blanks before and after it dropped and each run of blanks
// between its words taken as one, with what differs from it; empty when it
// reads as none.
struct KeywordWrittenOtherwise {
    std::string_view keyword;
    bool letter_case = false;
    bool tab = false;
    int leading_blanks = 0;
    bool blank_runs = false;
};

KeywordWrittenOtherwise Keyword_Written_Otherwise(std::string_view line) {
    KeywordWrittenOtherwise w;
    std::string form;       // upper case, single blanks, none at either end
    std::string spaced;     // the letters as written, single blanks
    for (char c : line) {
        const bool blank = c == ' ' || c == '\t';
        w.tab = w.tab || c == '\t';
        if (blank) {
            if (form.empty()) ++w.leading_blanks;
            else if (form.back() == ' ') w.blank_runs = true;
            else {
                form.push_back(' ');
                spaced.push_back(' ');
            }
            continue;
        }
        form.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        spaced.push_back(c);
    }
    if (!form.empty() && form.back() == ' ') {
        form.pop_back();
        spaced.pop_back();
    }
    for (std::string_view keyword : Input_Keywords()) {
        if (form != keyword) continue;
        w.keyword = keyword;
        w.letter_case = spaced != keyword;
        return w;
    }
    return {};
}

// The line of the error-99 block that says which keyword a line where one
// is expected reads as, how it is written otherwise and how keywords are
// written; empty for none.
std::string Keyword_Mistake(std::string_view line) {
    const KeywordWrittenOtherwise w = Keyword_Written_Otherwise(line);
    if (w.keyword.empty()) return {};
    std::vector<std::string> differs;
    std::vector<std::string> rules;
    if (w.letter_case) {
        differs.push_back("in other letter case");
        rules.push_back("are written in upper case");
    }
    if (w.tab) differs.push_back("with a tab (shown as " + std::string(kShownTab) + ")");
    if (w.leading_blanks > 0) {
        differs.push_back(w.leading_blanks == 1 ? "with a blank before it" : "with blanks before it");
        rules.push_back("start in column 1");
    }
    if (w.blank_runs) differs.push_back("with more than one blank between its words");
    if (w.tab && !w.letter_case) rules.push_back("hold no tab");
    if (w.tab || w.blank_runs)
        rules.push_back(rules.empty() ? "have one blank between words" : "one blank between words");
    std::string rule;
    for (const std::string& r : rules) rule += (rule.empty() ? "" : ", ") + r;
    return "It reads as the keyword " + std::string(w.keyword) + " " + Listed(differs) + ": keywords " + rule + ".";
}

}  // namespace

void Stop_Unrecognized_Line(std::string_view line, ExpectedLine expected) {
    const FixedText<kInputLineLength> buffer(Shown_Line(line));
    const bool units_line = expected == ExpectedLine::UnitsLine;
    const std::string mistake = units_line ? std::string() : Keyword_Mistake(line);
    // The quoted line is padded to its 256 characters, so an empty line, or
    // one of blanks only, shows nothing: it is said in words.
    const std::string where = "That is line " + std::to_string(Input_Line_Number()) + " of the input data file" +
                              (line.empty() ? ", an empty line," : ",") + " where " +
                              (units_line ? "the units line of OPTIONS" : "a section keyword or END") +
                              " is expected.";
    const std::string accepted =
        units_line ? Option_Line_Accepted(Option_Line(kUnitsLine)) : Option_Line_Accepted(line);
    const std::vector<std::string> unread =
        units_line ? std::vector<std::string>() : Section_Left_Unread_Note(Input_Line_Number());
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch,
                     "(/,/,'***** INPUT ERROR *****',/,/,'The following line is unrecognized or is out-of-order',/,/,"
                     "A,/)",
                     buffer);
        Write_Line(ch, where);
        if (units_line) {
            Write_Line(ch, "Accepted: " + accepted);
        } else if (!mistake.empty()) {
            Write_Line(ch, mistake);
        } else if (!unread.empty()) {
            for (const std::string& l : unread) Write_Line(ch, l);
        } else if (!accepted.empty()) {
            Write_Line(ch, "It reads as an OPTIONS line, which is read only in its place among the lines after OPTIONS;");
            Write_Line(ch, "there it accepts: " + accepted);
        }
        End_Line(ch);
        End_Line(ch);
    }
    Stop_With_Error_Code("INP00099", 199);
}

}  // namespace tovak
