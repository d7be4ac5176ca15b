// One effect of a prince's or memory piece's skill: the dispatch over its type, the
// targets, the effect parts and their pending count, and the effects that correct units,
// deal damage, recover the party or set the battle's state. Board effects are in
// QuestBattleSkillBoard.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/scene/Director.h"

using QuestSkill::SkillCorrectInfo;

namespace {
constexpr int kTargetAttack = 0;
// Shown on an enemy whose damage cap stopped a hit.
constexpr int kDamageCutEffect = 614;
constexpr int kTargetDefense = 1;
constexpr int kTargetRecovery = 2;
constexpr int kTargetHpMax = 4;
constexpr int kTargetGaugeByTurn = 15;
constexpr int kTargetGaugeMax = 21;
constexpr int kTargetGaugeRemain = 22;
constexpr int kTargetIgnoreDefense = 24;
constexpr int kTargetPanelRate = 27;
constexpr int kTargetAttackUpByChain = 28;
constexpr int kTargetSkillSeal = 13;
constexpr int kTargetParalysis = 16;
constexpr int kDispelKinds[] = {0, 1, 2, 4, 8, 9, 15};

std::int64_t first(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

int firstApply(const SkillEffectData& d) {
    return static_cast<int>(first(d.effectApplyParams));
}

bool isEnemyTargetType(int type) {
    return type == 3 || type == 5 || type == 6;
}

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

int distinctAttrCount(const std::vector<QuestPlayer*>& party) {
    std::set<int> attrs;
    for (const QuestPlayer* p : party)
        if (p) attrs.insert(p->getPlayerAttr());
    return static_cast<int>(attrs.size());
}

// The correction record an effect type lays on its targets; onMember adds the range of
// the member form of types 1 and 2.
SkillCorrectInfo correctionRecord(const SkillEffectData& d, bool onMember) {
    SkillCorrectInfo r;
    r.skillType = d.skillType;
    const int value = d.skillEffectParam;
    auto withRange = [&] {
        r.rangeVal = static_cast<int>(first(d.skillEffectApplyParams));
        r.rangeType = static_cast<int>(first(d.skillEffectTargets));
    };
    switch (d.skillType) {
    case 1:
    case 2:
        r.targetKind = d.skillType == 1 ? kTargetAttack : kTargetRecovery;
        r.val = value;
        r.countTurn = firstApply(d);
        if (onMember) withRange();
        break;
    case 3:
    case 4:
        r.targetKind = d.skillType == 3 ? kTargetHpMax : kTargetDefense;
        r.val = value;
        r.countTurn = firstApply(d);
        break;
    case 7:
        r.targetKind = kTargetAttack;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        r.chain = firstApply(d);
        break;
    case 42:
        r.targetKind = kTargetGaugeByTurn;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        r.countTurn = firstApply(d);
        break;
    case 51:
    case 86:
        r.targetKind = kTargetGaugeMax;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        break;
    case 52:
        r.targetKind = kTargetGaugeRemain;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        break;
    case 56:
    case 57:
    case 58:
        r.targetKind = d.skillType == 56 ? kTargetAttack : d.skillType == 57 ? kTargetRecovery : kTargetHpMax;
        r.val = value;
        r.countTurn = firstApply(d);
        break;
    case 59:
    case 60:
        r.targetKind = d.skillType == 59 ? kTargetAttack : kTargetRecovery;
        r.val = value;
        withRange();
        break;
    case 64:
        r.targetKind = kTargetIgnoreDefense;
        r.skillEffectId = value; // the value, not the effect id
        r.val = d.effectApplyProbability;
        r.countTurn = firstApply(d);
        break;
    case 77:
        r.targetKind = kTargetPanelRate;
        r.countTurn = firstApply(d);
        break;
    case 80:
        r.targetKind = kTargetAttackUpByChain;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        r.chain = d.skillTargetParam;
        r.rangeVal = d.skillTargetType;
        r.rangeType = 2;
        r.countTurn = firstApply(d);
        break;
    default:
        break;
    }
    return r;
}
} // namespace

// ---- shared machinery ----

void QuestBattle::startSkillEffectPart(engine::Node* parent, const std::string& file,
                                       const engine::Vec2& position, const PartDone& then) {
    PartsBase* part = DispUtils::PartsLoadUI(parent ? parent : this, file.c_str(), then);
    if (part) part->setPosition(position);
}

namespace {
// One counted part: where it goes once started.
struct PartPlan {
    engine::Node* parent = nullptr;
    engine::Vec2 position;
    QuestPlayer* fitTo = nullptr; // parts on a member are fitted to it
};
} // namespace

// Counts every part before any starts, so a part that ends at once (a missing file)
// cannot bring the count to 0 while others are still to come.
static void runCountedParts(QuestBattle* battle, int& pending, const std::string& file,
                            const std::vector<PartPlan>& plans, const QuestBattle::Done& onComplete) {
    if (plans.empty()) {
        if (onComplete) onComplete();
        return;
    }
    pending = static_cast<int>(plans.size());
    auto done = std::make_shared<QuestBattle::Done>(onComplete);
    int* counter = &pending;
    for (const PartPlan& plan : plans) {
        PartsBase* part = DispUtils::PartsLoadUI(plan.parent ? plan.parent : battle, file.c_str(),
                                                 [counter, done](PartsBase*) {
                                                     if (--*counter <= 0 && *done) {
                                                         QuestBattle::Done call = std::move(*done);
                                                         *done = nullptr;
                                                         call();
                                                     }
                                                 });
        if (!part) continue;
        if (plan.fitTo) {
            plan.fitTo->adjustEffectParts(part);
        } else {
            part->setPosition(plan.position);
        }
    }
}

std::string QuestBattle::skillCircleFile(int effectId) const {
    return effectId != 0 ? questeffect::file(effectId)
                         : std::string("ccbi/parts/quest/bombEffects/bombEffectsTap");
}

float QuestBattle::skillCircleScale(int effectId) const {
    if (effectId != 0) return 1.0f;
    const DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    return table ? table->getAsFloat("EffChScale") : 1.5f;
}

// ---- one effect on its way ----

// What the effect was given, and the targets and part helpers its handlers share.
struct QuestBattle::SkillEffectCall {
    QuestBattle& battle;
    SkillSlotKind slot;
    QuestPlayer* player;
    const SkillEffectData& data;
    bool skipEffect;
    const Done& onComplete;
    int type;
    std::string file;
    float hpPercent;

