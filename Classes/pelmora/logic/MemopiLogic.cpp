/*
 * Answers questions about a memory piece by scanning or looking up the user and master tables:
 * whether it is equipped, related to a card, owned, or has a story. The overloads taking rows
 * mostly reduce to ids, or to the master row, and forward to one that does the work.
 * getExchangeViewTUserMemoryPiece is the exception that builds a row, for display. The last two
 * methods belong to the detail screen's parameter and use the same story rules.
 */
#include "Classes/pelmora/logic/MemopiLogic.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

bool MemopiLogic::isBattleMember(long userMemoryPieceId, const std::list<TUserDeckMemoryPiece>& equipped) {
    for (const TUserDeckMemoryPiece& slot : equipped)
        if (slot.userMemoryPieceId == userMemoryPieceId) return true;
    return false;
}

bool MemopiLogic::isBattleMember(const TUserMemoryPiece& piece,
                                 const std::list<TUserDeckMemoryPiece>& equipped) {
    return isBattleMember(static_cast<long>(piece.userMemoryPieceId), equipped);
}

bool MemopiLogic::isBattleMember(long userMemoryPieceId, const TUserDeck& deck) {
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList)
        if (slot.userMemoryPieceId == userMemoryPieceId) return true;
    return false;
}

bool MemopiLogic::isBattleMember(const TUserMemoryPiece& piece, const TUserDeck& deck) {
    return isBattleMember(static_cast<long>(piece.userMemoryPieceId), deck);
}

bool MemopiLogic::isBattleMember(const TUserMemoryPiece& piece) {
    return isBattleMember(piece.userMemoryPieceId);
}

// Goes through every row of the deck table, so a single slot in one deck is enough. The overloads
// with a deck or a slot list look only at what they are given.
bool MemopiLogic::isBattleMember(std::int64_t userMemoryPieceId) {
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        for (const TUserDeckMemoryPiece& slot : it->second.deckMemoryPieceList)
            if (slot.userMemoryPieceId == userMemoryPieceId) return true;
    return false;
}

bool MemopiLogic::isRelation(std::int64_t memoryPieceId, std::int64_t cardId, bool answerWithoutGroup) {
    if (!MMemoryPieceDao::isById(memoryPieceId)) return false;
    // Relation rows name main cards, so the given card is turned into its main card before
    // comparing; its own id could miss the row.
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    const MMemoryPiece& row = MMemoryPieceDao::selectById(memoryPieceId);
    // This view type is answered without reading the relation rows, so the caller decides whether
    // such a piece counts. The check for an unknown piece comes first and gives false even when
    // answerWithoutGroup is true.
    if (row.relationshipViewType == 1) return answerWithoutGroup;
    // Group and main card must match in the same row; a group shared with another card's row is
    // not enough.
    auto [it, end] = MMemoryPieceRelationshipCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.relationshipCardGroupId == row.relationshipCardGroupId &&
            it->second.mainCardId == mainCardId)
            return true;
    return false;
}

bool MemopiLogic::isRelation(const TUserMemoryPiece& piece, const TUserCard& card, bool answerWithoutGroup) {
    return isRelation(piece.memoryPieceId, card.cardId, answerWithoutGroup);
}

bool MemopiLogic::hasPiece(long memoryPieceId) {
    const std::int64_t accountId = PlatformUtils::getAccountId<long long>();
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it)
        if (it->second.accountId == accountId && it->second.memoryPieceId == memoryPieceId) return true;
    return false;
}

// The result is a copy, so changing it leaves the table as it is. Only the path that finds an
// owned copy carries that row's owned id; the two built views do not set one.
TUserMemoryPiece MemopiLogic::getExchangeViewTUserMemoryPiece(const MMemoryPiece& row, bool showMaximum) {
    TUserMemoryPiece view;
    view.memoryPieceId = row.memoryPieceId;
    if (showMaximum) {
        // Skill rows are keyed by piece and break count, so the maximum count picks the skills of
        // the last break. The level below follows the same count: a cap of 40 with 4 breaks of 5
        // levels gives 60.
        const MMemoryPieceLimitBreakSkill& skills =
            MMemoryPieceLimitBreakSkillDao::selectById(row.memoryPieceId, row.maxLimitBreakCount);
        // Saturated: a cap and a break gain near the int's top would wrap to a negative level.
        view.memoryPieceLevel =
            saturate::add(row.maxMemoryPieceLevel,
                          saturate::mul<std::int64_t>(row.maxLimitBreakCount, row.limitBreakLevelUpCount));
        view.maxMemoryPieceLevel = view.memoryPieceLevel;
        view.limitBreakCount = row.maxLimitBreakCount;
        view.attackPoint = row.limitBreakMaxAttackPoint;
        view.hp = row.limitBreakMaxHp;
        view.recoveryPoint = row.limitBreakMaxRecoveryPoint;
        view.normalSkillId = skills.normalSkillId;
        view.specialSkillId = skills.specialSkillId;
        view.extraSkillId = skills.extraSkillId;
        return view;
    }
    // The first matching row in table order wins, whatever its level or breaks, and rows of other
    // accounts are passed over.
    const std::int64_t accountId = PlatformUtils::getAccountId<long long>();
    auto [it, end] = TUserMemoryPieceDao::selectAll();
    for (; it != end; ++it)
        if (it->second.accountId == accountId && it->second.memoryPieceId == row.memoryPieceId)
            return it->second;
    // A piece the player does not own shows the skills of limit break 1, not 0.
    const MMemoryPieceLimitBreakSkill& skills =
        MMemoryPieceLimitBreakSkillDao::selectById(row.memoryPieceId, 1);
    // Level and stats are those of an untrained piece, with the break count at 0 although the
    // skills come from the row of break 1.
    view.memoryPieceLevel = 1;
    view.maxMemoryPieceLevel = row.maxMemoryPieceLevel;
    view.limitBreakCount = 0;
    view.attackPoint = row.baseAttackPoint;
    view.hp = row.baseHp;
    view.recoveryPoint = row.baseRecoveryPoint;
    view.normalSkillId = skills.normalSkillId;
    view.specialSkillId = skills.specialSkillId;
    view.extraSkillId = skills.extraSkillId;
    return view;
}

// A story id of 0 or below means no story. A positive id also needs its row in the story table,
// else the piece counts as having none.
bool MemopiStoryLogic::hasStory(const MMemoryPiece& row) {
    return row.storyId > 0 && MStoryDao::isById(row.storyId);
}

bool MemopiStoryLogic::hasStory(const TUserMemoryPiece& piece) {
    return hasStory(MMemoryPieceDao::selectById(piece.memoryPieceId));
}

// The existence of a status row for this account and story is what marks it as opened; nothing in
// the row is read.
bool MemopiStoryLogic::isStoryReleased(const MMemoryPiece& row) {
    return hasStory(row) && TStoryStatusDao::isById(TMyAccountDao::selectMyTAccount().accountId, row.storyId);
}

bool MemopiStoryLogic::isStoryReleased(const TUserMemoryPiece& piece) {
    return isStoryReleased(MMemoryPieceDao::selectById(piece.memoryPieceId));
}

// Resolved from getMemoryPieceId at each call, so the answer follows the piece the parameter
// points to at that moment.
bool MemopiDetailLayerParameter::hasStory() const {
    return MemopiStoryLogic::hasStory(MMemoryPieceDao::selectById(getMemoryPieceId()));
}

bool MemopiDetailLayerParameter::isStoryReleased() const {
    return hasStory() && MemopiStoryLogic::isStoryReleased(MMemoryPieceDao::selectById(getMemoryPieceId()));
}
