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
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillParams.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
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
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/scene/Director.h"

using SkillCorrectInfo = QuestSkill::SkillCorrectInfo;

using questskillparams::first;
using questskillparams::firstApply;

namespace {
// These kinds go into a record's targetKind and are matched again when a correction is looked up
// or removed, so a kind has to keep the same number in both places.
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
// The kinds a dispel strips. Skill seal (13) and paralysis (16) are not among them, so a dispel
// leaves both in place; skillEffectClearMemberStatus lifts those.
constexpr int kDispelKinds[] = {0, 1, 2, 4, 8, 9, 15};

// Target types 3, 5 and 6 select enemies. The handlers that ask here treat any other type as aimed
// at party members.
bool isEnemyTargetType(int type) {
    return type == 3 || type == 5 || type == 6;
}

void playSe(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// Counts different attributes, not members: a party with attributes 1, 1 and 2 gives 2. Null slots
// are skipped.
int distinctAttrCount(const std::vector<QuestPlayer*>& party) {
    std::set<int> attrs;
    for (const QuestPlayer* p : party)
        if (p) attrs.insert(p->getPlayerAttr());
    return static_cast<int>(attrs.size());
}

// The correction record an effect type lays on its targets; onMember adds the range of
// the member form of types 1 and 2.
SkillCorrectInfo correctionRecord(const SkillEffectData& d, bool onMember) {
    // Fields that a case below does not set keep the defaults of SkillCorrectInfo, and a type with
    // no case returns a record holding just its skillType.
    SkillCorrectInfo r;
    r.skillType = d.skillType;
    const int value = d.skillEffectParam;
    // The range comes from the first entry of two lists: the apply parameters give its value and
    // the effect targets its type. Both are clamped into int, so a larger number saturates instead
    // of wrapping.
    auto withRange = [&] {
        r.rangeVal = saturate::clamp<int>(first(d.skillEffectApplyParams));
        r.rangeType = saturate::clamp<int>(first(d.skillEffectTargets));
    };
    switch (d.skillType) {
    case 1:
    case 2:
        r.targetKind = d.skillType == 1 ? kTargetAttack : kTargetRecovery;
        r.val = value;
        r.countTurn = firstApply(d);
        // Enemies take the same correction without a range, which is why the enemy handler passes
        // onMember as false.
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
        // Type 7 reads the first apply parameter as a chain count. Most other cases put that
        // parameter into countTurn, and countTurn stays at its default here.
        r.chain = firstApply(d);
        break;
    case 42:
        r.targetKind = kTargetGaugeByTurn;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        r.countTurn = firstApply(d);
        break;
    // Types 51 and 86 build the same record, with no turn count. The attribute condition of 86 is
    // tested in skillEffectGaugeMax before the record is made.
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
    // These correct attack, recovery and maximum HP like types 1, 2 and 3. The condition on party
    // attributes is not part of the record; skillEffectCorrectByAttributes checks it first.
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
        // Types 59 and 60 carry a range whatever onMember says, unlike types 1 and 2.
        withRange();
        break;
    case 64:
        r.targetKind = kTargetIgnoreDefense;
        r.skillEffectId = value; // the value, not the effect id
        // The probability takes the place of the value here, because the value itself has moved
        // into skillEffectId.
        r.val = d.effectApplyProbability;
        r.countTurn = firstApply(d);
        break;
    // Type 77 stores no value, just the kind and how many turns it lasts.
    case 77:
        r.targetKind = kTargetPanelRate;
        r.countTurn = firstApply(d);
        break;
    case 80:
        r.targetKind = kTargetAttackUpByChain;
        r.skillEffectId = d.skillEffectId;
        r.val = value;
        // Type 80 reuses the two target fields as numbers of the correction: the target parameter
        // becomes the chain and the target type becomes the range value. They must not be read as
        // a choice of targets for this type.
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

void QuestBattleSkill::startSkillEffectPart(engine::Node* parent, const std::string& file,
                                            const engine::Vec2& position, const PartDone& then) {
    // Without a parent the part goes on the screen layer. The loader can return null, so the
    // position is set only on a part that exists.
    PartsBase* part = DispUtils::PartsLoadUI(parent ? parent : screenLayer(), file.c_str(), then);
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

// Returns one callback to hand to a number of parts. Copies of it share the counter and the
// completion, so with 3 parts the first two calls just count down and the third runs onComplete.
// The caller must not pass 0 parts and wait, since no call would then come to finish the effect.
QuestBattleSkill::PartDone QuestBattleSkill::countedPartEnd(int& runningParts, int parts,
                                                            const Done& onComplete) {
    runningParts += parts;
    auto left = std::make_shared<int>(parts);
    auto done = std::make_shared<Done>(onComplete);
    // The running total is kept by address, so the variable behind runningParts has to outlive the
    // parts.
    int* running = &runningParts;
    return [left, done, running](PartsBase*) {
        // The total is shared between effects, so it is guarded against going below 0 on its own,
        // apart from this group's counter.
        if (*running > 0) --*running;
        if (--*left > 0 || !*done) return;
        // The completion is taken out and cleared before it runs. A further call of the callback,
        // even one made from inside the completion, then finds it empty and returns.
        Done call = std::move(*done);
        *done = nullptr;
        call();
    };
}

// Counts every part before any starts. Counted one by one as each starts, a part that ends at
// once (a missing file) would bring the count to 0 and end the effect while others are still to
// come, and each later part would end it again; so the end also runs only once.
static void runCountedParts(QuestBattleSkill& battle, engine::Node* screen, const std::string& file,
                            const std::vector<PartPlan>& plans, const QuestBattleSkill::Done& onComplete) {
    // With nothing to play no part could ever report its end, so the completion runs here, before
    // this function returns.
    if (plans.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const QuestBattleSkill::PartDone end = battle.countedPartEnd(static_cast<int>(plans.size()), onComplete);
    for (const PartPlan& plan : plans) {
        PartsBase* part = DispUtils::PartsLoadUI(plan.parent ? plan.parent : screen, file.c_str(), end);
        if (!part) continue;
        // A member's part is sized and placed by the member itself, and the plan's position is
        // ignored for it.
        if (plan.fitTo) {
            plan.fitTo->adjustEffectParts(part);
        } else {
            part->setPosition(plan.position);
        }
    }
}

// Id 0 means the skill has no circle of its own, and the general tap effect is used in its place.
std::string QuestBattleSkill::skillCircleFile(int effectId) const {
    return effectId != 0 ? questeffect::file(effectId)
                         : std::string("ccbi/parts/quest/bombEffects/bombEffectsTap");
}

float QuestBattleSkill::skillCircleScale(int effectId) const {
    // A circle with its own file is shown at its natural size. The scale from the table applies to
    // the general tap effect, with 1.5 when there is no table at all.
    if (effectId != 0) return 1.0f;
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    return table ? table->getAsFloat("EffChScale") : 1.5f;
}

// ---- one effect on its way ----

// What the effect was given, and the targets and part helpers its handlers share.
struct QuestBattleSkill::SkillEffectCall {
    // The call lives on the stack of execSkillEffect, and data and onComplete are references. A
    // lambda that runs after the handler has returned must therefore copy what it needs, as the
    // handlers do with onComplete, and must not capture the call.
    QuestBattleSkill& battle;
    SkillSlotKind slot;
    QuestPlayer* player;
    const SkillEffectData& data;
    bool skipEffect;
    const Done& onComplete;
    int type;
    std::string file;
    // The party's HP as a percentage, cut to a whole number: a rate of 0.999 gives 99, not 100. It
    // is read once, before the handler changes anything.
    float hpPercent;

    // An empty completion is allowed, so handlers call this without testing it.
    void complete() const {
        if (onComplete) onComplete();
    }
    // Called after a member's corrections have changed, so that the icons show the new state. It
    // accepts a null member and does nothing while there is no member logic.
    void refreshIcons(QuestPlayer* p) const {
        if (p && battle.memberLogic())
            p->updateStatusIcon(battle.memberLogic()->getSkillEffectLogicManager());
    }
    std::vector<QuestPlayer*> members() const {
        return battle.getPlayerListWithSkillParam(player, data.skillTargetType, data.skillTargetParam);
    }
    // This is more than a query: it rebuilds the target list and updates its display before
    // reading the current target. Handlers call it once and keep the result, so that effects and
    // parts go to the same enemies.
    std::vector<QuestMonster*> enemies() const {
        battle.units().resetTargetMonsterList();
        battle.display().updateTargetMonsterEnabled();
        return battle.enemySkills().getMonsterListWithSkillParam(battle.units().getTargetMonster(),
                                                                 data.skillTargetType, data.skillTargetParam);
    }
    // The part becomes a child of the member, and fitTo makes the member place it, so no position
    // is filled in.
    static PartPlan onMember(QuestPlayer* p) {
        PartPlan plan;
        plan.parent = p;
        plan.fitTo = p;
        return plan;
    }
    // The member must not be null here, unlike in atButton.
    PartPlan atBody(QuestPlayer* p) const {
        PartPlan plan;
        plan.parent = battle.screenLayer();
        plan.position = p->getBodyPosition();
        return plan;
    }
    // The bottom position is asked for by type 4; the other enemy effects sit at the monster's own
    // position.
    PartPlan atEnemy(QuestMonster* m, bool bottom) const {
        PartPlan plan;
        plan.parent = battle.screenLayer();
        plan.position = bottom ? m->getBottomPos() : m->getMonsterPos();
        return plan;
    }
    // Members without a skill piece get no part.
    void atButton(QuestPlayer* p, std::vector<PartPlan>& plans) const {
        QuestSkillPeace* button = p ? p->getSkillMeterNode() : nullptr;
        if (!button) return;
        PartPlan plan;
        plan.parent = battle.screenLayer();
        // The part hangs on the screen layer and not on the button, so the button's origin is
        // converted to world coordinates first.
        plan.position = button->convertToWorldSpace(engine::Vec2::ZERO);
        plans.push_back(plan);
    }
    // These parts play with no callback and nothing waits for them. A handler using this must call
    // complete itself.
    void uncounted(const std::vector<PartPlan>& plans) const {
        for (const PartPlan& plan : plans)
            battle.startSkillEffectPart(plan.parent, file, plan.position, nullptr);
    }
    // Here the last part to end runs the completion, so the handler must not call complete as
    // well. With no plans it runs at once, before this returns, and a sound played afterwards
    // starts after the completion.
    void counted(const std::vector<PartPlan>& plans) const {
        runCountedParts(battle, battle.screenLayer(), file, plans, onComplete);
    }
};

// ---- the entry ----

void QuestBattleSkill::execSkillEffect(SkillSlotKind slot, QuestPlayer* player, const SkillEffectData& data,
                                       bool skipEffect, const Done& onComplete) {
    // Board effects get the first chance. When the board takes the call, this function does
    // nothing more, and running onComplete is then up to the board.
    const int type = data.skillType;
    if (skillBoard().runBoardSkill(QuestBattleSkillBoard::BoardSkillCall{slot, player, data, onComplete}))
        return;
    // The handler is a pointer to a member function, chosen by type and called on this object at
    // the end.
    const SkillEffectHandler handler = princeSkillHandler(type);
    if (!handler) {
        // A type with no handler lets the skill go on after a short pause.
        execDelay(0.5f, onComplete);
        return;
    }
    // The values are matched to the fields of SkillEffectCall by position, so a field added or
    // moved there has to be added or moved here too.
    SkillEffectCall call{*this,
                         slot,
                         player,
                         data,
                         skipEffect,
                         onComplete,
                         type,
                         questeffect::file(data.skillEffectId),
                         static_cast<float>(static_cast<int>(
                             static_cast<double>(display().getPlayerCurrentHPByRate()) * 100.0))};
    (this->*handler)(call);
}

// ---- the handlers ----

void QuestBattleSkill::skillEffectCorrectEnemies(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    // Type 4 goes to enemies whatever its target type. Other types do so just for the enemy target
    // types, and otherwise fall through to the member form at the end.
    if (type == 4 || isEnemyTargetType(data.skillTargetType)) {
        const std::vector<QuestMonster*> targets = c.enemies();
        std::vector<PartPlan> plans;
        const SkillCorrectInfo record = correctionRecord(data, false);
        for (QuestMonster* m : targets) {
            // The correction is applied before skipEffect is looked at, so skipping drops the
            // animation and sound but never the effect itself.
            m->applySkillCorrect(slot, record);
            plans.push_back(c.atEnemy(m, type == 4));
        }
        if (targets.empty()) {
            c.complete();
            return;
        }
        // Among the enemy forms, only type 1 can skip its animation.
        if (type == 1 && skipEffect) {
            c.complete();
            return;
        }
        c.counted(plans);
        if (type == 1) {
            QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
        } else {
            playSe("12028");
        }
        return;
    }
    skillEffectCorrectMembers(c);
}

void QuestBattleSkill::skillEffectCorrectMembers(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> targets = c.members();
    if (targets.empty()) {
        // A type 52 effect is heard even when it finds no member to act on.
        if (type == 52) QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
        c.complete();
        return;
    }
    // Just these types obey skipEffect. Types 7 and 52, for example, play their parts even when
    // skipping is asked for.
    const bool skips = type == 1 || type == 2 || type == 3 || type == 59 || type == 60;
    const SkillCorrectInfo record = correctionRecord(data, true);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets) {
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        // This effect concerns the skill gauge, so its part appears at the skill button. Members
        // without a button get the correction but no part, and if nobody has one the effect
        // completes at once.
        if (type == 52) {
            c.atButton(p, plans);
        } else {
            plans.push_back(c.onMember(p));
        }
    }
    // The party's maximum HP is worked out again after the loop, when every target already holds
    // its new correction. This happens before the skip test, so a skipped animation does not leave
    // the old maximum.
    if (type == 3) soul().updatePlayerHPMax(0);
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
        QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    }
}

void QuestBattleSkill::skillEffectClearMemberStatus(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    const int type = c.type;
    // Type 40 lifts a skill seal, and any other type sent here lifts paralysis.
    const int kind = type == 40 ? kTargetSkillSeal : kTargetParalysis;
    const std::vector<QuestPlayer*> targets = c.members();
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets) {
        // Remembered before the removal, because the button's seal effect further down must still
        // know whether the member had the status.
        const bool held = p->hasSkillTargetKind(kind);
        if (held) {
            p->removeSkillByTargetKind(kind);
            c.refreshIcons(p);
        }
        // The part is shown on any target with a button, held status or not; the seal effect is
        // taken off just where there was something to lift.
        if (QuestSkillPeace* button = p->getSkillMeterNode()) {
            if (held) button->removeSealEffect();
            c.atButton(p, plans);
        }
    }
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    c.counted(plans);
}

void QuestBattleSkill::skillEffectGaugeByTurn(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const SkillCorrectInfo record = correctionRecord(data, false);
    std::vector<PartPlan> plans;
    // The effect's target fields are not consulted: the whole party gets the correction, apart
    // from empty slots.
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        c.atButton(p, plans);
    }
    // The parts are left to play on their own and the skill goes on at once.
    c.uncounted(plans);
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    c.complete();
}

void QuestBattleSkill::skillEffectGaugeMax(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> party = getPlayerList();
    // Type 86 needs enough different attributes in the party. With a requirement of 3 and
    // attributes 1, 1 and 2, the count is 2, so the effect ends without changing anything.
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
        // The value was read before the correction and is written back after it, then the button
        // is redrawn, so that the display matches the new maximum.
        p->setSkillValue(value);
        p->applyDispSkillRatio(false);
        // Type 86 shows its parts even when skipping is asked for.
        if (type == 86 || !skipEffect) c.atButton(p, plans);
    }
    // Type 86 waits for its parts to end before completing; the other type goes on without
    // waiting.
    if (type == 86) {
        QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
        c.counted(plans);
        return;
    }
    if (!skipEffect) {
        c.uncounted(plans);
        QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    }
    c.complete();
}

void QuestBattleSkill::skillEffectCorrectByAttributes(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const bool skipEffect = c.skipEffect;
    const int type = c.type;
    const std::vector<QuestPlayer*> party = getPlayerList();
    // The required number of attributes is in the target parameter here, while type 86 has it in
    // its apply parameters. A party with exactly the required number qualifies.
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
    // Type 58 corrects maximum HP, so the party's total is brought up to date once all members
    // have their record, and before a skip can return.
    if (type == 58) soul().updatePlayerHPMax(0);
    if (skipEffect) {
        c.complete();
        return;
    }
    c.counted(plans);
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
}

void QuestBattleSkill::skillEffectDispel(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    std::vector<PartPlan> plans;
    if (isEnemyTargetType(data.skillTargetType)) {
        for (QuestMonster* m : c.enemies()) {
            // Just corrections from the active slot are removed. Those of the same kind from other
            // slots stay.
            for (int kind : kDispelKinds)
                m->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
            plans.push_back(c.atEnemy(m, false));
        }
    } else {
        // Active corrections are also held for the party as a whole, in the config and the shared
        // logic manager. They are cleared even if the effect targets a single member, as they
        // belong to nobody in particular.
        for (int kind : kDispelKinds) {
            if (getConfig()) getConfig()->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
            if (memberLogic() && memberLogic()->getSkillEffectLogicManager())
                memberLogic()->getSkillEffectLogicManager()->invalidate(SKILL_SLOT_ACTIVE, kind);
        }
        // Clearing the shared state can change the icons of members who are not targets, so the
        // whole party is refreshed here.
        for (QuestPlayer* p : getPlayerList())
            c.refreshIcons(p);
        for (QuestPlayer* p : c.members()) {
            for (int kind : kDispelKinds) {
                p->removeSkillByTargetKindWithSlotKind(kind, SKILL_SLOT_ACTIVE);
                // A member has a logic manager of its own besides the shared one cleared above,
                // and it has to drop the same kinds.
                if (p->_skillEffectLogicManager)
                    p->_skillEffectLogicManager->invalidate(SKILL_SLOT_ACTIVE, kind);
            }
            c.refreshIcons(p);
            plans.push_back(c.onMember(p));
        }
        // Maximum HP (4) is among the kinds removed, so the party's total has to be worked out
        // again.
        soul().updatePlayerHPMax(0);
    }
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    c.counted(plans);
}

void QuestBattleSkill::skillEffectCorrectParty(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const SkillCorrectInfo record = correctionRecord(data, false);
    // The record goes to the config for the party as a whole and then to each member as well; a
    // change to how one is stored has to keep the other in step.
    if (getConfig()) getConfig()->applySkillCorrect(slot, record);
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        p->applySkillCorrect(slot, record);
        c.refreshIcons(p);
        plans.push_back(c.onMember(p));
    }
    c.counted(plans);
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
}

