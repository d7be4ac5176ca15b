#include "Classes/pelmora/data/deck/TUserDeckCard.h"

// "i" keeps its full 64 bits whether it comes as text or as a number: a user card id
// cut to 32 bits would put another card into the deck.
const RecordSchema<TUserDeckCard>& TUserDeckCard::schema() {
    static const RecordSchema<TUserDeckCard> s{
        column<&TUserDeckCard::slotNo>("n"),
        column<&TUserDeckCard::userCardId>("i"),
        column<&TUserDeckCard::leaderFlg>("l"),
    };
    return s;
}
