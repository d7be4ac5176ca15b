// The party's side of the start-up chain: the opening skill cut-ins, the leader's,
// friend's and memory pieces' skills at the battle start, and the board changes the
// party's skills stored for every stage start; also the hideout piece's supply.
#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// The leader and friend have one slot each, while a memory piece's slot is its base plus the
// player's index. The two bases are 6 apart, so the index must stay below 6: index 6 on the normal
// base would give 10, the first extra slot.
constexpr SkillSlotKind kLeaderSlot = 0;
constexpr SkillSlotKind kFriendSlot = 2;
constexpr int kMemopiNormalSlot = 4;
constexpr int kMemopiExtraSlot = 10;
// Slots collected at a stage start, in order (1 and 3 never are).
constexpr int kStageStartSlots[] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kBombType = 20, kEnhancedBombType = 50, kStatusTypeA = 65, kStatusTypeB = 68;
constexpr float kStageStartDelay = 0.5f;

// Records of these types are taken out of the one-by-one queue and placed together in a single
// later step.
bool isAllAtOnceType(int type) {
    return type == kBombType || type == kEnhancedBombType || type == kStatusTypeA || type == kStatusTypeB;
}

// A record with too few parameters reads as 0 instead of running past the end of the list.
std::int64_t paramAt(const QuestSkill::SkillCorrectInfo& info, size_t i) {
    return i < info.params.size() ? info.params[i] : 0;
}

} // namespace

SkillData QuestBattleStageStart::leaderSkillOf(const QuestPlayer* player) {
    return questparty::leaderSkillOf(player);
}

SkillData QuestBattleStageStart::ownSkillOf(const QuestPlayer* player) {
    return questparty::ownSkillOf(player);
}

// ---- units ----

// ---- opening cut-ins ----

void QuestBattleStageStart::playLeaderAndFriendSkillCutIn() {
    const bool leader = skills().hasLeaderSkill(), friendSkill = skills().hasFriendSkill();
    // The count is fixed before the first cut-in starts. With both skills it goes 2, 1, 0 and the
    // event is posted once, at the second ending. Raised one by one instead, it could reach 0
    // after the leader's cut-in while the friend's was still waiting.
    _openingCutInCount = (leader ? 1 : 0) + (friendSkill ? 1 : 0);
    if (_openingCutInCount == 0) {
        // The event is posted even when there is nothing to show, because it is what reports this
        // phase as done. The other phases below do the same.
        postViewEvent("LeaderAndFriendSkillCutIn");
        return;
    }
    auto ended = [this](int) {
        if (--_openingCutInCount <= 0) postViewEvent("LeaderAndFriendSkillCutIn");
    };
    // The banners are moved apart only when both are shown: the leader's 40 up, the friend's 140
    // down. The node is found on the screen layer by the cut-in's id as its tag, and the move is
    // skipped if it isn't there.
    const bool both = leader && friendSkill;
    if (leader) {
        cutIns().showAwaitedCutIn(QuestBattleIds::CUTIN_LEADER_SKILL, ended, 0);
        if (engine::Node* node =
                both ? screenLayer()->getChildByTag(QuestBattleIds::CUTIN_LEADER_SKILL) : nullptr)
            node->setPositionY(node->getPositionY() + 40);
    }
    if (friendSkill) {
        // The friend's cut-in starts half a second after the leader's, or with no added delay when
        // it is alone.
        execDelay(leader ? 0.5f : 0.0f, [this, ended, both] {
            cutIns().showAwaitedCutIn(QuestBattleIds::CUTIN_FRIEND_SKILL, ended, 0);
            if (engine::Node* node =
                    both ? screenLayer()->getChildByTag(QuestBattleIds::CUTIN_FRIEND_SKILL) : nullptr)
                node->setPositionY(node->getPositionY() - 140);
        });
    }
}