void QuestBattleSkill::skillEffectNothing(SkillEffectCall& c) {
    c.complete();
}

void QuestBattleSkill::skillEffectHoldHp(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    if (getConfig()) getConfig()->setHPHoldRate(data.skillEffectParam);
    c.complete();
}

void QuestBattleSkill::skillEffectStrike(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    const float hpPercent = c.hpPercent;
    // The caster supplies the attribute and the attack effect of the blow, so nothing can be
    // struck without one.
    if (!player) {
        c.complete();
        return;
    }
    const int attr = player->getPlayerAttr();
    // Type 13 starts from the caster's attack at the current HP percentage, any other type from
    // the party's current HP. The same base is then used against every target.
    const int base =
        type == 13
            ? QuestSkill::correctWithParams(player->getAttackPoint(0, static_cast<int>(hpPercent)),
                                            {data.skillEffectParam})
            : QuestSkill::correctWithParams(static_cast<int>(soul().getPlayerHP()), {data.skillEffectParam});
    const std::vector<QuestMonster*> targets = c.enemies();
    // Ends here because a count of 0 parts would never report an end.
    if (targets.empty()) {
        c.complete();
        return;
    }
    // Counted before any hit lands, so a hit that ends at once cannot end the effect early.
    const PartDone end = countedPartEnd(static_cast<int>(targets.size()), onComplete);
    const std::string attrFile = questeffect::file(data.skillEffectId, attr);
    for (QuestMonster* m : targets) {
        // This part is for show and is not counted. The effect's end hangs on the knock-back
        // below.
        startSkillEffectPart(screenLayer(), attrFile, m->getMonsterPos(), nullptr);
        // Defense is subtracted before the attribute calculation, and the result never falls below
        // 1: a base of 500 against 300 leaves 200, while 100 against 300 would be -200 and becomes
        // 1.
        float d = static_cast<float>(base) - m->getDefense();
        if (d < 1) d = 1;
        float dmg = static_cast<float>(m->calcDamageFromPlayerWithValue(d, attr));
        if (dmg < 1) dmg = 1;
        int cutEffect = m->getSkillDamageCutEffectId(attr);
        const int limit = m->calcDamageCutToParam(static_cast<int>(dmg), attr);
        // A hit of 900 against a limit of 500 becomes 500 and shows the cut effect instead of the
        // one chosen above; a hit equal to the limit is unchanged. The cap comes after the minimum
        // of 1, so a limit of 0 does bring the damage to 0.
        if (dmg > static_cast<float>(limit)) {
            dmg = static_cast<float>(limit);
            cutEffect = kDamageCutEffect;
        }
        // The effect ends once the last enemy's knock-back (or death) has played.
        attack().doKnockBackMonsterWithCallback(
            m, player->getAttackEffectId(), 0, cutEffect, attr, engine::Vec2::ZERO, static_cast<int>(dmg),
            false, true, [end] { end(nullptr); }, false);
    }
}

