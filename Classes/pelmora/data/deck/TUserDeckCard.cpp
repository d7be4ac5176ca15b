#include "Classes/pelmora/data/deck/TUserDeckCard.h"

const RecordSchema<TUserDeckCard>& TUserDeckCard::schema() {
    static const RecordSchema<TUserDeckCard> s{
        column<&TUserDeckCard::slotNo>("n"),
        column<&TUserDeckCard::userCardId>("i"),
        column<&TUserDeckCard::leaderFlg>("l"),
    };
    return s;
}
