// Compiled layouts against the layout writer: every row written with the
// fast paths on (straight into the channel's buffer, or at the end of a line
// left open) and off (through the layout writer) gives the same lines and
// the same note of the first field that is not finite or printed as
// asterisks.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fast_paths.h"
#include "engine/model/non_finite_fields.h"
#include "engine/report/compiled_layout.h"
#include "engine/report/non_finite_net.h"
#include "engine/report/report_writers.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values that try every way a field can go: ties, carries into a new digit,
// powers of ten and their neighbours, a zero of each sign, the tiny and the
// huge (three-digit exponents, fixed forms wider than their field), and
// values that are not finite.
const std::vector<double>& Hard_Values() {
    static const std::vector<double> values = [] {
        std::vector<double> v = {0.0,     -0.0,     0.5,        1.5,         2.5,       0.125,     -0.375,
                                 9.99999995, 99999.995, 1e-5,      9.9999999e-6, 1e9,    1.0000000499e9, 123.456,
                                 -4.5e-7, 1e-13,    1e-25,      1e-99,       9.99999995e99, 1e100, 1e300,
                                 std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                 kNaN,    -kInf,    kInf};
        for (int p = -12; p <= 12; ++p) {
            const double ten = std::pow(10.0, p);
            for (double x : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 2 * ten), -ten}) v.push_back(x);
        }
        return v;
    }();
    return values;
}

struct Noted {
    int count;
    int channel;
    long long line;
    int column;
    int width;
    bool starred;
    bool operator==(const Noted&) const = default;
};

Noted Net() {
    const NonFiniteFieldsRecord& r = NonFiniteFields;
    return {r.i_Field_Count, r.i_First_Channel, r.i_First_Line, r.i_First_Column, r.i_First_Width, r.b_First_Starred};
}

class CompiledLayoutTest : public test::OutputChannelsTest {
protected:
    // The lines `write` gives the channel's file, and the net after it, with
    // the fast paths on or off; the file is opened afresh each way.
    std::pair<std::vector<std::string>, Noted> Written(Channel ch, bool fast, const std::function<void()>& write) {
        const char* name = ch == Report ? "report.out" : ch == Plot ? "plot.out" : "messages.out";
        EXPECT_TRUE(Open_Output_Channel(ch, (dir_.path() / name).string()));
        Clear_Non_Finite_Fields();
        Set_Fast_Paths(fast);
        write();
        Set_Fast_Paths(true);
        return {Lines(ch), Net()};
    }
    void Expect_Both_Ways(Channel ch, const char* what, const std::function<void()>& write) {
        const auto on = Written(ch, true, write);
        const auto off = Written(ch, false, write);
        EXPECT_EQ(on.first, off.first) << what;
        EXPECT_EQ(on.second, off.second) << what;
    }
};

// The plot file's rows, each value of the table in every field, integers of
// every width; asterisks and values that are not finite are noted there.
TEST_F(CompiledLayoutTest, PlotRowsOfEveryValue) {
    const std::vector<double>& v = Hard_Values();
    const long long nodes[] = {0, 7, 999, 1000, -99, -100, 123456789012LL};
    Expect_Both_Ways(Plot, "node records", [&] {
        for (std::size_t k = 0; k < v.size(); ++k) {
            const auto x = [&](std::size_t j) { return v[(k + j) % v.size()]; };
            const long long node = nodes[k % std::size(nodes)];
            Write_Compiled_Layout<"(6ES15.7,T105,'Line 10(',I3,') : nodal depth')">(Plot, x(0), x(1), x(2), x(3),
                                                                                    x(4), x(5), node);
        }
    });
    Expect_Both_Ways(Plot, "curve records, I0 and A", [&] {
        for (std::size_t k = 0; k < v.size(); ++k) {
            const long long point = nodes[k % std::size(nodes)];
            Write_Compiled_Layout<"(3ES15.7,T105,'Line 5 : for Sect#=',I0,', Pnt#=',I5.3)">(Plot, v[k], -v[k], 1.0,
                                                                                           point, point);
            Write_Compiled_Layout<"(2ES15.7,T105,'Line 8(',I0,'): for ',A)">(Plot, v[k], 2.0, point, "soft clay");
        }
    });
    // Each value on its own, so that each one's note is compared.
    for (double x : v) {
        const std::string what = "value " + std::to_string(x);
        Expect_Both_Ways(Plot, what.c_str(), [&] {
            Write_Compiled_Layout<"(I5,F10.3,ES15.7,F9.0,ES10.2)">(Plot, 12, x, x, x, x);
        });
    }
}

// Layouts whose places the writer cannot know before it writes: a tab back
// over an integer longer than its room, texts cut and padded by A fields, a
// line left open by the report's cells, and rows beyond the channel's buffer.
TEST_F(CompiledLayoutTest, TabsTextsOpenLinesAndAFullBuffer) {
    struct Case {
        const char* what;
        Channel ch;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a tab back over a long case number", Message,
         [] {
             for (long long k : {1LL, 12345LL, 1234567890123LL})
                 Write_Compiled_Layout<"('Analysis Case ',I0,',',T20,'Iteration ',I0,',',T36,'Y =',ES12.4)">(
                     Message, k, k, 0.25);
         }},
        {"A fields cut, padded and of no width", Message,
         [] {
             for (std::string_view t : {"", "ab", "abcdef", "a text longer than the room a layout has for it; it "
                                                            "goes on past three hundred characters so that the "
                                                            "writer must leave it to the layout writer, which "
                                                            "takes any length; the compiled line has no room "
                                                            "for all of it and says so before it writes anything "
                                                            "of it, and the line is the layout writer's own"})
                 Write_Compiled_Layout<"(A4,2X,A,TR3,A1,X,'|')">(Message, t, t, t);
         }},
        {"marks after real-number cells, one not finite", Report,
         [] {
             for (double x : {1.5, kNaN, -2.0e30}) {
                 const double row[] = {x, 0.001, -x};
                 Print_Real_Numbers(row, 14);
                 Write_Compiled_Layout<"(TR2,3A1)">(Report, "*", " ", "#");
             }
             Write_Compiled_Layout<"(TR2,3A1)">(Report, "a", "b", "c");  // no line open
         }},
        {"rows past the channel's buffer", Plot,
         [] {
             for (int k = 0; k < 1500; ++k)
                 Write_Compiled_Layout<"(6ES15.7,T105,'Line 10(',I3,') : nodal depth, y, M, V, p, EI')">(
                     Plot, k * 0.5, -k * 1e-3, k * 1e5, 1.0 / (k + 1), -3.0, 1e10, k % 1000);
         }},
    };
    for (const Case& c : cases) Expect_Both_Ways(c.ch, c.what, c.write);
}

// A channel that is not open takes nothing either way.
TEST_F(CompiledLayoutTest, ChannelNotOpenWritesNothing) {
    Close_Channel(Plot);
    for (bool fast : {true, false}) {
        Set_Fast_Paths(fast);
        Write_Compiled_Layout<"(ES15.7,I3)">(Plot, kNaN, 1);
    }
    Set_Fast_Paths(true);
    EXPECT_EQ(Non_Finite_Field_Count(), 0);
    EXPECT_FALSE(Line_Is_Open(Plot));
}

}  // namespace
}  // namespace tovak
