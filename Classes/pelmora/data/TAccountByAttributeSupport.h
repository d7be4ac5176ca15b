#pragma once
// The player's supporter of one attribute support type: the card and the memory piece
// lent to other players.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

// The attribute a supporter slot lends for; values 0 to 6 occur.
enum AttributeSupportType : std::int32_t {};

class TAccountByAttributeSupport {
public:
    std::int64_t accountId = 0;
    AttributeSupportType attributeSupportType = static_cast<AttributeSupportType>(0);
    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardNationalOriginId = 0;
    std::int64_t userMemoryPieceId = 0;

    PELMORA_GAME_RECORD(TAccountByAttributeSupport)
};
