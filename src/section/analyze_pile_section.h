/*
** The per-section stage: moment-curvature tables, capacities and reports of
** the pile section i_Current_Section.
*/
#ifndef TOVAK_SECTION_ANALYZE_PILE_SECTION_H
#define TOVAK_SECTION_ANALYZE_PILE_SECTION_H

namespace tovak {

void Analyze_Pile_Section();

}  // namespace tovak

#endif
