// Enemy skills: which skill an enemy uses, the queue of its pause, cut-in, effects and
// tutorials, its target lists, and the effects themselves (direct ones, the board at the
// hit moment of the attack motion, the units at its end).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemyPoison.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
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
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {

// Every effect of an enemy skill is recorded under the slot of active skills.
constexpr SkillSlotKind kEnemySlot = 3;
// Target types of a skill row that land on enemies. For any other value the party branches below
// ask getPlayerListWithSkillParam for princes.
constexpr int kTargetSelf = 3, kTargetEnemyAttr = 5, kTargetEnemyAll = 6;
constexpr const char* kAbilityCircleFile = "ccbi/parts/quest/avility/AbilityPuzzleEffect";
constexpr int kChainCutCircleEffectId = 612;

// An empty list reads as 0, so a skill row without the parameter means zero turns, effect id 0 or
// chain 0 and needs no check at the caller.
std::int64_t param0(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

// Decides which branch the correct and dispel end steps take. It must name the same types as
// getAllMonsterListWithSkillParam, or a skill would go to the enemy branch and find no target
// there.
bool targetsEnemies(int targetType) {
    return targetType == kTargetSelf || targetType == kTargetEnemyAttr || targetType == kTargetEnemyAll;
}

// Joins side-by-side animations: done runs once, when the last started one has ended.
class Join {
public:
    explicit Join(std::function<void()> done) : _done(std::move(done)) {}
    // Count an animation before starting it: one that ends at once calls end() inside the start,
    // and the count has to be up by then.
    void add() { ++_count; }
    void end() {
        // Before close() a zero count fires nothing, since more animations may follow. With two
        // targets whose first animation ends at once, the count goes 1, 0, then 1 again. close()
        // sees 1 and waits, and the second end() fires.
        if (--_count == 0 && _started) fire();
    }
    // No more animations will be added; fires at once when none is running.
    void close() {
        // Set before the count is checked, so that an end() arriving from here on can fire by
        // itself.
        _started = true;
        if (_count <= 0) fire();
    }

private:
    // Both end() and close() can reach this with a zero count. The flag is set before the callback
    // runs, so a callback that comes back into the join cannot run it twice.
    void fire() {
        if (_fired) return;
        _fired = true;
        if (_done) _done();
    }
    std::function<void()> _done;
    int _count = 0;
    bool _started = false;
    bool _fired = false;
};

// The chain count on one row; the attribute pictures, a spacer and the cut's text on the next.
// Five attributes mean all of them: the fifth picture alone stands for that.
void showChainCutCircle(PartsBase* circle, int chain, const std::vector<std::int64_t>& attrs) {
    circle->setText("txt_chain", std::to_string(chain));
    circle->nodeCentering(std::vector<std::string>{"txt_chain", "img_chain"}, 0);
    std::vector<std::string> row;
    // The size is that of the effect's own list. The params of the skill record would not do, as
    // enemySkillEndChainCut adds a sixth entry to them when there are five.
    const bool all = attrs.size() == 5;
    for (size_t i = 1; i <= 5; ++i) {
        const std::string name = "img_piece_" + std::to_string(i);
        // With the list {4, 2}, pictures 1 and 2 are shown and take the images of attributes 4 and
        // 2, while 3 to 5 are hidden. With five entries only picture 5 is shown.
        const bool shown = all ? i == 5 : i <= attrs.size();
        circle->setNodeVisible(name, shown);
        if (!shown) continue;
        // When the cut covers all attributes, the fifth picture keeps the image it has in the
        // layout.
        if (!all)
            circle->setImg(name,
                           PelmoraResourceUtil::getCardAttrImagePath(static_cast<int>(attrs[i - 1]), 2));
        // Only shown pictures join the row, so hidden ones take no room when it is centred.
        row.push_back(name);
    }
    row.push_back("node_spacer");
    row.push_back("txt_damage_cut");
    circle->nodeCentering(row, 1.0f);
}

} // namespace

// The done callback is tied to the end of the animation. With no effect id or no parent there is
// nothing to wait for and it runs at once, so callers can pass an id of 0 without stalling the
// queue.
void QuestBattleEnemySkill::playQuestEffect(engine::Node* parent, int effectId, const engine::Vec2& point,
                                            Done done) {
    if (effectId <= 0 || !parent) {
        if (done) done();
        return;
    }
    PartsBase* part = DispUtils::PartsLoadUI(parent, questeffect::file(effectId).c_str(), [done](PartsBase*) {
        if (done) done();
    });
    if (part) part->setPosition(point);
}

// Turns the origin of the prince's skill piece into world coordinates, because the effect is
// placed on the screen layer and not on the piece. Nothing waits for its end: the callers let the
// queue go on by themselves.
void QuestBattleEnemySkill::playAtSkillPiece(QuestPlayer* player, int effectId) {
    QuestSkillPeace* piece = player ? player->getSkillMeterNode() : nullptr;
    if (!piece) return;
    playQuestEffect(screenLayer(), effectId, piece->convertToWorldSpace(engine::Vec2::ZERO), nullptr);
}

// ---- which skill ----

void QuestBattleEnemySkill::getEnemyActionSkillEffect(QuestMonster* monster, bool preemptive, int skillGiven,
                                                      SkillSlotKind slotKind, MonsterPriority& priority,
                                                      MonsterSkill& skill,
                                                      std::vector<MonsterSkillEffect>& effects) {
    // The output arguments stay as they were. The caller finds its effect list still empty and
    // takes that as having no skill.
    if (!monster || !monster->getConfig()) return;
    ConfigMonster* config = monster->getConfig();
    // An opening skill comes from the start skills alone. It never falls back to the battle skill,
    // so an enemy without a start skill yields no effects.
    if (preemptive) {
        if (config->hasSpecialLogicStartSkill()) {
            skill = config->getSpecialLogicStartSkill();
            if (getConfig())
                priority = getConfig()->findMonsterActionPriorityStartSkillByQuestMonster(monster);
        } else {
            skill = config->getStartSkill();
        }
    } else {
        // Only a zero skillGiven consults the action priorities. Any other value goes straight to
        // the enemy's special or battle skill below; the value itself is not used as an id.
        if (skillGiven == 0 && getConfig()) {
            priority = getConfig()->findMonsterActionPriorityByQuestMonster(monster, getMonsterList());
            skill = ConfigMonster::makeMonsterSkillInfoById(priority.skillId);
            // The action spot is noted only when the priority really named a skill, so an enemy
            // left to its fallback skill does not use one up.
            if (priority.skillId != 0) monster->addSpotActionOnce(priority.monsterActionSpotId);
        }
        // Fallback for a given skill, and also for a priority whose skill id brought no effects.
        if (skill._skillEffectList.empty()) {
            if (config->hasSpecialLogicSkill()) {
                // A negative index means the lots chose nothing: the skill stays empty and the
                // enemy has no skill effect this time.
                const int index = display().lotsMonsterSpecialLogicSkill(monster);
                if (index >= 0) skill = config->getSpecialLogicSkillAt(index);
            } else {
                skill = config->getBattleSkill();
            }
        }
    }
    for (const MonsterSkillEffect& effect : skill._skillEffectList) {
        // Only skills under the enemy slot are drawn for. Opening skills come with slot 0 and keep
        // all their effects.
        if (slotKind == kEnemySlot) {
            // The probability is in ten-thousandths and each effect draws for itself. With 2500, a
            // draw of 0.2 keeps the effect and 0.3 drops it, so one skill can carry out some of
            // its effects and skip others.
            const double draw = static_cast<double>(engine::random::rand()) / 2147483648.0;
            if (effect._activeProbability / 10000.0 < draw) continue;
        }
        effects.push_back(effect);
    }
}

// ---- the queue ----

bool QuestBattleEnemySkill::pushQueueMonsterSkillEffect(QuestMonster* monster, float delay, bool start,
                                                        int actionIndex) {
    if (!monster || monster->getHPValue() < 1) return false;
    // Slot 0 marks an opening skill. It skips the probability draw above, and
    // execMonsterSkillWithSkill takes it as being outside the turn, which changes how turns are
    // counted.
    const SkillSlotKind slot = start ? 0 : kEnemySlot;
    MonsterPriority priority;
    MonsterSkill skill;
    std::vector<MonsterSkillEffect> effects;
    getEnemyActionSkillEffect(monster, start, actionIndex, slot, priority, skill, effects);
    if (effects.empty()) return false;
    _monsterSkillName = skill._skillName;
    pushQueue([this, delay](Done done) {
        execDelay(delay, done);
        return true;
    });
    // The cut-in gets its own copy of the name: _monsterSkillName can already hold another enemy's
    // skill by the time this step runs, as pushQueueMonsterStartSkill queues several enemies in a
    // row.
    const std::string name = skill._skillName;
    pushQueue([this, monster, priority, name](Done done) {
        playEnemySkillCutIn(monster, priority, name, done);
        return true;
    });
    _monsterSkillTutorialTypes.clear();
    for (const MonsterSkillEffect& effect : effects) {
        // The effect is captured by value, because the local list is gone when the step runs. The
        // enemy may have been defeated by then; execMonsterSkillWithSkill checks that again and
        // still calls done, so its return value can be ignored.
        pushQueue([this, monster, slot, effect](Done done) {
            execMonsterSkillWithSkill(monster, 0, slot, effect, done);
            return true;
        });
    }
    pushQueue([this](Done done) {
        // Kept in a member so that closing a tutorial can come back here and look at the remaining
        // types. The queue goes on only when the list is used up.
        _monsterSkillTutorialNext = [this, done] {
            while (!_monsterSkillTutorialTypes.empty()) {
                const int type = _monsterSkillTutorialTypes.front();
                // Removed before it is shown, so that coming back after the close takes the next
                // type. With {10, 69}, type 10 has no tutorial and is dropped; 69 may show
                // tutorial 132, and after its close the list is empty and done runs.
                _monsterSkillTutorialTypes.erase(_monsterSkillTutorialTypes.begin());
                if (showMonsterSkillSectionTutorial(type)) {
                    resumeMonsterSkillTutorialOnClose();
                    return;
                }
            }
            done();
        };
        // A copy: the tutorial may replace the member while it runs.
        std::function<void()> next = _monsterSkillTutorialNext;
        next();
        return true;
    });
    return true;
}

// Queues, for each living enemy in list order, the hiding of its controls, its opening skill and
// the return of the controls with a fresh turn count.
void QuestBattleEnemySkill::pushQueueMonsterStartSkill() {
    for (QuestMonster* monster : getMonsterList()) {
        if (!monster || monster->getHPValue() <= 0) continue;
        pushQueue([monster](Done done) {
            monster->hideControlItem();
            done();
            return true;
        });
        // The result is ignored on purpose of order: an enemy without an opening skill still gets
        // the steps before and after, so its controls always come back and its turn count is
        // reset.
        pushQueueMonsterSkillEffect(monster, 0.5f, true, 0);
        pushQueue([monster](Done done) {
            monster->resetTurnCount();
            monster->showControlItem();
            done();
            return true;
        });
    }
}

// Lists living enemies only. The parameter is an attribute and is read for kTargetEnemyAttr alone;
// target types that mean the party give an empty list.
std::vector<QuestMonster*> QuestBattleEnemySkill::getAllMonsterListWithSkillParam(QuestMonster* monster,
                                                                                  int targetType,
                                                                                  int param) const {
    std::vector<QuestMonster*> list;
    switch (targetType) {
    case kTargetSelf:
        if (monster && monster->getHPValue() > 0) list.push_back(monster);
        break;
    case kTargetEnemyAttr:
    case kTargetEnemyAll:
        for (QuestMonster* m : getMonsterList())
            if (m && m->getHPValue() > 0 && (targetType == kTargetEnemyAll || m->getAttr() == param))
                list.push_back(m);
        break;
    default:
        break;
    }
    return list;
}

std::vector<QuestMonster*>
QuestBattleEnemySkill::getMonsterListWithSkillParam(QuestMonster* monster, int targetType, int param) const {
    std::vector<QuestMonster*> list = getAllMonsterListWithSkillParam(monster, targetType, param);
    // With the target mark enabled for this stage the whole list counts.
    if (list.empty() || !getConfig() || getConfig()->isTargetMarkEnabled(getStageCounter())) return list;
    // Without it the skill reaches at most its own user: with enemies A and B and a skill for all,
    // A gets {A} and B gets an empty list. A skill on the user itself passes, since the user is
    // then the only entry.
    if (list.front() == monster) return {monster};
    return {};
}

// The section tutorial's close runs the one continuation the battle keeps; the enemy turn's
// lives in _monsterSkillTutorialNext, so the close is pointed at it once a tutorial shows (the
// close always comes later). Without this the turn would stall, or resume a continuation
// another tutorial left behind.
void QuestBattleEnemySkill::resumeMonsterSkillTutorialOnClose() {
    tutorials().setAfterSectionTutorialCallback([this] {
        // The copy keeps the function alive while it runs, because it can set
        // _monsterSkillTutorialNext anew when it shows the next tutorial.
        const std::function<void()> next = _monsterSkillTutorialNext;
        if (next) next();
    });
}

// True only when a tutorial really opened, and then the caller must hold its continuation until
// the close. A type outside the map, or a tutorial that is no candidate now, gives false and the
// caller moves on.
bool QuestBattleEnemySkill::showMonsterSkillSectionTutorial(int skillType) {
    static const std::map<int, int> kTutorials = {{69, 132}, {43, 133}, {39, 134}};
    auto it = kTutorials.find(skillType);
    if (it == kTutorials.end()) return false;
    const int id = it->second;
    if (!tutorials().isSectionTutorialCandidate(id)) return false;
    return tutorials().showSectionTutorial(static_cast<TutorialId>(id));
}

// ---- carrying out one effect ----

void QuestBattleEnemySkill::execMonsterSkillAttack(QuestMonster* monster, int damage, int effectId, int hits,
                                                   Done done) {
    // The single-enemy form of hitParty: the attribute is the enemy's own, or 0 without an enemy,
    // and the hit starts after 0.1 seconds.
    hitParty(monster, monster ? monster->getAttr() : 0, 0.1f, damage, effectId, hits, std::move(done));
}

void QuestBattleEnemySkill::hitParty(QuestMonster* monster, int attr, float delay, int damage, int effectId,
                                     int hits, Done done) {
    // The attribute is given apart from the enemy, so damage without an attacker, as from erased
    // recovery pieces, can pass a null enemy and still count with the right attribute.
    attack().execMonsterAttackAttr(
        monster, attr, delay, damage, effectId, true, hits,
        [done] {
            if (done) done();
            return true;
        },
        [this] {
            // As every enemy hit that defeats the party: the skills still queued are dropped.
            clearQueue();
            // Runs after the queue has been emptied, so no skill step that was waiting can start
            // once the defeat is being handled.
            finish().onHPLevelZero();
        });
}

// ---- an enemy's skill on its way: what each step was given and what its handlers share ----

struct QuestBattleEnemySkill::EnemySkillCall {
    QuestBattleEnemySkill& battle;
    QuestMonster* monster;
    // The effect and the done callback are references that hold only while the handler runs. A
    // handler that starts an animation has to capture copies in its callbacks, as those run after
    // this struct is gone.
    const MonsterSkillEffect& effect;
    const Done& done;
    // True for opening skills. Several handlers count one turn less for them than for a skill used
    // during the enemy's turn.
    bool outsideTurn;
    int attr;
    // The enemy's strength already scaled by the effect's parameter, so it is not yet damage:
    // damageOf turns it into that.
    int strength;
    engine::Size visible;
    // World position of the fever meter, for effects on the screen layer. It stays at the origin
    // when there is no meter or the meter has no parent.
    engine::Vec2 feverPoint;

    // Turns an attack value into damage against the present party, with the enemy's attribute.
    int damageOf(float value) const {
        return QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(battle.partyMembers(), value,
                                                                             attr);
    }
};

// What the hit step of the attack motion works with. Only the first four members are given; the
// rest are worked out from them in order of declaration, so e has to stay above scale and
// abilityFile, which read it.
struct QuestBattleEnemySkill::EnemySkillHitCall {
    QuestBattleEnemySkill& battle;
    QuestMonster* monster;
    const MonsterSkillEffect& effect;
    const Done& done;
    int e = effect._skillEffectId;
    int value = effect._skillEffectParam;
    int apply = static_cast<int>(param0(effect._effectApplyParamList));
    float scale = battle.skills().skillCircleScale(e);
    // Without an effect id the colour and odds effects show the puzzle ability circle.
    std::string abilityFile = e != 0 ? questeffect::file(e) : std::string(kAbilityCircleFile);
    engine::Color3B white{255, 255, 255};

    // Writes the list of area parameters as the area string the board functions take, using the
    // number of cells on the board.
    std::string areaOf() const {
        return questboard::convertEffectApplyParamsToString(
            std::vector<long long>(effect._effectApplyParamList.begin(), effect._effectApplyParamList.end()),
            battle.board().getPeaceViewList().size());
    }
    // The area's end starts the change; an area that cannot be shown changes the board at once.
    void showArea(PartDone then) const {
        // Shared between all copies of run, so the change happens once even if the callback comes
        // and the fallback below runs as well.
        auto once = std::make_shared<PartDone>(std::move(then));
        auto run = [once](PartsBase* part) {
            if (!*once) return;
            // Taken out and cleared before the call, so a second call, even from inside the first,
            // finds nothing left to run.
            PartDone call = std::move(*once);
            *once = nullptr;
            call(part);
        };
        if (!battle.skillBoard().createSkillDesignationArea(battle.skills().skillCircleFile(e), scale, run))
            run(nullptr);
    }
};

// What the end step of the attack motion works with. A handler lets the queue go on in one way
// only: through the join, when it waits for several effects, or through done directly, leaving the
// join unclosed.
struct QuestBattleEnemySkill::EnemySkillEndCall {
    QuestBattleEnemySkill& battle;
    QuestMonster* monster;
    const MonsterSkillEffect& effect;
    const Done& done;
    bool outsideTurn;
    int type = effect._skillType;
    // The first apply parameter, read as a number of turns. Each handler decides whether the
    // current turn adds one.
    int turns = static_cast<int>(param0(effect._effectApplyParamList));
    std::shared_ptr<Join> join = std::make_shared<Join>(done);
    QuestSkill::SkillCorrectInfo info = startInfo(effect);

    // Fills what every record shares. The handlers add target kind and turns, and some set
    // skillEffectId back to 0 or replace the value.
    static QuestSkill::SkillCorrectInfo startInfo(const MonsterSkillEffect& effect) {
        QuestSkill::SkillCorrectInfo info;
        info.skillType = effect._skillType;
        info.skillEffectId = effect._skillEffectId;
        info.val = effect._skillEffectParam;
        return info;
    }
    // Finds the targets by the effect's own target type and parameter and applies the change to
    // each. No living target simply means no call.
    std::vector<QuestMonster*> onEnemies(const std::function<void(QuestMonster*)>& apply) const {
        std::vector<QuestMonster*> targets =
            battle.getMonsterListWithSkillParam(monster, effect._skillTargetType, effect._skillTargetParam);
        for (QuestMonster* m : targets)
            apply(m);
        return targets;
    }
    void playOn(int effectId, const engine::Vec2& point) const {
        // Counted before the start, because an effect id of 0 makes playQuestEffect call back at
        // once.
        join->add();
        std::shared_ptr<Join> j = join;
        battle.playQuestEffect(battle.screenLayer(), effectId, point, [j] { j->end(); });
    }
    // On a prince the part goes on its node, fitted to the figure.
    void playOnPlayer(int effectId, QuestPlayer* p) const {
        join->add();
        std::shared_ptr<Join> j = join;
        PartsBase* part = effectId > 0 ? DispUtils::PartsLoadUI(p, questeffect::file(effectId).c_str(),
                                                                [j](PartsBase*) { j->end(); })
                                       : nullptr;
        // With no effect id nothing was loaded and no animation will end, so the join is released
        // by hand.
        if (part)
            p->adjustEffectParts(part);
        else if (effectId <= 0)
            j->end();
    }
};

bool QuestBattleEnemySkill::execMonsterSkillWithSkill(QuestMonster* monster, float, SkillSlotKind slotKind,
                                                      const MonsterSkillEffect& effect, Done done) {
    // An enemy can fall between queueing and this step. done still has to run, or the steps behind
    // it would never start.
    if (!monster || monster->getHPValue() < 1) {
        if (done) done();
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EnemySkillCall call{
        *this,
        monster,
        effect,
        done,
        slotKind != kEnemySlot,
        monster->getAttr(),
        QuestSkill::correctWithParams(monster->getStrength(), {effect._skillEffectParam}),
        visible,
        gauges().feverMeter() && gauges().feverMeter()->getParent()
            ? gauges().feverMeter()->getParent()->convertToWorldSpace(gauges().feverMeter()->getPosition())
            : engine::Vec2()};
    // Direct effects skip the attack motion. A handler that returns true has taken over done, so
    // nothing below may call it; types without such a handler go on to the motion.
    if (const EnemySkillHandler handler = enemySkillHandler(effect._skillType))
        if ((this->*handler)(call)) return true;
    // Copied out of the call because the motion ends after this function has returned.
    const bool outsideTurn = call.outsideTurn;
    // Hit and end both hold done, but for one skill type only one of them may run it, or the queue
    // would advance twice.
    auto hit = [this, monster, effect, done] { execMonsterSkillHitStep(monster, effect, done); };
    auto end = [this, monster, effect, outsideTurn, done] {
        execMonsterSkillEndStep(monster, effect, outsideTurn, done);
    };
    // This kind of enemy has its own motion without an effect id. Both motions get the same hit
    // and end steps.
    if (auto* sd = dynamic_cast<QuestSDCharaMonster*>(monster))
        sd->doAttackNoAction(hit, end, nullptr);
    else
        monster->doAttackAction(effect._skillEffectId, 0, hit, end, nullptr, engine::Vec2());
    return true;
}

void QuestBattleEnemySkill::execMonsterSkillHitStep(QuestMonster* monster, const MonsterSkillEffect& effect,
                                                    Done done) {
    EnemySkillHitCall call{*this, monster, effect, done};
    // A type without a hit handler does nothing at the hit moment; its work and its done belong to
    // the end step.
    if (const EnemySkillHitHandler handler = enemySkillHitHandler(effect._skillType)) (this->*handler)(call);
}

void QuestBattleEnemySkill::execMonsterSkillEndStep(QuestMonster* monster, const MonsterSkillEffect& effect,
                                                    bool outsideTurn, Done done) {
    EnemySkillEndCall call{*this, monster, effect, done, outsideTurn};
    if (const EnemySkillEndHandler handler = enemySkillEndHandler(effect._skillType)) {
        (this->*handler)(call);
        return;
    }
    // Types no step names (32 among them) do nothing but let the queue go on.
    if (done) done();
}

// ---- the handlers of an enemy skill, by step ----

bool QuestBattleEnemySkill::enemySkillStrike(EnemySkillCall& c) {
    // One hit, with the strength scaled by the effect's parameter.
    execMonsterSkillAttack(c.monster, c.damageOf(static_cast<float>(c.strength)), c.effect._skillEffectId, 1,
                           c.done);
    return true;
}

// Strikes once, then heals the enemy by the same damage figure d, and last plays the healing
// effect whose id is the first apply parameter. With no such id, done runs right after the
// healing.
bool QuestBattleEnemySkill::enemySkillDrain(EnemySkillCall& c) {
    QuestMonster* const monster = c.monster;
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int strength = c.strength;
    const int d = c.damageOf(static_cast<float>(strength));
    execMonsterSkillAttack(monster, d, effect._skillEffectId, 1, [this, monster, d, effect, done] {
        // The healing uses d as calculated before the strike; the attack hands no figure back.
        monster->setRecovery(d);
        playQuestEffect(screenLayer(), static_cast<int>(param0(effect._effectApplyParamList)),
                        monster->getBottomPos(), done);
    });
    return true;
}

bool QuestBattleEnemySkill::enemySkillTurnTime(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const bool outsideTurn = c.outsideTurn;
    const engine::Size& visible = c.visible;
    if (getConfig()) {
        // An opening skill also sets the running timer. That has to follow the config change,
        // since getIntervalMax is read for the new time. During the enemy's turn only the config
        // entry is made, with other turn values.
        if (outsideTurn) {
            getConfig()->setSkillSlotIntervalMax(kEnemySlot, 30, QuestSkill::kUnlimited, 1,
                                                 -effect._skillEffectParam);
            if (TurnTimer* timer = getTurnTimer()) timer->setTurnTime(getIntervalMax());
        } else {
            getConfig()->setSkillSlotIntervalMax(kEnemySlot, 30, 2, QuestSkill::kUnlimited,
                                                 -effect._skillEffectParam);
        }
    }
    const std::string path =
        effect._skillEffectId > 0 ? questeffect::file(effect._skillEffectId) : questeffect::file(583);
    // The queue waits for this animation, while the change of the time above is already in force.
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), path.c_str(), [done](PartsBase*) {
        if (done) done();
    });
    if (part) part->setPosition(engine::Vec2(visible.width / 2, 270));
    PelmoraSoundManager::getInstance()->playSE("12037", false, 0);
    return true;
}

