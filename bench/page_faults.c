/*
** page_faults [--peak] COMMAND [ARG ...]: runs the command as one fresh
** process (spawned without copying this one) and prints the minor page
** faults it took, or with --peak its maximum resident set size in kB, from
** the kernel's accounting of the finished child. The command's standard
** output is discarded; its exit status is not judged.
*/
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv) {
    int peak = argc > 1 && strcmp(argv[1], "--peak") == 0;
    if (peak) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: page_faults [--peak] COMMAND [ARG ...]\n");
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child;
    if (posix_spawnp(&child, argv[1], &actions, NULL, argv + 1, environ) != 0) {
        perror("page_faults");
        return 2;
    }
    int status;
    struct rusage usage;
    if (wait4(child, &status, 0, &usage) != child) {
        perror("page_faults");
        return 2;
    }
    printf("%ld\n", peak ? usage.ru_maxrss : usage.ru_minflt);
    return 0;
}
