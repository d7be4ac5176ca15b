#pragma once
// The player's favourite princes: one row with its entries.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserFavoritePrinceCard {
public:
    int n = 0;          // slot
    std::int64_t i = 0; // user card id
    std::int64_t c = 0; // card id
    PELMORA_GAME_RECORD(TUserFavoritePrinceCard)
};

class TUserFavoritePrince {
public:
    std::int64_t accountId = 0;
    std::vector<TUserFavoritePrinceCard> userFavoritePrinceCardList;

    PELMORA_GAME_RECORD(TUserFavoritePrince)
};
