// Layering correction by equivalent depth: the closed forms of the clays
// against hand calculations, the rules for the integrals of the layers above,
// the guard for a layer with no resistance at its top, and whole runs in which
// a soft clay under a stiffer clay is evaluated at its equivalent depth.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/pile_nodes.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/soil_layer_table.h"
#include "soil/layering_correction.h"
#include "soil/py/clay_run.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// Layer 2 of the given criterion with its top at 126 in; layer 1 above it
// with the integral F0. Pile width 24 in, c = 300 psf, 50 pcf, J = 0.5.
void Set_Two_Layers(int code, double F0, bool cyclic) {
    Set_Soil_Criterion_Names();
    SoilLayerTable = SoilLayerTableRecord{};
    SoilLayerTable.i_Number_of_Layers = 2;
    SoilLayerTable.i_SoilLayer_py_Type(1) = 1;
    SoilLayerTable.i_SoilLayer_py_Type(2) = code;
    SoilLayerTable.XLayerTop(2) = 126.0;
    SoilLayerTable.XEquivDepthLayerTop(2) = kEquivDepthNotComputed;
    SoilLayerTable.FIntegralLayer(1) = F0;
    PileNodes.XGroundSurface = 0.0;
    RunOptions.b_CyclicLoading = cyclic;
    PyDepthValues = PyDepthValuesRecord{};
    PyDepthValues.DiameterAtX = 24.0;
    PyDepthValues.CohesionAtX = 300.0 / 144.0;
    PyDepthValues.AvgGammaAtX = 50.0 / 1728.0;
    PyDepthValues.JDefault = 0.5;
    PyDepthValues.JAtX = 0.5;
}

// Soft clay: pu = 3 c b + (gamma b + J c) z = 150 + 1.7361111 z lb/in reaches
// 9 c b = 450 at Xr = 172.8 in, where its integral is FXr = 51840.
TEST(LayeringCorrection, SoftClayClosedForms) {
    const double cb = 50.0, rate = 50.0 / 1728.0 * 24.0 + 0.5 * 300.0 / 144.0;
    const double Xr = 172.8, FXr = 51840.0;
    struct Case {
        const char* name;
        int code;
        bool cyclic;
        double F0, expected;
    };
    const Case cases[] = {
        {"beyond Xr", 1, false, 90000.0, Xr + (90000.0 - FXr) / (9.0 * cb)},
        {"beyond Xr, cyclic", 1, true, 90000.0, Xr + (90000.0 - 0.72 * FXr) / (6.4901227951049805 * cb)},
        {"beyond Xr, with J, cyclic", 15, true, 90000.0, Xr + (90000.0 - 0.72 * FXr) / (0.72 * 9.0 * cb)},
        {"within Xr: the root", 1, false, 10000.0, (std::sqrt(150.0 * 150.0 + 2.0 * rate * 10000.0) - 150.0) / rate},
        {"within Xr, cyclic: the root without the factor", 1, true, 10000.0,
         (std::sqrt(150.0 * 150.0 + 2.0 * rate * 10000.0) - 150.0) / rate},
        {"nothing above", 15, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Set_Two_Layers(c.code, c.F0, c.cyclic);
        Compute_Equivalent_Depth_Of_Layer_Top(2);
        EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), c.expected, 1e-6 * (1.0 + c.expected)) << c.name;
    }
    // A layer top deeper than Xr while F0 stays within FXr: the actual depth.
    Set_Two_Layers(1, 40000.0, false);
    SoilLayerTable.XLayerTop(2) = 200.0;
    Compute_Equivalent_Depth_Of_Layer_Top(2);
    EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), 200.0);
    // Soft clay evaluates with the default J and leaves it as the node's J.
    Set_Two_Layers(1, 90000.0, false);
    PyDepthValues.JAtX = 0.1;
    Compute_Equivalent_Depth_Of_Layer_Top(2);
    EXPECT_EQ(PyDepthValues.JAtX, 0.5);
    EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), cases[0].expected, 1e-9);
}

