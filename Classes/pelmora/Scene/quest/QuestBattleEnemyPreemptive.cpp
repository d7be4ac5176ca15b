// The enemies' preemptive attacks at every stage start: each living enemy in battle order
// uses its start skill (cut-in, effects one by one, monster-skill tutorials) before the
// party's first turn; and the enemy skill cut-in itself.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemyPoison.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/battle/cutin/QuestSkillMonsterCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace {
// Slot kind of a start skill's effects.
constexpr SkillSlotKind kStartSlot = 0;
// The prince cards' voice type used when a priority action names none.
constexpr int kSkillVoiceType = 12;
} // namespace

// Starts the round with a fresh queue and the enemies that still have HP. The list is reversed so
// that the next enemy is always at the back: A, B, C is stored as C, B, A, and A acts first and is
// popped first.
void QuestBattleEnemySkill::beginEnemiesPreemptiveAttack() {
    clearQueue();
    _preemptiveMonsterList.clear();
    for (QuestMonster* monster : getMonsterList())
        if (monster && monster->getHPValue() > 0) _preemptiveMonsterList.push_back(monster);
    std::reverse(_preemptiveMonsterList.begin(), _preemptiveMonsterList.end());
    beginEnemyPreemptiveAttack();
}

// Turns nested requests into a loop. If an enemy has nothing to do and its events lead back here
// before the first call returns, only the flag is set, and the outer call runs the next enemy. The
// call stack therefore does not grow with each enemy.
void QuestBattleEnemySkill::beginEnemyPreemptiveAttack() {
    if (_preemptiveLoopRunning) {
        _preemptiveNextAsked = true;
        return;
    }
    _preemptiveLoopRunning = true;
    do {
        // Cleared before the pass, not after it, or a request made during the pass would be lost.
        _preemptiveNextAsked = false;
        beginOneEnemyPreemptiveAttack();
    } while (_preemptiveNextAsked);
    _preemptiveLoopRunning = false;
}

// Starts the enemy at the back of the list and leaves it there; endEnemyPreemptiveAttack takes it
// off. An empty list means the round is over, and that is reported by its own event.
void QuestBattleEnemySkill::beginOneEnemyPreemptiveAttack() {
    if (_preemptiveMonsterList.empty()) {
        postViewEvent("EnemiesPreemptiveAttack");
        return;
    }
    QuestMonster* monster = _preemptiveMonsterList.back();
    monster->hideControlItem();
    MonsterPriority priority;
    MonsterSkill skill;
    std::vector<MonsterSkillEffect> effects;
    getEnemyActionSkillEffect(monster, true, 0, kStartSlot, priority, skill, effects);
    // Drops effects left from the enemy before, so they cannot run under this one, even when it
    // has none itself.
    _pendingEnemySkillEffects.clear();
    if (effects.empty()) {
        // Reports the effects as finished straight away, so an enemy without a start skill passes
        // through the same end step as the others.
        postViewEvent("EnemySkillEffectAll");
        return;
    }
    _monsterSkillTutorialTypes.clear();
    _monsterSkillName = skill._skillName;
    // Stored backwards because beginEnemySkillEffect takes from the back; the effects still run in
    // the skill's own order.
    _pendingEnemySkillEffects.assign(effects.rbegin(), effects.rend());
    const std::string name = skill._skillName;
    // The cut-in's data is captured by value, since these locals are gone when the half second is
    // over.
    execDelay(0.5f, [this, monster, priority, name] {
        playEnemySkillCutIn(monster, priority, name, [this] { postViewEvent("EnemySkillCutIn"); });
    });
}

// Runs a single effect per call and posts an event when it ends. Both lists are checked first,
// because back() on an empty vector is undefined.
void QuestBattleEnemySkill::beginEnemySkillEffect() {
    if (_pendingEnemySkillEffects.empty() || _preemptiveMonsterList.empty()) {
        _pendingEnemySkillEffects.clear();
        postViewEvent("EnemySkillEffectAll");
        return;
    }
    // A copy, not a reference: the next line destroys the stored element.
    const MonsterSkillEffect effect = _pendingEnemySkillEffects.back();
    _pendingEnemySkillEffects.pop_back();
    execMonsterSkillWithSkill(_preemptiveMonsterList.back(), 0, kStartSlot, effect,
                              [this] { postViewEvent("EnemySkillEffectOne"); });
}

