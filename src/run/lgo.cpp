/*
** LGO, the exported entry point, and the run driver behind it.
**
** One call runs one analysis: run-control file, run files, names list, input,
** units and labels, the report's opening blocks, echo, conversion, then either
** the bending-stiffness-only mode or the lateral analysis, and the end of the
** run, which every path after the run-control file reaches. Errors unwind by
** the error number; nothing here throws or ends the process.
*/
#include <tovak/lgo.h>

#include "analysis/analysis.h"
#include "echo/echo_blocks.h"
#include "echo/echo_input_data.h"
#include "engine/error_stop.h"
#include "engine/model/codes.h"
#include "engine/model/file_names.h"
#include "engine/model/pile_head_load_cases.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/py_depth_values.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/analysis_mode_controls.h"
#include "engine/pile_properties.h"
#include "engine/warning_log.h"
#include "engine/report/channels.h"
#include "engine/report/date_time.h"
#include "engine/report/format.h"
#include "engine/non_finite_stop.h"
#include "engine/report/plot_records.h"
#include "engine/report/run_messages.h"
#include "engine/report/unit_labels.h"
#include "input/check_required_sections.h"
#include "input/read_input_data.h"
#include "input/unit_conversion.h"
#include "run/load_case_loop.h"
#include "run/run_files.h"
#include "run/run_driver.h"
#include "run/start_call.h"
#include "section/analyze_pile_section.h"
#include "soil/py/criterion_catalogue.h"

