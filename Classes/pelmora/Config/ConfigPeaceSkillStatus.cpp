/*
 * Keeps the skill statuses that lie on board pieces, as records in _list found by piece id.
 * Applying a status creates or overwrites the piece's record, so a piece has one status at a time,
 * and the isAble checks let a caller ask beforehand, as applying itself refuses nothing. The rates
 * stored with a status are gathered by getRateParams and handed to QuestSkill by calcValue.
 * putBack and loadFromData turn the whole list into a value map and back.
 */
#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"

#include <algorithm>

#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/QuestSkill.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int intAt(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second.asInt();
}

// The empty list is static so that the returned reference stays valid; a key that is absent or
// holds another type then simply gives loops nothing to do.
const ValueVector& vecAt(const ValueMap& m, const char* key) {
    static const ValueVector empty;
    auto it = m.find(key);
    if (it == m.end() || it->second.getType() != Value::Type::VECTOR) return empty;
    return it->second.asValueVector();
}

} // namespace

// The pointer leads into _list, so use it before the list is changed.
const ConfigPeaceSkillStatus::PeaceSkill* ConfigPeaceSkillStatus::find(int peaceId) const {
    for (const PeaceSkill& record : _list)
        if (record.peaceId == peaceId) return &record;
    return nullptr;
}

void ConfigPeaceSkillStatus::applySkillStatus(int peaceId, SkillStatus status, int rateParam,
                                              SkillSlotKind slotKind, bool isPlayer, int index, int) {
    auto it =
        std::find_if(_list.begin(), _list.end(), [&](const PeaceSkill& r) { return r.peaceId == peaceId; });
    if (it == _list.end()) {
        _list.push_back(PeaceSkill{peaceId, status, {}});
        // push_back may invalidate iterators, so the new record is located again from the end.
        it = std::prev(_list.end());
    }
    // The old entries go even when the status is the same: rate 120 followed by 150 on one piece
    // leaves only 150.
    it->data.clear();
    it->status = status;
    it->data.push_back(PeaceSkill::SkillData{slotKind, isPlayer, index, rateParam});
}

void ConfigPeaceSkillStatus::applySkillStatus(const std::vector<int>& peaceIds, SkillStatus status,
                                              int rateParam, SkillSlotKind slotKind, bool isPlayer, int index,
                                              int extra) {
    for (int id : peaceIds)
        applySkillStatus(id, status, rateParam, slotKind, isPlayer, index, extra);
}

// Removing a piece that has no record does nothing.
void ConfigPeaceSkillStatus::removeSkillStatus(int peaceId) {
    auto it =
        std::find_if(_list.begin(), _list.end(), [&](const PeaceSkill& r) { return r.peaceId == peaceId; });
    if (it != _list.end()) _list.erase(it);
}

void ConfigPeaceSkillStatus::removeSkillStatus(const std::vector<int>& peaceIds) {
    for (int id : peaceIds)
        removeSkillStatus(id);
}

// Both must match: a listed piece that carries another status keeps it.
void ConfigPeaceSkillStatus::removeSkillStatus(const std::vector<int>& peaceIds, SkillStatus status) {
    std::erase_if(_list,
                  [&](const PeaceSkill& r) { return r.status == status && contains(peaceIds, r.peaceId); });
}

// The ids are collected first because erasing inside the loop would disturb it. If pieces 1, 2 and
// 3 carry the status and 2 is excluded, 1 and 3 lose it and are returned in list order.
std::vector<int>
ConfigPeaceSkillStatus::removeSkillStatusWithExclusionIdList(SkillStatus status,
                                                             const std::vector<int>& exclusionIds) {
    std::vector<int> removed;
    for (const PeaceSkill& r : _list)
        if (r.status == status && !contains(exclusionIds, r.peaceId)) removed.push_back(r.peaceId);
    removeSkillStatus(removed);
    return removed;
}

// Drops the records of pieces that are no longer in liveIds; an empty liveIds clears everything.
void ConfigPeaceSkillStatus::removeUnusedSkillStatus(const std::vector<int>& liveIds) {
    std::erase_if(_list, [&](const PeaceSkill& r) { return !contains(liveIds, r.peaceId); });
}

ConfigPeaceSkillStatus::SkillStatus ConfigPeaceSkillStatus::getSkillStatus(int peaceId) const {
    const PeaceSkill* r = find(peaceId);
    return r ? r->status : None;
}

// A different status may replace the present one, but the same status is not applied again.
bool ConfigPeaceSkillStatus::isAbleToApply(int peaceId, SkillStatus status) const {
    const PeaceSkill* r = find(peaceId);
    return !r || r->status != status;
}

