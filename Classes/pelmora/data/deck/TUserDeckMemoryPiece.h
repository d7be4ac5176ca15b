#pragma once
// One memory-piece slot of a deck, standing with the prince of the same slot number.
#include <cjson/cJSON.h>

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserDeckMemoryPiece {
public:
    TUserDeckMemoryPiece() = default;
    TUserDeckMemoryPiece(const TUserDeckMemoryPiece&) = default;
    TUserDeckMemoryPiece& operator=(const TUserDeckMemoryPiece&) = default;
    virtual ~TUserDeckMemoryPiece() = default;

    int slotNo = 0;                     // "n"
    std::int64_t userMemoryPieceId = 0; // "i": TUserMemoryPiece

    static const RecordSchema<TUserDeckMemoryPiece>& schema();
    void setup(const cJSON* object) { schema().setup(*this, object); }
    void setup(const engine::ValueMap& map) { schema().setup(*this, map); }
    engine::ValueMap toValueMap() const { return schema().toValueMap(*this); }
};
