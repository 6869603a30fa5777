/*
** NonFiniteFields: the numbers that are not finite (not a number, or an
** infinity) that the run wrote to its files, and where the first of them is.
** The writers note every such field of the report, the plot file, the
** run-message file and the moment-versus-EI report files; the end of the run
** turns a run that would end normally or with warnings into run-time error
** 60, which names the first field. Finite numbers of the plot and
** moment-versus-EI files printed as asterisks count as such fields. Cleared
** at every call of LGO.
*/
#ifndef TOVAK_ENGINE_MODEL_NON_FINITE_FIELDS_H
#define TOVAK_ENGINE_MODEL_NON_FINITE_FIELDS_H

#include "engine/model/file_names.h"
#include "engine/model/fixed_text.h"

namespace tovak {

struct NonFiniteFieldsRecord {
    int i_Field_Count = 0;               // fields not finite written in this call
    int i_First_Channel = 0;             // channel number of the first one
    FixedText<kPathLength> FirstFileName;  // path of the file it was written to
    long long i_First_Line = 0;          // line of that file, from 1
    int i_First_Column = 0;              // first column of the field, from 1
    int i_First_Width = 0;               // width of the field
    bool b_First_Starred = false;        // a finite number printed as asterisks
};

inline constinit NonFiniteFieldsRecord NonFiniteFields;

}  // namespace tovak

#endif
