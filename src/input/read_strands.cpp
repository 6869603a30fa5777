/*
** Strand lines of the prestressed sections.
*/
#include "input/read_strands.h"

#include <string>

#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/run_status.h"
#include "engine/report/format.h"
#include "input/bar_circle.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/physical_ranges.h"
#include "input/section_input.h"
#include "input/strand_layouts.h"
#include "input/tendon_catalogue.h"

namespace tovak {
namespace {

// Reads N and proves it fits the strand slots before anything of it is stored.
bool Read_Strand_Count(int& n) {
    if (!Read_Free_Format({n})) return false;
    if (n > kMaxBars) {
        Stop_Table_Full("the strands of a section", kMaxBars);
        return false;
    }
    return true;
}

bool Read_Prestress_Force(PileSectionRecord& s) {
    return Read_Free_Format({s.InitialPrestressForce}) &&
           In_Physical_Range("initial prestressing force", s.InitialPrestressForce, PhysicalQuantity::PrestressForce);
}

bool Read_Tendon_Kind(PileSectionRecord& s) {
    return Read_Code_Line(s.i_Tendon_Kind, 0, kTendonKinds - 1, "a tendon kind from 0 to 5");
}

// A size index just read must name an entry of the kind; otherwise error 80
// on its line.
bool Check_Size_Index(int kind, int size) {
    if (size >= 0 && size < Tendon_Size_Count(kind)) return true;
    Stop_Unreadable_Value("a size index of the tendon kind " + std::to_string(kind) + " (0 to " +
                          std::to_string(Tendon_Size_Count(kind) - 1) + ")");
    return false;
}

void Read_Autopositioned_Strands(PileSectionRecord& s) {
    s.b_Autoposition_Strands = true;
    if (!Read_Tendon_Kind(s)) return;
    int size = 0;
    if (!Read_Free_Format({size}) || !Check_Size_Index(s.i_Tendon_Kind, size)) return;
    s.i_Strand_Size = size;
    int n = 0;
    if (!Read_Strand_Count(n)) return;
    s.i_Number_of_Strands = n;
    if (!Read_Prestress_Force(s)) return;
    if (!Read_Free_Format({s.PrestressLossFraction})) return;
    if (!Read_Free_Format({s.StrandCover})) return;
    if (!Read_Code_Line(s.i_Strand_Layout, 0, 2, "a strand layout code 0, 1 or 2")) return;
    Convert_Millimetres(s.StrandCover);

    for (int i = 1; i <= n; ++i) {
        s.i_Strand_Sizes(i) = s.i_Strand_Size;
        Set_Tendon_Properties(i, s.i_Tendon_Kind, s.i_Strand_Sizes(i));
    }
    s.StrandDiameter = s.BarDiameters(1);
    s.StrandArea = s.BarAreas(1);

    bool placed = false;
    switch (s.i_Strand_Layout) {
        case 0:
            Compute_Bar_Positions_On_Circle(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n, 1,
                                            placed);
            break;
        case 1:
        case 2:
            if (!Square_Layout_Takes(n)) {
                // Two or three strands make no square: the layouts would divide
                // by a zero spacing or place strands that were never counted.
                Write_Layout(Report, "(/,'INPUT ERROR - Square strand layout needs 1 strand or at least 4 strands',/)");
                Stop_Section_Data_Error();
                return;
            }
            if (s.i_Strand_Layout == 1) {
                Autoposition_Strands_Layout1(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n,
                                             placed);
            } else {
                Autoposition_Strands_Layout2(s.BarX, s.BarY, s.SectionDiameter, s.StrandCover, s.StrandDiameter, n,
                                             placed);
            }
            break;
        default:
            break;
    }
}

void Read_Manually_Positioned_Strands(PileSectionRecord& s) {
    s.b_Autoposition_Strands = false;
    if (!Read_Tendon_Kind(s)) return;
    int n = 0;
    if (!Read_Strand_Count(n)) return;
    s.i_Number_of_Strands = n;
    if (!Read_Prestress_Force(s)) return;
    if (!Read_Free_Format({s.PrestressLossFraction})) return;
    CountedEntries strand_lines("strand", n);
    for (int i = 1; i <= n; ++i) {
        strand_lines.Reading(i);
        int number = 0;
        int size = 0;
        double x = 0.0;
        double y = 0.0;
        if (!Read_Free_Format({number, size, x, y})) return;
        if (!Check_Size_Index(s.i_Tendon_Kind, size)) return;
        Convert_Millimetres(x);
        Convert_Millimetres(y);
        s.i_Strand_Sizes(i) = size;
        s.BarX(i) = x;
        s.BarY(i) = y;
        Set_Tendon_Properties(i, s.i_Tendon_Kind, s.i_Strand_Sizes(i));
        if (number != i) {
            Write_Layout(Report, "('INPUT ERROR - Input lines out-of-order for strand no. ',I0)", i);
            Stop_Section_Data_Error();
            return;
        }
    }
}

}  // namespace

void Read_Prestressing_Strands() {
    // No strand is placed in general units: the catalogue's diameters are
    // inches, and the section could not be computed anyway.
    if (General_Units()) {
        Stop_Concrete_In_General_Units(RunStatus.i_Current_Section);
        return;
    }
    Write_Layout(Message, "('Reading prestressing strand data for Section ',I0)", RunStatus.i_Current_Section);
    PileSectionRecord& s = Section_Being_Read();
    std::string option;
    if (!Read_Whole_Line(option)) return;
    if (option == "Autoposition strands") {
        Read_Autopositioned_Strands(s);
    } else if (option == "Manually-positioned strands") {
        Read_Manually_Positioned_Strands(s);
    } else {
        // No strand line has been read yet: the message points at strand 1,
        // the first one the option line introduces.
        Write_Layout(Report, "('INPUT ERROR - Unrecognized input for strand no. ',I0,/)", 1);
        Stop_Section_Data_Error();
    }
}

}  // namespace tovak
