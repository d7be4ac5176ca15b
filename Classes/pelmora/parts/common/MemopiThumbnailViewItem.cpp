/*
 * Turns a memory piece into a Status record and draws such a record on a grid cell. The factories
 * read the master and user tables, the deck or supporter ids and the logic helpers, and settle the
 * marks before anything is drawn. The setters then carry the fields to the layout's nodes;
 * fillStatus in the header calls them in a fixed order and stores the record last. A record is a
 * snapshot, so a changed deck, cost or selection needs a new one from the factory.
 */
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SupportEditLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/TrainingStatus.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/scene/SceneDump.h"

using Status = MemopiThumbnailViewItem::Status;

namespace {

// Factories that can meet an empty slot test this before they call piece(), which makes no check
// of its own.
bool owned(std::int64_t id) {
    return TUserMemoryPieceDao::isById(id);
}

const TUserMemoryPiece& piece(std::int64_t id) {
    return TUserMemoryPieceDao::selectById(id);
}

// The cost sits on the master row, so the owned id is first resolved to its memoryPieceId.
int pieceCost(std::int64_t id) {
    return MMemoryPieceDao::selectById(piece(id).memoryPieceId).cost;
}

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes one id per deck slot without filtering, in the order of the deck's list.
std::vector<std::int64_t> deckPieceIds(const TUserDeck& deck) {
    std::vector<std::int64_t> ids;
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList)
        ids.push_back(slot.userMemoryPieceId);
    return ids;
}

// The fields every factory fills from the owned piece.
void setCommon(Status& s, const TUserMemoryPiece& p) {
    s.memoryPieceId = p.memoryPieceId;
    s.userMemoryPieceId = p.userMemoryPieceId;
    s.isMaxLimitBreak = MemopiLimitBreakLogic::isMaxLimitBreak(p);
}

// Factories with a showSortType switch show the sort value only when asked, and the
// status line whenever the piece is known.
void setSortAndDisp(Status& s, int sortType, bool showSortType) {
    s.sortType = showSortType ? sortType : 0;
    // Reads memoryPieceId, so setCommon has to run first; before it the id is still 0 and the
    // status line would stay hidden.
    s.dispStatus = s.memoryPieceId != 0;
}

// The slot cells of the deck and supporter screens: the owned piece, its relation to
// the slot's prince and the slot's number.
void setSlotPiece(Status& s, std::int64_t id, std::int64_t slotCardId, int sortType, int slotNo,
                  bool showSortType) {
    // A slot may have no prince; relation then keeps its default of false. The button and the
    // remove and replace marks are left to the caller, which knows the selection.
    if (TUserCardDao::isById(slotCardId))
        s.relation = MemopiLogic::isRelation(piece(id), TUserCardDao::selectById(slotCardId), true);
    setCommon(s, piece(id));
    setSortAndDisp(s, sortType, showSortType);
    s.slotNo = slotNo;
    s.slotFlag = true;
    s.longTapEnabled = true;
    s.normalFrame = false;
}

} // namespace

// --- status factories ---

Status Status::createEmptyStatus(bool, int sortType, int slotNo) {
    // Both piece ids stay 0 and dispStatus stays false, which keeps setMemopiStatus from looking
    // up a piece that is not there. The button is on, so an empty slot still answers a tap. The
    // unnamed flag has no influence on the record.
    Status s;
    s.sortType = sortType;
    s.buttonEnabled = true;
    s.slotFlag = true;
    s.slotNo = slotNo;
    s.normalFrame = true;
    return s;
}

Status Status::createPrinceAllStatus(std::int64_t id, int sortType) {
    Status s;
    const TUserMemoryPiece& p = piece(id);
    setCommon(s, p);
    s.sortType = sortType;
    s.dispStatus = true;
    // level and maxLevel stay 0 here, so setMemopiStatus takes both from the owned piece.
    s.statusCount = p.memoryPieceCount;
    s.buttonEnabled = true;
    s.longTapEnabled = true;
    return s;
}

