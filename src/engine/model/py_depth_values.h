/*
** PyDepthValues: working soil values at the node a p-y criterion routine is
** processing; rewritten at every node. The layering correction reads the
** values the criterion left here at the layer's first node.
*/
#ifndef TOVAK_ENGINE_MODEL_PY_DEPTH_VALUES_H
#define TOVAK_ENGINE_MODEL_PY_DEPTH_VALUES_H

namespace tovak {

struct PyDepthValuesRecord {
    double DiameterAtX = 0.0;      // pile width b at the node
    double CohesionAtX = 0.0;      // undrained shear strength c at the depth
    double AvgCohesionAtX = 0.0;   // average strength of the stiff-clay criteria
    double AvgGammaAtX = 0.0;      // average effective unit weight from the ground surface
    double JAtX = 0.0;             // Matlock's J of the current curve
    double JDefault = 0.0;         // Matlock's J of soft clay, 0.5, set by LGO at every call
    // Sand and cemented silt.
    double PhiAtX = 0.0;           // friction angle, radians
    double AlphaAtX = 0.0;
    double BetaAtX = 0.0;
    double K0AtX = 0.0;
    double KaAtX = 0.0;
    double KpAtX = 0.0;            // tan^2 beta
    double ZBelowGroundAtX = 0.0;  // depth of the node below the ground surface
    // Set by fn_c and fn_HB_qu_at_DepthX: the depth of the last call lay within
    // the tolerance of an interior layer point. The clay and rock criteria skip
    // their strength warnings there.
    bool b_AtNode = false;
};

inline constinit PyDepthValuesRecord PyDepthValues;

}  // namespace tovak

#endif
