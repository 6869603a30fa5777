/*
** UnitLabels: the unit texts printed beside values, chosen from IUNITS by
** Set_Unit_Labels. Composed texts such as "lbs/in**2" are built from the
** pieces at the point of printing.
*/
#ifndef TOVAK_ENGINE_MODEL_UNIT_LABELS_H
#define TOVAK_ENGINE_MODEL_UNIT_LABELS_H

#include "engine/model/fixed_text.h"

namespace tovak {

struct UnitLabelsRecord {
    FixedText<1> SlashLabel;
    FixedText<1> DashLabel;
    FixedText<1> SquaredLabel;
    FixedText<1> CubedLabel;
    FixedText<2> PowerLabel;
    FixedText<2> InputLengthLabel;
    FixedText<2> SmallLengthLabel;
    FixedText<3> LengthLabel;
    FixedText<3> ForceLabel;
    FixedText<4> StressLabel;
    FixedText<4> InputStressLabel;
    FixedText<5> ForcePerLengthLabel;
    FixedText<5> InputUnitWeightLabel;
    FixedText<5> UnitWeightLabel;
    FixedText<5> MomentLabel;
    FixedText<8> WideMomentLabel;
    FixedText<8> StiffnessLabel;
};

inline constinit UnitLabelsRecord UnitLabels;

}  // namespace tovak

#endif