    void complete() const {
        if (onComplete) onComplete();
    }
    void refreshIcons(QuestPlayer* p) const {
        if (p && battle._battleMemberLogicManager)
            p->updateStatusIcon(battle._battleMemberLogicManager->getSkillEffectLogicManager());
    }
    std::vector<QuestPlayer*> members() const {
        return battle.getPlayerListWithSkillParam(player, data.skillTargetType, data.skillTargetParam);
    }
    std::vector<QuestMonster*> enemies() const {
        battle.resetTargetMonsterList();
        return battle.getMonsterListWithSkillParam(battle.getTargetMonster(), data.skillTargetType,
                                                   data.skillTargetParam);
    }
    static PartPlan onMember(QuestPlayer* p) {
        PartPlan plan;
        plan.parent = p;
        plan.fitTo = p;
        return plan;
    }
    PartPlan atBody(QuestPlayer* p) const {
        PartPlan plan;
        plan.parent = &battle;
        plan.position = p->getBodyPosition();
        return plan;
    }
    PartPlan atEnemy(QuestMonster* m, bool bottom) const {
        PartPlan plan;
        plan.parent = &battle;
        plan.position = bottom ? m->getBottomPos() : m->getMonsterPos();
        return plan;
    }
    // Members without a skill piece get no part.
    void atButton(QuestPlayer* p, std::vector<PartPlan>& plans) const {
        QuestSkillPeace* button = p ? p->getSkillMeterNode() : nullptr;
        if (!button) return;
        PartPlan plan;
        plan.parent = &battle;
        plan.position = button->convertToWorldSpace(engine::Vec2::ZERO);
        plans.push_back(plan);
    }
    void uncounted(const std::vector<PartPlan>& plans) const {
        for (const PartPlan& plan : plans)
            battle.startSkillEffectPart(plan.parent, file, plan.position, nullptr);
    }
    void counted(const std::vector<PartPlan>& plans) const {
        runCountedParts(&battle, battle._pendingSkillEffectCount, file, plans, onComplete);
    }
};

// ---- the entry: one table from effect type to the member that runs it ----

namespace {
// A handler and the effect types it takes.
template <typename Handler> struct Column {
    Handler handler;
    std::array<int, 18> types;
};
} // namespace

const QuestBattle::SkillEffectRow& QuestBattle::skillEffectRow(int type) {
    // One list per step, each handler with the types it takes (a list ends at its first 0).
    static const std::array<SkillEffectRow, kSkillEffectTypes> table = [] {
        const Column<SkillEffectHandler> prince[] = {
            {&QuestBattle::skillEffectCorrectEnemies, {1, 4}},
            {&QuestBattle::skillEffectCorrectMembers, {2, 3, 7, 52, 59, 60, 64}},
            {&QuestBattle::skillEffectClearMemberStatus, {40, 44}},
            {&QuestBattle::skillEffectGaugeByTurn, {42}},
            {&QuestBattle::skillEffectGaugeMax, {51, 86}},
            {&QuestBattle::skillEffectCorrectByAttributes, {56, 57, 58}},
            {&QuestBattle::skillEffectDispel, {61}},
            {&QuestBattle::skillEffectCorrectParty, {77, 80}},
            {&QuestBattle::skillEffectNothing, {5}},
            {&QuestBattle::skillEffectHoldHp, {6}},
            {&QuestBattle::skillEffectStrike, {13, 63}},
            {&QuestBattle::skillEffectRecover, {15, 16, 17}},
            {&QuestBattle::skillEffectRecoveryBoost, {18, 55}},
            {&QuestBattle::skillEffectTurnTime, {27}},
            {&QuestBattle::skillEffectGiveGauge, {31}},
            {&QuestBattle::skillEffectActivate, {32}},
            {&QuestBattle::skillEffectSelfDamage, {74}},
            {&QuestBattle::skillEffectAdditionalDamage, {85}},
            {&QuestBattle::skillEffectFever, {95}},
            {&QuestBattle::skillEffectDamageCut, {8, 9, 10, 11, 12, 62, 101}},
            {&QuestBattle::skillEffectAddTurn, {14}},
            {&QuestBattle::skillEffectChangePanel, {19, 20, 21, 50, 53, 92, 93, 96}},
            {&QuestBattle::skillEffectSkillGuard, {41, 45}},
            {&QuestBattle::skillEffectPeaceStatus, {65, 68}},
            {&QuestBattle::skillEffectGuardReduce, {99, 100}},
        };
        const Column<BoardSkillHandler> board[] = {
            {&QuestBattle::boardSkillEraseLines, {22, 23, 24}},
            {&QuestBattle::boardSkillEraseCentre, {25}},
            {&QuestBattle::boardSkillEraseColour, {26}},
            {&QuestBattle::boardSkillEraseFast, {81}},
            {&QuestBattle::boardSkillEraseBombs, {89}},
            {&QuestBattle::boardSkillEraseArea, {91}},
            {&QuestBattle::boardSkillRecolourLine, {84, 87}},
            {&QuestBattle::boardSkillRecolourArea, {90}},
            {&QuestBattle::boardSkillPanelRate, {28}},
            {&QuestBattle::boardSkillSlotRule, {48, 49, 70, 71, 79}},
            {&QuestBattle::boardSkillFlickLine, {94}},
        };
        const Column<EnemySkillHandler> enemy[] = {
            {&QuestBattle::enemySkillStrike, {13}},        {&QuestBattle::enemySkillDrain, {29}},
            {&QuestBattle::enemySkillTurnTime, {30}},      {&QuestBattle::enemySkillGauge, {31}},
            {&QuestBattle::enemySkillFeverDown, {46}},     {&QuestBattle::enemySkillFeverCorrect, {47}},
            {&QuestBattle::enemySkillGaugeMax, {51}},      {&QuestBattle::enemySkillStrikeByHp, {63}},
            {&QuestBattle::enemySkillDamageByTurn, {66}},  {&QuestBattle::enemySkillStrikes, {67}},
            {&QuestBattle::enemySkillEraseRecovery, {75}}, {&QuestBattle::enemySkillOnPlayerPieces, {39, 43}},
            {&QuestBattle::enemySkillNothing, {88}},
        };
        const Column<EnemySkillHitHandler> enemyHit[] = {
            {&QuestBattle::enemySkillHitLines, {22, 23, 24}},
            {&QuestBattle::enemySkillHitCentre, {25}},
            {&QuestBattle::enemySkillHitColour, {26}},
            {&QuestBattle::enemySkillHitEraseAll, {72}},
            {&QuestBattle::enemySkillHitAreaColours, {90}},
            {&QuestBattle::enemySkillHitAreaErase, {91}},
            {&QuestBattle::enemySkillHitPanelRate, {28}},
            {&QuestBattle::enemySkillHitChangePanel, {19, 20, 21, 50, 53}},
            {&QuestBattle::enemySkillHitPoison, {69}},
        };
        const Column<EnemySkillEndHandler> enemyEnd[] = {
            {&QuestBattle::enemySkillEndCorrect, {1, 2}},
            {&QuestBattle::enemySkillEndDefense, {4}},
            {&QuestBattle::enemySkillEndRecovery, {18, 54}},
            {&QuestBattle::enemySkillEndPanelRate, {28}},
            {&QuestBattle::enemySkillEndDispel, {61}},
            {&QuestBattle::enemySkillEndChainCut, {97}},
            {&QuestBattle::enemySkillEndFrontMark, {98}},
            {&QuestBattle::enemySkillEndDamageCut, {8, 9, 10, 11, 12, 62, 101}},
            {&QuestBattle::enemySkillEndGuard, {82, 83}},
            {&QuestBattle::enemySkillEndOnHit, {19, 20, 21, 50, 53, 22, 23, 24, 25, 26, 69, 72, 90, 91}},
        };
        std::array<SkillEffectRow, kSkillEffectTypes> t{};
        auto fill = [&t](const auto& column, auto slot) {
            for (const auto& row : column)
                for (int id : row.types)
                    if (id > 0 && id < kSkillEffectTypes) t[static_cast<std::size_t>(id)].*slot = row.handler;
        };
        fill(prince, &SkillEffectRow::prince);
        fill(board, &SkillEffectRow::board);
        fill(enemy, &SkillEffectRow::enemy);
        fill(enemyHit, &SkillEffectRow::enemyHit);
        fill(enemyEnd, &SkillEffectRow::enemyEnd);
        return t;
    }();
    static const SkillEffectRow none{};
    return type > 0 && type < kSkillEffectTypes ? table[static_cast<std::size_t>(type)] : none;
}

void QuestBattle::execSkillEffect(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                                  bool skipEffect, const Done& onComplete) {
    const int type = data.skillType;
    const SkillEffectRow& row = skillEffectRow(type);
    if (row.board) {
        (this->*row.board)(BoardSkillCall{slot, player, data, onComplete});
        return;
    }
    const SkillEffectHandler handler = row.prince;
    if (!handler) {
        // A type with no handler lets the skill go on after a short pause.
        execDelay(0.5f, onComplete);
        return;
    }
    SkillEffectCall call{*this,
                         slot,
                         player,
                         data,
                         skipEffect,
                         onComplete,
                         type,
                         questeffect::file(data.skillEffectId),
                         static_cast<float>(static_cast<int>(getPlayerHpRate() * 100.0f))};
    (this->*handler)(call);
}

// ---- the handlers ----

void QuestBattle::skillEffectCorrectEnemies(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    if (type == 4 || isEnemyTargetType(data.skillTargetType)) {
        const std::vector<QuestMonster*> targets = c.enemies();
        std::vector<PartPlan> plans;
        const SkillCorrectInfo record = correctionRecord(data, false);
        for (QuestMonster* m : targets) {
            m->applySkillCorrect(slot, record);
            plans.push_back(c.atEnemy(m, type == 4));
        }
        if (targets.empty()) {
            c.complete();
            return;
        }
        if (type == 1 && skipEffect) {
            c.complete();
            return;
        }
        c.counted(plans);
        if (type == 1) {
            playSeWithEffectId(data.skillEffectId);
        } else {
            playSe("12028");
        }
        return;
    }
    skillEffectCorrectMembers(c);
}

void QuestBattle::skillEffectCorrectMembers(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> targets = c.members();
    if (targets.empty()) {
        if (type == 52) playSeWithEffectId(data.skillEffectId);
        c.complete();
        return;
    }
    const bool skips = type == 1 || type == 2 || type == 3 || type == 59 || type == 60;
    const SkillCorrectInfo record = correctionRecord(data, true);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets) {
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        if (type == 52) {
            c.atButton(p, plans);
        } else {
            plans.push_back(c.onMember(p));
        }
    }
    if (type == 3) updatePlayerHPMax(0);
    if (skips && skipEffect) {
        c.complete();
        return;
    }
    c.counted(plans);
    if (type == 1 || type == 2 || type == 3) {
        playSe("12028");
    } else if (type == 7) {
        playSe("12026");
    } else {
        playSeWithEffectId(data.skillEffectId);
    }
}

