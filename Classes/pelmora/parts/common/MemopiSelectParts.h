#pragma once
// The sliding panel of the memory-piece mode from which the player picks one of their
// picture pieces: pages of fifteen in a horizontal page view, in ascending or reversed
// order, filtered by rarity and prince.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovedPageView;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
namespace engine {
class Layout;
}

namespace testsupport {
struct TestAccess;
}

class MemopiSelectParts : public PartsBase {
public:
    using PageMap = std::map<int, std::vector<TUserMemoryPiece>>;

    static MemopiSelectParts* create();
    ~MemopiSelectParts() override;
    const char* getTypeName() const override { return "MemopiSelectParts"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void initUILayer(float width);
    void restoreUITableView();
    void updateUITableView();
    void updateSearchButton();
    bool isSameSearchParam(const MemopiModeSearchParameter& other) const;
    bool existPiece(const MemopiModeSearchParameter& other) const;
    void slideIn();
    void slideOut();

    void scrollToPage(int page, bool ascending);
    void refreshArrowBtn(bool ascending);
    void refreshUITableFromAsc();
    void createUITableView();
    void createUITableView(bool ascending);
    void createUITableViewData();
    std::vector<TUserMemoryPiece> findList() const;
    void createPageMemopi(int page, bool ascending);
    void createPrevNextPage(bool ascending);
    void createMemopiThumbnailView(int page, engine::Layout* pageLayout, bool ascending);
    void ajustSize(float width);
    void updateMemopiThumbnailViewItem(int page, MemopiThumbnailView* view, MemopiThumbnailViewItem* item,
                                       const TUserMemoryPiece& piece);
    void touchedThumbnailMemopi(MemopiThumbnailViewItem* item, const TUserMemoryPiece& piece);
    void pressedReverse(engine::Ref* sender, unsigned int event);
    void pressedSearch(engine::Ref* sender, unsigned int event);

    ImprovedPageView* getPageView(bool ascending) const {
        return ascending ? ascendingPageView : descendingPageView;
    }
    const PageMap& getPages(bool ascending) const { return ascending ? ascendingPages : descendingPages; }

private:
    friend struct testsupport::TestAccess;

    const std::vector<MemopiThumbnailView*>& getGrids(bool ascending) const {
        return ascending ? ascendingGrids : descendingGrids;
    }
    // Both filters of the list, taken from a search state.
    static bool passes(const TUserMemoryPiece& piece, const MemopiModeSearchParameter& param);
    void discardGrids();

public:
    MemopiModeSearchParameter searchParam;

private:
    ImprovedPageView* ascendingPageView = nullptr;  // held by "node_scroll"
    ImprovedPageView* descendingPageView = nullptr; // held by "node_scroll"
    int notedPageIndex = -1;
    PageMap ascendingPages;
    std::vector<MemopiThumbnailView*> ascendingGrids;
    PageMap descendingPages;
    std::vector<MemopiThumbnailView*> descendingGrids;

public:
    std::function<void(MemopiThumbnailViewItem*, const TUserMemoryPiece&)> callbackOnUpdateItem;
    std::function<void(const TUserMemoryPiece&, bool selected)> callbackOnTouchItem;
    std::function<void()> callbackOnSlideIn;
    std::function<void()> callbackOnSlideOut;
    std::function<void()> callbackOnSearch;

private:
    // The grids are plain objects no node holds: left to their pages, each rebuild would leak them.
    std::vector<std::unique_ptr<MemopiThumbnailView>> m_ownedGrids;
};