bool ConfigPeaceSkillStatus::hasSkillStatus(int peaceId) const {
    return isAbleToApply(peaceId, None);
}

// For a piece with a record this is the reverse of isAbleToApply: only the same status stacks. A
// piece without a record passes both.
bool ConfigPeaceSkillStatus::isAbleToStack(int peaceId, SkillStatus status, SkillSlotKind, bool, int,
                                           int) const {
    const PeaceSkill* r = find(peaceId);
    return !r || r->status == status;
}

// Differs from isAbleToApply in one case: a piece with Heart refuses every status.
bool ConfigPeaceSkillStatus::isAbleToApplyAllAtOnce(int peaceId, SkillStatus status) const {
    const PeaceSkill* r = find(peaceId);
    if (!r) return true;
    if (r->status == Heart) return false;
    return r->status != status;
}

// Empty when the piece has no record or carries another status. A record set by applySkillStatus
// gives one rate, while a loaded one may give several.
std::vector<int> ConfigPeaceSkillStatus::getRateParams(int peaceId, SkillStatus status) const {
    std::vector<int> rates;
    for (const PeaceSkill& r : _list) {
        if (r.peaceId != peaceId || r.status != status) continue;
        for (const PeaceSkill::SkillData& d : r.data)
            rates.push_back(d.rateParam);
        break;
    }
    return rates;
}

// Rates follow the order of the ids, and an id listed twice contributes its rates twice.
std::vector<int> ConfigPeaceSkillStatus::getRateParams(const std::vector<int>& peaceIds,
                                                       SkillStatus status) const {
    std::vector<int> rates;
    for (int id : peaceIds) {
        std::vector<int> one = getRateParams(id, status);
        rates.insert(rates.end(), one.begin(), one.end());
    }
    return rates;
}

// lists must point to kColorListCount vectors of piece ids, of which index picks one. A null
// pointer or an index out of range gives 0, not the uncorrected value.
int ConfigPeaceSkillStatus::calcValue(int value, int index, const std::vector<int>* lists,
                                      SkillStatus status) const {
    if (!lists || index < 0 || index >= kColorListCount) return 0;
    return QuestSkill::correctWithParamsWithoutOne(value, getRateParams(lists[index], status));
}

// Joins the rates of all the lists and corrects the value once, instead of correcting per list and
// combining the results.
int ConfigPeaceSkillStatus::calcValue(int value, const std::vector<int>* lists, SkillStatus status) const {
    if (!lists) return 0;
    std::vector<int> rates;
    for (int k = 0; k < kColorListCount; ++k) {
        std::vector<int> one = getRateParams(lists[k], status);
        rates.insert(rates.end(), one.begin(), one.end());
    }
    return QuestSkill::correctWithParamsWithoutOne(value, rates);
}

// The status is written as its number, so renumbering SkillStatus would change the meaning of
// stored data. isPlayer becomes 1 or 0, which loadFromData reads back as greater than 0.
ValueMap ConfigPeaceSkillStatus::putBack() const {
    ValueVector records;
    for (const PeaceSkill& r : _list) {
        ValueVector entries;
        for (const PeaceSkill::SkillData& d : r.data) {
            entries.emplace_back(ValueMap{{"slotKind", Value(d.slotKind)},
                                          {"isPlayer", Value(d.isPlayer ? 1 : 0)},
                                          {"index", Value(d.index)},
                                          {"rateParam", Value(d.rateParam)}});
        }
        // Moved in: a braced list would copy the entries and records once more.
        records.emplace_back(valuemapof::mapOf("peaceId", Value(r.peaceId), "status",
                                               Value(static_cast<int>(r.status)), "data",
                                               Value(std::move(entries))));
    }
    return valuemapof::mapOf("peaceSkillList", Value(std::move(records)));
}

// Replaces the present records instead of merging, so a map without "peaceSkillList" leaves the
// list empty. Ids are not checked for duplicates here, and lookups stop at the first matching
// record.
void ConfigPeaceSkillStatus::loadFromData(const ValueMap& map) {
    _list.clear();
    for (const Value& element : vecAt(map, "peaceSkillList")) {
        const ValueMap& m = valueAsMap(element);
        PeaceSkill record{intAt(m, "peaceId"), static_cast<SkillStatus>(intAt(m, "status")), {}};
        for (const Value& entry : vecAt(m, "data")) {
            const ValueMap& e = valueAsMap(entry);
            record.data.push_back(PeaceSkill::SkillData{intAt(e, "slotKind"), intAt(e, "isPlayer") > 0,
                                                        intAt(e, "index"), intAt(e, "rateParam")});
        }
        _list.push_back(std::move(record));
    }
}
