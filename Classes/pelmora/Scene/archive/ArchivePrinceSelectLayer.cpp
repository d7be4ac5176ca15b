/*
 * Shows the archive's three lists, princes, stills and memopis, as tabs with paged views, filters,
 * a sort order and ways into the details. onEnter asks for the card release list, and the lists
 * and views are built only when its reply reaches eventConnectionEnd. From there data runs from
 * the filtered list through orderChange, which sorts it and cuts it into pages, to fillPage, which
 * loads a page's part when that page or a neighbour is needed. The tab, page, order and filters
 * are static, so a newly built screen carries on where the last one stopped. Leaving goes through
 * leave(), which locks the screen and runs the change once the caption has ended.
 */
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/logic/ArchiveSearchLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

namespace {

constexpr const char* kPrincePageLayout = "ccbi/parts/archive/top/ArchivePrinceSelectPage";
constexpr const char* kStillPageLayout = "ccbi/parts/prince/gallery/PrinceGallerySelectPage";
constexpr const char* kMemopiPageLayout = "ccbi/parts/prince/gallery/MemopiGallerySelectPage";
// Sizes of the slices made by cut(): 45 princes give pages of 20, 20 and 5.
constexpr int kPrincesPerPage = 20;
constexpr int kStillsPerPage = 25;
constexpr int kMemopisPerPage = 25;

} // namespace

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Splits the rows into pages in their given order; the last page takes what remains. 60 rows at 25
// give 0-24, 25-49 and 50-59. An empty list gives no pages at all, which setPageText reads as "not
// found". perPage must be above zero, or the loop would not advance.
template <class Row> std::vector<std::vector<Row>> cut(const std::vector<Row>& rows, std::size_t perPage) {
    std::vector<std::vector<Row>> pages;
    for (std::size_t at = 0; at < rows.size(); at += perPage)
        pages.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(at),
                           rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), at + perPage)));
    return pages;
}

// Stable in both directions: equal keys keep the list's order either way.
template <class Row, class Key> void sortBy(std::vector<Row>& rows, bool descending, Key key) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return descending ? key(b) < key(a) : key(a) < key(b);
    });
}

struct ViewTexts {
    const char* notFound;
    const char* name;
};
// The views count from 1, hence the index view - 1. The starting state 0 has no entry; the
// constructor turns it into PRINCE before any text is asked for.
const ViewTexts& textsOf(ArchivePrinceSelectLayer::ViewState view) {
    static const ViewTexts kTexts[] = {{"00326", "00333"}, {"00327", "00330"}, {"00328", "00329"}};
    return kTexts[view - 1];
}

// Searches depth first below the node and returns the first match. The node itself is not tested,
// and null means nothing below it has the name.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}
} // namespace

// 0 stands for "no tab chosen yet" and lets the constructor tell a first visit from a return.
ArchivePrinceSelectLayer::ViewState ArchivePrinceSelectLayer::s_currentState =
    static_cast<ArchivePrinceSelectLayer::ViewState>(0);
// Page of the current tab only, counted from 0. The other tabs' pages are remembered by their own
// page views and are read back on a tab change.
long ArchivePrinceSelectLayer::_pageIndex = 0;
std::map<ArchivePrinceSelectLayer::ViewState, ArchivePrinceSelectLayer::OrderState>
    ArchivePrinceSelectLayer::s_orderStates = {{PRINCE, ASCENDING}, {STILL, ASCENDING}, {MEMOPI, ASCENDING}};
ArchiveSearchParameter ArchivePrinceSelectLayer::s_princeSearchParameter;
ArchiveStillSearchParameter ArchivePrinceSelectLayer::s_stillSearchParameter;
ArchiveMemopiSearchParameter ArchivePrinceSelectLayer::s_memopiSearchParameter;

// Puts the static state back to its starting values, since it would otherwise pass from one screen
// object to the next.
void ArchivePrinceSelectLayer::resetForTests() {
    s_currentState = static_cast<ViewState>(0);
    _pageIndex = 0;
    s_orderStates = {{PRINCE, ASCENDING}, {STILL, ASCENDING}, {MEMOPI, ASCENDING}};
    s_princeSearchParameter = ArchiveSearchParameter();
    s_stillSearchParameter = ArchiveStillSearchParameter();
    s_memopiSearchParameter = ArchiveMemopiSearchParameter();
}

ArchivePrinceSelectLayer* ArchivePrinceSelectLayer::create() {
    return engine::createAutoreleased<ArchivePrinceSelectLayer>();
}

ArchivePrinceSelectLayer::ArchivePrinceSelectLayer() {
    if (s_currentState == 0) s_currentState = PRINCE;
}

ArchivePrinceSelectLayer::~ArchivePrinceSelectLayer() {
    // A late reply reaches nobody; a newer screen that listens keeps its reply.
    ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    if (release->getDelegate() == this) release->setDelegate(nullptr);
    for (ImprovedPageView* view : {_princePageView, _stillPageView, _memopiPageView})
        if (view) view->removeAllPages();
}

