/*
** Where the reading of the input data file is: the line last read (its
** number and its text), the section being read, the counted list being read
** in it, what the read being made is for, and the read made before it. The
** line reader keeps it up to date; the blocks of a value that cannot be read
** (input/unreadable_value.h) quote it, so that a message says which line,
** which section, which entry and which value went wrong.
*/
#ifndef TOVAK_INPUT_READING_CONTEXT_H
#define TOVAK_INPUT_READING_CONTEXT_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovak {

// Number of the last line read from the input data file, 1 for the first.
int Input_Line_Number();
// Text of the last line read, as it stands (for messages).
const std::string& Last_Input_Line();

// Restarts the line count and forgets the last line and the read before (the
// line reader, as a call begins).
void Start_Reading_Context();
// The line reader read one more line; `text` is the line cut to its 256
// characters (empty for a line that is not quoted).
void Count_Input_Line(std::string_view text);

// Where the reading is, for the block of a section that ends early: the
// keyword of the last keyword line the keyword loop met (KeywordLines), the
// section it handed the input to; empty before the first and from END on.
std::string_view Section_Keyword_Being_Read();
// The keyword loop begins, hands the input to a section or meets END: the
// read before (Previous_Read) belonged to another section.
void Forget_Previous_Read();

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
// The innermost named read; null outside every one.
const ReadFor* Read_Being_Made();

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
// The innermost counted list being read; null outside every one.
const CountedEntries* Entries_Being_Read();

// The read made last in the section being read: a read that went on to
// further lines took values there that a later read then misses, so the
// block of that later read says where the read before it took them from.
struct PreviousRead {
    int first_line = 0;                          // 0: no read yet in this section
    int last_line = 0;
    int values = 0;                              // values of the read
    std::vector<std::string> taken_on_last_line; // as written
    std::string entry;                           // "load case 2", or empty outside a counted list
};
// A read of `values` values begun on `first_line` ended on the current line,
// taking `taken_on_last_line` from it.
void Remember_Read(int first_line, int values, std::span<const std::string> taken_on_last_line);
const PreviousRead& Previous_Read();

}  // namespace tovak

#endif
