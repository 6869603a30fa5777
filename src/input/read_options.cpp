/*
** OPTIONS: the switches and limits of the run, 18 lines in a fixed order
** (and the interaction-code line after "ComputeInteraction YES").
**
** Word lines are whole lines compared exactly; value lines hold a label (read
** and not compared) and a value; the loading-type line is read in fixed
** columns. The first line that cannot be accepted stops the run, and lines
** not yet read leave their fields as they were. A refused word line or
** loading-type line (error 95) is quoted in its message, with what it
** accepts, in the report and the run-message file; so is a refused units
** line (error 99). The words, the texts each line accepts and its refusal
** are the table of input/option_lines.h.
*/
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/fixed_text.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/unit_factors.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/option_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// Bounds of the convergence tolerance. The lower bounds are those the error
// messages state, so that a tolerance is refused exactly when its message is
// true. The US upper bound is the single-precision 0.1, so 0.1 itself passes.
// SI takes the US bounds converted exactly, so that a converted file is
// accepted or refused as its original is.
constexpr double kMinToleranceUS = 1.0e-10;   // inches
constexpr double kMaxToleranceUS = double(0.1f);  // 0.10000000149011612 inches
constexpr double kMinToleranceSI = *US_Bound_In_Units(kMinToleranceUS, kExactMetresPerInch, kUnitsSI);  // 2.54e-12 m
constexpr double kMaxToleranceSI = *US_Bound_In_Units(kMaxToleranceUS, kExactMetresPerInch, kUnitsSI);  // 0.0025400000378 m

constexpr int kMinIterations = 30;
constexpr int kMaxIterations = 1000;
constexpr int kMinIncrements = 40;
constexpr int kMaxIncrements = 500;
constexpr int kMinPrintIncrement = 1;

// The refusal of an option line: its message (in the layout the line uses),
// then the line as it was read, quoted with its number, and what the line
// accepts, so that a writer of the file sees the difference; to the report
// and the run-message file, then the stop with INP00095.
void Stop_Unrecognized_Option(std::string_view layout, std::string_view accepted) {
    const std::string where = "Line " + std::to_string(Input_Line_Number()) + " of the input data file reads:";
    const std::string quoted = "          " + Last_Input_Line();
    for (Channel ch : {Report, Message}) {
        Write_Layout(ch, layout);
        Write_Line(ch, where);
        Write_Line(ch, quoted);
        Write_Line(ch, "Accepted: " + std::string(accepted));
    }
    Stop_With_Error_Code("INP00095", 195);
}

void Stop_Unrecognized_Option(const OptionLine& o) {
    Stop_Unrecognized_Option(o.refusal, Option_Line_Accepted(o));
}

constexpr int kYes = 1;  // the number of YES among the values of a YES/NO line

// A YES/NO word line "<word> YES" or "<word> NO" into `flag`. False once the
// run is stopped.
bool Read_Yes_No_Line(OptionLineNumber n, bool& flag) {
    const OptionLine& o = Option_Line(n);
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const int value = Option_Value_Number(o, line);
    if (value == 0) {
        Stop_Unrecognized_Option(o);
        return false;
    }
    flag = value == kYes;
    return true;
}

// A YES/NO line into the field of RunOptions its row names.
bool Read_Yes_No_Line(OptionLineNumber n) { return Read_Yes_No_Line(n, RunOptions.*Option_Line(n).flag); }

// A value line: a label, then the value.
template <typename T>
bool Read_Value_Line(T& value) {
    T v{};
    if (!Read_Free_Format({FreeValue::Skip(), v})) return false;
    value = v;
    return true;
}

// Line 1: the system of units, its code the number of its value. Any other
// line is an unrecognised line.
bool Read_Units_Line() {
    static_assert(kUnitsUS == 1 && kUnitsSI == 2 && kUnitsGeneral == 3, "the values of the units line, in order");
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const int units = Option_Value_Number(Option_Line(kUnitsLine), line);
    if (units == 0) {
        Stop_Unrecognized_Line(line, ExpectedLine::UnitsLine);
        return false;
    }
    RunOptions.IUNITS = units;
    return true;
}

