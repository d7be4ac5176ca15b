// Both support thumbnails: the shared thumbnails' deck-select statuses over a deck with
// nothing else in it, so the cost is the candidate's own.
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"

namespace {
const TUserDeck kNoDeck;
}

SupportPrinceThumbnailViewItem* SupportPrinceThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportPrinceThumbnailViewItem>();
}

ThumbnailViewItem*
SupportPrinceThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<SupportPrinceThumbnailViewItem*>(
        ThumbnailViewItem::createFromFile(kLayout, delegate));
}

SupportPrinceThumbnailViewItem::Status SupportPrinceThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userCardId, std::int64_t slotUserCardId, std::int64_t selectedUserCardId,
    const TUserSupport&, int sortType, bool, int slotNo, bool slotFlashing, bool) {
    Status s;
    static_cast<PrinceThumbnailViewItem::Status&>(s) =
        PrinceThumbnailViewItem::Status::createDeckSelectStatus(userCardId, 0, selectedUserCardId, kNoDeck,
                                                                sortType, false, slotNo, slotFlashing, false);
    s.removeIcon = userCardId == slotUserCardId;
    return s;
}

SupportMemopiThumbnailViewItem* SupportMemopiThumbnailViewItem::create() {
    return engine::createAutoreleased<SupportMemopiThumbnailViewItem>();
}

ThumbnailViewItem*
SupportMemopiThumbnailViewItem::createFromFile(SupportThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<SupportMemopiThumbnailViewItem*>(
        ThumbnailViewItem::createFromFile(kLayout, delegate));
}

SupportMemopiThumbnailViewItem::Status SupportMemopiThumbnailViewItem::Status::createDeckSelectStatus(
    std::int64_t userMemoryPieceId, std::int64_t slotUserMemoryPieceId,
    std::int64_t selectedUserMemoryPieceId, const TUserSupport&, int sortType, bool, int slotNo,
    bool slotFlashing, bool showSort) {
    Status s;
    static_cast<MemopiThumbnailViewItem::Status&>(s) =
        MemopiThumbnailViewItem::Status::createDeckSelectStatus(userMemoryPieceId, 0,
                                                                selectedUserMemoryPieceId, kNoDeck, sortType,
                                                                false, slotNo, slotFlashing, showSort);
    if (s.userMemoryPieceId != 0) s.removeIcon = userMemoryPieceId == slotUserMemoryPieceId;
    return s;
}