void QuestBattleSkill::skillEffectRecover(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    const std::string& file = c.file;
    const float hpPercent = c.hpPercent;
    // Stays 0 when there is no caster, while the parts still play.
    int amount = 0;
    // Type 15 heals a fixed amount, type 16 one based on the caster's recovery, and the remaining
    // case one based on the whole party's recovery. The latter two depend on the current HP
    // percentage.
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
    // The targets decide where the parts appear. They do not multiply the amount, because the
    // party shares one HP value.
    const std::vector<QuestPlayer*> targets = c.members();
    if (targets.empty()) {
        c.complete();
        return;
    }
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : targets)
        plans.push_back(c.atBody(p));
    // The party heals once, when the last part has ended.
    runCountedParts(*this, screenLayer(), file, plans,
                    [this, amount, onComplete] { recoverPlayerHPForSkill(amount, onComplete); });
    playSe("12019");
}

void QuestBattleSkill::skillEffectRecoveryBoost(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const int type = c.type;
    if (type == 18 && !player) {
        c.complete();
        return;
    }
    // Type 18 is tied to the caster and kept by the member logic. The other form is a setting of
    // the battle and needs no caster.
    if (type == 18) {
        if (memberLogic()) memberLogic()->activateSkillEffect(slot, data, player);
    } else if (getConfig()) {
        const int apply = firstApply(data);
        // Saturating: the largest count would overflow into a negative one.
        const int stages = apply == 0 ? QuestSkill::kUnlimited : saturate::add(apply, 1);
        // A negative parameter is taken as a reduction from 100: -30 becomes a rate of 70, while
        // 30 stays 30.
        const int rate = data.skillEffectParam < 0 ? data.skillEffectParam + 100 : data.skillEffectParam;
        getConfig()->setRecoveryByStage(slot, 55, stages, rate);
    }
    // The fallback id is used for both the part and the sound, so the two stay matched.
    const int fileId = data.skillEffectId != 0 ? data.skillEffectId : 2;
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList())
        if (p) plans.push_back(c.atBody(p));
    runCountedParts(*this, screenLayer(), questeffect::file(fileId), plans, onComplete);
    QuestBattleSkillGuard::playSeWithEffectId(fileId);
}

