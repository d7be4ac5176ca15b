// Hits both ways: an enemy's hit or rush on the party's shared HP, and a hit on an enemy
// with its effects, number, score and knock-back.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
// The longest an enemy's animation may hold the turn before it goes on without it.
constexpr float kUnitActionTimeout = 3.0f;
// The HP-hold rule: its effect, and the rate that turns it off for the rest of the battle.
constexpr int kHpHoldEffect = 42;
constexpr int kHpHoldOff = 999;
// The party's guard against a hit: the guard effect of this skill type, by the hit's attribute.
constexpr int kGuardSkillType = 101;
constexpr int kNormalAttackKind = 5;
constexpr int kVoiceDamage = 10;
constexpr float kNumberRise = 50.0f;
constexpr int kSheetZOrder = 33;
constexpr int kSheetTag = 2;
constexpr const char* kCriticalMark = "pelmora/images/quest/q103_critical.png";
constexpr const char* kEventPoint = "ccbi/parts/quest/animationText/QuestEventPoint";

void playCue(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// damage × hits without overflowing the number shown.
int totalOf(int damage, int hits) {
    const std::int64_t total = static_cast<std::int64_t>(damage) * std::max(hits, 0);
    return static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

// A uniform fraction in [-1, 1).
float signedUnit() {
    return static_cast<float>(engine::random::rand()) / (static_cast<float>(RAND_MAX) + 1.0f) * 2.0f - 1.0f;
}
} // namespace

// ---- an enemy's hit on the party ----

void QuestBattleAttack::execMonsterAttack(QuestMonster* attacker, float delay, int damage, int effectKind,
                                          bool partyWide, std::function<bool()> done, Done partyDefeated) {
    execMonsterAttackAttr(attacker, attacker ? attacker->getAttr() : 0, delay, damage, effectKind, partyWide,
                          1, std::move(done), std::move(partyDefeated));
}

void QuestBattleAttack::execMonsterAttackAttr(QuestMonster* attacker, int attribute, float delay, int damage,
                                              int effectKind, bool partyWide, int hitCount,
                                              std::function<bool()> done, Done partyDefeated) {
    // Runs once both the end step and the attacker's animation end have come, in either order.
    auto remaining = std::make_shared<int>(attacker ? 2 : 1);
    // The attacker stays alive until both of its ends have come.
    engine::RefPtr<QuestMonster> keep(attacker);
    Done completion = [this, keep, attacker, remaining, done, partyDefeated] {
        if (--*remaining > 0) {
            auto it = _monsterAttackPending.find(attacker);
            if (it != _monsterAttackPending.end()) it->second = *remaining;
            return;
        }
        if (*remaining < 0) return;
        // An attacker no longer on the field (its views destroyed) is not touched.
        if (attacker && _monsterAttackPending.erase(attacker) > 0) {
            questparty::resetTurnCount(attacker);
            questparty::showMonsterControls(attacker, true);
        }
        if (soul().getPlayerHP() <= 0) {
            if (partyDefeated) partyDefeated();
        } else if (done) {
            done();
        }
    };
    Done hitStep = [this, attribute, damage, effectKind, partyWide, hitCount] {
        if (hitCount > 1) return; // a rush shows its hits one by one
        showMonsterHitEffects(attribute, effectKind, partyWide);
        const bool survives = checkHpHold(static_cast<float>(totalOf(damage, hitCount)));
        doDamageShakeActionPlayerAll(0.1f, survives, 0.4f, partyGuardEffectId(attribute));
        if (effectKind == kNormalAttackKind)
            playCue("12010");
        else
            skillguard().playSeWithEffectId(effectKind);
        playRandomPlayerVoice(CardVoiceType(kVoiceDamage));
    };
    Done endStep = [this, attribute, damage, effectKind, hitCount, completion] {
        if (hitCount > 1) {
            runMonsterRush(attribute, damage, effectKind, hitCount, completion);
            return;
        }
        applyMonsterHitDamage(totalOf(damage, hitCount), stageboss().getPlayerMiddlePoint());
        completion();
    };
    if (!attacker) {
        execDelay(delay, [this, hitStep, endStep] {
            hitStep();
            execDelay(0.2f, endStep);
        });
        return;
    }
    _monsterAttackPending[attacker] = 2;
    // A rush's end step takes its whole length before its completion comes.
    const float rushLength = hitCount > 1 ? static_cast<float>(hitCount) + 1.0f : 0.0f;
    // The party's middle point is in the battle view's space; the attack takes it in the world's.
    const engine::Vec2 target = screenLayer()->convertToWorldSpace(stageboss().getPlayerMiddlePoint());
    questparty::monsterAttack(screenLayer(), attacker, effectKind, delay, target, hitStep, endStep,
                              completion, delay + kUnitActionTimeout + rushLength);
}

void QuestBattleAttack::showMonsterHitEffects(int attribute, int effectKind, bool partyWide) {
    const std::string plain = questeffect::file(effectKind);
    const bool hasPlain = questeffect::exists(plain);
    if (hasPlain && partyWide) {
        if (PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), plain.c_str(), nullptr))
            part->setPosition(stageboss().getPlayerMiddlePoint());
        return;
    }
    const std::string byAttr = questeffect::file(effectKind, attribute);
    const std::string file = hasPlain ? plain : (questeffect::exists(byAttr) ? byAttr : std::string());
    for (QuestPlayer* prince : getPlayerList()) {
        if (!prince) continue;
        if (engine::Sprite* sheet = EffectObject::getEffectSprite(effectKind, 0)) {
            engine::Node* parent =
                prince->getParent() ? prince->getParent() : static_cast<engine::Node*>(screenLayer());
            sheet->setPosition(prince->getPosition() + engine::Vec2(0, 65));
            parent->addChild(sheet, kSheetZOrder, kSheetTag);
            std::vector<engine::FiniteTimeAction*> steps;
            if (engine::Animate* frames = EffectObject::getSpriteSheetEffect(effectKind))
                steps.push_back(frames);
            steps.push_back(engine::RemoveSelf::create());
            sheet->runAction(engine::Sequence::create(steps));
            continue;
        }
        if (file.empty()) continue;
        if (PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), file.c_str(), nullptr))
            part->setPosition(prince->getBodyPosition());
    }
}

