/*
 * Builds a popup with a paged grid of prince cards, lets one be picked and passes the choice to
 * the owner's callbacks. Entering the stage drives the set-up: cards are filtered and sorted,
 * empty pages are laid out from their number, and the start page is filled; other pages are filled
 * when a change to them starts. The choice is held twice and must agree: as a card id in
 * _selectedPrince, and as the one item that carries kSelectedName and shows its mask_wh node. The
 * owner therefore sets the search target and start page before the popup enters.
 */
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchiveSupport.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/LayoutWidget.h"

namespace {
// The name of the picked prince's item.
constexpr const char* kSelectedName = "ComicPopupSelectPrince";
constexpr const char* kSource = "Classes/pelmora/parts/comicArchive/ComicArchivePopup";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// Stores a layout node in its typed member. A missing node or one of another class is reported
// with the caller's line and leaves the member null, which is why the users of these members test
// them first.
template <class T> void keep(engine::RefPtr<T>& slot, engine::Node* node, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(kSource, line);
    slot = typed;
}

// Scans the whole evolution table on each call, so createCardList pays for one such pass per card
// that gets this far in its filter.
bool isEvolvedForm(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return true;
    return false;
}
} // namespace

ComicArchivePopup* ComicArchivePopup::createFromFile() {
    auto* popup = dynamic_cast<ComicArchivePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ComicArchivePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// Defined here because the header only forward-declares the classes that its RefPtr members have
// to release.
ComicArchivePopup::~ComicArchivePopup() = default;

bool ComicArchivePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    // A known name returns true even if keep found the wrong class, so the base class is asked
    // only about names not listed here.
    if (target == this) {
        if (n == "node_PrinceChoiceArea") return keep(_choiceArea, node, __LINE__), true;
        if (n == "touchListener") return keep(_touchNode, node, __LINE__), true;
        if (n == "node_SwipeLeft") return keep(_left, node, __LINE__), true;
        if (n == "node_SwipeRight") return keep(_right, node, __LINE__), true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler ComicArchivePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<ComicArchivePopup> kButtons[] = {
        {"onClickedOkButton", &ComicArchivePopup::onClickedOkButton},
        {"onClickedResetButton", &ComicArchivePopup::onClickedResetButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ComicArchivePopup::onEnter() {
    PelmoraPopupBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are watched but not swallowed, so the items, arrows and buttons still receive them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return popupTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { popupTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { popupTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                 _touchNode ? _touchNode.get() : this);
    // The order matters: the page count comes from the card list, and createPage needs both the
    // pages and the list. The start page is filled before the scroll so that it does not arrive
    // empty.
    createCardList();
    createPageView();
    createPage(_selectPageIndex);
    if (_pageView) _pageView->scrollToPage(_selectPageIndex);
}

void ComicArchivePopup::createCardList() {
    _princes.clear();
    _princesWithoutComic.clear();
    // One time is used for the whole list, so a comic whose start falls during the loop is judged
    // alike for all cards.
    const std::int64_t t = now();
    ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    auto [it, end] = MCardDao::selectAll();
    for (; it != end; ++it) {
        const MCard& card = it->second;
        if (card.archiveViewType == 1 || card.archiveViewType == 3) continue;
        if (!release->isReleased(card.cardId) || card.enhanceType != 0) continue;
        if (isEvolvedForm(card.cardId) || MAlternativeCardDao::isById(card.cardId)) continue;
        // The list points into the card table instead of copying rows, so it is valid only while
        // those rows stay in place.
        _princes.push_back(&card);
        if (releasedComicsOf(card.cardId, t).empty()) _princesWithoutComic.push_back(card.cardId);
    }
    std::sort(_princes.begin(), _princes.end(),
              [](const MCard* a, const MCard* b) { return a->kanaName < b->kanaName; });
}

// Walks the link table between comics and cards and keeps the comics of this card that have
// started by the given time. The result is empty when the card has none, which createCardList
// takes as the sign to darken it.
std::vector<int> ComicArchivePopup::releasedComicsOf(std::int64_t cardId, std::int64_t at) {
    std::vector<int> ids;
    auto [it, end] = MComicPrinceDao::selectAll();
    for (; it != end; ++it) {
        const MComicPrince& row = it->second;
        if (row.cardId != cardId) continue;
        // A comic missing from its table would hand OK an id with no comic to show.
        if (!MComicDao::isById(row.comicId)) continue;
        if (comicarchive::isReleased(MComicDao::selectById(row.comicId).startDate, at))
            ids.push_back(row.comicId);
    }
    return ids;
}

// Without a choice area no page view is made; _pageView stays null and the methods that need it
// return early.
void ComicArchivePopup::createPageView() {
    if (!_choiceArea) return;
    const engine::Size size = _choiceArea->getContentSize();
    _pageView = ImprovedPageView::create();
    _pageView->setTouchEnabled(true);
    _choiceArea->addChild(_pageView);
    _pageView->setContentSize(size);
    setupArrowButton();
    // Fills the target page as the change starts, so a swipe by hand gets its items just as an
    // arrow tap does.
    _pageView->pageChangeStartCallback = [this](std::int64_t page, std::int64_t) {
        setArrowVisible(static_cast<long>(page));
        createPage(static_cast<long>(page));
    };
    _pageView->pageChangedCallback = [](std::int64_t, int) {};
    // Rounded up so that a partly filled last page counts: 41 princes give 2.05 and so 3 pages, 40
    // give 2, and none give 0.
    _pageCount =
        static_cast<int>(std::ceil(static_cast<float>(_princes.size()) / static_cast<float>(kPerPage)));
    for (int i = 0; i < _pageCount; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        _pageView->addPage(page);
    }
}

// Fills one page with its slice of the sorted list. The arrows, the page change callback and
// onEnter may all ask for the same page, so the call has to be harmless when repeated.
void ComicArchivePopup::createPage(long p) {
    if (!_pageView) return;
    engine::Layout* page = _pageView->getPage(p);
    // A page that already has children was filled before; filling it again would stack a second
    // set of items on the first.
    if (!page || !page->getChildren().empty()) return;
    // With 47 princes, page 2 covers indices 40 up to but not including 47, so the last page holds
    // 7 items.
    const std::size_t first = static_cast<std::size_t>(p) * kPerPage;
    const std::size_t last = std::min(first + kPerPage, _princes.size());
    const float pageHeight = page->getContentSize().height;
    for (std::size_t i = first; i < last; ++i) {
        // Row and column count from the start of the page: the eighth item, offset 7, lands in row
        // 1, column 2.
        const int r = static_cast<int>((i - first) / kColumns);
        const int c = static_cast<int>((i - first) % kColumns);
        ArchivePrinceSelectPageItem* item = ArchivePrinceSelectPageItem::createFromFile();
        if (!item) return;
        page->addChild(item);
        page->setTouchEnabled(false);
        const engine::Size cell = item->getNodeContentSize("frame");
        item->setPosition(c * cell.width + 31, pageHeight - cell.width - r * cell.height + 1);
        item->setScale(0.95f);
        // Both masks get their strength here, about 80% for mask_wh and 70% for mask_bk; whether
        // they are seen is decided by visibility alone.
        item->setNodeOpacity("mask_wh", 204);
        item->setNodeOpacity("mask_bk", 178);
        item->setNodeColor("mask_bk", engine::Color3B(0, 0, 0));
        const std::int64_t cardId = _princes[i]->cardId;
        item->setDispInfo(static_cast<long>(cardId));
        // A prince chosen before this page was filled gets its mark now, with the name that
        // unmarkSelected searches for.
        if (cardId == _selectedPrince) {
            item->setNodeVisible("mask_wh", true);
            item->setName(kSelectedName);
        }
        // The page number is captured with the item so that a pick can also record the page to
        // start on next time.
        item->setCallbackOnClicked([this, item, p](long id) { pickPrince(id, item, p); });
        // The visible mask_bk is more than decoration: pickPrince reads it to refuse the item.
        // Each id is dropped once used, as its page is filled only once, which shortens later
        // searches.
        auto dark = std::find(_princesWithoutComic.begin(), _princesWithoutComic.end(), cardId);
        if (dark != _princesWithoutComic.end()) {
            item->setNodeVisible("mask_bk", true);
            _princesWithoutComic.erase(dark);
        }
        _items.push_back(item);
    }
}

// Finds the marked item by name among the children of each page and stops at the first, since at
// most one carries the name. Nothing happens if the chosen prince's page has not been filled yet.
void ComicArchivePopup::unmarkSelected() {
    if (!_pageView) return;
    for (engine::Layout* page : _pageView->getPages()) {
        auto* marked = dynamic_cast<ArchivePrinceSelectPageItem*>(page->getChildByName(kSelectedName));
        if (!marked) continue;
        marked->setNodeVisible("mask_wh", false);
        marked->setName("");
        return;
    }
}

// A darkened item is ignored without a sound. The old mark goes before the new one is set;
// otherwise two items would share the name and the search could clear the wrong one.
void ComicArchivePopup::pickPrince(long cardId, ArchivePrinceSelectPageItem* item, long page) {
    if (!_pageView || !item || item->getNodeVisible("mask_bk")) return;
    unmarkSelected();
    playSE("11001");
    _selectedPrince = cardId;
    _selectPageIndex = page;
    item->setNodeVisible("mask_wh", true);
    item->setName(kSelectedName);
}

// Both arrows share one lambda that differs only in its step; if either arrow is missing, neither
// is wired.
void ComicArchivePopup::setupArrowButton() {
    if (!_left || !_right) return;
    auto move = [this](int step) {
        // Taps during a page change are dropped, so the target is always worked out from a settled
        // page.
        if (!_pageView || _pageView->isMovingPage()) return;
        const long target = static_cast<long>(_pageView->getCurPageIndex()) + step;
        createPage(target);
        _pageView->scrollToPage(target);
        playSE("11001");
    };
    _left->callback = [move](SwipeLeft*) { move(-1); };
    _right->callback = [move](SwipeLeft*) { move(1); };
}

// Hides the arrow that would lead past an end: of 3 pages, page 0 shows only the right arrow, page
// 1 both and page 2 only the left. With one page or none, both are hidden.
void ComicArchivePopup::setArrowVisible(long page) {
    if (!_left || !_right) return;
    _left->setVisible(page > 0);
    _right->setVisible(page < _pageCount - 1);
}

void ComicArchivePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // Once closing, the owner already has the choice: a second tap would rebuild its list again.
    if (!isOpen()) return;
    playSE("11001");
    // The comics are looked up again at the time of the tap, so one released while the popup was
    // open is included. With no prince picked, the owner gets an empty list and the id 0.
    const std::vector<int> ids =
        _selectedPrince != 0 ? releasedComicsOf(_selectedPrince, now()) : std::vector<int>{};
    if (_onOk) _onOk(ids, _selectedPrince);
}

// Clears the choice and tells the owner, but neither closes the popup nor changes the remembered
// page.
void ComicArchivePopup::onClickedResetButton(engine::Ref*, unsigned int) {
    if (!_pageView || !isOpen()) return;
    playSE("11002");
    // Cleared along with the mark, or a page filled later would mark the old prince again.
    _selectedPrince = 0;
    unmarkSelected();
    if (_onReset) _onReset();
}

// The touch has to be claimed here, since a one-by-one listener gets the end of a touch only if it
// accepted its beginning.
bool ComicArchivePopup::popupTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Closes the popup when a touch ends outside the frame; where it began does not count. Touches are
// ignored while the popup is not open.
void ComicArchivePopup::popupTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* frame = getFrame();
    if (!frame || !touch || !isOpen()) return;
    engine::Node* parent = frame->getParent();
    // The touch location is in world space, so the frame's position is converted through its
    // parent. It is taken as the frame's centre, and the sides get a margin of a tenth of the
    // width each: a 500 wide frame at x 500 keeps touches from x 200 to 800.
    const engine::Vec2 p = parent ? parent->convertToWorldSpace(frame->getPosition()) : frame->getPosition();
    const engine::Size size = frame->getContentSize();
    const float width = 1.2f * size.width;
    if (engine::Rect(p.x - width / 2, p.y - size.height / 2, width, size.height)
            .containsPoint(touch->getLocation()))
        return;
    playSE("11002");
    close();
}
