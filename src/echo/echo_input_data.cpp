/*
** Input echo: the frame. Echo_Input_Data writes the whole input back to the
** report in a fixed order of blocks, with the normalisations the analysis
** relies on and the checks that need the complete data set. The blocks live
** in their own sources (echo_blocks.h); this file owns their order, the
** contiguous layer tops and the title block.
*/
#include "echo/echo_input_data.h"

#include "echo/echo_blocks.h"
#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/run_options.h"
#include "engine/model/run_status.h"
#include "engine/model/soil_layer_table.h"
#include "engine/model/title_lines.h"
#include "engine/report/format.h"

namespace tovak {

void Make_Soil_Layers_Contiguous() {
    SoilLayerTableRecord& t = SoilLayerTable;
    t.XLayerTop(1) = PileNodes.XGroundSurface;
    // The reader holds the count to the 40 layers; the slot after the last
    // layer takes the bottom of the last layer.
    for (int i = 1; i <= t.i_Number_of_Layers && i <= kMaxLayers; ++i) t.XLayerTop(i + 1) = t.XLayerBottom(i);
}

void Echo_Title() {
    const auto& line = TitleLines.TitleLine;
    Write_Layout(Report, "(//,80('-'),/,TR32,'Problem Title',/,80('-'),/,/,A256,/,A256,/,A256,/,A256,/,A256,/)",
                 line(1), line(2), line(3), line(4), line(5));
}

namespace {

// The blocks of a lateral run after the special-analysis controls; false
// once a check has stopped the run.
bool Echo_Soil_And_Loading() {
    Echo_Soil_Layering();
    Check_Unit_Weight_Limits();
    Print_Soil_Properties_Summary();
    Echo_Group_Action_Factors();
    Echo_Lateral_Soil_Movements();
    Echo_Loading_Type();
    if (Error_Stop()) return false;
    Echo_Distributed_Lateral_Loading();
    // The LRFD block stops nothing itself; a stop it recorded ends the run
    // with the driver's test after the echo.
    if (RunOptions.b_UseLRFD) Compute_LRFD_Factored_Loads();
    else Echo_Pile_Head_Loading();
    Check_Tip_Shear_Curve();
    if (Error_Stop()) return false;
    if (RunOptions.i_PrintPYCurves == 1) {
        Rebuild_PY_Output_Depths();
        if (Error_Stop()) return false;
    }
    return true;
}

}  // namespace

void Echo_Input_Data() {
    Make_Soil_Layers_Contiguous();
    Write_Layout(Message, "('Output of input data begun')");
    Echo_Title();
    Echo_Program_Options();
    Reset_Negative_Tolerance();
    Echo_Pile_Structure();
    if (Error_Stop()) return;
    if (RunOptions.i_Analysis_Type != kAnalysisEIOnly) {
        Echo_Special_Analysis_Controls();
        if (!Echo_Soil_And_Loading()) return;
    } else if (RunOptions.b_UseLRFD) {
        // The sections of an LRFD run take the factored thrusts, which the
        // loading echo computes only in a lateral run.
        Compute_LRFD_Factored_Thrusts();
    }
    Check_Echoed_Input();
    if (Error_Stop()) return;
    Write_Layout(Message, "('Output of input data completed',/)");
}

}  // namespace tovak