void QuestBattleStageStart::playMemoryPieceSkillCutIn() {
    if (!skills().hasMemopiSkill()) {
        postViewEvent("MemoryPieceSkillCutIn");
        return;
    }
    cutIns().showAwaitedCutIn(
        QuestBattleIds::CUTIN_MEMOPI_SKILL, [this](int) { postViewEvent("MemoryPieceSkillCutIn"); }, 0);
}

// ---- battle-start skills ----

void QuestBattleStageStart::beginLeaderSkillEffect() {
    if (!skills().hasLeaderSkill()) {
        postViewEvent("LeaderSkillEffect");
        return;
    }
    QuestPlayer* leader = skills().getLeaderPlayer();
    skills().execPlayerSkill(kLeaderSlot, leader, true, leaderSkillOf(leader),
                             [this] { postViewEvent("LeaderSkillEffect"); });
}

void QuestBattleStageStart::beginFriendSkillEffect() {
    if (!skills().hasFriendSkill()) {
        postViewEvent("FriendSkillEffect");
        return;
    }
    // The supporter acts from the friend slot, but the skill is the leader skill of the
    // supporter's card, not its own skill.
    QuestPlayer* supporter = skills().getFriendPlayer();
    skills().execPlayerSkill(kFriendSlot, supporter, true, leaderSkillOf(supporter),
                             [this] { postViewEvent("FriendSkillEffect"); });
}

void QuestBattleStageStart::beginMemoryPieceSkillEffectAll() {
    // One effect to run, with its owner and slot. The effect is copied, so running it doesn't
    // depend on the config's skill lists staying unchanged.
    struct Entry {
        QuestPlayer* member;
        SkillSlotKind slot;
        SkillEffectData effect;
    };
    memoryPieceSkillCount = 0;
    // All effects are gathered before any is run, because the total must be known first. A skill
    // with three effects gives three entries.
    std::vector<Entry> entries;
    for (QuestPlayer* p : getPlayerList()) {
        if (!p || !p->getConfig()) continue;
        for (const SkillData& skill : p->getConfig()->memopiSkills) {
            if (skill.memopiSkillDivision == 1) continue; // special skills wait for their turn
            // Division 0 uses the normal base and the remaining ones the extra base: for player
            // index 3 that is slot 7 or slot 13.
            const SkillSlotKind slot =
                (skill.memopiSkillDivision == 0 ? kMemopiNormalSlot : kMemopiExtraSlot) + p->getPlayerIndex();
            for (const SkillEffectData& effect : skill.effects)
                entries.push_back({p, slot, effect});
        }
    }
    // Set before the loop that runs the effects. An effect may finish inside its own call, and a
    // count raised along the way would post the event too early.
    memoryPieceSkillCount = static_cast<int>(entries.size());
    if (entries.empty()) {
        postViewEvent("MemoryPieceSkillEffectAll");
        return;
    }
    auto then = [this] {
        if (--memoryPieceSkillCount <= 0) postViewEvent("MemoryPieceSkillEffectAll");
    };
    for (const Entry& entry : entries)
        skills().execSkillEffect(entry.slot, entry.member, entry.effect, true, then);
}

// ---- stage-start records ----

void QuestBattleStageStart::beginPlayerStageStartSkillEffectAll() {
    stageStartSkillQueue.clear();
    if (getConfig()) {
        // For each slot the panel changes are collected first, then the piece statuses, so the
        // slot order decides before the kind does.
        for (int slot : kStageStartSlots) {
            for (const auto& info : getConfig()->getChangePanelWhenMoveStageSkillCorrect(slot))
                stageStartSkillQueue.push_back(info);
            for (const auto& info : getConfig()->getApplyPeaceStatusWhenMoveStageSkillCorrect(slot))
                stageStartSkillQueue.push_back(info);
        }
    }
    // Records are later taken from the back, so the list is turned round to keep the collected
    // order: A, B, C is stored as C, B, A and A is played first.
    std::reverse(stageStartSkillQueue.begin(), stageStartSkillQueue.end());
    for (auto it = stageStartSkillQueue.begin(); it != stageStartSkillQueue.end();) {
        if (isAllAtOnceType(it->skillType)) {
            // The walk goes over the reversed list, so each list in the map holds the record
            // collected last at its front.
            allAtOnceSkillMap[it->skillType].push_back(*it);
            // Erasing returns the iterator to the following record, which is why only the other
            // branch steps forward.
            it = stageStartSkillQueue.erase(it);
        } else {
            ++it;
        }
    }
    execDelay(kStageStartDelay, [this] { beginPlayerStageStartSkillEffect(); });
}

