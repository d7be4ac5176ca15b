/*
 * Runs a paged grid whose subclass supplies the entry count, the item nodes and the popup the back
 * key closes. buildPageView measures "node_scroll", derives the rows and page count from it and
 * adds empty page holders; fillPage puts items into a holder the first time that page is needed.
 * Arrows and the page-jump popup go through scrollToPage, while swipes arrive through the page
 * view's callbacks. setArrowBtn then writes the page reached into the shared _pages record. Sizes
 * are read at build time, so stretchScroll affects the grid only when it runs before
 * buildPageView.
 */
#include "Classes/pelmora/Scene/prince/PrincePagedGridLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutWidget.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

PrincePagedGridLayer::~PrincePagedGridLayer() {
    // The config is a singleton that can outlive this layer. The delegate is cleared whichever
    // object it is at that moment.
    ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
}

bool PrincePagedGridLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A null name counts as not handled. The target is not compared, so a named node of any target
    // goes on to PartsBaseObj.
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrincePagedGridLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PrincePagedGridLayer> kButtons[] = {
        {"btnEvent:", &PrincePagedGridLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrincePagedGridLayer::showFrame(int sceneType, SceneCallback navigate) {
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(sceneType, true, this);
}

void PrincePagedGridLayer::stretchScroll() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return;
    engine::Size size = scroll->getContentSize();
    // With a base of 900 and a position height of 700, a scroll height of 500 becomes 700. The
    // difference is added to the current height, so a second call would add it again.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    scroll->setContentSize(size);
}

void PrincePagedGridLayer::bindArrows() {
    static const char* const kArrows[] = {"ccb_left",   "ccb_right", "ccb_left2",
                                          "ccb_right2", "ccb_left3", "ccb_right3"};
    // Paired by index with kArrows. The end markers -2 and 2 differ from the steps -1 and 1, so
    // one int can carry either meaning.
    static const int kTargets[] = {-1, 1, kFirstPage, kLastPage, kFirstPage, kLastPage};
    for (int i = 0; i < 6; ++i) {
        auto* arrow = getObjectAs<SwipeLeft>(kArrows[i]);
        if (!arrow) continue;
        const int target = kTargets[i];
        arrow->callback = [this, target](SwipeLeft*) { onArrow(target); };
    }
}

void PrincePagedGridLayer::onArrow(int target) {
    if (_grid.arrowSound) playSE("11001");
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    // On index 3 of 8 pages, -1 gives 2, while kLastPage gives 7 and is not taken as a step of 2.
    int page = target == kFirstPage ? 0 : target == kLastPage ? lastPage() : current + target;
    // Before the first arrow update the arrows stand as the layout has them: a press past an
    // end stays on the end page.
    page = std::clamp(page, 0, std::max(lastPage(), 0));
    scrollToPage(page);
    // Reads the view's own index, not `page`. If the scroll has not moved that index yet, nothing
    // changes here and the page callbacks do the update later.
    setArrowBtn();
}

int PrincePagedGridLayer::pageCountOfView() const {
    return _pageView ? static_cast<int>(_pageView->getPages().size()) : 0;
}

void PrincePagedGridLayer::buildPageView() {
    const bool rebuilt = _pageView != nullptr;
    if (_pageView) {
        _pageView->removeFromParent();
        _pageView = nullptr;
        // Without this reset, setArrowBtn would take the same index on the new view for a page
        // already shown and skip the arrows and text.
        _shownPage = -1;
    }
    if (rebuilt || _grid.resetArrowsOnBuild) {
        setNodeVisible("ccb_left", false);
        setNodeVisible("ccb_right", false);
        setText("txt_move", "1/1");
    }
    // An empty list leaves _pageView null, which is why the other methods test it before use.
    if (entryCount() == 0) {
        _pages.pageIndex = 0;
        _pages.pageCount = 0;
        return;
    }
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "%s: the layout has no node_scroll", _grid.owner);
        return;
    }
    const engine::Size size = scroll->getContentSize();
    _pageView = ImprovedPageView::create();
    _pageView->setTouchEnabled(true);
    _pageView->setContentSize(size);
    // This listener and pageChangedCallback may both report one change. Repeats cost little:
    // setArrowBtn returns on an unchanged index and fillPage on a holder that has children.
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) {
        setArrowBtn();
        createPrevNextPage();
    });
    _pageView->pageChangedCallback = [this](std::int64_t, int) {
        setArrowBtn();
        createPrevNextPage();
    };
    // The target is filled as the change starts, so a page that was never a neighbour still has
    // its items when it comes into view.
    _pageView->pageChangeStartCallback = [this](std::int64_t target, std::int64_t) {
        fillPage(static_cast<int>(target));
    };
    scroll->addChild(_pageView);
    _columns = kColumns;
    _rows = static_cast<int>(size.height / _grid.itemHeight);
    // A height of 640 with itemHeight 200 gives 3 rows, so 15 items a page; 31 entries then need
    // (31 + 14) / 15 = 3 pages.
    const int perPage = _rows * _columns;
    // With no row that fits, a list still gets one (empty) page.
    _pages.pageCount = perPage > 0 ? (entryCount() + perPage - 1) / perPage : 1;
    for (int i = 0; i < _pages.pageCount; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        _pageView->addPage(page);
    }
    // A page remembered before the list shrank is brought into range.
    _pages.pageIndex = std::clamp(_pages.pageIndex, 0, _pages.pageCount - 1);
    if (_grid.fillFirstPage) fillPage(0);
    scrollToPage(_pages.pageIndex);
}