Status Status::createTrainingStatus(std::int64_t id, std::int64_t baseId,
                                    const std::vector<std::int64_t>& materialIds, int sortType,
                                    bool dispStatus) {
    const TUserMemoryPiece& p = piece(id);
    const int n = MemopiEnhanceLogic::getSameMaterialCount(id, materialIds);
    const bool isPiece = MemopiLogic::isPiece(p);
    // A baseId of 0 or less means no base has been chosen. The id == baseId tests below are joined
    // with this flag, so an unset base can't match a cell.
    const bool baseChosen = baseId > 0;
    Status s;
    setCommon(s, p);
    const auto unchosen = [&] {
        // The first matching case wins, so the order ranks the reasons. A piece at level 40 of 40
        // is dimmed here and gets no battle or supporter icon, even when it is in use there.
        if (isPiece && p.memoryPieceLevel >= p.maxMemoryPieceLevel) {
            setDimmed(s, true);
        } else if (MemopiLogic::isBattleMember(id)) {
            s.battleMemberIcon = true;
            // Pieces in use by the battle deck, and likewise by the supporters below, are dimmed
            // once a base has been chosen and not before.
            setDimmed(s, baseChosen);
        } else if (CardSupporterLogic::isCurrentSupporterMemoryPiece(id)) {
            s.supportIcon = true;
            setDimmed(s, baseChosen);
        } else if ((!baseChosen && MMemoryPieceDao::selectById(p.memoryPieceId).enhanceType == 1) ||
                   materialIds.size() >= 10) {
            // Two separate reasons end here. Without a base, pieces whose enhanceType is 1 are
            // dimmed; with or without one, a full material list dims the rest. Nine chosen
            // materials leave this cell open, the tenth closes it.
            setDimmed(s, true);
        } else {
            s.doubleTapEnabled = !isPiece;
            s.buttonEnabled = true;
        }
    };
    // dispStatus selects between the full list cell, which can use the unchosen rules and the
    // limit-break check, and the plain icon, which gets neither.
    if (dispStatus)
        setTrainingListStatus(
            s, id == baseId && baseChosen, n, p.memoryPieceCount, sortType, isPiece, unchosen,
            [&] { s.limitBreakIcon = MemopiLimitBreakLogic::isLimitBreakMaterial(piece(baseId), p); });
    else
        setTrainingIconStatus(s, id == baseId && baseChosen, n, baseChosen);
    s.longTapEnabled = true;
    return s;
}

// The piece comes in whole instead of by id, so userMemoryPieceId stays 0. That works because
// dispStatus is left false and setMemopiStatus returns before its lookup. The cell answers a long
// tap but its button stays off.
Status Status::createQuestFriendStatus(const TUserMemoryPiece& p, const TUserCard& card, std::int64_t) {
    Status s;
    s.memoryPieceId = p.memoryPieceId;
    s.longTapEnabled = true;
    s.isMaxLimitBreak = false;
    s.relation = MemopiLogic::isRelation(p, card, true);
    s.rarityVisible = false;
    s.normalFrame = true;
    return s;
}

Status Status::createDeckTopStatus(std::int64_t id, std::int64_t userCardId, bool, int slotNo) {
    if (!owned(id)) {
        Status s = createEmptyStatus(true, 0, slotNo);
        // createEmptyStatus switches slotFlag on; the owned branch below leaves it off, and the
        // empty cell has to agree with it.
        s.slotFlag = false;
        return s;
    }
    Status s;
    setCommon(s, piece(id));
    s.buttonEnabled = true;
    s.longTapEnabled = true;
    s.normalFrame = true;
    s.slotNo = slotNo;
    s.rarityVisible = false;
    if (TUserCardDao::isById(userCardId))
        s.relation = MemopiLogic::isRelation(piece(id), TUserCardDao::selectById(userCardId), true);
    return s;
}

Status Status::createQuestMemberStatus(std::int64_t id, std::int64_t userCardId, std::int64_t, int slotNo) {
    Status s = createDeckTopStatus(id, userCardId, true, slotNo);
    // For an empty slot rarityVisible is the field that changes here, since createEmptyStatus
    // leaves it true. The other two already have these values on both paths.
    s.dispStatus = false;
    s.normalFrame = true;
    s.rarityVisible = false;
    return s;
}

