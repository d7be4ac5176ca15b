#pragma once
// The player's favourite-prince set; readers take the first row.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/TUserFavoritePrinceCard.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TUserFavoritePrince {
public:
    std::int64_t accountId = 0;
    std::string themeName;
    std::vector<TUserFavoritePrinceCard> cardJson;
    int seqNo = 0;

    PELMORA_GAME_RECORD(TUserFavoritePrince)
    // Replaces the entry list from a "cardJson" cell ({"l": [...]}).
    void setCardJson(const cJSON* value);
};
