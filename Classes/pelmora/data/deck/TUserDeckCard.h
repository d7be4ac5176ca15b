#pragma once
// One prince slot of a deck.
#include <cjson/cJSON.h>

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserDeckCard {
public:
    TUserDeckCard() = default;
    TUserDeckCard(const TUserDeckCard&) = default;
    TUserDeckCard& operator=(const TUserDeckCard&) = default;
    virtual ~TUserDeckCard() = default;

    int slotNo = 0;              // "n": counted from 1
    std::int64_t userCardId = 0; // "i": TUserCard
    int leaderFlg = 0;           // "l": 1 for the deck's leader

    static const RecordSchema<TUserDeckCard>& schema();
    void setup(const cJSON* object) { schema().setup(*this, object); }
    void setup(const engine::ValueMap& map) { schema().setup(*this, map); }
    engine::ValueMap toValueMap() const { return schema().toValueMap(*this); }
};
