// Placeholder until the section report blocks land.
#include "section/section_reports.h"

namespace tovak {

void Print_Concrete_Properties() {}
void Print_Moment_Curvature_Header(int&) {}
void Print_Run_Message_Definitions(int&) {}
void Print_Rebar_Table() {}
void Print_Strand_Details() {}

}  // namespace tovak
