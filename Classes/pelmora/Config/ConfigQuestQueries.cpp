// What the battle, the result screens and the story reader ask of the quest in play:
// titles and stories, the event point and coin figures per play, monster rows and the
// supporter list's refresh time.
#include <chrono>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

namespace {

constexpr int kObjectTypeItem = 2;
constexpr int kObjectTypeEventPoint = 10;
constexpr int kItemTypeEventCoin = 6;

std::int64_t deviceNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::string ConfigQuest::getQuestTitle() const {
    return MQuestDao::selectById(questId).questName;
}

// The scenario plays until the quest is cleared, status 2, and not on later plays. A story id of 0
// means the quest has none.
bool ConfigQuest::isPlayBeforeScenario(const MQuest& quest) const {
    if (quest.questBeforeStoryId == 0) return false;
    return TQuestStatusDao::selectById(me(), quest.questId).playStatus != 2;
}

bool ConfigQuest::isScenarioBgmKeepPlayingBattleScene() const {
    return MQuestDao::selectById(questId).continueBgmType == 1;
}

bool ConfigQuest::isScoreAttackMode() const {
    return ScoreAttackLogic::isScoreAttackMode(questGroupId);
}

std::int64_t ConfigQuest::getPreviousTotalScore() const {
    // A score of 0 is a valid earlier total and is returned as it is. Only a negative value means
    // that none was set, and then the stored group score is used, or 0 without a row.
    if (previousTotalScore >= 0) return previousTotalScore;
    if (TQuestGroupStatusDao::isById(me(), questGroupId))
        return TQuestGroupStatusDao::selectById(me(), questGroupId).score;
    return 0;
}

namespace {
// The server combines the rates in 32-bit arithmetic: products and sums wrap there before the division.
std::int32_t wrap32(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
// The arithmetic is done on unsigned values because signed overflow is undefined in C++, while
// unsigned wraps. wrap32 then reads the result as signed again before it is divided.
std::uint32_t bits32(int v) {
    return static_cast<std::uint32_t>(v);
}
} // namespace

// Rates are percentages, and the rounding differs by step: up, down, up. With buff 125, facility
// 101, time bonus 150 and 33 points, m1 is 12724 / 100 = 127, m2 is 19050 / 100 = 190, and the
// result is 6369 / 100 = 63. Merging the divisions would change such results.
std::int64_t ConfigQuest::calcResultPoint(std::int64_t points) const {
    const std::int32_t m1 = wrap32(bits32(getPointBuffRate()) * bits32(getPointFacilityRate()) + 99u) / 100;
    const std::int32_t m2 = wrap32(bits32(getPointTimeBonusRate()) * bits32(m1)) / 100;
    return saturate::add(saturate::mul<std::int64_t>(points, m2), 99) / 100;
}

std::vector<int> ConfigQuest::getPointBaseList() const {
    const std::size_t plays = dropIndexListByPlayIndex.size();
    std::vector<int> result(plays, 0);
    for (const Value& sv : stageList) {
        const ValueMap& stage = asMap(sv);
        const std::int64_t k = getLL(stage, "playIndex");
        // A stage whose playIndex fits no play is skipped, as it would write outside the result. A
        // missing index reads as 0 and counts for the first play.
        if (k < 0 || static_cast<std::size_t>(k) >= plays) continue;
        for (const Value& mv : getVec(stage, "monsterList"))
            for (const Value& dv : getVec(asMap(mv), "dropList")) {
                const ValueMap& drop = asMap(dv);
                if (getInt(drop, "o") == kObjectTypeEventPoint)
                    saturate::addTo(result[static_cast<std::size_t>(k)], getLL(drop, "c"));
            }
    }
    return result;
}

std::vector<int> ConfigQuest::getEventCoinBaseList() const {
    std::vector<int> result(dropIndexListByPlayIndex.size(), 0);
    for (std::size_t k = 0; k < dropIndexListByPlayIndex.size(); ++k)
        for (int j : dropIndexListByPlayIndex[k]) {
            if (j < 0 || static_cast<std::size_t>(j) >= dropList.size()) continue;
            const ValueMap& drop = asMap(dropList[static_cast<std::size_t>(j)]);
            if (getInt(drop, "o") == kObjectTypeItem &&
                MItemDao::selectById(getLL(drop, "i")).itemType == kItemTypeEventCoin)
                saturate::addTo(result[k], getLL(drop, "c"));
        }
    return result;
}

MMonster ConfigQuest::findMonster(std::int64_t monsterId) const {
    for (const MMonster& m : monsterList)
        if (m.monsterId == monsterId) return m;
    // An unknown id gives a blank monster, so callers have to check monsterId before they use the
    // row.
    return MMonster{};
}

std::vector<MMonsterSkill> ConfigQuest::findMonsterSkill(std::int64_t monsterId) const {
    std::vector<MMonsterSkill> skills;
    for (const MMonsterSkill& s : monsterSkillList)
        if (s.monsterId == monsterId) skills.push_back(s);
    return skills;
}

void ConfigQuest::setSupportInterval(std::int64_t seconds) {
    // Despite its name the field holds a moment, not a length: 30 seconds set at 1000 stores 1030,
    // and isUpdateSupport is true from 1030 on. Both methods must read the same clock, here the
    // device's.
    supportInterval = deviceNow() + seconds;
}

bool ConfigQuest::isUpdateSupport() const {
    // 0 stands for a time never set, so the first request for the list is due at once.
    return supportInterval == 0 || deviceNow() >= supportInterval;
}
