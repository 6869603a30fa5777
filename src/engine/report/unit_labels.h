/*
** Unit labels: Set_Unit_Labels fills UnitLabels from the units code.
*/
#ifndef TOVAK_ENGINE_REPORT_UNIT_LABELS_H
#define TOVAK_ENGINE_REPORT_UNIT_LABELS_H

#include <string>

namespace tovak {

// The five composing pieces for every code; for codes 1, 2 and 3 the other
// labels of that system too. Any other code leaves them as they were.
void Set_Unit_Labels(int units_code);

}  // namespace tovak

#endif
