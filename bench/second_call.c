/*
** second_call LIBRARY FIRST_DIR SECOND_DIR: loads the engine library and
** makes two calls of LGO(7005) in this one process, the first in FIRST_DIR,
** the second in SECOND_DIR (each where its NAMES.DAT is), and prints for
** each call the minor page faults it took and its wall time in
** milliseconds: "first FAULTS MS" and "second FAULTS MS". A later call
** should cost no more than a first: its reset of the records reads and
** writes only what the call before wrote. Only the exported entry point is
** used, so it measures any revision of the library.
*/
#define _POSIX_C_SOURCE 200809L
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static double Milliseconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec * 1e-6;
}

static long Minor_Faults(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: second_call LIBRARY FIRST_DIR SECOND_DIR\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "second_call: %s\n", dlerror());
        return 2;
    }
    int32_t (*lgo)(int32_t);
    *(void**)&lgo = dlsym(library, "LGO");
    if (lgo == NULL) {
        fprintf(stderr, "second_call: no LGO in %s\n", argv[1]);
        return 2;
    }
    const char* names[2] = {"first", "second"};
    for (int k = 0; k < 2; ++k) {
        if (chdir(argv[2 + k]) != 0) {
            perror(argv[2 + k]);
            return 2;
        }
        const long faults = Minor_Faults();
        const double t0 = Milliseconds();
        const int32_t status = lgo(7005);
        const double ms = Milliseconds() - t0;
        printf("%s %ld %.2f\n", names[k], Minor_Faults() - faults, ms);
        if (status != 0) {
            fprintf(stderr, "second_call: the %s call ended with status %d\n", names[k], (int)status);
            return 1;
        }
    }
    return 0;
}