bool ArchivePrinceSelectLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ArchivePrinceSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    // The search handler is listed with and without the colon, so either spelling in a layout
    // finds it.
    static constexpr handlertable::Button<ArchivePrinceSelectLayer> kButtons[] = {
        {"btnEvent:", &ArchivePrinceSelectLayer::btnEvent},
        {"onClickedSearch", &ArchivePrinceSelectLayer::onClickedSearch},
        {"onClickedSearch:", &ArchivePrinceSelectLayer::onClickedSearch},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// A missing page view counts as busy, so the paging and order buttons do nothing until the release
// list's reply has built the views.
bool ArchivePrinceSelectLayer::isBusy() const {
    ImprovedPageView* view = getPageView();
    return getIsMovePage() || !view || view->isMovingPage();
}

// The tabs and the way back wait only for a leave or a page on its way: a missing page view
// (before the release list's reply, or a layout without its area) keeps nobody here.
bool ArchivePrinceSelectLayer::isHeld() const {
    ImprovedPageView* view = getPageView();
    return getIsMovePage() || (view && view->isMovingPage());
}

// ---- entering

void ArchivePrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The menu and the status bar learn from false that the screen is already leaving. With true
    // the change is handed to leave() and runs after the caption.
    auto navigate = [this](PelmoraSceneType type) {
        if (getIsMovePage()) return false;
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    // Covers the screen until eventConnectionEnd has built the lists and takes it away.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0.f, 0.f);
    // The stored filters are read before the request, as the reply builds the lists with them. The
    // delegate is likewise set before the request, so that the reply finds this screen.
    loadSearchParam();
    ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    release->setDelegate(this);
    release->request();
    playBGM();
    if (auto* background = dynamic_cast<PartsBase*>(getObject("memoryBG")))
        background->convertTileNode("tile_sprite", "tile_area_node");

    if (_sceneParameter && _sceneParameter->value != 0) {
        // A banner's argument outside 1-3 would index past the three views' arrays.
        const auto view = static_cast<ViewState>(std::clamp(_sceneParameter->value, 1, 3));
        // The remembered page belongs to the former tab and would mean nothing in another list.
        // Opening the same tab again keeps it.
        if (view != s_currentState) _pageIndex = 0;
        s_currentState = view;
    }
    auto* tab = getObjectAs<MemopiTab>("memopiTab");
    if (tab) {
        if (s_currentState == PRINCE) tab->setPrinceTabDeactive();
        if (s_currentState == STILL) tab->setStillTabDeactive();
        if (s_currentState == MEMOPI) tab->setMemopiTabDeactive();
    }
    if (s_currentState != PRINCE) setText("txtViewName", text(textsOf(s_currentState).name));
    if (tab) {
        // Makes the handler for one tab. The state is switched first, because getCurrentPageIndex,
        // setupPage, scroll and the text methods all work on the current view. The page and its
        // two neighbours are filled before the view is shown; a neighbour outside the list is
        // ignored by fillPage.
        auto tabTo = [this](ViewState view) {
            return [this, view](engine::ControlButton*) {
                if (isHeld()) return;
                setIsMovePage(true);
                playSE("11001");
                setCurrentViewState(view);
                _pageIndex = getCurrentPageIndex(); // each view keeps its own page
                setupPage(_pageIndex);
                setupPage(_pageIndex + 1);
                setupPage(_pageIndex - 1);
                changeVisible();
                scroll(static_cast<unsigned>(_pageIndex));
                changeArrowButtonVisible();
                updatePageNavigation();
                setPageText();
                setIsMovePage(false);
            };
        };
        tab->callbackOnPrinceTab = tabTo(PRINCE);
        tab->callbackOnStillTab = tabTo(STILL);
        tab->callbackOnMemopiTab = tabTo(MEMOPI);
    }
    auto* left2 = getObjectAs<SwipeLeft>("ccb_left2");
    auto* left3 = getObjectAs<SwipeLeft>("ccb_left3");
    if (left2 && left3) left2->callback = left3->callback = [this](SwipeLeft*) { goToPage(0, true); };
    auto* right2 = getObjectAs<SwipeRight>("ccb_right2");
    auto* right3 = getObjectAs<SwipeRight>("ccb_right3");
    // The page count is read at the tap, since there are no lists yet when the callback is set.
    // With no pages the target is -1, which goToPage refuses.
    if (right2 && right3)
        right2->callback = right3->callback = [this](SwipeLeft*) { goToPage(getPageCount() - 1, true); };
}

// Copies the saved filter settings into the static parameters, so edits in a search popup last
// only because its OK also saves them to the options.
void ArchivePrinceSelectLayer::loadSearchParam() {
    const PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    s_princeSearchParameter.loadArchiveSetting(options);
    s_stillSearchParameter.onlyHave = options->getArchiveViewStillOnlyHaveFlg();
    s_stillSearchParameter.princeNameCondition =
        CardSelectLogic::findSelectedPrinceNameCondition(options->getArchiveStillPrinceSetting(), nullptr);
    s_memopiSearchParameter.loadArchiveSetting(options);
}

void ArchivePrinceSelectLayer::setupCaption() {
    setCaption(SCENE_ARCHIVE_PRINCE_SELECT, true, this);
}

void ArchivePrinceSelectLayer::playBGM() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ArchivePrinceSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies to other requests are ignored; only the release list starts the build.
    if (apiPath != ConfigCardReleaseInfo::RequestTag) return;
    setupCaption();
    // The order matters: the lists must exist before the views are cut from them, and the arrows
    // and page number need the finished views. The cover goes and the caption comes in last, when
    // everything beneath is in place.
    setupPageInfo();
    setupPageViewAll();
    setupArrowButton();
    updatePageNavigation();
    hideLoadingLayer(0.f, 0.f);
    showCaption();
}

