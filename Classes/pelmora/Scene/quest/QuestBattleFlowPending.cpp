// What the battle's flow asks of the battle object beside its own steps: the configuration
// with its fallback to the quest in play, the souls' arrival, a random prince, the ring
// attack's damage and the entries of a resumed battle.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"

namespace {
const MQuestGroup& questGroup() {
    return MQuestGroupDao::selectById(ConfigQuest::getInstance()->questGroupId);
}
} // namespace

// --- configuration: the battle's record when there is one, else the quest in play ---

int QuestBattle::getIntervalMax() const {
    if (_config) return _config->getIntervalMax();
    DebugParam* table = DebugParam::getInstance();
    const int seconds = table->getUpper(isPuzzleMissionBattle() ? "MissionIntervalMax" : "IntervalMax");
    return std::max(1, seconds);
}

bool QuestBattle::isPuzzleMissionBattle() const {
    return _config ? _config->isPuzzleMissionMode() : ConfigQuest::getInstance()->isPuzzleMission;
}

bool QuestBattle::isScoreModeBattle() const {
    return _config ? _config->isScoreModeBattle() : ConfigQuest::getInstance()->isScoreMode;
}

// The quest group's flags: the battle record's quest group, else the quest in play's.
bool QuestBattle::isUndefeatableQuest() const {
    return _config ? _config->isUndefeatableQuest() : questGroup().undefeatableFlg == 1;
}

bool QuestBattle::isContinueEnableQuest() const {
    return _config ? _config->isContinueEnableQuest() : questGroup().continueEnableFlg == 1;
}

bool QuestBattle::isUnquitableQuest() const {
    return _config ? _config->isUnquitableQuest() : questGroup().unquitableFlg == 1;
}

int QuestBattle::getStageNum() const {
    if (_config) return _config->getStageNum();
    return static_cast<int>(ConfigQuest::getInstance()->stageList.size());
}

// --- souls, a random prince, the ring attack ---

void QuestBattle::completedSoulCSAAction(engine::Node* node) {
    if (!node) return;
    node->setTag(node->getTag() & ~2);
    const engine::Vec2 position = node->getPosition();
    const int pending = _soulCount--;
    if (pending == 1) moveSoul(position);
}

QuestPlayer* QuestBattle::getPlayerRandom() {
    const std::vector<QuestPlayer*> players = getPlayerList();
    return players.empty() ? nullptr : players[static_cast<size_t>(engine::random::rand()) % players.size()];
}

int QuestBattle::calcRingAttackDamage() {
    const int alive =
        static_cast<int>(std::count_if(_monsterList.begin(), _monsterList.end(), questparty::isAlive));
    return _config ? _config->calcRingAttackPoint(alive) : 0;
}

// --- entries of a resumed battle ---

void QuestBattle::resumeQuestBattle() {
    if (_dimLayer) {
        _dimLayer->runAction(engine::Sequence::create(engine::FadeTo::create(0.1f, 0), engine::Hide::create(),
                                                      engine::FadeTo::create(0, 128), nullptr));
    }
    QuestBattleView::resumeQuestBattle();
}

void QuestBattle::resumeQuestBattleReady() {
    execReady();
    if (isPuzzleMissionBattle() && _countdownClock && _turnTimer) _countdownClock->show(_turnTimer.get());
}

void QuestBattle::resumeQuestBattleEnemyTurn() {
    // The interrupted turn is not played again: its turn counts down and the enemies act.
    // (Replaying its result would let a player skip the enemies' count by leaving mid-turn.)
    _pendingAttackCount = 0;
    bool due = false;
    for (QuestMonster* monster : _monsterList) {
        if (!monster) continue;
        monster->decrementTurnCount();
        due = due || monster->getRemainTurnCount() <= 0;
    }
    setQuestMode(QUEST_MODE_ATTACK);
    scheduleMonsterAttackCheck(due ? 0.5f : 0.2f);
}

void QuestBattle::resumeQuestBattleStageEnd() {
    // Another stage follows this one: the resume plays the stage end and goes on to it, rather
    // than finishing the quest there with stages still unplayed.
    if (isPartTwoLastBossFirstForm()) {
        setupPartTwoLastBossNextStage();
        return;
    }
    if (isTwelfthLastBossFirstForm()) {
        setupTwelfthLastBossWithdrew();
        return;
    }
    showStageClear();
}

void QuestBattle::resumeQuestBattleQuestClear() {
    // The restored enemies are dead and hidden: the defeat shows them without their marks.
    auto uncover = [](QuestMonster* monster) {
        if (!monster) return;
        monster->hideControlItem();
        monster->hideTargetMark();
        monster->setVisible(true);
    };
    if (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        std::for_each(_monsterList.begin(), _monsterList.end(), uncover);
        setupPartTwoBarrierLastBossDefeat();
        return;
    }
    if (isPartTwoLastBossLastForm()) {
        std::for_each(_monsterList.begin(), _monsterList.end(), uncover);
        setupPartTwoLastBossDefeat();
        return;
    }
    if (isTwelfthLastBossLastForm()) {
        uncover(getTwelfthLastBossBody());
        setupTwelfthLastBossDefeat();
        return;
    }
    execDelay(0.5f, [this] {
        questparty::victoryMembers(getPlayerList());
        executeCommand(isPuzzleMissionBattle() ? COMMAND_SEND_FINISH : COMMAND_QUEST_CLEAR, nullptr);
    });
}

void QuestBattle::resumeQuestBattleQuestLose() {
    // Coins spent since the file was written paid for a continue: it is applied without asking.
    if (_config) {
        const int now = _config->getTCoinSumFromDao();
        if (now < _config->getTCoinSum()) {
            _config->setTCoinSum(now);
            setLoseModeWithContinueConfirm(false);
            return;
        }
    }
    setLoseModeWithContinueConfirm(true);
}