bool QuestBattleAttack::checkHpHold(float damage) {
    const bool fatal = soul().getPlayerHP() - damage <= 0;
    // A full enough party survives one fatal hit once per battle.
    const float rate = soul().getPlayerHPMax() > 0 ? soul().getPlayerHP() / soul().getPlayerHPMax() : 0;
    if (fatal && getConfig() && rate * 100 >= static_cast<float>(getConfig()->getHPHoldRate()))
        _hpHoldActive = true;
    return _hpHoldActive || ConfigQuest::getInstance()->isNoDamage || !fatal;
}

void QuestBattleAttack::applyMonsterHitDamage(int damage, const engine::Vec2& numberAt) {
    if (_hpHoldActive) {
        enemySkills().playQuestEffect(soul().playerHPBarBody(), kHpHoldEffect, engine::Vec2::ZERO, nullptr);
        soul().setPlayerHPLevel(1);
        _hpHoldActive = false;
        if (getConfig()) getConfig()->setHPHoldRate(kHpHoldOff);
        playCue("12027");
    } else {
        applyDamageToPlayerHP(damage);
    }
    display().showTotalDamageNumText(damage, numberAt + engine::Vec2(0, kNumberRise), 0);
}

void QuestBattleAttack::runMonsterRush(int attribute, int damage, int effectKind, int hitCount,
                                       Done completion) {
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    // Raised to 0: a negative interval would start the hits before the rush and give their
    // shake a negative duration.
    const float interval = table ? std::max(0.0f, table->getAsFloat("SkillRushDiff")) : 0.1f;
    const float range = table ? table->getAsFloat("SkillRushRange") : 0.0f;
    const float shake = interval * (table ? table->getAsFloat("SkillRushShakeD") : 0.0f) + 0.4f;
    for (int i = 0; i < hitCount; ++i) {
        const engine::Vec2 offset(range * signedUnit(), range * signedUnit());
        execDelay(static_cast<float>(i) * interval, [this, attribute, damage, effectKind, offset, shake] {
            const bool survives = checkHpHold(static_cast<float>(damage));
            doDamageShakeActionPlayerAll(0.1f, survives, shake, partyGuardEffectId(attribute));
            const engine::Vec2 at = stageboss().getPlayerMiddlePoint() + offset;
            const std::string byAttr = questeffect::file(effectKind, attribute);
            const std::string plain = questeffect::file(effectKind);
            const std::string file =
                questeffect::exists(byAttr) ? byAttr : (questeffect::exists(plain) ? plain : std::string());
            if (!file.empty())
                if (PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), file.c_str(), nullptr))
                    part->setPosition(at);
            skillguard().playSeWithEffectId(effectKind);
            applyMonsterHitDamage(damage, at);
        });
    }
    execDelay(static_cast<float>(hitCount) * interval, std::move(completion));
    playRandomPlayerVoice(CardVoiceType(kVoiceDamage));
}

