/*
 * Queries, combines, ages and saves the skill records in a SkillCorrectTable that the caller owns.
 * A correction collects the values of the active records of one target kind, folds them into a
 * product and a sum, and applies both to a base number. The exec functions lower the counters; a
 * record whose counter reaches 0 drops out of the queries but keeps its place in the map. putBack
 * and loadFromData turn the table into an engine::Value and back.
 */
#include "Classes/pelmora/logic/QuestSkill.h"

#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::vector<std::int32_t> valuesOf(const SkillCorrectTable& table, SkillTargetKind kind) {
    std::vector<std::int32_t> values;
    QuestSkill::eachWithTarget(
        table, kind, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) { values.push_back(r.val); });
    return values;
}

// Writes decimal text that readInt64Texts parses back, so the two must keep the same form. The
// longest value, -9223372036854775808, needs 20 characters and a terminator.
engine::Value int64Texts(const std::vector<std::int64_t>& list) {
    engine::ValueVector out;
    out.reserve(list.size());
    char buf[32];
    for (std::int64_t v : list) {
        std::snprintf(buf, sizeof buf, "%" PRId64, v);
        out.emplace_back(std::string(buf));
    }
    return engine::Value(std::move(out));
}

// strtoll reads text without a leading number as 0 and pins one beyond 64 bits to the nearest
// limit, so the list keeps its length.
std::vector<std::int64_t> readInt64Texts(const engine::Value& value) {
    std::vector<std::int64_t> out;
    for (const engine::Value& v : value.asValueVector())
        out.push_back(std::strtoll(v.asString().c_str(), nullptr, 10));
    return out;
}

// A missing key reads as 0, not as the field's default: a saved record without countTurn comes
// back expired, not unlimited.
int readInt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}
} // namespace

// Values are percentages. For 50, 25 and -50 the sum is 0.5 + 0.25 = 0.75 and the product is 1 -
// 0.5 = 0.5. A value of 0 multiplies by 1, -100 brings the product to 0, and an empty list gives
// (1, 0).
std::pair<float, float> QuestSkill::getCoeWithParams(const std::vector<std::int32_t>& values) {
    float product = 1.0f;
    float sum = 0.0f;
    for (std::int32_t v : values) {
        if (v > 0)
            sum += static_cast<float>(v) / 100.0f;
        else
            product *= static_cast<float>(v) / 100.0f + 1.0f;
    }
    return {product, sum};
}

// Base 1000 with 50, 25 and -50 becomes 1000 * 1.75 * 0.5 = 875.
int QuestSkill::correctWithParams(int base, const std::vector<std::int32_t>& values) {
    const auto [product, sum] = getCoeWithParams(values);
    float r = static_cast<float>(base) * (sum + 1.0f);
    r *= product;
    return saturate::clamp<int>(r);
}

// Gives the bonus without the base itself: 1000 with 50, 25 and -50 becomes 1000 * 0.75 * 0.5 =
// 375. With no positive value the sum is 0, and so is the result.
int QuestSkill::correctWithParamsWithoutOne(int base, const std::vector<std::int32_t>& values) {
    const auto [product, sum] = getCoeWithParams(values);
    float r = static_cast<float>(base) * sum;
    r *= product;
    return saturate::clamp<int>(r);
}

int QuestSkill::correct(int base, SkillTargetKind kind, const SkillCorrectTable& table) {
    return correctWithParams(base, valuesOf(table, kind));
}

int QuestSkill::correctWithoutOne(int base, SkillTargetKind kind, const SkillCorrectTable& table) {
    return correctWithParamsWithoutOne(base, valuesOf(table, kind));
}

void QuestSkill::each(const SkillCorrectTable& table, const Callback& callback) {
    if (!callback) return;
    for (int slot = 0; slot < kSlotKindCount; ++slot)
        for (const auto& [type, record] : table[slot])
            if (isActive(record)) callback(slot, record);
}

