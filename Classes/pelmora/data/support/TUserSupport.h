#pragma once
// The player's attribute support deck: one support prince per card attribute with the memory
// piece lent beside it. A prince belongs to the slot of its card's attribute, wherever it
// stands in the list; "m" runs parallel to "l".
#include <cstdint>
#include <vector>

#include "engine/base/Value.h"

struct cJSON;

class TUserSupportCard {
public:
    virtual ~TUserSupportCard() = default;
    std::int64_t userCardId = 0;

    // A null object leaves the record as it is.
    void setup(const cJSON* object);
    // An absent key keeps the field.
    void setup(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;
};

class TUserSupportMemoryPiece {
public:
    virtual ~TUserSupportMemoryPiece() = default;
    std::int64_t userMemoryPieceId = 0; // 0: no memory piece

    void setup(const cJSON* object);
    void setup(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;
};

class TUserSupport {
public:
    virtual ~TUserSupport() = default;
    std::int64_t accountId = 0;
    std::vector<TUserSupportCard> cardList;
    std::vector<TUserSupportMemoryPiece> memoryPieceList;

    void setup(const cJSON* object);
    void setup(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;
};
