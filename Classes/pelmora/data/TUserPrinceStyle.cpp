#include "Classes/pelmora/data/TUserPrinceStyle.h"

const RecordSchema<TUserPrinceStyle>& TUserPrinceStyle::schema() {
    static const RecordSchema<TUserPrinceStyle> s{
        column<&TUserPrinceStyle::princeStyleId>("princeStyleId"),
        column<&TUserPrinceStyle::status>("status"),
        column<&TUserPrinceStyle::ownUserCardId>("ownUserCardId"),
    };
    return s;
}
