// Souls that fly from erased pieces to the princes of their colour, the recovery a chain
// earns, the party's HP changes, and recovery by stage and by turn.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
constexpr const char* kRecoveryBurst = "ccbi/parts/anim/questEffect/qef_00001";
constexpr const char* kGaugeGlow = "ccbi/parts/quest/kaihukuEffects/KaihukuGageEffects";
constexpr const char* kRecoverySound = "12019";
constexpr const char* kRecoveryDigits = "kaifuku";
constexpr int kRecoveryVoice = 11;
// A soul carries this tag while its arrival is still owed; the arrival sets it to 0, which stops
// it from running twice.
constexpr int kSoulTag = 1;
// In seconds, shared by the soul and its trail so that both reach the meter together.
constexpr float kSoulFlight = 0.5f;
// Skill target kinds: the skill gauge by turn, and a prince that keeps its pose.
constexpr SkillTargetKind kGaugeByTurn = 15;
constexpr SkillTargetKind kNoPausePose = 16;

// Cuts the fraction instead of rounding: a rate of 0.999 gives 99, so 100 is reached only at full
// HP.
int hpPercent(float rate) {
    return static_cast<int>(rate * 100.0f);
}

// The chain-count step at which a score flight starts in a mission battle; 0 matches 0 only.
bool isScoreStep(int chainCount, int step) {
    // Zero is handled first because a remainder by zero is undefined. With a step of 3, the counts
    // 0, 3 and 6 match.
    return step == 0 ? chainCount == 0 : chainCount % step == 0;
}

// Gives "+120", "-30" and a plain "0"; the buffer has ample room for any int with its sign.
std::string signedValue(int value) {
    char text[24];
    std::snprintf(text, sizeof text, value != 0 ? "%+d" : "%d", value);
    return text;
}
} // namespace

// --- souls ---

void QuestBattleSoul::moveSoul(const engine::Vec2& from) {
    // Shared by all colours of this call, so that at most one soul starts the score animation,
    // however many colours were erased.
    bool triggered = false;
    for (int colour = 0; colour < 5; ++colour) {
        if (chain().getErasePeaceCount()[colour] > 0) moveSoulToCharacter(from, colour, &triggered);
    }
    // Fallback for a mission battle in which no soul took over the score animation, for instance
    // because no prince has an erased colour. It starts here at once, and only for the first
    // record that matches the step.
    if (!isPuzzleMissionBattle() || triggered) return;
    const int step =
        (getDebugParam() ? getDebugParam() : DebugParam::getInstance())->getUpper("MissionSoreMoveToChain");
    for (const QuestPanelEraseData& record : chain().getPanelEraseDataList()) {
        if (isScoreStep(record.chainCount, step)) {
            mission().runScoreAddSkillPeaceAnimation(record.eraseTurn, nullptr);
            return;
        }
    }
}

