// Skills that guard or delay: damage cuts, seal and paralysis guards and their rolls,
// enemy change guards and the party's guard reductions, enemy seals shown on the party
// row, added turns on enemies and piece statuses laid by a prince's skill.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEnemySkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Random.h"

using SkillCorrectInfo = QuestSkill::SkillCorrectInfo;

namespace {
// Rows are grouped by sound cue for reading and inverted once, on the first call, into a map from
// effect id to cue. For example, effect 7 finds 12004. If an id were listed in two rows, the later
// row would win.
const std::unordered_map<int, const char*>& effectSeTable() {
    static const std::unordered_map<int, const char*> table = [] {
        const std::pair<const char*, std::vector<int>> rows[] = {
            {"12003", {47}},
            {"12004", {6, 7, 34, 41}},
            {"12005", {14, 15}},
            {"12006", {22}},
            {"12008", {10, 585}},
            {"12009", {9, 584}},
            {"12010", {11, 12, 13, 24, 25, 26, 27, 28, 29, 33, 586, 587, 588, 597}},
            {"12011", {19, 20}},
            {"12012", {38, 614}},
            {"12013", {39}},
            {"12014", {44}},
            {"12015", {16, 17}},
            {"12016", {21, 589}},
            {"12017", {43, 46}},
            {"12019", {1, 3}},
            {"12020", {2}},
            {"12021", {23}},
            {"12022", {5}},
            {"12023", {18}},
            {"12024", {8}},
            {"12025", {37}},
            {"12048", {52}},
        };
        std::unordered_map<int, const char*> out;
        for (const auto& [cue, ids] : rows) {
            // The map stores bare pointers, which stay valid after the rows are gone because the
            // cues are string literals.
            for (int id : ids)
                out[id] = cue;
        }
        return out;
    }();
    return table;
}

// Goes into a damage cut's attrList when the skill type or its target parameter names no single
// attribute.
constexpr int kAnyAttr = 9999;
// Shown over the skill pieces of players whose guard held against a seal or paralysis.
constexpr int kGuardEffectOnRow = 618;
// Circle layout used when a guard skill or change guard has no effect id of its own (id 0).
constexpr const char* kAbilityCircle = "ccbi/parts/quest/avility/AbilityPuzzleEffect";

// An empty parameter list reads as 0, so callers get zero turns, zero targets or timing 0 instead
// of an out-of-range access.
std::int64_t first(const std::vector<std::int64_t>& list) {
    return list.empty() ? 0 : list.front();
}

// Starts one part per position and calls then once, after the last has ended; every part
// is counted before any starts, so a part that cannot load ends at once without ending
// the join early.
void joinParts(engine::Node* battle, int& running, const std::string& file,
               const std::vector<engine::Vec2>& at, const std::function<void()>& then) {
    // With no positions there is nothing to wait for, so the completion runs before this call
    // returns and the running counter stays untouched.
    if (at.empty()) {
        if (then) then();
        return;
    }
    const QuestBattleSkill::PartDone end =
        QuestBattleSkill::countedPartEnd(running, static_cast<int>(at.size()), then);
    for (const engine::Vec2& p : at) {
        PartsBase* part = DispUtils::PartsLoadUI(battle, file.c_str(), end);
        if (part) part->setPosition(p);
    }
}

// Falls back to the zero point for a null player or one without a piece, so a list built from it
// still has one position per player and the join waits for as many parts as expected.
engine::Vec2 skillPieceWorld(const QuestPlayer* p) {
    const QuestSkillPeace* piece = p ? p->getSkillMeterNode() : nullptr;
    return piece ? piece->convertToWorldSpace(engine::Vec2::ZERO) : engine::Vec2::ZERO;
}
} // namespace

// ---- damage cuts ----

void QuestBattleSkillGuard::execDamageCutSkill(SkillSlotKind slot, QuestPlayer* player,
                                               const SkillEffectData& data, Done onComplete, bool silent) {
    // Activation comes before the loop because the icons are refreshed from the same logic's
    // effect manager; in the other order they would show the state before this skill.
    if (memberLogic()) memberLogic()->activateSkillEffect(slot, data, player);
    std::vector<engine::Vec2> at;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        if (memberLogic()) p->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        if (!silent) at.push_back(p->getBodyPosition());
    }
    if (silent) {
        if (onComplete) onComplete();
        return;
    }
    playSeWithEffectId(data.skillEffectId);
    joinParts(screenLayer(), skills().pendingSkillEffectCount(), questeffect::file(data.skillEffectId), at,
              onComplete);
}

