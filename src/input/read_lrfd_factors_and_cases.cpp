/*
** LRFD FACTORS AND CASES: the load combinations of an LRFD run. Each is one
** free-format read of 16 values (its number, the 13 load factors in the order
** of the load types, the resistance factors for moment and shear), which may
** span lines, followed by its name on a whole line. Read whatever the LRFD
** option says; errors go to the report only.
*/
#include <array>

#include "engine/error_stop.h"
#include "engine/model/lrfd_tables.h"
#include "engine/report/format.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_readers.h"

namespace tovak {
namespace {

// A resistance factor entered as 0 or less.
constexpr double kDefaultResistanceFactor = 0.75;

}  // namespace

void Read_LRFD_Factors_And_Cases() {
    Write_Layout(Message, "('Reading LRFD load and resistance factor data ')");
    LrfdTablesRecord& t = LrfdTables;

    int count = 0;
    if (!Read_Free_Format({count})) return;
    if (count < 1 || count > kMaxLrfdCombinations) {
        // Not stored when refused, so that no later run in this process finds it.
        Write_Layout(Report,
                     "(/,/,'***** Input Data Error No. 94 *****',/,/,"
                     "'Number of LRFD load combinations outside of the valid range of 1 to 100.',/,/,"
                     "'Number of LRFD load combinations input is ',I0,/,/)",
                     count);
        Stop_With_Error_Code("INP00094", 194);
        return;
    }
    t.i_Number_of_LRFD_Combinations = count;

    CountedEntries combination_lines("load combination", count);
    for (int k = 1; k <= count; ++k) {
        combination_lines.Reading(k);
        std::array<double, 3 + kLrfdLoadTypes> v{};
        if (!Read_Free_Format_Reals(v)) return;
        // Checked on their own line, before the name line is read.
        if (!In_Physical_Range("resistance factor for moment", v[1 + kLrfdLoadTypes],
                               PhysicalQuantity::ResistanceFactor) ||
            !In_Physical_Range("resistance factor for shear", v[2 + kLrfdLoadTypes],
                               PhysicalQuantity::ResistanceFactor))
            return;
        std::string name;
        if (!Read_Whole_Line(name)) return;
        double sum = 0.0;
        for (int type = 1; type <= kLrfdLoadTypes; ++type) {
            t.LoadFactor(type, k) = v[static_cast<std::size_t>(type)];
            sum += v[static_cast<std::size_t>(type)];
        }
        const double phi_m = v[1 + kLrfdLoadTypes];
        const double phi_v = v[2 + kLrfdLoadTypes];
        t.PhiMoment(k) = phi_m <= 0.0 ? kDefaultResistanceFactor : phi_m;
        t.PhiShear(k) = phi_v <= 0.0 ? kDefaultResistanceFactor : phi_v;
        t.LrfdCombinationName(k) = name;
        // Reading goes on: every failing combination gets its own block, and
        // the error stays set for the keyword loop.
        if (sum <= 0.0) {
            Write_Layout(Report,
                         "(/,/,'***** Input Data Error No. 72 *****',/,/,"
                         "'All input load factors for LRFD analysis are zero.',/,/,"
                         "'The number of the LRFD load combination in error is ',I0,/,/)",
                         k);
            Stop_With_Error_Code("INP00072", 172);
        }
    }
}

}  // namespace tovak