// The first id is a master id and the second an owned one. An unknown master id gives an empty
// cell.
Status Status::createGalleryStatus(std::int64_t memoryPieceId, std::int64_t id, int sortType) {
    if (!MMemoryPieceDao::isById(memoryPieceId)) return createEmptyStatus(false, 0, 0);
    Status s;
    s.memoryPieceId = memoryPieceId;
    s.userMemoryPieceId = id;
    s.sortType = sortType;
    s.buttonEnabled = true;
    s.normalFrame = true;
    // A piece the player lacks keeps its cell and its button but hides its picture; setMemopi then
    // leaves out the event effect as well.
    s.hideImage = !owned(id);
    return s;
}

// Takes a master id alone, so no owned piece is needed. The button, long tap and status line keep
// their default of off.
Status Status::createBattleCutInStatus(std::int64_t memoryPieceId) {
    Status s;
    s.memoryPieceId = memoryPieceId;
    s.normalFrame = true;
    s.rarityVisible = false;
    return s;
}

Status Status::createDetailInfoPopupStatus(std::int64_t memoryPieceId) {
    return createBattleCutInStatus(memoryPieceId);
}

Status Status::createSupportInfoPopupStatus(std::int64_t memoryPieceId) {
    Status s = createBattleCutInStatus(memoryPieceId);
    s.buttonEnabled = true;
    s.longTapEnabled = true;
    return s;
}

Status Status::createMemoryModeStatus(std::int64_t id, bool mask, bool selected, bool setting) {
    Status s;
    const TUserMemoryPiece& p = piece(id);
    setCommon(s, p);
    s.mask = mask;
    s.selectedImage = selected;
    s.settingIcon = setting;
    s.sortType = 7;
    s.statusCount = p.memoryPieceCount;
    // With this off, setMemopiStatus returns before it reads sortType or statusCount; both stay
    // readable through getStatus.
    s.dispStatus = false;
    s.buttonEnabled = true;
    s.normalFrame = true;
    return s;
}

Status Status::creatSupportInfoStatus(const TUserMemoryPiece& p, const TUserCard& card, int sortType,
                                      int slotNo) {
    // A user id of 0 marks a supporter slot without a piece.
    if (p.userMemoryPieceId == 0) return createEmptyStatus(true, sortType, slotNo);
    Status s;
    setCommon(s, p);
    // Copied from the piece passed in, so setMemopiStatus shows these values in place of those it
    // finds under the id. The id is still looked up there because dispStatus is on.
    s.level = p.memoryPieceLevel;
    s.maxLevel = p.maxMemoryPieceLevel;
    s.sortType = sortType;
    s.dispStatus = true;
    s.relation = MemopiLogic::isRelation(p, card, true);
    s.slotNo = slotNo;
    s.slotFlag = true;
    s.buttonEnabled = true;
    s.longTapEnabled = true;
    s.normalFrame = false;
    return s;
}

