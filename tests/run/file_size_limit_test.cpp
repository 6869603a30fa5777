// A whole run under a file-size limit (RLIMIT_FSIZE, as a quota sets one),
// where the files of an earlier call are there: longer, shorter or as long
// as the new ones. A write past the limit fails short where SIGXFSZ is
// ignored, and ends the process where the signal is at its default; either
// way every file holds a beginning of its old contents or of its new ones,
// never new bytes followed by old ones.
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::RunDirectory;
namespace fs = std::filesystem;

// A free-head pile whose report (53.6 KB) and plot file (85 KB, sent in two
// writes) are longer than the limit and whose run-message file is shorter.
constexpr const char* kFixture = "file-size-limit-new-bytes-then-old";
constexpr const char* kOutputs[3] = {"in.rpt", "in.plt", "in.msg"};
constexpr rlim_t kLimit = 20 * 1024;
constexpr char kOldByte = '\x01';  // a byte no run writes

void Copy_Fixture(const RunDirectory& d) {
    fs::copy(fs::path(TOVAK_TEST_DATA_DIR) / "repro" / kFixture, d.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The call's status under the limit with SIGXFSZ ignored, in this process.
int Run_Ignoring_Signal(RunDirectory& d) {
    return test::Under_File_Size_Limit_Ignoring_Signal(kLimit, [&] { return d.Run().status; });
}

// The wait status of a child process that makes the call under the limit
// with SIGXFSZ at its default.
int Run_Until_Killed(RunDirectory& d) {
    return test::Wait_Status_Under_File_Size_Limit(kLimit, [&] {
        d.Run();
        return 0;
    });
}

// The file holds the first kLimit bytes of the run's file, clock lines aside.
void Expect_Beginning(const std::string& now, const std::string& fresh) {
    EXPECT_EQ(now.size(), kLimit);
    EXPECT_EQ(now.find(kOldByte), std::string::npos);
    EXPECT_EQ(test::First_Difference(fresh.substr(0, kLimit), now), "");
}

TEST(FileSizeLimit, NoOutputHoldsNewBytesFollowedByOldOnes) {
    std::string fresh[3];  // the files of the run without a limit
    {
        RunDirectory d;
        Copy_Fixture(d);
        ASSERT_EQ(d.Run().status, 0);
        for (int k = 0; k < 3; ++k) fresh[k] = test::Read_File(d.path() / kOutputs[k]);
    }
    ASSERT_GT(fresh[0].size(), kLimit);
    ASSERT_GT(fresh[1].size(), 64 * 1024);  // its first write, of a full buffer, reaches the limit
    ASSERT_LT(fresh[2].size(), kLimit - 4096);  // with room for the lines that tell a failure

    struct Old {
        const char* name;
        std::size_t extra;  // bytes the old file holds beyond the new one's length
        double share;       // or that share of its length
    };
    const Old olds[] = {{"longer", 5000, 1.0}, {"as long", 0, 1.0}, {"shorter", 0, 0.6}};
    for (const Old& o : olds) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "old files " << o.name << " than the new ones, SIGXFSZ "
                                            << (killed ? "at its default" : "ignored"));
            RunDirectory d;
            Copy_Fixture(d);
            std::string old[3];
            for (int k = 0; k < 3; ++k) {
                old[k].assign(static_cast<std::size_t>(static_cast<double>(fresh[k].size()) * o.share) + o.extra,
                              kOldByte);
                test::Write_File(d.path() / kOutputs[k], old[k]);
            }
            if (killed) {
                const int status = Run_Until_Killed(d);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
                // The plot file's first write reached the limit: its
                // beginning is there; the files not yet written are whole.
                Expect_Beginning(test::Read_File(d.path() / "in.plt"), fresh[1]);
                EXPECT_EQ(test::Read_File(d.path() / "in.rpt"), old[0]);
                EXPECT_EQ(test::Read_File(d.path() / "in.msg"), old[2]);
            } else {
                EXPECT_EQ(Run_Ignoring_Signal(d), 246);
                // The report and plot file hold the beginnings the limit
                // lets through; the run-message file tells the failure.
                Expect_Beginning(test::Read_File(d.path() / "in.rpt"), fresh[0]);
                Expect_Beginning(test::Read_File(d.path() / "in.plt"), fresh[1]);
                const std::string messages = test::Read_File(d.path() / "in.msg");
                EXPECT_EQ(messages.find(kOldByte), std::string::npos);
                EXPECT_TRUE(test::Contains(messages, "The analysis ended due to runtime error No. 46.")) << messages;
            }
        }
    }
}

}  // namespace
}  // namespace tovak
