/*
** The values of a free-format read of the input data file: what each value
** is read as, and how an item of a line is parsed as a number or a whole
** number. The line reader (input/input_lines.h) takes the items from the
** lines; the blocks of a value that cannot be read (input/unreadable_value.h)
** tell from the kinds what the read expected.
*/
#ifndef TOVAK_INPUT_FREE_VALUES_H
#define TOVAK_INPUT_FREE_VALUES_H

#include <string>
#include <string_view>

namespace tovak {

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

// Parses one item as the reads do; false when it is not a finite number or
// not a whole number that fits 32 bits.
bool Parse_Real(std::string_view item, double& x);
bool Parse_Integer(std::string_view item, int& i);

}  // namespace tovak

#endif