void QuestBattleSoul::moveSoulToCharacter(const engine::Vec2& from, int colour, bool* triggered) {
    const bool missionBattle = isPuzzleMissionBattle();
    const int attr = board().peaceColorTypeToQuestAttr(colour);
    std::vector<QuestPlayer*> princes;
    for (QuestPlayer* p : getPlayerList())
        if (p && p->getPlayerAttr() == attr) princes.push_back(p);
    // Counts down to find the last prince of this colour: with three princes the loop sees 2, 1,
    // 0. In other battles it starts at 0 and goes negative, which is harmless because the test
    // below also asks for a mission battle.
    int remaining = missionBattle ? static_cast<int>(princes.size()) : 0;
    for (QuestPlayer* prince : princes) {
        --remaining;
        // Stays at the origin when the prince has no meter in the scene; otherwise it is the
        // meter's position in world coordinates.
        engine::Vec2 target = engine::Vec2::ZERO;
        if (QuestSkillPeace* meter = prince->getSkillMeterNode())
            if (meter->getParent()) target = meter->getParent()->convertToWorldSpace(meter->getPosition());
        if (engine::ParticleSystem* soul = takeParticle(0)) {
            soul->setPosition(from);
            soul->setBlendFunc(engine::BlendFunc::ADDITIVE);
            // Pooled systems come back with the tag 0 of their last arrival, so it must be set
            // again or this arrival would be skipped.
            soul->setTag(kSoulTag);
            soul->setUserData(prince);
            screenLayer()->addChild(soul, QuestBattleBoard::kEffectZOrder);
            // The flight outlasts this call, so the closure holds the prince by a counted
            // reference.
            engine::RefPtr<QuestPlayer> keep(prince);
            // Reached from two sides, the end of the flight and the soul's exit from the scene;
            // whichever comes first does the work. The exit path means a soul taken off early
            // still updates its prince's gauge.
            auto arrive = [this, soul, keep] {
                if (soul->getTag() == 0) return;
                keep->applyDispSkillRatio(false);
                if (!keep->hasSkillTargetKind(kNoPausePose)) {
                    // A prince in its attack motion is not interrupted, but its attack points
                    // still pop up.
                    if (keep->getCurrentMotion() != QuestPlayer::kMotionAttack) keep->doPauseMotion();
                    attack().popQuestPlayerAttackPoint(keep.get());
                }
                soul->setTag(0);
            };
            std::function<void()> step2 = arrive;
            // The last prince of a colour takes the score animation if no earlier colour has. The
            // flag is set when the flight is planned, not when it lands, so moveSoul sees it as
            // soon as this returns.
            if (remaining < 1 && triggered && !*triggered && missionBattle) {
                // Only a mission battle's last soul reads the step.
                const int step = (getDebugParam() ? getDebugParam() : DebugParam::getInstance())
                                     ->getUpper("MissionSoreMoveToChain");
                for (const QuestPanelEraseData& record : chain().getPanelEraseDataList()) {
                    if (!isScoreStep(record.chainCount, step)) continue;
                    const int turn = record.eraseTurn;
                    // The turn is copied out of the record, because the erase list may have
                    // changed by the time the soul lands.
                    step2 = [this, arrive, turn] {
                        arrive();
                        mission().runScoreAddSkillPeaceAnimation(turn, nullptr);
                    };
                    *triggered = true;
                    break;
                }
            }
            soul->setOnExitCallback(arrive);
            // Flies, reports the arrival, then waits one particle duration so that the emitted
            // particles can fade before the system goes back to the pool. A negative duration
            // counts as no wait.
            soul->runAction(engine::Sequence::create(
                engine::EaseSineOut::create(engine::MoveTo::create(kSoulFlight, target)),
                engine::CallFunc::create(std::move(step2)),
                engine::DelayTime::create(std::max(0.f, soul->getDuration())),
                engine::CallFunc::create([this, soul] {
                    // Removal can drop the last reference, and the soul is still used on the next
                    // lines. Cleanup is off because this runs from the soul's own action.
                    engine::RefPtr<engine::ParticleSystem> hold(soul);
                    soul->removeFromParentAndCleanup(false);
                    removeParticle(soul);
                })));
        }
        // The trail is only for show: it flies the same path with no arrival and no exit handler.
        if (engine::ParticleSystem* trail = takeParticle(1)) {
            trail->setPosition(from);
            trail->setBlendFunc(engine::BlendFunc::ADDITIVE);
            screenLayer()->addChild(trail, QuestBattleBoard::kEffectZOrder);
            trail->runAction(engine::Sequence::create(
                engine::EaseSineOut::create(engine::MoveTo::create(kSoulFlight, target)),
                engine::DelayTime::create(std::max(0.f, trail->getDuration())),
                engine::CallFunc::create([this, trail] {
                    engine::RefPtr<engine::ParticleSystem> hold(trail);
                    trail->removeFromParentAndCleanup(false);
                    removeParticle(trail);
                })));
        }
    }
}

// Hands out a pooled system that has stopped emitting, with its old state cleared. Kind 0 is the
// soul and 1 the trail. If all are busy, a new one joins the pool and the second pass picks it up
// through the same reset.
engine::ParticleSystem* QuestBattleSoul::takeParticle(int kind) {
    if (kind < 0 || kind > 1) return nullptr;
    std::vector<engine::ParticleSystem*>& pool = boardFx().editParticlePool(kind);
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (engine::ParticleSystem* system : pool) {
            if (system->isActive()) continue;
            // Detached before the handlers are cleared, so an arrival still owed from the earlier
            // flight can run through the exit handler.
            system->removeFromParentAndCleanup(false);
            system->setUserData(nullptr);
            system->setOnExitCallback(nullptr);
            // A system stops emitting before its flight's action ends. Taken again in that
            // time, the old action would take the new soul off the battle and clear its
            // handlers, and its prince would never get the arrival.
            system->stopAllActions();
            system->resetSystem();
            return system;
        }
        engine::ParticleSystem* fresh = boardFx().generateParticleAt(kind);
        if (!fresh) return nullptr;
        pool.push_back(fresh);
    }
    return nullptr;
}

