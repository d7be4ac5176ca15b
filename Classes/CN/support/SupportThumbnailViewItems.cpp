// Both support thumbnails: the shared thumbnails' deck-select statuses over a deck with
// nothing else in it, so the cost is the candidate's own.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"

namespace {
const TUserDeck kNoDeck;
}

SupportPrinceThumbnailViewItem* SupportPrinceThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportPrinceThumbnailViewItem>();
}

ThumbnailViewItem*
SupportPrinceThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    auto* item =
        dynamic_cast<SupportPrinceThumbnailViewItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
    if (item) item->m_firstMoveOnlyDecidesAxis = true;
    return item;
}

SupportPrinceThumbnailViewItem::Status SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userCardId, std::int64_t slotUserCardId, std::int64_t selectedUserCardId,
    const TUserSupport&, int sortType, bool, int slotNo, bool slotFlashing, bool) {
    Status s;
    static_cast<PrinceThumbnailViewItem::Status&>(s) =
        PrinceThumbnailViewItem::Status::createDeckSelectStatus(userCardId, 0, selectedUserCardId, kNoDeck,
                                                                sortType, false, slotNo, slotFlashing, false);
    // The shared factory takes the card row's id, 0 for one the player lacks; the candidate's is
    // the one asked for.
    s.userCardId = userCardId;
    s.removeIcon = userCardId == slotUserCardId;
    return s;
}

void SupportPrinceThumbnailViewItem::setPrince(const PrinceThumbnailViewItem::Status& s) {
    if (auto* face = getObjectAs<PrinceFaceMini>("ccb_prince")) {
        if (s.isEmpty)
            face->setEmptyPrince();
        else
            face->setPrinceImg(s.cardId, s.isMaxLimitBreak, s.isLove, s.dearnessLevel, true);
    }
    engine::Node* effect = getObject("node_effect");
    if (effect) {
        effect->removeAllChildren();
        effect->setVisible(!s.isEmpty);
    }
    if (!s.isEmpty) EventEffectController::getInstance()->checkEventUpEffect(s.cardId, effect);
}

void SupportPrinceThumbnailViewItem::applyPrinceStyle(const PrinceThumbnailViewItem::Status& s) {
    const std::int64_t style = s.dispStyle ? TUserCardDao::selectById(s.userCardId).princeStyleId : 0;
    auto* face = getObjectAs<PrinceFaceMini>("ccb_prince");
    if (style != 0 && face) {
        const std::string path =
            PelmoraResourceUtil::getCardImagePath(style, PelmoraResourceUtil::CARD_IMAGE_SMALL);
        // The shipped face has no "img_bk": written there alone the style would never show and a
        // dressed prince would show its base card, so such a face takes it on its picture.
        face->setImg(face->getObject("img_bk") ? "img_bk" : "img_prince", path);
    }
    setNodeVisible("img_style", s.dispStyle && style != 0);
}

void SupportPrinceThumbnailViewItem::setPrinceStatus(const PrinceThumbnailViewItem::Status& s) {
    if (s.sortType <= 9) {
        PrinceThumbnailViewItem::setPrinceStatus(s);
        return;
    }
    // Past the known sorts the caption keeps its text, but still shows or hides as asked.
    if (auto* face = getObjectAs<PrinceFaceMini>("ccb_prince")) face->setStatusVisible(s.dispStatus);
}

void SupportPrinceThumbnailViewItem::setSlotNo(const PrinceThumbnailViewItem::Status& s) {
    placeSlotBadge(this, s);
}

SupportMemopiThumbnailViewItem* SupportMemopiThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportMemopiThumbnailViewItem>();
}

ThumbnailViewItem*
SupportMemopiThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    auto* item =
        dynamic_cast<SupportMemopiThumbnailViewItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
    if (item) item->m_firstMoveOnlyDecidesAxis = true;
    return item;
}

SupportMemopiThumbnailViewItem::Status SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userMemoryPieceId, std::int64_t slotUserMemoryPieceId,
    std::int64_t selectedUserMemoryPieceId, const TUserSupport&, int sortType, bool, int slotNo,
    bool slotFlashing, bool showSort) {
    Status s;
    if (!TUserMemoryPieceDao::isById(userMemoryPieceId)) return createEmptyStatus(true, sortType, slotNo);
    static_cast<MemopiThumbnailViewItem::Status&>(s) =
        MemopiThumbnailViewItem::Status::createDeckSelectStatus(userMemoryPieceId, 0,
                                                                selectedUserMemoryPieceId, kNoDeck, sortType,
                                                                false, slotNo, slotFlashing, showSort);
    // A piece whose master row is gone has no maximum to have reached.
    s.isMaxLimitBreak = s.memoryPieceId != 0 && s.isMaxLimitBreak;
    if (s.userMemoryPieceId != 0) s.removeIcon = userMemoryPieceId == slotUserMemoryPieceId;
    return s;
}

SupportMemopiThumbnailViewItem::Status
SupportMemopiThumbnailViewItem::Status::createEmptyStatus(bool, int sortType, int slotNo) {
    Status s;
    s.sortType = sortType;
    s.buttonEnabled = true;
    s.slotFlag = true;
    s.slotNo = slotNo;
    return s;
}

void SupportMemopiThumbnailViewItem::setMemopi(const MemopiThumbnailViewItem::Status& s) {
    if (auto* face = getObjectAs<MemopiFaceMini>("ccb_memopi"))
        face->setMemopiImg(s.memoryPieceId, s.isMaxLimitBreak, s.relation, s.normalFrame, s.hideImage,
                           s.rarityVisible);
    const bool marks = MMemoryPieceDao::isById(s.memoryPieceId) && !s.hideImage;
    engine::Node* effect = getObject("node_effect");
    if (effect) {
        effect->removeAllChildren();
        effect->setVisible(marks);
    }
    if (marks)
        EventEffectController::getInstance()->checkMemoryPieceEventUpEffect(s.userMemoryPieceId, effect);
}