// ---- lists, views and pages

void ArchivePrinceSelectLayer::setupPageInfo() {
    setupPageInfoPrince();
    setupPageInfoStill();
    setupPageInfoMemopi();
}

// Combines the prince filter with the release check. Without release info every card counts as
// released.
bool ArchivePrinceSelectLayer::isDisplayableMCard(const MCard& card,
                                                  ConfigCardReleaseInfo* releaseInfo) const {
    return ArchiveSearchLogic::isDisplayableMCard(
        card, s_princeSearchParameter,
        [releaseInfo](std::int64_t id) { return !releaseInfo || releaseInfo->isReleased(id); });
}

void ArchivePrinceSelectLayer::setupOwnCardCount(long accountId, ConfigCardReleaseInfo* releaseInfo) {
    // Counted with the same test that setupCardList uses, so the two numbers of "owned/listed"
    // speak of the same set of cards.
    _princeOwnCount = ArchiveSearchLogic::princeOwnCount(
        accountId, [this, releaseInfo](const MCard& card) { return isDisplayableMCard(card, releaseInfo); });
}

void ArchivePrinceSelectLayer::setupCardList(long, ConfigCardReleaseInfo* releaseInfo) {
    _cardList = ArchiveSearchLogic::princeCards(
        [this, releaseInfo](const MCard& card) { return isDisplayableMCard(card, releaseInfo); });
}

void ArchivePrinceSelectLayer::setupPageInfoPrince() {
    ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    const long accountId = PlatformUtils::getAccountId<long>();
    setupOwnCardCount(accountId, release);
    setupCardList(accountId, release);
}

bool ArchivePrinceSelectLayer::isStillFilteredByCharacter() const {
    return ArchiveSearchLogic::isStillFilteredByCharacter(s_stillSearchParameter);
}

std::vector<std::int64_t> ArchivePrinceSelectLayer::getStillFilterTargetCardList() const {
    return ArchiveSearchLogic::getStillFilterTargetCardList(s_stillSearchParameter);
}

// Fetches the filtered stills and the owned count for the synced time. The pages still hold the
// previous list until setupPageView sorts and cuts the new one, so the two belong together.
void ArchivePrinceSelectLayer::setupPageInfoStill() {
    auto stills = ArchiveSearchLogic::stillList(PlatformUtils::getAccountId<long>(), s_stillSearchParameter,
                                                TimeSyncLogic::getInstance()->getSyncedUnixTime());
    _stillList = std::move(stills.entries);
    _stillOwnCount = stills.ownCount;
}

void ArchivePrinceSelectLayer::setupPageInfoMemopi() {
    auto pieces =
        ArchiveSearchLogic::memopiList(PlatformUtils::getAccountId<long>(), s_memopiSearchParameter);
    _memopiList = std::move(pieces.entries);
    _memopiOwnCount = pieces.ownCount;
}

void ArchivePrinceSelectLayer::orderChange(ViewState view) {
    // Each view sorts by its own order: sorting every view by the current one's would list the
    // other views against the order their arrows show once the player switches tabs.
    const bool descending = s_orderStates[view] == DESCENDING;
    if (view == PRINCE) {
        // The return type is spelled out so that the key is a reference; otherwise each comparison
        // in the sort would copy two strings.
        sortBy(_cardList, descending, [](const MCard* c) -> const std::string& { return c->kanaName; });
        _princeListCount = static_cast<int>(_cardList.size());
        // A prince page is given card ids, whereas the still and memopi pages take the list's own
        // entries, so the ids are gathered in sorted order before cutting.
        std::vector<long> ids;
        for (const MCard* c : _cardList)
            ids.push_back(static_cast<long>(c->cardId));
        _princePages = cut(ids, kPrincesPerPage);
    } else if (view == STILL) {
        sortBy(_stillList, descending, [](const MStill* s) { return s->seqNo; });
        _stillListCount = static_cast<int>(_stillList.size());
        _stillPages = cut(_stillList, kStillsPerPage);
    } else {
        // Equal book numbers go by id, in the same direction.
        sortBy(_memopiList, descending,
               [](const MMemoryPiece* p) { return std::make_pair(p->bookNo, p->memoryPieceId); });
        _memopiListCount = static_cast<int>(_memopiList.size());
        _memopiPages = cut(_memopiList, kMemopisPerPage);
    }
}

