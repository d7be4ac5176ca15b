/*
 * On entry the decks are read and sorted by number, and for each one a page holding a proxy is put
 * into a looping page view. Sorted decks and first-round proxies share one index, which
 * _currentIndex also uses. A turn runs in three steps: onScrollStart locks input,
 * onPageIndexChanged moves _currentIndex, and onPageTurned loads the cells around it, tells the
 * owner and unlocks. Drawing requests find a deck's page through its proxy and are recorded there
 * and on its twin. onEnter has to run before initializeParts and the callback setters, because
 * they work on the pages and decks it prepares.
 */
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutWidget.h"

namespace {

// Tag under which the proxy hangs in its page; getActiveTableCell finds it again by this tag.
constexpr int kProxyTag = 500;

} // namespace

namespace {
// Upper bound for the loops over decks, which also stop at the number of decks held.
int maxDecks() {
    return PelmoraAppConfig::getMaxDeckCount();
}

// Stores a layout node in a field that owns a reference. A null node or one of another class is
// reported with the caller's line and leaves the field as it was. The new node is retained before
// the old one is released, so assigning the same node twice cannot free it in between.
template <class T> bool assignRetained(T*& field, engine::Node* node, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion(DeckSelectAtOnceBase::kSourcePath, line);
        return false;
    }
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}
} // namespace

DeckSelectAtOnceBase* DeckSelectAtOnceBase::create() {
    return engine::createAutoreleased<DeckSelectAtOnceBase>();
}

// Gives back just the references taken in assignRetained. The page view and the proxies are owned
// by the node tree and must not be released here.
DeckSelectAtOnceBase::~DeckSelectAtOnceBase() {
    if (_scrollNode) _scrollNode->release();
    if (_ccbLeftSwipe) _ccbLeftSwipe->release();
    if (_ccbRightSwipe) _ccbRightSwipe->release();
}

// Accepts only names bound to this object. False means that the name is not one of the three or
// that the node had the wrong class.
bool DeckSelectAtOnceBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_scrollNode") return assignRetained(_scrollNode, node, __LINE__);
    if (n == "_ccbLeftSwipe") return assignRetained(_ccbLeftSwipe, node, __LINE__);
    if (n == "_ccbRightSwipe") return assignRetained(_ccbRightSwipe, node, __LINE__);
    return false;
}

// The list is rebuilt on each entry, while createTableView keeps a page view that already exists.
// Sorting has to come before the pages are made, since a page's position is taken from the deck's
// index in the list.
void DeckSelectAtOnceBase::onEnter() {
    CoreCCBNode::onEnter();
    _userDeckList.clear();
    auto [begin, end] = TUserDeckDao::selectAll();
    for (auto it = begin; it != end; ++it)
        _userDeckList.push_back(it->second);
    std::stable_sort(_userDeckList.begin(), _userDeckList.end(),
                     [](const TUserDeck& a, const TUserDeck& b) { return a.deckNo < b.deckNo; });
    createTableView();
    // With one deck or none there is nowhere to turn to, so both arrows are hidden.
    if (_ccbLeftSwipe && _ccbRightSwipe) {
        const bool shown = _userDeckList.size() > 1;
        _ccbLeftSwipe->setVisible(shown);
        _ccbRightSwipe->setVisible(shown);
    }
    if (_ccbLeftSwipe) _ccbLeftSwipe->callback = [this](SwipeLeft*) { moveBy(-1); };
    if (_ccbRightSwipe) _ccbRightSwipe->callback = [this](SwipeLeft*) { moveBy(1); };
}

// Ignores an arrow while a turn is running, and also before the first turn event, because
// _isPageChanging starts out true. The sum is passed on without wrapping: a left step from page 0
// asks for page -1.
void DeckSelectAtOnceBase::moveBy(int step) {
    if (!_pageView || _pageView->isMovingPage() || _isPageChanging) return;
    _pageView->scrollToPage(_pageView->getCurPageIndex() + step);
}

