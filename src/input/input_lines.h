/*
** Line primitives of the input data file reader.
**
** Whole lines: 256 characters at most (a longer line is cut), trailing blanks
** removed; keyword and word lines are compared exactly in this form.
**
** Free-format reads: one read starts on a new line and takes its values from
** it, separated by blanks, commas or tabs; a read that needs more values goes
** on to the next lines. A read that takes a number must leave no number on
** the last line it touched (input-data error 80: a decimal comma splits a
** value in two, and the halves would be read as values of their own); what
** stands there from the first word on is a note and ignored. The lines whose
** layout lets further values follow (the printed p-y depths) are read by a
** read that ignores them.
** A value that cannot be read as what the read needs (a malformed number such
** as "1OO", a word where a number belongs, a value that is not finite) stops
** the run with input-data error 80; a file that ends inside a read stops it
** with error 81. A line longer than the bound of the channels (far above
** any line of the format) stops it with error 80. Every primitive returns
** false once it has stopped the run. The module also keeps where the
** reading is (the line, the section, the counted list, what the read is
** for, and the read before), which the blocks of these errors quote.
*/
#ifndef TOVAK_INPUT_INPUT_LINES_H
#define TOVAK_INPUT_INPUT_LINES_H

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tovak {

inline constexpr std::size_t kInputLineLength = 256;

// Restarts the line count (the run driver, before it reads the first line).
void Start_Input_Lines();
// Number of the last line read from the input data file, 1 for the first.
int Input_Line_Number();
// Text of the last line read, as it stands (for messages).
const std::string& Last_Input_Line();

// Reads the next line in whole-line form. At the end of the file: false,
// without any message (the caller decides). A line longer than
// kLongestTextLine stops the run with error 80 quoting its number (false).
bool Read_Next_Line(std::string& line);
// As Read_Next_Line, but the end of the file stops the run with error 81.
bool Read_Whole_Line(std::string& line);

// Whole-line form of a line's text: cut to 256 characters, trailing blanks
// removed.
std::string Whole_Line_Form(std::string_view raw);

// One value of a free-format read.
class FreeValue {
public:
    enum class Kind { Real, Integer, Word, Skip };
    FreeValue(double& x) : kind_(Kind::Real), real_(&x) {}        // NOLINT: implicit by design
    FreeValue(int& i) : kind_(Kind::Integer), integer_(&i) {}     // NOLINT
    FreeValue(std::string& w) : kind_(Kind::Word), word_(&w) {}   // NOLINT
    static FreeValue Skip() { return FreeValue(); }               // a value read and ignored

    Kind kind() const { return kind_; }
    double* real() const { return real_; }
    int* integer() const { return integer_; }
    std::string* word() const { return word_; }

private:
    FreeValue() : kind_(Kind::Skip) {}
    Kind kind_;
    double* real_ = nullptr;
    int* integer_ = nullptr;
    std::string* word_ = nullptr;
};

// One free-format read of the given values (see above).
bool Read_Free_Format(std::initializer_list<FreeValue> values);
bool Read_Free_Format(std::span<const FreeValue> values);
// As Read_Free_Format, but the numbers that stand after the values on the
// last line are ignored, not an error; `numbers_left` tells whether there
// were any. For the lines whose layout lets further values follow.
bool Read_Free_Format_Ignoring_Rest(std::initializer_list<FreeValue> values, bool& numbers_left);
// One free-format read of n reals into out[0 .. n-1].
bool Read_Free_Format_Reals(std::span<double> out);

// Error 80 when `rest`, the text of the current line after the values that a
// read in fixed columns took from it (`taken`, as written), opens with
// numbers, as a free-format read does with the numbers it leaves; false once
// the run is stopped. Words there are a note.
bool Nothing_Left_After(std::string_view rest, std::span<const std::string> taken);

// What the reads made during its life are read for, named in the blocks of
// error 80: `name` ("the distributed-load count", "the top value line of
// soil layer 2, criterion code 16 (Massive Rock) on line 44"), the names of
// its values in order where they help (empty: none), and what the block's
// solution adds (empty: nothing). The texts must outlive the object. Reads
// nest like counted lists: the innermost is named.
class ReadFor {
public:
    explicit ReadFor(std::string_view name, std::span<const std::string_view> values = {},
                     std::string_view remedy = {});
    ~ReadFor();
    ReadFor(const ReadFor&) = delete;
    ReadFor& operator=(const ReadFor&) = delete;

    std::string_view name() const { return name_; }
    std::span<const std::string_view> values() const { return values_; }
    std::string_view remedy() const { return remedy_; }

private:
    std::string_view name_;
    std::span<const std::string_view> values_;
    std::string_view remedy_;
    ReadFor* outer_;
};

// Error 80: a value on the current line cannot be read as `what_needed`.
// When that line is a keyword line (or END), the section being read ended
// before its lines were all given: the block then names the section, and the
// counted list being read in it with its count and the entries given, and
// quotes the keyword line.
void Stop_Unreadable_Value(std::string_view what_needed);

// Where the reading is, for the block of a section that ends early. The
// keyword loop names the section it hands the input to (a keyword of its
// table, which outlives the reading).
void Set_Section_Being_Read(std::string_view keyword);

// A list of `count` counted entries of the section being read, each an
// `entry` ("load case"; the block adds the plural s), from its creation to
// its end; Reading(k) before entry k is read. Lists nest: the innermost one
// is named.
class CountedEntries {
public:
    CountedEntries(std::string_view entry, int count);
    ~CountedEntries();
    CountedEntries(const CountedEntries&) = delete;
    CountedEntries& operator=(const CountedEntries&) = delete;
    void Reading(int k) { reading_ = k; }

    std::string_view entry() const { return entry_; }
    int count() const { return count_; }
    int given() const { return reading_ - 1; }
    int reading() const { return reading_; }

private:
    std::string_view entry_;
    int count_;
    int reading_ = 1;
    CountedEntries* outer_;
};

// Error 81: the input data file ends inside a section or before END.
void Stop_Input_Ended();

// Parses one item as the reads do; false when it is not a finite number or
// not a whole number that fits 32 bits.
bool Parse_Real(std::string_view item, double& x);
bool Parse_Integer(std::string_view item, int& i);

}  // namespace tovak

#endif
