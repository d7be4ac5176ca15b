#pragma once
// The training icons of memory pieces, shown with memory-piece thumbnail items.
#include "Classes/pelmora/parts/common/EnhanceIconManager.h"

class MemopiEnhanceIconManager : public EnhanceIconManager {
public:
    // The owner deletes the manager.
    static MemopiEnhanceIconManager* create(EnhanceIconManagerDelegate* delegate);
    ThumbnailViewItem* createThumbnailViewItem(ThumbnailViewItemDelegate* delegate) override;
    void setIconStatus(ThumbnailViewItem* item, std::int64_t id) override;
    void swapMaterialIcon(int a, int b) override;
    std::int64_t getIconId(ThumbnailViewItem* item) override;
};
