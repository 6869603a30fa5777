/*
** Per-section stage. Only the node capacities of elastic-plastic sections are
** built so far; the moment-curvature computations, the other section kinds
** and the section reports are not.
*/
#include "section/analyze_pile_section.h"

#include "engine/model/codes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_status.h"
#include "section/elastic_sections.h"

namespace tovak {

void Analyze_Pile_Section() {
    const int s = RunStatus.i_Current_Section;
    if (s < 1 || s > kMaxSections) return;
    if (PileSectionTable.Section(s).i_Section_Type_Input == kElasticPlasticSection) Compute_Elastic_Plastic_EI(s);
}

}  // namespace tovak
