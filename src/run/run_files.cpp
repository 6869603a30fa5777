/*
** The run files of one call: NAMES.DAT, the four run files, the names list.
*/
#include "run/run_files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/error_stop.h"
#include "engine/model/file_names.h"
#include "engine/model/fixed_text.h"
#include "engine/report/channels.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNamesFile = "NAMES.DAT";
constexpr const char* kMEINamesFile = "M_vs_EI_report_names.txt";

// A run-control file open for reading, closed when it goes out of scope.
// C streams rather than a file stream: a file stream builds the locale
// machinery, a noticeable share of a fresh process's first call.
using ControlFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The buffer of the one control file open at a time: NAMES.DAT and the
// names list are each read in one read call where they are no longer.
char g_control_file_buffer[16 * 1024];

// NAMES.DAT as this call read it, for the tests that no run file names it.
FileIdentity g_names_file_identity;

// The control file if it is a regular file that can be read; null otherwise.
// An editor's byte-order mark before its first line is skipped, as in the
// input data file: it would begin the first path. `identity` is set to the
// open file's (unknown when it was not opened).
ControlFile Open_Control_File(const char* path, FileIdentity& identity) {
    OpenedFile opened;
    if (Open_Regular_File(path, g_control_file_buffer, opened) != ReadOpen::Opened) opened = {};
    if (opened.file != nullptr) Skip_Byte_Order_Mark(opened.file);
    identity = opened.identity;
    return ControlFile(opened.file, &std::fclose);
}

// Run-time errors 2 to 6: NAMES.DAT missing or a line of it unreadable.
void Stop_Names_File_Error(int n) {
    static constexpr const char* kTexts[5] = {
        "Contents of file NAMES.DAT is corrupted.", "The name of the input data file is corrupted.",
        "The name of the output report file is corrupted.", "The name of the plot output file is corrupted.",
        "Name of runtime message file is corrupted"};
    Write_Layout(StdErr, "(/,/,'**** Runtime Error No. ',I0,' ****',/,/,A)", n, kTexts[n - 2]);
    // The host that forgot to write NAMES.DAT, or ran in another folder than
    // it thinks, is told which folder the engine looked in.
    if (n == 2) {
        std::error_code ec;
        const fs::path folder = fs::current_path(ec);
        Write_Layout(StdErr, "(A)",
                     "NAMES.DAT is missing or cannot be opened in the folder: " +
                         (ec ? std::string("(the working directory cannot be named)") : folder.string()));
    }
    Stop_With_Error_Code("RUN0000" + std::to_string(n), 200 + n);
}

// The file a path will reach once it is opened: made absolute, its symbolic
// links followed (a link whose target does not exist yet names that target),
// "." and ".." resolved. Empty when the path cannot be resolved.
fs::path Resolved_Path(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) return {};
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(p, ec);
    return ec ? fs::path() : resolved;
}

// A run file as the one-file tests see it: its path, the identity of the
// file it names (taken once for all the pairs it is in) and, only once a
// pair needs it, the file the path will reach once opened.
struct RunFile {
    RunFile() = default;
    RunFile(std::string_view p, const FileIdentity& id) : path(p), identity(id) {}
    std::string path;
    FileIdentity identity;
    bool resolved = false;
    fs::path reached;
};

const fs::path& Reached(RunFile& f) {
    if (!f.resolved) {
        f.reached = Resolved_Path(f.path);
        f.resolved = true;
    }
    return f.reached;
}

// Whether two run files are one file: for two files that exist, their
// identity decides; otherwise the files they will reach once opened. The
// repeated call's files are there from the call before, and are told apart
// by identities alone.
bool Same_File(RunFile& a, RunFile& b) {
    if (a.identity.known && b.identity.known) return a.identity.Same_As(b.identity);
    const fs::path& ra = Reached(a);
    return !ra.empty() && ra == Reached(b);
}

