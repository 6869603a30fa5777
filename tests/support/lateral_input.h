/*
** Input texts of whole lateral runs: a 24-in. steel pipe (0.5-in. wall,
** E = 29e6 psi) in a soil profile given by the test, or its SI twin with
** every value converted exactly. No axial load unless the test asks.
*/
#ifndef TOVAK_TESTS_SUPPORT_LATERAL_INPUT_H
#define TOVAK_TESTS_SUPPORT_LATERAL_INPUT_H

#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/soil_movement_profile.h"
#include "engine/model/tip_shear_curve.h"

namespace tovak::test {

// Exact factors from US customary to SI.
inline constexpr double kInchToMetre = 0.0254;
inline constexpr double kFootToMetre = 0.3048;
inline constexpr double kPoundToKilonewton = 4.4482216152605e-3;
inline constexpr double kPsiToKpa = kPoundToKilonewton / (kInchToMetre * kInchToMetre);
inline constexpr double kPciToKnPerM3 = kPoundToKilonewton / (kInchToMetre * kInchToMetre * kInchToMetre);

// A number with every digit it has.
inline std::string Num(double v) {
    std::ostringstream s;
    s << std::setprecision(17) << v;
    return s.str();
}

// What an earlier test left in the records that a solution set up by hand
// (without a call of LGO, which starts from the records at load) reads.
inline void Clear_Carried_Over_Records() {
    TipShearCurve.i_Tip_Shear_Points = 0;
    MomentCurvatureTables.i_Curve_Points.fill(0);
    PileNodes.PileBatterAngle = 0.0;
    PileNodes.GroundSlopeAngle = 0.0;
    PileNodes.EffectiveSlopeAngle = 0.0;
    SoilMovementProfile.i_Soil_Movement_Points = 0;
    PileNodes.YSoilNode.fill(0.0);
}

struct LateralRun {
    bool si = false;
    int increments = 100;
    int iterations = 100;
    double max_deflection_in = 100.0;
    double tolerance_in = 1.0e-5;
    bool print_py = false;
    std::string soil;   // the whole SOIL LAYERS section, in the run's units
    std::string loads;  // the LOADING case lines, in the run's units
    int load_cases = 1;
    std::string py_depths;  // lines of DEPTHS OF PRINTED P-Y CURVES (without the count)
    int py_depth_count = 0;
    double pile_length_ft = 60.0;
    std::string loading = "STATIC     1";  // columns 9-20 of the Loading line
    bool elastic = false;                   // the pipe as an elastic section of the same geometry
    // With `elastic`: an elastic section with this moment capacity at its top
    // and bottom instead (in-lb, kN-m in SI).
    std::optional<double> plastic_moment;

    std::string Text() const {
        const double L = si ? pile_length_ft * kFootToMetre : pile_length_ft;
        std::string t = "TOVAKP7\nTITLE\nLateral run of a steel pipe pile\n\n\n\n\nOPTIONS\n";
        t += si ? "Units SI\n" : "Units USCS\n";
        t += "UseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
             "ComputeEIOnly NO\nLoading " + loading + "\n";
        t += "Iterations " + std::to_string(iterations) + "\n";
        t += "MaxDeflection " + Num(si ? max_deflection_in * kInchToMetre : max_deflection_in) + "\n";
        t += "Tolerance " + Num(si ? tolerance_in * kInchToMetre : tolerance_in) + "\n";
        t += "Increments " + std::to_string(increments) + "\n";
        t += "PrintSummaryOnly NO\nPrintIncrement 2\n";
        t += print_py ? "PrintPYCurves YES\n" : "PrintPYCurves NO\n";
        t += "ComputeInteraction NO\nComputePushover NO\nComputePileBuckling NO\n";
        if (elastic) {
            // Pipe shape: modulus, outside diameters, walls, areas and moments
            // of inertia at the top and bottom (mm, mm2 and mm4 in SI).
            const double pi = 3.14159265358979323846;
            const double area = pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
            const double inertia = pi / 64.0 * (24.0 * 24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0 * 23.0);
            const double mm = si ? 25.4 : 1.0;
            const std::string d = Num(24.0 * mm), w = Num(0.5 * mm), a = Num(area * mm * mm),
                              i = Num(inertia * mm * mm * mm * mm);
            const std::string type = plastic_moment ? "12" : "11";
            const std::string Mp = plastic_moment ? Num(*plastic_moment) + "\n" + Num(*plastic_moment) + "\n" : "";
            t += "SECTIONS\n1\n1\n" + type + "\n" + Num(L) + "\n3\n" + Num(si ? 29.0e6 * kPsiToKpa : 29.0e6) + "\n" +
                 Mp + d + "\n" + d + "\n" + w + "\n" + w + "\n" + a + "\n" + a + "\n" + i + "\n" + i + "\n";
        } else {
            t += "SECTIONS\n1\n1\n4\n" + Num(L) + "\n";
            t += si ? "609.6\n12.7\n" + Num(36000.0 * kPsiToKpa) + "\n" + Num(29.0e6 * kPsiToKpa) + "\n"
                    : "24.0\n0.5\n36000.0\n29000000.0\n";
        }
        t += soil;
        t += "LOADING\n" + std::to_string(load_cases) + "\n" + loads + "0\n";
        if (print_py) t += "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(py_depth_count) + "\n" + py_depths;
        t += "END\n";
        return t;
    }
};

// One elastic-subgrade layer from 0 to 70 ft with k from k_top to k_bottom (pci).
inline std::string Elastic_Subgrade_Layer(bool si, double k_top, double k_bottom) {
    const double d = si ? 70.0 * kFootToMetre : 70.0;
    const double g = si ? 50.0 * 0.15708746322685 : 50.0;
    const double f = si ? kPciToKnPerM3 : 1.0;
    return "SOIL LAYERS\n1\n13 0.0 " + Num(d) + "\n" + Num(g) + " " + Num(k_top * f) + "\n" + Num(g) + " " +
           Num(k_bottom * f) + "\n";
}

}  // namespace tovak::test

#endif
