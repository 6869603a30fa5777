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
** line (error 99), and the error-99 block of a line that reads as one of
** these lines where a keyword is expected takes what it accepts from here.
*/
#include "input/read_options.h"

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
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// Bounds of the convergence tolerance. The lower bounds are those the error
// messages state, so that a tolerance is refused exactly when its message is
// true. The US upper bound is the single-precision 0.1, so 0.1 itself passes.
constexpr double kMinToleranceUS = 1.0e-10;   // inches
constexpr double kMaxToleranceUS = double(0.1f);  // 0.10000000149011612 inches
constexpr double kMinToleranceSI = 2.5e-12;   // metres
constexpr double kMaxToleranceSI = 0.00254;   // metres

constexpr int kMinIterations = 30;
constexpr int kMaxIterations = 1000;
constexpr int kMinIncrements = 40;
constexpr int kMaxIncrements = 500;
constexpr int kMinPrintIncrement = 1;

// The lines of OPTIONS that begin with a fixed word, in their order, and what
// each accepts where the messages say so. A line without a text of its own is
// a YES/NO line: "<word> YES" or "<word> NO". The lines after the word lines
// are value lines whose labels are not compared (nothing to tell them by).
struct OptionWordLine {
    std::string_view word;
    std::string_view accepted;
};
constexpr OptionWordLine kOptionWordLines[] = {
    {"Units", "\"Units USCS\", \"Units SI\" or \"Units GENERAL\", from column 1, upper case, one blank."},
    {"UseLRFD", {}},
    {"ComputeKmatrix", {}},
    {"UseTipShear", {}},
    {"UseSoilMovement", {}},
    {"UsePYModifiers", {}},
    {"ComputeEIOnly", {}},
    {"Loading", "STATIC or CYCLIC in columns 9 to 14, the number of cycles in columns 15 to 20, as in \"Loading "
                "STATIC     1\"."},
    {"PrintSummaryOnly", {}},
    {"PrintPYCurves", {}},
    {"ComputeInteraction", {}},
    {"ComputePushover", "\"ComputePushover YES\" or \"ComputePushover NO\", from column 1, upper case, one "
                        "blank; a line that does not name the option switches the analysis off."},
    {"ComputePileBuckling", "\"ComputePileBuckling YES\" or \"ComputePileBuckling NO\", from column 1, upper "
                            "case, one blank; a line that does not name the option switches the analysis off."},
};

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

// A YES/NO word line "<word> YES" or "<word> NO". False once the run is stopped.
bool Read_Yes_No_Line(std::string_view word, bool& flag, std::string_view refusal_layout) {
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const std::string yes = std::string(word) + " YES";
    const std::string no = std::string(word) + " NO";
    if (line == yes) {
        flag = true;
    } else if (line == no) {
        flag = false;
    } else {
        Stop_Unrecognized_Option(refusal_layout, Option_Line_Accepted(word));
        return false;
    }
    return true;
}

// A value line: a label, then the value.
template <typename T>
bool Read_Value_Line(T& value) {
    T v{};
    if (!Read_Free_Format({FreeValue::Skip(), v})) return false;
    value = v;
    return true;
}

