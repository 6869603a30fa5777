/*
** Unit-test fixture for a writer of the report, the plot file or the
** run-message file: the three channels go to files of a temporary directory
** and come back as lines once the test is done writing.
*/
#ifndef TOVAK_TESTS_SUPPORT_OUTPUT_CHANNELS_H
#define TOVAK_TESTS_SUPPORT_OUTPUT_CHANNELS_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/report/channels.h"
#include "support/fresh_case.h"
#include "support/run_fixture.h"

namespace tovak::test {

class OutputChannelsTest : public FreshCaseTest {
protected:
    void SetUp() override {
        Open_Output_Channel(Report, (dir_.path() / "report.out").string());
        Open_Output_Channel(Plot, (dir_.path() / "plot.out").string());
        Open_Output_Channel(Message, (dir_.path() / "messages.out").string());
    }
    void TearDown() override {
        Close_Channel(Report);
        Close_Channel(Plot);
        Close_Channel(Message);
    }
    // The lines written so far (closes the channel).
    std::vector<std::string> Lines(Channel ch) {
        Close_Channel(ch);
        const char* name = ch == Report ? "report.out" : ch == Plot ? "plot.out" : "messages.out";
        return Split_Lines(Read_File(dir_.path() / name));
    }
    RunDirectory dir_;
};

}  // namespace tovak::test

#endif
