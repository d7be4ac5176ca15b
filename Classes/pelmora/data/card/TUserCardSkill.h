#pragma once
// One learned skill of an owned card, inside TUserCard's skill list.
#include <cjson/cJSON.h>

#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class TUserCardSkill {
public:
    TUserCardSkill() = default;
    TUserCardSkill(const TUserCardSkill&) = default;
    TUserCardSkill& operator=(const TUserCardSkill&) = default;
    virtual ~TUserCardSkill() = default;

    std::int64_t id = 0;         // "i": the skill entry
    std::int64_t accountId = 0;  // "a": carried and written back only
    std::int64_t userCardId = 0; // "u": carried and written back only
    std::int64_t skillId = 0;    // "s": MCardSkill
    int skillLevel = 0;          // "l"
    int skillDivision = 0;       // "d": a SkillDivisionType value

    static const RecordSchema<TUserCardSkill>& schema();
    void setup(const cJSON* object) { schema().setup(*this, object); }
    void setup(const engine::ValueMap& map) { schema().setup(*this, map); }
    engine::ValueMap toValueMap() const { return schema().toValueMap(*this); }
};