// An enemy's cut is written straight onto each targeted monster as one shared record. If no
// monster matches, the sound still plays and onComplete runs at once.
void QuestBattleSkillGuard::execDamageCutSkill(SkillSlotKind slot, QuestMonster* monster,
                                               const ConfigMonster::SkillEffect& effect, Done onComplete) {
    SkillCorrectInfo record;
    record.skillType = effect._skillType;
    record.skillEffectId = effect._skillEffectId;
    record.targetKind = SKILL_TARGET_KIND_DAMAGE_CUT;
    record.val = effect._skillEffectParam;
    // The turn count is the first apply parameter, clamped from 64 bits to int; an empty list
    // gives 0.
    record.countTurn = saturate::clamp<int>(first(effect._effectApplyParamList));
    const int type = effect._skillType;
    // Types 8 to 12 stand for attributes 1 to 5, so type 10 cuts attribute 3. Type 101 takes its
    // attribute from the target parameter, with 0 meaning any attribute, and every other type cuts
    // any attribute.
    const int attr = type >= 8 && type <= 12 ? type - 7
                     : type == 101 ? (effect._skillTargetParam != 0 ? effect._skillTargetParam : kAnyAttr)
                                   : kAnyAttr;
    record.attrList = {attr};
    playSeWithEffectId(effect._skillEffectId);
    std::vector<engine::Vec2> at;
    for (QuestMonster* m : enemySkills().getMonsterListWithSkillParam(monster, effect._skillTargetType,
                                                                      effect._skillTargetParam)) {
        if (!m) continue;
        m->applySkillCorrect(slot, record);
        at.push_back(m->getMonsterPos());
    }
    joinParts(screenLayer(), skills().pendingSkillEffectCount(), questeffect::file(effect._skillEffectId), at,
              onComplete);
}

// ---- seal and paralysis guards ----

