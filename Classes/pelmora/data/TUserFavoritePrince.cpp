#include "Classes/pelmora/data/TUserFavoritePrince.h"

const RecordSchema<TUserFavoritePrinceCard>& TUserFavoritePrinceCard::schema() {
    static const RecordSchema<TUserFavoritePrinceCard> s{
        column<&TUserFavoritePrinceCard::n>("n"),
        column<&TUserFavoritePrinceCard::i>("i"),
        column<&TUserFavoritePrinceCard::c>("c"),
    };
    return s;
}

const RecordSchema<TUserFavoritePrince>& TUserFavoritePrince::schema() {
    static const RecordSchema<TUserFavoritePrince> s{
        column<&TUserFavoritePrince::accountId>("accountId"),
        column<&TUserFavoritePrince::userFavoritePrinceCardList>("userFavoritePrinceCardJson"),
    };
    return s;
}
