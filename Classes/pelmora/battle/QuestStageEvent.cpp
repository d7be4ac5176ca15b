/*
 * Keeps the list of stage events of a battle and answers which one is due for a trigger type,
 * turn, stage and set of monsters. setup loads the rows and sorts them by stageSeq, which makes
 * the lowest matching row win in findFirst, the search behind getUnitId and getStageSeq. Looking
 * up an event doesn't consume it: it is found again until eraseStageEvent removes it. putBack
 * turns the remaining rows into values that setup can read again.
 */
#include "Classes/pelmora/data/QuestStageEvent.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"

namespace {
const engine::Value& field(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? engine::Value::Null : it->second;
}
// Accepts a 64-bit number as text or as a plain value, matching the text form putBack writes. Text
// without leading digits gives 0.
std::int64_t ll(const engine::ValueMap& map, const char* key) {
    const engine::Value& v = field(map, key);
    if (v.getType() == engine::Value::Type::STRING) return std::strtoll(v.asString().c_str(), nullptr, 10);
    return v.asInt64();
}
std::string text(std::int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign, plus the closing zero, so 32
    // bytes are enough.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%" PRId64, v);
    return buf;
}
std::int64_t monsterIdOf(const QuestMonster* m) {
    return (m && m->getConfig()) ? m->getConfig()->getMonsterId() : 0;
}
// A row with unit id 0 never counts, which leaves 0 free as the "no event" answer of getUnitId.
// Trigger types outside 1 to 7 match nothing.
bool isCandidate(const QuestStageEvent::QuestStageEventDto& e, QuestEventTriggerType type, int stageIndex) {
    return e.unitId != 0 && e.triggerType == type && e.stageSeqNo == stageIndex && type >= 1 && type <= 7;
}
} // namespace

// The result points into _events, so it must not be kept across setup or an erase.
const QuestStageEvent::QuestStageEventDto*
QuestStageEvent::findFirst(QuestEventTriggerType type, int turnCount, int stageIndex,
                           const std::vector<QuestMonster*>& monsters) const {
    for (const QuestStageEventDto& e : _events) {
        if (!isCandidate(e, type, stageIndex)) continue;
        // Type 1 needs a monster with the row's id whose HP rate passes the row's threshold; one
        // such monster is enough.
        if (type == 1) {
            // An empty place in the list is no enemy, also for a row whose monster id is 0.
            for (const QuestMonster* m : monsters)
                if (m && monsterIdOf(m) == e.triggerParam &&
                    isHPToThresholdOrLess(m->getHPRate(), e.triggerSubParam))
                    return &e;
            continue;
        }
        if (type == 2) {
            // The turn must match exactly: a row with parameter 3 is due on turn 3 and no longer
            // on turn 4.
            if (turnCount == e.triggerParam) return &e;
            continue;
        }
        // The remaining types, 3 to 7, have no further condition beyond type and stage.
        return &e;
    }
    return nullptr;
}

std::int64_t QuestStageEvent::getUnitId(QuestEventTriggerType type, int turnCount, int stageIndex,
                                        const std::vector<QuestMonster*>& monsters) const {
    const QuestStageEventDto* e = findFirst(type, turnCount, stageIndex, monsters);
    return e ? e->unitId : 0;
}

int QuestStageEvent::getStageSeq(QuestEventTriggerType type, int turnCount, int stageIndex,
                                 const std::vector<QuestMonster*>& monsters) const {
    const QuestStageEventDto* e = findFirst(type, turnCount, stageIndex, monsters);
    return e ? e->stageSeq : 0;
}

int QuestStageEvent::getStageEventCount(QuestEventTriggerType type, int turnCount, int stageIndex,
                                        const std::vector<QuestMonster*>& monsters) const {
    int count = 0;
    for (const QuestStageEventDto& e : _events) {
        if (!isCandidate(e, type, stageIndex)) continue;
        if (type == 1) {
            // The HP rate plays no part in the count, unlike in findFirst, and each matching
            // monster adds 1: a row whose monster stands twice in the list adds 2.
            for (const QuestMonster* m : monsters)
                if (m && monsterIdOf(m) == e.triggerParam) ++count;
        } else if (type == 2) {
            if (turnCount == e.triggerParam) ++count;
        } else {
            ++count;
        }
    }
    return count;
}

// Removes one row at most, the first with this unit id. If unit 7 has rows with stageSeq 1 and 4,
// the one with 1 goes and the other stays; an unknown id changes nothing.
void QuestStageEvent::eraseStageEvent(std::int64_t unitId) {
    auto it =
        std::find_if(_events.begin(), _events.end(), [unitId](const auto& e) { return e.unitId == unitId; });
    if (it != _events.end()) _events.erase(it);
}

void QuestStageEvent::eraseStageEvent(std::int64_t unitId, QuestEventTriggerType type, int stageIndex) {
    auto it = std::find_if(_events.begin(), _events.end(), [&](const auto& e) {
        return e.unitId == unitId && e.triggerType == type && e.stageSeqNo == stageIndex;
    });
    if (it != _events.end()) _events.erase(it);
}

bool QuestStageEvent::isHPToThresholdOrLess(int rate, int threshold) {
    return QuestBattleCalculator::Utility::isValueToThresholdOrLess(rate, threshold);
}

void QuestStageEvent::setup(const engine::ValueMap& map) {
    _events.clear();
    for (const engine::Value& v : field(map, kListKey).asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        QuestStageEventDto e;
        e.stageSeq = field(m, "stageSeq").asInt();
        e.stageSeqNo = field(m, "stageSeqNo").asInt();
        e.triggerSubParam = field(m, "triggerSubParam").asInt();
        e.unitId = ll(m, "unitId");
        e.triggerType = ll(m, "triggerType");
        e.triggerParam = ll(m, "triggerParam");
        _events.push_back(e);
    }
    // Rows with equal stageSeq may end up in either order, as std::sort isn't stable.
    std::sort(_events.begin(), _events.end(),
              [](const auto& a, const auto& b) { return a.stageSeq < b.stageSeq; });
}

// Returns the bare list; to feed it back to setup, the caller has to store it in a map under
// kListKey.
engine::Value QuestStageEvent::putBack() const {
    engine::ValueVector list;
    for (const QuestStageEventDto& e : _events)
        list.emplace_back(engine::ValueMap{{"stageSeq", e.stageSeq},
                                           {"stageSeqNo", e.stageSeqNo},
                                           {"unitId", text(e.unitId)},
                                           {"triggerType", text(e.triggerType)},
                                           {"triggerParam", text(e.triggerParam)},
                                           {"triggerSubParam", e.triggerSubParam}});
    return engine::Value(std::move(list));
}
