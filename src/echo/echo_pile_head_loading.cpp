/*
** Input echo: the pile-head load cases with their fixity conditions (runs
** without LRFD), one row per case of type 1 .. 5, and the legend.
*/
#include <string_view>

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"
#include "engine/report/report_writers.h"

namespace tovak {
namespace {

// The layouts of one head-condition type: the opening with the case
// number, the closing of the first value with the name of the second, and
// whether the unit of the second value is a slope (in/in) rather than a
// moment or rotational stiffness (in-lbs); the first value is a force for
// types 1 to 3 and a deflection for types 4 and 5.
struct HeadType {
    std::string_view opening;
    std::string_view second_name;
    bool first_is_force;
    bool second_is_slope;
};

constexpr HeadType kHeadTypes[kHeadConditions] = {
    {"(I4,'     1     V = ',$)", "(TR1,A,T8,'M = ',$)", true, false},
    {"(I4,'     2     V = ',$)", "(TR1,A,T8,'S = ',$)", true, true},
    {"(I4,'     3     V = ',$)", "(TR1,A,T8,'R = ',$)", true, false},
    {"(I4,'     4     y = ',$)", "(TR1,A,T8,'M = ',$)", false, false},
    {"(I4,'     5     y = ',$)", "(TR1,A,T8,'S = ',$)", false, true},
};

void Echo_Case_Row(int l) {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    const int type = c.i_Load_Type(l);
    if (!Is_Head_Condition(type)) return;
    const HeadType& h = kHeadTypes[type - 1];
    const auto section = UnitLabels.LengthLabel.trimmed();
    const auto force = UnitLabels.ForceLabel.trimmed();
    Write_Layout(Report, h.opening, l);
    Print_Real_Number(c.LoadCondition1(l), 12);
    Write_Layout(Report, h.second_name, h.first_is_force ? force : section);
    Print_Real_Number(c.LoadCondition2(l), 12);
    if (h.second_is_slope)
        Write_Layout(Report, "(TR1,3A,T10,A,$)", section, UnitLabels.SlashLabel.view(), section, " ");
    else
        Write_Layout(Report, "(TR1,3A,T10,A,$)", section, UnitLabels.DashLabel.view(), force, " ");
    Print_Real_Number(c.LoadAxialThrust(l), 15);
    Print_Blanks(12);
    Write_Layout(Report, std::string_view(c.b_Compute_Length_Study(l) ? "(' Yes ')" : "(' No  ')"));
}

}  // namespace

void Echo_Pile_Head_Loading() {
    const PileHeadLoadCasesRecord& c = PileHeadLoadCases;
    Write_Layout(Report, "(/,/,/,80('-'),/,TR15,'Pile-head Loading and Pile-head Fixity Conditions',/,80('-'),/)");
    Write_Layout(Report, "('Number of loads specified = ',I0,/)", c.i_Number_of_Load_Cases);
    Write_Layout(Report,
                 "('Load    Load         Condition               Condition            Axial Thrust            "
                 "Compute')");
    Write_Layout(Report,
                 "(' No.    Type             1                       2                 Force, ',A,T84,'Top y vs. "
                 "Pile Length')",
                 UnitLabels.ForceLabel.view());
    Write_Layout(Report,
                 "('-----   ----   --------------------   -----------------------   ----------------   "
                 "---------------------')");
    // The reader refuses more cases than the result tables hold.
    for (int l = 1; l <= c.i_Number_of_Load_Cases && l <= kMaxLoadCaseSlots; ++l) Echo_Case_Row(l);
    Write_Layout(Report,
                 "(/,'V = perpendicular shear force applied to pile head',/,'M = bending moment applied to pile "
                 "head',/,'y = lateral deflection relative to pile axis',/,'S = pile slope relative to original "
                 "pile batter angle',/,'R = rotational stiffness applie to pile head',/,'Axial thrust is assumed to "
                 "be acting axially for all pile batter angles.')");
}

}  // namespace tovak