void QuestBattle::skillEffectClearMemberStatus(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    const int type = c.type;
    const int kind = type == 40 ? kTargetSkillSeal : kTargetParalysis;
    const std::vector<QuestPlayer*> targets = c.members();
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets) {
        const bool held = p->hasSkillTargetKind(kind);
        if (held) {
            p->removeSkillByTargetKind(kind);
            c.refreshIcons(p);
        }
        if (QuestSkillPeace* button = p->getSkillMeterNode()) {
            if (held) button->removeSealEffect();
            c.atButton(p, plans);
        }
    }
    playSeWithEffectId(data.skillEffectId);
    c.counted(plans);
}

void QuestBattle::skillEffectGaugeByTurn(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const SkillCorrectInfo record = correctionRecord(data, false);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        c.atButton(p, plans);
    }
    c.uncounted(plans);
    playSeWithEffectId(data.skillEffectId);
    c.complete();
}

void QuestBattle::skillEffectGaugeMax(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> party = getPlayerList();
    if (type == 86 && firstApply(data) > distinctAttrCount(party)) {
        c.complete();
        return;
    }
    const SkillCorrectInfo record = correctionRecord(data, false);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : c.members()) {
        // The gauge keeps its value while its maximum changes.
        const float value = p->getSkillValue();
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        p->setSkillValue(value);
        p->applyDispSkillRatio(false);
        if (type == 86 || !skipEffect) c.atButton(p, plans);
    }
    if (type == 86) {
        playSeWithEffectId(data.skillEffectId);
        c.counted(plans);
        return;
    }
    if (!skipEffect) {
        c.uncounted(plans);
        playSeWithEffectId(data.skillEffectId);
    }
    c.complete();
}

