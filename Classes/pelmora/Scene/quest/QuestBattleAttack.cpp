// The party's side of an attack: erased pieces booked for the princes of their colour.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {
constexpr int kVoicePreparedAttack = 9;
} // namespace

void QuestBattleAttack::clearErasePeaceCountForAttack() {
    questparty::clearErasedCounts(getPlayerList());
}

// The random number is drawn here and handed to prepareMembers along with the colours. A null
// speaker means that no voice is played for this call.
void QuestBattleAttack::applyPlayerPreparedAttackFlg(const std::vector<int>& colourTypes) {
    if (QuestPlayer* speaker =
            questparty::prepareMembers(getPlayerList(), colourTypes, engine::random::rand()))
        display().playPlayerVoice(speaker, static_cast<CardVoiceType>(kVoicePreparedAttack));
}

// Counts are booked with the tuning value "SkillAddRate", read from the battle's own DebugParam
// when there is one and from the shared instance otherwise, so the battle's own values win. A
// missing configuration counts as not being score mode. Callers decide with recordForMission
// whether the same counts also enter the chain's erase record.
void QuestBattleAttack::applyErasePeaceCountForAttack(const int* counts, bool chargeSkill,
                                                      QuestPlayer* excluded, bool recordForMission) {
    const DebugParam* tuning = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    const float rate = tuning->getAsFloat("SkillAddRate");
    questparty::bookErasedPieces(getPlayerList(), counts, chargeSkill, excluded, rate,
                                 getConfig() && getConfig()->isScoreMode());
    if (recordForMission) chain().addPanelEraseRecord(counts);
}

std::vector<int> QuestBattleAttack::getAttrListByCardIdList(const std::vector<std::int64_t>& cardIds) const {
    return questparty::attrsByCardIds(getPlayerList(), cardIds);
}

namespace {
// The slots whose attack-up-by-chain bonuses reach the princes (not the active skill's 1
// nor 3).
constexpr SkillSlotKind kAttackUpByChainSlots[] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The correction a bonus becomes on each prince: an attack-up that lasts this turn.
constexpr SkillType kAttackUpSkillType = 1;
} // namespace

// Walks the slots in table order and gives each non-null prince every bonus valid for the current
// chain count. The corrections stay under the slot they came from, so bonuses of different slots
// do not replace each other here. Without a configuration nothing happens.
void QuestBattleAttack::applyAttackUpByChainEffect() {
    if (!getConfig()) return;
    int lastEffectId = 0;
    for (SkillSlotKind slot : kAttackUpByChainSlots) {
        for (const QuestSkill::SkillCorrectInfo& bonus :
             getConfig()->getValidAttackUpByChainNumWithSlotKind(slot, chain().getChainCounter())) {
            // The last bonus wins: a single effect is shown for the whole pass however many
            // bonuses were applied, and an id of 0 or less there ends the method without any
            // effect or number.
            lastEffectId = bonus.skillEffectId;
            for (QuestPlayer* prince : getPlayerList()) {
                if (!prince) continue;
                // What the prince already holds in this slot decides the new value. With a live
                // attack-up of 10 held, a bonus of 5 is applied as 15; with countTurn at 0, or a
                // correction of another type, it is applied as 5.
                const QuestSkill::SkillCorrectInfo held = prince->getSkillCorrect(slot, kAttackUpSkillType);
                QuestSkill::SkillCorrectInfo next = bonus;
                // Bonuses of one turn add up; an expired one is replaced.
                if (held.skillType == kAttackUpSkillType && held.countTurn > 0)
                    next.val = bonus.val + held.val;
                next.skillType = kAttackUpSkillType;
                next.targetKind = 0;
                next.countTurn = 1;
                prince->applySkillCorrect(slot, next);
                // The icon is refreshed after the correction is applied, so that it is drawn from
                // the new state.
                if (memberLogic()) prince->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
            }
        }
    }
    if (lastEffectId <= 0) return;
    skillguard().showQuestPlayerSkillEffect(lastEffectId);
    // The numbers come after all slots are done, so each prince's figure includes the bonuses from
    // every slot and pops once instead of once per bonus.
    for (QuestPlayer* prince : getPlayerList())
        popQuestPlayerAttackPoint(prince);
}