// Stiff clay without free water: pu = 3 ca b + (gamma b + 0.5 ca) z up to 9 c b.
TEST(LayeringCorrection, StiffClayWithoutFreeWater) {
    for (int code : {3, 4}) {
        Set_Two_Layers(code, 900000.0, false);
        PyDepthValues.CohesionAtX = 10.0;
        PyDepthValues.AvgCohesionAtX = 5.0;
        const double b = 24.0, g = 50.0 / 1728.0, c = 10.0, ca = 5.0;
        const double Xr = (9 * c - 3 * ca) * b / (g * b + 0.5 * ca);
        const double FXr = 3 * ca * b * Xr + (0.25 * ca + 0.5 * g * b) * Xr * Xr;
        ASSERT_GT(900000.0, FXr);
        Compute_Equivalent_Depth_Of_Layer_Top(2);
        EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), Xr + (900000.0 - FXr) / (9 * c * b), 1e-9) << code;
        // Within Xr: the root of 3 ca b z + (0.25 ca + 0.5 gamma b) z^2 = F0.
        SoilLayerTable.FIntegralLayer(1) = 90000.0;
        Compute_Equivalent_Depth_Of_Layer_Top(2);
        const double a = 0.25 * ca + 0.5 * g * b, B = 3 * ca * b;
        const double root = (std::sqrt(B * B + 4 * a * 90000.0) - B) / (2 * a);
        EXPECT_NEAR(B * root + a * root * root, 90000.0, 1e-6);
        EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), root, 1e-9) << code;
    }
}

TEST(LayeringCorrection, IntegralsOfTheLayersAbove) {
    // An integral below 0.01 is replaced by the liquefied-sand copy, in the record.
    Set_Two_Layers(1, 0.005, false);
    SoilLayerTable.FIntegralLayerCopy(1) = 10000.0;
    Compute_Equivalent_Depth_Of_Layer_Top(2);
    EXPECT_EQ(SoilLayerTable.FIntegralLayer(1), 10000.0);
    const double rate = 50.0 / 1728.0 * 24.0 + 0.5 * 300.0 / 144.0;
    EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), (std::sqrt(22500.0 + 2.0 * rate * 10000.0) - 150.0) / rate,
                1e-9);
    // A sum beyond 1e20 is taken as 100.
    Set_Two_Layers(1, 2e20, false);
    Compute_Equivalent_Depth_Of_Layer_Top(2);
    EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), (std::sqrt(22500.0 + 2.0 * rate * 100.0) - 150.0) / rate,
                1e-12);
    // A criterion without a correction stores nothing.
    Set_Two_Layers(8, 90000.0, false);
    Compute_Equivalent_Depth_Of_Layer_Top(2);
    EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), kEquivDepthNotComputed);
}

// A layer with no resistance at its top matches no integral: its depth would
// be infinite (clay with c = 0) or undefined; it is evaluated at its actual
// depth instead.
TEST(LayeringCorrection, NoResistanceAtTheLayerTop) {
    for (int code : {1, 15, 2, 3, 5, 6, 11}) {
        Set_Two_Layers(code, 90000.0, false);
        PyDepthValues.CohesionAtX = 0.0;
        if (code == 5 || code == 6 || code == 11) {
            PyDepthValues.AvgGammaAtX = 0.0;  // sand without unit weight
            PyDepthValues.PhiAtX = 0.6;
            PyDepthValues.AlphaAtX = 0.3;
            PyDepthValues.BetaAtX = 0.25 * 3.14159265358979 + 0.3;
            PyDepthValues.K0AtX = 0.4;
            PyDepthValues.KpAtX = std::pow(std::tan(PyDepthValues.BetaAtX), 2);
            PyDepthValues.KaAtX = std::pow(std::tan(0.25 * 3.14159265358979 - 0.3), 2);
            PyDepthValues.ZBelowGroundAtX = 126.0;
        }
        Compute_Equivalent_Depth_Of_Layer_Top(2);
        EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), 126.0) << "criterion " << code;
    }
}

