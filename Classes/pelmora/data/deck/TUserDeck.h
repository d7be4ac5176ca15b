#pragma once
// One of the player's numbered decks: prince slots and memory-piece slots, kept in
// the order read or built (slot 1 holds the leader).
#include <cjson/cJSON.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/deck/TUserDeckMemoryPiece.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TUserDeck {
public:
    std::int64_t accountId = 0;
    int deckNo = 0; // counted from 1
    std::string deckName;
    int mainDeckFlg = 0;                                   // 1 for the main deck
    std::vector<TUserDeckCard> deckCardList;               // "cardJson" "l"
    std::vector<TUserDeckMemoryPiece> deckMemoryPieceList; // "cardJson" "m"

    PELMORA_GAME_RECORD(TUserDeck)
    // Replaces both slot lists from a "cardJson" cell ({"l": [...], "m": [...]}).
    void setCardJson(const cJSON* value);
    // Append one slot per element from first along its siblings.
    void setDeckCardJson(const cJSON* first);
    void setDeckMemoryPieceJson(const cJSON* first);
};