int QuestBattleAttack::partyGuardEffectId(int attribute) const {
    if (!memberLogic() || !memberLogic()->getSkillEffectLogicManager()) return 0;
    SkillEffectLogicSubKey key;
    key.setAttribute(attribute);
    return memberLogic()->getSkillEffectLogicManager()->getEffectId(kGuardSkillType, &key);
}

void QuestBattleAttack::attackToCharacterExec(QuestMonster* monster, float delay, std::function<bool()> done,
                                              Done partyDefeated) {
    execMonsterAttack(monster, delay,
                      QuestBattleCalculator::Damage::calcDamageFromMonster(partyMembers(), monster),
                      kNormalAttackKind, false, std::move(done), std::move(partyDefeated));
}

void QuestBattleAttack::doDamageShakeActionPlayerAll(float delay, bool survives, float duration,
                                                     int effectId) {
    for (QuestPlayer* player : getPlayerList()) {
        if (!player) continue;
        player->doDamageShakeAction(delay, survives, duration);
        if (effectId > 0)
            enemySkills().playQuestEffect(screenLayer(), effectId, player->getBodyPosition(), nullptr);
    }
    if (effectId > 0) skillguard().playSeWithEffectId(effectId);
}

void QuestBattleAttack::applyDamageToPlayerHP(float damage) {
    if (damage == 0 || ConfigQuest::getInstance()->isNoDamage) return;
    float hp = std::max(0.0f, soul().getPlayerHP() - damage);
    // A negative damage heals; setPlayerHPLevel does not cap, so it stops at the maximum
    // (HP above its maximum would be a wrong gauge and a wrong share after a new maximum).
    if (damage < 0) hp = std::min(hp, std::max(soul().getPlayerHP(), soul().getPlayerHPMax()));
    soul().setPlayerHPLevel(hp);
}

// ---- a hit on an enemy ----

// The older form the mission attack uses: its index steps the number up; no extra effects.
void QuestBattleAttack::doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker,
                                           const engine::Vec2& point, int damage, bool critical,
                                           int attackIndex, int) {
    doKnockBackMonster(monster, attacker, point + engine::Vec2(0, static_cast<float>(attackIndex)), damage,
                       critical, 0, 0, true);
}

void QuestBattleAttack::doKnockBackMonster(QuestMonster* monster, QuestPlayer* prince,
                                           const engine::Vec2& offset, int damage, bool critical,
                                           int ignoreDefenceEffect, int cutEffect, bool voiceOnce) {
    doKnockBackMonsterWithCallback(monster, prince ? prince->getAttackEffectId() : 0, ignoreDefenceEffect,
                                   cutEffect, prince ? prince->getPlayerAttr() : 0, offset, damage, critical,
                                   true, nullptr, voiceOnce);
}

