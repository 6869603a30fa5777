// A pushover or a stiffness matrix in a run without LOADING computes the
// sections at its own axial thrust: every line of its report, plot file and
// moment-versus-EI file is a line of the same run with one load case at that
// thrust (whose files add the load case's own report), for a steel pipe and
// a drilled shaft. The pipe's moments stay below its plastic moment
// Fy Z = 36 ksi x (24^3 - 23^3) / 6 in^3 = 9.942e6 in-lb, which the elastic
// answer of a run without moment-curvature tables passed by half.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mode_run.h"
#include "run/harness_reset.h"
#include "support/run_compare.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

constexpr double kPipePlasticMoment = 36000.0 * (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;

const std::string kPipeSection = "4\n60.0\n24.0\n0.5\n36000.0\n29000000.0\n";
// A 24-in. shaft of 4-ksi concrete with six #7 bars (60 ksi) at 3 in. cover.
const std::string kShaftSection =
    "1\n60.0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000.0\n29000000.0\n6\n1\n0.875\n0.60\n3.0\n0.0\n";

constexpr int kMEINames = 6;

struct Files {
    int status = 0;
    std::vector<std::string> report, plot;
    std::vector<std::string> mei;  // the texts of the moment-versus-EI files written, in name order
};

Files Run_With_MEI_Files(const std::string& input) {
    Reset_Engine_State();
    test::RunDirectory dir;
    dir.Write_Standard_Names();
    std::string names;
    for (int k = 1; k <= kMEINames; ++k) names += "mei-" + std::to_string(k) + ".out\n";
    dir.Write_MEI_Names(names);
    dir.Write_Input(input);
    const test::RunResult r = dir.Run();
    Files f{r.status, test::Split_Lines(test::Without_Clock(r.report)), r.plot_lines(), {}};
    for (int k = 1; k <= kMEINames; ++k) {
        const std::filesystem::path mei = dir.path() / ("mei-" + std::to_string(k) + ".out");
        if (std::filesystem::exists(mei)) f.mei.push_back(test::Read_File(mei));
    }
    return f;
}

// The lines of `part` that are not found, in order, among the lines of
// `whole`.
std::vector<std::string> Not_In_Order(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::vector<std::string> missing;
    std::size_t at = 0;
    for (const std::string& line : part) {
        std::size_t k = at;
        while (k < whole.size() && whole[k] != line) ++k;
        if (k == whole.size()) {
            missing.push_back(line);
        } else {
            at = k + 1;
        }
    }
    return missing;
}

bool Starts_With(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The numbers of the rows of a report table: the lines after the dashed line
// under `heading` up to the first empty line.
std::vector<std::vector<double>> Table_Rows(const std::vector<std::string>& report, const std::string& heading) {
    std::vector<std::vector<double>> rows;
    std::size_t k = 0;
    while (k < report.size() && report[k].find(heading) == std::string::npos) ++k;
    while (k < report.size() && report[k].find("------") == std::string::npos) ++k;
    for (++k; k < report.size() && !report[k].empty(); ++k) {
        std::istringstream in(report[k]);
        std::vector<double> row;
        std::string item;
        while (in >> item) {
            try {
                row.push_back(std::stod(item));
            } catch (const std::exception&) {
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ModesWithoutLoadCases, PrintWhatTheSameRunWithALoadCaseAtTheirThrustPrints) {
    const std::string pushover = test::Repro_File("pushover-without-loading-elastic-answer", "in.dat");
    const std::string pushover_twin = test::Repro_File("pushover-without-loading-elastic-answer", "with-load-case.dat");
    const std::string matrix = test::Repro_File("kmatrix-without-loading-elastic-answer", "in.dat");
    const std::string matrix_twin = test::Repro_File("kmatrix-without-loading-elastic-answer", "with-load-case.dat");
    // The shaft is pushed less far, at a thrust of 50 kips.
    auto shaft = [](std::string t, bool pushed) {
        t = test::Replaced(t, kPipeSection, kShaftSection);
        if (!pushed) return t;
        t = test::Replaced(t, "6\n3.0\n0.1\n200000.0\n", "6\n1.0\n0.05\n50000.0\n");
        return t.find("LOADING") == std::string::npos ? t : test::Replaced(t, "0.0 200000.0 1", "0.0 50000.0 1");
    };
    const struct {
        const char* what;
        std::string alone, twin;
        const char* table;  // heading of the mode's table
        int rows;
        bool pipe;
    } cases[] = {
        {"pipe pushover", pushover, pushover_twin, "Pushover      Pile-head", 6, true},
        {"pipe stiffness matrix", matrix, matrix_twin, "K22 = abs", 3, true},
        {"shaft pushover", shaft(pushover, true), shaft(pushover_twin, true), "Pushover      Pile-head", 6, false},
        {"shaft stiffness matrix", shaft(matrix, false), shaft(matrix_twin, false), "K22 = abs", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The two titles differ; the runs are compared under one.
        const std::string title = c.twin.substr(0, c.twin.find("\n\n"));
        const Files alone = Run_With_MEI_Files(title + c.alone.substr(c.alone.find("\n\n")));
        const Files twin = Run_With_MEI_Files(c.twin);
        // Only the soft clay's strength warning (above 1,250 psf).
        ASSERT_EQ(alone.status, -3041);
        ASSERT_EQ(twin.status, -3041);
        // The load case adds its report and its warnings to the count.
        std::vector<std::string> unexplained;
        for (const std::string& line : Not_In_Order(alone.report, twin.report))
            if (line != "Number of loads specified = 0" && !Starts_With(line, "The following warning was reported"))
                unexplained.push_back(line);
        EXPECT_EQ(unexplained, std::vector<std::string>{});
        EXPECT_EQ(Not_In_Order(alone.plot, twin.plot), std::vector<std::string>{});
        EXPECT_EQ(alone.mei.size(), 1u);
        EXPECT_EQ(alone.mei, twin.mei);
        // Every step solved, every number a number, no step without a
        // reaction; the pipe's moments within its plastic moment. The third
        // and fourth numbers of a row are the head shear and the largest
        // moment of a pushover step, the shear and moment reactions of a
        // stiffness step.
        const auto rows = Table_Rows(alone.report, c.table);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (const auto& row : rows) {
            ASSERT_GE(row.size(), 6u);
            for (double v : row) EXPECT_TRUE(std::isfinite(v));
            EXPECT_GT(std::fabs(row[2]), 0.0);
            if (c.pipe) {
                EXPECT_LT(std::fabs(row[3]), kPipePlasticMoment);
            }
        }
    }
}

// The report from the last heading of the buckling results (the load-case
// report of a run with load cases prints one before its summary) to the fit's
// last line.
std::vector<std::string> Buckling_Results(const std::vector<std::string>& report) {
    std::size_t from = report.size();
    for (std::size_t k = 0; k < report.size(); ++k)
        if (report[k].find("Results of Pile Buckling Analysis") != std::string::npos) from = k;
    std::vector<std::string> block;
    for (std::size_t k = from; k < report.size(); ++k) {
        block.push_back(report[k]);
        if (Starts_With(report[k], "R Squared")) break;
    }
    return block;
}

// Buckling trials without LOADING take the sections' tables at their own
// thrusts: every line of the buckling results, every moment-versus-EI file
// (one per trial thrust) and every plot line is that of the same run with a
// load case at each trial's thrust (0 to 800 kips in five trials), whose
// trials find those tables exact. The pipe yields: its trial at 800 kips
// deflects 1.94 in. against the 1.05 in. of an elastic pipe; without tables
// the shaft stopped its first trial with run-time error 34.
TEST(ModesWithoutLoadCases, BucklingTrialsPrintWhatTheSameRunWithLoadCasesAtTheirThrustsPrints) {
    const std::string pipe = test::Test_Data("buckling-without-loading/in.dat");
    const std::string pipe_twin = test::Test_Data("buckling-without-loading/with-load-cases.dat");
    auto shaft = [](const std::string& t) {
        return test::Replaced_All(test::Replaced(t, kPipeSection, kShaftSection), "70000.0", "30000.0");
    };
    const struct {
        const char* what;
        std::string alone, twin;
        double last_deflection;  // of the trial at 800 kips, as the tables give it
    } cases[] = {
        {"steel pipe", pipe, pipe_twin, 1.94154},
        {"drilled shaft", shaft(pipe), shaft(pipe_twin), 0.27315},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string title = c.twin.substr(0, c.twin.find("\n\n"));
        const Files alone = Run_With_MEI_Files(title + c.alone.substr(c.alone.find("\n\n")));
        const Files twin = Run_With_MEI_Files(c.twin);
        ASSERT_EQ(twin.status, alone.status);
        const std::vector<std::string> results = Buckling_Results(alone.report);
        EXPECT_EQ(results, Buckling_Results(twin.report));
        EXPECT_EQ(Not_In_Order(alone.plot, twin.plot), std::vector<std::string>{});
        EXPECT_EQ(alone.mei.size(), 5u);
        EXPECT_EQ(alone.mei, twin.mei);
        const auto rows = Table_Rows(results, "Trial          Axial");
        ASSERT_EQ(rows.size(), 5u);
        for (const auto& row : rows) ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(rows[4][1], 800000.0);
        EXPECT_NEAR(rows[4][2], c.last_deflection, 1e-5);
    }
}

// An LRFD run without combinations has no load case either: its factored
// list takes the modes' thrusts, so each mode prints the rows, and writes the
// moment-versus-EI files, of the same run without LRFD. Before, the list was
// empty and the pipe was pushed to 15,122,738 in-lb, 1.52 times its plastic
// moment, where the run without LRFD stays at 9,553,266.
TEST(ModesWithoutLoadCases, LrfdWithoutCombinationsComputesItsSectionsAtTheModesThrusts) {
    const std::string pushover = test::Repro_File("lrfd-without-combinations-pushover-no-table", "in.dat");
    const std::string pushover_control =
        test::Repro_File("lrfd-without-combinations-pushover-no-table", "control-without-lrfd.dat");
    const std::string matrix = test::Repro_File("kmatrix-without-loading-elastic-answer", "in.dat");
    const std::string buckling = test::Test_Data("buckling-without-loading/in.dat");
    const auto Lrfd = [](const std::string& t) { return test::Replaced(t, "UseLRFD NO", "UseLRFD YES"); };
    const struct {
        const char* what;
        std::string lrfd, control;
        const char* table;
        std::size_t rows, thrusts;
    } cases[] = {
        {"pushover", pushover, pushover_control, "Pushover      Pile-head", 6, 1},
        {"stiffness matrix", Lrfd(matrix), matrix, "K22 = abs", 3, 1},
        {"buckling trials", Lrfd(buckling), buckling, "Trial          Axial", 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Files lrfd = Run_With_MEI_Files(c.lrfd);
        const Files control = Run_With_MEI_Files(c.control);
        EXPECT_EQ(lrfd.status, control.status);
        const auto rows = Table_Rows(lrfd.report, c.table);
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows, Table_Rows(control.report, c.table));
        EXPECT_EQ(lrfd.mei.size(), c.thrusts);
        EXPECT_EQ(lrfd.mei, control.mei);
        EXPECT_NE(std::find(lrfd.report.begin(), lrfd.report.end(),
                            "Number of Unique Axial Thrust Values = " + std::to_string(c.thrusts)),
                  lrfd.report.end());
    }
    // The pushover's largest moment, the fourth number of its last row, stays
    // within the pipe's plastic moment.
    const auto rows = Table_Rows(Run_With_MEI_Files(pushover).report, "Pushover      Pile-head");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5][3], 9553266.0);
    EXPECT_LT(rows[5][3], kPipePlasticMoment);
}

}  // namespace
}  // namespace tovak