// Works out the number shown over a prince's skill meter. An ordinary battle multiplies attack by
// the panel coefficient of the prince's pieces and adds the strengthening bonus of his colour; a
// puzzle mission asks the mission room instead. Returns 0 without a prince or configuration, and
// the result is clamped to the int range.
int QuestBattleAttack::getPopAttackPointValue(QuestPlayer* prince) {
    if (!prince || !getConfig()) return 0;
    if (!isPuzzleMissionBattle()) {
        // The HP rate becomes a whole percentage, with the fraction cut off: 0.756 is passed on as
        // 75.
        const int rate = static_cast<int>(getPlayerHpRate() * 100);
        const int colour = QuestBattleBoard::questAttrToPeaceColorType(prince->getPlayerAttr());
        const float p = getConfig()->panelCoefficient(prince->getPeacesList()) *
                        static_cast<float>(prince->getAttackPoint(chain().getChainCounter(), rate));
        float value = p;
        // The strengthening bonus exists for the six piece colours 0 to 5. An attribute that maps
        // outside them keeps the plain value, which also keeps the colour index in range.
        if (colour >= 0 && colour < 6)
            value += static_cast<float>(getConfig()->configPeaceSkillStatus.calcValue(
                saturate::clamp<int>(p), colour, chain().getErasedPeaceIdList(),
                ConfigPeaceSkillStatus::Strengthening));
        return saturate::clamp<int>(value);
    }
    return saturate::clamp<int>(mission().calcMissionAttackPoint(prince, std::numeric_limits<int>::max()));
}

// Does nothing while _popAttackPoint is off or when the prince has no skill meter to carry the
// number. A value of 0 or less is not shown.
void QuestBattleAttack::popQuestPlayerAttackPoint(QuestPlayer* prince) {
    if (!_popAttackPoint || !prince || !prince->getSkillMeterNode()) return;
    const int value = getPopAttackPointValue(prince);
    if (value > 0) prince->getSkillMeterNode()->popAttackPointEffect(value);
}

namespace {
// These strings are the scheduler's handles for the two polling checks. Scheduling and
// unscheduling must use the same key, or the old check goes on running beside the new one.
constexpr const char* kDamageCheckKey = "QuestBattle::updateForCheckDamageMonsterByTurn";
constexpr const char* kMonsterAttackKey = "QuestBattle::updateForCheckToMonsterAttack";
constexpr float kFrame = 1.0f / 30.0f;
// The longest an animation of a unit may hold the turn before it goes on without it.
constexpr float kUnitActionTimeout = 3.0f;
// Princes with this skill target kind may pass the enemy's defence (value in hundredths of a percent).
constexpr SkillTargetKind kIgnoreDefence = 24;
// Shown instead of the enemy's own damage-cut effect when its damage limit caps a hit.
constexpr int kDamageLimitEffect = 614;
} // namespace

// ---- turn result and the party's attack ----

namespace {
// The prince's chain effect of the turn result by attribute (1 red, 2 blue, 3 green, 4
// yellow, 5 purple).
const char* chainEffectOf(int attribute) {
    // The file numbers do not follow the attribute numbers: attribute 3 loads file 04 and
    // attribute 4 loads file 03. An attribute outside 1 to 5 gives null, which the caller takes as
    // no effect to load.
    switch (attribute) {
    case 1:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_01";
    case 2:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_02";
    case 3:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_04";
    case 4:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_03";
    case 5:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_05";
    default:
        return nullptr;
    }
}
constexpr int kBarrierBreakEffect = 611;
constexpr int kNegativeRecoveryEffect = 34;
constexpr SkillType kRecoveryByTurnType = 18;
constexpr SkillType kDamageByTurnType = 32;
} // namespace

// Also stands in for the null checks on the member logic and its effect manager: code that runs
// after a true answer dereferences both without testing them again.
bool QuestBattleAttack::hasPartySkillEffect(int skillType) const {
    return memberLogic() && memberLogic()->getSkillEffectLogicManager() &&
           memberLogic()->getSkillEffectLogicManager()->has(skillType);
}

// Adds the pieces' recovery and the party's recovery by turn, saturating instead of wrapping. The
// sum can be negative, and the turn result relies on its sign: below 0 it is dealt as damage,
// above 0 it heals, and at 0 both steps pass straight on.
int QuestBattleAttack::getTurnRecoveryTotal() {
    bool shown = false;
    int total = soul().getPopRecoveryPointValue(chain().getChainCounter(), &shown);
    if (hasPartySkillEffect(kRecoveryByTurnType))
        total = saturate::add(total, QuestBattleCalculator::Recovery::calcPartyRecoveryByTurn(
                                         partyMembers(), static_cast<int>(getPlayerHpRate() * 100)));
    return total;
}

// The attack figure of the turn result. Unlike the number popped while tracing, it goes through
// calcTurnAttackPoint, which takes the chain count as well, and it has no separate road for puzzle
// missions. The strengthening bonus is added with saturation, so a huge attack stays at the int
// limit.
int QuestBattleAttack::getTurnAttackPointValue(QuestPlayer* prince) {
    if (!prince || !getConfig()) return 0;
    const int rate = static_cast<int>(getPlayerHpRate() * 100);
    const float p = getConfig()->calcTurnAttackPoint(prince->getAttackPoint(chain().getChainCounter(), rate),
                                                     prince->getPeacesList(), chain().getChainCounter());
    const int colour = QuestBattleBoard::questAttrToPeaceColorType(prince->getPlayerAttr());
    int value = saturate::clamp<int>(p);
    if (colour >= 0 && colour < 6)
        saturate::addTo(value, getConfig()->configPeaceSkillStatus.calcValue(
                                   saturate::clamp<int>(p), colour, chain().getErasedPeaceIdList(),
                                   ConfigPeaceSkillStatus::Strengthening));
    return value;
}

