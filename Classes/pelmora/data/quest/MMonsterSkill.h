#pragma once
// A skill of a monster, from the battle-start replies. It has no table and is never
// read from a table row.
#include <cjson/cJSON.h>

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MMonsterSkill {
public:
    std::int64_t monsterId = 0;
    int skillId = 0;

    static const RecordSchema<MMonsterSkill>& schema();
    void setup(const cJSON* object) { schema().setup(*this, object); }
    void setup(const engine::ValueMap& map) { schema().setup(*this, map); }
    engine::ValueMap toValueMap() const { return schema().toValueMap(*this); }
};
