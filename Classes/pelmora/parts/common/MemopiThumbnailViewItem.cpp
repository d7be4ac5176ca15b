#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"

MemopiThumbnailViewItem::Status
MemopiThumbnailViewItem::Status::createDetailInfoPopupStatus(std::int64_t id) {
    Status status;
    status.memoryPieceId = id;
    return status;
}

MemopiThumbnailViewItem* MemopiThumbnailViewItem::create() {
    return engine::createAutoreleased<MemopiThumbnailViewItem>();
}