bool QuestBattleEnemySkill::enemySkillGauge(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int k = effect._skillEffectParam;
    std::vector<QuestPlayer*> targets;
    // Target type 1 picks a single random prince. The other types use the common target list.
    if (effect._skillTargetType == 1) {
        if (QuestPlayer* p = getPlayerRandom()) targets.push_back(p);
    } else {
        targets =
            skills().getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam);
    }
    for (QuestPlayer* p : targets) {
        // A raise passes over princes under target kind 13, while a reduction reaches them too.
        // With k = 20 such a prince is skipped; with k = -20 and a gauge of 50 he is set to 30.
        if (!p || (k >= 1 && p->hasSkillTargetKind(13))) continue;
        p->setSkillValue(p->getSkillValue() + static_cast<float>(k));
        p->applyDispSkillRatio(false);
        playAtSkillPiece(p, effect._skillEffectId);
    }
    skillguard().playSeWithEffectId(effect._skillEffectId);
    // Runs at once: the effects on the skill pieces play on while the queue continues.
    if (done) done();
    return true;
}

bool QuestBattleEnemySkill::enemySkillFeverDown(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const engine::Vec2& feverPoint = c.feverPoint;
    playQuestEffect(screenLayer(), effect._skillEffectId, feverPoint, [this, effect, done] {
        // The level drops when the effect has ended, not when it starts, and is held at zero:
        // level 1 with a parameter of 3 becomes 0, not -2.
        gauges().setFeverLevel(
            std::max(gauges().getFeverLevel() - static_cast<float>(effect._skillEffectParam), 0.0f), false);
        if (done) done();
    });
    skillguard().playSeWithEffectId(effect._skillEffectId);
    return true;
}

