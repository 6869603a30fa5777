// The main of the test binaries: every test starts from the engine's state
// at load, whatever the tests before it (in any order) left behind, so a
// binary passes run as one process, shuffled or repeated, as it does with one
// process per test.
#include <filesystem>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "run/harness_reset.h"

namespace tovak::test {
namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStart(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // Before each test's fixture is built. A suite-wide set-up gets no fresh
    // start, so suites share no set-up that touches the engine: the suite's
    // first test makes what the suite shares. The first test of the process
    // finds the engine as it was loaded and is spared the reset, which touches
    // every page of the records: with one process per test, that would be
    // most of the time a test takes.
    void OnTestStart(const ::testing::TestInfo&) override {
        if (first_test_) {
            first_test_ = false;
            return;
        }
        std::error_code ec;
        std::filesystem::current_path(directory_, ec);
        Reset_Engine_State();
    }

private:
    std::filesystem::path directory_;  // the working directory the binary started in
    bool first_test_ = true;
};

}  // namespace
}  // namespace tovak::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new tovak::test::FreshStart(std::filesystem::current_path()));
    return RUN_ALL_TESTS();
}