namespace tovak {
namespace {

// The values a run starts from besides the zeros of the records.
void Set_Initial_Values() {
    Set_Soil_Criterion_Names();
    RunOptions.i_Units_USCS = kUnitsUS;
    RunOptions.i_Units_SI = kUnitsSI;
    RunOptions.i_EI_Only = kAnalysisEIOnly;
    RunOptions.i_Lateral_Analysis = kAnalysisLateral;
    RunOptions.b_PrintFullOutput = true;
    PyDepthValues.JDefault = 0.5;
    for (int L = 2; L <= kMaxLayers; ++L) SoilLayerTable.XEquivDepthLayerTop(L) = kEquivDepthNotComputed;
}

// The size the input data file had when its channel opened it.
bool Input_File_Is_Empty() { return Channel_Size_At_Open(InputFile) == 0; }

void Write_Banner() {
    Write_Layout(Report,
                 "(80('='),/,/,15X,3X,A,' for Windows, Version ',A,/,/,"
                 "15X,' Analysis of Individual Piles and Drilled Shafts ',/,"
                 "15X,'Subjected to Lateral Loading Using the p-y Method',/,/,15X,A,/,15X,A,/,/,80('='),/)",
                 "Tovak", FileNames.VersionText.trimmed(), "Tovak lateral pile analysis engine",
                 "Free software; see the LICENSE file of the distribution.");
}

void Write_Files_Used() {
    Write_Layout(Report, "(80('-'),/,28X,'Files Used for Analysis',/,80('-'))");
    Write_Layout(Message, "('File Path and Names Used for Analysis:')");
    const PathParts in = Split_Path(FileNames.InputFileName.trimmed());
    const std::string location = in.drive + in.directory;
    Write_Layout(Report, "(/,'Path to file locations:        ',A)", location);
    Write_Layout(Message, "('Path to file locations:        ',A)", location);
    static constexpr const char* kLabels[4] = {"Name of input data file:       ", "Name of output report file:    ",
                                               "Name of plot output file:      ", "Name of runtime messeage file: "};
    const FixedText<kPathLength>* paths[4] = {&FileNames.InputFileName, &FileNames.ReportFileName,
                                              &FileNames.PlotFileName, &FileNames.MessageFileName};
    for (int k = 0; k < 4; ++k) {
        const PathParts p = Split_Path(paths[k]->trimmed());
        const char* layout = k == 3 ? "(3A,/,/)" : "(3A)";
        Write_Layout(Report, layout, kLabels[k], p.name, p.extension);
        Write_Layout(Message, layout, kLabels[k], p.name, p.extension);
    }
}

void Write_Section_Stage_Heading() {
    Write_Layout(Report,
                 "(/,/,80('-'),/,4X,'Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness',/,"
                 "80('-'),/)");
    if (RunOptions.b_ComputeInteraction)
        Write_Layout(Report, "('Axial thrust force values were determined from input values',/)");
    else if (RunOptions.b_UseLRFD)
        Write_Layout(Report, "('Axial thrust force values were determined from LRFD load combinations',/)");
    else
        Write_Layout(Report, "('Axial thrust force values were determined from pile-head loading conditions',/)");
    Write_Layout(Report, "('Number of Pile Sections Analyzed = ',I0,/)", PileSectionTable.i_Number_of_Sections);
}

bool Is_Elastic_Plastic_Section(int s) {
    return s >= 1 && s <= kMaxSections && PileSectionTable.Section(s).i_Section_Type_Input == kElasticPlasticSection;
}

// Computes every pile section in turn; false when a section stopped the run.
// An elastic-plastic section takes its curve from the section stage and the
// capacities and stiffnesses of its nodes from the analysis (lateral runs),
// between its two run-message lines.
bool Run_Section_Stage(bool ei_only) {
    const int n = PileSectionTable.i_Number_of_Sections;
    for (RunStatus.i_Current_Section = 1; RunStatus.i_Current_Section <= n; ++RunStatus.i_Current_Section) {
        const int s = RunStatus.i_Current_Section;
        if (ei_only) Message_Section_Start(s, true);
        if (s == 1) Write_Section_Stage_Heading();
        Write_Layout(Report, "('Pile Section No. ',I0,':',/,19('-'))", s);
        if (!ei_only) Message_Section_Start(s, false);
        const bool elastic_plastic = Is_Elastic_Plastic_Section(s);
        if (elastic_plastic) Message_Elastic_Plastic_Start(s);
        Analyze_Pile_Section();
        if (Error_Stop()) return false;
        if (elastic_plastic) {
            Set_Elastic_Plastic_Nodes(s);
            Message_Elastic_Plastic_Completed(s);
        }
        Message_Section_Completed(RunStatus.i_Current_Section, ei_only);
    }
    return true;
}

// An analysis mode writes its steps into the load-case table; the table the
// input gave is put back whole after it, for the modes that follow and for
// the summary of what the run read.
template <typename Mode>
void Run_Keeping_Load_Cases(Mode mode) {
    const PileHeadLoadCasesRecord cases = PileHeadLoadCases;
    mode();
    PileHeadLoadCases = cases;
}

void Run_Pile_Head_Stiffness_Matrix() {
    const double c1 = PileHeadLoadCases.LoadCondition1(1);
    const double c2 = PileHeadLoadCases.LoadCondition2(1);
    const double axial = PileHeadLoadCases.LoadAxialThrust(1);
    SpecialAnalysisControls.KmatrixRefCondition1 = c1;
    SpecialAnalysisControls.KmatrixRefCondition2 = c2;
    SpecialAnalysisControls.KmatrixRefAxial = axial;
    SpecialAnalysisControls.b_Kmatrix_Without_Load_Cases = PileHeadLoadCases.i_Number_of_Load_Cases == 0;
    Message_Kmatrix_Start();
    Run_Keeping_Load_Cases(Compute_Pile_Head_Stiffness_Matrix);
    SpecialAnalysisControls.KmatrixRefCondition1 = c1;
    SpecialAnalysisControls.KmatrixRefCondition2 = c2;
    SpecialAnalysisControls.KmatrixRefAxial = axial;
}

void Run_Lateral_Analysis() {
    if (!Check_Pile_Length()) return;
    Make_Soil_Layers_Contiguous();
    Write_Plot_Record_2(PileSectionTable.i_Number_of_Sections);
    Discretize_Pile();
    if (RunOptions.i_Analysis_Type == kAnalysisLateral) {
        Assign_Nodes_To_Sections(PileNodes.i_Number_of_Nodes);
        if (!Run_Section_Stage(false)) return;
    }
    if (!Analyze_Load_Cases()) return;
    // From here on no test of the error number: a deflection-and-moment case
    // that did not converge still gets the summary and the closing analyses.
    Print_Summary_Of_Pile_Responses();
    Message_All_Cases_Completed();
    if (RunOptions.ib_ComputeKmatrix_1T0F) Run_Pile_Head_Stiffness_Matrix();
    if (RunOptions.b_ComputePushover) Run_Keeping_Load_Cases(Compute_Pushover);
    else Write_Plot_Record_16_Zero();
    if (RunOptions.b_ComputePileBuckling) Run_Keeping_Load_Cases(Compute_Pile_Buckling);
    else Write_Plot_Record_18_Zero();
}

// Steps from the run files to the end of the analysis; returns at the first stop.
void Run_Stages() {
    if (!Open_Run_Files()) return;
    if (!Read_MEI_Names()) return;
    if (Input_File_Is_Empty()) {
        Write_Layout(Message,
                     "(/,/,'**** Input Data Error No. 25 ****',/,/,'Size of input data file is 0 bytes.  No analysis "
                     "performed.',/)");
        Stop_With_Error_Code("INP00025", 125);
        return;
    }
    if (!Read_Edition_Tag()) return;
    Read_Input_Data();
    if (Error_Stop()) return;
    Message_Input_Completed();

    if (US()) RunStatus.b_Units_Converted = false;
    else if (SI()) RunStatus.b_Units_Converted = true;
    Set_Unit_Labels(RunOptions.IUNITS);
    Restart_Report();
    Write_Banner();
    Write_Files_Used();
    Print_Date_And_Time();
    Write_Plot_Record_1(RunOptions.i_Analysis_Type, RunOptions.IUNITS, RunOptions.KYL,
                        RunOptions.ib_ComputeKmatrix_1T0F);

    // A section the run needs is named before the echo, whose checks would
    // report only what its absence leaves (a pile of no points, a soil
    // profile ending at 0).
    if (!Check_Required_Sections()) return;
    Echo_Input_Data();
    if (Error_Stop()) return;
    if (US()) Convert_USCS_Input_Units();
    else Convert_SI_Input_Units();
    if (Error_Stop()) return;

    if (RunOptions.i_Analysis_Type == kAnalysisEIOnly) {
        Write_Plot_Record_2(PileSectionTable.i_Number_of_Sections);
        Run_Section_Stage(true);
        return;
    }
    Run_Lateral_Analysis();
}

// An output file that could not be written in full is no result: error 46
// naming the file, unless the run already stopped on an error. The message
// goes to the standard error stream and to the run-message file unless that
// is the file that failed (its writes are dropped).
void Check_Output_Written(Channel ch, bool written) {
    if (written || RunStatus.i_Error_Status > 0) return;
    Stop_With_File_Error(46, "The output file could not be written in full: " + Channel_Path(ch));
}

// The closing lines say how the run ended, in both files, and agree with the
// status returned. So each file's verdict is written once the outcome of
// every other file is known as far as it can be: everything written before
// the closing lines is pushed out first (a full disk shows there), the plot
// file, which gets no closing line, is closed, then the run-message file is
// completed and closed, and the report last. Only a failure of the report's
// own closing lines comes too late for the run-message file to tell (the
// standard error stream and the status still do).
//
// After an error stop the run ended with that error, not with warnings: the
// run-message file gets no warning verdict, and the report lists the warning
// kinds counted (if any) before its verdict, without the line that no error
// or warning was generated.
int End_Of_Run(double t0) {
    for (Channel ch : {Report, Plot, Message}) Check_Output_Written(ch, Flush_Channel(ch));
    // A number that is not finite in any file is no result: a run without an
    // error ends with run-time error 60 instead of normally or with warnings.
    Stop_On_Non_Finite_Field();
    Check_Output_Written(Plot, Close_Channel(Plot));
    Close_Channel(InputFile);

    const bool warned = Warning_Registered();
    const int status = RunStatus.i_Error_Status;
    if (status > 0) {
        Write_Verdict(Message, status);
    } else {
        if (warned) Message_Warnings_Ended();
        Write_Verdict(Message, 0);
    }
    Message_Runtime(Wall_Clock_Seconds() - t0);
    Check_Output_Written(Message, Close_Channel(Message));

    int w = 0;
    if (RunStatus.i_Error_Status > 0) {
        if (Warning_Kinds_Counted() > 0) Print_Warning_Summary();
        Write_Verdict(Report, RunStatus.i_Error_Status);
    } else {
        if (warned) w = Print_Warning_Summary();
        Write_Verdict(Report, 0);
    }
    Check_Output_Written(Report, Close_Channel(Report));
    const int final_status = RunStatus.i_Error_Status;
    return final_status > 0 ? final_status : w;
}

}  // namespace

PathParts Split_Path(std::string_view path) {
    PathParts p;
    std::string_view rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        p.drive = std::string(rest.substr(0, 2));
        rest.remove_prefix(2);
    }
    const std::size_t sep = rest.find_last_of("/\\");
    std::string_view file = rest;
    if (sep != std::string_view::npos) {
        p.directory = std::string(rest.substr(0, sep + 1));
        file = rest.substr(sep + 1);
    }
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string_view::npos) {
        p.name = std::string(file);
    } else {
        p.name = std::string(file.substr(0, dot));
        p.extension = std::string(file.substr(dot));
    }
    p.drive = p.drive.substr(0, 3);
    return p;
}

int Run_LGO(int interface_number) {
    const double t0 = Wall_Clock_Seconds();
    if (interface_number != kInterfaceNumber) return 99;
    Start_Fresh_Call();
    Set_Initial_Values();
    FileNames.VersionText = "2013-07.005";
    if (Read_Names_File()) Run_Stages();
    return End_Of_Run(t0);
}

}  // namespace tovak

extern "C" TOVAK_API int32_t LGO(int32_t interface_number) { return tovak::Run_LGO(interface_number); }
