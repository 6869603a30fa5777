// A file in SI computes what its US customary twin computes: every bound the
// engine writes in US customary units is the same bound in SI, converted
// exactly (1 in = 0.0254 m, 1 lb = 4.4482216152605 N). Each row runs a US
// file and its exact SI twin and compares every node record of the plot file
// through the unit factors, at the edges of every bound where the two systems
// could pick a different default or a different note.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/document_text.h"
#include "support/lateral_input.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

using test::kFootToMetre;
using test::kInchToMetre;
using test::kPciToKnPerM3;
using test::kPoundToKilonewton;
using test::kPsiToKpa;
using test::Num;

// What a value on a soil line is, for its conversion.
enum class Kind { Pcf, Psf, Pci, Same };

struct Value {
    double us;
    Kind kind;
    std::string Text(bool si) const {
        if (!si) return Num(us);
        switch (kind) {
            case Kind::Pcf: return Num(us / 1728.0 * kPciToKnPerM3);
            case Kind::Psf: return Num(us / 144.0 * kPsiToKpa);
            case Kind::Pci: return Num(us * kPciToKnPerM3);
            case Kind::Same: break;
        }
        return Num(us);
    }
};

struct Layer {
    int code;
    double top_ft, bottom_ft;
    std::vector<Value> values;  // the same at the layer's top and bottom; none for frozen soil
};

std::string Soil_Text(const std::vector<Layer>& layers, bool si) {
    auto ft = [si](double v) { return Num(si ? v * kFootToMetre : v); };
    std::string t = "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const Layer& L : layers) {
        t += std::to_string(L.code) + " " + ft(L.top_ft) + " " + ft(L.bottom_ft) + "\n";
        if (L.values.empty()) continue;
        std::string line;
        for (const Value& v : L.values) line += (line.empty() ? "" : " ") + v.Text(si);
        t += line + "\n" + line + "\n";
    }
    return t;
}

test::RunResult Run_In(const std::vector<Layer>& layers, bool si) {
    test::LateralRun run;
    run.si = si;
    run.increments = 50;
    run.iterations = 1000;
    run.tolerance_in = 1e-7;
    run.soil = Soil_Text(layers, si);
    run.loads = "1 1 " + Num(si ? 10000.0 * kPoundToKilonewton : 10000.0) + " 0.0 0.0 0\n";
    return test::Run_Input(run.Text());
}

// The node records of the plot file: depth, y, M, V, p and EI per node.
std::vector<std::vector<double>> Node_Records(const test::RunResult& r) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : r.plot_lines()) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream in(line);
        std::vector<double> row(6);
        for (double& v : row) in >> v;
        rows.push_back(row);
    }
    return rows;
}

// The SI record of every node against the US one converted: within 1e-5 of
// the value and 1e-6 of the column's largest value (the plot prints eight
// digits; the SI tables of default moduli hold single-precision values, some
// 2e-7 off the exact conversion). The faults these rows guard against move
// the results by 5 to 400 %.
void Expect_Twins(const test::RunResult& us, const test::RunResult& si, const std::string& what) {
    ASSERT_EQ(us.status, 0) << what << "\n" << us.report;
    ASSERT_EQ(si.status, 0) << what << "\n" << si.report;
    // depth and y (in to m), M (in-lb to kN-m), V (lb to kN), p (lb/in to
    // kN/m), EI (lb-in2 to kN-m2)
    const double factors[6] = {kInchToMetre,       kInchToMetre,
                               kPoundToKilonewton * kInchToMetre, kPoundToKilonewton,
                               kPoundToKilonewton / kInchToMetre, kPoundToKilonewton * kInchToMetre * kInchToMetre};
    const auto a = Node_Records(us), b = Node_Records(si);
    ASSERT_EQ(a.size(), b.size()) << what;
    ASSERT_FALSE(a.empty()) << what;
    for (std::size_t col = 0; col < 6; ++col) {
        double largest = 0.0;
        for (const auto& row : a) largest = std::max(largest, std::fabs(row[col] * factors[col]));
        for (std::size_t n = 0; n < a.size(); ++n) {
            const double expected = a[n][col] * factors[col];
            ASSERT_NEAR(b[n][col], expected, 1e-5 * std::fabs(expected) + 1e-6 * largest)
                << what << ": node " << n + 1 << ", column " << col + 1;
        }
    }
}

