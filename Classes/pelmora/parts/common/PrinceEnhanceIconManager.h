#pragma once
// The training icons of princes, shown with prince thumbnail items.
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/TypedEnhanceIconManager.h"

class PrinceEnhanceIconManager
    : public TypedEnhanceIconManager<PrinceThumbnailViewItem, &PrinceThumbnailViewItem::Status::userCardId> {
public:
    // The owner deletes the manager.
    static PrinceEnhanceIconManager* create(EnhanceIconManagerDelegate* delegate) {
        return createManager<PrinceEnhanceIconManager>(delegate);
    }
};