// Plays the end of a trace as a queue of steps: barriers fall, the cut-in runs, each prince's
// figure pops, chain skills show, negative recovery hurts, the ring strikes, recovery heals, and
// then the attack starts. The queue waits for each step's continuation, so a branch that forgets
// to call next stops the turn, while the defeat branch leaves it out on purpose.
void QuestBattleAttack::doTurnResultEffect() {
    setQuestMode(QUEST_MODE_TURN_RESULT);
    boardFx().showPuzzleBoardDim(true, 0.15f);
    skills().setTapEnableSkillPeace(false);
    std::int64_t speakerCard = 0;
    if (QuestPlayer* speaker = getPlayerRandom()) {
        const ConfigPlayer* config = speaker->getConfig();
        // A prince whose configuration sets isTwinkleAvatar speaks with his own card, others with
        // the card they display. With no prince to pick, the id stays 0.
        speakerCard = config && config->isTwinkleAvatar ? speaker->getCardId() : speaker->getDispCardId();
    }
    // Steps still waiting from earlier are dropped, so the turn result starts with a queue of its
    // own.
    clearQueue();
    pushQueue([this](Done next) {
        // The chain can lift a damage cut from an enemy. This comes first because attackToEnemy
        // asks each target for its damage cut, and has to see the state after the lift.
        for (QuestMonster* monster : units().getMonsterList())
            if (questparty::isAlive(monster) &&
                monster->execRemoveDamageCutUnderChainByTurnResult(chain().getChainCounter()))
                enemySkills().playQuestEffect(screenLayer(), kBarrierBreakEffect, monster->getMonsterPos(),
                                              nullptr);
        next();
        return true;
    });
    pushQueue([this, speakerCard](Done next) {
        QuestTurnResultCutIn* cutIn = QuestTurnResultCutIn::create(chain().getChainCounter(), speakerCard,
                                                                   getPlayerList(), [next](int) { next(); });
        // Without a cut-in nothing would ever report its end, so the step moves on at once.
        if (!cutIn) {
            next();
            return true;
        }
        screenLayer()->addChild(cutIn, QuestBattleFlowCutIn::kCutInZOrder);
        cutIn->setVisible(true);
        cutIn->start(); // it ends by itself on every road, its pictures missing or not
        return true;
    });
    pushQueue([this](Done next) {
        bool shown = false;
        for (QuestPlayer* prince : getPlayerList()) {
            if (!questparty::isPrepared(prince)) continue;
            if (const char* file = chainEffectOf(prince->getPlayerAttr()))
                if (PartsBase* effect = DispUtils::PartsLoadUI(prince, file, nullptr))
                    prince->adjustEffectParts(effect);
            // The point total and the list of attackers are gathered here and read again after the
            // attack, where they decide the additional damage. A prepared prince without a skill
            // meter enters neither, although he still attacks.
            if (QuestSkillPeace* meter = prince->getSkillMeterNode()) {
                const int value = getTurnAttackPointValue(prince);
                meter->popAttackPointToFade(chain().getChainCounter(), value);
                saturate::addTo(_turnAttackPointTotal, value);
                _turnAttackPlayerList.push_back(prince);
                shown = true;
            }
        }
        bool recoveryShown = false;
        const int recovery = soul().getPopRecoveryPointValue(chain().getChainCounter(), &recoveryShown);
        if (hasPartySkillEffect(kRecoveryByTurnType)) {
            const int byTurn = QuestBattleCalculator::Recovery::calcPartyRecoveryByTurn(
                partyMembers(), static_cast<int>(getPlayerHpRate() * 100));
            display().popRecoveryPointByTurnEffect(byTurn);
            soul().popRecoveryPointByTurnToFade(byTurn);
            shown = true;
        }
        if (recoveryShown) {
            soul().popRecoveryPointToFade(recovery);
            shown = true;
        }
        // The one-second pause gives the figures time to be read; a turn in which nothing popped
        // skips it.
        if (shown)
            execDelay(1.0f, next);
        else
            next();
        return true;
    });
    pushQueue([this](Done next) {
        // The set keeps one entry per effect id, so two princes who trigger the same skill effect
        // play its sound once.
        std::set<int> effects;
        for (QuestPlayer* prince : getPlayerList()) {
            if (!questparty::isPrepared(prince)) continue;
            const int id = prince->showSkillActiveByChain(chain().getChainCounter());
            if (id > 0) effects.insert(id);
        }
        for (int id : effects)
            skillguard().playSeWithEffectId(id);
        if (effects.empty())
            next();
        else
            execDelay(1.0f, next);
        return true;
    });
    pushQueue([this](Done next) {
        const int total = getTurnRecoveryTotal();
        if (total >= 0) {
            next();
            return true;
        }
        // A total of -300 is dealt to the party as 300 damage. Widening to 64 bits before the
        // subtraction lets the most negative int be turned round without overflow.
        execMonsterAttackAttr(
            nullptr, 0, 0.2f, saturate::sub(0, static_cast<std::int64_t>(total)), kNegativeRecoveryEffect,
            false, 1,
            [this, next] {
                execDelay(1.0f, next);
                return true;
            },
            [this] {
                // When this damage defeats the party, the remaining steps are thrown away and next
                // is not called, so neither the ring, the recovery nor the attack follows the
                // defeat.
                clearQueue();
                finish().onHPLevelZero();
            });
        return true;
    });
    pushQueue([this](Done next) {
        if (!boardFx().isRingReachedBottom()) {
            next();
            return true;
        }
        // The flag is taken down before the ring's action starts, so one arrival at the bottom
        // leads to one ring attack.
        boardFx().setRingReachedBottom(false);
        attackRingAction(next);
        return true;
    });
    pushQueue([this](Done next) {
        const int total = getTurnRecoveryTotal();
        if (total > 0)
            soul().execRecoveryToPlayerHP(static_cast<float>(total), next);
        else
            next();
        return true;
    });
    pushQueue([this](Done next) {
        setQuestMode(QUEST_MODE_ATTACK);
        // attackToEnemy returns while the princes are still moving, and this step ends at once.
        // From here the frame check it schedules carries the turn on, not this queue.
        attackToEnemy(0);
        next();
        return true;
    });
    executeQueue();
}

