/*
** A fresh engine for each case of a table that one test walks through: the
** fixture's own tear-down, the engine's state at load (as every test starts
** from it, test_main.cpp), then the fixture's set-up again. The channel
** fixtures derive from it; a case that needs a fresh engine asks for it this
** way alone, a plain test (no fixture) by Reset_Engine_State itself.
*/
#ifndef TOVAK_TESTS_SUPPORT_FRESH_CASE_H
#define TOVAK_TESTS_SUPPORT_FRESH_CASE_H

#include <gtest/gtest.h>

#include "run/harness_reset.h"

namespace tovak::test {

class FreshCaseTest : public ::testing::Test {
protected:
    void Fresh_Case() {
        TearDown();
        Reset_Engine_State();
        SetUp();
    }
};

}  // namespace tovak::test

#endif