bool QuestBattleEnemySkill::enemySkillFeverCorrect(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const bool outsideTurn = c.outsideTurn;
    const engine::Vec2& feverPoint = c.feverPoint;
    QuestSkill::SkillCorrectInfo info;
    info.skillType = 47;
    info.skillEffectId = effect._skillEffectId;
    info.targetKind = SKILL_TARGET_KIND_FEVER;
    info.val = effect._skillEffectParam;
    const int turns = static_cast<int>(param0(effect._effectApplyParamList));
    // During the enemy's turn one turn is added: a parameter of 3 is recorded as 4, for an opening
    // skill as 3.
    info.countTurn = outsideTurn ? turns : turns + 1;
    // The record is in force before the effect plays; the end of the effect only lets the queue go
    // on.
    if (getConfig()) getConfig()->applySkillCorrect(kEnemySlot, info);
    playQuestEffect(screenLayer(), effect._skillEffectId, feverPoint, done);
    skillguard().playSeWithEffectId(effect._skillEffectId);
    return true;
}

bool QuestBattleEnemySkill::enemySkillGaugeMax(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    QuestSkill::SkillCorrectInfo info;
    info.skillType = 51;
    info.skillEffectId = effect._skillEffectId;
    info.targetKind = SKILL_TARGET_KIND_SKILL_MAX;
    info.val = effect._skillEffectParam;
    for (QuestPlayer* p :
         skills().getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam)) {
        if (!p) continue;
        // Read before the record is applied and written back after it, so the gauge keeps its
        // points while its maximum changes. The displayed ratio is redrawn after both.
        const float value = p->getSkillValue();
        p->applySkillCorrect(kEnemySlot, info);
        p->setSkillValue(value);
        p->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        p->applyDispSkillRatio(false);
        playAtSkillPiece(p, effect._skillEffectId);
    }
    skillguard().playSeWithEffectId(effect._skillEffectId);
    if (done) done();
    return true;
}

