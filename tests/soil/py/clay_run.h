/*
** Input of an end-to-end run of an elastic steel pipe pile (24 in, 60 ft)
** in clay layers, and the readings of its plot file, for the tests of the
** soft-clay criteria and the layering correction.
*/
#ifndef TOVAK_TESTS_SOIL_PY_CLAY_RUN_H
#define TOVAK_TESTS_SOIL_PY_CLAY_RUN_H

#include <string>
#include <vector>

#include "support/run_fixture.h"

namespace tovak::test {

// One layer: criterion code, top and bottom in ft (m in SI), and the two
// value lines as the SOIL LAYERS section takes them (unit weight pcf, c psf,
// e50[, J]; kN/m3 and kPa in SI).
struct ClayLayer {
    int code;
    double top_ft, bottom_ft;
    std::string top_values, bottom_values;
};

struct ClayRun {
    std::vector<ClayLayer> layers;
    std::string loading = "STATIC     1";  // columns 9-20 of the Loading line
    std::vector<double> shears = {10000.0};  // lb (kN in SI), one load case each
    std::vector<double> printed_depths_ft;
    std::string units = "USCS";
    double slope_deg = 0.0;
};

inline std::string Clay_Input(const ClayRun& r) {
    std::string s = "TOVAKP7\nTITLE\nElastic pipe pile in clay layers, for the soft-clay criteria\n\n\n\n\nOPTIONS\n";
    s += "Units " + r.units +
         "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
         "ComputeEIOnly NO\nLoading " +
         r.loading + "\nIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-5\nIncrements 60\n"
                     "PrintSummaryOnly NO\nPrintIncrement 2\nPrintPYCurves " +
         (r.printed_depths_ft.empty() ? "NO" : "YES") +
         "\nComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n";
    // Elastic pipe: 24 in by 0.5 in, E = 29e6 psi, 60 ft; in SI 610 mm by
    // 12.7 mm, E = 200 GPa, 18 m.
    if (r.units == "SI")
        s += "SECTIONS\n1\n1\n11\n18.0\n3\n200000000\n610\n610\n12.7\n12.7\n23831\n23831\n1063000000\n"
             "1063000000\n";
    else
        s += "SECTIONS\n1\n1\n11\n60.0\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n";
    s += "SOIL LAYERS\n" + std::to_string(r.layers.size()) + "\n";
    for (const ClayLayer& l : r.layers)
        s += std::to_string(l.code) + " " + std::to_string(l.top_ft) + " " + std::to_string(l.bottom_ft) + "\n" +
             l.top_values + "\n" + l.bottom_values + "\n";
    s += "PILE BATTER AND SLOPE\n" + std::to_string(r.slope_deg) + "\n0.0\n";
    s += "LOADING\n" + std::to_string(r.shears.size()) + "\n";
    for (std::size_t i = 0; i < r.shears.size(); ++i)
        s += std::to_string(i + 1) + " 1 " + std::to_string(r.shears[i]) + " 0.0 0.0 0\n";
    s += "0\n";
    if (!r.printed_depths_ft.empty()) {
        s += "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(r.printed_depths_ft.size()) + "\n";
        for (std::size_t i = 0; i < r.printed_depths_ft.size(); ++i)
            s += std::to_string(i + 1) + " " + std::to_string(r.printed_depths_ft[i]) + "\n";
    }
    return s + "END\n";
}

// One printed curve as the plot file holds it.
struct PlottedCurve {
    std::string line7;
    double depth = 0.0;
    std::vector<double> y, p;
};

inline std::vector<PlottedCurve> Plotted_Curves(const RunResult& r) {
    std::vector<PlottedCurve> curves;
    for (const std::string& line : r.plot_lines()) {
        if (line.find("Line 7:") != std::string::npos) {
            curves.push_back({line, std::stod(line.substr(0, 15)), {}, {}});
        } else if (line.find("Line 8(") != std::string::npos && !curves.empty()) {
            curves.back().y.push_back(std::stod(line.substr(0, 15)));
            curves.back().p.push_back(std::stod(line.substr(15, 15)));
        }
    }
    return curves;
}

// The pile-head deflection of the last iteration of each load case, from the
// run-message file.
inline std::vector<double> Head_Deflections(const RunResult& r) {
    std::vector<double> y;
    int last_case = 0;
    for (const std::string& line : r.message_lines()) {
        if (line.rfind("Analysis Case ", 0) != 0) continue;
        const int k = std::stoi(line.substr(14));
        const double v = std::stod(line.substr(line.find("Y(top) =") + 8, 12));
        if (k != last_case) y.push_back(v);
        else y.back() = v;
        last_case = k;
    }
    return y;
}

}  // namespace tovak::test

#endif