void ArchivePrinceSelectLayer::orderChangePrince() {
    orderChange(PRINCE);
}
void ArchivePrinceSelectLayer::orderChangeStill() {
    orderChange(STILL);
}
void ArchivePrinceSelectLayer::orderChangeMemopi() {
    orderChange(MEMOPI);
}

int ArchivePrinceSelectLayer::getOwnCount(ViewState view) const {
    return view == PRINCE   ? _princeOwnCount
           : view == STILL  ? _stillOwnCount
           : view == MEMOPI ? _memopiOwnCount
                            : 0;
}

int ArchivePrinceSelectLayer::getListCount(ViewState view) const {
    return view == PRINCE   ? _princeListCount
           : view == STILL  ? _stillListCount
           : view == MEMOPI ? _memopiListCount
                            : 0;
}

// Null both for a state outside the three tabs and for a view that has not been built yet, so
// callers test the result.
ImprovedPageView* ArchivePrinceSelectLayer::pageViewOf(ViewState view) const {
    switch (view) {
    case PRINCE:
        return _princePageView;
    case STILL:
        return _stillPageView;
    case MEMOPI:
        return _memopiPageView;
    }
    return nullptr;
}

// Returns the member itself by reference, which lets setupPageView replace the stored pointer
// whichever tab it builds.
ImprovedPageView*& ArchivePrinceSelectLayer::pageViewSlot(ViewState view) {
    return view == STILL ? _stillPageView : view == MEMOPI ? _memopiPageView : _princePageView;
}

// Counts the pages cut by orderChange, not those in the widget, so it is right only after
// orderChange has run for that tab.
int ArchivePrinceSelectLayer::pageCountOf(ViewState view) const {
    switch (view) {
    case PRINCE:
        return static_cast<int>(_princePages.size());
    case STILL:
        return static_cast<int>(_stillPages.size());
    case MEMOPI:
        return static_cast<int>(_memopiPages.size());
    }
    return 0;
}

// The three views lie in the same area, so changeVisible must follow to leave just the current one
// showing. The scroll comes last, when the pages it goes to exist and setupPageView has brought
// _pageIndex into range.
void ArchivePrinceSelectLayer::setupPageViewAll() {
    setupPageViewPrince();
    setupPageViewStill();
    setupPageViewMemopi();
    changeVisible();
    scroll(static_cast<unsigned>(std::max(0L, _pageIndex)));
}

// Builds a tab's page view from its list, on the reply and again after each confirmed search. The
// old view is taken out and its pointer replaced.
void ArchivePrinceSelectLayer::setupPageView(ViewState view) {
    engine::Node* area = getObject("_viewArea");
    engine::Node* top = getObject("_nodeTop");
    if (!area || !top) {
        engine::log(engine::LogLevel::Error,
                    "ArchivePrinceSelectLayer: the layout lacks _viewArea or _nodeTop");
        return;
    }
    // The height is what lies between the area's bottom and the lower edge of the top bar: with
    // the bar at 1000 and 100 high and the area at 200, 1000 - 100 - 200 leaves 700.
    const engine::Size size(area->getContentSize().width,
                            top->getPositionY() - top->getContentSize().height - area->getPositionY());
    ImprovedPageView*& slot = pageViewSlot(view);
    // On a rebuild the former view would otherwise stay in the area beneath the new one.
    if (ImprovedPageView* old = slot) {
        old->removeAllPages();
        old->removeFromParent();
    }
    auto* pageView = ImprovedPageView::create();
    slot = pageView;
    pageView->setTouchEnabled(true);
    pageView->setContentSize(size);
    pageView->pageChangedCallback = createPageWillChangeCallback();
    pageView->pageChangeStartCallback = createOnPageChangeCallback();
    // Sorting and cutting come before the loop below, which adds as many holders as there are cut
    // pages.
    if (view == PRINCE) orderChangePrince();
    if (view == STILL) orderChangeStill();
    if (view == MEMOPI) orderChangeMemopi();
    // Each page gets an empty holder at once, so the view knows its full length and pages can be
    // addressed by number. The contents follow only for the page shown and its neighbours, which
    // keeps few parts loaded.
    for (int i = 0; i < pageCountOf(view); ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        pageView->addPage(page);
    }
    area->addChild(pageView);
    // A page remembered past the end of a list that has shrunk goes to its last page.
    if (view == s_currentState) _pageIndex = std::clamp(_pageIndex, 0L, std::max(0L, pageCountOf(view) - 1L));
    // For the tab in front, a remembered page 6 in a list now 3 pages long has become 2. A tab in
    // the background starts at page 0, where its new view stands; the -1 this yields as a
    // neighbour is skipped by fillPage.
    const long p = view == s_currentState ? _pageIndex : 0;
    for (long page : {p, p + 1, p - 1}) {
        if (view == PRINCE) setupPagePrince(page);
        if (view == STILL) setupPageStill(page);
        if (view == MEMOPI) setupPageMemopi(page);
    }
    setPageText();
}