// The blow is measured by the party's present HP instead of the enemy's strength: the HP is cut to
// a whole number, scaled by the parameter and then turned into damage with the enemy's attribute.
bool QuestBattleEnemySkill::enemySkillStrikeByHp(EnemySkillCall& c) {
    QuestMonster* const monster = c.monster;
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    execMonsterSkillAttack(monster,
                           c.damageOf(static_cast<float>(QuestSkill::correctWithParams(
                               static_cast<int>(soul().getPlayerHP()), {effect._skillEffectParam}))),
                           effect._skillEffectId, 1, done);
    return true;
}

bool QuestBattleEnemySkill::enemySkillDamageByTurn(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int attr = c.attr;
    // Enters a damage that comes back by turn, with the number of turns, the enemy's attribute and
    // the value. Nothing is taken from the party's HP here.
    if (getConfig())
        getConfig()->setDamagePlayerByTurn(kEnemySlot, 66, effect._skillEffectId,
                                           static_cast<int>(param0(effect._effectApplyParamList)), attr,
                                           effect._skillEffectParam);
    // For this type the target parameter holds the id of the picture and sound, and 0 falls back
    // to 44. The record above keeps the effect id.
    const int id = effect._skillTargetParam != 0 ? effect._skillTargetParam : 44;
    playQuestEffect(screenLayer(), id, stageboss().getPlayerMiddlePoint(), done);
    skillguard().playSeWithEffectId(id);
    return true;
}