void DeckSelectAtOnceBase::createTableView() {
    if (_pageView) return;
    // The page view is kept only by its place in the tree: without the area it would be freed
    // under the pointer, so no pages are made.
    if (!_scrollNode) {
        engine::log(engine::LogLevel::Error, "DeckSelectAtOnceBase: no \"_scrollNode\"; no decks to page");
        return;
    }
    _pageView = engine::createAutoreleased<LoopPageView>();
    if (!_pageView) return;
    const engine::Size pageSize = _scrollNode->getContentSize();
    _pageView->setContentSize(pageSize);
    // These three hooks drive the turn. The event type is dropped in the last one, so onPageTurned
    // relies on _isPageChanging to tell whether a turn is being finished.
    _pageView->pageChangeStartCallback = [this](std::int64_t target, std::int64_t previous) {
        onScrollStart(target, previous);
    };
    _pageView->pageChangedCallback = [this](std::int64_t page, int code) { onPageIndexChanged(page, code); };
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
    _pageView->setTag(kPageViewTag);
    // Two decks: the loop page view would copy both pages to have a neighbour on each side,
    // and a copy carries no proxy (only widgets are cloned), so every redraw of the owner
    // would find no deck once a copy stands first and a copy would show an empty page. Each
    // deck is laid out twice instead, its second page with a twin proxy that gets the same
    // commands.
    const int rounds = _userDeckList.size() == 2 ? 2 : 1;
    // Two decks give the pages 1, 2, 1, 2; one deck or three decks give a single round.
    for (int round = 0; round < rounds; ++round) {
        // Restarts at 1 in each round, so a deck's twin gets the same _deckNo as its first proxy.
        // proxiesOf and twinOf pair them by that number.
        int counter = 1;
        for (std::size_t i = 0; i < _userDeckList.size(); ++i) {
            const TUserDeck& deck = _userDeckList[i];
            // Remembers where a negative start index leads. Without a flagged deck it stays 0, the
            // first deck; if several were flagged, the last would win.
            if (round == 0 && deck.mainDeckFlg == 1) _mainDeckIndex = static_cast<int>(i);
            DeckSelectAtOnceTableCellProxy* proxy = DeckSelectAtOnceTableCellProxy::create();
            if (!proxy) continue;
            proxy->_deckNo = counter;
            (round == 0 ? _cellProxyList : _twinProxyList).push_back(proxy);
            // Recorded before anything else, so that the deck's basic contents come ahead of later
            // changes when the commands are replayed on a new cell.
            proxy->record(Param_setDispData{deck, _pageView});
            proxy->setPositionY(0);
            engine::Layout* page = engine::Layout::create();
            page->setContentSize(pageSize);
            proxy->setTag(kProxyTag);
            page->addChild(proxy);
            _pageView->addPage(page);
            ++counter;
        }
    }
    _scrollNode->addChild(_pageView);
}

// Picks the start deck: with the main deck at index 2, an argument of -1 starts on page 2 and an
// argument of 0 on page 0. The index is not checked against the deck count. No cell is loaded
// here; that happens in onPageTurned, which accepts the first event because _isPageChanging is
// initially true.
void DeckSelectAtOnceBase::initializeParts(int deckIndex) {
    _initialIndex = deckIndex;
    if (!_pageView) return;
    _currentIndex = deckIndex < 0 ? _mainDeckIndex : deckIndex;
    _pageView->scrollToPage(_currentIndex);
}

// Locks the arrows and touch until onPageTurned. A scroll that ends on its own page is no turn and
// must not lock anything.
void DeckSelectAtOnceBase::onScrollStart(std::int64_t target, std::int64_t previous) {
    if (target == previous) return;
    _isPageChanging = true;
    if (_pageView) _pageView->setTouchEnabled(false);
}

