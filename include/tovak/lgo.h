/*
** Tovak lateral pile analysis engine: the one entry point a host calls.
**
** The host writes NAMES.DAT (four lines: input data file, report, plot file,
** run-message file) and M_vs_EI_report_names.txt into the working directory,
** then calls LGO(7005). One call runs one whole analysis; the status number is
** the only result:
**     0        the analysis ended normally
**     100 + n  stopped on input-data error n
**     200 + n  stopped on run-time error n
**     999      stopped on the internal strength-lookup error
**     99       interface number not accepted (nothing opened or written), or
**              the run was stopped by a massive-rock layer holding a node
**     -id      ended with one warning kind in the summary (its identifier)
**     -300     ended with more than one warning kind in the summary
** The engine is not reentrant: one call at a time per process.
*/
#ifndef TOVAK_LGO_H
#define TOVAK_LGO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TOVAK_API __declspec(dllexport)
#else
#define TOVAK_API __attribute__((visibility("default")))
#endif

/* Runs one analysis in the current working directory. The only interface
** number accepted is 7005. */
TOVAK_API int32_t LGO(int32_t interface_number);

#ifdef __cplusplus
}
#endif

#endif /* TOVAK_LGO_H */
