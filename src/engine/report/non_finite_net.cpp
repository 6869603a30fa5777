/*
** The net for numbers that are not finite.
*/
#include "engine/report/non_finite_net.h"

#include "engine/model/non_finite_fields.h"

namespace tovak {

// Keeps one shared record, NonFiniteFields: a count of the noted fields and the place of the
// first, so clearing must precede a run's first note.
void Clear_Non_Finite_Fields() { NonFiniteFields = NonFiniteFieldsRecord{}; }

void Note_Non_Finite_Field(Channel ch, long long line, int column, int width, bool starred) {
    if (ch == StdErr || ch == InputFile || !Channel_Is_Open(ch)) return;
    NonFiniteFieldsRecord& r = NonFiniteFields;
    // The post-increment counts each field, but just the one that finds 0 stores its place.
    if (r.i_Field_Count++ > 0) return;
    r.i_First_Channel = ch;
    r.FirstFileName = Channel_Path(ch);
    r.i_First_Line = line;
    r.i_First_Column = column;
    r.i_First_Width = width;
    r.b_First_Starred = starred;
}

int Non_Finite_Field_Count() { return NonFiniteFields.i_Field_Count; }

}  // namespace tovak
