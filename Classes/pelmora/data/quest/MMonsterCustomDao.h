#pragma once
// Monster and monster-skill rows to and from the value vectors of the battle-start
// replies and the saved quest in play.
#include <vector>

#include "Classes/pelmora/data/quest/MMonster.h"
#include "Classes/pelmora/data/quest/MMonsterSkill.h"
#include "engine/base/Value.h"

namespace monsterrows {
template <class R> std::vector<R> fromValueVector(const engine::ValueVector& values) {
    std::vector<R> rows;
    for (const engine::Value& v : values) {
        R row;
        if (v.getType() == engine::Value::Type::MAP) row.setup(v.asValueMap());
        rows.push_back(std::move(row));
    }
    return rows;
}
template <class R> engine::ValueVector toValueVector(const std::vector<R>& rows) {
    engine::ValueVector out;
    for (const R& row : rows)
        out.emplace_back(row.toValueMap());
    return out;
}
} // namespace monsterrows

class MMonsterCustomDao {
public:
    static std::vector<MMonster> convertFromValueVector(const engine::ValueVector& v) {
        return monsterrows::fromValueVector<MMonster>(v);
    }
    static engine::ValueVector convertToValueVector(const std::vector<MMonster>& rows) {
        return monsterrows::toValueVector(rows);
    }
};

class MMonsterSkillCustomDao {
public:
    static std::vector<MMonsterSkill> convertFromValueVector(const engine::ValueVector& v) {
        return monsterrows::fromValueVector<MMonsterSkill>(v);
    }
    static engine::ValueVector convertToValueVector(const std::vector<MMonsterSkill>& rows) {
        return monsterrows::toValueVector(rows);
    }
};
