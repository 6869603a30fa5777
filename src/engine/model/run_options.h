/*
** RunOptions: the switches and limits of the OPTIONS section, and the code
** constants LGO sets at every call. Flags are plain bools here; where a flag is
** written to a file it is written as 1 or 0. Every call starts from the
** values at load.
*/
#ifndef TOVAK_ENGINE_MODEL_RUN_OPTIONS_H
#define TOVAK_ENGINE_MODEL_RUN_OPTIONS_H

namespace tovak {

struct RunOptionsRecord {
    int IUNITS = 0;              // kUnitsUS, kUnitsSI or kUnitsGeneral (codes.h)
    int i_Units_USCS = 0;        // the constant kUnitsUS
    int i_Units_SI = 0;          // the constant kUnitsSI
    bool b_UseLRFD = false;
    bool ib_ComputeKmatrix_1T0F = false;
    bool b_UseTipShear = false;
    bool b_UseSoilMovement = false;
    bool b_UsePYModifiers = false;  // stored as entered; read by nothing
    int i_Analysis_Type = 0;     // kAnalysisEIOnly or kAnalysisLateral (codes.h)
    int i_EI_Only = 0;           // the constant kAnalysisEIOnly
    int i_Lateral_Analysis = 0;  // the constant kAnalysisLateral
    bool b_CyclicLoading = false;
    double NumberOfCycles = 0.0;
    int i_Max_Iterations = 0;    // 30 .. 1000
    double MaxAllowableDeflection = 0.0;
    double ConvergenceTolerance = 0.0;
    int i_Pile_Increments = 0;   // 40 .. 500
    bool b_PrintSummaryOnly = false;
    bool b_PrintFullOutput = false;
    int i_Print_Increment = 0;
    bool b_PrintPYCurves = false;  // read by nothing: i_PrintPYCurves carries it
    int i_PrintPYCurves = 0;     // 1 or 0; also the print-mode switch of the p-y routines
    bool b_ComputeInteraction = false;
    int i_Interaction_Code = 0;  // 1 AASHTO, 2 ACI318, 3 Eurocode2; read by nothing
    bool b_ComputePushover = false;
    bool b_ComputePileBuckling = false;
    int KYL = 0;                 // never set: always 0
};

inline constinit RunOptionsRecord RunOptions;

}  // namespace tovak

#endif