void QuestBattleSkill::skillEffectTurnTime(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    const std::string& file = c.file;
    const double seconds = data.skillEffectParam;
    // An active skill used in the player's turn gives time back to the running timer, and the
    // countdown clock is then adjusted to that timer.
    if (slot == SKILL_SLOT_ACTIVE && getQuestMode() == QUEST_MODE_PLAYER_TURN) {
        if (getTurnTimer()) getTurnTimer()->turnBack(seconds);
        if (countdownClock() && getTurnTimer()) countdownClock()->adjustTime(getTurnTimer(), false);
    } else if (slot == SKILL_SLOT_ACTIVE) {
        if (TurnTimer* timer = getTurnTimer()) {
            // Outside the player's turn the turn time is lengthened, but not past the maximum: 5
            // seconds plus 4 with a maximum of 8 gives 8.
            timer->setTurnTime(
                std::min(timer->getTurnTime() + seconds, static_cast<double>(getIntervalMax())));
        }
    } else {
        if (getConfig())
            getConfig()->setSkillSlotIntervalMax(slot, 27, QuestSkill::kUnlimited, QuestSkill::kUnlimited,
                                                 data.skillEffectParam);
        // Other slots record a lasting change in the config, without limits, and the timer then
        // takes the current maximum.
        if (getTurnTimer()) getTurnTimer()->setTurnTime(getIntervalMax());
    }
    const std::string part = data.skillEffectId != 0 ? file : questeffect::file(538);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The lambda holds its own copy of the completion, since the call is gone by the time the part
    // ends.
    startSkillEffectPart(screenLayer(), part, engine::Vec2(visible.width / 2, 270), [onComplete](PartsBase*) {
        if (onComplete) onComplete();
    });
    playSe("12035");
}