bool Has_Unit_Weight_Note(const test::RunResult& r) {
    const std::string note = "**** Warning - Possible Input Data Error ****";
    return test::Contains(r.report, note) && test::Contains(r.messages, note);
}

struct Row {
    std::string what;
    std::vector<Layer> layers;
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    // Strength classes of the default epsilon-50 (stiff clay without free
    // water), of the default k (the same with k) and of cemented silt's
    // default k: just below, at and above each of 6.94, 13.88 and 27.78 psi
    // (999.36, 1998.72 and 4000.32 psf). The values above lie below the
    // rounded SI bounds 47.8927, 95.7854 and 191.5708 kPa.
    const double edges[3][3] = {{999.0, 999.36, 1000.0}, {1998.0, 1998.72, 2000.0}, {3999.5, 4000.32, 4001.0}};
    for (const auto& edge : edges) {
        for (double c : edge) {
            const Value cv{c, Kind::Psf};
            rows.push_back({"eps50 class, c " + Num(c) + " psf",
                            {{3, 0.0, 70.0, {{115.0, Kind::Pcf}, cv, {0.0, Kind::Same}}}}});
            rows.push_back({"k class, c " + Num(c) + " psf",
                            {{4, 0.0, 70.0, {{115.0, Kind::Pcf}, cv, {0.0, Kind::Same}, {0.0, Kind::Pci}}}}});
            rows.push_back({"cemented silt k class, c " + Num(c) + " psf",
                            {{11, 0.0, 70.0,
                              {{100.0, Kind::Pcf}, cv, {30.0, Kind::Same}, {0.01, Kind::Same}, {0.0, Kind::Pci}}}}});
        }
    }
    // The water table of the default k: 0.045 pci is 77.76 pcf; 77.8 pcf
    // lies below the rounded SI bound 12.225 kN/m3 (77.82 pcf).
    for (double gamma : {77.7, 77.76, 77.8}) {
        const Value g{gamma, Kind::Pcf};
        rows.push_back({"API sand water table, " + Num(gamma) + " pcf",
                        {{6, 0.0, 70.0, {g, {35.0, Kind::Same}, {0.0, Kind::Pci}}}}});
        rows.push_back({"cemented silt water table, " + Num(gamma) + " pcf",
                        {{11, 0.0, 70.0,
                          {g, {1500.0, Kind::Psf}, {35.0, Kind::Same}, {0.01, Kind::Same}, {0.0, Kind::Pci}}}}});
    }
    // Frozen soil holds 50000 lb/in2, alone and over sand.
    rows.push_back({"frozen soil", {{17, 0.0, 70.0, {}}}});
    rows.push_back({"frozen soil over sand",
                    {{17, 0.0, 9.8, {}},
                     {6, 9.8, 70.0, {{110.0, Kind::Pcf}, {35.0, Kind::Same}, {100.0, Kind::Pci}}}}});
    return rows;
}

TEST(SITwins, EveryBoundIsTheUSBoundConverted) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        const test::RunResult us = Run_In(row.layers, false);
        const test::RunResult si = Run_In(row.layers, true);
        Expect_Twins(us, si, row.what);
    }
}

