/*
 * Reads a quest's enemy action tables from a value map, answers lookups on them and writes them
 * back as value lists. setupMonsterActionInfo() fills three member lists, which the finds and the
 * putBack methods only read. The put-back lists use the same field keys and write ids as decimal
 * text, so setup can read them again once they are placed under the three list keys.
 */
#include "Classes/pelmora/logic/MonsterSpecialAction.h"

#include "Classes/pelmora/data/ReplyLimits.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kActionListKey = "monsterActionList";
constexpr const char* kPatternProbListKey = "monsterActionPatternProbList";
constexpr const char* kPriorityListKey = "monsterActionPriorityList";

} // namespace

namespace {
// Returns a reference, so a missing key yields the shared Null value and not a temporary that
// would be gone after the call.
const engine::Value& field(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? engine::Value::Null : it->second;
}
// Numbers come as numbers or as decimal texts; 64-bit ids must not pass through a double.
std::int64_t ll(const engine::ValueMap& map, const char* key) {
    const engine::Value& v = field(map, key);
    // strtoll keeps all digits: 9007199254740993 would become 9007199254740992 in a double. A text
    // without leading digits gives 0.
    if (v.getType() == engine::Value::Type::STRING) return std::strtoll(v.asString().c_str(), nullptr, 10);
    return v.asInt64();
}
int integer(const engine::ValueMap& map, const char* key) {
    return field(map, key).asInt();
}
// The counterpart of ll(). The longest 64-bit number takes 20 characters with its sign, so 32
// bytes leave room for the terminator.
std::string text(std::int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%" PRId64, v);
    return buf;
}
// Position i holds the key of skill i + 1, here and in the chance keys below. Reading and writing
// share these arrays, so a slot keeps its place in both directions.
const char* const kSkillIdKeys[] = {"skill1Id", "skill2Id", "skill3Id", "skill4Id",
                                    "skill5Id", "skill6Id", "skill7Id"};
const char* const kSkillProbKeys[] = {"skill1Prob", "skill2Prob", "skill3Prob", "skill4Prob",
                                      "skill5Prob", "skill6Prob", "skill7Prob"};
} // namespace

void MonsterSpecialAction::setupMonsterActionInfo(const engine::ValueMap& map) {
    // Cleared first, so a second setup replaces the earlier tables and does not append to them.
    _actionList.clear();
    _patternProbList.clear();
    _priorityList.clear();
    for (const engine::Value& v : field(map, kActionListKey).asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        MonsterAction a;
        a.monsterId = ll(m, "monsterId");
        // A huge count would push that many actions into one enemy turn.
        a.actionCount = static_cast<int>(replylimits::bounded(
            integer(m, "actionCount"), replylimits::kMaxMonsterActions, "actionList.actionCount"));
        for (int i = 0; i < 7; ++i)
            a.skillIds[i] = ll(m, kSkillIdKeys[i]);
        _actionList.push_back(a);
    }
    // Rows are kept in the order received; the HP sorting happens on a copy during the lookup.
    for (const engine::Value& v : field(map, kPatternProbListKey).asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        MonsterActionPatternProb p;
        p.monsterId = ll(m, "monsterId");
        p.hpCondition = integer(m, "hpCondition");
        p.attackProb = integer(m, "attackProb");
        for (int i = 0; i < 7; ++i)
            p.skillProbs[i] = integer(m, kSkillProbKeys[i]);
        _patternProbList.push_back(p);
    }
    for (const engine::Value& v : field(map, kPriorityListKey).asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        MonsterActionPriority p;
        p.monsterActionSpotId = ll(m, "monsterActionSpotId");
        p.spotType = integer(m, "spotType");
        p.spotCondition = integer(m, "spotCondition");
        p.monsterId = ll(m, "monsterId");
        p.skillId = ll(m, "skillId");
        p.priority = integer(m, "priority");
        p.voiceId = ll(m, "voiceId");
        p.cutinImage = field(m, "cutinImage").asString();
        p.skillEffectFile = field(m, "skillEffectFile").asString();
        _priorityList.push_back(p);
    }
}