void ArchivePrinceSelectLayer::setupPageViewPrince() {
    setupPageView(PRINCE);
}
void ArchivePrinceSelectLayer::setupPageViewStill() {
    setupPageView(STILL);
}
void ArchivePrinceSelectLayer::setupPageViewMemopi() {
    setupPageView(MEMOPI);
}

// Keeps a window of loaded pages around the one shown. The lowest bit of the code gives the
// direction: for page 5 with the bit set, 6 is filled and 3 emptied, leaving 4 to 6; without it, 4
// is filled and 7 emptied. Numbers outside the list are ignored by fillPage and dropPage.
ArchivePrinceSelectLayer::PageWillChangeCallback ArchivePrinceSelectLayer::createPageWillChangeCallback() {
    return [this](std::int64_t page, int code) {
        if ((code & 1) != 0) {
            setupPage(page + 1);
            releasePage(page - 2);
        } else {
            setupPage(page - 1);
            releasePage(page + 2);
        }
    };
}

ArchivePrinceSelectLayer::PageChangeCallback ArchivePrinceSelectLayer::createOnPageChangeCallback() {
    return [this](std::int64_t page, std::int64_t) {
        // A report of the page already noted changes nothing; any other page updates the index,
        // the arrows and the page number.
        if (page == _pageIndex) return;
        _pageIndex = static_cast<long>(page);
        changeArrowButtonVisible();
        updatePageNavigation();
    };
}

// Fills one page, or refreshes it if its part is already there. A refresh only hands over the
// entries again, which is how a new sort order reaches pages on display; the click callback and
// addChild belong to a new part alone, or the part would be added twice.
void ArchivePrinceSelectLayer::fillPage(ViewState view, long page) {
    ImprovedPageView* pageView = pageViewOf(view);
    // Callers pass a page's neighbours without checking them, so -1 and the page after the last
    // are expected here and do nothing.
    if (!pageView || page < 0 || page >= pageCountOf(view)) return;
    engine::Layout* holder = pageView->getPage(page);
    if (!holder) return;
    // The page's part, found by its tag, or loaded and placed at the page's top centre (added
    // once filled); null (logged) when its layout cannot be read. `made`: a new part.
    auto partOf = [&](auto* typed, const char* layout, bool& made) -> decltype(typed) {
        using Part = std::remove_pointer_t<decltype(typed)>;
        made = false;
        if (auto* shown = dynamic_cast<Part*>(holder->getChildByTag(static_cast<int>(page)))) return shown;
        auto* part = dynamic_cast<Part*>(PartsBase::loadUI(layout));
        if (!part) {
            engine::log(engine::LogLevel::Error, "ArchivePrinceSelectLayer: %s cannot be read", layout);
            return nullptr;
        }
        // The tag is what finds this part again on the next call; without it each refresh would
        // load another part on top.
        part->setTag(static_cast<int>(page));
        const engine::Size size = pageView->getContentSize();
        part->setPosition(engine::Vec2(size.width / 2, size.height));
        made = true;
        return part;
    };
    const auto index = static_cast<std::size_t>(page);
    bool made = false;
    if (view == STILL) {
        // The typed null pointer only tells the lambda which class to look for or load; it is
        // never dereferenced.
        auto* part = partOf(static_cast<PrinceGallerySelectPage*>(nullptr), kStillPageLayout, made);
        if (!part) return;
        part->setStillInfo(_stillPages[index]);
        if (!made) return;
        part->setCallbackOnClicked([this](PrinceGalleryItem* item) { onClickedStill(item); });
        holder->addChild(part);
    } else if (view == MEMOPI) {
        auto* part = partOf(static_cast<MemopiGallerySelectPage*>(nullptr), kMemopiPageLayout, made);
        if (!part) return;
        if (made) part->setParentPageView(pageView);
        part->setMemoryPieceInfo(_memopiPages[index]);
        if (!made) return;
        part->setCallBackOnClick([this](MemopiThumbnailViewItem* item) { onClickedMemopi(item); });
        holder->addChild(part);
    } else {
        auto* part = partOf(static_cast<ArchivePrinceSelectPage*>(nullptr), kPrincePageLayout, made);
        if (!part) return;
        part->setCardInfo(_princePages[index]);
        if (!made) return;
        part->setCallbackOnClicked([this](long cardId) { onClickedPrince(cardId); });
        holder->addChild(part);
    }
}

void ArchivePrinceSelectLayer::setupPagePrince(long page) {
    fillPage(PRINCE, page);
}
void ArchivePrinceSelectLayer::setupPageStill(long page) {
    fillPage(STILL, page);
}
void ArchivePrinceSelectLayer::setupPageMemopi(long page) {
    fillPage(MEMOPI, page);
}

