/*
** Fixtures of the input reader tests.
**
** Read_Input_Text runs the reader alone on an input text, as the driver does
** (channels 5, 6 and 8 open, the first line read as the edition tag, the code
** constants set), so a test can inspect the records right after a good read,
** before any later stage touches them. Error tests run through LGO instead
** (test::Run_Input), because an input error ends the run before the echo.
**
** Options_Block builds an OPTIONS section with every line accepted; a test
** replaces the line it is about.
*/
#ifndef TOVAK_TESTS_SUPPORT_INPUT_READER_FIXTURE_H
#define TOVAK_TESTS_SUPPORT_INPUT_READER_FIXTURE_H

#include <map>
#include <string>
#include <vector>

#include "engine/model/codes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/input_lines.h"
#include "input/read_input_data.h"
#include "support/report_lines.h"
#include "support/run_fixture.h"

namespace tovak::test {

struct ReadResult {
    int status = 0;
    std::string report, messages;
    std::vector<std::string> report_lines() const { return Split_Lines(report); }
    std::vector<std::string> message_lines() const { return Split_Lines(messages); }
};

inline ReadResult Read_Input_Text(const std::string& input) {
    RunDirectory d;
    Write_File(d.path() / "input.dat", input);
    Open_Input_Channel((d.path() / "input.dat").string());
    Open_Output_Channel(Report, (d.path() / "report.out").string());
    Open_Output_Channel(Message, (d.path() / "messages.out").string());
    RunOptions.i_Units_USCS = kUnitsUS;
    RunOptions.i_Units_SI = kUnitsSI;
    RunOptions.i_EI_Only = kAnalysisEIOnly;
    RunOptions.i_Lateral_Analysis = kAnalysisLateral;
    RunStatus.i_Error_Status = 0;
    Start_Input_Lines();
    std::string tag;
    if (Read_Next_Line(tag) && First_Item_As_Tag(tag) == "TOVAKP7") Read_Input_Data();
    Close_Channel(InputFile);
    Close_Channel(Report);
    Close_Channel(Message);
    ReadResult r;
    r.status = RunStatus.i_Error_Status;
    r.report = Read_File(d.path() / "report.out");
    r.messages = Read_File(d.path() / "messages.out");
    return r;
}

// The OPTIONS lines 1 .. 18 with every line accepted (US customary, lateral
// analysis, nothing optional).
inline std::vector<std::string> Default_Option_Lines() {
    return {"Units USCS",          "UseLRFD NO",       "ComputeKmatrix NO",     "UseTipShear NO",
            "UseSoilMovement NO",  "UsePYModifiers NO", "ComputeEIOnly NO",     "Loading STATIC     1",
            "Iterations 100",      "MaxDeflection 100.0", "Tolerance 1.0E-5",   "Increments 100",
            "PrintSummaryOnly NO", "PrintIncrement 1",  "PrintPYCurves NO",     "ComputeInteraction NO",
            "ComputePushover NO",  "ComputePileBuckling NO"};
}

// The OPTIONS section; `replace` maps a line number to the text it gets
// instead (a text holding several lines replaces one line by several).
inline std::string Options_Block(const std::map<int, std::string>& replace = {}) {
    std::vector<std::string> lines = Default_Option_Lines();
    std::string s = "OPTIONS\n";
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
        auto it = replace.find(i);
        s += (it != replace.end() ? it->second : lines[static_cast<std::size_t>(i - 1)]) + "\n";
    }
    return s;
}

inline std::string Title_Block(const std::string& what) {
    return "TITLE\n" + what + "\n\n\n\n\n";
}

// A whole input text: tag, title, OPTIONS (with replacements), the body, END.
inline std::string Input_With(const std::string& what, const std::map<int, std::string>& options,
                              const std::string& body) {
    return "TOVAKP7\n" + Title_Block(what) + Options_Block(options) + body + "END\n";
}

}  // namespace tovak::test

#endif
