// Both support thumbnails: their deck-select statuses and the setters of their own records.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SlotBadge.h"

namespace {

// The checked cast gives null when the layout's root is not an Item, so a mismatched layout does
// not pass as the wrong type.
template <class Item> Item* loadItem(const char* layout, SupportThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<Item*>(SupportThumbnailViewItem::createFromFile(layout, delegate));
}

} // namespace

// --- the prince thumbnail ---

SupportPrinceThumbnailViewItem* SupportPrinceThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportPrinceThumbnailViewItem>();
}

SupportThumbnailViewItem*
SupportPrinceThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    // The type is checked as a prince thumbnail first and then returned as the family's base
    // pointer, which still may be null.
    return loadItem<SupportPrinceThumbnailViewItem>(kLayout, delegate);
}

// Compares three ids: the prince this thumbnail stands for, the one in the slot and the one now
// picked. The unnamed parameters, the support record and two flags, have no effect on the result.
SupportPrinceThumbnailViewItem::Status SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userCardId, std::int64_t slotUserCardId, std::int64_t selectedUserCardId,
    const TUserSupport&, int sortType, bool, int slotNo, bool slotFlashing, bool) {
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    Status s;
    s.cardId = card.cardId;
    s.userCardId = userCardId;
    s.isMaxLimitBreak = CardLimitBreakLogic::isMaxLimitBreak(card);
    s.isLove = CardLimitBreakLogic::isLove(card);
    s.dearnessLevel = DearnessBonusWork::getDearnessLevel(card);
    // Lets applyPrinceStyle() look up the style. With this off the base card picture stays.
    s.isStyle = true;
    s.sortType = sortType;
    s.isStatusVisible = true;
    s.isLongTapEnabled = true;
    s.slotNo = slotNo;
    s.isSlotFlashing = slotFlashing;
    // Tied to the slot's prince and not to the picked one, so the remove plate stays on it while
    // another prince is picked.
    s.isRemove = userCardId == slotUserCardId;
    // The picked prince skips the cost test, so it stays enabled, unmasked and without message 2
    // even when its cost exceeds the limit.
    if (userCardId == selectedUserCardId) {
        s.isSelectedImage = true;
        s.isButtonEnabled = true;
    } else {
        // Strictly greater: with a limit of 20, a prince of cost 20 can be picked, while one of
        // cost 21 is disabled, masked and shows message 2.
        const bool over =
            TMyAccountDao::selectMyTAccount().attackCostLimit < MCardDao::selectById(card.cardId).cost;
        s.isButtonEnabled = !over;
        s.isMessage2 = over;
        s.isMask = over;
    }
    return s;
}

// The order counts: setPrince() puts the base card on the face and applyPrinceStyle() then
// replaces it, so swapping them would lose the style. The record is stored last, after everything
// has been drawn from it.
void SupportPrinceThumbnailViewItem::setStatus(const Status& s) {
    setPrince(s);
    applyPrinceStyle(s);
    setPrinceStatus(s);
    drawMarks(*this, s);
    drawListMarks(*this, s);
    setSlotNo(s);
    status = s;
}

void SupportPrinceThumbnailViewItem::setPrince(const Status& s) {
    if (auto* face = getObjectAs<PrinceFaceMini>("ccb_prince")) {
        if (s.isEmpty)
            face->setEmptyPrince();
        else
            face->setPrinceImg(s.cardId, s.isMaxLimitBreak, s.isLove, s.dearnessLevel, true);
    }
    engine::Node* effect = getObject("node_effect");
    if (effect) {
        // Clears the effects of the previous prince first, since setStatus() can run again on the
        // same thumbnail and they would pile up.
        effect->removeAllChildren();
        effect->setVisible(!s.isEmpty);
    }
    if (!s.isEmpty) EventEffectController::getInstance()->checkEventUpEffect(s.cardId, effect);
}