// Error 46 of a path in a control file longer than a path can be: a cut
// path would name another file than the host meant.
void Stop_Path_Too_Long(int line, const char* control_file) {
    Stop_With_File_Error(46, "The path on line " + std::to_string(line) + " of " + control_file +
                                 " is longer than " + std::to_string(kPathLength) + " characters.");
}

bool Holds_Nul(std::string_view line) { return line.find('\0') != std::string_view::npos; }

// The open files an entry of the names list must not name, with the words
// its message uses.
struct ProtectedFile {
    const char* what;
    FileIdentity identity;
};

}  // namespace

bool Read_Names_File() {
    const ControlFile names = Open_Control_File(kNamesFile, g_names_file_identity);
    if (!names) {
        Stop_Names_File_Error(2);
        return false;
    }
    FixedText<kPathLength>* paths[4] = {&FileNames.InputFileName, &FileNames.ReportFileName,
                                        &FileNames.PlotFileName, &FileNames.MessageFileName};
    for (int k = 0; k < 4; ++k) {
        std::string line;
        const LineRead read = Read_Text_Line(names.get(), line);
        // A NUL byte ends the name where the file system reads it: what
        // follows it would be lost without a word.
        if (read == LineRead::End || Holds_Nul(line)) {
            Stop_Names_File_Error(3 + k);
            return false;
        }
        if (read == LineRead::TooLong || Trim_Trailing_Blanks(line).size() > kPathLength) {
            Stop_Path_Too_Long(k + 1, kNamesFile);
            return false;
        }
        paths[k]->assign(line);
    }
    static constexpr const char* kBlank[4] = {
        "Input data filename information corrupted. No analysis was performed.",
        "Output filename information is corrupted. No analysis was performed.",
        "Plot output filename information is corrupted. No analysis was performed.",
        "Run message filename information is corrupted. No analysis performed."};
    for (int k = 0; k < 4; ++k) {
        if (paths[k]->is_blank()) {
            Write_Layout(StdErr, "('**** Runtime Error No. 17 ****',/,/,A)", kBlank[k]);
            Stop_With_Error_Code("RUN00017", 217);
            return false;
        }
    }
    return true;
}

bool Open_Run_Files() {
    const std::string input(FileNames.InputFileName.trimmed());
    const ReadOpen opened = Open_Input_Channel(input);
    if (opened == ReadOpen::NotRegular) {
        Stop_With_File_Error(46, "The input data file is not a regular file (a device or a FIFO): " + input);
        return false;
    }
    if (opened != ReadOpen::Opened) {
        Stop_With_File_Error(46, "The input data file cannot be opened: " + input);
        return false;
    }
    // An output that names the input data file would destroy it before it is
    // read, one that names a control file would replace what the host wrote
    // for this call or the next (the names list, when it is not there yet,
    // would be created by the output), two outputs that name one file would
    // overwrite each other, and a FIFO would hold the call until a reader
    // came. Where the names show it, that is found before any output is
    // opened.
    const FixedText<kPathLength>* outputs[3] = {&FileNames.ReportFileName, &FileNames.PlotFileName,
                                                &FileNames.MessageFileName};
    const Channel channels[3] = {Report, Plot, Message};
    // The input is the file open on its channel, whatever its path reaches now.
    RunFile input_file{input, Channel_File_Identity(InputFile)};
    RunFile controls[2] = {{kNamesFile, g_names_file_identity},
                           {kMEINamesFile, Path_File_Identity(kMEINamesFile)}};
    RunFile output_files[3];
    for (int k = 0; k < 3; ++k) {
        RunFile& output = output_files[k];
        output.path = outputs[k]->trimmed();
        const std::string& path = output.path;
        const PathStatus status = Path_Status(path);
        output.identity = status.identity;
        if (Same_File(input_file, output)) {
            Stop_With_File_Error(46, "An output file names the input data file: " + path);
            return false;
        }
        for (RunFile& control : controls) {
            if (!Same_File(control, output)) continue;
            Stop_With_File_Error(46, "An output file names " + control.path + ": " + path);
            return false;
        }
        if (status.refused_output) {
            Stop_Output_Not_Opened(path);
            return false;
        }
        for (int j = 0; j < k; ++j) {
            if (Same_File(output_files[j], output)) {
                Stop_With_File_Error(46, "Two output files name the same file: " + path);
                return false;
            }
        }
    }
    // The channels refuse a file another channel has open, whatever the
    // names: the file an output opened is told apart here.
    for (int k = 0; k < 3; ++k) {
        const std::string path(outputs[k]->trimmed());
        if (Open_Output_Channel(channels[k], path)) continue;
        const FileIdentity reached = Path_File_Identity(path);
        if (reached.Same_As(Channel_File_Identity(InputFile)))
            Stop_With_File_Error(46, "An output file names the input data file: " + path);
        else if (reached.known && (reached.Same_As(Channel_File_Identity(Report)) ||
                                   reached.Same_As(Channel_File_Identity(Plot))))
            Stop_With_File_Error(46, "Two output files name the same file: " + path);
        else
            Stop_Output_Not_Opened(path);
        return false;
    }
    return true;
}

