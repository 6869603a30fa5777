/*
** lgo_loop LIBRARY DIR CALLS: loads the engine library, enters DIR (where
** NAMES.DAT is), makes one call to warm the caches, then times CALLS calls
** of LGO(7005) in this one process and prints the mean time of a call in
** microseconds. Only the exported entry point is used, so it times any
** revision of the library. Any call that does not end with status 0 stops
** it with exit status 1.
*/
#define _POSIX_C_SOURCE 200809L
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double Seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: lgo_loop LIBRARY DIR CALLS\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "lgo_loop: %s\n", dlerror());
        return 2;
    }
    int32_t (*lgo)(int32_t) = (int32_t (*)(int32_t))dlsym(library, "LGO");
    if (lgo == NULL || chdir(argv[2]) != 0) {
        fprintf(stderr, "lgo_loop: no LGO in %s, or cannot enter %s\n", argv[1], argv[2]);
        return 2;
    }
    const long calls = atol(argv[3]);
    if (calls < 1) return 2;
    int32_t status = lgo(7005);
    const double t0 = Seconds();
    for (long k = 0; k < calls && status == 0; ++k) status = lgo(7005);
    const double t1 = Seconds();
    if (status != 0) {
        fprintf(stderr, "lgo_loop: status %d\n", (int)status);
        return 1;
    }
    printf("%.1f\n", (t1 - t0) / (double)calls * 1e6);
    return 0;
}
