/*
** The net for numbers that are not finite in the run's files.
**
** A number printed as "NaN", "Infinity" or "Not-a-Number" is no result, yet
** the layouts print it like any other. Every writer of a numeric field notes
** such a field here (the layout writer and the report's real-number cells;
** the text is printed as the layout has it), with its file, line and columns.
** At the end of a run that would otherwise end normally or with warnings,
** Stop_On_Non_Finite_Field (engine/non_finite_stop.h) makes it run-time
** error 60 naming the first field; a run that already stopped keeps its
** error. The net only notes: it stands below the layout writer that feeds
** it, so it writes nothing itself. A finite number of the
** plot file or a moment-versus-EI file printed as asterisks (too wide for
** its field) is noted the same way: a host reads numbers there.
*/
#ifndef TOVAK_ENGINE_REPORT_NON_FINITE_NET_H
#define TOVAK_ENGINE_REPORT_NON_FINITE_NET_H

#include "engine/report/channels.h"

namespace tovak {

// Forgets every noted field (at the start of each call).
void Clear_Non_Finite_Fields();
// Notes a field that is not finite on an open output file: line from 1, first
// column from 1, width. Writes to the standard error stream or to a channel
// that is not open reach no file and are not noted.
// `starred`: a finite number printed as asterisks, as it did not fit its
// field (noted for the plot and moment-versus-EI files, which a host reads).
void Note_Non_Finite_Field(Channel ch, long long line, int column, int width, bool starred = false);
int Non_Finite_Field_Count();

}  // namespace tovak

#endif