constexpr std::size_t kLastColumn = 20;  // of the number of cycles

// Whether the characters of the number of cycles run on past column 20
// without a blank: the fixed field would keep only the digits in its columns
// ("20" ending in column 21 would be read as 2). Text after a blank beyond
// the field is a note, unless it opens with numbers.
bool Cycles_Run_Past_Field(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return line.size() > kLastColumn && !blank(line[kLastColumn - 1]) && !blank(line[kLastColumn]);
}

// Input-data error 80 for a number of cycles that runs past column 20,
// quoting the line.
void Stop_Cycles_Past_Field() {
    const std::string problem = "Problem:  The number of cycles on line " + std::to_string(Input_Line_Number()) +
                                " of the input data file runs past column 20:";
    Stop_Input_Error(kInputErrorUnreadable,
                     {problem, "          " + Last_Input_Line(),
                      "          The loading-type line holds the number of cycles in columns 15 to 20.",
                      "Solution: Write the number of cycles within columns 15 to 20 of that line."});
}

// Line 8, fixed columns (A8, A6, F6.0): any text in columns 1-8, CYCLIC or
// STATIC in columns 9-14, the number of cycles in columns 15-20 as a real
// field of width 6 (blanks ignored, an empty field is 0, a decimal point is
// honoured).
bool Read_Loading_Type_Line() {
    const OptionLine& o = Option_Line(kLoadingTypeLine);
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const std::string padded = FixedText<20>(line).str();
    const std::string word = padded.substr(8, 6);
    std::string field;
    for (char c : padded.substr(14, 6))
        if (c != ' ') field.push_back(c);
    // The word is tested first: a word out of its columns pushes letters into
    // the number field, and the message about the word is the one that helps.
    if (std::find(o.values.begin(), o.values.end(), word) == o.values.end()) {
        Stop_Unrecognized_Option(o);
        return false;
    }
    if (Cycles_Run_Past_Field(line)) {
        Stop_Cycles_Past_Field();
        return false;
    }
    double cycles = 0.0;
    if (!field.empty() && !Parse_Real(field, cycles)) {
        Stop_Unreadable_Value("a number of cycles in columns 15 to 20");
        return false;
    }
    // Beyond column 20 stands a note, or numbers the line is not read for.
    std::array<std::string, 3> taken;
    std::size_t n = 0;
    if (const std::string label(Trim_Trailing_Blanks(padded.substr(0, 8))); !label.empty()) taken[n++] = label;
    taken[n++] = word;
    if (!field.empty()) taken[n++] = field;
    const std::string_view beyond =
        line.size() > kLastColumn ? std::string_view(line).substr(kLastColumn) : std::string_view();
    if (!Nothing_Left_After(beyond, std::span<const std::string>(taken).first(n))) return false;
    RunOptions.b_CyclicLoading = word == o.values[0];
    RunOptions.NumberOfCycles = cycles;
    return true;
}

// Line 9: the iteration limit, 30 .. 1000.
bool Read_Iterations_Line() {
    int n = 0;
    if (!Read_Value_Line(n)) return false;
    // A refused limit is not stored: a later run in this process that lacks
    // OPTIONS must not find it.
    if (n < kMinIterations) {
        Write_Layout(Report,
                     "('***** Input Data Error No. 95 *****',/,/,'Problem: Input value for iterations limit = ',I0,"
                     "' and is less than 30 iteractions',/,"
                     "'Solution:  Correct input value to be between 30 and 1000 iterations.',/,/)",
                     n);
        Stop_With_Error_Code("INP00095", 195);
        return false;
    }
    if (n > kMaxIterations) {
        Write_Layout(Report,
                     "('***** Input Data Error No. 95 *****',/,/,'Problem: Input value for iterations limit = ',I0,"
                     "' and is more than 1,000 iteractions',/,"
                     "'Solution:  Correct input value to be between 30 and 1000 iterations.',/,/)",
                     n);
        Stop_With_Error_Code("INP00095", 195);
        return false;
    }
    RunOptions.i_Max_Iterations = n;
    return true;
}