void QuestBattleStageStart::beginPlayerStageStartSkillEffect() {
    // Each call plays a single record and posts an event for it, so the phase must be entered
    // again for the next one. Only a call that finds the queue empty posts the event for the whole
    // phase.
    if (stageStartSkillQueue.empty()) {
        postViewEvent("PlayerStageSkillEffectAll");
        return;
    }
    // The record is copied, since pop_back destroys the element it came from.
    const QuestSkill::SkillCorrectInfo record = stageStartSkillQueue.back();
    stageStartSkillQueue.pop_back();
    auto then = [this] { postViewEvent("PlayerStageSkillEffectOne"); };
    // A record of neither kind goes straight to the continuation, so it is dropped without
    // stopping the chain.
    if (record.targetKind == SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE)
        skillBoard().invokeChangePanelSkill(record, then, true);
    else if (record.targetKind == SKILL_TARGET_KIND_APPLY_PEACE_STATUS_WHEN_MOVE_STAGE)
        skillguard().invokeApplyPeaceStatusSkill(record, then);
    else
        then();
}

void QuestBattleStageStart::beginPlayerStageStartSkillEffectAllAtOnce() {
    // With nothing set aside the event is posted without the half-second delay.
    if (allAtOnceSkillMap.empty()) {
        postViewEvent("PlayerStageSkillEffectAllAtOnce");
        return;
    }
    execDelay(kStageStartDelay, [this] {
        invokeChangePanelSkillAllAtOnce(allAtOnceSkillMap, [this] {
            // The map is passed by reference, so it is cleared only in the callback, after the
            // placing has read it. Clearing before the event keeps the same records from being
            // applied again at the next stage.
            allAtOnceSkillMap.clear();
            postViewEvent("PlayerStageSkillEffectAllAtOnce");
        });
    });
}

void QuestBattleStageStart::invokeChangePanelSkillAllAtOnce(const StageSkillMap& records, Done onDone) {
    // The cells taken so far are shared by all passes below, and each pass adds its own, so later
    // picks can leave them out. Bombs choose first and statuses take from what remains.
    Cells used;
    for (int type : {kEnhancedBombType, kBombType})
        if (auto it = records.find(type); it != records.end())
            applySkillReplaceBombPieceAllAtOnce(it->second, used);
    for (int type : {kStatusTypeA, kStatusTypeB})
        if (auto it = records.find(type); it != records.end()) applyStatusPieceAllAtOnce(it->second, used);
    // One circle effect stands for all the changes together, and its callback is what ends the
    // step.
    skillBoard().createSkillCircleWithFile("ccbi/parts/quest/bombEffects/bombEffectsTap", 1.0f,
                                           [onDone](PartsBase*) {
                                               if (onDone) onDone();
                                           });
}

void QuestBattleStageStart::applySkillReplaceBombPieceAllAtOnce(
    const std::vector<QuestSkill::SkillCorrectInfo>& records, Cells& used) {
    // The records are summed into two totals instead of being placed one by one. Parameter 1 is
    // the count and parameter 2 tells the sort, whatever the record's type. Counts of 3 plain, 2
    // enhanced and 1 plain give plain 4 and enhanced 2.
    int enhanced = 0, plain = 0;
    for (const auto& r : records) {
        if (r.params.size() < 4) continue;
        saturate::addTo(paramAt(r, 2) > 0 ? enhanced : plain, paramAt(r, 1)); // counts of a resume file
    }
    ConfigPeaceLib* bomb = board().getPeaceLibWithKind(PIECE_KIND_BOMB);
    // Enhanced bombs are placed first, so they choose from more free cells than the plain ones.
    for (const bool isEnhanced : {true, false}) {
        const int sum = isEnhanced ? enhanced : plain;
        if (sum <= 0) continue;
        // The whole total is asked for in one call. The cells that come back are used as they are,
        // and an empty result skips this sort of bomb.
        const Cells cells = board().getUnusedPeacePointsByNotOverlapTheBombRange(sum, isEnhanced, used);
        if (cells.empty()) continue;
        used.insert(used.end(), cells.begin(), cells.end());
        skillBoard().applySkillReplacePeace(0, cells, bomb, isEnhanced, 0, nullptr);
    }
}