// Launches the wave: each prepared prince gets a target, a damage value and a start time within
// this one call, while the hits land later through callbacks. Damage is therefore settled before
// the first blow shows, and the target has to be advanced by reckoning instead of by the enemies'
// actual HP.
void QuestBattleAttack::attackToEnemy(float delay) {
    _pendingAttackCount = 0;
    units().resetTargetMonsterList();
    display().updateTargetMonsterEnabled();
    // The enemy the ring struck serves as the fallback target when no target can be found. It is
    // also held in _ringFinishedMonster until the last attack of the wave has ended.
    QuestMonster* previous = _ringAttackedMonster;
    _ringAttackedMonster = nullptr;
    _ringFinishedMonster = previous;
    _ringFinishBooked = false;
    _damageVoicedMonsters.clear();
    const int hpRate = static_cast<int>(getPlayerHpRate() * 100);
    // The six colours' lists of erased piece ids.
    const std::vector<int>* erasedIds = chain().getErasedPeaceIdList();
    // The pointer from the chain room leads to an array of six lists, one per piece colour, and is
    // copied as a whole. Fewer than six would be read past the end.
    std::vector<std::vector<int>> erased(erasedIds, erasedIds + 6);
    int accumulated = 0;
    int stagger = 0;
    int attackers = 0;
    for (QuestPlayer* player : getPlayerList()) {
        if (!questparty::isPrepared(player)) continue;
        QuestMonster* target = units().getTargetMonster();
        if (!target) target = previous;
        if (!target) continue;
        // Stagger and delay advance differently. Three princes on one enemy start at 0, 0.2 and
        // 0.4 seconds with their numbers raised by 0, 20 and 40; if the third turns to another
        // enemy, his number starts at 0 again but his start stays at 0.4 seconds.
        if (target != previous) stagger = 0;
        // The number lands where the prince aims, stepped up so one wave's numbers do not cover each other.
        const float spread = static_cast<float>(engine::random::rand() % 40 - 20);
        const engine::Vec2 aim = questparty::attackFrontPos(target) + engine::Vec2(spread, 0);
        const engine::Vec2 numberOffset(spread, static_cast<float>(stagger));
        const bool critical = engine::random::rand() % 100 <= 10;
        const bool ignoreDefence =
            engine::random::rand() % 100 <= player->getSkillValueByTargetKind(kIgnoreDefence) / 100;
        const int ignoreDefenceEffect = ignoreDefence ? player->getSkillAttackIgnoreDefenseEffectId() : 0;
        int damage =
            questparty::calcMemberDamage(getConfig().get(), player, target, chain().getChainCounter(), hpRate,
                                         critical, ignoreDefence, erased);
        const int cut = target->calcDamageCutToParam(damage, player->getPlayerAttr());
        int cutEffect = target->getSkillDamageCutEffectId(player->getPlayerAttr());
        // When the limited value is lower, both the damage and the effect change: a hit of 5000
        // limited to 3000 lands as 3000 with effect 614. Otherwise the damage stays and the
        // enemy's own cut effect id is passed on.
        if (cut < damage) {
            damage = cut;
            cutEffect = kDamageLimitEffect;
        }
        // Counted before the attack is started, so an attack that ends at once still finds its own
        // count to take down. The frame check treats 0 as the end of the wave.
        ++_pendingAttackCount;
        ++attackers;
        questparty::memberAttack(
            screenLayer(), player, delay, aim,
            [this, target, player, damage, critical, numberOffset, ignoreDefenceEffect, cutEffect] {
                doKnockBackMonster(target, player, numberOffset, damage, critical, ignoreDefenceEffect,
                                   cutEffect, true);
            },
            [this] {
                // The enemy the ring left waits no longer once the wave has ended.
                if (_pendingAttackCount > 0 && --_pendingAttackCount == 0) _ringFinishedMonster = nullptr;
            },
            delay + kUnitActionTimeout);
        // Adds up the damage already promised to the current target. Once the display room reports
        // that the target can be passed over, the sum starts again from 0 for the next one.
        saturate::addTo(accumulated, damage);
        // The next member goes for the next enemy once this one is sure to fall.
        if (display().applyDamageForTargetMonsterList(accumulated)) {
            display().updateTargetMonsterEnabled();
            accumulated = 0;
        }
        previous = target;
        stagger += 20;
        delay += 0.2f;
    }
    _damageVoicedMonsters.clear();
    // What the turn's length depends on: the grade its chain earned and the staggered attackers.
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's attack: %d chained, %d princes",
                chain().getChainCounter(), attackers);
    // An earlier check under this key is removed first, so one runs at a time. If no prince
    // attacked, the count is still 0 and the check can go ahead on its first call.
    screenLayer()->unschedule(kDamageCheckKey);
    screenLayer()->schedule([this](float dt) { updateForCheckDamageMonsterByTurn(dt); }, kFrame,
                            kDamageCheckKey);
}