bool QuestBattleEnemySkill::enemySkillStrikes(EnemySkillCall& c) {
    QuestMonster* const monster = c.monster;
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int strength = c.strength;
    const int low = effect._skillTargetParam;
    // The list holds 64-bit values, so the upper bound is clamped to int first. It never lies
    // below the lower one: low 2 with {5} gives 2 and 5, and low 2 with an empty list gives 2 and
    // 2.
    const int high = std::max(low, saturate::clamp<int>(param0(effect._effectApplyParamList)));
    // The hit count is the skill row's: each hit schedules its own step, so it is bounded.
    const int hits =
        std::min(QuestBattleBoard::s_random.draw(low, high), static_cast<int>(replylimits::kMaxRushHits));
    // Each blow is handed over with the same damage figure; it is not divided by the number of
    // hits here.
    execMonsterSkillAttack(monster, c.damageOf(static_cast<float>(strength)), effect._skillEffectId, hits,
                           done);
    return true;
}

bool QuestBattleEnemySkill::enemySkillEraseRecovery(EnemySkillCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int attr = c.attr;
    // Gathered before anything is erased, because the damage depends on how many there are.
    const Cells pieces = board().getRecoveryPeaceListAll();
    // The base is the piece count times the party's present HP: 3 pieces at 1000 HP make 3000,
    // which the parameter then scales.
    const int d = QuestSkill::correctWithParamsWithoutOne(
        static_cast<int>(static_cast<float>(pieces.size()) * soul().getPlayerHP()),
        {effect._skillEffectParam});
    skillBoard().createSkillCircleWithFile(skills().skillCircleFile(effect._skillEffectId),
                                           skills().skillCircleScale(effect._skillEffectId), nullptr);
    // Without recovery pieces the circle still shows, but there is no erasing to wait for and no
    // damage, so the queue goes on at once.
    if (pieces.empty()) {
        if (done) done();
        return true;
    }
    boardFx().flashWhiteLayer();
    const int effectId = effect._skillEffectId;
    // The damage follows when the erasing has finished, and the end of that hit runs done. No
    // enemy is passed, only the attribute saved above.
    skillBoard().applySkillErasePeace(
        0.5f, pieces, "12032", false, nullptr, false,
        [this, attr, d, effectId, done] { hitParty(nullptr, attr, 0, d, effectId, 1, done); });
    return true;
}

