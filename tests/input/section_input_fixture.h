/*
** Unit-test fixture for the SECTIONS readers: the shared input-channel
** fixture with the units code of the run set, since every section reader
** converts by it.
*/
#ifndef TOVAK_TESTS_INPUT_SECTION_INPUT_FIXTURE_H
#define TOVAK_TESTS_INPUT_SECTION_INPUT_FIXTURE_H

#include <string>

#include "engine/model/codes.h"
#include "support/input_channel.h"

namespace tovak::test {

class SectionInputTest : public InputChannelTest {
protected:
    void Open_Input(const std::string& text, int iunits) {
        InputChannelTest::Open_Input(text);
        RunOptions.IUNITS = iunits;
    }
};

}  // namespace tovak::test

#endif