void QuestBattleSkillGuard::execSkillGuardSkill(SkillSlotKind slot, QuestPlayer* player,
                                                const SkillEffectData& data, Done onComplete, bool silent) {
    const std::vector<QuestPlayer*> targets =
        skills().getPlayerListWithSkillParam(player, data.skillTargetType, data.skillTargetParam);
    // Played ahead of the empty check, so a skill that finds no target is still heard.
    if (!silent) playSeWithEffectId(data.skillEffectId);
    if (targets.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const bool paralysis = data.skillType == 45;
    const int cured = paralysis ? QuestBattleIds::kTargetKindParalysis : QuestBattleIds::kTargetKindSeal;
    std::vector<engine::Vec2> at;
    for (QuestPlayer* p : targets) {
        SkillCorrectInfo record;
        record.skillType = data.skillType;
        record.skillEffectId = data.skillEffectId;
        record.targetKind =
            paralysis ? SKILL_TARGET_KIND_SKILL_SEAL_OTHER_GUARD : SKILL_TARGET_KIND_SKILL_SEAL_GUARD;
        // Drawn inside the loop, so targets of the same skill can get different turn counts. The
        // two bounds are the effect parameter and the first apply parameter.
        record.countTurn = QuestBattleBoard::s_random.draw(
            data.skillEffectParam, saturate::clamp<int>(first(data.effectApplyParams)));
        // isSkillGuarded reads this first parameter as the chance to hold, in ten-thousandths.
        record.params = {data.effectApplyProbability};
        // Remembered before the removal, because the piece below must drop its seal effect just
        // for players who really carried the ailment.
        const bool held = p->hasSkillTargetKind(cured);
        if (held) p->removeSkillByTargetKind(cured);
        p->applySkillCorrect(slot, record);
        if (memberLogic()) p->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        if (QuestSkillPeace* piece = p->getSkillMeterNode()) {
            if (held) piece->removeSealEffect();
            // Players without a skill piece get the guard but no part. If none of the targets has
            // a piece the list stays empty and the join completes at once.
            if (!silent) at.push_back(piece->convertToWorldSpace(engine::Vec2::ZERO));
        }
    }
    if (silent) {
        if (onComplete) onComplete();
        return;
    }
    joinParts(screenLayer(), skills().pendingSkillEffectCount(), questeffect::file(data.skillEffectId), at,
              onComplete);
}

// Every guard of the kind gets its own roll and the first success ends the search, so two guards
// at 5000 give two chances. A null player is never guarded. The answer is random: ask once per hit
// and pass the result on, since asking again may answer differently.
bool QuestBattleSkillGuard::isSkillGuarded(QuestPlayer* player, int kind) {
    if (!player) return false;
    for (const SkillCorrectInfo& guard : player->getSkillCorrectBySkillTargetKind(kind)) {
        // A guard stored without parameters has no chance to roll against and always holds.
        if (guard.params.empty()) return true;
        // With 2500 stored, draws from 1 to 2500 hold and higher ones let the skill through.
        if (QuestBattleBoard::s_random.draw(1, 10000) <= guard.params[0]) return true;
    }
    return false;
}

// Builds the ailment record for type 39 (seal) or 43 (paralysis); for any other type the caller
// gets a default record and must check the type itself, as applySkillCorrectGreaterToPlayers does.
SkillCorrectInfo
QuestBattleSkillGuard::createSkillCorrectInfoWithSkillEffectData(const ConfigMonster::SkillEffect& effect,
                                                                 bool fromOtherSlot) {
    SkillCorrectInfo record;
    if (effect._skillType != 39 && effect._skillType != 43) return record;
    record.skillType = effect._skillType;
    record.skillEffectId = effect._skillEffectId;
    record.targetKind =
        effect._skillType == 39 ? QuestBattleIds::kTargetKindSeal : QuestBattleIds::kTargetKindParalysis;
    // One turn is added unless the flag is set: a parameter of 2 gives 3 turns normally and 2 with
    // the flag. The addition saturates, so a huge parameter cannot wrap to a negative count.
    record.countTurn = saturate::add(effect._skillEffectParam, fromOtherSlot ? 0 : 1);
    return record;
}

// Rolls the matching guard for each player and returns those who held; the two unnamed integers
// play no part. Types other than 39 and 43 cannot be guarded and give an empty list without any
// roll.
std::vector<QuestPlayer*>
QuestBattleSkillGuard::createGuardPlayerListsWithSkillType(const std::vector<QuestPlayer*>& players, int, int,
                                                           SkillType type) {
    std::vector<QuestPlayer*> guarded;
    if (type != 39 && type != 43) return guarded;
    const int kind =
        type == 39 ? SKILL_TARGET_KIND_SKILL_SEAL_GUARD : SKILL_TARGET_KIND_SKILL_SEAL_OTHER_GUARD;
    for (QuestPlayer* p : players)
        if (isSkillGuarded(p, kind)) guarded.push_back(p);
    return guarded;
}

// Writes the ailment on players whose guard did not hold. Guards are not checked here, so callers
// must filter them out first.
void QuestBattleSkillGuard::applySkillCorrectGreaterToPlayers(const std::vector<QuestPlayer*>& players,
                                                              const ConfigMonster::SkillEffect& effect,
                                                              SkillSlotKind slot, bool isStartSkill) {
    if (effect._skillType != 39 && effect._skillType != 43) return;
    // The start-skill flag is passed as fromOtherSlot, so a start skill gets no extra turn.
    const SkillCorrectInfo record = createSkillCorrectInfoWithSkillEffectData(effect, isStartSkill);
    for (QuestPlayer* p : players) {
        if (!p) continue;
        p->applySkillCorrectGreater(slot, record);
        // Seal and paralysis replace each other: once one is applied the other kind is removed, so
        // a player does not keep both from this step.
        p->removeSkillByTargetKind(effect._skillType == 39 ? QuestBattleIds::kTargetKindParalysis
                                                           : QuestBattleIds::kTargetKindSeal);
    }
}

// Runs an enemy seal or paralysis from selection to display: shuffle the candidates, cut to the
// wanted number, roll each one's chance, then split them into guarded and hit. Records are applied
// at once, and the effects follow in three chained stages that end in done.
void QuestBattleSkillGuard::playerFunctionWithSkillOnPlyaerPeace(const ConfigMonster::SkillEffect& effect,
                                                                 SkillSlotKind slot, Done done,
                                                                 bool isStartSkill) {
    std::vector<QuestPlayer*> candidates =
        skills().getPlayerListWithSkillParam(nullptr, effect._skillTargetType, effect._skillTargetParam);
    // Shuffled before the cut below; otherwise the same first players in the list would be taken
    // every time.
    QuestBattleBoard::s_random.shuffle(candidates);
    // Compared in 64 bits so a large parameter is not truncated. Wanting 2 of 5 keeps two, wanting
    // 9 keeps all five, and zero, a negative number or an empty list keeps none.
    const std::int64_t wanted = first(effect._effectApplyParamList);
    if (wanted < static_cast<std::int64_t>(candidates.size()))
        candidates.resize(static_cast<size_t>(std::max<std::int64_t>(0, wanted)));
    std::vector<QuestPlayer*> chosen;
    for (QuestPlayer* p : candidates) {
        // The draw is scaled down by 2 to the 31st and compared with the chance as a fraction, so
        // 2500 becomes 0.25. Each candidate rolls separately, so fewer than the wanted number may
        // be struck.
        const float draw = static_cast<float>(engine::random::rand()) / 2147483648.0f;
        if (draw <= static_cast<float>(effect._effectApplyProbability) / 10000.0f) chosen.push_back(p);
    }
    // When no candidate passes its roll, the skill ends here without sound, effect or guard rolls.
    if (chosen.empty()) {
        if (done) done();
        return;
    }
    const std::vector<QuestPlayer*> guarded = createGuardPlayerListsWithSkillType(
        chosen, effect._skillTargetType, effect._skillTargetParam, effect._skillType);
    std::vector<QuestPlayer*> hit;
    for (QuestPlayer* p : chosen)
        if (std::find(guarded.begin(), guarded.end(), p) == guarded.end()) hit.push_back(p);
    // Must come before the effects start, because the last display stage reads the turn count back
    // from the player's record.
    applySkillCorrectGreaterToPlayers(hit, effect, slot, isStartSkill);
    playSkillEffectOnPlyaerPeace(guarded, hit, effect, slot, std::move(done), isStartSkill);
}

// ---- enemy effects shown on the party row ----

void QuestBattleSkillGuard::playSkillEffectOnPlyaerPeace(const std::vector<QuestPlayer*>& guarded,
                                                         const std::vector<QuestPlayer*>& hit,
                                                         const ConfigMonster::SkillEffect& effect,
                                                         SkillSlotKind slot, Done done, bool isStartSkill) {
    std::vector<QuestPlayer*> all = guarded;
    // A player found in both lists gets one part, not two on the same piece.
    for (QuestPlayer* p : hit)
        if (std::find(all.begin(), all.end(), p) == all.end()) all.push_back(p);
    if (all.empty()) {
        if (done) done();
        return;
    }
    std::vector<engine::Vec2> at;
    for (const QuestPlayer* p : all)
        at.push_back(skillPieceWorld(p));
    // The lists and the effect are captured by value because the parts may end after the caller's
    // locals are gone.
    joinParts(screenLayer(), pendingActionCount(), questeffect::file(effect._skillEffectId), at,
              [this, guarded, hit, effect, slot, done, isStartSkill] {
                  playGuardEffectOnPlayerPeace(guarded, hit, effect, slot, done, isStartSkill);
              });
    playSeWithEffectId(effect._skillEffectId);
}

// Second display stage: a fixed guard effect over the pieces that held, then on to the pieces that
// were hit. With nobody guarded it goes straight on without waiting.
void QuestBattleSkillGuard::playGuardEffectOnPlayerPeace(const std::vector<QuestPlayer*>& guarded,
                                                         const std::vector<QuestPlayer*>& hit,
                                                         const ConfigMonster::SkillEffect& effect,
                                                         SkillSlotKind slot, Done done, bool isStartSkill) {
    if (guarded.empty()) {
        playSkillSuccessEffectOnPlayerPeace(hit, effect, slot, std::move(done), isStartSkill);
        return;
    }
    std::vector<engine::Vec2> at;
    for (const QuestPlayer* p : guarded)
        at.push_back(skillPieceWorld(p));
    joinParts(screenLayer(), pendingActionCount(), questeffect::file(kGuardEffectOnRow), at,
              [this, hit, effect, slot, done, isStartSkill] {
                  playSkillSuccessEffectOnPlayerPeace(hit, effect, slot, done, isStartSkill);
              });
}

// Last display stage: marks the hit pieces with the seal or paralysis and its turns, then calls
// done. If every chosen player was guarded it ends at once, and no tutorial type is noted.
void QuestBattleSkillGuard::playSkillSuccessEffectOnPlayerPeace(const std::vector<QuestPlayer*>& hit,
                                                                const ConfigMonster::SkillEffect& effect,
                                                                SkillSlotKind slot, Done done,
                                                                bool isStartSkill) {
    if (hit.empty()) {
        if (done) done();
        return;
    }
    for (QuestPlayer* p : hit) {
        QuestSkillPeace* piece = p ? p->getSkillMeterNode() : nullptr;
        if (!piece) continue;
        if (memberLogic()) p->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        // The old mark is cleared first, so a piece going from seal to paralysis does not show
        // both.
        piece->deleteSealEffect();
        const SkillCorrectInfo record = p->getSkillCorrect(slot, effect._skillType);
        int turns = record.countTurn;
        // When the record's first parameter is set and this is no start skill, the piece shows one
        // turn fewer than the record holds, for example 2 for 3. A record without parameters is
        // shown unchanged.
        if (!record.params.empty() && record.params[0] != 0 && !isStartSkill) --turns;
        if (effect._skillType == 39 || effect._skillType == 43)
            piece->applySealEffect(turns, effect._skillType == 39 ? QuestSkillPeace::kSeal
                                                                  : QuestSkillPeace::kParalysis);
    }
    // Noted before done: done runs the queue's next step at once, and that is the step that
    // shows the tutorial of this type.
    enemySkills().noteMonsterSkillTutorialType(effect._skillType);
    if (done) done();
}

// Nothing waits for these parts: they are loaded under each player without an end callback, and
// the sound plays once however many players there are.
void QuestBattleSkillGuard::showQuestPlayerSkillEffect(int effectId) {
    const std::string file = questeffect::file(effectId);
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        if (PartsBase* part = DispUtils::PartsLoadUI(p, file.c_str(), nullptr)) p->adjustEffectParts(part);
    }
    playSeWithEffectId(effectId);
}

