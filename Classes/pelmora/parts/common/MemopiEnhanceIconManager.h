#pragma once
// The training icons of memory pieces, shown with memory-piece thumbnail items.
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedEnhanceIconManager.h"

class MemopiEnhanceIconManager
    : public TypedEnhanceIconManager<MemopiThumbnailViewItem,
                                     &MemopiThumbnailViewItem::Status::userMemoryPieceId> {
public:
    // The owner deletes the manager.
    static MemopiEnhanceIconManager* create(EnhanceIconManagerDelegate* delegate) {
        return createManager<MemopiEnhanceIconManager>(delegate);
    }
};