// Moves the deck index by direction and leaves the page number unused: with two decks the pages
// number four while the index knows only 0 and 1.
void DeckSelectAtOnceBase::onPageIndexChanged(std::int64_t, int directionCode) {
    if (!_pageIndexSeen) {
        // Not a move: the page view reports the page it was put on.
        _pageIndexSeen = true;
        return;
    }
    // Reports outside a turn are ignored, so the index must be moved before onPageTurned clears
    // the flag. The empty check also keeps the modulo below from dividing by zero.
    if (!_isPageChanging || _userDeckList.empty()) return;
    const int n = static_cast<int>(_userDeckList.size());
    const int step = directionCode == 1 ? 1 : -1;
    // Adding n keeps the value from going negative: with three decks, a step of -1 from 0 gives (0
    // - 1 + 3) % 3 = 2. Any code other than 1 counts as a step back.
    _currentIndex = (_currentIndex + step + n) % n;
    if (_callbackOnWillChangeDeck) _callbackOnWillChangeDeck(_currentIndex, step);
}

// Finishes a turn. The cells are loaded before the owner is told, so its callback can already draw
// on the deck in view. The flag is cleared after the callback, so a moveBy made from inside it is
// refused.
void DeckSelectAtOnceBase::onPageTurned() {
    if (!_isPageChanging) return;
    setCellProxy();
    if (_callbackOnChangeDeck) _callbackOnChangeDeck(_currentIndex);
    _isPageChanging = false;
    if (_pageView) _pageView->setTouchEnabled(true);
}

// Loads the cell of one proxy, or does nothing if it has one, so it can be called again on every
// turn. After a failed load the proxy stays without a cell and the next turn that reaches it tries
// again.
void DeckSelectAtOnceBase::createCell(DeckSelectAtOnceTableCellProxy* proxy, bool immediate) {
    if (!proxy || proxy->getCell()) return;
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "DeckSelectAtOnceBase: no cell from %s",
                    DeckSelectAtOnceTableCell::kLayout);
        return;
    }
    // Callbacks set before the cell existed were kept on the proxy and are handed over here. Later
    // ones go straight to the cell.
    cell->setPrinceTapCallback(proxy->_princeTapCallback);
    cell->setPrinceLongTapCallback(proxy->_princeLongTapCallback);
    cell->setMemopiTapCallback(proxy->_memopiTapCallback);
    cell->setMemopiLongTapCallback(proxy->_memopiLongTapCallback);
    proxy->addChild(cell);
    // Only neighbours get this sequence; the deck being shown is loaded without it.
    if (immediate) cell->runSequenceNamed("immediate");
    proxy->attachCell(cell);
}

// Makes sure the current deck and the one on either side have cells, so that the next turn in
// either direction meets a loaded page.
void DeckSelectAtOnceBase::setCellProxy() {
    const int n = static_cast<int>(_cellProxyList.size());
    if (n == 0) return;
    // Wraps at both ends: with four decks and index 0 the neighbours are 3 and 1. With two decks
    // both are the same deck, and the second call finds its cells present. With one deck both
    // equal the current index and are skipped.
    const int previous = (_currentIndex - 1 + n) % n;
    const int next = (_currentIndex + 1 + n) % n;
    const auto cells = [this](int index, bool immediate) {
        for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(getProxyAt(index)))
            createCell(proxy, immediate);
    };
    cells(_currentIndex, false);
    if (previous != _currentIndex) cells(previous, true);
    if (next != _currentIndex) cells(next, true);
}

// Matches by _deckNo, so it makes no difference whether the first proxy or its twin is passed in.
// Null gives an empty list, which turns a command for an unknown deck into a no-op.
std::vector<DeckSelectAtOnceTableCellProxy*>
DeckSelectAtOnceBase::proxiesOf(const DeckSelectAtOnceTableCellProxy* proxy) const {
    std::vector<DeckSelectAtOnceTableCellProxy*> out;
    if (!proxy) return out;
    for (DeckSelectAtOnceTableCellProxy* p : _cellProxyList)
        if (p->_deckNo == proxy->_deckNo) out.push_back(p);
    if (DeckSelectAtOnceTableCellProxy* twin = twinOf(proxy)) out.push_back(twin);
    return out;
}