// ---- change guards ----

void QuestBattleSkillGuard::execChangeGuard(int guardType, Done done) {
    const int count = getConfig() ? getConfig()->getChangeGuardCount(guardType) : 0;
    const int effectId = getConfig() ? getConfig()->getChangeGuardEffectId(guardType) : 0;
    const int type = getConfig() ? getConfig()->getChangeGuardType(guardType) : 0;
    const std::string file = effectId != 0 ? questeffect::file(effectId) : std::string(kAbilityCircle);
    PartsBase* circle = skillBoard().createSkillCircleWithFile(
        file, skills().skillCircleScale(effectId), [this, done, count](PartsBase*) {
            // The backdrop stays up while the circle plays and is taken down at its end if the
            // count captured at the start was 0.
            if (count == 0) boardFx().applyBoardBgGuardEffect(CHANGE_GUARD_NONE);
            if (done) done();
        });
    if (circle) {
        char text[16];
        if (type != 0) {
            circle->setNodeVisible("node_text2", false);
            std::snprintf(text, sizeof text, "%d", count);
            circle->setText("_count", text);
            circle->setText("_postfix", ConfigQuestBattle::getChangeGuardTypeUnit(type));
            TextLabelUtil::centering(circle, {"_prefix", "_count", "_postfix"});
        } else {
            // Type 0 shows a step from one count to the next, each kept to one digit: 5 shows 5
            // then 4, while 12 shows 9 then 9. The other types show a single count with its unit.
            std::snprintf(text, sizeof text, "%d", std::min(count, 9));
            circle->setText("_count_before", text);
            std::snprintf(text, sizeof text, "%d", count > 10 ? 9 : count - 1);
            circle->setText("_count_after", text);
            circle->setNodeVisible("node_count", false);
        }
        // The board shakes at a moment set by the circle's own animation, not when the circle
        // ends.
        circle->setCallFuncCcb3([this](engine::Node*, PartsBase*) { boardFx().quakePuzzleBoard(); });
    }
    PelmoraSoundManager::getInstance()->playSE("12012", false, 0);
}

