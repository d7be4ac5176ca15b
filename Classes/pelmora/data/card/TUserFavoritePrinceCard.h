#pragma once
// One favourite prince, inside TUserFavoritePrince's entry list.
#include <cjson/cJSON.h>

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserFavoritePrinceCard {
public:
    TUserFavoritePrinceCard() = default;
    TUserFavoritePrinceCard(const TUserFavoritePrinceCard&) = default;
    TUserFavoritePrinceCard& operator=(const TUserFavoritePrinceCard&) = default;
    virtual ~TUserFavoritePrinceCard() = default;

    int slotNo = 0;                 // "n": counted from 1
    std::int64_t userCardId = 0;    // "i"
    std::int64_t cardId = 0;        // "c": rewritten when the prince evolves
    std::int64_t princeStyleId = 0; // not in the compact form; set by the screens that build entries

    static const RecordSchema<TUserFavoritePrinceCard>& schema();
    void setup(const cJSON* object) { schema().setup(*this, object); }
    void setup(const engine::ValueMap& map) { schema().setup(*this, map); }
    engine::ValueMap toValueMap() const { return schema().toValueMap(*this); }
};