// Works on the current tab only, so a tab change has to set the state before calling it.
void ArchivePrinceSelectLayer::setupPage(long page) {
    switch (s_currentState) {
    case PRINCE:
        setupPagePrince(page);
        break;
    case STILL:
        setupPageStill(page);
        break;
    case MEMOPI:
        setupPageMemopi(page);
        break;
    }
}

// Empties the holder but leaves it in the view, so the page count and numbering stay. With the
// tagged part gone, the next fillPage loads a new one.
void ArchivePrinceSelectLayer::dropPage(ViewState view, long page) {
    ImprovedPageView* pageView = pageViewOf(view);
    if (pageView && page >= 0 && page < pageCountOf(view))
        if (engine::Layout* holder = pageView->getPage(page)) holder->removeAllChildren();
}

void ArchivePrinceSelectLayer::releasePagePrince(long page) {
    dropPage(PRINCE, page);
}
void ArchivePrinceSelectLayer::releasePageStill(long page) {
    dropPage(STILL, page);
}
void ArchivePrinceSelectLayer::releasePageMemopi(long page) {
    dropPage(MEMOPI, page);
}

void ArchivePrinceSelectLayer::releasePage(long page) {
    switch (s_currentState) {
    case PRINCE:
        releasePagePrince(page);
        break;
    case STILL:
        releasePageStill(page);
        break;
    case MEMOPI:
        releasePageMemopi(page);
        break;
    }
    // Comes after the page has been emptied, as textures its part was still using would not count
    // as unused before.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Asks the view itself rather than _pageIndex; without a view the answer is 0.
long ArchivePrinceSelectLayer::getCurrentPageIndex() const {
    ImprovedPageView* view = getPageView();
    return view ? static_cast<long>(view->getCurPageIndex()) : 0;
}

void ArchivePrinceSelectLayer::scroll(unsigned page) {
    if (ImprovedPageView* view = getPageView()) view->scrollToPage(page);
}

void ArchivePrinceSelectLayer::changeVisible() {
    for (ViewState view : {PRINCE, STILL, MEMOPI})
        if (ImprovedPageView* pageView = pageViewOf(view)) pageView->setVisible(view == s_currentState);
}

void ArchivePrinceSelectLayer::setCurrentViewState(ViewState view) {
    s_currentState = view;
    // Written back so that onEnter, which reads this value, returns to the tab the player last
    // chose and not to the one the screen was first opened with.
    if (_sceneParameter) _sceneParameter->value = view;
}

// ---- navigation

void ArchivePrinceSelectLayer::changeArrowButtonVisible() {
    // Pages count from 0: with 3 pages, page 0 hides the left group and page 2 the right one,
    // since 2 + 1 is not below 3. An empty list hides both.
    const long current = getCurrentPageIndex();
    const int pages = getPageCount();
    for (const char* name : {"_leftButton", "ccb_left2", "ccb_left3"})
        setNodeVisible(name, current > 0);
    for (const char* name : {"_rightButton", "ccb_right2", "ccb_right3"})
        setNodeVisible(name, current + 1 < pages);
}

void ArchivePrinceSelectLayer::setupArrowButton() {
    // Makes the handler of one arrow, with the target worked out at the tap from the view's page.
    // It does not compare the target with the page count; hiding the arrow at either end does
    // that, so changeArrowButtonVisible has to run after each move.
    auto step = [this](long delta) {
        return [this, delta](SwipeLeft*) {
            const long target = getCurrentPageIndex() + delta;
            if (_pageIndex == target || isBusy()) return;
            _pageIndex = target;
            scroll(static_cast<unsigned>(target));
            setupPage(target);
            changeArrowButtonVisible();
            updatePageNavigation();
        };
    };
    if (auto* left = getObjectAs<SwipeLeft>("_leftButton")) left->callback = step(-1);
    if (auto* right = getObjectAs<SwipeLeft>("_rightButton")) right->callback = step(1);
    changeArrowButtonVisible();
}

void ArchivePrinceSelectLayer::goToPage(long target, bool) {
    // Refuses the page already noted, a negative target from an empty list, and any jump while a
    // page is moving.
    if (_pageIndex == target || target < 0 || isBusy()) return;
    // Towards the first page the neighbour is the next one; towards the last, the one before.
    const long neighbour = target == 0 ? 1 : target - 1;
    // Of six pages, the jump to the last fills 5 and 4 and empties 3; the jump to the first fills
    // 0 and 1 and empties 2. A neighbour that does not exist is ignored.
    const long dropped = target == 0 ? 2 : target - 2;
    _pageIndex = target;
    setupPage(target);
    setupPage(neighbour);
    releasePage(dropped);
    scroll(static_cast<unsigned>(target));
    changeArrowButtonVisible();
    updatePageNavigation();
    playSE("11001");
}

// Brings the order arrows and the page number in line with the current tab, and sets _pageIndex
// from the view, so a value set earlier by a caller gives way to what the view reports.
void ArchivePrinceSelectLayer::updatePageNavigation() {
    const OrderState order = s_orderStates[s_currentState];
    setNodeVisible("orderArrowUp", order == ASCENDING);
    setNodeVisible("orderArrowDown", order == DESCENDING);
    _pageIndex = getCurrentPageIndex();
    const int pages = getPageCount();
    // Shown counting from 1, and never with a total of 0: an empty list reads "1/1". The page
    // chooser is enabled only from two pages up.
    setText("txtMove", PelmoraFormat::format("%ld/%d", _pageIndex + 1, std::max(pages, 1)));
    setBtnEnable("btnMove", pages > 1);
}

void ArchivePrinceSelectLayer::setPageText() {
    const ViewState view = s_currentState;
    setNodeVisible("txtNotFound", pageCountOf(view) == 0);
    // True when the tab's filter is at its defaults; the search button changes its text and
    // picture otherwise, so the player can see that the list is narrowed.
    const bool plain = view == PRINCE  ? s_princeSearchParameter.isDefault()
                       : view == STILL ? s_stillSearchParameter.isDefault()
                                       : s_memopiSearchParameter.isDefault();
    setText("txtSearch", text(plain ? "00331" : "00332"));
    setBtnimg("btn_serch", plain ? "images/ui/btn_00031.png" : "images/ui/btn_00253.png");
    const ViewTexts& texts = textsOf(view);
    setText("txtNotFound", text(texts.notFound));
    setText("txtViewName", text(texts.name));
    // Owned entries first, then listed ones. The second number is set by orderChange, so a new
    // list has to go through it before this text is right.
    setText("txtNum", PelmoraFormat::format("%d/%d", getOwnCount(view), getListCount(view)));
}

// ---- buttons

void ArchivePrinceSelectLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // The order and page-chooser buttons share this handler and are told apart by node name. Only
    // a finger lifted inside the button counts, and other names do nothing.
    if (!button || event != PartsBase::kTouchUpInside || isBusy()) return;
    const std::string& name = button->getName();
    if (name == "btnOrder") {
        playSE("11001");
        onClickedOrder();
    } else if (name == "btnMove") {
        playSE("11001");
        PrinceGalleryPagePopup* popup = PrinceGalleryPagePopup::createFromFile();
        if (!popup) return;
        popup->setName("prince-gallery-page-popup");
        // The page shown when the chooser opens, kept because _pageIndex already holds the new
        // page by the time the old one may be emptied.
        const long opened = _pageIndex;
        popup->setCallbackOnClick([this, opened](int page) {
            playSE("11001");
            _pageIndex = page;
            setupPage(page);
            setupPage(page - 1);
            setupPage(page + 1);
            // From page 4 to 5 the old page is a neighbour and must stay filled; from 4 to 9 it is
            // no longer needed and is emptied.
            if (std::abs(opened - page) > 1) releasePage(opened);
            setText("txtMove", PelmoraFormat::format("%d/%d", page + 1, getPageCount()));
            scroll(static_cast<unsigned>(page));
            changeArrowButtonVisible();
            updatePageNavigation();
        });
        popup->setDispData(getPageCount());
        (getParent() ? getParent() : this)->addChild(popup);
    }
}

