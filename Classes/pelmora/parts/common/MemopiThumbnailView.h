#pragma once
// The memory-piece grid: five memory-piece items a row.
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"

class MemopiThumbnailView;
class MemopiThumbnailViewItem;

class MemopiThumbnailViewDelegate
    : public TypedThumbnailViewDelegate<MemopiThumbnailView, MemopiThumbnailViewItem> {
public:
    static MemopiThumbnailViewDelegate* create();
};

class MemopiThumbnailView
    : public TypedThumbnailView<MemopiThumbnailView, MemopiThumbnailViewItem, MemopiThumbnailViewDelegate> {
public:
    // The screen owns the view and deletes it.
    static MemopiThumbnailView* create(engine::Node* placeholder, MemopiThumbnailViewDelegate* delegate);
};