// Sets up an enemy's change guard, shows it on a circle and, when that ends, lets the party's
// reductions act on it. onDone is handed to invokeGuardReduceSkill, which calls it after any
// reduction.
void QuestBattleSkillGuard::execGuardSkill(SkillSlotKind, QuestMonster*,
                                           const ConfigMonster::SkillEffect& effect, bool fromOtherSlot,
                                           Done onDone) {
    const int type = effect._skillType;
    const int gt = effect._skillTargetType;
    // Guard type 2 stores one more than it shows unless it comes from another slot. With a
    // parameter of 3, 4 is passed to the configuration; the extra is taken off again for display.
    const int extra = gt == 2 && !fromOtherSlot ? 1 : 0;
    const int count = saturate::add(saturate::clamp<int>(first(effect._effectApplyParamList)), extra);
    // The value returned by the configuration, not the requested count, is used from here on for
    // both the display and the reduction. Without a configuration it is 0.
    const int stored = getConfig() ? getConfig()->setChangeGuard(type, type == 82 ? 596 : 595, gt, count) : 0;
    const int e = effect._skillEffectId;
    const std::string file = e != 0 ? questeffect::file(e) : std::string(kAbilityCircle);
    const float scale = skills().skillCircleScale(e);
    PartsBase* circle = skillBoard().createSkillCircleWithFile(
        file, scale, [this, file, scale, fromOtherSlot, type, gt, stored, onDone](PartsBase*) {
            boardFx().applyBoardBgGuardEffect(CHANGE_GUARD_SHOWN);
            invokeGuardReduceSkill(file, scale, fromOtherSlot, type, gt, stored, onDone);
        });
    if (circle) {
        char text[16];
        // Guard type 0 is capped at 9 on the circle; other types show the stored count less the
        // hidden extra.
        std::snprintf(text, sizeof text, "%d", gt != 0 ? saturate::sub(stored, extra) : std::min(stored, 9));
        circle->setText("_count", text);
        circle->setText("_postfix", ConfigQuestBattle::getChangeGuardTypeUnit(gt));
        TextLabelUtil::centering(circle, {"_prefix", "_count", "_postfix"});
    }
    boardFx().setBoardBgGuardEffect(CHANGE_GUARD_SHOWN);
    PelmoraSoundManager::getInstance()->playSE("12012", false, 0);
}