// Polls once a frame until neither attacks nor small-figure actions are pending, then runs a
// single time. It queues the additional damage, the party's damage by turn and the barrier stage's
// event, and last hands over to the check that starts the enemies' turn.
void QuestBattleAttack::updateForCheckDamageMonsterByTurn(float) {
    if (_pendingAttackCount > 0 || smallFigures().getPendingSdCharaActionCount() > 0) return;
    screenLayer()->unschedule(kDamageCheckKey);
    changeAnimationInterval(QuestBattleIds::kNormalInterval);
    // Counts different attributes, not princes: attackers with attributes 1, 1 and 3 give 2. Both
    // the condition for additional damage and its value use this count.
    std::set<int> attrs;
    for (QuestPlayer* prince : _turnAttackPlayerList)
        if (prince) attrs.insert(prince->getPlayerAttr());
    const int attrCount = static_cast<int>(attrs.size());
    const bool barrierStage = stageboss().isPartTwoLastBossLastForm() ||
                              (getConfig() && getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle());
    if (getConfig() && getConfig()->isAdditionalDamage(attrCount)) {
        const int damage = saturate::clamp<int>(
            getConfig()->chainCoefficient(chain().getChainCounter()) *
            static_cast<float>(getConfig()->getAdditionalDamageValue(_turnAttackPointTotal, attrCount)));
        const int effect = getConfig()->getAdditionalDamageEffectId();
        pushQueue([this, damage, effect, barrierStage](Done next) {
            // The amount is fixed when the step is queued, but defeat and target are looked up
            // when it runs, because an earlier hit may have felled the enemy that was targeted.
            if (units().isDefeatAll()) {
                next();
                return true;
            }
            units().resetTargetMonsterList();
            display().updateTargetMonsterEnabled();
            QuestMonster* target = units().getTargetMonster();
            std::vector<QuestMonster*> hit;
            if (questparty::isAlive(target)) hit.push_back(target);
            hitMonstersByTurn(hit, damage, effect, engine::Vec2(0, 35), barrierStage, next);
            return true;
        });
    }
    if (hasPartySkillEffect(kDamageByTurnType)) {
        const int damage = QuestBattleCalculator::Attack::calcPartyDamageMonsterByTurn(
            partyMembers(), chain().getChainCounter(), static_cast<int>(getPlayerHpRate() * 100));
        // The manager is used without a test here because hasPartySkillEffect has already found
        // both pointers set.
        const int effect =
            memberLogic()->getSkillEffectLogicManager()->getEffectId(kDamageByTurnType, nullptr);
        pushQueue([this, damage, effect, barrierStage](Done next) {
            if (units().isDefeatAll()) {
                next();
                return true;
            }
            std::vector<QuestMonster*> hit;
            QuestMonster* target = units().getTargetMonster();
            for (QuestMonster* monster : units().getMonsterList()) {
                if (!questparty::isAlive(monster)) continue;
                // Damage by turn strikes all living enemies when the target mark is enabled for
                // this stage or when there is no target; otherwise it strikes the target alone.
                const bool all =
                    (getConfig() && getConfig()->isTargetMarkEnabled(getStageCounter())) || !target;
                if (all || monster == target) hit.push_back(monster);
            }
            hitMonstersByTurn(hit, damage, effect, engine::Vec2::ZERO, barrierStage, next);
            return true;
        });
    }
    if (getConfig() && getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        pushQueue([this](Done next) {
            execDelay(1.0f, [this, next] { stageEvents().playStageEventMonsterLowerHp(next); });
            return true;
        });
    }
    // Queued last, so the enemies' check is not scheduled until the hits above have called their
    // continuations.
    pushQueue([this](Done next) {
        screenLayer()->unschedule(kMonsterAttackKey);
        screenLayer()->schedule([this](float dt) { updateForCheckToMonsterAttack(dt); }, kFrame,
                                kMonsterAttackKey);
        next();
        return true;
    });
    executeQueue();
}