// Null unless there are two decks, as the twin list is otherwise empty.
DeckSelectAtOnceTableCellProxy*
DeckSelectAtOnceBase::twinOf(const DeckSelectAtOnceTableCellProxy* proxy) const {
    if (!proxy) return nullptr;
    for (DeckSelectAtOnceTableCellProxy* p : _twinProxyList)
        if (p->_deckNo == proxy->_deckNo) return p;
    return nullptr;
}

// Looks in the list of first-round proxies, whose order is fixed, and not in the page view.
DeckSelectAtOnceTableCellProxy* DeckSelectAtOnceBase::getProxyAt(int deckIndex) const {
    if (deckIndex < 0 || deckIndex >= static_cast<int>(_cellProxyList.size())) return nullptr;
    return _cellProxyList[deckIndex];
}

// Searches the pages in their present order and compares the proxy's number, counted from 1, with
// the deck's number. The first page without a tagged proxy ends the search with null.
DeckSelectAtOnceTableCellProxy* DeckSelectAtOnceBase::getActiveTableCell(const TUserDeck& deck) const {
    if (!_pageView) return nullptr;
    for (engine::Layout* page : _pageView->getPages()) {
        auto* proxy =
            page ? dynamic_cast<DeckSelectAtOnceTableCellProxy*>(page->getChildByTag(kProxyTag)) : nullptr;
        if (!proxy) return nullptr;
        if (proxy->_deckNo == deck.deckNo) return proxy;
    }
    return nullptr;
}

// Turns an index into its deck and looks that up among the pages; an index out of range gives
// null.
DeckSelectAtOnceTableCellProxy* DeckSelectAtOnceBase::proxyFor(int deckIndex) const {
    if (deckIndex < 0 || deckIndex >= static_cast<int>(_userDeckList.size())) return nullptr;
    return getActiveTableCell(_userDeckList[deckIndex]);
}

// Sends one command to a deck's proxy and its twin, so that both pages of the deck stay alike.
template <class Param> void DeckSelectAtOnceBase::route(int deckIndex, const Param& param) {
    for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(proxyFor(deckIndex)))
        proxy->record(param);
}

// Same as route, for callers that hold the deck and not its index.
template <class Param> void DeckSelectAtOnceBase::routeDeck(const TUserDeck& deck, const Param& param) {
    for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(getActiveTableCell(deck)))
        proxy->record(param);
}

// Reaches the held decks only, so a call before onEnter stores nothing. A loaded cell takes the
// callback at once; otherwise the proxy keeps it until createCell passes it on.
void DeckSelectAtOnceBase::setPrinceTapCallback(PrinceCallback f) {
    const int n = std::min(maxDecks(), static_cast<int>(_userDeckList.size()));
    for (int i = 0; i < n; ++i) {
        for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(proxyFor(i))) {
            if (proxy->getCell())
                proxy->getCell()->setPrinceTapCallback(f);
            else
                proxy->_princeTapCallback = f;
        }
    }
}

void DeckSelectAtOnceBase::setPrinceLongTapCallback(PrinceCallback f) {
    const int n = std::min(maxDecks(), static_cast<int>(_userDeckList.size()));
    for (int i = 0; i < n; ++i) {
        for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(proxyFor(i))) {
            if (proxy->getCell())
                proxy->getCell()->setPrinceLongTapCallback(f);
            else
                proxy->_princeLongTapCallback = f;
        }
    }
}

// Twins are included here as well, so a tap is reported whichever of a deck's two pages is
// showing.
void DeckSelectAtOnceBase::setMemopiTapCallback(MemopiCallback f) {
    const int n = std::min(maxDecks(), static_cast<int>(_userDeckList.size()));
    for (int i = 0; i < n; ++i) {
        for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(proxyFor(i))) {
            if (proxy->getCell())
                proxy->getCell()->setMemopiTapCallback(f);
            else
                proxy->_memopiTapCallback = f;
        }
    }
}