// Line 1: the system of units. Any other line is an unrecognised line.
bool Read_Units_Line() {
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    if (line == "Units USCS") RunOptions.IUNITS = kUnitsUS;
    else if (line == "Units SI") RunOptions.IUNITS = kUnitsSI;
    else if (line == "Units GENERAL") RunOptions.IUNITS = kUnitsGeneral;
    else {
        Stop_Unrecognized_Line(line, ExpectedLine::UnitsLine);
        return false;
    }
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
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const std::string padded = FixedText<20>(line).str();
    const std::string word = padded.substr(8, 6);
    std::string field;
    for (char c : padded.substr(14, 6))
        if (c != ' ') field.push_back(c);
    // The word is tested first: a word out of its columns pushes letters into
    // the number field, and the message about the word is the one that helps.
    if (word != "CYCLIC" && word != "STATIC") {
        Stop_Unrecognized_Option("('INPUT ERROR - Unrecognized command for loading type option')",
                                 Option_Line_Accepted("Loading"));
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
    RunOptions.b_CyclicLoading = word == "CYCLIC";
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
                              "'Input value for convergence tolerance is too small (less than 2.5E-12 meters). ',/,"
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
bool Read_Interaction_Lines() {
    if (!Read_Yes_No_Line("ComputeInteraction", RunOptions.b_ComputeInteraction,
                          "('INPUT ERROR - Unrecognized command for compute interaction option')"))
        return false;
    if (!RunOptions.b_ComputeInteraction) return true;
    std::string code;
    if (!Read_Free_Format({FreeValue::Skip(), code})) return false;
    const FixedText<11> first11(code);
    if (first11 == "AASHTO") RunOptions.i_Interaction_Code = 1;
    else if (first11 == "ACI318") RunOptions.i_Interaction_Code = 2;
    else if (first11 == "Eurocode2") RunOptions.i_Interaction_Code = 3;
    else {
        Stop_Unrecognized_Option("('INPUT ERROR - Unrecognized command for interaction code option')",
                                 "a label, then AASHTO, ACI318 or Eurocode2, as in \"Code ACI318\".");
        return false;
    }
    return true;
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
bool Read_Yes_Only_Line(std::string_view word, bool& flag, std::string_view refusal_layout) {
    std::string line;
    if (!Read_Whole_Line(line)) return false;
    const std::string yes = std::string(word) + " YES";
    const std::string no = std::string(word) + " NO";
    if (line != yes && line != no && Names_Option(line, word)) {
        Stop_Unrecognized_Option(refusal_layout, Option_Line_Accepted(word));
        return false;
    }
    flag = line == yes;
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
    m.b_Points_Read = false;
}

}  // namespace

std::string Option_Line_Accepted(std::string_view line) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const std::string_view rest = line.substr(b);
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    for (const OptionWordLine& w : kOptionWordLines) {
        if (w.word != word) continue;
        if (!w.accepted.empty()) return std::string(w.accepted);
        return "\"" + word + " YES\" or \"" + word + " NO\", from column 1, upper case, one blank.";
    }
    return {};
}

void Read_Options() {
    Write_Layout(Message, "('Reading analysis options')");
    RunOptionsRecord& o = RunOptions;

    if (!Read_Units_Line()) return;
    if (!Read_Yes_No_Line("UseLRFD", o.b_UseLRFD,
                          "(/,'INPUT ERROR - Unrecognized command for LRFD analysis option')"))
        return;
    if (!Read_Yes_No_Line("ComputeKmatrix", o.ib_ComputeKmatrix_1T0F,
                          "(/,'INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option')"))
        return;
    if (!Read_Yes_No_Line("UseTipShear", o.b_UseTipShear,
                          "(/,'INPUT ERROR - Unrecognized command for tip shear option')"))
        return;
    if (!Read_Yes_No_Line("UseSoilMovement", o.b_UseSoilMovement,
                          "(/,'INPUT ERROR - Unrecognized command for soil movement option',/)"))
        return;
    if (!Read_Yes_No_Line("UsePYModifiers", o.b_UsePYModifiers,
                          "(/,'INPUT ERROR - Unrecognized command for use of p-y modifiers option')"))
        return;
    Preset_Modifier_Profile(o.b_UsePYModifiers);
    bool ei_only = false;
    if (!Read_Yes_No_Line("ComputeEIOnly", ei_only,
                          "(/,'INPUT ERROR - Unrecognized command for compute nonlinear EI only option')"))
        return;
    o.i_Analysis_Type = ei_only ? o.i_EI_Only : o.i_Lateral_Analysis;
    if (!Read_Loading_Type_Line()) return;
    if (!Read_Iterations_Line()) return;
    if (!Read_Value_Line(o.MaxAllowableDeflection)) return;
    if (!Read_Value_Line(o.ConvergenceTolerance)) return;
    if (!Check_Convergence_Tolerance()) return;
    if (!Read_Increments_Line()) return;
    if (!Read_Yes_No_Line("PrintSummaryOnly", o.b_PrintSummaryOnly,
                          "(/,'INPUT ERROR - Unrecognized command for print summary only option')"))
        return;
    o.b_PrintFullOutput = !o.b_PrintSummaryOnly;
    if (!Read_Print_Increment_Line()) return;
    if (!Read_Yes_No_Line("PrintPYCurves", o.b_PrintPYCurves,
                          "(/,'INPUT ERROR - Unrecognized command for p-y curve output depths option')"))
        return;
    o.i_PrintPYCurves = o.b_PrintPYCurves ? 1 : 0;
    if (!Read_Interaction_Lines()) return;
    if (!Read_Yes_Only_Line("ComputePushover", o.b_ComputePushover,
                            "(/,'INPUT ERROR - Unrecognized command for pushover analysis option')"))
        return;
    Read_Yes_Only_Line("ComputePileBuckling", o.b_ComputePileBuckling,
                       "(/,'INPUT ERROR - Unrecognized command for pile buckling analysis option')");
}

bool Check_Pile_Increments_Read() {
    if (RunOptions.i_Pile_Increments >= kMinIncrements) return true;
    Stop_Too_Few_Increments();
    return false;
}

}  // namespace tovak