void QuestBattle::skillEffectCorrectByAttributes(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> party = getPlayerList();
    if (data.skillTargetParam > distinctAttrCount(party)) {
        c.complete();
        return;
    }
    const SkillCorrectInfo record = correctionRecord(data, false);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : party) {
        if (!p) continue;
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        plans.push_back(c.onMember(p));
    }
    if (type == 58) updatePlayerHPMax(0);
    if (skipEffect) {
        c.complete();
        return;
    }
    c.counted(plans);
    playSeWithEffectId(data.skillEffectId);
}

void QuestBattle::skillEffectDispel(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    std::vector<PartPlan> plans;
    if (isEnemyTargetType(data.skillTargetType)) {
        for (QuestMonster* m : c.enemies()) {
            for (int kind : kDispelKinds)
                m->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
            plans.push_back(c.atEnemy(m, false));
        }
    } else {
        for (int kind : kDispelKinds) {
            if (_config) _config->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
            if (_battleMemberLogicManager && _battleMemberLogicManager->getSkillEffectLogicManager())
                _battleMemberLogicManager->getSkillEffectLogicManager()->invalidate(SKILL_SLOT_ACTIVE, kind);
        }
        for (QuestPlayer* p : getPlayerList())
            c.refreshIcons(p);
        for (QuestPlayer* p : c.members()) {
            for (int kind : kDispelKinds) {
                p->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
                if (p->_skillEffectLogicManager)
                    p->_skillEffectLogicManager->invalidate(SKILL_SLOT_ACTIVE, kind);
            }
            c.refreshIcons(p);
            plans.push_back(c.onMember(p));
        }
        updatePlayerHPMax(0);
    }
    playSeWithEffectId(data.skillEffectId);
    c.counted(plans);
}