void SupportPrinceThumbnailViewItem::applyPrinceStyle(const Status& s) {
    // Style 0 means no style, and it is also the result when the record turns styles off, in which
    // case the user card is not looked up.
    const std::int64_t style = s.isStyle ? TUserCardDao::selectById(s.userCardId).princeStyleId : 0;
    auto* face = getObjectAs<PrinceFaceMini>("ccb_prince");
    if (style != 0 && face) {
        const std::string path =
            PelmoraResourceUtil::getCardImagePath(style, PelmoraResourceUtil::CARD_IMAGE_SMALL);
        // The shipped face has no "img_bk": written there alone the style would never show and a
        // dressed prince would show its base card, so such a face takes it on its picture.
        face->setImg(face->getObject("img_bk") ? "img_bk" : "img_prince", path);
    }
    // Needs a style id other than 0 as well as the flag. It does not depend on the face, so the
    // mark is set even if the layout has none.
    setNodeVisible("img_style", s.isStyle && style != 0);
}

void SupportPrinceThumbnailViewItem::setPrinceStatus(const Status& s) {
    auto* face = getObjectAs<PrinceFaceMini>("ccb_prince");
    if (!face) return;
    face->setStatusVisible(s.isStatusVisible);
    // Sort types above 9 keep the status area visible but write no sort value: 9 goes on to the
    // lookup, 10 returns here.
    if (!s.isStatusVisible || s.sortType > 9) return;
    const TUserCard& card = TUserCardDao::selectById(s.userCardId);
    // The levels come from the user card as it is now, but the bonus comes from the dearness level
    // and love flag stored in the record. A record kept for long can therefore lag behind the
    // card.
    face->setStatusForSort(s.sortType, card, DearnessBonusWork::getDearnessBonus(s.dearnessLevel, s.isLove),
                           card.cardLevel, card.maxCardLevel, s.statusValue, s.statusValue);
}

// The odd spelling has to stay in step with the shared drawMarks(), which calls the method by this
// name.
void SupportPrinceThumbnailViewItem::setProfilekIcon(const Status& s) {
    setPartsVisible("node_profile", s.isProfile);
}

void SupportPrinceThumbnailViewItem::setFavoriteIcon(const Status& s) {
    setPartsVisible("node_favorite", s.isFavorite);
}

void SupportPrinceThumbnailViewItem::setRemoveReplaceIcon(const Status& s) {
    drawNamePlate(s, PrinceThumbnailViewItem::kPrinceTexts);
}

void SupportPrinceThumbnailViewItem::setMessage(const Status& s) {
    drawMessage(s, PrinceThumbnailViewItem::kPrinceTexts);
}

void SupportPrinceThumbnailViewItem::setSlotNo(const Status& s) {
    // The badge is placed by the thumbnail's own width, so the content size must be set before
    // this runs. The slot number is passed on even when it is 0.
    slotbadge::place(this, getContentSize().width, s.slotNo, s.isSlotFlashing);
}

// --- the memory-piece thumbnail ---

SupportMemopiThumbnailViewItem* SupportMemopiThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportMemopiThumbnailViewItem>();
}

SupportThumbnailViewItem*
SupportMemopiThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    return loadItem<SupportMemopiThumbnailViewItem>(kLayout, delegate);
}

SupportMemopiThumbnailViewItem::Status
SupportMemopiThumbnailViewItem::Status::createEmptyStatus(bool, int sortType, int slotNo) {
    // Sets just these four fields and leaves the rest at the record's defaults. The button is on,
    // so the entry can be tapped, but a long tap is not switched on.
    Status s;
    s.sortType = sortType;
    s.isButtonEnabled = true;
    s.hasSlotNo = true;
    s.slotNo = slotNo;
    return s;
}

SupportMemopiThumbnailViewItem::Status SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userMemoryPieceId, std::int64_t slotUserMemoryPieceId,
    std::int64_t selectedUserMemoryPieceId, const TUserSupport&, int sortType, bool, int slotNo,
    bool slotFlashing, bool showSort) {
    // Must come before the lookups: an id without a user record ends here as an empty entry, which
    // still carries the sort type and slot number.
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return createEmptyStatus(true, sortType, slotNo);
    const TUserMemoryPiece& piece = TUserMemoryPieceDao::selectById(userMemoryPieceId);
    const bool selected = userMemoryPieceId == selectedUserMemoryPieceId;
    Status s;
    s.memoryPieceId = piece.memoryPieceId;
    s.userMemoryPieceId = userMemoryPieceId;
    // A caller that does not want the sort value gets sort type 0, whatever type is set.
    s.sortType = showSort ? sortType : 0;
    s.isStatusVisible = s.memoryPieceId != 0;
    // The id test comes first, so the limit-break check is not run for a record whose piece id is
    // 0.
    s.isMaxLimitBreak = s.memoryPieceId != 0 && MemopiLimitBreakLogic::isMaxLimitBreak(piece);
    s.hasSlotNo = true;
    s.isLongTapEnabled = true;
    s.slotNo = slotNo;
    s.isSlotFlashing = slotFlashing;
    // As with princes, this follows the slot's piece and not the picked one.
    s.isRemove = userMemoryPieceId == slotUserMemoryPieceId;
    s.isSelectedImage = selected;
    // Unlike the prince version, the cost is tested for the picked piece too, and the lines below
    // lift the result for it. With limit 10 and cost 12 an unpicked piece is disabled, masked and
    // shows message 2, while the picked one stays enabled and plain.
    const bool over = TMyAccountDao::selectMyTAccount().attackCostLimit <
                      MMemoryPieceDao::selectById(piece.memoryPieceId).cost;
    s.isButtonEnabled = !over || selected;
    s.isMessage2 = over && !selected;
    s.isMask = over && !selected;
    return s;
}