// The sand depth is stepped once per distinct set of inputs and the last few
// answers are kept: asked again in any order, beyond the number kept and
// after any single input changed, every variant must give the depth it gives
// when it is the only one asked. A kept answer taken for inputs that differ
// in one of them (the integral, an angle, cyclic loading, cemented silt)
// would show as a mismatch.
TEST(LayeringCorrection, SandDepthsAskedAgainAreThoseOfTheirOwnInputs) {
    struct Variant {
        int code;
        double F0, phi, b;
        bool cyclic;
    };
    const Variant variants[] = {
        {5, 90000.0, 0.6, 24.0, false}, {5, 90001.0, 0.6, 24.0, false}, {5, 90000.0, 0.61, 24.0, false},
        {5, 90000.0, 0.6, 24.0, true},  {11, 90000.0, 0.6, 24.0, false}, {6, 80000.0, 0.6, 24.0, false},
        {5, 90000.0, 0.6, 30.0, false}, {11, 20000.0, 0.6, 24.0, true},  {5, 5000.0, 0.5, 18.0, false},
        {6, 150000.0, 0.7, 36.0, true}, {5, 70000.0, 0.6, 24.0, false},
    };
    const auto depth = [](const Variant& v) {
        Set_Two_Layers(v.code, v.F0, v.cyclic);
        PyDepthValues.DiameterAtX = v.b;
        PyDepthValues.PhiAtX = v.phi;
        PyDepthValues.AlphaAtX = v.phi / 2.0;
        PyDepthValues.BetaAtX = 0.25 * 3.14159265358979 + v.phi / 2.0;
        PyDepthValues.K0AtX = 0.4;
        PyDepthValues.KpAtX = std::pow(std::tan(PyDepthValues.BetaAtX), 2);
        PyDepthValues.KaAtX = std::pow(std::tan(0.25 * 3.14159265358979 - v.phi / 2.0), 2);
        PyDepthValues.ZBelowGroundAtX = 126.0;
        Compute_Equivalent_Depth_Of_Layer_Top(2);
        return SoilLayerTable.XEquivDepthLayerTop(2);
    };
    std::vector<double> first;
    for (const Variant& v : variants) first.push_back(depth(v));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(std::isfinite(first[i])) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(first[i], first[j]) << i << " and " << j;
    }
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < first.size(); ++k) {
            const std::size_t i = round == 1 ? first.size() - 1 - k : (k * 5 + static_cast<std::size_t>(round)) % first.size();
            EXPECT_EQ(depth(variants[i]), first[i]) << "variant " << i << ", round " << round;
        }
}

// ---- whole runs

// Layer 1: soft clay 0 .. 10.5 ft with c = 1000 psf; layer 2: soft clay (or
// soft clay with J = 0.5) with c = 300 psf; 50 pcf, pile width 24 in, nodes
// every foot. Layer 1's nodes lie at 0 .. 120 in, so by hand
//   F0 = 3 c1 b 120 + (gamma b + J c1) 120^2 / 2 = 60000 + 30000 = 90000,
// beyond FXr = 51840 of layer 2, and ze = 172.8 + (90000 - 51840) / 450.
// The curve at 12 ft is evaluated at 144 - 126 + ze, where pu = 9 c b = 450
// lb/in instead of the 400 of the depth below the ground surface.
TEST(LayeringCorrection, SoftClayUnderStifferClayInAWholeRun) {
    const double ze = 172.8 + (90000.0 - 51840.0) / 450.0;
    for (int code : {1, 15}) {
        const std::string j = code == 15 ? " 0.5" : "";
        test::ClayRun run;
        run.layers = {{code, 0.0, 10.5, "50.0 1000.0 0.01" + j, "50.0 1000.0 0.01" + j},
                      {code, 10.5, 70.0, "50.0 300.0 0.01" + j, "50.0 300.0 0.01" + j}};
        run.printed_depths = {12.0};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_NEAR(SoilLayerTable.XEquivDepthLayerTop(2), ze, 1e-6) << code;
        const std::string label = code == 1 ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve";
        char value[16];
        std::snprintf(value, sizeof value, "%12.3f", (144.0 - 126.0 + ze) / 12.0);
        EXPECT_NE(r.report.find(label + std::string(26, ' ') + "= " + value + " ft"), std::string::npos) << value;
        const std::vector<test::PlottedCurve> curves = test::Plotted_Curves(r);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_NEAR(curves[0].p[16], 450.0, 1e-5);
    }
}

// c = 0 at the first node of a lower layer under a clay with resistance: the
// run ends normally with finite springs everywhere.
TEST(LayeringCorrection, ZeroCohesionAtALowerLayerTopInAWholeRun) {
    for (int code : {1, 15}) {
        const std::string j = code == 15 ? " 0.5" : "";
        test::ClayRun run;
        run.layers = {{code, 0.0, 10.0, "50.0 1000.0 0.01" + j, "50.0 0.0 0.01" + j},
                      {code, 10.0, 70.0, "50.0 0.0 0.01" + j, "50.0 600.0 0.01" + j}};
        const test::RunResult r = test::Run_Input(test::Clay_Input(run));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(SoilLayerTable.XEquivDepthLayerTop(2), 120.0) << code;
        for (int k = 1; k <= PileNodes.i_Number_of_Nodes; ++k)
            ASSERT_TRUE(std::isfinite(PileNodes.EsNode(k))) << "criterion " << code << ", node " << k;
        EXPECT_EQ(PileNodes.EsNode(11), 0.0);  // no resistance at the layer top
    }
}

}  // namespace
}  // namespace tovak