void QuestBattle::skillEffectCorrectParty(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const SkillCorrectInfo record = correctionRecord(data, false);
    if (_config) _config->applySkillCorrect(slot, record);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        plans.push_back(c.onMember(p));
    }
    c.counted(plans);
    playSeWithEffectId(data.skillEffectId);
}

void QuestBattle::skillEffectNothing(SkillEffectCall& c) {
    c.complete();
}

void QuestBattle::skillEffectHoldHp(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    if (_config) _config->setHPHoldRate(data.skillEffectParam);
    c.complete();
}

void QuestBattle::skillEffectStrike(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    const float hpPercent = c.hpPercent;
    if (!player) {
        c.complete();
        return;
    }
    const int attr = player->getPlayerAttr();
    const int base =
        type == 13 ? QuestSkill::correctWithParams(player->getAttackPoint(0, static_cast<int>(hpPercent)),
                                                   {data.skillEffectParam})
                   : QuestSkill::correctWithParams(static_cast<int>(_playerHP), {data.skillEffectParam});
    const std::vector<QuestMonster*> targets = c.enemies();
    if (targets.empty()) {
        c.complete();
        return;
    }
    // Counted before any hit lands, so a hit that ends at once cannot end the effect early.
    _pendingSkillEffectCount = static_cast<int>(targets.size());
    auto done = std::make_shared<Done>(onComplete);
    const std::string attrFile = questeffect::file(data.skillEffectId, attr);
    for (QuestMonster* m : targets) {
        startSkillEffectPart(this, attrFile, m->getMonsterPos(), nullptr);
        float d = static_cast<float>(base) - m->getDefense();
        if (d < 1) d = 1;
        float dmg = static_cast<float>(m->calcDamageFromPlayerWithValue(d, attr));
        if (dmg < 1) dmg = 1;
        int cutEffect = m->getSkillDamageCutEffectId(attr);
        const int limit = m->calcDamageCutToParam(static_cast<int>(dmg), attr);
        if (dmg > static_cast<float>(limit)) {
            dmg = static_cast<float>(limit);
            cutEffect = kDamageCutEffect;
        }
        // The effect ends once the last enemy's knock-back (or death) has played.
        doKnockBackMonsterWithCallback(
            m, player->getAttackEffectId(), 0, cutEffect, attr, engine::Vec2::ZERO, static_cast<int>(dmg),
            false, true,
            [this, done] {
                if (--_pendingSkillEffectCount > 0 || !*done) return;
                Done call = std::move(*done);
                *done = nullptr;
                call();
            },
            false);
    }
}