void PrincePagedGridLayer::fillPage(int page) {
    if (!_pageView || page < 0 || page >= pageCountOfView()) return;
    engine::Layout* holder = _pageView->getPage(page);
    // Children mark a page as done. A page for which every item came back null stays empty and is
    // tried again at the next call.
    if (!holder || !holder->getChildren().empty()) return;
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _columns; ++c) {
            // With 3 rows, page 2, row 1, column 3 is entry 3 + 5 * (1 + 2 * 3) = 38. Indexes past
            // the end occur on a short last page.
            const int index = c + _columns * (r + page * _rows);
            if (index >= entryCount()) continue;
            if (engine::Node* item = pageNodeAt(index, r, c)) holder->addChild(item);
        }
}

void PrincePagedGridLayer::placeItem(engine::Node* item, int row, int column) {
    const engine::Size page = getNodeContentSize("node_scroll");
    const engine::Size cell = item->getContentSize();
    const float w = cell.width + 5;
    const float h = cell.height + 5;
    // The block of cells is centred, then shifted by 3. On a 600 by 400 page with 95 by 95 items,
    // 5 columns and 3 rows, the first cell lands at x = 50 + 3 = 53 and y = 400 - (50 + 100 + 3) =
    // 247; y falls by 100 for each further row.
    const float x = (page.width - _columns * w) / 2 + column * w + 3;
    const float y = page.height - ((page.height - _rows * h) / 2 + (row + 1) * h + 3);
    item->setPosition(engine::Vec2(x, y));
}

void PrincePagedGridLayer::createPrevNextPage() {
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    if (current > 0) fillPage(current - 1);
    if (current < lastPage()) fillPage(current + 1);
}

void PrincePagedGridLayer::scrollToPage(int page) {
    if (!_pageView) return;
    // With no pages lastPage() is -1; the inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp does not allow.
    page = std::clamp(page, 0, std::max(lastPage(), 0));
    fillPage(page);
    _pageView->scrollToPage(page);
}

void PrincePagedGridLayer::setArrowBtn() {
    if (!_pageView) return;
    const int current = static_cast<int>(_pageView->getCurPageIndex());
    if (current == _shownPage) return;
    const int pages = pageCountOfView();
    _shownPage = current;
    _pages.pageIndex = current;
    // The arrows are switched as a pair: a layout that lacks one of them keeps the other as it
    // stands.
    if (getObject("ccb_left") && getObject("ccb_right")) {
        setNodeVisible("ccb_left", pages >= 2 && current > 0);
        setNodeVisible("ccb_right", pages >= 2 && current < pages - 1);
    }
    setText("txt_move", PelmoraFormat::format("%d/%d", current + 1, pages));
}

void PrincePagedGridLayer::openPagePopup() {
    PrinceGalleryPagePopup* popup = PrinceGalleryPagePopup::createFromFile();
    if (!popup) return;
    popup->setName("pelmora-popup-PrinceGalleryPagePopup");
    popup->setCallbackOnClick([this](int page) {
        playSE("11001");
        _pages.pageIndex = page;
        scrollToPage(page);
    });
    popup->setDispData(_pages.pageCount);
    popupHolder()->addChild(popup);
}

void PrincePagedGridLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    // One press closes one thing: the base popup first, then the grid's own popup, and only then
    // does the screen go back.
    if (PartsBase* popup = backKeyPopup(popupHolder())) {
        playSE("11002");
        // closable() passes over a popup with this mark, so a subclass that looks its popup up
        // that way does not offer it again while it closes.
        popup->setIsMovePage(true);
        popup->hide(0.0f);
        return;
    }
    pressedBack(nullptr);
}

void PrincePagedGridLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrincePagedGridLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    princestory::onSectionTutorialReply(this, _grid.sceneType, apiPath);
}

void PrincePagedGridLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The tutorial parts go even when the finishing request fails; the base class still handles
    // the error for every path.
    if (apiPath == ConfigSectionTutorial::kFinishPath) princestory::removeSectionTutorialParts(this);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}