void QuestBattleStageStart::applyStatusPieceAllAtOnce(
    const std::vector<QuestSkill::SkillCorrectInfo>& records, Cells& used) {
    for (const QuestSkill::SkillCorrectInfo& r : records) {
        // The helper below reads parameters up to index 8 without a bounds check, so a shorter
        // record must be left out here.
        if (r.params.size() < 9) continue;
        const ConfigPeaceSkillStatus::SkillStatus status = statusOfSkillType(r.skillType);
        const auto p = [&r](int i) { return static_cast<int>(r.params[static_cast<size_t>(i)]); };
        // Unlike the bombs, each record picks its own cells, and it sees those taken by the
        // records before it.
        const Cells cells = board().getApplyStatusPieceListByAllAtOnce(status, p(1), p(3), p(4), p(5),
                                                                       p(8) > 0, p(6), p(7), used);
        if (cells.empty()) continue;
        used.insert(used.end(), cells.begin(), cells.end());
        skillBoard().applySkillStatusPeace(0, cells, r.skillEffectId, status, nullptr);
        // The config keeps the status by piece id, not by cell, so the ids are looked up from the
        // chosen cells. A cell without a piece adds none, and without any id nothing is recorded.
        std::vector<int> ids;
        for (const engine::Vec2& cell : cells)
            if (PeaceView* piece = board().getPeaceFromMatrix(cell)) ids.push_back(piece->getID());
        if (!ids.empty() && getConfig())
            getConfig()->configPeaceSkillStatus.applySkillStatus(ids, status, p(2), p(5), p(8) > 0, p(6),
                                                                 p(7));
    }
}

// ---- hideout pieces ----

bool QuestBattleStageStart::canAppearHideoutPiece() const {
    // Both a positive limit and a filled probability table are needed; without a config the answer
    // is false.
    return getConfig() && getConfig()->_hideoutPieceInfo._max > 0 &&
           !getConfig()->_hideoutPieceInfo._probTable.empty();
}

ConfigPeaceLib* QuestBattleStageStart::getHideoutPieceLib() const {
    if (!canAppearHideoutPiece()) return nullptr;
    // The info is taken by reference, so a successful call changes the config although the method
    // is const. Call it only when a piece is really to be supplied, since each success uses up one
    // appearance.
    ConfigQuestBattle::HideoutPieceInfo& info = getConfig()->_hideoutPieceInfo;
    // The number of pieces supplied so far picks the table entry. With a limit of 3 but a table of
    // 2 entries, the third piece has index 2 and is refused.
    const int index = info._appearCount;
    if (index < 0 || index >= info._max || index >= static_cast<int>(info._probTable.size())) return nullptr;
    // Table entries are chances in 10000. For an entry of 2500 a draw of 2500 succeeds and 2501
    // fails, which makes 25 percent; an entry of 0 can't succeed.
    const int draw = QuestBattleBoard::s_random.draw(1, 10000);
    if (info._probTable[static_cast<size_t>(index)] < draw) return nullptr;
    ConfigPeaceLib* lib = board().getPeaceLibWithKind(PIECE_KIND_HIDEOUT);
    // The count moves on only when a piece is really returned. After a failed draw or a missing
    // library entry, the next call tries the same table entry again.
    if (lib) info._appearCount = index + 1;
    return lib;
}

QuestBattleStageStart::~QuestBattleStageStart() = default;
