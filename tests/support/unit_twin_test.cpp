// The comparison of a US report with its SI twin's: what it passes and what
// it finds, on report lines written out here.
#include <string>

#include <gtest/gtest.h>

#include "support/unit_twin.h"

namespace tovak {
namespace {

// Runs each pair of report texts through Twin_Report_Differences and checks only whether it
// returned any text, so the wording of a finding can change without breaking the test.
TEST(UnitTwin, FindsANumberThatItsUnitDoesNotConvert) {
    struct Case {
        const char* what;
        std::string us, si;
        // True when the pair must yield a finding, false when the result must be empty.
        bool differs;
    };
    // Both headings keep the same three columns in the same order, so each US value lines up with
    // its SI twin.
    const std::string heading_us = "   Depth    Deflect.     Shear\n    feet      inches      lbs\n"
                                   "---------- ---------- ----------\n";
    const std::string heading_si = "   Depth    Deflect.     Shear\n   meters     meters      kN\n"
                                   "---------- ---------- ----------\n";
    // The matching values are true conversions to the printed digits: 200 kips x 4.44822 = 889.644
    // kN, 0.6633 in x 0.0254 = 0.0168 m, and 19952 lb x 4.44822 / 1000 = 88.75 kN. In the
    // round-off case even the signs differ, yet the pair must pass.
    const Case cases[] = {
        {"a labelled force in kips", "Initial Prestressing Force       =      200.000 kips\n",
         "Initial Prestressing Force       =      889.644 kN  \n", false},
        {"the same force in thousandths", "Initial Prestressing Force       =      200.000 kips\n",
         "Initial Prestressing Force       =        0.890 kN  \n", true},
        {"a table under its units", heading_us + "      0.00     0.6633     19952.\n     5.906     0.3629     11777.\n",
         heading_si + "      0.00     0.0168    88.7500\n     1.800   0.009218    52.3862\n", false},
        // 19952 lb printed in N reads as kips converted: the heading says lbs.
        {"a column in newtons", heading_us + "      0.00     0.6633     19952.\n",
         heading_si + "      0.00     0.0168     88750.\n", true},
        {"a count", "Number of iterations             =             23\n",
         "Number of iterations             =             24\n", true},
        {"a column without units whose factor changes", "  1     2.000     3.000\n  2     4.000     6.000\n",
         "  1     2.000     3.000\n  2     4.000     0.0254\n", true},
        {"round-off about zero", heading_us + "      0.00     0.6633     19952.\n     5.906     0.3629 -6.539E-07\n",
         heading_si + "      0.00     0.0168    88.7500\n     1.800   0.009218  2.500E-10\n", false},
        {"a line more", "a\n", "a\nb\n", true},
    };
    for (const Case& c : cases) {
        const std::string found = test::Twin_Report_Differences(c.us, c.si);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure; the message
        // names the case and prints what was found.
        EXPECT_EQ(!found.empty(), c.differs) << c.what << "\n" << found;
    }
}

}  // namespace
}  // namespace tovak
