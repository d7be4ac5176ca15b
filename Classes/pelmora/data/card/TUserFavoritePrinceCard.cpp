#include "Classes/pelmora/data/card/TUserFavoritePrinceCard.h"

// "i" and "c" keep their full 64 bits whether they come as text or as a number, not the JSON
// library's 32-bit integer: that would turn an id above 2147483647 into 2147483647, another
// card, which the request bodies would then send back.
const RecordSchema<TUserFavoritePrinceCard>& TUserFavoritePrinceCard::schema() {
    static const RecordSchema<TUserFavoritePrinceCard> s{
        column<&TUserFavoritePrinceCard::slotNo>("n"),
        column<&TUserFavoritePrinceCard::userCardId>("i"),
        column<&TUserFavoritePrinceCard::cardId>("c"),
    };
    return s;
}
