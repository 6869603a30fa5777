/*
** Unit labels of US customary, SI and general units.
*/
#include "engine/report/unit_labels.h"

#include "engine/model/codes.h"
#include "engine/model/unit_labels.h"

namespace tovak {

// Fills the shared UnitLabels record with the unit names that go with a units code. The composing
// pieces are set first for any code, then the switch sets the names of one unit system. Within one
// label the three systems use texts of equal length, padded with blanks, so columns do not shift
// with the units.
void Set_Unit_Labels(int units_code) {
    UnitLabelsRecord& u = UnitLabels;
    u.SlashLabel = "/";
    u.DashLabel = "-";
    u.SquaredLabel = "2";
    u.CubedLabel = "3";
    u.PowerLabel = "**";
    switch (units_code) {
        // Input labels use feet, psf and pcf, while the working labels use inches, psi and pci.
        case kUnitsUS:
            u.InputLengthLabel = "ft";
            u.SmallLengthLabel = "in";
            u.LengthLabel = "in ";
            u.ForceLabel = "lbs";
            u.StressLabel = "psi ";
            u.InputStressLabel = "psf ";
            u.ForcePerLengthLabel = "lb/in";
            u.InputUnitWeightLabel = "pcf  ";
            u.UnitWeightLabel = "pci  ";
            u.MomentLabel = "in-lb";
            u.WideMomentLabel = "in-lb   ";
            break;
        // Input and working labels agree here for stress and unit weight; only the small length
        // differs, in mm.
        case kUnitsSI:
            u.InputLengthLabel = "m ";
            u.SmallLengthLabel = "mm";
            u.LengthLabel = "m  ";
            u.ForceLabel = "kN ";
            u.StressLabel = "kPa ";
            u.InputStressLabel = "kPa ";
            u.ForcePerLengthLabel = "kN/m ";
            u.InputUnitWeightLabel = "kN/m3";
            u.UnitWeightLabel = "kN/m3";
            u.MomentLabel = "kN-m ";
            u.WideMomentLabel = "kN-m    ";
            break;
        case kUnitsGeneral:
            u.InputLengthLabel = "L ";
            u.SmallLengthLabel = "L ";
            u.LengthLabel = "L  ";
            u.ForceLabel = "F  ";
            u.StressLabel = "F/L2";
            u.InputStressLabel = "F/L2";
            u.ForcePerLengthLabel = "F/L  ";
            u.InputUnitWeightLabel = "F/L3 ";
            u.UnitWeightLabel = "F/L3 ";
            u.MomentLabel = "F-L  ";
            u.WideMomentLabel = "F-L     ";
            break;
        // An unknown code keeps the system names from an earlier call.
        default:
            break;
    }
}

}  // namespace tovak