// Returns a system to the pool: it is only stopped, not deleted, and takeParticle finds it again
// once it is inactive. Clearing the handler also lets go of the prince it held.
void QuestBattleSoul::removeParticle(engine::ParticleSystem* particle) {
    if (!particle) return;
    particle->setUserData(nullptr);
    particle->setOnExitCallback(nullptr);
    particle->stopSystem();
}

// --- recovery points of a chain ---

int QuestBattleSoul::getPopRecoveryPointValue(int chainCount, bool* show) {
    const std::vector<QuestPlayer*> princes = getPlayerList();
    const float cc = getConfig() ? getConfig()->chainCoefficient(chainCount) : 1.0f;
    const int rate = hpPercent(getPlayerHpRate());
    // The skill-based recovery is not added by itself; it serves as the base from which the status
    // tables work out their heart share below.
    const int party = QuestBattleCalculator::Recovery::calcPartyRecoveryPointWithSkill(princes, rate);
    const int heart = QuestBattleCalculator::Recovery::calcHeartPieceRecovery(
        princes, chain().getRecoveryPeaceCounter(), rate);
    const ConfigPeaceSkillStatus* statuses = getConfig() ? &getConfig()->configPeaceSkillStatus : nullptr;
    if (isPuzzleMissionBattle()) {
        static const std::vector<int> kNone[ConfigPeaceSkillStatus::kColorListCount];
        const std::vector<int>* lists = kNone;
        // There is no break, so the last record of the current erase turn wins. Without one, the
        // empty lists stand in and calcValue still gets a full array.
        for (const QuestPanelEraseData& record : chain().getPanelEraseDataList())
            if (record.eraseTurn == chain().getPanelEraseTurn()) lists = record.erasedIds;
        // The cards' and tables' figures are summed and cut within an int.
        const int e = saturate::add(
            heart, statuses ? statuses->calcValue(party, lists, ConfigPeaceSkillStatus::Heart) : 0);
        const float missionRate = (getDebugParam() ? getDebugParam() : DebugParam::getInstance())
                                      ->getAsFloat("MissionRecoveryRate");
        // With a chain coefficient of 1.5, a sum of 200 and a mission rate of 0.5, this gives 1.5
        // * 100 * 10 = 1500. Poison plays no part in a mission battle.
        const int result = saturate::clamp<int>(cc * (static_cast<float>(e) * missionRate) * 10.0f);
        if (show) *show = result > 0;
        // Cleared only after the heart recovery above has read it, so a second call for the same
        // chain finds no heart pieces.
        chain().setRecoveryPeaceCounter(0);
        return result;
    }
    const int plus =
        statuses ? statuses->calcValue(party, chain().getErasedPeaceIdList(), ConfigPeaceSkillStatus::Heart)
                 : 0;
    const int total = getConfig() ? getConfig()->getTotalPlayerHP() : 0;
    // Poison is measured against the party's total HP, while the heart share above is measured
    // against its recovery.
    const int minus =
        statuses ? statuses->calcValue(total, chain().getErasedPeaceIdList(), ConfigPeaceSkillStatus::Poison)
                 : 0;
    const int u = saturate::sub(saturate::add(plus, heart), minus);
    // Shown whenever any part is present, even if recovery and poison cancel out to 0.
    if (show) *show = plus > 0 || minus > 0 || heart > 0;
    // The chain raises only a net gain. With 150 gained, 30 of poison and a coefficient of 1.5,
    // the result is 180; with 200 of poison it is -50 at any chain length.
    return u < 1 ? u : saturate::clamp<int>(cc * static_cast<float>(u));
}

void QuestBattleSoul::popRecoveryPointToFade(int value) {
    popRecoveryPointToFade(display().recoveryPointPart(false), display().recoveryPointValue(false), value);
}

void QuestBattleSoul::popRecoveryPointByTurnToFade(int value) {
    popRecoveryPointToFade(display().recoveryPointPart(true), display().recoveryPointValue(true), value);
}

