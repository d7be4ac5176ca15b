#pragma once
// One of the player's decks: its cards in slot order and its memory pieces.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserDeckCard {
public:
    std::int64_t i = 0; // user card id
    PELMORA_GAME_RECORD(TUserDeckCard)
};

class TUserDeckMemoryPiece {
public:
    std::int64_t i = 0; // user memory-piece id
    PELMORA_GAME_RECORD(TUserDeckMemoryPiece)
};

class TUserDeck {
public:
    std::int64_t accountId = 0;
    int deckNo = 0;
    int mainDeckFlg = 0;
    std::vector<TUserDeckCard> userDeckCardList;
    std::vector<TUserDeckMemoryPiece> userDeckMemoryPieceList;

    PELMORA_GAME_RECORD(TUserDeck)
};