bool Read_MEI_Names() {
    FileIdentity list_identity;
    const ControlFile list = Open_Control_File(kMEINamesFile, list_identity);
    if (!list) {
        Stop_With_File_Error(47, std::string("The list of moment-versus-EI report files cannot be opened: ") +
                                     kMEINamesFile);
        return false;
    }
    // Every file an entry must not name is open or was just read, so it
    // exists and its identity decides; an entry that names no file yet
    // cannot be one of them. Nothing of the list is created before this
    // test has passed for every entry.
    const ProtectedFile protected_files[6] = {
        {"the input data file", Channel_File_Identity(InputFile)},
        {"the output report file", Channel_File_Identity(Report)},
        {"the plot output file", Channel_File_Identity(Plot)},
        {"the runtime message file", Channel_File_Identity(Message)},
        {kNamesFile, g_names_file_identity},
        {"the list of moment-versus-EI report files itself", list_identity},
    };
    FileNames.i_Number_of_MEI_Files = 0;
    std::string line;
    for (int n = 1;; ++n) {
        const LineRead read = Read_Text_Line(list.get(), line);
        if (read == LineRead::End) break;
        if (FileNames.i_Number_of_MEI_Files == kMaxMEIFiles) {
            Stop_With_File_Error(47, std::string("The list of moment-versus-EI report files holds more than 100 "
                                                 "names: ") +
                                         kMEINamesFile);
            return false;
        }
        const std::string path(Trim_Trailing_Blanks(line));
        if (read == LineRead::TooLong || path.size() > kPathLength) {
            Stop_Path_Too_Long(n, kMEINamesFile);
            return false;
        }
        if (Holds_Nul(path)) {
            Stop_With_File_Error(46, "The path on line " + std::to_string(n) + " of " + kMEINamesFile +
                                         " holds a NUL byte.");
            return false;
        }
        const PathStatus status = path.empty() ? PathStatus{} : Path_Status(path);
        for (const ProtectedFile& p : protected_files) {
            if (!status.identity.Same_As(p.identity)) continue;
            Stop_With_File_Error(46, "Line " + std::to_string(n) + " of " + kMEINamesFile + " names " + p.what +
                                         ": " + path);
            return false;
        }
        if (status.refused_output) {
            Stop_With_File_Error(46, "Line " + std::to_string(n) + " of " + kMEINamesFile + " names " +
                                         kRefusedOutputKinds + ": " + path);
            return false;
        }
        ++FileNames.i_Number_of_MEI_Files;
        FileNames.MEIReportFileName(FileNames.i_Number_of_MEI_Files) = path;
    }
    return true;
}

}  // namespace tovak
