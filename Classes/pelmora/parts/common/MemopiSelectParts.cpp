/*
 * Turns the search state in searchParam into pages of pieces and shows them in two page views, one
 * per direction, of which one is visible at a time. createUITableViewData filters and cuts the
 * list, createUITableView builds the views with empty pages, and refreshUITableFromAsc picks the
 * visible one; restoreUITableView runs them in that order. A page gets its grid only when it is
 * about to be needed, through createPageMemopi. Touches, item updates and slide ends are handed to
 * the owner through the public callbacks.
 */
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {

constexpr int kPageItemCount = 15;

} // namespace

namespace {

// False for an empty map as well as for one with every flag off; both mean that no rarity filter
// is set.
bool anyRarity(const std::map<MemoryPieceRarityType, bool>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](const auto& f) { return f.second; });
}

bool flagOf(const std::map<MemoryPieceRarityType, bool>& flags, MemoryPieceRarityType rarity) {
    auto it = flags.find(rarity);
    return it != flags.end() && it->second;
}

// The label alone decides: while it still equals the default caption, no prince has been chosen.
bool isPrinceFiltered(const CardSelectCondtion& condition) {
    return condition.label != CardSelectLogic::kPrinceNameCaption;
}

// Concatenates in the order given and does not sort across rarities, so the first argument decides
// which rarity leads the list.
std::vector<TUserMemoryPiece> joined(int first, int second, int third) {
    std::vector<TUserMemoryPiece> list;
    for (int rarity : {first, second, third}) {
        std::vector<TUserMemoryPiece> part = TUserMemoryPieceCustomDao::selectPieceByRare(rarity, {});
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

PelmoraSoundManager* sound() {
    return PelmoraSoundManager::getInstance();
}

} // namespace

MemopiSelectParts* MemopiSelectParts::create() {
    return engine::createAutoreleased<MemopiSelectParts>();
}

// The body runs before the base class is torn down, so the grids go while the part beneath them
// still exists.
MemopiSelectParts::~MemopiSelectParts() {
    discardGrids();
}

engine::SEL_CCControlHandler MemopiSelectParts::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<MemopiSelectParts> kButtons[] = {
        {"pressedReverse:", &MemopiSelectParts::pressedReverse},
        {"pressedSearch:", &MemopiSelectParts::pressedSearch},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The two direction lists hold plain pointers into m_ownedGrids, so they are emptied together with
// it; a pointer left behind would dangle.
void MemopiSelectParts::discardGrids() {
    ascendingGrids.clear();
    descendingGrids.clear();
    m_ownedGrids.clear();
}

bool MemopiSelectParts::passes(const TUserMemoryPiece& piece, const MemopiModeSearchParameter& param) {
    // The rarity filter applies only when at least one flag is on. With flags for 4 and 5 set, a
    // piece of rarity 3 fails here and the prince is not looked at.
    if (anyRarity(param.rarityFlags) &&
        !flagOf(param.rarityFlags, MMemoryPieceDao::selectById(piece.memoryPieceId).rare))
        return false;
    if (!isPrinceFiltered(param.condition)) return true;
    // A prince that names no card filters nothing.
    return !MCardDao::isById(param.condition.cardId) ||
           MemopiLogic::isRelation(piece.memoryPieceId, param.condition.cardId, true);
}

std::vector<TUserMemoryPiece> MemopiSelectParts::findList() const {
    // Any lead rarity other than 5 gives the order 4, 3, 5.
    std::vector<TUserMemoryPiece> list = searchParam.leadRarity == 5 ? joined(5, 4, 3) : joined(4, 3, 5);
    std::vector<TUserMemoryPiece> kept;
    for (const TUserMemoryPiece& piece : list)
        if (passes(piece, searchParam)) kept.push_back(piece);
    return kept;
}

void MemopiSelectParts::createUITableViewData() {
    std::vector<TUserMemoryPiece> list = findList();
    ascendingPages.clear();
    descendingPages.clear();
    ascendingGrids.clear();
    descendingGrids.clear();
    const int count = static_cast<int>(list.size());
    // Rounds up: 31 pieces give (31 + 14) / 15 = 3 pages, 30 give 2 and none give 0.
    searchParam.pageCount = (count + kPageItemCount - 1) / kPageItemCount;
    searchParam.currentPage = 0;
    auto fill = [this, count](PageMap& pages, const std::vector<TUserMemoryPiece>& pieces) {
        for (int i = 0; i < searchParam.pageCount; ++i) {
            const int from = kPageItemCount * i;
            // The last page may be short: with 31 pieces, page 2 runs from 30 to 31 and holds one
            // piece.
            const int to = std::min(count, from + kPageItemCount);
            pages[i] = std::vector<TUserMemoryPiece>(pieces.begin() + from, pieces.begin() + to);
        }
    };
    fill(ascendingPages, list);
    // The whole list is reversed before it is cut, not page by page. With 31 pieces, the first
    // descending page is a full one that starts with the last piece, and the single leftover is
    // the first piece of the ascending order.
    std::reverse(list.begin(), list.end());
    fill(descendingPages, list);
}

void MemopiSelectParts::createUITableView() {
    // No real index is -1, so the next refreshArrowBtn cannot take its early exit and sets the
    // arrows for the new pages.
    notedPageIndex = -1;
    // Grids first: their tables still stand in the pages being discarded.
    discardGrids();
    for (ImprovedPageView* view : {ascendingPageView, descendingPageView})
        if (view) view->removeFromParent();
    // removeFromParent gives up the hold of node_scroll on the views, so the pointers are cleared
    // before any early return below. The other methods take a null view as "no pages".
    ascendingPageView = nullptr;
    descendingPageView = nullptr;
    if (searchParam.pageCount <= 0) return;
    // Without the scroll node the page views would belong to nothing and be freed at the
    // frame's end while still kept here: no pages then, as with nothing to show.
    if (!getObject("node_scroll")) {
        engine::log(engine::LogLevel::Error, "MemopiSelectParts: the layout has no node_scroll; no pages");
        return;
    }
    createUITableView(true);
    createUITableView(false);
}

void MemopiSelectParts::createUITableView(bool ascending) {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return; // no holder for a page view (see above)
    const engine::Size size = scroll->getContentSize();
    ImprovedPageView* view = ImprovedPageView::create();
    (ascending ? ascendingPageView : descendingPageView) = view;
    view->setTouchEnabled(true);
    view->setContentSize(size);
    view->addEventListener([this, ascending](engine::Ref*, engine::PageView::EventType) {
        refreshArrowBtn(ascending);
        createPrevNextPage(ascending);
    });
    // The new neighbours are built after each change, so a swipe either way finds its page filled.
    view->pageChangedCallback = [this, ascending](std::int64_t, int) {
        refreshArrowBtn(ascending);
        createPrevNextPage(ascending);
    };
    // A jump may target a page that is not a neighbour; it is filled when the move starts instead
    // of scrolling in blank.
    view->pageChangeStartCallback = [this, ascending](std::int64_t target, std::int64_t) {
        createPageMemopi(static_cast<int>(target), ascending);
    };
    scroll->addChild(view);
    // Pages start as empty layouts so that the view knows its full page count while the grids are
    // still to come.
    for (int i = 0; i < searchParam.pageCount; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        view->addPage(page);
    }
    createPageMemopi(0, ascending);
    scrollToPage(searchParam.currentPage, ascending);
}

void MemopiSelectParts::createPageMemopi(int page, bool ascending) {
    ImprovedPageView* view = getPageView(ascending);
    if (!view) return;
    engine::Layout* layout = view->getPage(page);
    // An empty layout marks a page not built yet, which makes repeated calls for the same page
    // harmless. A page the view does not have yields no layout and is skipped.
    if (layout && layout->getChildren().empty()) createMemopiThumbnailView(page, layout, ascending);
}

void MemopiSelectParts::createPrevNextPage(bool ascending) {
    ImprovedPageView* view = getPageView(ascending);
    if (!view) return;
    const int c = static_cast<int>(view->getCurPageIndex());
    if (c > 0) createPageMemopi(c - 1, ascending);
    // The last page has no next one: with 3 pages and c = 2, c + 1 equals the size and nothing is
    // built.
    if (c + 1 != static_cast<int>(view->getPages().size())) createPageMemopi(c + 1, ascending);
}

void MemopiSelectParts::createMemopiThumbnailView(int page, engine::Layout* pageLayout, bool ascending) {
    const PageMap& pages = ascending ? ascendingPages : descendingPages;
    auto entry = pages.find(page);
    // Shared by the delegate's functions below, so the page's list lives as long as they do and
    // does not depend on the page maps, which a rebuild clears.
    auto container = std::make_shared<SortedMemopiContainer>();
    container->setList(entry != pages.end() ? entry->second : std::vector<TUserMemoryPiece>{});

    auto* delegate = MemopiThumbnailViewDelegate::create();
    delegate->itemCount = [container] { return static_cast<int>(container->size()); };
    delegate->updateItem = [this, page, container](MemopiThumbnailView* view, MemopiThumbnailViewItem* item,
                                                   int c, int r) {
        updateMemopiThumbnailViewItem(page, view, item,
                                      container->at(MemopiThumbnailView::convertIndex(c, r)));
    };
    delegate->onTap = [this, container](MemopiThumbnailView*, MemopiThumbnailViewItem* item, int c, int r) {
        touchedThumbnailMemopi(item, container->at(MemopiThumbnailView::convertIndex(c, r)));
    };
    delegate->isClickEventEnabled = [] { return true; };
    // Looked up on each call instead of captured as a pointer, as a rebuild replaces the page
    // views.
    delegate->getPageView = [this, ascending] { return getPageView(ascending); };

    MemopiThumbnailView* grid = MemopiThumbnailView::create(pageLayout, delegate);
    // Ownership lies here; the direction list below only borrows the pointer for
    // updateUITableView.
    m_ownedGrids.emplace_back(grid);
    // Only the page view scrolls.
    grid->setScrollLock(true);
    (ascending ? ascendingGrids : descendingGrids).push_back(grid);
}

void MemopiSelectParts::updateMemopiThumbnailViewItem(int, MemopiThumbnailView*,
                                                      MemopiThumbnailViewItem* item,
                                                      const TUserMemoryPiece& piece) {
    if (callbackOnUpdateItem) callbackOnUpdateItem(item, piece);
}

void MemopiSelectParts::touchedThumbnailMemopi(MemopiThumbnailViewItem* item, const TUserMemoryPiece& piece) {
    // Masked items do not react to a tap. For the others the owner also learns whether the item is
    // already selected, and decides itself what the tap means.
    if (!item || item->getStatus().mask) return;
    if (callbackOnTouchItem) callbackOnTouchItem(piece, item->getStatus().selectedImage);
}

void MemopiSelectParts::scrollToPage(int page, bool ascending) {
    // A page out of range is ignored, as the page view itself does.
    if (page < 0 || page >= searchParam.pageCount) return;
    // Built before the scroll starts, so the target page does not come into view empty.
    createPageMemopi(page, ascending);
    if (ImprovedPageView* view = getPageView(ascending)) view->scrollToPage(page);
}

void MemopiSelectParts::refreshArrowBtn(bool ascending) {
    ImprovedPageView* view = getPageView(ascending);
    const int c = view ? static_cast<int>(view->getCurPageIndex()) : 0;
    // Both directions share this one noted index. Skipping on an equal index is sound because the
    // arrows depend only on the index and the page count, and a rebuild resets the note.
    if (c == notedPageIndex) return;
    notedPageIndex = c;
    searchParam.currentPage = c;
    engine::Node* left = getObject("swipe_left");
    engine::Node* right = getObject("swipe_right");
    if (!left || !right) return;
    if (searchParam.pageCount < 2) {
        left->setVisible(false);
        right->setVisible(false);
        return;
    }
    // With 3 pages, page 0 shows only the right arrow, page 1 both and page 2 only the left one.
    left->setVisible(c > 0);
    right->setVisible(c < searchParam.pageCount - 1);
}

void MemopiSelectParts::refreshUITableFromAsc() {
    if (ascendingPageView) ascendingPageView->setVisible(searchParam.isAscending);
    if (descendingPageView) descendingPageView->setVisible(!searchParam.isAscending);
}

// Starts again at page 0, since createUITableViewData resets currentPage. The data must come
// first: the views take their page count from it.
void MemopiSelectParts::restoreUITableView() {
    createUITableViewData();
    createUITableView();
    refreshUITableFromAsc();
}

// Refreshes only the grids of the visible direction. The hidden ones may be out of date until
// pressedReverse, which calls this after the switch.
void MemopiSelectParts::updateUITableView() {
    for (MemopiThumbnailView* grid : getGrids(searchParam.isAscending))
        grid->updateAllItems();
}

void MemopiSelectParts::updateSearchButton() {
    const bool unfiltered = !anyRarity(searchParam.rarityFlags) && !isPrinceFiltered(searchParam.condition);
    setText("searchText", CCINIParserManager::getInstance()->getCNLang(unfiltered ? "01825" : "01826"));
    setBtnimg("searchButton", unfiltered ? "images/ui/btn_00031.png" : "images/ui/btn_00253.png");
}

// Two searches without filters are equal as soon as the lead rarity matches. Otherwise the flags
// are compared through flagOf, so a missing flag equals one that is off.
bool MemopiSelectParts::isSameSearchParam(const MemopiModeSearchParameter& other) const {
    if (searchParam.leadRarity != other.leadRarity) return false;
    if (!anyRarity(searchParam.rarityFlags) && !anyRarity(other.rarityFlags) &&
        !isPrinceFiltered(searchParam.condition) && !isPrinceFiltered(other.condition))
        return true;
    for (MemoryPieceRarityType rarity : {MEMORY_PIECE_RARITY_3, MEMORY_PIECE_RARITY_4, MEMORY_PIECE_RARITY_5})
        if (flagOf(searchParam.rarityFlags, rarity) != flagOf(other.rarityFlags, rarity)) return false;
    return searchParam.condition.label == other.condition.label;
}

// Tries a search without touching searchParam and stops at the first match. The lead rarity plays
// no part, as the order does not affect whether a piece exists.
bool MemopiSelectParts::existPiece(const MemopiModeSearchParameter& other) const {
    for (const TUserMemoryPiece& piece : joined(5, 4, 3))
        if (passes(piece, other)) return true;
    return false;
}

void MemopiSelectParts::slideIn() {
    // The member is read when the animation reports, so callbackOnSlideIn may still be set or
    // replaced after slideIn has been called.
    setAnimCallback([this](const char*) {
        if (callbackOnSlideIn) callbackOnSlideIn();
    });
    runAnimationsForSequenceNamed("slideIn", 0);
}

void MemopiSelectParts::slideOut() {
    setAnimCallback([this](const char*) {
        if (callbackOnSlideOut) callbackOnSlideOut();
    });
    runAnimationsForSequenceNamed("slideOut", 0);
}

void MemopiSelectParts::pressedReverse(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    sound()->playSE("11001", false, 0);
    setNodeRotation("reverseImage", getNodeRotation("reverseImage") == 270.f ? 90.f : 270.f);
    // Flipped before the exit for an empty list, so the direction chosen there holds for the next
    // rebuild.
    searchParam.isAscending = !searchParam.isAscending;
    if (searchParam.pageCount == 0) return;
    searchParam.currentPage = 0;
    // Both views go back to their first page, the hidden one too, to agree with the shared page
    // index at the next switch.
    scrollToPage(0, searchParam.isAscending);
    scrollToPage(0, !searchParam.isAscending);
    refreshUITableFromAsc();
    updateUITableView();
}

void MemopiSelectParts::pressedSearch(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside) return;
    sound()->playSE("11001", false, 0);
    if (callbackOnSearch) callbackOnSearch();
}

void MemopiSelectParts::ajustSize(float width) {
    setContentSize(engine::Size(width, getContentSize().height));
    for (const char* member : {"background", "img_head", "node_base", "node_scroll_position", "node_scroll",
                               "node_center", "node_swipe_position"})
        setNodeContentWidth(member, width);
    // The listed nodes are centred: at width 640 they sit at x = 320, while swipe_right goes to
    // 620 and node_button to 640.
    for (const char* member :
         {"img_head", "node_base", "node_scroll_position", "node_scroll", "node_swipe_position"})
        setNodePositionX(member, width * 0.5f);
    setNodePositionX("swipe_right", width - 20);
    setNodePositionX("node_button", width);
}

void MemopiSelectParts::initUILayer(float width) {
    convertTileNode("tile_sprite", "tile_area_node");
    // Has to come before restoreUITableView at the end, because the page views and their pages
    // copy their size from node_scroll when they are built.
    ajustSize(width);
    auto arrow = [this](const char* member, int step) {
        auto* swipe = getObjectAs<SwipeLeft>(member);
        if (!swipe) return;
        // The direction is read at the press, so one pair of arrows serves both views. A step
        // beyond either end is ignored by scrollToPage.
        swipe->callback = [this, step](SwipeLeft*) {
            if (ImprovedPageView* view = getPageView(searchParam.isAscending))
                scrollToPage(static_cast<int>(view->getCurPageIndex()) + step, searchParam.isAscending);
            refreshArrowBtn(searchParam.isAscending);
        };
        // Hidden until refreshArrowBtn knows the page count.
        swipe->setVisible(false);
    };
    arrow("swipe_left", -1);
    arrow("swipe_right", 1);
    restoreUITableView();
}