void QuestBattleSkill::skillEffectGiveGauge(SkillEffectCall& c) {
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    const int amount = data.skillEffectParam;
    std::vector<PartPlan> plans;
    for (QuestPlayer* p : getPlayerList()) {
        // The caster does not receive the gauge it gives.
        if (!p || p == player) continue;
        // A sealed member cannot gain, but a negative amount still drains it.
        if (amount > 0 && p->hasSkillTargetKind(kTargetSkillSeal)) continue;
        p->setSkillValue(p->getSkillValue() + static_cast<float>(amount));
        p->applyDispSkillRatio(false);
        c.atButton(p, plans);
    }
    c.uncounted(plans);
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
    c.complete();
}

void QuestBattleSkill::skillEffectActivate(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    QuestPlayer* const player = c.player;
    const SkillEffectData& data = c.data;
    // The effect lives entirely in the member logic, with no part or sound, so the skill can go on
    // at once.
    if (memberLogic()) memberLogic()->activateSkillEffect(slot, data, player);
    c.complete();
}

void QuestBattleSkill::skillEffectSelfDamage(SkillEffectCall& c) {
    const SkillEffectData& data = c.data;
    const Done& onComplete = c.onComplete;
    // The damage is based on the party's current HP, not its maximum, so the same skill hurts less
    // when HP is already low.
    const int v =
        QuestSkill::correctWithParams(static_cast<int>(soul().getPlayerHP()), {data.skillEffectParam});
    const int damage = QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(
        partyMembers(), static_cast<float>(v), 0);
    const bool attributed = data.skillEffectId != 0;
    // The two callbacks below run after this handler has returned, so they share one copy of the
    // completion.
    auto shared = std::make_shared<Done>(onComplete);
    attack().execMonsterAttackAttr(
        nullptr, 0, 0.1f, damage, attributed ? data.skillEffectId : 5, attributed, 1,
        [this, shared] {
            execDelay(1.0f, [shared] {
                if (*shared) (*shared)();
            });
            return true;
        },
        [this, shared] {
            if (*shared) (*shared)();
            // If the damage brought HP to zero, what the skill phase left on screen is cleared,
            // skill buttons stop taking taps, and the battle moves to attack mode. The completion
            // has already run at this point, so this mode is set after anything the completion
            // did.
            if (finish().onHPLevelZero()) {
                for (QuestPlayer* p : getPlayerList())
                    if (p && p->getSkillMeterNode()) p->getSkillMeterNode()->popAttackPointEnd();
                display().removeRecoveryPointEffects();
                setTapEnableSkillPeace(false);
                boardFx().hideReadyEffect();
                setQuestMode(QUEST_MODE_ATTACK);
            }
        });
}