// Draws the piece and its status before the marks. The setting mark belongs to this item alone, so
// it is drawn between the two shared groups.
void SupportMemopiThumbnailViewItem::setStatus(const Status& s) {
    setMemopi(s);
    setMemopiStatus(s);
    drawMarks(*this, s);
    setSettingIcon(s);
    drawListMarks(*this, s);
    status = s;
}

void SupportMemopiThumbnailViewItem::setMemopi(const Status& s) {
    if (auto* face = getObjectAs<MemopiFaceMini>("ccb_memopi"))
        face->setMemopiImg(s.memoryPieceId, s.isMaxLimitBreak, s.isRelation, s.isNormalFrame, s.isEmpty,
                           s.isRarityVisible);
    // The effect needs a piece known to the master data and a record not marked empty. Otherwise
    // the node is hidden and no event check is made.
    const bool marks = MMemoryPieceDao::isById(s.memoryPieceId) && !s.isEmpty;
    engine::Node* effect = getObject("node_effect");
    if (effect) {
        // Done even when the effect is about to be hidden, so nothing of the previous piece
        // remains if the node is shown again.
        effect->removeAllChildren();
        effect->setVisible(marks);
    }
    // Looks the effect up by the player's own piece id, where the prince thumbnail uses the card's
    // master id.
    if (marks)
        EventEffectController::getInstance()->checkMemoryPieceEventUpEffect(s.userMemoryPieceId, effect);
}

void SupportMemopiThumbnailViewItem::setMemopiStatus(const Status& s) {
    auto* face = getObjectAs<MemopiFaceMini>("ccb_memopi");
    if (!face) return;
    face->setStatusVisible(s.isStatusVisible);
    // Returns before the lookup, so a record without a visible status needs no valid user piece
    // id.
    if (!s.isStatusVisible) return;
    const TUserMemoryPiece& piece = TUserMemoryPieceDao::selectById(s.userMemoryPieceId);
    // The current and maximum level are read from the user piece at drawing time, while the sort
    // type and status value come from the record.
    face->setStatusForSort(s.sortType, piece, piece.memoryPieceLevel, piece.maxMemoryPieceLevel,
                           s.statusValue);
}

void SupportMemopiThumbnailViewItem::setProfilekIcon(const Status& s) {
    // Switched as a plain node here and for the favourite mark, whereas the prince thumbnail goes
    // through setPartsVisible() for both.
    setNodeVisible("node_profile", s.isProfile);
}

void SupportMemopiThumbnailViewItem::setFavoriteIcon(const Status& s) {
    setNodeVisible("node_favorite", s.isFavorite);
}

void SupportMemopiThumbnailViewItem::setSettingIcon(const Status& s) {
    setNodeVisible("node_setting", s.isSetting);
    // Restarted shown or not, so it is in step when it next appears.
    DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>("node_setting"), "");
}

void SupportMemopiThumbnailViewItem::setRemoveReplaceIcon(const Status& s) {
    // Uses the texts of the general memory-piece thumbnail, so a change of wording there shows up
    // here as well.
    drawNamePlate(s, MemopiThumbnailViewItem::kPieceTexts);
}

void SupportMemopiThumbnailViewItem::setMessage(const Status& s) {
    drawMessage(s, MemopiThumbnailViewItem::kPieceTexts);
}
