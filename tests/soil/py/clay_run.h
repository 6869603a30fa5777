/*
** Whole runs of the elastic steel pipe pile of the lateral-run fixture (24 in,
** 60 ft, nodes every foot) in soil layers of any criterion (clays first, hence
** the names), and the readings of their plot file and report, for the tests
** of the p-y criteria and the layering correction.
*/
#ifndef TOVAK_TESTS_SOIL_PY_CLAY_RUN_H
#define TOVAK_TESTS_SOIL_PY_CLAY_RUN_H

#include <string>
#include <vector>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "support/lateral_input.h"
#include "support/run_fixture.h"

namespace tovak::test {

// One layer: criterion code, top and bottom in ft (m in SI), and the two
// value lines as the SOIL LAYERS section takes them (unit weight pcf, c psf,
// e50[, J]; kN/m3 and kPa in SI).
struct ClayLayer {
    int code;
    double top, bottom;
    std::string top_values, bottom_values;
};

struct ClayRun {
    std::vector<ClayLayer> layers;
    std::string loading = "STATIC     1";     // columns 9-20 of the Loading line
    std::vector<double> shears = {10000.0};    // lb (kN in SI), one load case each
    std::vector<double> printed_depths;        // ft (m in SI)
    bool si = false;
    double tolerance_in = 1.0e-5;
    double slope_deg = 0.0;                    // ground slope; no batter
    int increments = 60;                       // of the 60-ft pile
};

// A p-y modifier profile of constant multipliers from depth `from` (in) to
// 1000 in; above it no modifier applies.
inline void Set_Constant_Multipliers(double from, double pm, double ym) {
    PyModifierProfile.i_Modifier_Points = 2;
    PyModifierProfile.XModifierDepth(1) = from;
    PyModifierProfile.XModifierDepth(2) = 1000.0;
    for (int i : {1, 2}) {
        PyModifierProfile.PMultiplier(i) = pm;
        PyModifierProfile.YMultiplier(i) = ym;
    }
}

// Calls a criterion routine in store mode for layer L of the node grid a
// run left, with `rock_layers_above` rock-type layers above it.
inline void Store_Layer(int L, void (*routine)(int), int rock_layers_above = 0) {
    RunOptions.i_PrintPYCurves = 0;
    RunStatus.i_Error_Status = 0;
    SoilLayerTable.i_Rock_Layers_Above = rock_layers_above;
    PileNodes.i_TopNodeInRange = SoilLayerTable.i_TopNodeInLayer(L);
    PileNodes.i_BottomNodeInRange = SoilLayerTable.i_BottomNodeInLayer(L);
    routine(L);
}

inline std::string Clay_Input(const ClayRun& r) {
    LateralRun run;
    run.si = r.si;
    run.elastic = true;
    run.increments = r.increments;
    run.tolerance_in = r.tolerance_in;
    run.loading = r.loading;
    run.soil = "SOIL LAYERS\n" + std::to_string(r.layers.size()) + "\n";
    for (const ClayLayer& l : r.layers)
        run.soil += std::to_string(l.code) + " " + Num(l.top) + " " + Num(l.bottom) + "\n" + l.top_values + "\n" +
                    l.bottom_values + "\n";
    if (r.slope_deg != 0.0) run.soil += "PILE BATTER AND SLOPE\n" + Num(r.slope_deg) + "\n0.0\n";
    run.load_cases = static_cast<int>(r.shears.size());
    // The last field 1: no deflection-versus-length study, so the records
    // after the run hold the last case's solution.
    for (std::size_t i = 0; i < r.shears.size(); ++i)
        run.loads += std::to_string(i + 1) + " 1 " + Num(r.shears[i]) + " 0.0 0.0 1\n";
    run.print_py = !r.printed_depths.empty();
    run.py_depth_count = static_cast<int>(r.printed_depths.size());
    for (std::size_t i = 0; i < r.printed_depths.size(); ++i)
        run.py_depths += std::to_string(i + 1) + " " + Num(r.printed_depths[i]) + "\n";
    return run.Text();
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

// The pile-head deflection of each load case, as the case's output summary
// in the report gives it.
inline std::vector<double> Head_Deflections(const RunResult& r) {
    std::vector<double> y;
    for (const std::string& line : r.report_lines())
        if (line.rfind("Pile-head deflection ", 0) == 0) y.push_back(std::stod(line.substr(line.find('=') + 1)));
    return y;
}

}  // namespace tovak::test

#endif