void QuestBattleSkill::skillEffectAdditionalDamage(SkillEffectCall& c) {
    const SkillSlotKind slot = c.slot;
    const SkillEffectData& data = c.data;
    if (getConfig())
        getConfig()->setAdditionalDamage(slot, 85, data.skillEffectId, data.skillEffectParam,
                                         firstApply(data));
    c.complete();
}

void QuestBattleSkill::skillEffectFever(SkillEffectCall& c) {
    const Done& onComplete = c.onComplete;
    const std::string& file = c.file;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The completion runs before fever starts, so the fever state is set up after the skill has
    // been reported as finished.
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), file.c_str(), [this, onComplete](PartsBase*) {
        if (onComplete) onComplete();
        startFeverBySkill();
    });
    if (part) {
        part->setPosition(engine::Vec2(visible.width / 2, 270));
        // The sound is played from the part's own callback, which keeps it in time with the
        // animation.
        part->setCallFuncCcb([](engine::Node*, PartsBase*) { playSe("12043"); });
    }
}

// This handler and those after it just pass the call on, completion included, so they must not
// complete the effect themselves.
void QuestBattleSkill::skillEffectDamageCut(SkillEffectCall& c) {
    skillguard().execDamageCutSkill(c.slot, c.player, c.data, c.onComplete, c.skipEffect);
}

