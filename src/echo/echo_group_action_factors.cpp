/*
** Input echo: "p-y Modification Factors for Group Action", the p- and
** y-multipliers versus depth as entered. Written whenever a GROUPEFF section
** gave a point, whether or not the modifier option is on; never for the
** option's preset point alone, a point of zeros the file never gave.
** A profile that starts below the ground surface leaves the soil above its
** first depth unmodified, and a note under the table says so.
*/
#include "echo/echo_blocks.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/py_modifier_profile.h"
#include "engine/model/unit_labels.h"
#include "engine/report/format.h"

namespace tovak {

void Echo_Group_Action_Factors() {
    const PyModifierProfileRecord& m = PyModifierProfile;
    if (!Modifier_Points_Given()) return;
    const int points = m.i_Modifier_Points;
    Write_Layout(Report, "(/,/,/,80('-'),/,TR19,'p-y Modification Factors for Group Action',/,80('-'),/)");
    Write_Layout(Report, "('Distribution of p-y modifiers with depth defined using ',I0,' points',/)", points);
    Write_Layout(Report, "('Point      Depth X         p-mult         y-mult')");
    Write_Layout(Report, "(' No.          ',A)", UnitLabels.InputLengthLabel.trimmed());
    Write_Layout(Report, "('-----     ----------     ----------     ----------')");
    // The reader holds the count to the profile's capacity.
    for (int i = 1; i <= points && i <= kMaxModifierPoints; ++i)
        Write_Layout(Report, "(I3,F17.3,F15.4,F15.4)", i, m.XModifierDepth(i), m.PMultiplier(i), m.YMultiplier(i));
    const double ground = PileNodes.XGroundSurface, first = m.XModifierDepth(1);
    if (first > ground) {
        const std::string_view ft = UnitLabels.InputLengthLabel.trimmed();
        Write_Layout(Report, "(/,'   NOTE: Between the ground surface at ',F0.3,' ',A,' and the first depth of the')",
                     ground, ft);
        Write_Layout(Report, "('         profile at ',F0.3,' ',A,' the p- and y-multipliers are 1.0.')", first, ft);
    }
}

}  // namespace tovak