// The unit-weight note: at or below 20 pcf, at or above 140 pcf, in both
// systems (the rounded SI limits were 3.15 and 22 kN/m3, 20.05 and 140.05
// pcf). The soil is a sand with its k given, so only the note can differ.
TEST(SITwins, UnitWeightNoteAtTheSameLimits) {
    const struct {
        double gamma;  // pcf
        bool noted;
    } cases[] = {{19.99, true}, {20.0, true}, {20.01, false}, {20.04, false},
                 {139.9, false}, {139.99, false}, {140.0, true}, {140.01, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Num(c.gamma) + " pcf");
        const std::vector<Layer> layers = {
            {6, 0.0, 70.0, {{c.gamma, Kind::Pcf}, {35.0, Kind::Same}, {100.0, Kind::Pci}}}};
        const test::RunResult us = Run_In(layers, false);
        const test::RunResult si = Run_In(layers, true);
        EXPECT_EQ(Has_Unit_Weight_Note(us), c.noted);
        EXPECT_EQ(Has_Unit_Weight_Note(si), c.noted);
        Expect_Twins(us, si, Num(c.gamma) + " pcf");
    }
}

// The input-format document states one water-table bound for API sand's
// default k, 0.045 pci and 12.2151 kN/m3: a printed curve just below and just
// above it in each system takes the document's table of that side (phi 35).
TEST(SITwins, DocumentedWaterTableBoundOfTheDefaultK) {
    EXPECT_NE(test::Document_Words().find("above 0.045 pci (77.76 pcf), in SI above the same bound converted, "
                                          "12.2151 kN/m³, whatever the layer's own γ'"),
              std::string::npos);
    const double phi = 35.0;
    const double above = (0.4168 * phi - 8.1254) * phi - 83.664;
    const double below = ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
    const struct {
        bool si;
        double gamma;  // pcf, kN/m3
        bool above_water;
    } cases[] = {{false, 77.76, false}, {false, 77.77, true}, {true, 12.2151, false}, {true, 12.2152, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Num(c.gamma));
        test::LateralRun run;
        run.si = c.si;
        run.increments = 50;
        const double depth = c.si ? 70.0 * kFootToMetre : 70.0;
        run.soil = "SOIL LAYERS\n1\n6 0.0 " + Num(depth) + "\n" + Num(c.gamma) + " 35.0 0.0\n" + Num(c.gamma) +
                   " 35.0 0.0\n";
        run.loads = "1 1 " + Num(c.si ? 10000.0 * kPoundToKilonewton : 10000.0) + " 0.0 0.0 0\n";
        run.print_py = true;
        run.py_depth_count = 1;
        run.py_depths = "1 " + Num(c.si ? 10.0 * kFootToMetre : 10.0) + "\n";
        const test::RunResult r = test::Run_Input(run.Text());
        ASSERT_EQ(r.status, 0) << r.report;
        double k = 0.0;
        ASSERT_TRUE(test::Labelled_Value(r.report_lines(), "k", k));
        const double expected = (c.above_water ? above : below) * (c.si ? 271.44714 : 1.0);
        // Printed to 0.001; single-precision constants, some 1e-6 of k.
        EXPECT_NEAR(k, expected, 1.5e-3 + 2e-6 * expected);
    }
}

// The reproducers: each US file and its SI twin as the issue found them.
TEST(SITwins, KeptReproducersAgree) {
    for (const char* name : {"si-twin-stiff-clay-eps50-class-at-2000-psf", "si-twin-stiff-clay-k-class-at-2000-psf",
                             "si-twin-cemented-silt-k-class-at-2000-psf", "si-twin-api-sand-water-table-bound-77.8-pcf",
                             "si-twin-frozen-soil-modulus", "si-twin-unit-weight-note-140-pcf"}) {
        SCOPED_TRACE(name);
        const std::string dir = std::string(name);
        const test::RunResult us = test::Run_Input(test::Repro_File(dir, "us/in.dat"));
        const test::RunResult si = test::Run_Input(test::Repro_File(dir, "si/in.dat"));
        Expect_Twins(us, si, name);
        EXPECT_EQ(Has_Unit_Weight_Note(us), Has_Unit_Weight_Note(si));
    }
}

}  // namespace
}  // namespace tovak
