/*
** PyDepthValues: working soil values at the node a p-y criterion routine is
** processing; rewritten at every node.
*/
#ifndef TOVAK_MODEL_PY_DEPTH_VALUES_H
#define TOVAK_MODEL_PY_DEPTH_VALUES_H

namespace tovak {

struct PyDepthValuesRecord {
    double JAtX = 0.0;
    double JDefault = 0.0;  // Matlock's J of soft clay, 0.5, set by LGO at every call
};

inline PyDepthValuesRecord PyDepthValues;

}  // namespace tovak

#endif
