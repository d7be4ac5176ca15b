#include "Classes/pelmora/data/card/TUserFavoritePrinceCard.h"

// "i" and "c" keep their full 64 bits whether they come as text or as a number: an id cut
// to 32 bits would name another card.
const RecordSchema<TUserFavoritePrinceCard>& TUserFavoritePrinceCard::schema() {
    static const RecordSchema<TUserFavoritePrinceCard> s{
        column<&TUserFavoritePrinceCard::slotNo>("n"),
        column<&TUserFavoritePrinceCard::userCardId>("i"),
        column<&TUserFavoritePrinceCard::cardId>("c"),
    };
    return s;
}