// Both arguments refer to the display's own fields, for the chain's figure or the turn's. The
// slot's address is kept until the animation ends, so the field must live that long.
void QuestBattleSoul::popRecoveryPointToFade(PartsBase*& part, int& valueRef, int value) {
    PartsBase** slot = &part;
    if (part) {
        auto* first = dynamic_cast<engine::Label*>(part->getObject("_txtNumber1"));
        auto* second = dynamic_cast<engine::Label*>(part->getObject("_txtNumber2"));
        if (first && second) {
            first->stopAllActions();
            second->stopAllActions();
        }
    }
    const std::string text = signedValue(value);
    if (part) {
        part->setText("_txtNumber1", text);
        part->setText("_txtNumber2", text);
    }
    // Stored even without a part, and before the HP bar's prediction is refreshed at the end.
    valueRef = value;
    if (part) {
        PartsBase* shown = part;
        char key[48];
        // The part's address makes the key unique, so two parts fading at once do not cancel each
        // other's schedule.
        std::snprintf(key, sizeof key, "popRecoveryPointToFade_%p", static_cast<void*>(shown));
        const std::string scheduleKey = key;
        shown->setAnimCallback([slot, shown](const char*) {
            engine::RefPtr<PartsBase> keep(shown);
            // The slot is emptied only if it still holds this part; a newer one put there
            // meanwhile must stay.
            if (*slot == shown) *slot = nullptr;
            shown->removeFromParent();
        });
        shown->runAnimationsForSequenceNamed("Default Timeline", 0);
        // Interval 0 writes the text again every frame while the timeline plays. The closure holds
        // a bare pointer, so the exit handler below has to unschedule it before the part goes
        // away.
        shown->schedule(
            [shown, text](float) {
                shown->setText("_txtNumber1", text);
                shown->setText("_txtNumber2", text);
            },
            0, scheduleKey);
        shown->setOnExitCallback([shown, scheduleKey] { shown->unschedule(scheduleKey); });
    }
    display().updatePlayerHPBarMeterRecoveryPred();
}

// --- the party's HP ---

void QuestBattleSoul::setPlayerHPLevel(float hp) {
    if (hp == _playerHP) return;
    const float old = _playerHP;
    _playerHP = hp;
    display().updatePlayerHP(hp - old);
}

void QuestBattleSoul::applyRecoveryToPlayerHP(float amount) {
    if (amount == 0) return;
    // At 900 of 1000 HP, a recovery of 300 stops at 1000 and the display is told +100.
    setPlayerHPLevel(std::min(_playerHP + amount, _playerHPMax));
}

void QuestBattleSoul::updatePlayerHPMax(float change) {
    // Taken before the maximum is overwritten, as it is the share of HP to carry over; the test
    // avoids dividing by zero.
    const float rate = _playerHPMax == 0 ? 0.0f : _playerHP / _playerHPMax;
    const float old = _playerHP;
    _playerHPMax = static_cast<float>(getPlayerTotalHP());
    // From 500 of 1000, a new maximum of 2000 gives 1000 and one of 800 gives 400. From 900 of
    // 1000, a maximum of 800 gives the full 800, since HP above the new maximum is cut to it, not
    // scaled.
    _playerHP = old > _playerHPMax ? _playerHPMax : rate * _playerHPMax;
    display().updatePlayerHP(change);
}

int QuestBattleSoul::getPlayerTotalHP() const {
    int total = 0;
    for (QuestPlayer* p : getPlayerList())
        if (p) saturate::addTo(total, p->getHPMaxValue());
    return total;
}

// --- recovery of the party ---

void QuestBattleSoul::execRecoveryToPlayerHP(float amount, Done done) {
    // Without the HP bar nothing is recovered or recorded, but done still runs so that the battle
    // goes on.
    if (!_playerHPBarBody) {
        if (done) done();
        return;
    }
    if (isPuzzleMissionBattle()) {
        execRecoveryToScore(amount, std::move(done));
        return;
    }
    applyRecoveryToPlayerHP(amount);
    DispUtils::PartsLoadUI(_playerHPBarBody.get(), kGaugeGlow, nullptr);
    const engine::Vec2 middle = stageboss().getPlayerMiddlePoint();
    // The burst's end carries done; the glow on the bar, the sound, the voice and the number run
    // beside it and are not waited for.
    if (PartsBase* burst = DispUtils::PartsLoadUI(screenLayer(), kRecoveryBurst, [done](PartsBase*) {
            if (done) done();
        }))
        burst->setPosition(middle);
    PelmoraSoundManager::getInstance()->playSE(kRecoverySound, false, 0);
    playRandomPlayerVoice(CardVoiceType(kRecoveryVoice));
    // Recovery figures come from the party's cards and the rate tables: cut and summed
    // within their fields' range.
    effects().showNumTextInfo(saturate::clamp<int>(amount), middle, kRecoveryDigits, 0, 0, nullptr);
    // Records the full amount, including what the maximum cut off: a recovery of 300 that raised
    // HP by only 100 still adds 300.
    if (getConfig())
        getConfig()->setRecoveryPoint(
            saturate::add(getConfig()->getRecoveryPoint(), saturate::clamp<std::int64_t>(amount)));
}

