#pragma once
// The prince grid: five prince items a row.
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"

class PrinceThumbnailView;
class PrinceThumbnailViewItem;

class PrinceThumbnailViewDelegate
    : public TypedThumbnailViewDelegate<PrinceThumbnailView, PrinceThumbnailViewItem> {
public:
    static PrinceThumbnailViewDelegate* create();
};

class PrinceThumbnailView
    : public TypedThumbnailView<PrinceThumbnailView, PrinceThumbnailViewItem, PrinceThumbnailViewDelegate> {
public:
    // The screen owns the view and deletes it.
    static PrinceThumbnailView* create(engine::Node* placeholder, PrinceThumbnailViewDelegate* delegate);
};