// Hands over done along with the effect, so it must not be called here.
bool QuestBattleEnemySkill::enemySkillOnPlayerPieces(EnemySkillCall& c) {
    skillguard().playerFunctionWithSkillOnPlyaerPeace(c.effect, kEnemySlot, c.done, c.outsideTurn);
    return true;
}

bool QuestBattleEnemySkill::enemySkillNothing(EnemySkillCall& c) {
    if (c.done) c.done();
    return true;
}

void QuestBattleEnemySkill::enemySkillHitLines(EnemySkillHitCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int value = c.value;
    const int apply = c.apply;
    const engine::Color3B& white = c.white;
    Cells cells;
    // Type 22 takes columns, 23 rows, and any other type sent here a cross. For columns and rows
    // the apply parameter picks the target and is used for both the cells and the streaks, so
    // picture and erased pieces match.
    if (effect._skillType == 22) {
        cells = board().getVerticalPeaceList(static_cast<QuestBattleBoard::SkillVerticalTarget>(apply), value,
                                             true);
        skillBoard().createSkillStreakVertical(apply, value, white);
    } else if (effect._skillType == 23) {
        cells = board().getHorizonPeaceList(static_cast<QuestBattleBoard::SkillHorizonTarget>(apply), value,
                                            true);
        skillBoard().createSkillStreakHorizon(apply, value, white);
    } else {
        // The parameter shapes only the list of cells; the two streaks are drawn with fixed
        // values.
        cells = board().getCrossPeaceList(value, true);
        skillBoard().createSkillStreakVertical(1, 1, white);
        skillBoard().createSkillStreakHorizon(1, 1, white);
    }
    PelmoraSoundManager::getInstance()->playSE("12031", false, 0);
    boardFx().flashWhiteLayer();
    // done goes to the erasing, so the queue waits for the pieces and not for the streaks.
    skillBoard().applySkillErasePeace(0.5f, cells, "13006", false, nullptr, false, done);
}

void QuestBattleEnemySkill::enemySkillHitCentre(EnemySkillHitCall& c) {
    const Done& done = c.done;
    const int value = c.value;
    // The same parameter sets the drawn circle and the list of erased pieces, which keeps the two
    // in step.
    skillBoard().createSkillCircle(value);
    boardFx().flashWhiteLayer();
    skillBoard().applySkillErasePeace(0.5f, board().getCenterPeaceList(value, true), "12032", false, nullptr,
                                      false, done);
}

void QuestBattleEnemySkill::enemySkillHitColour(EnemySkillHitCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int value = c.value;
    const int apply = c.apply;
    const float scale = c.scale;
    const std::string& abilityFile = c.abilityFile;
    const int colour = QuestBattleBoard::questAttrToPeaceColorType(effect._skillTargetParam);
    // An attribute that maps to no piece colour means pieces drawn at random from the board;
    // otherwise only pieces of that colour are taken. Both take the same two parameters.
    const Cells cells = colour == PEACE_COLOR_NONE
                            ? board().getRandomPeaceList(value, apply)
                            : board().getPeaceListWithColorType(colour, value, apply, true);
    skillBoard().createSkillCircleWithFile(abilityFile, scale, nullptr);
    boardFx().flashWhiteLayer();
    skillBoard().applySkillErasePeace(0.1f, cells, "12033", false, nullptr, false, done);
}

void QuestBattleEnemySkill::enemySkillHitEraseAll(EnemySkillHitCall& c) {
    const Done& done = c.done;
    const int e = c.e;
    const float scale = c.scale;
    skillBoard().createSkillCircleWithFile(skills().skillCircleFile(e), scale, nullptr);
    boardFx().flashWhiteLayer();
    // Takes the whole board, whatever parameter the skill row holds.
    skillBoard().applySkillErasePeace(0.5f, board().getPeaceListAll(), "12032", false, nullptr, false, done);
}

void QuestBattleEnemySkill::enemySkillHitAreaColours(EnemySkillHitCall& c) {
    const Done& done = c.done;
    const std::string area = c.areaOf();
    // The cells are sorted by colour at the hit moment and copied into the callback, so the
    // replacement works on the board as it was before the area was shown.
    std::map<int, Cells> byColour;
    for (int colour = 0; colour <= 5; ++colour)
        byColour[colour] = board().getDesignationAreaPeaceListWithColorType(area, colour, false);
    c.showArea([this, byColour, done](PartsBase*) {
        skillBoard().applySkillReplaceMulticoloredPeace(0.1f, byColour, false, 0, done);
    });
    // Starts together with the area, not with the change of the pieces.
    PelmoraSoundManager::getInstance()->playSE("18097", false, 0);
}

void QuestBattleEnemySkill::enemySkillHitAreaErase(EnemySkillHitCall& c) {
    const Done& done = c.done;
    // Settled now, before the area animation runs; the flash and the erasing wait for its end.
    const Cells cells = board().getDesignationAreaErasePeaceList(c.areaOf(), true);
    c.showArea([this, cells, done](PartsBase*) {
        boardFx().flashWhiteLayer();
        skillBoard().applySkillErasePeace(0.1f, cells, "12033", false, nullptr, false, done);
    });
}

// Changes the odds of the panels at the hit moment and leaves done alone, because
// enemySkillEndPanelRate runs it.
void QuestBattleEnemySkill::enemySkillHitPanelRate(EnemySkillHitCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const float scale = c.scale;
    const std::string& abilityFile = c.abilityFile;
    // The end step finishes it half a second after the motion.
    skillBoard().createSkillCircleWithFile(abilityFile, scale, nullptr);
    if (getConfig())
        getConfig()->changePanelProbByGroupId(effect._skillEffectParam,
                                              static_cast<int>(param0(effect._effectApplyParamList)));
    boardFx().applyBoardBgEffect(effect._skillTargetParam);
    PelmoraSoundManager::getInstance()->playSE("12034", false, 0);
}

