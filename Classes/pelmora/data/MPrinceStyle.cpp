/*
 * Binds princeStyleId, the single column of a prince style row.
 */
#include "Classes/pelmora/data/MPrinceStyle.h"

const RecordSchema<MPrinceStyle>& MPrinceStyle::schema() {
    static const RecordSchema<MPrinceStyle> s{
        column<&MPrinceStyle::princeStyleId>("princeStyleId"),
    };
    return s;
}