void ArchivePrinceSelectLayer::onClickedOrder() {
    // Locked while the lists and pages are replaced, and freed at the end of this same call.
    setIsMovePage(true);
    // A reference into the map, so the flip is stored for this tab; orderChange reads it from
    // there and therefore has to come afterwards.
    OrderState& order = s_orderStates[s_currentState];
    order = order == ASCENDING ? DESCENDING : ASCENDING;
    orderChange(s_currentState);
    // The page shown stays; its prepared neighbours take their new entries.
    setupPage(_pageIndex);
    setupPage(_pageIndex + 1);
    setupPage(_pageIndex - 1);
    setPageText();
    updatePageNavigation();
    setIsMovePage(false);
}

void ArchivePrinceSelectLayer::onClickedSearch(engine::Ref*, unsigned int) {
    // Tests only the lock and not isBusy(), so the search can also be opened while a page is still
    // moving.
    if (getIsMovePage()) return;
    playSE("11001");
    if (s_currentState == PRINCE)
        showPrinceSearchPopup();
    else if (s_currentState == STILL)
        showStillSearchPopup();
    else
        showMemopiSearchPopup();
}

void ArchivePrinceSelectLayer::showPrinceSearchPopup() {
    showSearchPopup(PrinceArchiveSearchPopup::createFromFile(), s_princeSearchParameter, PRINCE);
}
void ArchivePrinceSelectLayer::showStillSearchPopup() {
    showSearchPopup(StillArchiveSearchPopup::createFromFile(), s_stillSearchParameter, STILL);
}
void ArchivePrinceSelectLayer::showMemopiSearchPopup() {
    showSearchPopup(MemopiArchiveSearchPopup::createFromFile(), s_memopiSearchParameter, MEMOPI);
}

