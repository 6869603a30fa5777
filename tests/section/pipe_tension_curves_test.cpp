// A steel pipe under a tension near its nominal tensile capacity Fy A: the
// moment-curvature curve can reach a point whose moment falls to 0 or below.
// That point ends the curve and is left out of it, in every mode that
// computes curves (load cases, bending stiffness only, a pushover and
// buckling trials without load cases), so that no moment or stiffness at or
// below 0 reaches the report, plot record 5 or a moment-versus-EI file, and
// the nominal moment capacity is the last kept point's. A curve without any
// point of moment stops the run with run-time error 64.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/harness_reset.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

constexpr double kFy = 36.0;  // ksi

double Pipe_Area(double D, double t) { return std::numbers::pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }

// The thrust (lb) of `ratio` times the nominal tensile capacity, in full.
std::string Tension(double D, double t, double ratio) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", -ratio * kFy * 1000.0 * Pipe_Area(D, t));
    return text;
}

// The fully plastic moment (in-kip) of a pipe of outside diameter D and wall
// t under the tension P (kips, below 0): the cap above a chord at y0 yields
// in compression, the rest in tension, y0 such that the forces sum to P. For
// a segment of a circle of radius r above y0 the area is
// r^2 acos(y0/r) - y0 sqrt(r^2 - y0^2) and the first moment about the centre
// (2/3)(r^2 - y0^2)^(3/2); the moment is 2 Fy times the cap's first moment.
double Fully_Plastic_Moment(double D, double t, double P) {
    const double ro = D / 2.0, ri = ro - t, A = Pipe_Area(D, t);
    const auto area = [](double r, double y) { return y >= r ? 0.0 : r * r * std::acos(y / r) - y * std::sqrt(r * r - y * y); };
    const auto first_moment = [](double r, double y) { return y >= r ? 0.0 : 2.0 / 3.0 * std::pow(r * r - y * y, 1.5); };
    const double cap = (A + P / kFy) / 2.0;
    double lo = -ro, hi = ro;
    for (int n = 0; n < 200; ++n) {
        const double y = 0.5 * (lo + hi);
        if (area(ro, y) - area(ri, y) > cap) lo = y;
        else hi = y;
    }
    const double y0 = 0.5 * (lo + hi);
    return 2.0 * kFy * (first_moment(ro, y0) - first_moment(ri, y0));
}

enum class Mode { LoadCase, EIOnly, Pushover, Buckling };

// A free-head pipe 60 ft long in soft clay, of outside diameter D and wall t
// (in), Fy 36 ksi, whose curves are those of the thrust P (lb), in `mode`.
std::string Pipe_Run(Mode mode, double D, double t, const std::string& P) {
    const auto yes = [&](Mode m) { return mode == m ? "YES" : "NO"; };
    std::ostringstream in;
    in << "TOVAKP7\nTITLE\npipe near its tensile capacity\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
          "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly "
       << yes(Mode::EIOnly)
       << "\nLoading STATIC     1\nIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-5\nIncrements 100\n"
          "PrintSummaryOnly NO\nPrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nComputePushover "
       << yes(Mode::Pushover) << "\nComputePileBuckling " << yes(Mode::Buckling) << "\nSECTIONS\n1\n1\n4\n60.0\n"
       << D << "\n" << t << "\n36000.0\n29000000.0\n";
    if (mode == Mode::EIOnly) {
        in << "AXIAL THRUST LOADS\n1\n1 " << P << "\nEND\n";
        return in.str();
    }
    in << "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\n";
    if (mode == Mode::LoadCase) in << "LOADING\n1\n1 1 1000.0 0.0 " << P << " 1\n0\n";
    if (mode == Mode::Pushover) in << "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n1.0\n0.1\n" << P << "\n";
    // Trials from 0 to the tension: the last one at it.
    if (mode == Mode::Buckling) in << "PILE BUCKLING ANALYSIS DATA\n0\n3\n1000.0\n0.0\n0.0\n0.0\n" << P << "\n";
    in << "END\n";
    return in.str();
}

struct Files {
    test::RunResult run;
    std::vector<std::string> mei;  // mei-1.out, mei-2.out, ... as written
};

Files Run_With_MEI_Files(const std::string& input) {
    Reset_Engine_State();
    Files f;
    f.run = test::Run_Input_With_MEI_Files(input, 3, f.mei);
    return f;
}

std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The moment-curvature rows (curvature, moment, stiffness, ...) of the
// report's table of the thrust printed as `thrust` (kips, F10.3).
std::vector<std::vector<double>> Curve_Rows(const std::vector<std::string>& report, double thrust) {
    std::vector<std::vector<double>> rows;
    for (std::size_t k = 0; k < report.size(); ++k) {
        const std::string& line = report[k];
        if (line.rfind("Axial Thrust Force =", 0) != 0) continue;
        const std::vector<double> v = Numbers(line.substr(line.find('=') + 1));
        if (v.empty() || std::abs(v[0] - thrust) > 0.0005) continue;
        std::size_t r = k + 1;
        while (r < report.size() && report[r].find(" -----") == std::string::npos) ++r;
        for (++r; r < report.size() && !report[r].empty(); ++r) rows.push_back(Numbers(report[r]));
        break;
    }
    return rows;
}

