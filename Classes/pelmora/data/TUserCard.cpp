#include "Classes/pelmora/data/TUserCard.h"

const RecordSchema<TUserCard>& TUserCard::schema() {
    static const RecordSchema<TUserCard> s{
        column<&TUserCard::userCardId>("userCardId"),
        column<&TUserCard::cardId>("cardId"),
        column<&TUserCard::cardLevel>("cardLevel"),
        column<&TUserCard::princeStyleId>("princeStyleId"),
    };
    return s;
}
