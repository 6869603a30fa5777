/*
** Unit-test fixture for a reader of the input data file: the text is written
** to a file and opened on the input channel, the report and the run-message
** file are opened in a temporary directory, the line count and the error
** number start afresh and the units code is set. The reader under test is
** then called directly, without LGO.
*/
#ifndef TOVAK_TESTS_INPUT_CHANNEL_FIXTURE_H
#define TOVAK_TESTS_INPUT_CHANNEL_FIXTURE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/report/channels.h"
#include "input/input_lines.h"
#include "support/run_fixture.h"

namespace tovak::test {

inline constexpr int kUS = 1;
inline constexpr int kSI = 2;
inline constexpr int kGeneral = 3;

class InputChannelTest : public ::testing::Test {
protected:
    void Open_Input(const std::string& text, int iunits) {
        Write_File(dir_.path() / "in.dat", text);
        ASSERT_TRUE(Open_Input_Channel((dir_.path() / "in.dat").string()));
        ASSERT_TRUE(Open_Output_Channel(Report, (dir_.path() / "r.out").string()));
        ASSERT_TRUE(Open_Output_Channel(Message, (dir_.path() / "m.out").string()));
        Start_Input_Lines();
        RunStatus.i_Error_Status = 0;
        RunOptions.IUNITS = iunits;
    }
    // The texts written so far (the channel is closed).
    std::vector<std::string> Report_Lines() {
        Close_Channel(Report);
        return Split_Lines(Read_File(dir_.path() / "r.out"));
    }
    std::vector<std::string> Message_Lines() {
        Close_Channel(Message);
        return Split_Lines(Read_File(dir_.path() / "m.out"));
    }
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