void QuestBattleSkill::skillEffectAddTurn(SkillEffectCall& c) {
    skillguard().execAddTurnSkill(c.data, c.onComplete);
}

void QuestBattleSkill::skillEffectChangePanel(SkillEffectCall& c) {
    skillBoard().execChangePanelSkill(c.slot, c.player, c.data, c.onComplete);
}

void QuestBattleSkill::skillEffectSkillGuard(SkillEffectCall& c) {
    skillguard().execSkillGuardSkill(c.slot, c.player, c.data, c.onComplete, c.skipEffect);
}

void QuestBattleSkill::skillEffectPeaceStatus(SkillEffectCall& c) {
    skillguard().execApplyPeaceStatusSkill(c.slot, c.player, c.data, c.onComplete);
}

void QuestBattleSkill::skillEffectGuardReduce(SkillEffectCall& c) {
    skillguard().execGuardReduceSkill(c.slot, c.player, c.data, c.onComplete);
}

// ---- battle-state helpers of the effects ----

void QuestBattleSkill::recoverPlayerHPForSkill(int amount, Done done) {
    // The party heals once with its animation; done comes at its end.
    soul().execRecoveryToPlayerHP(static_cast<float>(amount), std::move(done));
    // Runs straight after the recovery has been started, without waiting for its animation.
    display().updatePlayerHPBarMeterRecoveryPred();
}

void QuestBattleSkill::startFeverBySkill() {
    QuestBattleGauges& fever = gauges();
    // Group selection may already be running when the skill is used. It is then ended first, with
    // the saved level carried across the end command so that the level from before the fever is
    // not lost.
    if (chain().isGroupSelect()) {
        const float keep = fever.getSavedFeverLevel();
        executeCommand(QuestBattleIds::COMMAND_FEVER_END, nullptr);
        fever.setSavedFeverLevel(keep);
    } else if (fever.getSavedFeverLevel() == 0 && fever.getFeverLevel() > 0) {
        fever.setSavedFeverLevel(fever.getFeverLevel());
    }
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    if (table) fever.setFeverLevel(static_cast<float>(table->getLower("FeverUpTime.FeverMax")), true);
    // The start command is given after the level has reached the maximum, and group selection
    // opens last, when the gauge has been updated.
    executeCommand(QuestBattleIds::COMMAND_FEVER_START, nullptr);
    fever.updateFeverLevel(true);
    chain().selectGroup();
}
