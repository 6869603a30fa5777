/*
** Run-message file lines (channel 8) written by the run driver and the
** load-case loop: progress lines for the host's display and the closing
** verdict. Other subsystems write their own progress and error lines.
*/
#ifndef TOVAK_ENGINE_REPORT_RUN_MESSAGES_H
#define TOVAK_ENGINE_REPORT_RUN_MESSAGES_H

#include "engine/report/channels.h"

namespace tovak {

void Message_Input_Completed();
void Message_Section_Start(int section, bool ei_only);
void Message_Section_Completed(int section, bool ei_only);
// The pair around an elastic-plastic section (input type 12): its curve from
// the section stage and the capacities and stiffnesses of its nodes.
void Message_Elastic_Plastic_Start(int section);
void Message_Elastic_Plastic_Completed(int section);

void Message_Load_Case_Start(int load_case);
// One line per iteration; in the last five iterations before the limit the
// report gets its twin too.
void Message_Iteration_Progress(int load_case, int iteration, double ytop, double dymax, int node, double delta,
                                bool also_report);
void Message_Case_Converged(int load_case);
void Message_Length_Study(int load_case);
void Message_Case_Completed(int load_case);
void Message_All_Cases_Completed();
void Message_Kmatrix_Start();

// Closing lines of the run. The verdict of the status on one file: "The
// analysis ended due to input error No. " n (status 100 + n), "... runtime
// error No. " n (200 + n), "The analysis ended normally. " (0); nothing for
// any other status (99, 999 and their like end with their own blocks).
void Write_Verdict(Channel ch, int status);
void Message_Warnings_Ended();
void Message_Runtime(double seconds);

}  // namespace tovak

#endif
