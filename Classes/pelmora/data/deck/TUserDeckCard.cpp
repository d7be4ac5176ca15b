#include "Classes/pelmora/data/deck/TUserDeckCard.h"

// "i" keeps its full 64 bits whether it comes as text or as a number, not the JSON library's
// 32-bit integer: that would turn a user card id above 2147483647 into 2147483647, another card
// in the deck, which the request bodies would then send back.
const RecordSchema<TUserDeckCard>& TUserDeckCard::schema() {
    static const RecordSchema<TUserDeckCard> s{
        column<&TUserDeckCard::slotNo>("n"),
        column<&TUserDeckCard::userCardId>("i"),
        column<&TUserDeckCard::leaderFlg>("l"),
    };
    return s;
}