// The OK copies the edited conditions back, keeps them and rebuilds the view from its first page.
template <class Popup, class Parameter>
void ArchivePrinceSelectLayer::showSearchPopup(Popup* popup, Parameter& parameter, ViewState view) {
    // A popup whose layout could not be loaded is not shown, and the list stays as it is.
    if (!popup) return;
    // keyBackClicked finds the popup again by this name.
    popup->setName(kSearchPopupName);
    popup->setDispData(parameter);
    // The filter is captured by reference: it is one of the static parameters, so it outlives both
    // the popup and this screen.
    popup->setCallbackOnOK([this, &parameter, view](Popup* p) {
        // Locks the popup itself first, so a second tap on OK does not start another rebuild.
        p->setIsMovePage(true);
        parameter = p->getSearchParameter();
        parameter.saveArchiveSetting(PelmoraOptionManager::getInstance());
        // Set before the rebuild, because setupPageView fills the page found here and its
        // neighbours; the old page number means nothing in a newly filtered list.
        _pageIndex = 0;
        if (view == PRINCE) {
            setupPageInfoPrince();
            setupPageViewPrince();
        } else if (view == STILL) {
            setupPageInfoStill();
            setupPageViewStill();
        } else {
            setupPageInfoMemopi();
            setupPageViewMemopi();
        }
        // setupPageView renews the counts and the filter text but not the arrows or the page
        // number, which depend on the new number of pages.
        changeArrowButtonVisible();
        updatePageNavigation();
    });
    (getParent() ? getParent() : this)->addChild(popup);
}

void ArchivePrinceSelectLayer::onClickedPrince(long cardId) {
    if (getIsMovePage()) return;
    leave([this, cardId] {
        // The detail screen is opened without a scene parameter and reads this singleton, so it
        // must be set before the change.
        ArchivePrinceDetailParameter::getInstance()->setParameter(ArchiveType::Card, cardId);
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
        sendRegisterActionHistory("SELECT_PRINCE",
                                  PelmoraFormat::format("%lld", static_cast<long long>(cardId)));
    });
}

void ArchivePrinceSelectLayer::onClickedStill(PrinceGalleryItem* item) {
    if (getIsMovePage() || !item) return;
    PrinceGalleryDetailLayerParameter parameter;
    parameter.stillId = item->getMStill().stillId;
    // Hands over the whole filtered list and not just the visible page. orderChange sorts
    // _stillList in place, so the ids go along in the order the player sees.
    for (const MStill* still : _stillList)
        parameter.stillIds.push_back(still->stillId);
    leave([parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_GALLERY_DETAIL, parameter);
    });
}

void ArchivePrinceSelectLayer::onClickedMemopi(MemopiThumbnailViewItem* item) {
    if (getIsMovePage() || !item) return;
    // The id is read now, as the action runs only after the caption has gone and should not depend
    // on the tapped item.
    const std::int64_t id = item->getStatus().memoryPieceId;
    leave([id] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByMemoryPiece(
                                     id, false, !MemopiLogic::hasPiece(static_cast<long>(id)))));
    });
}

// ---- leaving

void ArchivePrinceSelectLayer::leave(std::function<void()> action) {
    setIsMovePage(true);
    _captionEndAction = std::move(action);
    // The caption comes with the release list's reply. Without it (the request refused) no
    // caption would end and the lock would hold the player here for good: the action runs on.
    if (!caption && !captionlessDelegate) {
        // Scheduled and not called directly, so the action does not run inside the handler that
        // asked to leave.
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.f,
                     "ArchivePrinceSelectLayer.leaveWithoutCaption");
        return;
    }
    hideCaption();
}

void ArchivePrinceSelectLayer::pressedBack(Caption*) {
    // Uses isHeld() and not isBusy(), so the player can go back even when no page view was ever
    // built.
    if (isHeld()) return;
    playSE("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void ArchivePrinceSelectLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void ArchivePrinceSelectLayer::notifyCaptionEndComplete(Caption*) {
    // Reached from the caption or, without one, from leave(). A caption may also end with no
    // action stored, and an empty function must not be called.
    if (_captionEndAction) _captionEndAction();
}

// The back key closes one thing at a time: the current popup, then the prince chooser, then the
// search popup, and only with none of them to close does it leave the screen.
void ArchivePrinceSelectLayer::keyBackClicked(engine::Event*) {
    if (isHeld()) return;
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(false);
        return;
    }
    // The popups are added to this screen's parent when it has one, so the search by name has to
    // start there and not at the screen.
    engine::Node* root = getParent() ? getParent() : this;
    auto* chooser =
        dynamic_cast<PrinceGallerySelectPopup*>(findNamed(root, "pelmora-popup-PrinceSelectPopup"));
    if (chooser && !chooser->getIsMovePage()) {
        playSE("11002");
        chooser->hide(0.f);
        return;
    }
    // While the chooser exists the search popup is left alone, so one key press does not close
    // both.
    if (!chooser) {
        auto* search = dynamic_cast<PrinceArchiveSearchPopup*>(findNamed(root, kSearchPopupName));
        if (search && !search->getIsMovePage()) {
            playSE("11002");
            search->hide(0.f);
            return;
        }
    }
    pressedBack(nullptr);
}