void QuestBattle::skillEffectRecover(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    const std::string& file = c.file;
    const float hpPercent = c.hpPercent;
    int amount = 0;
    if (player && type == 15) {
        amount = data.skillEffectParam;
    } else if (player && type == 16) {
        amount =
            QuestSkill::correctWithParams(QuestBattleCalculator::Recovery::calcPrinceRecoveryPointWithSkill(
                                              *player, static_cast<int>(hpPercent)),
                                          {data.skillEffectParam});
    } else if (player) {
        amount =
            QuestSkill::correctWithParams(QuestBattleCalculator::Recovery::calcPartyRecoveryPointWithSkill(
                                              getPlayerList(), static_cast<int>(hpPercent)),
                                          {data.skillEffectParam});
    }
    const std::vector<QuestPlayer*> targets = c.members();
    if (targets.empty()) {
        c.complete();
        return;
    }
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets)
        plans.push_back(c.atBody(p));
    // The party heals once, when the last part has ended.
    runCountedParts(this, _pendingSkillEffectCount, file, plans,
                    [this, amount, onComplete] { recoverPlayerHPForSkill(amount, onComplete); });
    playSe("12019");
}

void QuestBattle::skillEffectRecoveryBoost(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    if (type == 18 && !player) {
        c.complete();
        return;
    }
    if (type == 18) {
        if (_battleMemberLogicManager) _battleMemberLogicManager->activateSkillEffect(slot, data, player);
    } else if (_config) {
        const int apply = firstApply(data);
        const int stages = apply == 0 ? QuestSkill::kUnlimited : apply + 1;
        const int rate = data.skillEffectParam < 0 ? data.skillEffectParam + 100 : data.skillEffectParam;
        _config->setRecoveryByStage(slot, 55, stages, rate);
    }
    const int fileId = data.skillEffectId != 0 ? data.skillEffectId : 2;
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList())
        if (p) plans.push_back(c.atBody(p));
    runCountedParts(this, _pendingSkillEffectCount, questeffect::file(fileId), plans, onComplete);
    playSeWithEffectId(fileId);
}

