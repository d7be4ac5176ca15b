#pragma once
// The support editor's two grids, five thumbnails a row.
#include "Classes/pelmora/parts/common/TypedThumbnailView.h"

class SupportMemopiThumbnailView;
class SupportMemopiThumbnailViewItem;
class SupportPrinceThumbnailView;
class SupportPrinceThumbnailViewItem;

class SupportPrinceThumbnailViewDelegate
    : public TypedThumbnailViewDelegate<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem> {
public:
    static SupportPrinceThumbnailViewDelegate* create();
};

class SupportPrinceThumbnailView
    : public TypedThumbnailView<SupportPrinceThumbnailView, SupportPrinceThumbnailViewItem,
                                SupportPrinceThumbnailViewDelegate> {
public:
    // The screen owns the view and deletes it.
    static SupportPrinceThumbnailView* create(engine::Node* parent,
                                              SupportPrinceThumbnailViewDelegate* delegate);
};

class SupportMemopiThumbnailViewDelegate
    : public TypedThumbnailViewDelegate<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem> {
public:
    static SupportMemopiThumbnailViewDelegate* create();
};

class SupportMemopiThumbnailView
    : public TypedThumbnailView<SupportMemopiThumbnailView, SupportMemopiThumbnailViewItem,
                                SupportMemopiThumbnailViewDelegate> {
public:
    static SupportMemopiThumbnailView* create(engine::Node* parent,
                                              SupportMemopiThumbnailViewDelegate* delegate);
};