void QuestSkill::eachWithTarget(const SkillCorrectTable& table, SkillTargetKind kind,
                                const Callback& callback) {
    if (!callback) return;
    // The battle asks this many times a chain: one walk, without a callback per record.
    for (int slot = 0; slot < kSlotKindCount; ++slot)
        for (const auto& [type, record] : table[slot])
            if (isActive(record) && record.targetKind == kind) callback(slot, record);
}

// The callback may rewrite the record in place, counters included, but must not erase it from the
// map, because the loop still stands on that entry.
void QuestSkill::eachWithTargetVariable(SkillCorrectTable& table, SkillTargetKind kind,
                                        const VariableCallback& callback) {
    if (!callback) return;
    for (int slot = 0; slot < kSlotKindCount; ++slot)
        for (auto& [type, record] : table[slot])
            if (isActive(record) && record.targetKind == kind) callback(slot, record);
}

// Walks the table itself because eachWithTarget cannot stop early; this returns at the first
// match.
bool QuestSkill::hasTargetKind(const SkillCorrectTable& table, SkillTargetKind kind) {
    for (const SkillCorrectMap& records : table)
        for (const auto& [type, record] : records)
            if (isActive(record) && record.targetKind == kind) return true;
    return false;
}

// An active record has at least one turn left, so 0 means that no active record has this kind.
int QuestSkill::getCountTurnByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind) {
    int most = 0;
    eachWithTarget(table, kind,
                   [&](SkillSlotKind, const SkillCorrectInfo& r) { most = std::max(most, r.countTurn); });
    return most;
}

// Each match overwrites the id, so the last in walk order wins: the highest slot, and within it
// the highest skill type. 0 when nothing matches.
int QuestSkill::getSkillEffectIdByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind) {
    int id = 0;
    eachWithTarget(table, kind, [&](SkillSlotKind, const SkillCorrectInfo& r) { id = r.skillEffectId; });
    return id;
}

// The last match decides here too, even if an earlier one has attributes: -1 when its list is
// empty. 0 is the result when nothing matches.
int QuestSkill::getAttrByTargetKind(const SkillCorrectTable& table, SkillTargetKind kind) {
    int attr = 0;
    eachWithTarget(table, kind, [&](SkillSlotKind, const SkillCorrectInfo& r) {
        attr = r.attrList.empty() ? -1 : r.attrList.front();
    });
    return attr;
}

std::vector<std::int32_t> QuestSkill::getAttrListByTargetKind(const SkillCorrectTable& table,
                                                              SkillTargetKind kind) {
    std::vector<std::int32_t> attrs;
    eachWithTarget(table, kind, [&](SkillSlotKind, const SkillCorrectInfo& r) {
        attrs.insert(attrs.end(), r.attrList.begin(), r.attrList.end());
    });
    // std::unique drops only neighbouring duplicates, so the sort must come first: 3, 1, 3 becomes
    // 1, 3, 3 and then 1, 3.
    std::sort(attrs.begin(), attrs.end());
    attrs.erase(std::unique(attrs.begin(), attrs.end()), attrs.end());
    return attrs;
}

void QuestSkill::removeByTargetKindWithSlotKind(SkillCorrectTable& table, SkillTargetKind kind,
                                                SkillSlotKind slot) {
    // Indexing the array with a slot outside the range would be undefined, so such a slot is
    // ignored.
    if (slot < 0 || slot >= kSlotKindCount) return;
    for (auto& [type, record] : table[slot]) {
        if (isActive(record) && record.targetKind == kind) {
            record.countTurn = 0;
            record.countStage = 0;
        }
    }
}

void QuestSkill::removeByTargetKind(SkillCorrectTable& table, SkillTargetKind kind) {
    for (int slot = 0; slot < kSlotKindCount; ++slot)
        removeByTargetKindWithSlotKind(table, kind, slot);
}

namespace {
// Stops at 0, so an expired record never goes negative. A record has one check type, so execByTurn
// and execByEndPlayerPhase never both count it.
void countTurnsDown(SkillCorrectTable& table, int checkType) {
    for (auto& map : table)
        for (auto& [type, record] : map)
            if (record.countTurnCheckType == checkType && record.countTurn > 0) --record.countTurn;
}
} // namespace

