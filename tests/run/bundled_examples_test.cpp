// The bundled examples, run from the engine's state at load, write exactly
// the files kept under tests/data/examples, byte for byte except the date
// and time of the analysis and the run time. A change that moves any printed
// number shows here; when the change is intended the kept files are
// regenerated with tovak-run and reviewed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/model/records.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

TEST(BundledExamples, WriteTheKeptFilesByteForByte) {
    for (const char* name : {"free-head-pile", "drilled-shaft"}) {
        const fs::path example = fs::path(TOVAK_EXAMPLES_DIR) / name;
        const fs::path kept = fs::path(TOVAK_TEST_DATA_DIR) / "examples" / name;
        ASSERT_TRUE(fs::is_directory(kept)) << kept;
        Reset_All_Records();
        test::RunDirectory dir;
        for (const char* f : {"NAMES.DAT", "M_vs_EI_report_names.txt"})
            fs::copy_file(example / f, dir.path() / f);
        fs::copy_file(example / (std::string(name) + ".dat"), dir.path() / (std::string(name) + ".dat"));
        ASSERT_EQ(dir.Run().status, 0) << name;
        int compared = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(kept)) {
            const fs::path written = dir.path() / e.path().filename();
            ASSERT_TRUE(fs::exists(written)) << written;
            const std::string want = test::Without_Clock(test::Read_File(e.path()));
            const std::string got = test::Without_Clock(test::Read_File(written));
            if (got == want) {
                ++compared;
                continue;
            }
            const std::vector<std::string> w = test::Split_Lines(want), g = test::Split_Lines(got);
            for (std::size_t i = 0; i < std::min(w.size(), g.size()); ++i)
                ASSERT_EQ(g[i], w[i]) << e.path() << " line " << i + 1;
            FAIL() << e.path() << ": " << g.size() << " lines written, " << w.size() << " kept (or line ends differ)";
        }
        EXPECT_GE(compared, 3) << name;
    }
}

}  // namespace
}  // namespace tovak
