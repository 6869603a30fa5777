// The main of the test binaries: every test starts from the engine's state
// at load, whatever the tests before it (in any order) left behind, so a
// binary passes run as one process, shuffled or repeated, as it does with one
// process per test.
#include <filesystem>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/force_balance.h"
#include "engine/model/records.h"
#include "engine/report/channels.h"
#include "engine/report/date_time.h"
#include "input/input_lines.h"
#include "soil/strength_at_depth.h"

namespace tovak::test {
namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStart(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // Before a suite's shared set-up (a suite may run LGO once for all its
    // tests) and before each test's fixture is built.
    void OnTestSuiteStart(const ::testing::TestSuite&) override { Start_Afresh(); }
    void OnTestStart(const ::testing::TestInfo&) override { Start_Afresh(); }

private:
    void Start_Afresh() {
        std::error_code ec;
        std::filesystem::current_path(directory_, ec);
        Reset_All_Records();
        Reset_Channels();
        Clear_Fixed_Date_Time();
        Start_Input_Lines();
        Clear_Finite_Difference_Work_Arrays();
        Start_Output_Force_Balance();
        b_AtNode = false;
    }

    std::filesystem::path directory_;  // the working directory the binary started in
};

}  // namespace
}  // namespace tovak::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new tovak::test::FreshStart(std::filesystem::current_path()));
    return RUN_ALL_TESTS();
}