void QuestBattleEnemySkill::enemySkillHitChangePanel(EnemySkillHitCall& c) {
    skillBoard().execChangePanelSkill(kEnemySlot, c.monster, c.effect, c.done);
}

// done goes along, so the end step for this type has to leave the queue alone.
void QuestBattleEnemySkill::enemySkillHitPoison(EnemySkillHitCall& c) {
    poison().execPoisonForPiece(c.effect, c.monster, kEnemySlot, c.done);
}

void QuestBattleEnemySkill::enemySkillEndCorrect(EnemySkillEndCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const int type = c.type;
    const int turns = c.turns;
    const std::shared_ptr<Join>& join = c.join;
    QuestSkill::SkillCorrectInfo& info = c.info;
    info.skillEffectId = 0; // a fresh record: only the effects that name their id keep it
    // Type 1 is recorded under kind 0, every other type sent here under kind 2.
    info.targetKind = type == 1 ? 0 : 2;
    info.countTurn = turns;
    if (targetsEnemies(effect._skillTargetType)) {
        c.onEnemies([&](QuestMonster* m) {
            m->applySkillCorrect(kEnemySlot, info);
            c.playOn(effect._skillEffectId, m->getMonsterPos());
        });
        skillguard().playSeWithEffectId(effect._skillEffectId);
    } else {
        // The range goes only into records for princes; an enemy's record keeps the default.
        info.rangeVal = static_cast<int>(param0(effect._skillEffectApplyParamList));
        info.rangeType = static_cast<int>(param0(effect._skillEffectTargetList));
        for (QuestPlayer* p : skills().getPlayerListWithSkillParam(nullptr, effect._skillTargetType,
                                                                   effect._skillTargetParam)) {
            if (!p) continue;
            // The record has to be in place before the status icon is refreshed, or the icon would
            // show the former state.
            p->applySkillCorrect(kEnemySlot, info);
            p->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
            c.playOnPlayer(effect._skillEffectId, p);
        }
        PelmoraSoundManager::getInstance()->playSE("12028", false, 0);
    }
    // Closed after the loop. With no target at all this is what lets the queue go on.
    join->close();
}

void QuestBattleEnemySkill::enemySkillEndDefense(EnemySkillEndCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const bool outsideTurn = c.outsideTurn;
    const int turns = c.turns;
    const std::shared_ptr<Join>& join = c.join;
    QuestSkill::SkillCorrectInfo& info = c.info;
    info.skillEffectId = 0;
    info.targetKind = 1;
    // A skill used during the enemy's turn gets one turn more: 2 becomes 3, while an opening skill
    // keeps 2.
    info.countTurn = outsideTurn ? turns : turns + 1;
    // This type has no party branch: a target type that means the party gives an empty list, and
    // the join then closes at once.
    c.onEnemies([&](QuestMonster* m) {
        m->applySkillCorrect(kEnemySlot, info);
        c.playOn(effect._skillEffectId, m->getBottomPos());
    });
    skillguard().playSeWithEffectId(effect._skillEffectId);
    join->close();
}

void QuestBattleEnemySkill::enemySkillEndRecovery(EnemySkillEndCall& c) {
    QuestMonster* const monster = c.monster;
    const MonsterSkillEffect& effect = c.effect;
    const int type = c.type;
    const int turns = c.turns;
    const std::shared_ptr<Join>& join = c.join;
    QuestSkill::SkillCorrectInfo& info = c.info;
    // The fallback serves only the picture and the sound. The record keeps the id of the skill
    // row, even when it is 0.
    const int id = effect._skillEffectId != 0 ? effect._skillEffectId : 2;
    // Worked out from the maximum HP of the enemy using the skill, so each target recovers the
    // same amount whatever its own maximum is.
    const int amount =
        monster ? QuestSkill::correctWithParams(monster->getHPMaxValue(), {effect._skillEffectParam}) : 0;
    info.skillEffectId = effect._skillEffectId;
    info.targetKind = 9;
    info.val = amount;
    info.countTurn = turns;
    c.onEnemies([&](QuestMonster* m) {
        // Type 18 leaves a record that counts turns, with the amount as its value. Other types
        // heal on the spot.
        if (type == 18)
            m->applySkillCorrect(kEnemySlot, info);
        else
            m->setRecovery(amount);
        c.playOn(id, m->getMonsterPos());
    });
    skillguard().playSeWithEffectId(id);
    join->close();
}

void QuestBattleEnemySkill::enemySkillEndPanelRate(EnemySkillEndCall& c) {
    // The change itself was made at the hit moment; this is only the pause before the queue goes
    // on.
    execDelay(0.5f, c.done);
}

void QuestBattleEnemySkill::enemySkillEndDispel(EnemySkillEndCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const std::shared_ptr<Join>& join = c.join;
    // The target kinds that are lifted, and only from the slot of active skills. Records of these
    // kinds in other slots stay.
    static constexpr int kKinds[] = {0, 1, 2, 4, 8, 9, 15};
    if (targetsEnemies(effect._skillTargetType)) {
        c.onEnemies([&](QuestMonster* m) {
            for (int kind : kKinds)
                m->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
            c.playOn(effect._skillEffectId, m->getMonsterPos());
        });
    } else {
        // Effects on the party are kept in several places: the config, the party's shared manager
        // and each prince. All have to be cleared, or an effect would go on working from the one
        // left out.
        const auto& party = memberLogic()->getSkillEffectLogicManager();
        for (int kind : kKinds) {
            if (getConfig()) getConfig()->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
            party->invalidate(kEnemySlot, kind);
        }
        // Every prince's icon is refreshed, not only the targets', because the shared records just
        // removed concern the whole party.
        for (QuestPlayer* p : getPlayerList())
            if (p) p->updateStatusIcon(party);
        for (QuestPlayer* p : skills().getPlayerListWithSkillParam(nullptr, effect._skillTargetType,
                                                                   effect._skillTargetParam)) {
            if (!p) continue;
            for (int kind : kKinds) {
                p->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
                // A prince need not have a manager of his own, hence the check.
                if (p->_skillEffectLogicManager) p->_skillEffectLogicManager->invalidate(kEnemySlot, kind);
            }
            p->updateStatusIcon(party);
            c.playOnPlayer(effect._skillEffectId, p);
        }
        // Comes last, when the records are gone, so the maximum HP is worked out anew without
        // them.
        soul().updatePlayerHPMax(0);
    }
    skillguard().playSeWithEffectId(effect._skillEffectId);
    join->close();
}