// Adds up the party's reductions for one guard kind and type. Ranges are drawn anew on each call,
// so the caller has to keep the result; two records drawing 2 and 3 give 5.
int QuestBattleSkillGuard::getGuardReduceCount(int kind, int guardType) {
    int total = 0;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p) continue;
        for (const SkillCorrectInfo& r : p->getSkillCorrectBySkillTargetKind(kind)) {
            // The three parameters are guard type, low bound and high bound, as
            // execGuardReduceSkill stores them. Records of another shape or for another guard type
            // are passed over.
            if (r.params.size() != 3 || r.params[0] != guardType) continue;
            // Skill data: each bound clamped, the reductions summed with saturation.
            saturate::addTo(total, QuestBattleBoard::s_random.draw(saturate::clamp<int>(r.params[1]),
                                                                   saturate::clamp<int>(r.params[2])));
        }
    }
    return total;
}

// Second half of execGuardSkill: draws the party's reduction once, shows the count before and
// after on a circle, and lowers the real count when that circle ends.
void QuestBattleSkillGuard::invokeGuardReduceSkill(const std::string& file, float scale, bool fromOtherSlot,
                                                   int skillType, int guardType, int count, Done onDone) {
    const int reduce = getGuardReduceCount(
        skillType == 82 ? SKILL_TARGET_KIND_GUARD_REDUCE_82 : SKILL_TARGET_KIND_GUARD_REDUCE_83, guardType);
    // With nothing to reduce, no second circle appears and the guard stays as it was set.
    if (reduce == 0) {
        if (onDone) onDone();
        return;
    }
    // Same rule as in execGuardSkill, repeated because count arrives here with the hidden extra
    // still in it. The two must stay in step or the displayed count will be off by one.
    const int extra = guardType == 2 && !fromOtherSlot ? 1 : 0;
    // If the reduction uses up the whole visible count, the hidden extra goes too. With 4 stored
    // and 3 shown, a reduction of 3 takes off 4 and leaves nothing, while a reduction of 2 takes
    // off 2, leaving 2 stored and 1 shown.
    const int e = extra == 1 && reduce >= saturate::sub(count, 1) ? 1 : 0;
    PartsBase* circle = skillBoard().createSkillCircleWithFile(
        file, scale, [this, skillType, guardType, reduce, e, onDone](PartsBase*) {
            boardFx().decChangeGuardCount(skillType, guardType, saturate::add(reduce, e));
            if (onDone) onDone();
        });
    if (circle) {
        // Counts and reductions come from skill data: kept within the int range.
        const int before = guardType != 0 ? saturate::sub(count, extra) : std::min(count, 9);
        char text[16];
        std::snprintf(text, sizeof text, "%d", before);
        circle->setText("_count_before", text);
        // Never shown below zero: 3 reduced by 5 reads 0.
        std::snprintf(text, sizeof text, "%d", std::max(saturate::sub(before, reduce), 0));
        circle->setText("_count_after", text);
        circle->setText("_postfix", ConfigQuestBattle::getChangeGuardTypeUnit(guardType));
        // The count after the cut takes the place of the count before it.
        TextLabelUtil::centering(circle, {"_prefix", "_count_before", "_postfix"});
        // A layout without this node is left as it is; the x position is read after centering,
        // which may have moved it.
        if (circle->getObject("_count_before")) {
            const float x = circle->getNodePositionX("_count_before");
            circle->setNodePositionX("_count_after", x);
            circle->setNodePositionX("_node_effect", x);
        }
        DispUtils::PartsRunSequenceNamed(circle, "guard");
    }
}

