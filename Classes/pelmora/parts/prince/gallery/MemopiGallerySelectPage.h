#pragma once
// One page of the archive's memory-piece grid: up to 25 thumbnails, the rest hidden. Swipes
// that start on a thumbnail still turn the page view the page sits in.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

class ImprovedPageView;
class MMemoryPiece;
class MemopiThumbnailViewItem;
class ThumbnailViewItemDelegate;

class MemopiGallerySelectPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/MemopiGallerySelectPage";
    using Callback = std::function<void(MemopiThumbnailViewItem*)>;

    static MemopiGallerySelectPage* create();
    ~MemopiGallerySelectPage() override;
    const char* getTypeName() const override { return "MemopiGallerySelectPage"; }

    // At most the first 25 are shown; a piece the player lacks is drawn as not owned.
    void setMemoryPieceInfo(const std::vector<const MMemoryPiece*>& pieces);
    void setMemoryPieceInfo(const std::vector<MMemoryPiece>& pieces);
    void setCallBackOnClick(Callback f) { _onClick = std::move(f); }
    // Set before the first setMemoryPieceInfo for the swipes to reach it.
    void setParentPageView(ImprovedPageView* view) { _parentPageView = view; }

private:
    ImprovedPageView* _parentPageView = nullptr; // not owned
    Callback _onClick;
    engine::RefPtr<ThumbnailViewItemDelegate> _delegate; // shared by the page's thumbnails
};