Status Status::createDeckSelectStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                      const TUserDeck& deck, int sortType, bool addDeckCost, int slotNo,
                                      bool slotFlashing, bool showSortType) {
    if (!owned(id)) return createEmptyStatus(true, sortType, slotNo);
    const std::vector<std::int64_t> members = deckPieceIds(deck);
    // Costs are master numbers: summed in 64 bits, where no int sum can overflow.
    std::int64_t cost = pieceCost(id);
    // The cost becomes that of the deck after the exchange: candidate plus deck minus the piece
    // now in the slot. With a deck of 95, a slot piece of 10 and a candidate of 20 it is 105.
    if (addDeckCost) cost += DeckStatusLogic::calcDeckCost(deck);
    bool inOtherSlot = false;
    // An empty slot frees no cost and has nothing to swap with, so both adjustments need an owned
    // piece in it.
    if (owned(slotId)) {
        inOtherSlot = id != slotId && contains(members, id);
        cost -= pieceCost(slotId);
    }
    // The comparison is strict: a total of 100 fits a limit of 100, while 105 does not.
    const bool overCost = TMyAccountDao::selectMyTAccount().attackCostLimit < cost;
    const bool chosen = id == chosenId || contains(members, id);
    Status s;
    setCommon(s, piece(id));
    setSortAndDisp(s, sortType, showSortType);
    s.slotFlag = true;
    s.slotNo = slotNo;
    s.slotFlashing = slotFlashing;
    // The remove and replace icons exclude each other, since inOtherSlot requires id to differ
    // from slotId.
    s.removeIcon = id == slotId;
    s.replaceIcon = inOtherSlot;
    s.selectedImage = chosen;
    // A piece already in the deck is never dimmed for its cost.
    s.buttonEnabled = chosen || !overCost;
    s.overCostMessage = s.mask = !chosen && overCost;
    s.longTapEnabled = true;
    return s;
}

Status Status::createDeckBaseStatus(std::int64_t id, std::int64_t candidateId, const TUserDeck& deck,
                                    int sortType, int slotNo, bool showSortType) {
    const int limit = TMyAccountDao::selectMyTAccount().attackCostLimit;
    // Summed in 64 bits: a master cost near the int range would overflow an int sum.
    const std::int64_t deckCost = DeckStatusLogic::calcDeckCost(deck);
    if (!owned(id)) {
        Status s = createEmptyStatus(true, sortType, slotNo);
        // An empty slot has no cost to give back, so the candidate's is simply added. With a limit
        // of 100, a deck of 92 and a candidate of 10 the sum is 102 and the slot is masked.
        // Without an owned candidate the slot keeps its enabled button.
        if (owned(candidateId)) {
            const bool overCost = deckCost + pieceCost(candidateId) > limit;
            s.mask = s.overCostMessage = overCost;
            s.buttonEnabled = !overCost;
        }
        return s;
    }
    bool inDeck = false;
    bool overCost = false;
    if (owned(candidateId)) {
        inDeck = contains(deckPieceIds(deck), id);
        // The piece in this slot leaves as the candidate enters: 92 - 12 + 10 = 90 fits a limit of
        // 100. When id is the candidate itself, the two costs cancel and the deck's own cost is
        // what gets tested.
        overCost = deckCost - pieceCost(id) + pieceCost(candidateId) > limit;
    }
    Status s;
    // The prince for the relation mark is the one at the same slot number in the deck's card list.
    setSlotPiece(s, id, DeckStatusLogic::getUserCardIdBySlotNo(deck.deckCardList, slotNo), sortType, slotNo,
                 showSortType);
    // Going over the limit blocks the tap and withholds both icons, so the cell shows the mask and
    // the message instead.
    s.buttonEnabled = !overCost;
    s.removeIcon = id == candidateId && !overCost;
    s.replaceIcon = inDeck && !overCost;
    s.overCostMessage = s.mask = overCost;
    return s;
}

Status Status::createSupportMemberStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                         const std::vector<std::int64_t>& memberIds, int sortType, bool,
                                         int slotNo, bool slotFlashing, bool showSortType) {
    bool inOtherSlot = false;
    bool samePiece = false;
    // Both checks concern an exchange with the slot's current piece; if the slot is empty they are
    // skipped and the flags stay false.
    if (owned(slotId) && !memberIds.empty()) {
        inOtherSlot = id != slotId && contains(memberIds, id);
        const std::int64_t master = piece(id).memoryPieceId;
        // Compares master ids, so a second copy counts although its user id differs: cell 502 and
        // member 501, both of master 30, set the flag. Leaving out id itself keeps a member from
        // matching its own entry.
        for (std::int64_t member : memberIds)
            if (member != id && piece(member).memoryPieceId == master) samePiece = true;
    }
    Status s;
    setCommon(s, piece(id));
    setSortAndDisp(s, sortType, showSortType);
    s.slotFlag = true;
    s.longTapEnabled = true;
    s.buttonEnabled = true;
    s.slotFlashing = slotFlashing;
    s.slotNo = slotNo;
    s.removeIcon = id == slotId;
    s.selectedImage = id == chosenId || contains(memberIds, id);
    s.replaceIcon = inOtherSlot;
    // A message only: the button stays enabled, and no cost limit is applied to supporters here.
    s.samePieceMessage = samePiece;
    s.overCostMessage = false;
    s.mask = false;
    return s;
}

