/*
 * Free functions through which the battle drives its party members and enemies: they prepare
 * members and book counts from a judged chain, lay units out, work out damage, start the
 * animations and save or load unit state. The animation starters share onceWithTimeout, which
 * gives one one-shot callback both to the unit and to a delayed action on the host node, so a turn
 * goes on when an animation does not report back. prepareMembers sets the flags that
 * waitUnpreparedMembers reads and memberAttack clears. No state is kept here; it lives in the
 * units and the configuration. Null units are skipped, or answered with zero, false or an
 * immediate callback.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"

#include <algorithm>
#include <memory>
#include <set>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/logic/ConditionManager.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
// After the effect manager: the member holds one.
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
// Skill target kinds: 13 keeps the gauge from charging, 16 keeps the member out of attacks.
constexpr int kTargetNoSkillCharge = 13;
constexpr int kTargetNoAttack = 16;

// Attributes 1 to 6 become colour indexes 0 to 5 and anything else becomes 6, one past the last
// index that bookErasedPieces accepts. Attribute 3 gives 2, attribute 0 gives 6.
int colourOfAttr(int attr) {
    return attr >= 1 && attr <= 6 ? attr - 1 : 6;
}

// A callback that runs once, from the unit's animation or, failing that, from the host
// after the timeout.
std::function<void()> onceWithTimeout(engine::Node* host, float timeout, std::function<void()> done) {
    // The flag is shared by all copies of the callback, so the copy held by the unit and the copy
    // in the host's action cannot both run done.
    auto fired = std::make_shared<bool>(false);
    std::function<void()> once = [fired, done = std::move(done)] {
        // The flag is set before done is called, so a done that leads back to this callback
        // returns here instead of running twice.
        if (*fired) return;
        *fired = true;
        if (done) done();
    };
    // The time limit counts from this call, so a delay given to the animation uses up part of it.
    // Without a host there is no limit and the callback depends on the unit alone.
    if (host) {
        host->runAction(
            engine::Sequence::create(engine::DelayTime::create(timeout), engine::CallFunc::create(once)));
    }
    return once;
}
} // namespace

namespace {
// Enemies above their item boxes and shadows (3).
constexpr int kMonsterZOrder = 5;
} // namespace

namespace questparty {

std::vector<int> partyAttrs(const std::vector<QuestPlayer*>& players) {
    std::vector<int> attrs;
    for (const QuestPlayer* player : players) {
        // Null members are left out, so positions in the result need not match positions in the
        // party.
        if (player) attrs.push_back(player->getPlayerAttr());
    }
    return attrs;
}

// Compares for equality only: an attr of 0 selects members whose attribute is 0, it does not stand
// for everyone.
void waitMembersOfAttr(const std::vector<QuestPlayer*>& players, int attr) {
    for (QuestPlayer* player : players) {
        if (player && player->getPlayerAttr() == attr) player->doWaitMotion(true);
    }
}

void waitUnpreparedMembers(const std::vector<QuestPlayer*>& players) {
    for (QuestPlayer* player : players) {
        if (player && !player->isPreparedAttack()) player->doWaitMotion(true);
    }
}

void victoryMembers(const std::vector<QuestPlayer*>& players) {
    for (QuestPlayer* player : players) {
        if (player) player->doVictoryMotion();
    }
}

// bookErasedPieces appends one count per chain, so the lists have to be emptied between turns;
// otherwise new counts would line up behind the old ones.
void clearErasedCounts(const std::vector<QuestPlayer*>& players) {
    for (QuestPlayer* player : players) {
        if (player) player->peaces.clear();
    }
}

QuestPlayer* prepareMembers(const std::vector<QuestPlayer*>& players, const std::vector<int>& colourTypes,
                            int randomValue) {
    // The set drops repeated colours and sorts them: {3, 0, 3} is walked as 0, 3. The candidates
    // therefore stand in colour order and then party order, and the same randomValue picks the
    // same speaker however the colours were listed.
    const std::set<int> colours(colourTypes.begin(), colourTypes.end());
    std::vector<QuestPlayer*> newlyPrepared;
    for (int colour : colours) {
        for (QuestPlayer* player : players) {
            if (!player || colourOfAttr(player->getPlayerAttr()) != colour) continue;
            // A member kept out of attacks is neither prepared nor a candidate to speak.
            if (player->hasSkillTargetKind(kTargetNoAttack)) continue;
            player->setPreparedAttack(true);
            // A member has one colour and each colour is walked once, so this matters when the
            // same pointer stands twice in the party; it would otherwise have a double chance to
            // speak.
            const bool listed =
                std::find(newlyPrepared.begin(), newlyPrepared.end(), player) != newlyPrepared.end();
            // The voice flag decides, not the prepared flag: a member prepared by an earlier chain
            // that has not spoken yet is still a candidate.
            if (!player->isPreparedAttackVoicePlayed() && !listed) newlyPrepared.push_back(player);
        }
    }
    if (newlyPrepared.empty()) return nullptr;
    // A negative randomValue counts as 0 and the remainder keeps the index in range: 7 with three
    // candidates picks index 1. The empty list has already returned, so there is no division by
    // zero.
    QuestPlayer* speaker =
        newlyPrepared[static_cast<size_t>(std::max(0, randomValue)) % newlyPrepared.size()];
    // Marks the speaker alone; the others stay candidates for the next chain. memberAttack clears
    // the mark.
    speaker->setPreparedAttackVoicePlayed(true);
    return speaker;
}

// counts is read by colour index without a length, so it must hold at least six entries, for
// colours 0 to 5.
void bookErasedPieces(const std::vector<QuestPlayer*>& players, const int* counts, bool chargeSkill,
                      const QuestPlayer* excluded, float skillAddRate, bool scoreMode) {
    if (!counts) return;
    for (QuestPlayer* player : players) {
        if (!player) continue;
        const int colour = colourOfAttr(player->getPlayerAttr());
        if (colour > 5) continue;
        const int a = counts[colour];
        if (a <= 0) continue;
        // The count and the gauge are decided separately: a member barred from attacking can still
        // charge, and the excluded member still gets its count.
        if (!player->hasSkillTargetKind(kTargetNoAttack)) player->peaces.push_back(a);
        if (chargeSkill && !player->hasSkillTargetKind(kTargetNoSkillCharge) && player != excluded) {
            // Score mode doubles the pieces before the rate is applied, and the gain is then cut
            // to a whole number. With a rate of 1.5, three pieces add 4 (from 4.5), or 9 in score
            // mode.
            const int pieces = scoreMode ? 2 * a : a;
            player->setSkillValue(player->getSkillValue() +
                                  static_cast<float>(static_cast<int>(skillAddRate * pieces)));
        }
    }
}

// Gives one entry per id, in the order of cardIds and with repeats kept, so the two lists line up.
// An id that no member has gives 0.
std::vector<int> attrsByCardIds(const std::vector<QuestPlayer*>& players,
                                const std::vector<std::int64_t>& cardIds) {
    std::vector<int> attrs;
    for (std::int64_t id : cardIds) {
        auto it = std::find_if(players.begin(), players.end(),
                               [id](const QuestPlayer* p) { return p && p->getCardId() == id; });
        attrs.push_back(it == players.end() ? 0 : (*it)->getPlayerAttr());
    }
    return attrs;
}

std::vector<QuestPlayer*> createPartyMembers(ConfigQuestBattle* config, engine::Node* layer, float scale) {
    if (!config) return {};
    return createPartyMembers(config->getPlayerList(), layer, scale);
}

std::vector<QuestPlayer*> createPartyMembers(const std::vector<ConfigPlayer*>& players, engine::Node* layer,
                                             float scale, const std::function<void(QuestPlayer*)>& prepare) {
    std::vector<QuestPlayer*> members;
    const float width = layer ? layer->getContentSize().width : 0.f;
    // The layer is cut into equal slots, 640 wide in all when it has no width of its own, and a
    // unit stands in the middle of its slot. Four members on 640 give a step of 160 and x values
    // of 80, 240, 400 and 560.
    const float step =
        players.empty() ? 0.f : (width > 0 ? width : 640.f) / static_cast<float>(players.size());
    int index = 0;
    for (ConfigPlayer* data : players) {
        // index counts the units made, not the entries read. An entry that gives no unit leaves no
        // hole in the indexes; the unused slot ends up at the right, because step comes from the
        // full list.
        QuestPlayer* player = QuestPlayer::create(index, data);
        if (!player) continue;
        player->setupView(scale);
        const engine::Vec2 at(step * (static_cast<float>(index) + 0.5f), 0.f);
        player->setPosition(at);
        player->setBasePos(at);
        // Runs after the view and place are set and before the unit is hidden, so a visibility set
        // by prepare does not last.
        if (prepare) prepare(player);
        player->setVisible(false); // off the field until the run-in (or the resume's entry)
        if (layer) layer->addChild(player);
        members.push_back(player);
        ++index;
    }
    return members;
}

std::vector<QuestMonster*> createStageMonsters(ConfigQuestBattle* config, int stage, engine::Node* layer,
                                               float scale, bool transformAllowed, const MonsterForm& form) {
    if (!config) return {};
    return createMonsters(config, config->getMonsterList(stage), layer, scale, transformAllowed, form);
}

std::vector<QuestMonster*> createMonsters(ConfigQuestBattle* config, const std::vector<ConfigMonster*>& list,
                                          engine::Node* layer, float scale, bool transformAllowed,
                                          const MonsterForm& form) {
    std::vector<QuestMonster*> monsters;
    if (!config) return monsters;
    const float width = layer && layer->getContentSize().width > 0 ? layer->getContentSize().width : 640.f;
    const float step = list.empty() ? 0.f : width / static_cast<float>(list.size());
    int index = 0;
    for (ConfigMonster* data : list) {
        // A card id above 0 selects the small figure; null data takes the plain branch, and a null
        // result is skipped just below.
        QuestMonster* monster =
            data && data->_imageCardId > 0 ? QuestSDCharaMonster::create(data) : QuestMonster::create(data);
        if (!monster) continue;
        monster->resetData(); // a new enemy enters with its full HP
        // The form flags and the position index go in before setupView runs, so a new flag that
        // affects the view belongs here and not after it.
        monster->setLastBossLastForm(form.lastBossLastForm);
        monster->setLastBoss(form.lastBoss);
        monster->setUndefeatable(form.undefeatable);
        monster->setPartTwoBarrierLastBoss(form.partTwoBarrierLastBoss);
        monster->setPositionIndex(index);
        monster->setupView(scale, form.showRemainTurn, config->getQuestRootPartNo(),
                           data ? data->_transformationEffectFile : "", transformAllowed);
        // Hidden until it walks in.
        monster->setVisible(false);
        const engine::Vec2 at(step * (static_cast<float>(index) + 0.5f), 0.f);
        // The node carries the place; the body sits at its base position inside it, which
        // stays (0, 0): set to the place too, every reset of the body would put the figure
        // twice as far out.
        monster->setPosition(at);
        // Index 1 on stage index 2 gives 20001, which keeps stages apart while one has fewer than
        // 10000 enemies. The stage is the configuration's current one, so that index has to be set
        // before the enemies are made.
        monster->setTag(index + 10000 * config->getCurrentStageIndex());
        if (layer) layer->addChild(monster, kMonsterZOrder);
        monsters.push_back(monster);
        ++index;
    }
    return monsters;
}

// This and the small readers below answer zero or false for a null unit, so a caller can ask about
// an empty slot.
int hpOf(const QuestMonster* monster) {
    return monster ? monster->getHPValue() : 0;
}

bool isAlive(const QuestMonster* monster) {
    return monster && monster->getHPValue() > 0;
}

bool isPrepared(const QuestPlayer* player) {
    return player && player->isPreparedAttack();
}

int memberAttr(const QuestPlayer* player) {
    return player ? player->getPlayerAttr() : 0;
}

int remainTurnCount(const QuestMonster* monster) {
    return monster ? monster->getRemainTurnCount() : 0;
}

void decrementTurnCount(QuestMonster* monster) {
    if (monster) monster->decrementTurnCount();
}

void resetTurnCount(QuestMonster* monster) {
    if (monster) monster->resetTurnCount();
}

void showMonsterControls(QuestMonster* monster, bool show) {
    if (!monster) return;
    if (show) {
        monster->showControlItem();
    } else {
        monster->hideControlItem();
    }
}

// Leaving the parent can free the enemy, so a plain pointer to it must not be used afterwards
// unless a reference is held elsewhere.
void removeMonster(QuestMonster* monster) {
    if (monster) monster->removeFromParent();
}

int goldOf(const QuestMonster* monster) {
    return monster ? monster->getGoldNum() : 0;
}

int itemsOf(const QuestMonster* monster) {
    return monster ? monster->getItemNum() : 0;
}

int calcMemberDamage(ConfigQuestBattle* config, QuestPlayer* player, QuestMonster* target, int chain,
                     int hpRatePercent, bool critical, bool ignoreDefence,
                     const std::vector<std::vector<int>>& erasedIds) {
    // A missing input gives 0, which callers can tell from the damage of a real hit.
    if (!config || !player || !target) return 0;
    const int colour = colourOfAttr(player->getPlayerAttr());
    const float damage = config->calcTotalDamage(player, target, chain, hpRatePercent, critical,
                                                 ignoreDefence, colour, &erasedIds);
    // Clamped rather than cast: converting a float outside the range of int is undefined in C++.
    return saturate::clamp<int>(damage);
}

void memberAttack(engine::Node* host, QuestPlayer* player, float delay, const engine::Vec2& aim, Callback hit,
                  Callback end, float timeout) {
    // Without a member both callbacks run at once, hit first, so the caller's turn goes on as
    // after a real attack.
    if (!player) {
        if (hit) hit();
        if (end) end();
        return;
    }
    player->hideControlItem();
    // Cleared before the animation starts, so a chain judged while it runs can prepare this member
    // again and let it speak again.
    player->setPreparedAttack(false);
    player->setPreparedAttackVoicePlayed(false);
    // hitOnce holds this reference and endOnce holds hitOnce, so the member lives as long as
    // either callback does.
    engine::RefPtr<QuestPlayer> keep(player);
    auto hitOnce = onceWithTimeout(host, timeout, [keep, hit = std::move(hit)] {
        if (hit) hit();
    });
    // The end brings the hit with it: if the animation reports its end without a hit, the hit runs
    // first. When it has already run, hitOnce does nothing.
    auto endOnce = onceWithTimeout(host, timeout, [hitOnce, end = std::move(end)] {
        hitOnce();
        if (end) end();
    });
    // aim is in world space, while the attack is given a position in the space of the member's
    // parent. Without a parent it is passed on unchanged.
    const engine::Vec2 local = player->getParent() ? player->getParent()->convertToNodeSpace(aim) : aim;
    player->doAttackAction(delay, local, engine::CallFunc::create(hitOnce),
                           engine::CallFunc::create(endOnce));
}

// An enemy already at 0 HP takes no further damage and returns false, so one defeat is not
// reported by two hits.
bool damageMonster(QuestMonster* monster, int damage) {
    if (!isAlive(monster)) return false;
    return monster->setDamage(damage);
}

void monsterKnockBack(engine::Node* host, QuestMonster* monster, Callback done, float timeout) {
    // The enemy stays alive until its callback has run, even when the stage takes it off.
    engine::RefPtr<QuestMonster> keep(monster);
    // Made before the null test, so both paths use the same callback. With no enemy it runs at
    // once, and the timer later finds it used up.
    auto once = onceWithTimeout(host, timeout, [keep, done = std::move(done)] {
        if (done) done();
    });
    if (!monster) {
        once();
        return;
    }
    monster->doKnockBackAction(once);
}

void monsterDefeated(engine::Node* host, QuestMonster* monster, Callback done, float timeout) {
    engine::RefPtr<QuestMonster> keep(monster);
    auto once = onceWithTimeout(host, timeout, [keep, done = std::move(done)] {
        if (done) done();
    });
    if (!monster) {
        once();
        return;
    }
    monster->hideControlItem();
    monster->doDefeatedAction(once);
}

int monsterAttackDamage(const QuestMonster* monster) {
    // Negative strength counts as 0, so the damage taken from here is never below zero.
    return monster ? std::max(0, monster->getStrength()) : 0;
}

// The result is in world space, the same space memberAttack expects for its aim. ZERO stands for
// an enemy that is missing or has no parent.
engine::Vec2 attackFrontPos(const QuestMonster* monster) {
    if (!monster || !monster->getParent()) return engine::Vec2::ZERO;
    return monster->getParent()->convertToWorldSpace(monster->getAttackFrontPos());
}

void monsterAttack(engine::Node* host, QuestMonster* monster, int effectKind, float delay,
                   const engine::Vec2& target, Callback hit, Callback end, Callback animationEnd,
                   float timeout) {
    auto hitOnce = onceWithTimeout(host, timeout, std::move(hit));
    auto endOnce = onceWithTimeout(host, timeout, [hitOnce, end = std::move(end)] {
        hitOnce();
        if (end) end();
    });
    auto animationOnce = onceWithTimeout(host, timeout, std::move(animationEnd));
    if (!monster) {
        // endOnce runs the hit first, so the three callbacks come in the order hit, end, animation
        // end.
        endOnce();
        animationOnce();
        return;
    }
    const engine::Vec2 local =
        monster->getParent() ? monster->getParent()->convertToNodeSpace(target) : target;
    monster->doAttackAction(effectKind, delay, hitOnce, endOnce, animationOnce, local);
}

// loadMembers pairs entries with members by position, so saving and loading need the same party
// order, without null entries.
engine::ValueVector putBackMembers(const std::vector<QuestPlayer*>& players) {
    engine::ValueVector saved;
    saved.reserve(players.size());
    for (const QuestPlayer* player : players) {
        if (player) saved.push_back(engine::Value(player->putBack()));
    }
    return saved;
}

engine::ValueVector putBackMonsters(const std::vector<QuestMonster*>& monsters) {
    engine::ValueVector saved;
    saved.reserve(monsters.size());
    for (const QuestMonster* monster : monsters) {
        if (monster) saved.push_back(engine::Value(monster->putBack()));
    }
    return saved;
}

// The shorter list ends the loop, and an entry that is not a map is passed over.
void loadMembers(const std::vector<QuestPlayer*>& players, const engine::ValueVector& saved) {
    for (size_t i = 0; i < players.size() && i < saved.size(); ++i) {
        if (players[i] && saved[i].getType() == engine::Value::Type::MAP)
            players[i]->loadFromData(saved[i].asValueMap());
    }
}

// Belongs after createMonsters, whose resetData fills the HP: the saved values then replace the
// fresh ones.
void loadMonsters(const std::vector<QuestMonster*>& monsters, const engine::ValueVector& saved) {
    for (size_t i = 0; i < monsters.size() && i < saved.size(); ++i) {
        if (monsters[i] && saved[i].getType() == engine::Value::Type::MAP) {
            monsters[i]->loadFromData(saved[i].asValueMap());
        }
    }
}

void runInMember(engine::Node* host, QuestPlayer* player, const engine::Vec2& place, float screenWidth,
                 Callback arrive, float timeout) {
    engine::RefPtr<QuestPlayer> keep(player);
    auto once = onceWithTimeout(host, timeout, [keep, arrive = std::move(arrive)] {
        if (arrive) arrive();
    });
    if (!player) {
        once();
        return;
    }
    // The base is the final place although the node starts to the right of it: a place at x 80 on
    // a 640 wide screen starts at 720.
    player->setBasePos(place);
    player->setPosition(engine::Vec2(place.x + screenWidth, place.y));
    player->doRunMotion();
    // The run slows towards its end. With the pause afterwards arrive comes about 0.9 s after the
    // start, so a shorter timeout would report the arrival while the member is still settling in.
    player->runAction(
        engine::Sequence::create(engine::DelayTime::create(0),
                                 engine::EaseQuadraticActionOut::create(engine::MoveTo::create(0.4f, place)),
                                 engine::CallFunc::create([keep] { keep->doWaitMotion(true); }),
                                 engine::DelayTime::create(0.5f), engine::CallFunc::create(once)));
    // createPartyMembers left the member hidden; it is shown once it stands at its starting point,
    // so it does not flash up at its final place.
    player->setVisible(true);
}

void waitMember(QuestPlayer* player) {
    if (player) player->doWaitMotion(true);
}

namespace {
// The first skill of the division in list order wins; no match gives a default SkillData.
SkillData skillOfDivision(const QuestPlayer* player, SkillDivisionType division) {
    if (!player || !player->getConfig()) return {};
    for (const SkillData& skill : player->getConfig()->skills)
        if (skill.skillDivision == static_cast<int>(division)) return skill;
    return {};
}
} // namespace

SkillData leaderSkillOf(const QuestPlayer* player) {
    // The configuration's own copy, the one the battle checks for a leader skill: with two
    // leader-division skills the first of the list would run another skill than the one checked.
    if (!player || !player->getConfig()) return {};
    return player->getConfig()->leaderSkill;
}

SkillData ownSkillOf(const QuestPlayer* player) {
    return skillOfDivision(player, SkillDivisionType::Specific);
}

} // namespace questparty