// In a mission battle recovery becomes score and the party's HP stays as it is. Here done waits
// for the number text, not for the burst.
void QuestBattleSoul::execRecoveryToScore(float amount, Done done) {
    const engine::Vec2 middle = stageboss().getPlayerMiddlePoint();
    if (PartsBase* burst = DispUtils::PartsLoadUI(screenLayer(), kRecoveryBurst, nullptr))
        burst->setPosition(middle);
    PelmoraSoundManager::getInstance()->playSE(kRecoverySound, false, 0);
    playRandomPlayerVoice(CardVoiceType(kRecoveryVoice));
    const float cc = getConfig() ? getConfig()->chainCoefficient(chain().getChainCounter()) : 1.0f;
    const float rate =
        (getDebugParam() ? getDebugParam() : DebugParam::getInstance())->getAsFloat("MissionRecoveryRate");
    // A coefficient of 1.2, a rate of 0.5 and an amount of 100 give 600 points. The score gets
    // them as a 64-bit figure, while the number on screen is cut to int.
    const float points = cc * (rate * amount) * 10.0f;
    const std::int64_t added = saturate::clamp<std::int64_t>(points);
    if (getConfig()) getConfig()->setRecoveryPoint(saturate::add(getConfig()->getRecoveryPoint(), added));
    effects().showNumTextInfo(saturate::clamp<int>(points), middle, kRecoveryDigits, 0, 0,
                              [this, added, done] {
                                  gauges().setNumScoreWithAnim(gauges().getScore(), added, 0.5f, true);
                                  if (done) done();
                              });
}

// The view event is posted on every path, at once when there is nothing to recover and otherwise
// after the recovery, so whoever waits for it can continue. The first stage, counter 0, never
// recovers.
void QuestBattleSoul::beginRecoveryByStage() {
    if (getStageCounter() < 1 || !getConfig() || !getConfig()->isRecoveryByStage()) {
        postViewEvent("RecoveryByStage");
        return;
    }
    const float amount = static_cast<float>(getConfig()->correctRecoveryPointByStage(getPlayerTotalHP()));
    execRecoveryToPlayerHP(amount, [this] { postViewEvent("RecoveryByStage"); });
}

bool QuestBattleSoul::isRecoveryByTurn() const {
    for (QuestPlayer* p : getPlayerList())
        if (p && p->getSkillValueByTargetKind(kGaugeByTurn) != 0) return true;
    return false;
}

// Adds each prince's per-turn value to its skill gauge and plays one effect per visible meter. A
// prince without a meter in the scene still gets the value, only no effect.
void QuestBattleSoul::execRecoveryByTurn(Done done) {
    PartsBase* last = nullptr;
    for (QuestPlayer* p : getPlayerList()) {
        const int v = p ? p->getSkillValueByTargetKind(kGaugeByTurn) : 0;
        if (v == 0) continue;
        p->setSkillValue(p->getSkillValue() + static_cast<float>(v));
        p->applyDispSkillRatio(false);
        QuestSkillPeace* meter = p->getSkillMeterNode();
        if (!meter || !meter->getParent()) continue;
        const std::string path = questeffect::file(p->getSkillGageByTurnEffectId());
        if (PartsBase* effect = DispUtils::PartsLoadUI(screenLayer(), path.c_str(), nullptr)) {
            effect->setPosition(meter->getParent()->convertToWorldSpace(meter->getPosition()));
            // Overwritten by each later effect, so done hangs on the last one loaded, in list
            // order.
            last = effect;
        }
    }
    // No effect could be shown, so no animation would ever report an end and done has to run here.
    if (!last) {
        if (done) done();
        return;
    }
    last->setAnimCallback([last, done](const char*) {
        // Holds the part while done runs, since that may clear the layer it sits on before
        // PartsRemove gets to it.
        engine::RefPtr<PartsBase> keep(last);
        if (done) done();
        DispUtils::PartsRemove(last);
    });
}

QuestBattleSoul::~QuestBattleSoul() = default;