void QuestBattleAttack::doKnockBackMonsterWithCallback(QuestMonster* monster, int attackEffect,
                                                       int ignoreDefenceEffect, int cutEffect, int attribute,
                                                       const engine::Vec2& offset, int damage, bool critical,
                                                       bool showNumber, Done done, bool voiceOnce) {
    // The enemy the ring emptied in score attack waits for the princes: their hits score, and the
    // first books its defeat (drops, gold, points) and plays its death. Without this it was never booked.
    const bool ringFinish = monster && monster == _ringFinishedMonster && monster->getHPValue() <= 0;
    if (!monster) {
        if (done) done();
        return;
    }
    // A later prince's hit on an enemy the wave has already finished still shows and scores.
    const bool finished = !questparty::isAlive(monster) && !ringFinish;
    const engine::Vec2 base = monster->getMonsterPos();
    if (attackEffect != 0) {
        if (PartsBase* part = display().showPlayerAttackEffect(attackEffect, attribute)) {
            part->setPosition(base);
            part->setAnimCallback([part](const char*) { DispUtils::PartsRemove(part); });
            DispUtils::PartsRunSequenceNamed(part, "");
        }
        skillguard().playSeWithEffectId(attackEffect);
    }
    for (int effect : {ignoreDefenceEffect, cutEffect}) {
        if (effect == 0) continue;
        enemySkills().playQuestEffect(screenLayer(), effect, base, nullptr);
        skillguard().playSeWithEffectId(effect);
    }
    if (monster->isFrontEffectVisible()) {
        monster->setFrontEffectVisible(false);
        monster->setFrontEffectVisibleDelay(true, 0.5f);
    }
    const engine::Vec2 numberAt = base + offset;
    const DamageDispType type = countDamageDispType(attribute, monster);
    if (showNumber && getConfig()) {
        if (getConfig()->isScoreMode()) {
            gauges().setNumScoreWithAnim(gauges().getScore(), getConfig()->calcScoreByDamage(damage), 0.5f,
                                         true);
        } else if (getConfig()->isScoreAttack && !getConfig()->isContinued) {
            const int points = ScoreAttackLogic::calcScore(damage, monster->getHPValue());
            gauges().setNumScoreWithScoreAttackAnim(gauges().getScore(), points);
            getConfig()->addScoreAttackDamage(damage, points);
        }
    }
    if (showNumber) showDamageNumText(damage, numberAt, type, attribute);
    if (critical) {
        const engine::Vec2 jitter(static_cast<float>(engine::random::rand() % 20 - 10),
                                  static_cast<float>(engine::random::rand() % 20 - 10));
        engine::Vec2 at = base + jitter;
        executeCommand(QuestBattleIds::COMMAND_CRITICAL, &at);
    }
    saturate::addTo(_monsterDamageSum, damage);
    bool defeated = questparty::damageMonster(monster, damage);
    if (ringFinish) {
        defeated = !_ringFinishBooked;
        _ringFinishBooked = true;
    }
    if (finished) {
        // No knock-back on a finished enemy: the knock-back stops every action of its figure,
        // the death animation's fade and end with them, so the fallen enemy would stand there
        // in its waiting motion, and its done would come only from the time-out.
        if (done) done();
    } else if (defeated) {
        // The defeat is booked when the hit lands (see onDefeatMonster); its knock-back and death follow.
        onDefeatMonster(monster, done);
    } else {
        questparty::monsterKnockBack(screenLayer(), monster, done, kUnitActionTimeout);
    }
    if (!_damageVoicedMonsters.count(monster)) {
        display().playMonsterVoice(monster, static_cast<CardVoiceType>(kVoiceDamage));
        if (voiceOnce) _damageVoicedMonsters.insert(monster);
    }
}

void QuestBattleAttack::showCriticalMark(const engine::Vec2& position) {
    engine::Sprite* first = engine::Sprite::create(kCriticalMark);
    engine::Sprite* second = engine::Sprite::create(kCriticalMark);
    if (!first || !second) return;
    const float left = position.x - first->getContentSize().width / 2;
    const engine::Vec2 at(position.x + (left < 0 ? -left : 0), position.y);
    first->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    first->setPosition(at);
    first->setScale(0.1f);
    screenLayer()->addChild(first, kSheetZOrder);
    first->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, 1.0f)), engine::DelayTime::create(0.8f),
        engine::FadeOut::create(0.1f), engine::RemoveSelf::create(), nullptr));
    second->setPosition(at);
    second->setVisible(false);
    screenLayer()->addChild(second, kSheetZOrder);
    second->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.01f), engine::Show::create(),
        engine::Spawn::create(engine::FadeOut::create(0.6f),
                              engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.6f, 1.2f)),
                              nullptr),
        engine::RemoveSelf::create(), nullptr));
}