void QuestBattleEnemySkill::beginEnemySkillEffectTutorial() {
    if (_monsterSkillTutorialTypes.empty()) {
        postViewEvent("EnemySkillEffectTutorialAll");
        return;
    }
    // Set before the tutorial is tried, so the continuation is in place both for a tutorial that
    // closes later and for the direct call below.
    tutorials().setAfterSectionTutorialCallback([this] { postViewEvent("EnemySkillEffectTutorialOne"); });
    const int type = _monsterSkillTutorialTypes.front();
    _monsterSkillTutorialTypes.erase(_monsterSkillTutorialTypes.begin());
    if (!showMonsterSkillSectionTutorial(type)) {
        // No tutorial was shown for this type, so nothing else would go on from here. The callback
        // is copied out first because running it may set a new one.
        std::function<void()> next = tutorials().getAfterSectionTutorialCallback();
        next();
    }
}

// Closes the current enemy's action: it leaves the list, its turn count starts anew and the
// control item hidden at the start comes back. The next enemy is then asked for.
void QuestBattleEnemySkill::endEnemyPreemptiveAttack() {
    if (!_preemptiveMonsterList.empty()) {
        QuestMonster* monster = _preemptiveMonsterList.back();
        _preemptiveMonsterList.pop_back();
        monster->resetTurnCount();
        monster->showControlItem();
    }
    beginEnemyPreemptiveAttack();
}

// Picks one of several cut-in styles from the action's data and the battle's kind, then queues it.
// Whenever no cut-in is made, done is called at once, so the caller's flow continues either way.
void QuestBattleEnemySkill::playEnemySkillCutIn(QuestMonster* monster, const MonsterPriority& priority,
                                                const std::string& skillName, Done done) {
    bool twelfth = getConfig() && getConfig()->isTwelfthLastBossBattle(false);
    // The last-boss style needs the skill id, the image and the voice; if one is missing, the
    // ordinary styles below apply.
    if (twelfth && (priority.skillId <= 0 || priority.cutinImage.empty() || priority.voiceId <= 0))
        twelfth = false;
    // Here done is called without a cut-in: the battle passes the first query but not the second.
    if (twelfth && !getConfig()->isTwelfthLastBossBattle(true)) {
        if (done) done();
        return;
    }
    // Holds its own copy of done, because the original is still needed if the creation fails.
    QuestSkillMonsterCutIn* cutIn = QuestSkillMonsterCutIn::create([done](int) {
        if (done) done();
    });
    if (!cutIn) {
        if (done) done();
        return;
    }
    const std::int64_t cardId = monster && monster->getConfig() ? monster->getConfig()->_imageCardId : 0;
    // The order of the branches matters. An action with both an effect file and an image takes
    // this one even in a last-boss battle; one with only the file reaches its branch near the end,
    // and only if the card branch does not apply.
    if (!priority.skillEffectFile.empty() && !priority.cutinImage.empty()) {
        cutIn->setEnableCutinData(true);
        cutIn->setCutInImageId(priority.cutinImage);
        cutIn->setVoiceId(priority.voiceId);
        cutIn->setSkillInfo(skillName);
        cutIn->setSkillEffect(priority.skillEffectFile);
    } else if (stageboss().isPartTwoLastBossFirstForm()) {
        cutIn->setSkillInfo(skillName);
    } else if (twelfth) {
        cutIn->setLastBoss(true);
        cutIn->setCutInImageId(priority.cutinImage);
        cutIn->setVoiceId(priority.voiceId);
        cutIn->setSkillInfo(skillName);
    } else if (isShowSkillCutIn() && cardId > 0 && MCardDao::isById(cardId)) {
        cutIn->setSDChara(true);
        // The action's own image and voice come first; the fallbacks are the card's image and a
        // random voice of that card.
        cutIn->setCutInImageId(!priority.cutinImage.empty()
                                   ? priority.cutinImage
                                   : PelmoraResourceUtil::getCardImagePath(cardId, 0));
        cutIn->setVoiceId(priority.voiceId != 0 ? priority.voiceId
                                                : CardVoiceLogic::findVoiceAtRandom(
                                                      cardId, static_cast<CardVoiceType>(kSkillVoiceType))
                                                      .voiceId);
        cutIn->setSkillInfo(skillName);
    } else if (!priority.skillEffectFile.empty()) {
        cutIn->setSkillEffect(priority.skillEffectFile);
    } else {
        cutIn->setSkillInfo(skillName);
    }
    cutIns().addCutIn(cutIn, QuestBattleIds::CUTIN_LEADER_SKILL);
}
