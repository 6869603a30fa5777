// The bundled example: every section of it that this reader reads is read
// without an error, into the records the example describes.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_output_depths.h"
#include "engine/model/run_options.h"
#include "engine/model/title_lines.h"
#include "support/input_reader_fixture.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

// The example without its SECTIONS and SOIL LAYERS sections (from their
// keyword line to the next keyword line), whose readers are tested on their own.
std::string Without_Pile_And_Soil(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    bool skipping = false;
    while (std::getline(in, line)) {
        if (line == "SECTIONS" || line == "SOIL LAYERS") skipping = true;
        else if (skipping && (line == "PILE BATTER AND SLOPE" || line == "LOADING")) skipping = false;
        if (!skipping) out += line + "\n";
    }
    return out;
}

TEST(BundledExample, LoadingAndOptionsSectionsReadCleanly) {
    const std::string text =
        test::Read_File(std::filesystem::path(TOVAK_EXAMPLES_DIR) / "free-head-pile" / "free-head-pile.dat");
    ASSERT_NE(text.find("\nSECTIONS\n"), std::string::npos);
    ASSERT_NE(text.find("\nSOIL LAYERS\n"), std::string::npos);
    PileSectionTable.i_Number_of_Sections = 1;  // as the SECTIONS section gives
    const test::ReadResult r = test::Read_Input_Text(Without_Pile_And_Soil(text));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(RunOptions.IUNITS, kUnitsUS);
    EXPECT_EQ(RunOptions.i_Analysis_Type, kAnalysisLateral);
    EXPECT_EQ(TitleLines.TitleLine(1).trimmed(), "Free-head steel pipe pile in soft clay under lateral load");
    EXPECT_EQ(PileHeadLoadCases.i_Number_of_Load_Cases, 3);
    EXPECT_EQ(PyOutputDepths.i_Number_of_PY_Depths, 3);
    // 100000 lb on every case: one thrust of 100 kips.
    ASSERT_EQ(AxialThrustList.i_Number_of_Thrusts, 1);
    EXPECT_EQ(AxialThrustList.AxialThrust(1), 100.0);
}

}  // namespace
}  // namespace tovak
