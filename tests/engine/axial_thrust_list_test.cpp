// The axial thrust list has one writer, which replaces its count and its
// values together: a count left over another list's values would hand the
// section stage and the solutions' stiffness lookup thrusts of no solution.
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

std::vector<double> Entries() {
    std::vector<double> e;
    for (int k = 1; k <= kMaxThrusts; ++k) e.push_back(AxialThrustList.AxialThrust(k));
    return e;
}

// Each case writes a list over one of 100 entries of -1 and checks the
// count and every entry of the table: its thrusts, then zeros.
TEST(AxialThrustList, TheWriterReplacesCountAndValuesTogether) {
    Table<double, kMaxThrusts + 2> longer;
    for (int k = 1; k <= kMaxThrusts + 2; ++k) longer(k) = 10.0 * k;
    Table<double, 3> three;
    three(1) = -5.0;
    three(2) = 0.0;
    three(3) = 12.5;
    struct Case {
        const char* what;
        int count;
        bool from_longer;  // the 102 entries of `longer`, else `three`
        int kept;
    };
    const Case cases[] = {
        {"three thrusts of a table of three", 3, false, 3},
        {"the first two of three", 2, false, 2},
        {"no thrust", 0, false, 0},
        {"a count below 0 is none", -4, false, 0},
        {"a count above the source table stops at its end", 7, false, 3},
        {"a table longer than the list fills it to its capacity", kMaxThrusts + 2, true, kMaxThrusts},
    };
    for (const Case& c : cases) {
        AxialThrustList.AxialThrust.fill(-1.0);
        AxialThrustList.i_Number_of_Thrusts = kMaxThrusts;
        if (c.from_longer) Set_Axial_Thrust_List(longer, c.count);
        else Set_Axial_Thrust_List(three, c.count);
        EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, c.kept) << c.what;
        std::vector<double> expected(kMaxThrusts, 0.0);
        for (int k = 1; k <= c.kept; ++k) expected[k - 1] = c.from_longer ? longer(k) : three(k);
        EXPECT_EQ(Entries(), expected) << c.what;
    }
    // The list written from itself keeps its first entries.
    Set_Axial_Thrust_List(three, 3);
    Set_Axial_Thrust_List(AxialThrustList.AxialThrust, 2);
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 2);
    EXPECT_EQ(AxialThrustList.AxialThrust(1), -5.0);
    EXPECT_EQ(AxialThrustList.AxialThrust(2), 0.0);
    EXPECT_EQ(AxialThrustList.AxialThrust(3), 0.0);
    Clear_Axial_Thrust_List();
    EXPECT_EQ(AxialThrustList.i_Number_of_Thrusts, 0);
    EXPECT_EQ(Entries(), std::vector<double>(kMaxThrusts, 0.0));
}

// Every routine that sets the list calls the writer: no source but the
// record's header assigns its count or an entry, fills its table, or holds
// the record by a reference it may write through.
TEST(AxialThrustList, NoSourceWritesTheListButItsWriter) {
    const fs::path src(TOVAK_SOURCE_DIR);
    const fs::path record = src / "engine" / "model" / "axial_thrust_list.h";
    // An assignment, an increment or a fill of the count or of an entry, or
    // a reference to the record that is not const.
    const std::regex assignment(
        R"(AxialThrustList\s*\.\s*(i_Number_of_Thrusts\s*([-+*/]?=[^=]|\+\+|--)|)"
        R"(AxialThrust\s*(\([^;]*\)\s*[-+*/]?=[^=]|\.\s*fill|=[^=]))|(\+\+|--)\s*AxialThrustList\b)");
    const std::regex reference(R"((^|[^\w])AxialThrustListRecord\s*&)");
    const std::regex const_reference(R"(\bconst\s+AxialThrustListRecord\s*&)");
    const auto Writes = [&](const std::string& line) {
        return std::regex_search(line, assignment) ||
               (std::regex_search(line, reference) && !std::regex_search(line, const_reference));
    };
    int sources = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
        const fs::path& p = e.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        ++sources;
        if (fs::equivalent(p, record)) continue;
        std::istringstream in(test::Read_File(p));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            EXPECT_FALSE(Writes(line)) << p.lexically_relative(src).string() << ":" << n << ": " << line;
    }
    EXPECT_GT(sources, 100);
    // The pattern sees what it is meant to see.
    for (const char* line : {"AxialThrustList.i_Number_of_Thrusts = n;", "AxialThrustList.AxialThrust(t) = x;",
                             "AxialThrustList.AxialThrust.fill(0.0);", "AxialThrustListRecord& t = AxialThrustList;",
                             "++AxialThrustList.i_Number_of_Thrusts;"})
        EXPECT_TRUE(Writes(line)) << line;
    for (const char* line : {"if (AxialThrustList.i_Number_of_Thrusts == 0) return;",
                             "const double P = AxialThrustList.AxialThrust(t);",
                             "const AxialThrustListRecord& t = AxialThrustList;"})
        EXPECT_FALSE(Writes(line)) << line;
}

}  // namespace
}  // namespace tovak