void QuestSkill::execByTurn(SkillCorrectTable& table) {
    countTurnsDown(table, 0);
}

void QuestSkill::execByEndPlayerPhase(SkillCorrectTable& table) {
    countTurnsDown(table, 1);
}

// Counts records of every check type. A negative countStage is never lowered and isActive accepts
// it, so such a record has no stage limit.
void QuestSkill::execByStage(SkillCorrectTable& table) {
    for (auto& map : table)
        for (auto& [type, record] : map)
            if (record.countStage > 0) --record.countStage;
}

// Every slot gets an entry, even an empty one, because loadFromData tells slots apart by position
// alone. Expired records are written too.
engine::Value QuestSkill::putBack(const SkillCorrectTable& table) {
    engine::ValueVector slots;
    slots.reserve(kSlotKindCount);
    for (const auto& map : table) {
        engine::ValueMap out;
        for (const auto& [type, r] : map) {
            engine::ValueMap m;
            m["skillType"] = r.skillType;
            m["skillEffectId"] = r.skillEffectId;
            m["targetKind"] = r.targetKind;
            m["val"] = r.val;
            m["chain"] = r.chain;
            m["rangeVal"] = r.rangeVal;
            m["rangeType"] = r.rangeType;
            m["countTurn"] = r.countTurn;
            m["countStage"] = r.countStage;
            m["countTurnCheckType"] = r.countTurnCheckType;
            engine::ValueVector attrs;
            for (std::int32_t a : r.attrList)
                attrs.emplace_back(a);
            m["attrList"] = std::move(attrs);
            m["params"] = int64Texts(r.params);
            m["monsterIds"] = int64Texts(r.monsterIds);
            out[std::to_string(type)] = std::move(m);
        }
        slots.emplace_back(std::move(out));
    }
    return engine::Value(std::move(slots));
}

// Each slot present in the data replaces that slot's map entirely. Slots past the end of a shorter
// list keep their records, and entries past the sixteenth are ignored.
void QuestSkill::loadFromData(const engine::Value& data, SkillCorrectTable& table) {
    const engine::ValueVector& slots = data.asValueVector();
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(kSlotKindCount); ++i) {
        SkillCorrectMap fresh;
        for (const auto& [key, entry] : slots[i].asValueMap()) {
            const engine::ValueMap& m = entry.asValueMap();
            SkillCorrectInfo r;
            r.skillType = readInt(m, "skillType");
            r.skillEffectId = readInt(m, "skillEffectId");
            r.targetKind = readInt(m, "targetKind");
            r.val = readInt(m, "val");
            r.chain = readInt(m, "chain");
            r.rangeVal = readInt(m, "rangeVal");
            r.rangeType = readInt(m, "rangeType");
            r.countTurn = readInt(m, "countTurn");
            r.countStage = readInt(m, "countStage");
            if (m.count("countTurnCheckType")) r.countTurnCheckType = readInt(m, "countTurnCheckType");
            // A single "attr" takes precedence over "attrList"; putBack writes only the list.
            if (auto it = m.find("attr"); it != m.end()) {
                r.attrList = {it->second.asInt()};
            } else if (auto list = m.find("attrList"); list != m.end()) {
                for (const engine::Value& a : list->second.asValueVector())
                    r.attrList.push_back(a.asInt());
            }
            if (auto it = m.find("params"); it != m.end()) r.params = readInt64Texts(it->second);
            if (auto it = m.find("monsterIds"); it != m.end()) r.monsterIds = readInt64Texts(it->second);
            // Read in 64 bits: a key past the 32-bit range (damaged or edited resume data), cut to
            // an int, would land on another skill type and overwrite its record.
            const long long type = std::strtoll(key.c_str(), nullptr, 10);
            if (type < INT_MIN || type > INT_MAX) {
                engine::log(engine::LogLevel::Warn,
                            "skill corrections: slot %zu: key \"%.32s\" is out of range; skipped", i,
                            key.c_str());
                continue;
            }
            fresh[static_cast<int>(type)] = std::move(r);
        }
        table[i] = std::move(fresh);
    }
}