void DeckSelectAtOnceBase::setMemopiLongTapCallback(MemopiCallback f) {
    const int n = std::min(maxDecks(), static_cast<int>(_userDeckList.size()));
    for (int i = 0; i < n; ++i) {
        for (DeckSelectAtOnceTableCellProxy* proxy : proxiesOf(proxyFor(i))) {
            if (proxy->getCell())
                proxy->getCell()->setMemopiLongTapCallback(f);
            else
                proxy->_memopiLongTapCallback = f;
        }
    }
}

// The page is chosen by the deck's number, not by _currentIndex, so a deck that is off screen can
// be redrawn too.
void DeckSelectAtOnceBase::setDispDataTuserCardAt(int slotNo, std::int64_t picked, const TUserCard& card,
                                                  const TUserDeck& deck, LoopPageView* pageView,
                                                  engine::TableView* tableView) {
    routeDeck(deck, Param_setDispDataTuserCardAt{slotNo, picked, card, deck, pageView, tableView});
}

void DeckSelectAtOnceBase::setDispDataTUserMemoryPieceAt(int slotNo, std::int64_t picked,
                                                         const TUserMemoryPiece& piece, const TUserDeck& deck,
                                                         LoopPageView* pageView,
                                                         engine::TableView* tableView) {
    routeDeck(deck, Param_setDispDataTuserMemoryPieceAt{slotNo, picked, piece, deck, pageView, tableView});
}

void DeckSelectAtOnceBase::setNodeSelectVisibleAt(int deckIndex, int slotNo, bool visible, bool isPrince) {
    route(deckIndex, Param_setNodeSelectVisible{slotNo, visible, isPrince});
}

// Addresses the deck that _currentIndex names, which during a turn is already the new one once the
// page view has reported its direction.
void DeckSelectAtOnceBase::setSlotSelectMask(int slotNo, bool visible, bool isPrince) {
    setNodeSelectVisibleAt(_currentIndex, slotNo, visible, isPrince);
}

// An index past the held decks does nothing: the loops stop at them.
void DeckSelectAtOnceBase::setNodeSelectVisibleAll(bool visible, bool isPrince) {
    // Slots count from 1. Three decks give fifteen commands; two decks give ten, each recorded on
    // both of the deck's proxies.
    for (int i = 0; i < std::min(maxDecks(), getDeckCount()); ++i)
        for (int slot = 1; slot <= 5; ++slot)
            setNodeSelectVisibleAt(i, slot, visible, isPrince);
}

void DeckSelectAtOnceBase::resetDeckViewAt(int deckIndex) {
    route(deckIndex, Param_resetDeckView{});
}

void DeckSelectAtOnceBase::resetDeckView() {
    for (int i = 0; i < std::min(maxDecks(), getDeckCount()); ++i)
        resetDeckViewAt(i);
}

void DeckSelectAtOnceBase::recalcTotalStatus(const DeckTotalStatus& current, const DeckTotalStatus& reference,
                                             int deckIndex) {
    route(deckIndex, Param_recalcTotalStatus{current, reference});
}

void DeckSelectAtOnceBase::changeView(int deckIndex, bool isPrince) {
    route(deckIndex, Param_changeView{isPrince});
}

// The flag is kept on the first proxy alone; the twin's is neither read nor written here. An index
// out of range reads as false.
bool DeckSelectAtOnceBase::isGeneratingCell(int deckIndex) const {
    const DeckSelectAtOnceTableCellProxy* proxy = getProxyAt(deckIndex);
    return proxy && proxy->_isGeneratingCell;
}

void DeckSelectAtOnceBase::setGeneratingCell(int deckIndex, bool flag) {
    if (DeckSelectAtOnceTableCellProxy* proxy = getProxyAt(deckIndex)) proxy->_isGeneratingCell = flag;
}