Status Status::createSupportBaseStatus(std::int64_t id, std::int64_t selectedId,
                                       const std::vector<std::int64_t>& memberIds,
                                       const std::vector<std::int64_t>& slotCardIds, int sortType, int slotNo,
                                       bool showSortType) {
    if (!owned(id)) return createEmptyStatus(true, sortType, slotNo);
    Status s;
    setSlotPiece(s, id, SupportEditLogic::getUserCardIdBySlotNo(slotCardIds, slotNo), sortType, slotNo,
                 showSortType);
    // Until an owned piece is selected there is nothing to exchange, so the slots carry no replace
    // mark.
    s.replaceIcon = owned(selectedId) && contains(memberIds, id);
    s.buttonEnabled = true;
    s.removeIcon = id == selectedId;
    return s;
}

// --- the item ---

void MemopiThumbnailViewItem::dumpProperties(engine::DumpWriter& out) const {
    TypedThumbnailViewItem::dumpProperties(out);
    out.add("userMemoryPieceId", std::to_string(m_status.userMemoryPieceId));
}

// Uses the same kPieceTexts that fillStatus gives to setListMarks, so redrawing the plate alone
// keeps its wording.
void MemopiThumbnailViewItem::setRemoveReplaceIcon(const Status& s) {
    ThumbnailViewItem::setRemoveReplaceIcon(s, kPieceTexts);
}

void MemopiThumbnailViewItem::setMessage(const Status& s) {
    // The same-piece flag comes before the over-cost flag. Both are plain bools, so a swap would
    // compile and show the wrong message.
    ThumbnailViewItem::setMessage(s.samePieceMessage, s.overCostMessage, kPieceTexts);
}

void MemopiThumbnailViewItem::setMemopi(const Status& s) {
    if (auto* face = getObjectAs<MemopiFaceMini>("ccb_memopi"))
        face->setMemopiImg(s.memoryPieceId, s.isMaxLimitBreak, s.relation, s.normalFrame, s.hideImage,
                           s.rarityVisible);
    engine::Node* effect = getObject("node_effect");
    if (!effect) return;
    // A cell can be filled again with another record; without this, the effects of earlier pieces
    // would pile up under the node.
    effect->removeAllChildren();
    const bool marks = MMemoryPieceDao::isById(s.memoryPieceId) && !s.hideImage;
    effect->setVisible(marks);
    if (marks)
        EventEffectController::getInstance()->checkMemoryPieceEventUpEffect(s.userMemoryPieceId, effect);
}

void MemopiThumbnailViewItem::setMemopiStatus(const Status& s) {
    auto* face = getObjectAs<MemopiFaceMini>("ccb_memopi");
    if (!face) return;
    // Set before the early return, so a reused cell hides the line of the record it showed before.
    face->setStatusVisible(s.dispStatus);
    if (!s.dispStatus) return;
    const TUserMemoryPiece& p = piece(s.userMemoryPieceId);
    // A level above 0 in the record overrides the owned piece's, and maxLevel works the same way.
    // With a record level of 0 and a piece at 12 of 40 the face gets 12 and 40; a record level of
    // 30 gives 30.
    face->setStatusForSort(s.sortType, p, s.level > 0 ? s.level : p.memoryPieceLevel,
                           s.maxLevel > 0 ? s.maxLevel : p.maxMemoryPieceLevel, s.statusCount);
}

void MemopiThumbnailViewItem::setSettingIcon(const Status& s) {
    setNodeVisible("node_setting", s.settingIcon);
    // Restarted shown or not, so it is in step when it next appears.
    DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>("node_setting"), "");
}