TEST(PipeNearTensileCapacity, CurvesEndOnTheirLastPointOfMomentInEveryMode) {
    const double D = 24.0, t = 0.5;
    // Without thrust the reference is Fy Z, Z = (D^3 - (D - 2t)^3) / 6.
    ASSERT_NEAR(Fully_Plastic_Moment(D, t, 0.0), kFy * (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0, 1e-9);
    struct Case {
        const char* what;
        Mode mode;
    };
    const Case modes[] = {{"load case", Mode::LoadCase},
                          {"bending stiffness only", Mode::EIOnly},
                          {"pushover without load cases", Mode::Pushover},
                          {"buckling trials without load cases", Mode::Buckling}};
    for (const Case& c : modes)
        for (double ratio : {0.994, 0.995, 0.999}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(ratio) + " of Fy A");
            const std::string P = Tension(D, t, ratio);
            const double P_kips = std::stod(P) / 1000.0;
            const Files f = Run_With_MEI_Files(Pipe_Run(c.mode, D, t, P));
            // A pushover or buckling series may end early under its warning.
            ASSERT_LE(f.run.status, 0) << f.run.messages;

            // Every thrust's rows in the report, its plot records 5 and its
            // file carry moments and stiffnesses above 0.
            const std::vector<std::string> report = f.run.report_lines();
            for (const std::string& line : report)
                if (line.rfind("Axial Thrust Force =", 0) == 0)
                    for (const std::vector<double>& row :
                         Curve_Rows(report, Numbers(line.substr(line.find('=') + 1)).at(0))) {
                        ASSERT_GE(row.size(), 3u);
                        EXPECT_GT(row[1], 0.0) << line;
                        EXPECT_GT(row[2], 0.0) << line;
                    }
            std::vector<std::vector<double>> records_4b;
            for (const std::string& line : f.run.plot_lines()) {
                if (line.find("Line 4b :") != std::string::npos) records_4b.push_back(Numbers(line.substr(0, 45)));
                if (line.find("Line 5 :") == std::string::npos) continue;
                const std::vector<double> v = Numbers(line.substr(0, 45));
                ASSERT_EQ(v.size(), 3u) << line;
                EXPECT_GT(v[0], 0.0) << line;
                EXPECT_GT(v[1], 0.0) << line;
            }
            ASSERT_EQ(f.mei.size(), records_4b.size());
            for (const std::string& file : f.mei)
                for (const std::string& line : test::Split_Lines(file))
                    if (!line.empty()) {
                        EXPECT_GT(Numbers(line).at(0), 0.0) << line;
                    }

            // The tension's curve: its capacity is its last row's moment, in
            // the summary, record 4b and the last line of its file.
            const std::vector<std::vector<double>> rows = Curve_Rows(report, P_kips);
            ASSERT_GE(rows.size(), 2u);
            const double last = rows.back()[1];
            const auto at = std::find_if(records_4b.begin(), records_4b.end(),
                                         [&](const std::vector<double>& r) { return std::abs(r[1] - P_kips) < 0.001; });
            ASSERT_NE(at, records_4b.end());
            EXPECT_EQ((*at)[0], static_cast<double>(rows.size()));
            EXPECT_NEAR((*at)[2], last, 1e-6 * last);
            std::vector<std::string> mei_lines = test::Split_Lines(f.mei.at(at - records_4b.begin()));
            std::erase(mei_lines, std::string());
            ASSERT_EQ(mei_lines.size(), rows.size());
            EXPECT_NEAR(Numbers(mei_lines[rows.size() - 1]).at(0), 1000.0 * last, 1e-6 * 1000.0 * last);
            char capacity_row[80];
            std::snprintf(capacity_row, sizeof capacity_row, "%4d%22.3f%22.1f", 1, P_kips, last);
            EXPECT_NE(std::find(report.begin(), report.end(), capacity_row), report.end()) << capacity_row;
            // A yielded section carries at most its fully plastic moment under
            // the tension; the last point of the curve comes within 5 % of it.
            const double Mp = Fully_Plastic_Moment(D, t, P_kips);
            EXPECT_LE(last, Mp * 1.001);
            EXPECT_GE(last, Mp * 0.95);
        }
}

// At exactly its tensile capacity every fibre of the pipe yields in tension
// and the moments of the curve are round-off: this pipe's first point has a
// moment at or below 0. The run stops, naming the section and the thrust,
// instead of going on to a curve of no stiffness.
TEST(PipeNearTensileCapacity, ACurveWithoutMomentStopsWithError64) {
    const double D = 12.0, t = 0.5;
    Reset_Engine_State();
    const test::RunResult r = test::Run_Input(Pipe_Run(Mode::LoadCase, D, t, Tension(D, t, 1.0)));
    EXPECT_EQ(r.status, 264) << r.messages;
    const std::vector<std::string> block = {
        "**** Runtime Error No. 64 ****",
        "",
        "Problem:  Pile section 1 carries no bending moment at axial thrust no. 1:",
        "          the first point of its moment-curvature curve has a moment at or below 0,",
        "          so the section has no bending stiffness at that thrust.",
        "          Axial thrust load              =        -650.310 kips   ",
        "",
        "Solution: Reduce the axial tension below the tensile capacity of the section,",
        "          or enlarge the section or its steel.",
    };
    for (const std::vector<std::string>& lines : {r.report_lines(), r.message_lines()}) {
        const auto at = std::search(lines.begin(), lines.end(), block.begin(), block.end());
        EXPECT_NE(at, lines.end()) << r.messages;
    }
    EXPECT_NE(r.report.find("Tovak ended prematurely due to runtime error number RUN00064"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 5 :"), std::string::npos);
}

}  // namespace
}  // namespace tovak
