/*
 * Describes the favourite-prince record's columns, with the entry list going through a list column
 * instead of a plain one. The setter reads the same list straight from a cJSON cell.
 */
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserFavoritePrince>& TUserFavoritePrince::schema() {
    static const RecordSchema<TUserFavoritePrince> s{
        column<&TUserFavoritePrince::accountId>("accountId"),
        column<&TUserFavoritePrince::themeName>("themeName"),
        listColumn<&TUserFavoritePrince::cardJson>("cardJson"),
        column<&TUserFavoritePrince::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserFavoritePrinceDao, TUserFavoritePrince);

// Touches only the entry list; accountId, themeName and seqNo keep their values.
void TUserFavoritePrince::setCardJson(const cJSON* value) {
    gamedata::readJson(cardJson, value);
}
