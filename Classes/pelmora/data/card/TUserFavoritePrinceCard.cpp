#include "Classes/pelmora/data/card/TUserFavoritePrinceCard.h"

const RecordSchema<TUserFavoritePrinceCard>& TUserFavoritePrinceCard::schema() {
    static const RecordSchema<TUserFavoritePrinceCard> s{
        column<&TUserFavoritePrinceCard::slotNo>("n"),
        column<&TUserFavoritePrinceCard::userCardId>("i"),
        column<&TUserFavoritePrinceCard::cardId>("c"),
    };
    return s;
}