void QuestBattle::skillEffectTurnTime(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const std::string& file = c.file;
    const double seconds = data.skillEffectParam;
    if (slot == SKILL_SLOT_ACTIVE && _questMode == QUEST_MODE_PLAYER_TURN) {
        if (_turnTimer) _turnTimer->turnBack(seconds);
        if (_countdownClock && _turnTimer) _countdownClock->adjustTime(_turnTimer.get(), false);
    } else if (slot == SKILL_SLOT_ACTIVE) {
        if (_turnTimer) {
            _turnTimer->setTurnTime(
                std::min(_turnTimer->getTurnTime() + seconds, static_cast<double>(getIntervalMax())));
        }
    } else {
        if (_config)
            _config->setSkillSlotIntervalMax(slot, 27, QuestSkill::kUnlimited, QuestSkill::kUnlimited,
                                             data.skillEffectParam);
        if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    }
    const std::string part = data.skillEffectId != 0 ? file : questeffect::file(538);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    startSkillEffectPart(this, part, engine::Vec2(visible.width / 2, 270), [onComplete](PartsBase*) {
        if (onComplete) onComplete();
    });
    playSe("12035");
}

void QuestBattle::skillEffectGiveGauge(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const int amount = data.skillEffectParam;
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p || p == player) continue;
        if (amount > 0 && p->hasSkillTargetKind(kTargetSkillSeal)) continue;
        p->setSkillValue(p->getSkillValue() + static_cast<float>(amount));
        p->applyDispSkillRatio(false);
        c.atButton(p, plans);
    }
    c.uncounted(plans);
    playSeWithEffectId(data.skillEffectId);
    c.complete();
}

