/*
** Fixed report blocks that go with a section's computation: the concrete
** properties, the prestressing strands (which also become the bars of the
** working section), the table of reinforcing bars with their smallest clear
** spacing, the heading of each thrust's moment-curvature table and the
** definitions of its run messages.
*/
#ifndef TOVAK_SECTION_SECTION_REPORTS_H
#define TOVAK_SECTION_SECTION_REPORTS_H

namespace tovak {

// "Concrete Properties:" and, for the parabolic concrete model, its six
// constants. Nothing for the steel pipe pile.
void Print_Concrete_Properties();

// The "Axial Thrust Force = " line (modes 0 and 1) and the column heading
// of the section's kind, reinforcement and units.
void Print_Moment_Curvature_Header(int& mode);

// The definitions of the run messages under the tables; only for code 1.
void Print_Run_Message_Definitions(int& code);

// The bars of a circular bar-reinforced section as placed, with the note on
// where their positions came from and the smallest clear spacing.
void Print_Rebar_Table();

// The strand details of a prestressed section; installs the strands as the
// bars of SectionWorkRecord with their material values and reinforcement
// code.
void Print_Strand_Details();

}  // namespace tovak

#endif
