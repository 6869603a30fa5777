// The table-full block of any stage: quoting the input line that gave the
// count, or none for a count that comes from no single line; the same block
// in the run-message file and the report, then the stop with 182.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input_errors.h"
#include "engine/model/run_status.h"
#include "support/output_channels.h"

namespace tovak {
namespace {

class TableFull : public test::OutputChannelsTest {};

TEST_F(TableFull, QuotesTheLineOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"count from input line 17", 17,
         "Problem:  The input data file gives more entries for the soil layers than the 40 it can hold (line 17)."},
        {"count from no single line", 0,
         "Problem:  The input data file gives more entries for the soil layers than the 40 it can hold."},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        RunStatus.i_Error_Status = 0;
        Stop_Table_Full("the soil layers", 40, c.line);
        EXPECT_EQ(RunStatus.i_Error_Status, 100 + kInputErrorTableFull) << c.name;
        const std::vector<std::string> block = {
            "", "", "**** Input Data Error No. 82 ****", "", c.problem,
            "Solution: Reduce the number of entries to at most 40."};
        EXPECT_EQ(Lines(Message), block) << c.name;
        const std::vector<std::string> report = Lines(Report);
        ASSERT_GE(report.size(), block.size()) << c.name;
        EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(block.size())), block)
            << c.name;
        EXPECT_EQ(report.back(), "Tovak ended prematurely due to input error number INP00082") << c.name;
    }
}

}  // namespace
}  // namespace tovak
