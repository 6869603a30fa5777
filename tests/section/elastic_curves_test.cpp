// Elastic (input type 11) and elastic-plastic (input type 12) sections: the
// 150-point curve stored for every thrust, its units, the capacity, the plot
// records and the report line, against hand values; and the elastic-plastic
// section without a positive capacity or stiffness.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/axial_thrust_list.h"
#include "engine/model/codes.h"
#include "engine/model/lrfd_tables.h"
#include "engine/model/moment_curvature_tables.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/records.h"
#include "engine/model/run_options.h"
#include "engine/model/section_work_record.h"
#include "section/analyze_pile_section.h"
#include "section/elastic_sections.h"
#include "support/lateral_input.h"
#include "support/output_channels.h"
#include "support/run_fixture.h"

namespace tovak {
namespace {

class ElasticCurves : public test::OutputChannelsTest {
protected:
    void SetUp() override {
        Reset_All_Records();
        OutputChannelsTest::SetUp();
        RunOptions.i_Analysis_Type = kAnalysisEIOnly;
    }

    // The run's units code, and the section stage's units and texts from it.
    static void Set_Units(int code) {
        RunOptions.IUNITS = code;
        Set_Unit_Texts();
    }

    // Section s of the given type, E and I at the top (I bottom differs).
    static void Set_Section(int s, int type, double E, double I_top, double Mp_top) {
        PileSectionTable.i_Number_of_Sections = std::max(PileSectionTable.i_Number_of_Sections, s);
        PileSectionRecord& sec = PileSectionTable.Section(s);
        sec = PileSectionRecord{};
        sec.i_Section_Type_Input = type;
        sec.ElasticModulus = E;
        sec.ElasticInertiaTop = I_top;
        sec.ElasticInertiaBottom = 0.5 * I_top;
        sec.PlasticMomentTop = Mp_top;
        sec.PlasticMomentBottom = 0.25 * Mp_top;
    }

    static void Set_Thrusts(std::vector<double> thrusts) {
        AxialThrustList.i_Number_of_Thrusts = static_cast<int>(thrusts.size());
        for (std::size_t t = 0; t < thrusts.size(); ++t)
            AxialThrustList.AxialThrust(static_cast<int>(t) + 1) = thrusts[t];
    }