void QuestBattleAttack::forgetMonsterAttacks() {
    _ringAttackedMonster = nullptr;
    _monsterAttackPending.clear();
}

void QuestBattleAttack::onDefeatMonster(QuestMonster* monster, Done done) {
    if (!monster) {
        if (done) done();
        return;
    }
    const engine::Vec2 position = monster->getMonsterPos();
    const engine::Vec2 bottom = monster->getBottomPos();
    // Called when the felling hit lands, not after its knock-back: the party's hits carry no
    // done, so the stage's clear may start before the knock-back ends, and a box made after it
    // would never be collected (its items lost). Box, gold and points are booked before the
    // knock-back starts, as a chain without figures ends at once; the death waits for it.
    const int items = questparty::itemsOf(monster);
    if (items > 0) {
        // A box that cannot be made leaves no record: the items were not shown as collected.
        if (const ConfigMonster* config = monster->getConfig())
            boardFx().createItemDrop(config->_boxImgType, bottom + engine::Vec2(0, 20), items,
                                     config->_dropObjType, config->_dropObjId,
                                     static_cast<int>(config->_dropObjCount));
    }
    const int gold = questparty::goldOf(monster);
    if (gold > 0) {
        saturate::addTo(_goldCounter, gold);
        boardFx().createLWFNode(position + engine::Vec2(0, 60 * board().getBoardScale()), gold);
    }
    const int points = monster->getRankingPoint();
    if (points > 0 && getConfig()) {
        getConfig()->addRankingPointBase(points);
        display().setNumScoreString(getConfig()->getRankingPointBase());
        if (PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), kEventPoint, nullptr)) {
            part->setPosition(position);
            part->setText("_txtPoint", std::to_string(points));
        }
    }
    // The targets move on now: a dead enemy kept as the target would take the turn's damage
    // meant for the living and mislead the skills that read the target.
    units().resetTargetMonsterList();
    display().updateTargetMonsterEnabled();
    questparty::monsterKnockBack(
        screenLayer(), monster,
        [this, monster, done] {
            questparty::monsterDefeated(screenLayer(), monster, done, kUnitActionTimeout);
        },
        kUnitActionTimeout);
}

// ---- the ring attack ----

namespace {
constexpr const char* kRingCutIn = "ccbi/parts/quest/juelEffects/BigJuel_inori";
constexpr int kRingSlots = 6;
constexpr int kNoAttribute = 9999;
constexpr int kDamageLimitEffect = 614;
constexpr int kVoiceRing = 17;

std::string slotOf(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
} // namespace

void QuestBattleAttack::attackRingAction(Done done) {
    engine::Node* ring = boardFx().takeRingPeaceNode();
    if (!ring) {
        if (done) done();
        return;
    }
    const int z = ring->getLocalZOrder();
    ring->removeFromParent();
    _ringSequenceRunning = true;
    _ringDamagePending = true;
    auto finish = [this, done] {
        if (!_ringSequenceRunning) return;
        _ringSequenceRunning = false;
        if (done) done();
    };
    const std::vector<QuestPlayer*> party = getPlayerList();
    PartsBase* part = nullptr;
    if (isShowSkillCutIn()) {
        char sequence[16];
        std::snprintf(sequence, sizeof sequence, "start%lu", static_cast<unsigned long>(party.size()));
        // A cut-in that ends before its damage beat (a layout without it) still deals the damage.
        part = DispUtils::PartsLoadUI(screenLayer(), kRingCutIn, sequence, [this, finish](PartsBase* shown) {
            // A layout that cannot be read answers at once with no part: the road below without
            // the cut-in deals the damage and waits its 2 s, which an answer here would cut short.
            if (!shown) return;
            dealRingDamage();
            finish();
        });
    }
    if (!part) {
        // Without the cut-in (or its layout) the damage comes at once.
        dealRingDamage();
        execDelay(2.0f, finish);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    part->setLocalZOrder(z + 1);
    part->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    for (int n = 1; n <= kRingSlots; ++n) {
        if (n > static_cast<int>(party.size()) || !party[n - 1]) {
            part->setNodeVisible(slotOf("_charaSlot%d", n), false);
            continue;
        }
        QuestPlayer* prince = party[n - 1];
        const ConfigPlayer* config = prince->getConfig();
        const std::int64_t card =
            config && config->isTwinkleAvatar ? prince->getCardId() : prince->getDispCardId();
        part->convertMaskNode(slotOf("_maskArea%d", n).c_str(), slotOf("_maskNode%d", n).c_str(), 0.01f);
        part->setImg(slotOf("_charaImg%d", n), PelmoraResourceUtil::getCardImagePath(card, 0));
    }
    auto beat = std::make_shared<int>(0);
    part->setCallFuncCcb([this, beat](engine::Node*, PartsBase*) {
        switch (++*beat) {
        case 1:
            dealRingDamage();
            break;
        case 2:
            playRandomPlayerVoice(CardVoiceType(kVoiceRing));
            break;
        case 3:
            playCue("13037");
            break;
        default:
            break;
        }
    });
    // A tap after the first 0.7 s skips the rest of the cut-in.
    auto tappable = std::make_shared<bool>(false);
    part->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f),
                                             engine::CallFunc::create([tappable] { *tappable = true; }),
                                             nullptr));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, tappable, finish, part](engine::Touch*, engine::Event*) {
        if (!*tappable) return true;
        *tappable = false;
        dealRingDamage();
        const bool running = _ringSequenceRunning;
        finish();
        if (running) DispUtils::PartsRemove(part);
        return true;
    };
    part->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, part);
}