// Hits the listed enemies together and calls done once, after the last hit has ended. On a barrier
// stage the hits get no callback, and done follows after a fixed 0.6 seconds instead.
void QuestBattleAttack::hitMonstersByTurn(const std::vector<QuestMonster*>& monsters, int damage, int effect,
                                          const engine::Vec2& offset, bool barrierStage, Done done) {
    // Every hit is counted before any starts, so one that ends at once cannot end the join early.
    auto pending = std::make_shared<int>(barrierStage ? 0 : static_cast<int>(monsters.size()));
    auto joined = std::make_shared<Done>(barrierStage ? Done() : done);
    auto end = [pending, joined] {
        // The continuation is moved out and the shared one emptied before the call, so an end
        // reported again, even from inside that call, finds nothing left to run.
        if (--*pending > 0 || !*joined) return;
        Done call = std::move(*joined);
        *joined = nullptr;
        call();
    };
    for (QuestMonster* monster : monsters) {
        // Defence is subtracted but cannot take a hit below 1: damage 100 against defence 250
        // gives -150, which becomes 1. The enemy's damage limit is applied after this floor.
        float raw = static_cast<float>(damage) - monster->getDefense();
        if (raw < 1) raw = 1;
        int value = std::max(1, monster->calcDamageFromPlayerWithValue(raw, 0));
        const int cut = monster->calcDamageCutToParam(value, 0);
        int cutEffect = monster->getSkillDamageCutEffectId(0);
        if (value > cut) {
            value = cut;
            cutEffect = kDamageLimitEffect;
        }
        doKnockBackMonsterWithCallback(monster, effect, 0, cutEffect, 0, offset, value, false, true,
                                       barrierStage ? Done() : Done(end), false);
    }
    if (barrierStage) {
        execDelay(0.6f, done);
        return;
    }
    // With no enemy to hit, no callback would come to finish the join, so the queue is released
    // here.
    if (monsters.empty()) done();
}

// Deals 999999 to each living enemy whose turn counter stands at its full value, which is how an
// enemy that has just acted is recognised. The counter must therefore be reset before this runs.
// All the hits are joined into one call of done, and with no such enemy done is called at once.
void QuestBattleAttack::doKnockBackMonsterByTurnEnd(Done done) {
    std::vector<QuestMonster*> acted;
    for (QuestMonster* monster : units().getMonsterList())
        if (questparty::isAlive(monster) && monster->getRemainTurnCount() == monster->getDefaultTurnCount())
            acted.push_back(monster);
    if (acted.empty()) {
        done();
        return;
    }
    auto pending = std::make_shared<int>(static_cast<int>(acted.size()));
    auto joined = std::make_shared<Done>(std::move(done));
    for (QuestMonster* monster : acted) {
        doKnockBackMonsterWithCallback(
            monster, 0, 0, 0, 0, engine::Vec2::ZERO, 999999, false, false,
            [pending, joined] {
                if (--*pending > 0 || !*joined) return;
                Done call = std::move(*joined);
                *joined = nullptr;
                call();
            },
            false);
    }
}

// More than a lookup: an advantage hit also raises the configuration's count of weak attacks. Call
// it once per hit shown, or that count grows too far. The monster must not be null.
QuestBattleAttack::DamageDispType QuestBattleAttack::countDamageDispType(int attribute,
                                                                         const QuestMonster* monster) {
    if (QuestBattleBoard::isAdvantageAttr(attribute, monster->getAttr())) {
        if (getConfig()) getConfig()->setWeakAttackCnt(getConfig()->getWeakAttackCnt() + 1);
        return DAMAGE_DISP_ADVANTAGE;
    }
    return QuestBattleBoard::isDisadvantageAttr(attribute, monster->getAttr()) ? DAMAGE_DISP_DISADVANTAGE
                                                                               : DAMAGE_DISP_NORMAL;
}

void QuestBattleAttack::showHitNumber(QuestMonster* monster, int attribute, int damage,
                                      const engine::Vec2& offset) {
    if (!monster) return;
    const DamageDispType type = countDamageDispType(attribute, monster);
    showDamageNumText(damage, monster->getMonsterPos() + offset, type, attribute);
}