// The same block to the run-message file, then to the report; then the stop.
void Stop_Option_Limit(std::string_view layout, std::string_view code8, int number) {
    Write_Layout(Message, layout);
    Write_Layout(Report, layout);
    Stop_With_Error_Code(code8, number);
}

// Line 11 is stored, then tested against the bounds of its units (none in
// general units).
bool Check_Convergence_Tolerance() {
    const double tol = RunOptions.ConvergenceTolerance;
    if (US()) {
        if (tol < kMinToleranceUS) {
            Stop_Option_Limit("(/,'**** Input Data Error No. 65 ****',/,/,"
                              "'Input value for convergence tolerance is too small (less than 1E-10 inches).',/,"
                              "'The recommended value for convergence tolerance is 0.00001 inches.',/)",
                              "INP00065", 165);
            return false;
        }
        if (tol > kMaxToleranceUS) {
            Stop_Option_Limit("(/,'**** Input Data Error No. 66 ****',/,/,"
                              "'Input value for convergence tolerance is too large (more than 0.1 inches). ',/,"
                              "'The recommended value for convergence tolerance is 0.00001 inches.',/)",
                              "INP00066", 166);
            return false;
        }
    } else if (SI()) {
        if (tol < kMinToleranceSI) {
            Stop_Option_Limit("(/,'**** Input Data Error No. 67 ****',/,/,"
                              "'Input value for convergence tolerance is too small (less than 2.54E-12 meters). ',/,"
                              "'The recommended value for convergence tolerance is 2.54E-7 meters.',/)",
                              "INP00067", 167);
            return false;
        }
        if (tol > kMaxToleranceSI) {
            Stop_Option_Limit("(/,'**** Input Data Error No. 68 ****',/,/,"
                              "'Input value of convergence tolerance too large (more than 2.54E-3 meters). ',/,"
                              "'The recommended value for convergence tolerance is 2.54E-7 meters.',/)",
                              "INP00068", 168);
            return false;
        }
    }
    return true;
}

void Stop_Too_Few_Increments() {
    Stop_Option_Limit("('**** Input Data Error No. 55 ****',/,/,"
                      "'Problem:  The number of pile increments is less than 40.',/,/,"
                      "'Solution: Increase the number of pile increments to more than 40, preferably more than "
                      "100 increments.')",
                      "INP00055", 155);
}

// Line 12: the number of pile increments, 40 .. 500.
bool Read_Increments_Line() {
    int n = 0;
    if (!Read_Value_Line(n)) return false;
    // Not stored when refused: the node tables hold 500 increments.
    if (n < kMinIncrements) {
        Stop_Too_Few_Increments();
        return false;
    }
    if (n > kMaxIncrements) {
        Stop_Option_Limit("('**** Input Data Error No. 56 ****',/,/,"
                          "'Problem:  The number of pile increments is more than 500.',/,/,"
                          "'Solution: Limit the number of pile increments to 500 or less.')",
                          "INP00056", 156);
        return false;
    }
    RunOptions.i_Pile_Increments = n;
    return true;
}

// Line 14: the node spacing of the printed rows, at least 1. The row after
// node i is node i + increment, so 0 or a negative spacing would print the
// head's row alone under each full table heading.
bool Read_Print_Increment_Line() {
    int n = 0;
    if (!Read_Value_Line(n)) return false;
    if (n < kMinPrintIncrement) {
        Stop_Value_Out_Of_Range("printing increment", n, "at least 1");
        return false;
    }
    RunOptions.i_Print_Increment = n;
    return true;
}

// Lines 16 and 16a: interaction, and its design code after YES.
// The code is the number of its value: 1 AASHTO, 2 ACI318, 3 Eurocode2.
bool Read_Interaction_Lines() {
    if (!Read_Yes_No_Line(kComputeInteractionLine)) return false;
    if (!RunOptions.b_ComputeInteraction) return true;
    const OptionLine& o = Option_Line(kInteractionCodeLine);
    std::string code;
    if (!Read_Free_Format({FreeValue::Skip(), code})) return false;
    const FixedText<11> first11(code);
    for (std::size_t k = 0; k < o.values.size(); ++k) {
        if (first11 != o.values[k]) continue;
        RunOptions.i_Interaction_Code = static_cast<int>(k) + 1;
        return true;
    }
    Stop_Unrecognized_Option(o);
    return false;
}