void QuestBattleAttack::dealRingDamage() {
    if (!_ringDamagePending) return;
    _ringDamagePending = false;
    const int base = calcRingAttackDamage();
    const bool scoreAttack = getConfig() && getConfig()->isScoreAttack && !getConfig()->isContinued;
    // The list is a copy: one copy for both ends.
    const std::vector<QuestPlayer*> party = getPlayerList();
    const bool prepared = std::any_of(party.begin(), party.end(),
                                      [](const QuestPlayer* p) { return questparty::isPrepared(p); });
    std::vector<std::pair<int, int>> booked;
    for (QuestMonster* monster : std::vector<QuestMonster*>(units().getMonsterList())) {
        if (!questparty::isAlive(monster)) continue;
        int damage = monster->calcDamageCutToParam(base, kNoAttribute);
        int cutEffect = 0;
        if (damage < base)
            cutEffect = kDamageLimitEffect;
        else
            damage = base;
        display().showTotalDamageNumText(damage, monster->getMonsterPos() + engine::Vec2(0, kNumberRise), 0);
        if (scoreAttack)
            booked.emplace_back(damage, ScoreAttackLogic::calcScore(damage, monster->getHPValue()));
        saturate::addTo(_monsterDamageSum, base);
        const bool defeated = questparty::damageMonster(monster, damage);
        if (cutEffect != 0) {
            // The enemies listen for their own tag: a defeated one is gone without a trace.
            auto showMonster = [](int tag, bool visible) {
                std::pair<int, bool> data(tag, visible);
                engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                    QuestMonster::kEventMonsterShow, &data);
            };
            const int tag = monster->getTag();
            showMonster(tag, false);
            enemySkills().playQuestEffect(screenLayer(), cutEffect, monster->getMonsterPos(),
                                          [showMonster, tag] { showMonster(tag, true); });
            skillguard().playSeWithEffectId(cutEffect);
        }
        // In score attack the princes finish the last enemy, so its defeat waits for them.
        if (!_ringAttackedMonster && units().isDefeatAll() && scoreAttack && prepared) {
            _ringAttackedMonster = monster;
            questparty::monsterKnockBack(screenLayer(), monster, nullptr, kUnitActionTimeout);
            continue;
        }
        if (defeated)
            onDefeatMonster(monster, nullptr);
        else
            questparty::monsterKnockBack(screenLayer(), monster, nullptr, kUnitActionTimeout);
    }
    playCue("12033");
    for (const auto& [damage, points] : booked) {
        gauges().setNumScoreWithScoreAttackAnim(gauges().getScore(), points);
        getConfig()->addScoreAttackDamage(damage, points);
    }
}
QuestBattleAttack::~QuestBattleAttack() = default;