// Shows no effect of its own. It stores a reduction on the player that getGuardReduceCount picks
// up when an enemy later sets a guard: type 100 works against skill type 82, other types against
// 83. onComplete runs even without a player.
void QuestBattleSkillGuard::execGuardReduceSkill(SkillSlotKind slot, QuestPlayer* player,
                                                 const SkillEffectData& data, Done onComplete) {
    if (player) {
        SkillCorrectInfo record;
        record.skillType = data.skillType;
        record.targetKind =
            data.skillType == 100 ? SKILL_TARGET_KIND_GUARD_REDUCE_82 : SKILL_TARGET_KIND_GUARD_REDUCE_83;
        // The order is a contract with getGuardReduceCount: guard type first, then the low and
        // high bounds of the draw.
        record.params = {data.skillTargetType, data.skillEffectParam, first(data.effectApplyParams)};
        player->applySkillCorrect(slot, record);
        if (memberLogic()) player->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
    }
    if (onComplete) onComplete();
}

// ---- added turns ----

void QuestBattleSkillGuard::execAddTurnSkill(const SkillEffectData& data, Done onComplete) {
    const std::vector<QuestMonster*> targets = enemySkills().getAllMonsterListWithSkillParam(
        units().getTargetMonster(), data.skillTargetType, data.skillTargetParam);
    if (targets.empty()) {
        if (onComplete) onComplete();
        return;
    }
    std::vector<QuestMonster*> resisting, affected;
    // Each target lands in exactly one list; an enemy that meets its guard condition resists and
    // never receives the condition.
    for (QuestMonster* m : targets)
        (m->checkGuardCondition(data) ? resisting : affected).push_back(m);
    playSeWithEffectId(data.skillEffectId);
    std::vector<engine::Vec2> at;
    for (QuestMonster* m : targets)
        at.push_back(m->getMonsterPos());
    // The stage lambdas are copied into many callbacks, so the completion sits behind a shared
    // pointer and all copies see the same one.
    auto done = std::make_shared<Done>(std::move(onComplete));
    // The completion is moved out and cleared before it is called, so it runs at most once, even
    // if it leads back here.
    auto finish = [done] {
        if (!*done) return;
        Done call = std::move(*done);
        *done = nullptr;
        call();
    };
    // The resistance stage, then done.
    auto resist = [this, resisting, finish] {
        if (resisting.empty()) {
            finish();
            return;
        }
        // Set to the full number before any effect starts; counting up one by one would let an
        // effect that ends at once finish the stage early.
        pendingActionCount() = static_cast<int>(resisting.size());
        for (QuestMonster* m : resisting) {
            m->addTurnResistanceEffect(screenLayer(), [this, finish] {
                if (--pendingActionCount() <= 0) finish();
            });
        }
    };
    // The turn stage: every affected enemy waits longer.
    auto addTurns = [this, affected, data, resist] {
        if (affected.empty()) {
            resist();
            return;
        }
        // Replaces whatever the counter held after the first stage, and is set in full before the
        // loop for the same reason as in the resistance stage.
        pendingActionCount() = static_cast<int>(affected.size());
        for (QuestMonster* m : affected) {
            // The condition is added before the turn effect starts, so it is in place for every
            // affected enemy by the time the stage ends.
            m->addCondition(data, screenLayer(), nullptr);
            m->addTurnEffect([this, resist] {
                if (--pendingActionCount() <= 0) resist();
            });
        }
    };
    joinParts(screenLayer(), pendingActionCount(), questeffect::file(data.skillEffectId), at, addTurns);
}

// ---- piece statuses ----