// Whether `line` begins with `word` in any letter case, after any leading
// blanks or tabs, as its first item.
bool Names_Option(std::string_view line, std::string_view word) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string_view::npos) return false;
    const std::string_view rest = line.substr(b);
    const std::string_view first = rest.substr(0, rest.find_first_of(" \t"));
    if (first.size() != word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(first[k])) != std::toupper(static_cast<unsigned char>(word[k])))
            return false;
    return true;
}

// Lines 17 and 18: the exact YES line means yes, and a line that does not
// name the option means no (an empty line, a keyword line). A line that
// names it otherwise ("ComputePileBuckling yes") was meant as the option
// line: taking it as no would switch the analysis off in silence, so it is
// refused as the other word lines are.
bool Read_Yes_Only_Line(OptionLineNumber n) {
    const OptionLine& o = Option_Line(n);
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const int value = Option_Value_Number(o, line);
    if (value == 0 && Names_Option(line, o.word)) {
        Stop_Unrecognized_Option(o);
        return false;
    }
    RunOptions.*o.flag = value == kYes;
    return true;
}

// The modifier line presets the profile to 1 point (YES) or none (NO); a
// GROUPEFF section of the file then replaces it. The one point the preset
// counts is the point at load (depth and multipliers 0), never the first
// point of a GROUPEFF section given before OPTIONS: the echo would show that
// one. The points above the count are out of reach until a GROUPEFF section
// writes them.
void Preset_Modifier_Profile(bool on) {
    PyModifierProfileRecord& m = PyModifierProfile;
    m.XModifierDepth(1) = 0.0;
    m.PMultiplier(1) = 0.0;
    m.YMultiplier(1) = 0.0;
    m.i_Modifier_Points = on ? 1 : 0;
    m.b_Points_From_GROUPEFF = false;
}

}  // namespace

void Read_Options() {
    Write_Layout(Message, "('Reading analysis options')");
    RunOptionsRecord& o = RunOptions;

    if (!Read_Units_Line()) return;
    for (OptionLineNumber n : {kUseLrfdLine, kComputeKmatrixLine, kUseTipShearLine, kUseSoilMovementLine,
                               kUsePyModifiersLine})
        if (!Read_Yes_No_Line(n)) return;
    Preset_Modifier_Profile(o.b_UsePYModifiers);
    bool ei_only = false;
    if (!Read_Yes_No_Line(kComputeEiOnlyLine, ei_only)) return;
    o.i_Analysis_Type = ei_only ? o.i_EI_Only : o.i_Lateral_Analysis;
    if (!Read_Loading_Type_Line()) return;
    if (!Read_Iterations_Line()) return;
    if (!Read_Value_Line(o.MaxAllowableDeflection)) return;
    if (!Read_Value_Line(o.ConvergenceTolerance)) return;
    if (!Check_Convergence_Tolerance()) return;
    if (!Read_Increments_Line()) return;
    if (!Read_Yes_No_Line(kPrintSummaryOnlyLine)) return;
    o.b_PrintFullOutput = !o.b_PrintSummaryOnly;
    if (!Read_Print_Increment_Line()) return;
    if (!Read_Yes_No_Line(kPrintPyCurvesLine)) return;
    o.i_PrintPYCurves = o.b_PrintPYCurves ? 1 : 0;
    if (!Read_Interaction_Lines()) return;
    if (!Read_Yes_Only_Line(kComputePushoverLine)) return;
    Read_Yes_Only_Line(kComputePileBucklingLine);
}

bool Check_Pile_Increments_Read() {
    if (RunOptions.i_Pile_Increments >= kMinIncrements) return true;
    Stop_Too_Few_Increments();
    return false;
}

}  // namespace tovak
