/*
** Code under a file-size limit (RLIMIT_FSIZE, as a quota sets one), in the
** two dispositions of SIGXFSZ: ignored, where a write past the limit fails
** short, in this process; and at its default, where the write ends the
** process, in a child whose wait status is returned.
*/
#ifndef TOVAK_TESTS_SUPPORT_FILE_SIZE_LIMIT_H
#define TOVAK_TESTS_SUPPORT_FILE_SIZE_LIMIT_H

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tovak::test {

// body() under the limit with SIGXFSZ ignored; the limit and the signal's
// disposition are restored before its result is returned.
template <class Body>
auto Under_File_Size_Limit_Ignoring_Signal(rlim_t limit, Body body) {
    struct rlimit saved {};
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    limited.rlim_cur = limit;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto result = body();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    return result;
}

// The wait status of a child that runs body() (its exit code) under the
// limit with SIGXFSZ at its default; exit code 2 where the limit cannot be set.
template <class Body>
int Wait_Status_Under_File_Size_Limit(rlim_t limit, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit limited {};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = limit;
        std::signal(SIGXFSZ, SIG_DFL);
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) ::_exit(2);
        ::_exit(body());
    }
    int status = -1;
    EXPECT_GT(child, 0) << "fork";
    if (child > 0) {
        EXPECT_EQ(::waitpid(child, &status, 0), child);
    }
    return status;
}

}  // namespace tovak::test

#endif
