// The configuration's queries: the battle's record when there is one, else the quest in play.
#include "Classes/pelmora/Scene/quest/QuestBattleQuestConfig.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/logic/DebugParam.h"

QuestBattleQuestConfig::~QuestBattleQuestConfig() = default;

// Without a record the phase lives only in _restorePhase; a record set later does not receive it
// from here.
void QuestBattleQuestConfig::setRestorePhase(int phase) {
    _restorePhase = phase;
    if (_config) _config->restorePhase = static_cast<RestorePhase>(phase);
}

namespace {
// Looks the group up by the current questGroupId on each call, so the flag queries follow a change
// of quest at once.
const MQuestGroup& questGroup() {
    return MQuestGroupDao::selectById(ConfigQuest::getInstance()->questGroupId);
}
} // namespace

int QuestBattleQuestConfig::getIntervalMax() const {
    if (_config) return _config->getIntervalMax();
    DebugParam* table = DebugParam::getInstance();
    // No record exists at this point, so isPuzzleMissionBattle answers from the quest in play.
    const int seconds = table->getUpper(isPuzzleMissionBattle() ? "MissionIntervalMax" : "IntervalMax");
    // The floor holds for the table's value only: 0 or -5 gives 1, 15 stays 15, while a record's
    // interval is returned as it is.
    return std::max(1, seconds);
}

bool QuestBattleQuestConfig::isPuzzleMissionBattle() const {
    return _config ? _config->isPuzzleMissionMode() : ConfigQuest::getInstance()->isPuzzleMission;
}

bool QuestBattleQuestConfig::isScoreModeBattle() const {
    return _config ? _config->isScoreMode() : ConfigQuest::getInstance()->isScoreMode;
}

// The quest group's flags: the battle record's quest group, else the quest in play's.
bool QuestBattleQuestConfig::isUndefeatableQuest() const {
    // Only a flag of exactly 1 counts as set; 0 or 2 gives false.
    return _config ? _config->isUndefeatableQuest() : questGroup().undefeatableFlg == 1;
}

bool QuestBattleQuestConfig::isContinueEnableQuest() const {
    return _config ? _config->isContinueEnableQuest() : questGroup().continueEnableFlg == 1;
}

bool QuestBattleQuestConfig::isUnquitableQuest() const {
    return _config ? _config->isUnquitableQuest() : questGroup().unquitableFlg == 1;
}

int QuestBattleQuestConfig::getStageNum() const {
    if (_config) return _config->getStageNum();
    // An empty stage list gives 0, with no minimum as the interval has.
    return static_cast<int>(ConfigQuest::getInstance()->stageList.size());
}
