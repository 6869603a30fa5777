// A prestressed section in SI against its US customary twin: the force is
// entered, printed and checked against the strands' breaking force in
// kilonewtons, as the US file enters it in pounds and prints it in kips.
#include <string>

#include <gtest/gtest.h>

#include "support/report_lines.h"
#include "support/run_fixture.h"
#include "support/unit_twin.h"

namespace tovak {
namespace {

// Eight 0.5-in. strands of 270 ksi in a 24-in. pile, 200 kips (889.644 kN)
// after a loss of 0.2: every number of the two reports, the loss-of-prestress
// block, the moment-curvature table and the pile's response, agrees within
// 1e-6 beyond the printed digits (the SI tendon constants are the US ones
// converted to seven digits).
TEST(PrestressInSI, ReportMatchesItsUSTwin) {
    const std::string name = "prestress-si-force-printed-in-thousandths";
    // The twins with one title and the controls converted too.
    const std::string title = "prestressed circular pile, 8 strands of 0.5 in 270 ksi, ";
    const std::string us_input = test::Replaced(test::Repro_File(name, "us-twin.dat"), title + "USCS\n", "twins\n");
    std::string si_input = test::Replaced(test::Repro_File(name, "in.dat"), title + "SI\n", "twins\n");
    si_input = test::Replaced(si_input, "MaxDeflection 100.0\n", "MaxDeflection 2.54\n");
    si_input = test::Replaced(si_input, "Tolerance 1.0E-5\n", "Tolerance 2.54E-7\n");
    const test::RunResult us = test::Run_Input(us_input);
    ASSERT_EQ(us.status, 0) << us.messages;
    const test::RunResult si = test::Run_Input(si_input);
    ASSERT_EQ(si.status, 0) << si.messages;
    EXPECT_TRUE(test::Has_Line(si.report_lines(),
                               "Initial Prestressing Force                             =      889.644 kN  "));
    EXPECT_EQ(test::Twin_Report_Differences(us.report, si.report), "");
}

// A force at or above the strands' breaking force (8 x 0.153 in2 x 270 ksi
// = 330.48 kips = 1470.05 kN) stops at reading with error 83 in both
// systems, each naming the force and the bound in its own unit; just below
// it both run. General units refuse a prestressed pile at its strand lines
// (run-time error 57) before its force is checked, whatever the force.
TEST(PrestressInSI, ForceAboveTheBreakingForceStopsAsInUS) {
    const std::string name = "prestress-si-above-breaking-force-runs";
    struct Case {
        const char* file;
        const char* units;     // the units line, "" keeps the file's
        const char* replaced;  // the force line, "" keeps the file's
        int status;
        const char* problem;   // the two lines of error 83's problem
        const char* bound;
    };
    const Case cases[] = {
        {"in.dat", "", "", 183, "Problem:  The initial prestressing force (kN) of pile section 1 is 2000;",
         "          it must be below the breaking force of the strands, 1470.05 kN."},
        {"us-twin.dat", "", "", 183, "Problem:  The initial prestressing force (lb) of pile section 1 is 449618;",
         "          it must be below the breaking force of the strands, 330480 lb."},
        {"us-twin.dat", "Units GENERAL\n", "", 257, "", ""},
        {"in.dat", "", "1470.04\n", 0, "", ""},
        {"us-twin.dat", "", "330479\n", 0, "", ""},
        {"us-twin.dat", "Units GENERAL\n", "330479\n", 257, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.units + c.replaced);
        std::string input = test::Repro_File(name, c.file);
        const bool si = std::string(c.file) == "in.dat";
        if (*c.units) input = test::Replaced(input, "Units USCS\n", c.units);
        if (*c.replaced) input = test::Replaced(input, si ? "\n2000\n" : "\n449618\n", std::string("\n") + c.replaced);
        const test::RunResult r = test::Run_Input(input);
        EXPECT_EQ(r.status, c.status) << r.messages;
        if (c.status != 183) continue;
        EXPECT_TRUE(test::Has_Line(r.message_lines(), "**** Input Data Error No. 83 ****")) << r.messages;
        EXPECT_TRUE(test::Has_Line(r.message_lines(), c.problem)) << r.messages;
        EXPECT_TRUE(test::Has_Line(r.message_lines(), c.bound)) << r.messages;
    }
}

}  // namespace
}  // namespace tovak