    static int Count_Containing(const std::vector<std::string>& lines, const std::string& text) {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

// US: EI = 29e6 psi x 100 in^4 = 2.9e9 lb-in^2, stored 2.9e6 kip-in^2 at every
// point (the top inertia, not the bottom one); moment of point 1 = 10 x 2.9e6
// kip-in; capacity 1500 x 2.9e6 kip-in = 4.35e12 lb-in, printed 4.35e9.
TEST_F(ElasticCurves, ElasticSectionInUsUnitsUsesTheTopStiffness) {
    Set_Units(kUnitsUS);
    Set_Section(1, kElasticSection, 29.0e6, 100.0, 0.0);
    Set_Thrusts({0.0, 50.0});
    Compute_Elastic_EI(1);
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(m.i_Curve_Points(1, t), 150);
        for (int k : {1, 75, 150}) {
            EXPECT_DOUBLE_EQ(m.CurveCurvature(1, t, k), 10.0 * k);
            EXPECT_DOUBLE_EQ(m.CurveEI(1, t, k), 2.9e6);
            EXPECT_DOUBLE_EQ(m.CurveMoment(1, t, k), 10.0 * k * 2.9e6);
        }
        EXPECT_DOUBLE_EQ(m.NominalMomentCapacity(1, t), 4.35e12);
    }
    const std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 1u + 2u * 151u);
    EXPECT_TRUE(plot[0].starts_with("    2"));
    EXPECT_NE(plot[0].find("Line 3d : Total number of axial thrusts for elastic section"), std::string::npos);
    EXPECT_TRUE(plot[1].starts_with("  150            0.0000000E+00  4.3500000E+09"));
    EXPECT_NE(plot[1].find("Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                           "(in-kips) for linear EI pile at top of section"),
              std::string::npos);
    EXPECT_TRUE(plot[2].starts_with("  2.9000000E+07  2.9000000E+06  1.0000000E+01"));
    EXPECT_TRUE(plot[2].ends_with("Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                                  "Sect#=1, AxLd#=1, CurvPnt#=1"));
    EXPECT_TRUE(plot[152].starts_with("  150            5.0000000E+01"));
    EXPECT_EQ(Lines(Report).front(), "Moment-curvature properties were derived from elastic section properties");
}

// EI = 0: zero moments, capacity 0; SI labels.
TEST_F(ElasticCurves, ElasticSectionWithoutStiffnessHasNoCapacity) {
    Set_Units(kUnitsSI);
    Set_Section(1, kElasticSection, 0.0, 1.0, 0.0);
    Set_Thrusts({0.0});
    Compute_Elastic_EI(1);
    for (int k = 1; k <= 150; ++k) EXPECT_EQ(MomentCurvatureTables.CurveMoment(1, 1, k), 0.0);
    EXPECT_EQ(MomentCurvatureTables.NominalMomentCapacity(1, 1), 0.0);
    const std::vector<std::string> plot = Lines(Plot);
    EXPECT_EQ(Count_Containing(plot, "Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile"), 1);
    EXPECT_EQ(Count_Containing(plot, "Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m)"), 150);
}

// SI, Mp top = 1000 kN-m, EI top = 1e5 kN-m^2: yield curvature 0.01, points 1
// to 100 at 0.0001 ... 0.01 with moments 10 ... 1000; point 150 at 0.11 with
// 1000.001 kN-m, EI 1000.001 / 0.11; that moment is the capacity.
TEST_F(ElasticCurves, ElasticPlasticCurveInSiUnits) {
    Set_Units(kUnitsSI);
    Set_Section(1, kElasticPlasticSection, 1.0e5, 1.0, 1000.0);
    Set_Thrusts({100.0});
    Compute_Elastic_Plastic_EI(1);
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    EXPECT_EQ(m.i_Curve_Points(1, 1), 150);
    EXPECT_NEAR(m.CurveCurvature(1, 1, 1), 1.0e-4, 1e-18);
    EXPECT_NEAR(m.CurveMoment(1, 1, 1), 10.0, 1e-9);
    EXPECT_NEAR(m.CurveCurvature(1, 1, 100), 0.01, 1e-15);
    EXPECT_NEAR(m.CurveMoment(1, 1, 100), 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.CurveEI(1, 1, 100), 1.0e5);
    EXPECT_NEAR(m.CurveCurvature(1, 1, 150), 0.11, 1e-15);
    EXPECT_NEAR(m.CurveMoment(1, 1, 150), 1000.001, 1e-9);
    EXPECT_NEAR(m.CurveEI(1, 1, 150), 9090.9182, 1e-4);
    EXPECT_DOUBLE_EQ(m.NominalMomentCapacity(1, 1), m.CurveMoment(1, 1, 150));
    const std::vector<std::string> plot = Lines(Plot);
    ASSERT_EQ(plot.size(), 152u);
    EXPECT_NE(plot[0].find("Line 3a : Total number of axial thrusts for elastic-plastic section"), std::string::npos);
    EXPECT_NE(plot[1].find("Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) "
                           "for elastic-plastic EI at top of section"),
              std::string::npos);
    EXPECT_TRUE(plot[151].ends_with("Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                                    "Sect#=1, AxLd#=1, Pnt#=150"));
    EXPECT_EQ(Lines(Report).front(),
              "Moment-curvature properties were derived from elastic-plastic section properties");
}

// US elastic-plastic: the tables in kips, the capacity in pound units, and
// Line 4a gives it in the inch-kips of its label.
TEST_F(ElasticCurves, ElasticPlasticCurveInUsUnitsIsStoredInKips) {
    Set_Units(kUnitsUS);
    Set_Section(1, kElasticPlasticSection, 29.0e6, 100.0, 1.5e6);
    Set_Thrusts({0.0});
    Compute_Elastic_Plastic_EI(1);
    const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
    EXPECT_NEAR(m.CurveMoment(1, 1, 100), 1500.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.CurveEI(1, 1, 1), 2.9e6);
    EXPECT_NEAR(m.CurveCurvature(1, 1, 100), 1.5e6 / 2.9e9, 1e-18);
    EXPECT_NEAR(m.NominalMomentCapacity(1, 1), 1.5e6 * (1.0 + 1.0e-6), 1e-3);
    EXPECT_EQ(Count_Containing(Lines(Plot), "Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                                            "Moment Cap. (in-kip) for elastic-plastic EI at top of section"),
              1);
    EXPECT_TRUE(Lines(Plot)[1].starts_with("  150            0.0000000E+00  1.5000015E+03")) << Lines(Plot)[1];
}

// Section 2 writes no thrust-count record; an LRFD run takes its curves'
// count from the factored thrusts.
TEST_F(ElasticCurves, OnlySectionOneWritesTheThrustCount) {
    Set_Units(kUnitsUS);
    Set_Section(1, kElasticSection, 29.0e6, 100.0, 0.0);
    Set_Section(2, kElasticPlasticSection, 29.0e6, 100.0, 1.5e6);
    Set_Thrusts({10.0, 20.0, 30.0});
    RunOptions.b_UseLRFD = true;
    LrfdTables.i_Number_of_Factored_Thrusts = 3;
    Compute_Elastic_EI(1);
    Compute_Elastic_Plastic_EI(2);
    const std::vector<std::string> plot = Lines(Plot);
    EXPECT_EQ(Count_Containing(plot, "Line 3d"), 1);
    EXPECT_EQ(Count_Containing(plot, "Line 3a"), 0);
    EXPECT_EQ(Count_Containing(plot, "Line 4 :"), 3);
    EXPECT_EQ(Count_Containing(plot, "Line 4a :"), 3);
    EXPECT_EQ(MomentCurvatureTables.i_Curve_Points(2, 3), 150);
}

// No number written may be one that is not finite (NaN or Infinity; in the
// plot file, whose records hold no text of stars, also asterisks).
bool All_Numbers_Finite(const std::vector<std::string>& lines, bool stars_count = true) {
    for (const std::string& line : lines)
        if (line.find("NaN") != std::string::npos || line.find("Infinity") != std::string::npos ||
            (stars_count && line.find('*') != std::string::npos))
            return false;
    return true;
}

// The units code of the section stage decides, not IUNITS: a general-units
// run after a US customary section keeps kips and the US labels.
TEST_F(ElasticCurves, TheSectionUnitsCodeChoosesKipsAndLabels) {
    struct Case {
        const char* name;
        int iunits, section_units;
        double EI;  // stored
        const char* label;
    };
    const Case cases[] = {
        {"general units after a US section", kUnitsGeneral, kUnitsUS, 2.9e6,
         "Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)"},
        {"US run with the SI code", kUnitsUS, kUnitsSI, 2.9e9, "Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m)"},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        // The stage takes its code from an earlier section, then the run's changes.
        Set_Units(c.section_units);
        RunOptions.IUNITS = c.iunits;
        Set_Section(1, kElasticSection, 29.0e6, 100.0, 0.0);
        Set_Thrusts({0.0});
        Compute_Elastic_EI(1);
        EXPECT_DOUBLE_EQ(MomentCurvatureTables.CurveEI(1, 1, 1), c.EI) << c.name;
        EXPECT_EQ(Count_Containing(Lines(Plot), c.label), 1) << c.name;
    }
}

// The fuzz finding: an elastic-plastic section without a positive capacity
// or stiffness has no yield curvature Mp / EI, and its curve used to carry
// 0 / 0 and x / 0 into the tables and the plot file. It is the elastic line
// of the elastic section instead (curvature 10 k, the stiffness EI at every
// point, so a capacity of 0 never becomes a stiffness of 0), with the entered
// capacity when positive, else 0. Quotients that vanish or overflow take the
// same way.
TEST_F(ElasticCurves, WithoutAPositiveCapacityOrStiffnessTheCurveIsTheElasticLine) {
    struct Case {
        const char* name;
        int units;
        double E, I, Mp;
        double capacity;  // stored
        bool fits = true;  // every number fits the plot fields (exponents of two digits)
    };
    const Case cases[] = {
        {"plastic moment 0, US", kUnitsUS, 29.0e6, 100.0, 0.0, 0.0},
        {"plastic moment 0, SI", kUnitsSI, 2.0e8, 1.0e-3, 0.0, 0.0},
        {"plastic moment below 0", kUnitsSI, 1.0e5, 1.0, -50.0, 0.0},
        {"stiffness 0", kUnitsSI, 0.0, 1.0, 1000.0, 1000.0},
        {"yield curvature below the smallest number", kUnitsSI, 1.0e300, 1.0, 1.0e-300, 1.0e-300, false},
        {"yield curvature beyond the largest number", kUnitsSI, 1.0e-300, 1.0, 1.0e10, 1.0e10, false},
    };
    for (const Case& c : cases) {
        Fresh_Case();
        RunOptions.i_Analysis_Type = kAnalysisEIOnly;
        Set_Units(c.units);
        Set_Section(1, kElasticPlasticSection, c.E, c.I, c.Mp);
        Set_Thrusts({0.0, 100.0});
        Compute_Elastic_Plastic_EI(1);
        const MomentCurvatureTablesRecord& m = MomentCurvatureTables;
        const double f = c.units == kUnitsUS ? 1000.0 : 1.0;
        const double EI = c.E * c.I;
        for (int t = 1; t <= 2; ++t) {
            ASSERT_EQ(m.i_Curve_Points(1, t), 150) << c.name;
            for (int k = 1; k <= 150; ++k) {
                const double moment = 10.0 * k * EI;
                EXPECT_EQ(m.CurveCurvature(1, t, k), 10.0 * k) << c.name << ", point " << k;
                EXPECT_EQ(m.CurveEI(1, t, k), EI / f) << c.name << ", point " << k;
                EXPECT_EQ(m.CurveMoment(1, t, k), std::fabs(moment) < 9.9999e-99 ? 0.0 : moment / f)
                    << c.name << ", point " << k;
            }
            EXPECT_EQ(m.NominalMomentCapacity(1, t), c.capacity) << c.name;
        }
        const std::vector<std::string> plot = Lines(Plot);
        EXPECT_EQ(plot.size(), 1u + 2u * 151u) << c.name;
        EXPECT_TRUE(All_Numbers_Finite(plot, c.fits)) << c.name;
        EXPECT_EQ(Lines(Report).front(),
                  "Moment-curvature properties were derived from elastic-plastic section properties");
    }
}

// Thrust counts beyond the tables give curves up to the tables' 100; a
// negative count none. The count written for section 1 is the number of
// curves that follow, and it is the section's count for the moment-versus-EI
// file numbering of later sections.
TEST_F(ElasticCurves, ThrustCountsAreLimitedToTheTables) {
    struct Case {
        int count, curves;
    };
    for (const Case& c : {Case{120, 100}, Case{-3, 0}, Case{7, 7}}) {
        Fresh_Case();
        Set_Units(kUnitsSI);
        Set_Section(1, kElasticSection, 1.0e5, 1.0, 0.0);
        MomentCurvatureTables.i_Section_Thrust_Count(1) = 55;  // left by an earlier run
        AxialThrustList.i_Number_of_Thrusts = c.count;
        Compute_Elastic_EI(1);
        EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(1), c.curves) << c.count;
        const std::vector<std::string> plot = Lines(Plot);
        ASSERT_EQ(plot.size(), 1u + 151u * static_cast<std::size_t>(c.curves)) << c.count;
        EXPECT_TRUE(plot[0].starts_with(std::string(5 - std::to_string(c.curves).size(), ' ') +
                                        std::to_string(c.curves)))
            << plot[0];
    }
}

// Both kinds record their thrust count for the sections after them.
TEST_F(ElasticCurves, BothKindsRecordTheirThrustCount) {
    Set_Units(kUnitsUS);
    Set_Section(1, kElasticSection, 29.0e6, 100.0, 0.0);
    Set_Section(2, kElasticPlasticSection, 29.0e6, 100.0, 1.5e6);
    Set_Thrusts({10.0, 20.0, 30.0});
    Compute_Elastic_EI(1);
    Compute_Elastic_Plastic_EI(2);
    EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(1), 3);
    EXPECT_EQ(MomentCurvatureTables.i_Section_Thrust_Count(2), 3);
}

// The whole run of the fuzz finding (the pipe as an elastic-plastic section
// with Mp = 0, US and SI): it ends normally, the curve is finite everywhere
// in the plot file and the report, and its capacity is written as 0.
TEST(ElasticPlasticZeroCapacityRun, EndsNormallyWithFiniteCurves) {
    for (bool si : {false, true}) {
        test::LateralRun run;
        run.si = si;
        run.elastic = true;
        run.plastic_moment = 0.0;
        run.soil = test::Elastic_Subgrade_Layer(si, 500.0, 500.0);
        run.loads = "1 1 " + test::Num(si ? 10000.0 * test::kPoundToKilonewton : 10000.0) + " 0.0 0.0 1\n";
        Reset_All_Records();
        const test::RunResult r = test::Run_Input(run.Text());
        ASSERT_EQ(r.status, 0) << r.messages;
        const std::vector<std::string> plot = r.plot_lines();
        EXPECT_TRUE(All_Numbers_Finite(plot)) << (si ? "SI" : "US");
        EXPECT_TRUE(All_Numbers_Finite(r.report_lines(), false)) << (si ? "SI" : "US");
        int headers = 0;
        for (const std::string& line : plot) {
            if (line.find("Line 4a :") == std::string::npos) continue;
            ++headers;
            EXPECT_TRUE(line.starts_with("  150            0.0000000E+00  0.0000000E+00")) << line;
        }
        EXPECT_EQ(headers, 1) << (si ? "SI" : "US");
    }
}

}  // namespace
}  // namespace tovak