// The first entry for the monster wins. Without one, the default action comes back: id 0, one
// action and no skills.
MonsterSpecialAction::MonsterAction MonsterSpecialAction::findMonsterAction(std::int64_t monsterId) const {
    for (const MonsterAction& a : _actionList)
        if (a.monsterId == monsterId) return a;
    return MonsterAction{};
}

// Picks the chances for the current HP rate, treating hpCondition as the upper end of a band. With
// rows at 30, 60 and 100, a rate of 45 takes the 60 row and a rate of exactly 30 takes the 30 row.
MonsterSpecialAction::MonsterActionPatternProb
MonsterSpecialAction::findMonsterActionPatternProb(std::int64_t monsterId, int hpRate) const {
    std::vector<MonsterActionPatternProb> rows;
    for (const MonsterActionPatternProb& p : _patternProbList)
        if (p.monsterId == monsterId) rows.push_back(p);
    if (rows.empty()) return MonsterActionPatternProb{};
    // The search below takes the first row that reaches the rate, which is the tightest band only
    // when the rows ascend.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.hpCondition < b.hpCondition; });
    for (const MonsterActionPatternProb& p : rows)
        if (p.hpCondition >= hpRate) return p;
    // Reached when the rate is above each condition: with a highest row of 80, a rate of 90 still
    // uses the 80 row.
    return hpRate <= 0 ? rows.front() : rows.back();
}

// Considers only the monster's entries whose spot type and spot condition are both 0, and returns
// the one with the highest priority. Without a match, the default entry with skill id 0 comes
// back.
MonsterSpecialAction::MonsterActionPriority
MonsterSpecialAction::findMonsterActionPriorityStartSkill(std::int64_t monsterId) const {
    std::vector<MonsterActionPriority> rows;
    for (const MonsterActionPriority& p : _priorityList)
        if (p.monsterId == monsterId && p.spotType == 0 && p.spotCondition == 0) rows.push_back(p);
    if (rows.empty()) return MonsterActionPriority{};
    // Among equal priorities the entry listed first wins.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.priority > b.priority; });
    return rows.front();
}

// The count written is the one bounded during setup, which can differ from the number received.
// Ids become text while the count stays a number, matching how setup reads them.
engine::Value MonsterSpecialAction::putBackMonsterActionList() const {
    engine::ValueVector list;
    for (const MonsterAction& a : _actionList) {
        engine::ValueMap m{{"monsterId", text(a.monsterId)}, {"actionCount", a.actionCount}};
        for (int i = 0; i < 7; ++i)
            m[kSkillIdKeys[i]] = text(a.skillIds[i]);
        list.emplace_back(std::move(m));
    }
    return engine::Value(std::move(list));
}

// Keeps the received row order. Only the monster id is written as text; the HP condition and the
// chances are plain numbers.
engine::Value MonsterSpecialAction::putBackMonsterActionPatternProbList() const {
    engine::ValueVector list;
    for (const MonsterActionPatternProb& p : _patternProbList) {
        engine::ValueMap m{
            {"monsterId", text(p.monsterId)}, {"hpCondition", p.hpCondition}, {"attackProb", p.attackProb}};
        for (int i = 0; i < 7; ++i)
            m[kSkillProbKeys[i]] = p.skillProbs[i];
        list.emplace_back(std::move(m));
    }
    return engine::Value(std::move(list));
}

// The four ids, voice included, go out as text and the two file fields unchanged. A field added to
// the struct needs an entry here and in setup, or it is lost on the way back.
engine::Value MonsterSpecialAction::putBackMonsterActionPriorityList() const {
    engine::ValueVector list;
    for (const MonsterActionPriority& p : _priorityList)
        list.emplace_back(engine::ValueMap{{"monsterActionSpotId", text(p.monsterActionSpotId)},
                                           {"monsterId", text(p.monsterId)},
                                           {"skillId", text(p.skillId)},
                                           {"spotType", p.spotType},
                                           {"spotCondition", p.spotCondition},
                                           {"priority", p.priority},
                                           {"voiceId", text(p.voiceId)},
                                           {"cutinImage", p.cutinImage},
                                           {"skillEffectFile", p.skillEffectFile}});
    return engine::Value(std::move(list));
}