void QuestBattleEnemySkill::enemySkillEndChainCut(EnemySkillEndCall& c) {
    const MonsterSkillEffect& effect = c.effect;
    const Done& done = c.done;
    const int turns = c.turns;
    QuestSkill::SkillCorrectInfo& info = c.info;
    info.targetKind = 8;
    // The params of the record are the attributes the cut covers.
    for (std::int64_t a : effect._skillEffectTargetList)
        info.params.push_back(a);
    // All five attributes get kUnlimited as a sixth entry; a list of fewer stays as it is.
    if (info.params.size() == 5) info.params.push_back(QuestSkill::kUnlimited);
    info.chain = static_cast<int>(param0(effect._skillEffectApplyParamList));
    info.countTurn = turns;
    info.countTurnCheckType = 1;
    c.onEnemies([&](QuestMonster* m) {
        m->applySkillCorrect(kEnemySlot, info);
        // Passed without a callback because the circle below alone carries done. The join of this
        // call is not used.
        playQuestEffect(screenLayer(), effect._skillEffectId, m->getMonsterPos(), nullptr);
    });
    // The circle tells the chain that lifts the cut and the attributes it covers; its end
    // lets the queue go on (at once when it cannot be shown).
    if (PartsBase* circle = skillBoard().createSkillCircleWithFile(questeffect::file(kChainCutCircleEffectId),
                                                                   1.0f, [done](PartsBase*) {
                                                                       if (done) done();
                                                                   }))
        showChainCutCircle(circle, info.chain, effect._skillEffectTargetList);
    skillguard().playSeWithEffectId(effect._skillEffectId);
}

void QuestBattleEnemySkill::enemySkillEndFrontMark(EnemySkillEndCall& c) {
    QuestMonster* const monster = c.monster;
    const MonsterSkillEffect& effect = c.effect;
    const bool outsideTurn = c.outsideTurn;
    const int turns = c.turns;
    const std::shared_ptr<Join>& join = c.join;
    QuestSkill::SkillCorrectInfo& info = c.info;
    info.skillEffectId = 0;
    info.targetKind = SKILL_TARGET_KIND_DAMAGE_LIMIT;
    info.params = {QuestSkill::kUnlimited};
    // Zero turns stay zero. Otherwise the enemy's turn adds one: 3 becomes 4, but stays 3 for an
    // opening skill.
    info.countTurn = turns + (!outsideTurn && turns > 0 ? 1 : 0);
    // For a skill on the user or on all enemies the last argument is not read.
    for (QuestMonster* m : getMonsterListWithSkillParam(monster, effect._skillTargetType, 9999)) {
        join->add();
        // The effect sits beside the HP gauge: the enemy's position plus the gauge's offset, moved
        // 20 to the right and 20 up.
        const engine::Vec2 at = m->getPosition() + m->getHPGaugePosition() + engine::Vec2(20, 20);
        // Unlike the other end steps, the record is applied only when the effect has ended, just
        // before the front mark is redrawn from it. The callback holds copies of the record and
        // the join, since this function has returned by then.
        playQuestEffect(screenLayer(), effect._skillEffectId, at, [m, info, join] {
            m->applySkillCorrect(kEnemySlot, info);
            m->updateMonsterFrontEffect();
            join->end();
        });
    }
    skillguard().playSeWithEffectId(effect._skillEffectId);
    join->close();
}

void QuestBattleEnemySkill::enemySkillEndDamageCut(EnemySkillEndCall& c) {
    // The guard object runs done itself, so the join stays unclosed here.
    skillguard().execDamageCutSkill(kEnemySlot, c.monster, c.effect, c.done);
}

void QuestBattleEnemySkill::enemySkillEndGuard(EnemySkillEndCall& c) {
    skillguard().execGuardSkill(kEnemySlot, c.monster, c.effect, c.outsideTurn, c.done);
}

// Empty on purpose of the queue: done was handed over at the hit moment, and calling it here as
// well would advance the queue twice.
void QuestBattleEnemySkill::enemySkillEndOnHit(EnemySkillEndCall& c) {
    // the hit step carries these
}

namespace {
constexpr int kPlainAttackKind = 5;
} // namespace

// One enemy's attack outside the skill queue. It draws for the effects of the battle skill and
// carries out one of them, or strikes plainly when none comes up. The controls stay hidden until
// the skill is over.
void QuestBattleEnemySkill::attackToCharacter(QuestMonster* monster, float delay, std::function<bool()> done,
                                              Done partyDefeated) {
    questparty::showMonsterControls(monster, false);
    std::vector<MonsterSkillEffect> fired;
    const MonsterSkill skill =
        monster && monster->getConfig() ? monster->getConfig()->getBattleSkill() : MonsterSkill();
    // Each effect draws for itself in ten-thousandths: 5000 passes for draws up to 0.5. The order
    // of the list is kept, which matters because only the first one that passes is used.
    for (const MonsterSkillEffect& effect : skill._skillEffectList)
        if (static_cast<double>(engine::random::rand()) / (static_cast<double>(RAND_MAX) + 1.0) <=
            effect._activeProbability / 10000.0)
            fired.push_back(effect);
    // The plain attack takes over both callbacks, the one for its end and the one for a defeated
    // party.
    if (fired.empty()) {
        attack().execMonsterAttack(
            monster, delay, QuestBattleCalculator::Damage::calcDamageFromMonster(partyMembers(), monster),
            kPlainAttackKind, false, std::move(done), std::move(partyDefeated));
        return;
    }
    _monsterSkillName = skill._skillName;
    _monsterSkillTutorialTypes.clear();
    // Only the first effect that came up is carried out. If it defeats the party through hitParty,
    // that function's own defeat handling applies.
    execMonsterSkillWithSkill(monster, delay, 3, fired.front(), [this, monster, done] {
        // The turn count is renewed before the controls come back, so they do not appear with the
        // old count.
        questparty::resetTurnCount(monster);
        questparty::showMonsterControls(monster, true);
        // At most one tutorial is shown on this path, for the first type in the list.
        if (!_monsterSkillTutorialTypes.empty() &&
            showMonsterSkillSectionTutorial(_monsterSkillTutorialTypes.front())) {
            // Replaces the queue's continuation: closing the tutorial ends this attack and looks
            // at no further types.
            _monsterSkillTutorialNext = [done] {
                if (done) done();
            };
            resumeMonsterSkillTutorialOnClose();
            return;
        }
        if (done) done();
    });
}

QuestBattleEnemySkill::~QuestBattleEnemySkill() = default;
