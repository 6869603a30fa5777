// How an item of a free-format read is parsed as a number or a whole number.
#include <gtest/gtest.h>

#include "input/free_values.h"

namespace tovak {
namespace {

TEST(ParseItems, RealsAndIntegers) {
    struct Case {
        const char* item;
        bool real_ok;
        double real;
        // Separate from real_ok because the integer parse is stricter: "1.5E+02" equals 150 yet is
        // refused for its form, and "99999999999" is a good real but exceeds a 32-bit int.
        bool int_ok;
        int integer;
    };
    const Case cases[] = {
        {"12", true, 12.0, true, 12},       {"-3.5", true, -3.5, false, 0},  {"1.5E+02", true, 150.0, false, 0},
        {"2.5d-1", true, 0.25, false, 0},   {"+7", true, 7.0, true, 7},      {".5", true, 0.5, false, 0},
        {"1OO", false, 0, false, 0},        {"1.0.0", false, 0, false, 0},   {"abc", false, 0, false, 0},
        {"1e999", false, 0, false, 0},      {"nan", false, 0, false, 0},     {"inf", false, 0, false, 0},
        {"0x10", false, 0, false, 0},       {"-", false, 0, false, 0},       {"99999999999", true, 99999999999.0, false, 0},
        {"1.5E", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row expects -1, so a parser that returns true without storing a value fails
        // the comparison below.
        double x = -1;
        int i = -1;
        EXPECT_EQ(Parse_Real(c.item, x), c.real_ok) << c.item;
        // A refused item has its return value checked but not what is left in x; the table's 0
        // there is filler.
        if (c.real_ok) {
            EXPECT_DOUBLE_EQ(x, c.real) << c.item;
        }
        EXPECT_EQ(Parse_Integer(c.item, i), c.int_ok) << c.item;
        if (c.int_ok) {
            EXPECT_EQ(i, c.integer) << c.item;
        }
    }
}

}  // namespace
}  // namespace tovak
