/*
** The run files of one call: NAMES.DAT and its four paths, the input data
** file and the three outputs, and the list of moment-versus-EI report files.
**
** What the run reads must be a regular file: a FIFO or a device is refused
** before anything is read from it. No file is reached through two channels,
** no output names a control file, and no entry of the names list names a
** file the run reads or writes on a channel (or a control file): the
** one-file tests compare the identity of the files (device and inode), so
** every spelling of a name is caught ("./x", "a/../x", a symbolic link, a
** hard link). No output is a FIFO, a socket or a block device: opening or
** writing a FIFO could hold the call for ever, and none of them is a file
** the host can read back.
*/
#ifndef TOVAK_RUN_RUN_FILES_H
#define TOVAK_RUN_RUN_FILES_H

namespace tovak {

// Reads NAMES.DAT into FileNames. False after the stop: run-time errors 2 to
// 6 (NAMES.DAT missing, not a regular file, a line missing or holding a NUL
// byte), 17 (a blank path), 46 (a path longer than 256 characters).
bool Read_Names_File();

// Opens the input data file on its channel and creates the three outputs.
// False after error 46: the input missing, a directory or not a regular
// file; an output naming the input, NAMES.DAT, the names list or another
// output, or naming a FIFO, a socket or a block device (found before any
// output is opened where the names show it, and by the open files
// otherwise); an output that cannot be created.
bool Open_Run_Files();

// Reads M_vs_EI_report_names.txt into FileNames, once the four run files
// are open. False after the stop: error 47 (the list missing, not a regular
// file, more than 100 names) or 46 (an entry longer than 256 characters or
// holding a NUL byte, or naming the input data file, an output, NAMES.DAT,
// the list itself, or a FIFO, a socket or a block device; the message gives
// the entry's line and its path). Two entries may name one file.
bool Read_MEI_Names();

}  // namespace tovak

#endif
