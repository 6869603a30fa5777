/*
** The run driver: one call of LGO from the interface-number test to the
** status number.
*/
#ifndef TOVAK_RUN_RUN_DRIVER_H
#define TOVAK_RUN_RUN_DRIVER_H

#include <string>
#include <string_view>

namespace tovak {

inline constexpr int kInterfaceNumber = 7005;

int Run_LGO(int interface_number);

// A path split as the list of files used shows it: drive (kept to 3
// characters), directory with its closing separator, file name without
// extension, extension with its point. The extension is kept whole: cut to
// four characters, "out.report" would be listed as "out.repo", a file the
// host never named.
struct PathParts {
    std::string drive, directory, name, extension;
};
PathParts Split_Path(std::string_view path);

}  // namespace tovak

#endif