void QuestBattleSkillGuard::execApplyPeaceStatusSkill(SkillSlotKind slot, QuestPlayer* player,
                                                      const SkillEffectData& data, Done onComplete) {
    const std::int64_t t = first(data.skillEffectTargets);
    if ((t != 0 && slot == SKILL_SLOT_ACTIVE) || (data.skillType != 65 && data.skillType != 68)) {
        if (onComplete) onComplete();
        return;
    }
    SkillCorrectInfo record;
    record.skillType = data.skillType;
    record.skillEffectId = data.skillEffectId;
    record.targetKind = SKILL_TARGET_KIND_APPLY_PEACE_STATUS_WHEN_MOVE_STAGE;
    record.countStage = QuestSkill::kUnlimited;
    // The readers address these nine values by position: timing, attribute, effect parameter,
    // target type, first apply parameter, slot, player index, stage index and a flag set to 1.
    // Reordering or dropping one breaks invokeApplyPeaceStatusSkill_65_68.
    record.params = {t,
                     data.skillTargetParam,
                     data.skillEffectParam,
                     data.skillTargetType,
                     first(data.effectApplyParams),
                     slot,
                     player ? player->getPlayerIndex() : 0,
                     getConfig() ? getConfig()->getCurrentStageIndex() : 1,
                     1};
    if (t == 0) {
        invokeApplyPeaceStatusSkill(record, std::move(onComplete));
        return;
    }
    if (getConfig()) getConfig()->setApplyPeaceStatusWhenMoveStage(slot, record);
    if (onComplete) onComplete();
}

// Checks whether the record may act in the current stage before laying the status. onDone runs
// even when it may not, so a caller waiting on it can go on.
void QuestBattleSkillGuard::invokeApplyPeaceStatusSkill(const SkillCorrectInfo& info, Done onDone) {
    if (info.params.empty()) {
        if (onDone) onDone();
        return;
    }
    const std::int64_t timing = info.params[0];
    const int stage = getConfig() ? getConfig()->getCurrentStageIndex() : 1;
    // Timing 4 acts in stage 1 and timing 5 from the last stage number on; any other timing is
    // allowed in every stage. With three stages, timing 5 is held back in stages 1 and 2.
    const bool allowed = timing == 4 ? stage == 1 : timing == 5 ? stage >= getStageNum() : true;
    if (allowed && (info.skillType == 65 || info.skillType == 68)) {
        invokeApplyPeaceStatusSkill_65_68(info, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}

// Picks the cells, records the status by piece id and then plays the effect. A record with fewer
// than nine parameters is refused, since index 8 is read below.
void QuestBattleSkillGuard::invokeApplyPeaceStatusSkill_65_68(const SkillCorrectInfo& info, Done onDone) {
    if (info.params.size() < 9 || (info.skillType != 65 && info.skillType != 68)) {
        if (onDone) onDone();
        return;
    }
    const ConfigPeaceSkillStatus::SkillStatus status = statusOfSkillType(info.skillType);
    const auto p = [&info](int i) { return static_cast<int>(info.params[static_cast<size_t>(i)]); };
    const Cells cells =
        p(1) != 0
            ? board().getApplyStatusPeaceListByColorType(status,
                                                         std::min(board().questAttrToPeaceColorType(p(1)), 4),
                                                         p(3), p(4), p(5), p(8) > 0, p(6), p(7))
            : board().getApplyStatusPeaceListByAll(status, p(3), p(4), p(5), p(8) > 0, p(6), p(7));
    // Recorded before the effect starts: without the board's dim layer the effect ends at once
    // and its completion goes on with the battle, which would save and play on without them.
    std::vector<int> ids;
    // Cells without a piece are skipped. The configuration keeps piece ids, not cells, so the
    // status is tied to the piece itself.
    for (const engine::Vec2& cell : cells)
        if (PeaceView* piece = board().getPeaceFromMatrix(cell)) ids.push_back(piece->getID());
    if (!ids.empty() && getConfig())
        getConfig()->configPeaceSkillStatus.applySkillStatus(ids, status, p(2), p(5), p(8) > 0, p(6), p(7));
    boardFx().flashWhiteLayer();
    skillBoard().applySkillStatusPeace(0, cells, info.skillEffectId, status, std::move(onDone));
    playSeWithEffectId(info.skillEffectId);
}

QuestBattleSkillGuard::~QuestBattleSkillGuard() = default;

// An effect id missing from the table plays nothing, so callers can pass any id without checking
// it first.
void QuestBattleSkillGuard::playSeWithEffectId(int effectId) {
    const auto& table = effectSeTable();
    auto it = table.find(effectId);
    if (it == table.end()) return;
    PelmoraSoundManager::getInstance()->playSE(it->second, false, 0);
}