// Loads the number's layout by type, sets its font by attribute and keeps it inside the left and
// top edges. Returns null for a type out of range or a layout that fails to load.
PartsBase* QuestBattleAttack::showDamageNumText(int damage, const engine::Vec2& position, DamageDispType type,
                                                int attribute) {
    // Indexed directly by the type: normal, advantage, disadvantage. A new display type needs an
    // entry here and a wider range check below.
    static constexpr const char* kLayouts[] = {"ccbi/parts/quest/animationText/QuestDamageNomal",
                                               "ccbi/parts/quest/animationText/QuestDamageBig",
                                               "ccbi/parts/quest/animationText/QuestDamageSmall"};
    if (type < DAMAGE_DISP_NORMAL || type > DAMAGE_DISP_DISADVANTAGE) return nullptr;
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), kLayouts[type], nullptr);
    if (!part) return nullptr;
    part->setCascadeColorEnabled(true);
    part->setPosition(position);
    if (auto* number = dynamic_cast<engine::Label*>(part->getObject("_txtNumber"))) {
        auto font = DispUtils::s_fntPathMap.find(attribute);
        // An attribute without a mapped font, or with a font file that is missing, keeps the font
        // the layout came with.
        if (font != DispUtils::s_fntPathMap.end() &&
            engine::FileUtils::getInstance()->isFileExist(font->second))
            number->setBMFontFilePath(font->second);
        number->setString(std::to_string(damage));
        number->setScale(1.0f);
    }
    // Kept on screen, with its text: pushed right off the left edge and down from the top.
    engine::Rect box;
    // The first child replaces the empty box instead of being joined to it, so the union covers
    // just the children. A part without children is left where it was placed.
    bool first = true;
    for (engine::Node* child : part->getChildren()) {
        const engine::Rect r = child->getBoundingBox();
        box = first ? r : box.unionWithRect(r);
        first = false;
    }
    if (!first) {
        box.origin += position;
        engine::Vec2 shift;
        // With the part at x 30 and its box reaching from -50, the left edge lies at -20 and the
        // part moves right by 20.
        if (box.getMinX() < 0) shift.x = -box.getMinX();
        const float top = engine::Director::getInstance()->getVisibleSize().height;
        if (box.getMaxY() > top) shift.y = top - box.getMaxY();
        part->setPosition(position + shift);
    }
    return part;
}

// ---- the enemies' turn ----

void QuestBattleAttack::scheduleMonsterAttackCheck(float interval) {
    // Replaces a check already waiting under the same key, so the new interval counts and the
    // enemies' turn is not started twice.
    screenLayer()->unschedule(kMonsterAttackKey);
    screenLayer()->schedule([this](float dt) { updateForCheckToMonsterAttack(dt); }, interval,
                            kMonsterAttackKey);
}