void QuestBattle::skillEffectActivate(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    if (_battleMemberLogicManager) _battleMemberLogicManager->activateSkillEffect(slot, data, player);
    c.complete();
}

void QuestBattle::skillEffectSelfDamage(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int v = QuestSkill::correctWithParams(static_cast<int>(_playerHP), {data.skillEffectParam});
    const int damage = QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(
        _battleMemberLogicManager, static_cast<float>(v), 0);
    const bool attributed = data.skillEffectId != 0;
    auto shared = std::make_shared<Done>(onComplete);
    execMonsterAttackAttr(
        nullptr, 0, 0.1f, damage, attributed ? data.skillEffectId : 5, attributed, 1,
        [this, shared] {
            execDelay(1.0f, [shared] {
                if (*shared) (*shared)();
            });
            return true;
        },
        [this, shared] {
            if (*shared) (*shared)();
            if (onHPLevelZero()) {
                for (QuestPlayer* p : getPlayerList())
                    if (p && p->getSkillMeterNode()) p->getSkillMeterNode()->popAttackPointEnd();
                removeRecoveryPointEffects();
                setTapEnableSkillPeace(false);
                hideReadyEffect();
                setQuestMode(QUEST_MODE_ATTACK);
            }
        });
}

void QuestBattle::skillEffectAdditionalDamage(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    if (_config)
        _config->setAdditionalDamage(slot, 85, data.skillEffectId, data.skillEffectParam, firstApply(data));
    c.complete();
}

void QuestBattle::skillEffectFever(SkillEffectCall& c) {
    const Done& onComplete = c.onComplete;
    const std::string& file = c.file;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    PartsBase* part = DispUtils::PartsLoadUI(this, file.c_str(), [this, onComplete](PartsBase*) {
        if (onComplete) onComplete();
        startFeverBySkill();
    });
    if (part) {
        part->setPosition(engine::Vec2(visible.width / 2, 270));
        part->setCallFuncCcb([](engine::Node*, PartsBase*) { playSe("12043"); });
    }
}

void QuestBattle::skillEffectDamageCut(SkillEffectCall& c) {
    execDamageCutSkill(c.slot, c.player, c.data, c.onComplete, c.skipEffect);
}

void QuestBattle::skillEffectAddTurn(SkillEffectCall& c) {
    execAddTurnSkill(c.data, c.onComplete);
}

void QuestBattle::skillEffectChangePanel(SkillEffectCall& c) {
    execChangePanelSkill(c.slot, c.player, c.data, c.onComplete);
}

void QuestBattle::skillEffectSkillGuard(SkillEffectCall& c) {
    execSkillGuardSkill(c.slot, c.player, c.data, c.onComplete, c.skipEffect);
}

void QuestBattle::skillEffectPeaceStatus(SkillEffectCall& c) {
    execApplyPeaceStatusSkill(c.slot, c.player, c.data, c.onComplete);
}

void QuestBattle::skillEffectGuardReduce(SkillEffectCall& c) {
    execGuardReduceSkill(c.slot, c.player, c.data, c.onComplete);
}

// ---- battle-state helpers of the effects ----

void QuestBattle::recoverPlayerHPForSkill(int amount, Done done) {
    // The party heals once with its animation; done comes at its end.
    execRecoveryToPlayerHP(static_cast<float>(amount), std::move(done));
    updatePlayerHPBarMeterRecoveryPred();
}

void QuestBattle::startFeverBySkill() {
    if (_groupSelect) {
        const float keep = _savedFeverLevel;
        executeCommand(COMMAND_FEVER_END, nullptr);
        _savedFeverLevel = keep;
    } else if (_savedFeverLevel == 0 && _feverLevel > 0) {
        _savedFeverLevel = _feverLevel;
    }
    const DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    if (table) setFeverLevel(static_cast<float>(table->getLower("FeverUpTime.FeverMax")), true);
    executeCommand(COMMAND_FEVER_START, nullptr);
    updateFeverLevel(true);
    selectGroup();
}
