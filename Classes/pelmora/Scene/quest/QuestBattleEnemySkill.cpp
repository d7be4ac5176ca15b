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
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {

// Every effect of an enemy skill is recorded under the slot of active skills.
constexpr SkillSlotKind kEnemySlot = 3;
constexpr int kTargetSelf = 3, kTargetEnemyAttr = 5, kTargetEnemyAll = 6;
constexpr const char* kAbilityCircleFile = "ccbi/parts/quest/avility/AbilityPuzzleEffect";
constexpr int kChainCutCircleEffectId = 612;

void playEffectSe(int effectId) {
    if (effectId <= 0) return;
    PelmoraSoundManager::getInstance()->playSE(std::to_string(effectId).c_str(), false, 0);
}

std::int64_t param0(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

bool targetsEnemies(int targetType) {
    return targetType == kTargetSelf || targetType == kTargetEnemyAttr || targetType == kTargetEnemyAll;
}

// Joins side-by-side animations: done runs once, when the last started one has ended.
class Join {
public:
    explicit Join(std::function<void()> done) : _done(std::move(done)) {}
    void add() { ++_count; }
    void end() {
        if (--_count == 0 && _started) fire();
    }
    // No more animations will be added; fires at once when none is running.
    void close() {
        _started = true;
        if (_count <= 0) fire();
    }

private:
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
    const bool all = attrs.size() == 5;
    for (size_t i = 1; i <= 5; ++i) {
        const std::string name = "img_piece_" + std::to_string(i);
        const bool shown = all ? i == 5 : i <= attrs.size();
        circle->setNodeVisible(name, shown);
        if (!shown) continue;
        if (!all)
            circle->setImg(name,
                           PelmoraResourceUtil::getCardAttrImagePath(static_cast<int>(attrs[i - 1]), 2));
        row.push_back(name);
    }
    row.push_back("node_spacer");
    row.push_back("txt_damage_cut");
    circle->nodeCentering(row, 1.0f);
}

} // namespace

void QuestBattle::playQuestEffect(engine::Node* parent, int effectId, const engine::Vec2& point, Done done) {
    if (effectId <= 0 || !parent) {
        if (done) done();
        return;
    }
    PartsBase* part = DispUtils::PartsLoadUI(parent, questeffect::file(effectId).c_str(), [done](PartsBase*) {
        if (done) done();
    });
    if (part) part->setPosition(point);
}

// ---- which skill ----

void QuestBattle::getEnemyActionSkillEffect(QuestMonster* monster, bool preemptive, int skillGiven,
                                            SkillSlotKind slotKind, MonsterPriority& priority,
                                            MonsterSkill& skill, std::vector<MonsterSkillEffect>& effects) {
    if (!monster || !monster->getConfig()) return;
    ConfigMonster* config = monster->getConfig();
    if (preemptive) {
        if (config->hasSpecialLogicStartSkill()) {
            skill = config->getSpecialLogicStartSkill();
            if (_config) priority = _config->findMonsterActionPriorityStartSkillByQuestMonster(monster);
        } else {
            skill = config->getStartSkill();
        }
    } else {
        if (skillGiven == 0 && _config) {
            priority = _config->findMonsterActionPriorityByQuestMonster(monster, _monsterList);
            skill = ConfigMonster::makeMonsterSkillInfoById(priority.skillId);
            if (priority.skillId != 0) monster->addSpotActionOnce(priority.monsterActionSpotId);
        }
        if (skill._skillEffectList.empty()) {
            if (config->hasSpecialLogicSkill()) {
                const int index = lotsMonsterSpecialLogicSkill(monster);
                if (index >= 0) skill = config->getSpecialLogicSkillAt(index);
            } else {
                skill = config->getBattleSkill();
            }
        }
    }
    for (const MonsterSkillEffect& effect : skill._skillEffectList) {
        if (slotKind == kEnemySlot) {
            const double draw = static_cast<double>(engine::random::rand()) / 2147483648.0;
            if (effect._activeProbability / 10000.0 < draw) continue;
        }
        effects.push_back(effect);
    }
}

// ---- the queue ----

bool QuestBattle::pushQueueMonsterSkillEffect(QuestMonster* monster, float delay, bool start,
                                              int actionIndex) {
    if (!monster || monster->getHPValue() < 1) return false;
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
    const std::string name = skill._skillName;
    pushQueue([this, monster, priority, name](Done done) {
        playEnemySkillCutIn(monster, priority, name, done);
        return true;
    });
    _monsterSkillTutorialTypes.clear();
    for (const MonsterSkillEffect& effect : effects) {
        pushQueue([this, monster, slot, effect](Done done) {
            execMonsterSkillWithSkill(monster, 0, slot, effect, done);
            return true;
        });
    }
    pushQueue([this](Done done) {
        _monsterSkillTutorialNext = [this, done] {
            while (!_monsterSkillTutorialTypes.empty()) {
                const int type = _monsterSkillTutorialTypes.front();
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

void QuestBattle::pushQueueMonsterStartSkill() {
    for (QuestMonster* monster : _monsterList) {
        if (!monster || monster->getHPValue() <= 0) continue;
        pushQueue([monster](Done done) {
            monster->hideControlItem();
            done();
            return true;
        });
        pushQueueMonsterSkillEffect(monster, 0.5f, true, 0);
        pushQueue([monster](Done done) {
            monster->resetTurnCount();
            monster->showControlItem();
            done();
            return true;
        });
    }
}

std::vector<QuestMonster*> QuestBattle::getAllMonsterListWithSkillParam(QuestMonster* monster, int targetType,
                                                                        int param) const {
    std::vector<QuestMonster*> list;
    switch (targetType) {
    case kTargetSelf:
        if (monster && monster->getHPValue() > 0) list.push_back(monster);
        break;
    case kTargetEnemyAttr:
    case kTargetEnemyAll:
        for (QuestMonster* m : _monsterList)
            if (m && m->getHPValue() > 0 && (targetType == kTargetEnemyAll || m->getAttr() == param))
                list.push_back(m);
        break;
    default:
        break;
    }
    return list;
}

std::vector<QuestMonster*> QuestBattle::getMonsterListWithSkillParam(QuestMonster* monster, int targetType,
                                                                     int param) const {
    std::vector<QuestMonster*> list = getAllMonsterListWithSkillParam(monster, targetType, param);
    if (list.empty() || !_config || _config->isTargetMarkEnabled(_stageCounter)) return list;
    if (list.front() == monster) return {monster};
    return {};
}

// The section tutorial's close runs the one continuation the battle keeps; the enemy turn's
// lives in _monsterSkillTutorialNext, so the close is pointed at it once a tutorial shows (the
// close always comes later). Without this the turn would stall, or resume a continuation
// another tutorial left behind.
void QuestBattle::resumeMonsterSkillTutorialOnClose() {
    _afterSectionTutorialCallback = [this] {
        const std::function<void()> next = _monsterSkillTutorialNext;
        if (next) next();
    };
}

bool QuestBattle::showMonsterSkillSectionTutorial(int skillType) {
    static const std::map<int, int> kTutorials = {{69, 132}, {43, 133}, {39, 134}};
    auto it = kTutorials.find(skillType);
    if (it == kTutorials.end()) return false;
    const int id = it->second;
    if (!isSectionTutorialCandidate(id)) return false;
    return showSectionTutorial(id);
}

// ---- carrying out one effect ----

void QuestBattle::execMonsterSkillAttack(QuestMonster* monster, int damage, int effectId, int hits,
                                         Done done) {
    execMonsterAttackAttr(
        monster, monster ? monster->getAttr() : 0, 0.1f, damage, effectId, true, hits,
        [done] {
            if (done) done();
            return true;
        },
        [this] {
            clearQueue();
            onHPLevelZero();
        });
}

bool QuestBattle::execMonsterSkillWithSkill(QuestMonster* monster, float, SkillSlotKind slotKind,
                                            const MonsterSkillEffect& effect, Done done) {
    if (!monster || monster->getHPValue() < 1) {
        if (done) done();
        return false;
    }
    const bool outsideTurn = slotKind != kEnemySlot;
    const int attr = monster->getAttr();
    auto damageOf = [this, attr](float value) {
        return QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(_battleMemberLogicManager, value,
                                                                             attr);
    };
    const int strength = QuestSkill::correctWithParams(monster->getStrength(), {effect._skillEffectParam});
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 feverPoint =
        _feverMeter && _feverMeter->getParent()
            ? _feverMeter->getParent()->convertToWorldSpace(_feverMeter->getPosition())
            : engine::Vec2();
    switch (effect._skillType) {
    case 13:
        execMonsterSkillAttack(monster, damageOf(static_cast<float>(strength)), effect._skillEffectId, 1,
                               done);
        return true;
    case 29: {
        const int d = damageOf(static_cast<float>(strength));
        execMonsterSkillAttack(monster, d, effect._skillEffectId, 1, [this, monster, d, effect, done] {
            monster->setRecovery(d);
            playQuestEffect(this, static_cast<int>(param0(effect._effectApplyParamList)),
                            monster->getBottomPos(), done);
        });
        return true;
    }
    case 30: {
        if (_config) {
            if (outsideTurn) {
                _config->setSkillSlotIntervalMax(kEnemySlot, 30, QuestSkill::kUnlimited, 1,
                                                 -effect._skillEffectParam);
                if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
            } else {
                _config->setSkillSlotIntervalMax(kEnemySlot, 30, 2, QuestSkill::kUnlimited,
                                                 -effect._skillEffectParam);
            }
        }
        const std::string path =
            effect._skillEffectId > 0 ? questeffect::file(effect._skillEffectId) : questeffect::file(583);
        PartsBase* part = DispUtils::PartsLoadUI(this, path.c_str(), [done](PartsBase*) {
            if (done) done();
        });
        if (part) {
            part->setPosition(engine::Vec2(visible.width / 2, 270));
            PelmoraSoundManager::getInstance()->playSE("12037", false, 0);
        }
        return true;
    }
    case 31: {
        const int k = effect._skillEffectParam;
        std::vector<QuestPlayer*> targets;
        if (effect._skillTargetType == 1) {
            if (QuestPlayer* p = getPlayerRandom()) targets.push_back(p);
        } else {
            targets = getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam);
        }
        for (QuestPlayer* p : targets) {
            if (!p || (k >= 1 && p->hasSkillTargetKind(13))) continue;
            p->setSkillValue(p->getSkillValue() + static_cast<float>(k));
            p->applyDispSkillRatio(false);
        }
        playEffectSe(effect._skillEffectId);
        if (done) done();
        return true;
    }
    case 46:
        playEffectSe(effect._skillEffectId);
        playQuestEffect(this, effect._skillEffectId, feverPoint, [this, effect, done] {
            setFeverLevel(std::max(_feverLevel - static_cast<float>(effect._skillEffectParam), 0.0f), false);
            if (done) done();
        });
        return true;
    case 47: {
        QuestSkill::SkillCorrectInfo info;
        info.skillType = 47;
        info.skillEffectId = effect._skillEffectId;
        info.targetKind = ConfigQuestBattle::kTargetKindFever;
        info.val = effect._skillEffectParam;
        const int turns = static_cast<int>(param0(effect._effectApplyParamList));
        info.countTurn = outsideTurn ? turns : turns + 1;
        if (_config) _config->applySkillCorrect(kEnemySlot, info);
        playEffectSe(effect._skillEffectId);
        playQuestEffect(this, effect._skillEffectId, feverPoint, done);
        return true;
    }
    case 51: {
        QuestSkill::SkillCorrectInfo info;
        info.skillType = 51;
        info.skillEffectId = effect._skillEffectId;
        info.targetKind = 21;
        info.val = effect._skillEffectParam;
        for (QuestPlayer* p :
             getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam)) {
            if (!p) continue;
            const float value = p->getSkillValue();
            p->applySkillCorrect(kEnemySlot, info);
            p->setSkillValue(value);
            p->updateStatusIcon(_battleMemberLogicManager->getSkillEffectLogicManager());
            p->applyDispSkillRatio(false);
        }
        playEffectSe(effect._skillEffectId);
        if (done) done();
        return true;
    }
    case 63:
        execMonsterSkillAttack(monster,
                               damageOf(static_cast<float>(QuestSkill::correctWithParams(
                                   static_cast<int>(_playerHP), {effect._skillEffectParam}))),
                               effect._skillEffectId, 1, done);
        return true;
    case 66: {
        if (_config)
            _config->setDamagePlayerByTurn(kEnemySlot, 66, effect._skillEffectId,
                                           static_cast<int>(param0(effect._effectApplyParamList)), attr,
                                           effect._skillEffectParam);
        const int id = effect._skillTargetParam != 0 ? effect._skillTargetParam : 44;
        playEffectSe(id);
        playQuestEffect(this, id, questparty::partyMiddle(getPlayerList()), done);
        return true;
    }
    case 67: {
        const int low = effect._skillTargetParam;
        const int high = std::max(low, static_cast<int>(param0(effect._effectApplyParamList)));
        const int hits = s_random.draw(low, high);
        execMonsterSkillAttack(monster, damageOf(static_cast<float>(strength)), effect._skillEffectId, hits,
                               done);
        return true;
    }
    case 75: {
        const Cells pieces = getRecoveryPeaceListAll();
        const int d = QuestSkill::correctWithParamsWithoutOne(
            static_cast<int>(static_cast<float>(pieces.size()) * _playerHP), {effect._skillEffectParam});
        createSkillCircleWithFile(skillCircleFile(effect._skillEffectId),
                                  skillCircleScale(effect._skillEffectId), nullptr);
        if (pieces.empty()) {
            if (done) done();
            return true;
        }
        flashWhiteLayer();
        const int effectId = effect._skillEffectId;
        applySkillErasePeace(0.5f, pieces, "12032", false, nullptr, false, [this, attr, d, effectId, done] {
            execMonsterAttackAttr(
                nullptr, attr, 0, d, effectId, true, 1,
                [done] {
                    if (done) done();
                    return true;
                },
                [this] {
                    clearQueue();
                    onHPLevelZero();
                });
        });
        return true;
    }
    case 39:
    case 43:
        playerFunctionWithSkillOnPlyaerPeace(effect, kEnemySlot, done, false);
        return true;
    case 88:
        if (done) done();
        return true;
    default:
        break;
    }
    auto hit = [this, monster, effect, done] { execMonsterSkillHitStep(monster, effect, done); };
    auto end = [this, monster, effect, outsideTurn, done] {
        execMonsterSkillEndStep(monster, effect, outsideTurn, done);
    };
    if (auto* sd = dynamic_cast<QuestSDCharaMonster*>(monster))
        sd->doAttackNoAction(hit, end, nullptr);
    else
        monster->doAttackAction(effect._skillEffectId, 0, hit, end, nullptr, engine::Vec2());
    return true;
}

void QuestBattle::execMonsterSkillHitStep(QuestMonster* monster, const MonsterSkillEffect& effect,
                                          Done done) {
    const int e = effect._skillEffectId;
    const int value = effect._skillEffectParam;
    const int apply = static_cast<int>(param0(effect._effectApplyParamList));
    const float scale = skillCircleScale(e);
    // Without an effect id the colour and odds effects show the puzzle ability circle.
    const std::string abilityFile = e != 0 ? questeffect::file(e) : std::string(kAbilityCircleFile);
    const engine::Color3B white(255, 255, 255);
    auto areaOf = [this, &effect] {
        return questboard::convertEffectApplyParamsToString(
            std::vector<long long>(effect._effectApplyParamList.begin(), effect._effectApplyParamList.end()),
            _peaceViewList.size());
    };
    // The area's end starts the change; an area that cannot be shown changes the board at once.
    auto showArea = [this, e, scale](PartDone then) {
        auto once = std::make_shared<PartDone>(std::move(then));
        auto run = [once](PartsBase* part) {
            if (!*once) return;
            PartDone call = std::move(*once);
            *once = nullptr;
            call(part);
        };
        if (!createSkillDesignationArea(skillCircleFile(e), scale, run)) run(nullptr);
    };
    switch (effect._skillType) {
    case 22:
    case 23:
    case 24: {
        Cells cells;
        if (effect._skillType == 22) {
            cells = getVerticalPeaceList(apply, value, true);
            createSkillStreakVertical(apply, value, white);
        } else if (effect._skillType == 23) {
            cells = getHorizonPeaceList(apply, value, true);
            createSkillStreakHorizon(apply, value, white);
        } else {
            cells = getCrossPeaceList(value, true);
            createSkillStreakVertical(1, 1, white);
            createSkillStreakHorizon(1, 1, white);
        }
        PelmoraSoundManager::getInstance()->playSE("12031", false, 0);
        flashWhiteLayer();
        applySkillErasePeace(0.5f, cells, "13006", false, nullptr, false, done);
        return;
    }
    case 25:
        createSkillCircle(value);
        flashWhiteLayer();
        applySkillErasePeace(0.5f, getCenterPeaceList(value, true), "12032", false, nullptr, false, done);
        return;
    case 26: {
        const int colour = questAttrToPeaceColorType(effect._skillTargetParam);
        const Cells cells = colour == PEACE_COLOR_NONE
                                ? getRandomPeaceList(value, apply)
                                : getPeaceListWithColorType(colour, value, apply, true);
        createSkillCircleWithFile(abilityFile, scale, nullptr);
        flashWhiteLayer();
        applySkillErasePeace(0.1f, cells, "12033", false, nullptr, false, done);
        return;
    }
    case 72:
        createSkillCircleWithFile(skillCircleFile(e), scale, nullptr);
        flashWhiteLayer();
        applySkillErasePeace(0.5f, getPeaceListAll(), "12032", false, nullptr, false, done);
        return;
    case 90: {
        const std::string area = areaOf();
        std::map<int, Cells> byColour;
        for (int colour = 0; colour <= 5; ++colour)
            byColour[colour] = getDesignationAreaPeaceListWithColorType(area, colour, false);
        showArea([this, byColour, done](PartsBase*) {
            applySkillReplaceMulticoloredPeace(0.1f, byColour, false, 0, done);
        });
        PelmoraSoundManager::getInstance()->playSE("18097", false, 0);
        return;
    }
    case 91: {
        const Cells cells = getDesignationAreaErasePeaceList(areaOf(), true);
        showArea([this, cells, done](PartsBase*) {
            flashWhiteLayer();
            applySkillErasePeace(0.1f, cells, "12033", false, nullptr, false, done);
        });
        return;
    }
    case 28:
        // The end step finishes it half a second after the motion.
        createSkillCircleWithFile(abilityFile, scale, nullptr);
        if (_config)
            _config->changePanelProbByGroupId(effect._skillEffectParam,
                                              static_cast<int>(param0(effect._effectApplyParamList)));
        applyBoardBgEffect(effect._skillTargetParam);
        PelmoraSoundManager::getInstance()->playSE("12034", false, 0);
        return;
    case 19:
    case 20:
    case 21:
    case 50:
    case 53:
        execChangePanelSkill(kEnemySlot, monster, effect, done);
        return;
    case 69:
        execPoisonForPiece(effect, monster, kEnemySlot, done);
        return;
    default:
        return;
    }
}

void QuestBattle::execMonsterSkillEndStep(QuestMonster* monster, const MonsterSkillEffect& effect,
                                          bool outsideTurn, Done done) {
    const int type = effect._skillType;
    const int turns = static_cast<int>(param0(effect._effectApplyParamList));
    auto join = std::make_shared<Join>(done);
    auto onEnemies = [this, monster, &effect](const std::function<void(QuestMonster*)>& apply) {
        std::vector<QuestMonster*> targets =
            getMonsterListWithSkillParam(monster, effect._skillTargetType, effect._skillTargetParam);
        for (QuestMonster* m : targets)
            apply(m);
        return targets;
    };
    auto playOn = [this, join](int effectId, const engine::Vec2& point) {
        join->add();
        playQuestEffect(this, effectId, point, [join] { join->end(); });
    };
    QuestSkill::SkillCorrectInfo info;
    info.skillType = type;
    info.skillEffectId = effect._skillEffectId;
    info.val = effect._skillEffectParam;
    switch (type) {
    case 1:
    case 2:
        info.targetKind = type == 1 ? 0 : 2;
        info.countTurn = turns;
        if (targetsEnemies(effect._skillTargetType)) {
            onEnemies([&](QuestMonster* m) {
                m->applySkillCorrect(kEnemySlot, info);
                playOn(effect._skillEffectId, m->getMonsterPos());
            });
            playEffectSe(effect._skillEffectId);
        } else {
            info.rangeVal = static_cast<int>(param0(effect._skillEffectApplyParamList));
            info.rangeType = static_cast<int>(param0(effect._skillEffectTargetList));
            for (QuestPlayer* p :
                 getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam)) {
                if (!p) continue;
                p->applySkillCorrect(kEnemySlot, info);
                p->updateStatusIcon(_battleMemberLogicManager->getSkillEffectLogicManager());
                playOn(effect._skillEffectId, p->getPosition());
            }
            PelmoraSoundManager::getInstance()->playSE("12028", false, 0);
        }
        join->close();
        return;
    case 4:
        info.targetKind = 1;
        info.countTurn = outsideTurn ? turns : turns + 1;
        onEnemies([&](QuestMonster* m) {
            m->applySkillCorrect(kEnemySlot, info);
            playOn(effect._skillEffectId, m->getBottomPos());
        });
        playEffectSe(effect._skillEffectId);
        join->close();
        return;
    case 18:
    case 54: {
        const int id = effect._skillEffectId != 0 ? effect._skillEffectId : 2;
        const int amount =
            monster ? QuestSkill::correctWithParams(monster->getHPMaxValue(), {effect._skillEffectParam}) : 0;
        info.skillEffectId = effect._skillEffectId;
        info.targetKind = 9;
        info.val = amount;
        info.countTurn = turns;
        onEnemies([&](QuestMonster* m) {
            if (type == 18)
                m->applySkillCorrect(kEnemySlot, info);
            else
                m->setRecovery(amount);
            playOn(id, m->getMonsterPos());
        });
        playEffectSe(id);
        join->close();
        return;
    }
    case 28:
        execDelay(0.5f, done);
        return;
    case 61: {
        static constexpr int kKinds[] = {0, 1, 2, 4, 8, 9, 15};
        if (targetsEnemies(effect._skillTargetType)) {
            onEnemies([&](QuestMonster* m) {
                for (int kind : kKinds)
                    m->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
                playOn(effect._skillEffectId, m->getMonsterPos());
            });
        } else {
            const auto& party = _battleMemberLogicManager->getSkillEffectLogicManager();
            for (int kind : kKinds) {
                if (_config) _config->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
                party->invalidate(kEnemySlot, kind);
            }
            for (QuestPlayer* p :
                 getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam)) {
                if (!p) continue;
                for (int kind : kKinds)
                    p->removeSkillByTargetKindWithSlotKind(kind, kEnemySlot);
                p->updateStatusIcon(party);
                playOn(effect._skillEffectId, p->getPosition());
            }
            updatePlayerHPMaxForSkill();
        }
        playEffectSe(effect._skillEffectId);
        join->close();
        return;
    }
    case 97: {
        info.targetKind = 8;
        for (std::int64_t a : effect._skillEffectTargetList)
            info.params.push_back(a);
        if (info.params.size() == 5) info.params.push_back(QuestSkill::kUnlimited);
        info.chain = static_cast<int>(param0(effect._skillEffectApplyParamList));
        info.countTurn = turns;
        info.countTurnCheckType = 1;
        onEnemies([&](QuestMonster* m) {
            m->applySkillCorrect(kEnemySlot, info);
            playQuestEffect(this, effect._skillEffectId, m->getMonsterPos(), nullptr);
        });
        // The circle tells the chain that lifts the cut and the attributes it covers; its end
        // lets the queue go on (at once when it cannot be shown).
        if (PartsBase* circle = createSkillCircleWithFile(questeffect::file(kChainCutCircleEffectId), 1.0f,
                                                          [done](PartsBase*) {
                                                              if (done) done();
                                                          }))
            showChainCutCircle(circle, info.chain, effect._skillEffectTargetList);
        playEffectSe(effect._skillEffectId);
        return;
    }
    case 98: {
        info.skillEffectId = 0;
        info.targetKind = 36;
        info.params = {QuestSkill::kUnlimited};
        info.countTurn = turns + (!outsideTurn && turns > 0 ? 1 : 0);
        for (QuestMonster* m : getMonsterListWithSkillParam(monster, effect._skillTargetType, 9999)) {
            join->add();
            const engine::Vec2 at = m->getPosition() + m->getHPGaugePosition() + engine::Vec2(20, 20);
            playQuestEffect(this, effect._skillEffectId, at, [m, info, join] {
                m->applySkillCorrect(kEnemySlot, info);
                m->updateMonsterFrontEffect();
                join->end();
            });
        }
        playEffectSe(effect._skillEffectId);
        join->close();
        return;
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 62:
    case 101:
        execDamageCutSkill(kEnemySlot, monster, effect, done);
        return;
    case 82:
    case 83:
        execGuardSkill(kEnemySlot, monster, effect, outsideTurn, done);
        return;
    case 19:
    case 20:
    case 21:
    case 50:
    case 53:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 69:
    case 72:
    case 90:
    case 91:
        return; // the hit step carries these
    default:
        // Types no step names (32 among them) do nothing but let the queue go on.
        if (done) done();
        return;
    }
}