// Waits like the damage check, then decides how the turn ends. With all enemies down it queues
// recovery and the stage's clear; otherwise it queues stage events, recovery, the enemies'
// actions, damage and healing by turn, and the end of the turn. Everything is queued before
// executeQueue sets it going.
void QuestBattleAttack::updateForCheckToMonsterAttack(float) {
    if (_pendingAttackCount > 0 || smallFigures().getPendingSdCharaActionCount() > 0) return;
    screenLayer()->unschedule(kMonsterAttackKey);
    // Shared by the steps that can bring the party down. Clearing the queue first keeps enemies
    // still waiting from acting after the defeat.
    auto partyDefeated = [this] {
        clearQueue();
        finish().onHPLevelZero();
    };
    // Both endings of the turn use this: half a second of pause, then the recovery. It adds
    // nothing to the queue when there is no recovery by turn.
    auto recoveryByTurn = [this] {
        if (!soul().isRecoveryByTurn()) return;
        pushQueue([this](Done next) {
            execDelay(0.5f, next);
            return true;
        });
        pushQueue([this](Done next) {
            soul().execRecoveryByTurn(next);
            return true;
        });
    };
    if (units().isDefeatAll()) {
        // How the turn ends, which its length depends on: the stage's clear here, else the
        // enemies' turn and a longer pause when one of them acted.
        engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's end: stage %d of %d cleared",
                    getStageCounter() + 1, getStageNum());
        recoveryByTurn();
        pushQueue([this](Done next) {
            onDefeatAll(1.25f);
            next();
            return true;
        });
        executeQueue();
        return;
    }
    // Decided once, before any step runs, and copied into the steps. Later resets of the turn
    // counters therefore do not change whether this turn counts as one in which an enemy acted.
    bool acting = false;
    for (QuestMonster* monster : units().getMonsterList()) {
        acting |= questparty::isAlive(monster) && questparty::remainTurnCount(monster) < 1;
    }
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's end: the enemies' turn, %s",
                acting ? "an enemy acts" : "no enemy acts");
    pushQueue([this](Done next) {
        stageEvents().checkStageEvent(1, next);
        return true;
    });
    pushQueue([this](Done next) {
        stageEvents().checkStageEvent(2, next);
        return true;
    });
    recoveryByTurn();
    pushQueue([this, acting](Done next) {
        finish().onEndPlayerPhase(acting);
        next();
        return true;
    });
    pushQueue([this](Done next) {
        // The enemies' layer is raised to 2 while they act; a later step sets it back to 0.
        if (engine::Node* layer = units().monsterLayer()) layer->setLocalZOrder(2);
        next();
        return true;
    });
    for (QuestMonster* monster : units().getMonsterList()) {
        if (!questparty::isAlive(monster) || questparty::remainTurnCount(monster) >= 1) continue;
        pushQueue([monster](Done next) {
            questparty::showMonsterControls(monster, false);
            monster->onAttackedWithCondition();
            next();
            return true;
        });
        // The number of actions comes from the monster's entry in the quest configuration and is
        // at least 1, also for a monster without a configuration. An entry of 0 gives one action,
        // an entry of 2 queues two in a row.
        const int actions = monster->getConfig()
                                ? std::max(ConfigQuest::getInstance()
                                               ->findMonsterAction(monster->getConfig()->getMonsterId())
                                               .actionCount,
                                           1)
                                : 1;
        for (int i = 0; i < actions; ++i) {
            // A true answer means the skill has queued its own steps for this action, so the plain
            // attack is skipped. The turn counter is reset and the controls return in a step
            // placed behind them.
            if (enemySkills().pushQueueMonsterSkillEffect(monster, 0.5f, false, i)) {
                pushQueue([monster](Done next) {
                    questparty::resetTurnCount(monster);
                    questparty::showMonsterControls(monster, true);
                    next();
                    return true;
                });
                continue;
            }
            // attackToCharacterExec wants a callback that returns bool, so the lambda calls next
            // and then yields true.
            pushQueue([this, monster, partyDefeated](Done next) {
                attackToCharacterExec(
                    monster, 0.5f, [next] { return next(), true; }, partyDefeated);
                return true;
            });
        }
    }
    pushQueue([this, acting, partyDefeated](Done next) {
        if (!getConfig() || !getConfig()->isDamagePlayerByTurn()) {
            next();
            return true;
        }
        const int attr = getConfig()->getDamagePlayerByTurnAttr();
        const int damage = QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(
            partyMembers(), static_cast<float>(getConfig()->getDamagePlayerByTurn()), attr);
        // The party's damage by turn waits 1.2 seconds after an enemy has acted, but 0.2 when none
        // did. It too can defeat the party and then takes the shared defeat road.
        execMonsterAttackAttr(
            nullptr, attr, acting ? 1.2f : 0.2f, damage, getConfig()->getDamagePlayerByTurnEffectId(), true,
            1, [next] { return next(), true; }, partyDefeated);
        return true;
    });
    pushQueue([this](Done next) {
        if (engine::Node* layer = units().monsterLayer()) layer->setLocalZOrder(0);
        next();
        return true;
    });
    // In these two modes enemies that have acted are knocked out at the end of the turn, so the
    // step is queued only when one of them acts.
    if (acting && (isScoreModeBattle() || isPuzzleMissionBattle())) {
        pushQueue([this](Done next) {
            doKnockBackMonsterByTurnEnd([this, next] {
                if (!units().isDefeatAll()) {
                    next();
                    return;
                }
                // If that leaves no enemy, the stage's clear takes over: next is not called and
                // the rest of the queue is dropped, so healing and the ordinary end of the turn do
                // not follow.
                onDefeatAll(1.25f);
                clearQueue();
            });
            return true;
        });
    }
    pushQueue([this](Done next) {
        // The healing enemies are picked when this step is reached, so those felled by earlier
        // steps are left out. They heal together after one second, with one sound for all of them.
        std::vector<QuestMonster*> healing;
        for (QuestMonster* monster : units().getMonsterList())
            if (questparty::isAlive(monster) && monster->getRecoveryPointByTurn() > 0)
                healing.push_back(monster);
        if (healing.empty()) {
            next();
            return true;
        }
        execDelay(1.0f, [this, healing, next] {
            for (QuestMonster* monster : healing) {
                monster->setRecovery(monster->getRecoveryPointByTurn());
                enemySkills().playQuestEffect(screenLayer(), 2, monster->getMonsterPos(), nullptr);
            }
            skillguard().playSeWithEffectId(2);
            next();
        });
        return true;
    });
    pushQueue([this, acting](Done next) {
        // Stands last so that the turn is closed only after every step before it has passed
        // control on.
        turn().onEndTurn(acting, true);
        next();
        return true;
    });
    executeQueue();
}
