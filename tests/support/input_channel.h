/*
** Unit-test fixture for a section reader: the input channel reads a given
** text, the report and the run-message file go to a temporary directory, and
** the line count and the run status start afresh.
*/
#ifndef TOVAK_TESTS_SUPPORT_INPUT_CHANNEL_H
#define TOVAK_TESTS_SUPPORT_INPUT_CHANNEL_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/input_lines.h"
#include "support/fresh_case.h"
#include "support/run_fixture.h"

namespace tovak::test {

class InputChannelTest : public FreshCaseTest {
protected:
    // Opens the text as the input data file, positioned at its first line.
    void Open_Input(const std::string& text) {
        Write_File(dir_.path() / "in.dat", text);
        Open_Input_Channel((dir_.path() / "in.dat").string());
        Open_Output_Channel(Report, (dir_.path() / "r.out").string());
        Open_Output_Channel(Message, (dir_.path() / "m.out").string());
        Start_Input_Lines();
        RunStatus.i_Error_Status = 0;
    }
    // The texts written so far (closes the channel).
    std::string Messages() {
        Close_Channel(Message);
        return Read_File(dir_.path() / "m.out");
    }
    std::string Report_Text() {
        Close_Channel(Report);
        return Read_File(dir_.path() / "r.out");
    }
    std::vector<std::string> Message_Lines() { return Split_Lines(Messages()); }
    std::vector<std::string> Report_Lines() { return Split_Lines(Report_Text()); }
    // The next line of the input after the reader returned, to show where it stopped.
    std::string Next_Input_Line() {
        std::string line;
        return Read_Next_Line(line) ? line : "<end of file>";
    }
    void TearDown() override {
        Close_Channel(InputFile);
        Close_Channel(Report);
        Close_Channel(Message);
    }
    RunDirectory dir_;
};

}  // namespace tovak::test

#endif
