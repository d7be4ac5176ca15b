/*
 * Runs a paged thumbnail screen whose list, page and filter live in static members, so a new
 * instance picks up where the last one stopped. Entering loads the list if it is empty, builds a
 * view of blank pages, fills the current one and scrolls to it; other pages are filled when
 * paging, an arrow or the jump list reaches them. A filter replaces the list and rebuilds the
 * view. Leaving by the back button or a menu stores an action, hides the caption and runs the
 * action when the caption has gone, then clears the statics; opening a comic changes scene
 * directly and keeps them.
 */
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchiveSupport.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Touch.h"
#include "engine/ui/LayoutWidget.h"

namespace {

constexpr const char* kThumbnailLayout = "ccbi/parts/comicArchive/Comicthumbnail";
constexpr const char* kPagePopupName = "ComicPagePopup";

} // namespace

namespace {
constexpr int kViewerSceneType = 229;
// Seven days: 7 * 24 * 3600 = 604800.
constexpr std::int64_t kNewSeconds = 604800;
// Set on the popup when it opens and looked up by keyBackClicked, so both must use the same
// constant.
constexpr const char* kFilterPopupName = "comicArchivePopup";
constexpr int kPopupZ = 2147483646;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

std::vector<int> ComicArchiveLayer::_comicIdList;
// Zero-based; written when a page change starts and read by onEnter to scroll back there.
std::int64_t ComicArchiveLayer::_pageIndex = 0;
// 0 means no filter, which is how applyFilter tells a prince's list from the full one.
std::int64_t ComicArchiveLayer::_searchTargetPrinceId = 0;
std::int64_t ComicArchiveLayer::_popupPageIndex = 0;

void ComicArchiveLayer::resetClassStorage() {
    _comicIdList.clear();
    _pageIndex = 0;
    _searchTargetPrinceId = 0;
    _popupPageIndex = 0;
}

ComicArchiveLayer* ComicArchiveLayer::create() {
    return engine::createAutoreleased<ComicArchiveLayer>();
}

ComicArchiveLayer::ComicArchiveLayer() : _downloader(new PelmoraDownloader()) {}

// Download callbacks capture this layer as a bare pointer, so they are cancelled before the
// layer's reference to the downloader is given up.
ComicArchiveLayer::~ComicArchiveLayer() {
    _downloader->cancelAll();
    _downloader->release();
}

// The name is only passed on to the viewer by openComic; going back from here uses
// changePreviousScene instead. A null parameter leaves it unchanged.
void ComicArchiveLayer::setSceneParameter(ComicArchiveLayerParameter* parameter) {
    if (parameter) _returnSceneName = parameter->returnSceneName;
}

bool ComicArchiveLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ComicArchiveLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<ComicArchiveLayer> kButtons[] = {
        {"onClickedSearchButton", &ComicArchiveLayer::onClickSearchButton},
        {"onClickedMoveButton", &ComicArchiveLayer::onClickMoveButton},
    };
    // Handlers in the table are members of this class, so a control aimed at another target gets
    // none.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ComicArchiveLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    // onEnter takes this cover down with hideLoadingLayer, after the list and its current page
    // have been built.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void ComicArchiveLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Shared by the main menu and the status bar. The scene change waits in _pendingCaptionAction
    // until notifyCaptionEndComplete, and the statics are cleared with it because this route
    // leaves the archive.
    auto navigate = [this](PelmoraSceneType type) {
        const int scene = type;
        _pendingCaptionAction = [scene] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(scene, nullptr));
            resetClassStorage();
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(kSceneType, true, this);
    // The filter may have been set by an earlier instance, so its label is restored here. An id
    // that isById does not accept hides the label.
    if (MCardDao::isById(_searchTargetPrinceId)) {
        setNodeVisible("node_princeName", true);
        setText("label_princeName", MCardDao::selectById(_searchTargetPrinceId).name);
    } else {
        setNodeVisible("node_princeName", false);
    }
    // A list that survived from before, filtered or not, is kept as it is; only an empty one is
    // loaded afresh.
    if (_comicIdList.empty()) setAllComicData();
    // The order matters: createPage needs the view made here, and the remembered page is filled
    // before the view scrolls to it.
    createComicListView();
    createPage(static_cast<long>(_pageIndex));
    setupArrowButton();
    if (_pageView) _pageView->scrollToPage(_pageIndex);
    hideLoadingLayer(0.2f, 0.2f);
    engine::Node* search = getObject("_searchNode");
    engine::Node* prince = getObject("node_princeName");
    if (search && prince && DefineFunc::getInstance()->isFullScreen()) {
        search->setPositionY(search->getPositionY() + 30);
        prince->setPositionY(prince->getPositionY() + 30);
    }
}

void ComicArchiveLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void ComicArchiveLayer::setAllComicData() {
    _comicIdList = comicarchive::releasedComicIds(TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

void ComicArchiveLayer::createComicListView() {
    engine::Node* area = getObject("Comicthumbnailarea");
    if (!area) return;
    _pageCount = comicarchive::pageCountFor(_comicIdList.size());
    // Every index k used later, in createPage, openComic and the viewer's parameter, refers to
    // this descending order, so the sort must come before any page is filled.
    std::sort(_comicIdList.begin(), _comicIdList.end(), std::greater<int>());
    if (_pageView) {
        // The old view's thumbnails still on their way have no part to go to.
        _downloader->cancelAll();
        area->removeAllChildren();
        _pageView = nullptr;
    }
    const engine::Size size = area->getContentSize();
    _pageView = ImprovedPageView::create();
    _pageView->setTouchEnabled(true);
    _pageView->setContentSize(size);
    // Runs as a page change starts, so the page's thumbnails are requested only when it is
    // reached. Storing the page in the static lets the next instance reopen it.
    _pageView->pageChangeStartCallback = [this](std::int64_t page, std::int64_t) {
        createPage(static_cast<long>(page));
        updatePageNumberText(static_cast<long>(page));
        setArrowVisible(static_cast<long>(page));
        _pageIndex = page;
    };
    area->addChild(_pageView);
    // Pages start blank so that the page total and the arrows are right from the start; createPage
    // fills them later.
    for (std::int64_t i = 0; i < _pageCount; ++i) {
        engine::Layout* page = engine::Layout::create();
        page->setContentSize(size);
        _pageView->addPage(page);
    }
    updatePageNumberText(0);
    setArrowVisible(0);
}

// Fills page p once: a page that already has children is left alone, so callers may ask for the
// same page repeatedly. With 10 comics, page 2 covers entries 8 and 9, since first is 8 and last
// is min(12, 10).
void ComicArchiveLayer::createPage(long p) {
    if (!_pageView) return;
    engine::Layout* page = _pageView->getPage(p);
    if (!page || !page->getChildren().empty()) return;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::size_t first = static_cast<std::size_t>(p) * 4;
    const std::size_t last = std::min(first + 4, _comicIdList.size());
    const float pageHeight = page->getContentSize().height;
    for (std::size_t k = first; k < last; ++k) {
        // Two columns, filled row by row: the fourth entry of a page, k - first = 3, gets row 1,
        // column 1.
        const int r = static_cast<int>((k - first) / 2);
        const int c = static_cast<int>((k - first) % 2);
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kThumbnailLayout));
        auto* background =
            part ? dynamic_cast<engine::Scale9Sprite*>(part->getObject("img_background")) : nullptr;
        if (!background) return;
        const MComic& comic = MComicDao::selectById(_comicIdList[k]);
        part->setNodeVisible("img_comicThumbnail", false);
        part->setNodeVisible("node_loading", true);
        page->addChild(part);
        const engine::Size cell = background->getContentSize();
        // Cells are spaced by the background's unscaled size, so the 0.95 scale below leaves a gap
        // between them. For a 300 by 200 cell on a page 400 high, row 1, column 1 lands at x = 150
        // + 5 + 300 = 455 and y = 400 - 100 - 200 = 100.
        part->setPosition(cell.width / 2 + 5 + c * cell.width,
                          pageHeight - cell.height / 2 - r * cell.height);
        part->setScale(0.95f);
        part->setText("label_title", comic.comicTitle);
        // Strictly less than: a comic that started 604799 seconds ago has the icon, one that
        // started 604800 seconds ago does not.
        part->setNodeVisible("node_NewIcon", now - DateUtil::timeValueOf(comic.startDate) < kNewSeconds);
        part->setCallbackOnClickBtn(
            [this, k, p](PartsBase*, engine::Ref*, unsigned int) { openComic(k, p); });
        const std::string path = comicarchive::thumbnailPath(comic.comicId);
        engine::RefPtr<PartsBase> held(part);
        // One relative path serves as the server address, the cache location and the image name
        // given to the part. Until the callback comes, the part shows its loading node.
        _downloader->downloadFile(PelmoraDownloader::getServerUrl() + path,
                                  PelmoraDownloader::getCachePath() + path,
                                  [this, held, path] { thumbnailReady(held.get(), path); });
    }
}

void ComicArchiveLayer::thumbnailReady(PartsBase* part, const std::string& path) {
    part->setImg("img_comicThumbnail", path);
    part->setNodeVisible("node_loading", false);
    part->setNodeVisible("img_comicThumbnail", true);
}

// Ignores a tap on a thumbnail whose page is not the current one, and an index beyond a list that
// has since become shorter. The viewer gets its own copy of the list, in which k is the comic's
// place.
void ComicArchiveLayer::openComic(std::size_t k, long p) {
    if (!_pageView || _pageView->getCurPageIndex() != p || k >= _comicIdList.size()) return;
    auto* parameter = new ComicMoredetailLayerParameter();
    parameter->index = static_cast<std::int64_t>(k);
    parameter->comicIdList = _comicIdList;
    parameter->returnSceneName = _returnSceneName;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kViewerSceneType, parameter));
    playSE("11001");
}

// Pages count from 0 but are shown from 1, so page 0 of 3 reads "1/3".
void ComicArchiveLayer::updatePageNumberText(long page) {
    setText("txt_move", PelmoraFormat::format("%lld/%lld", static_cast<long long>(page) + 1,
                                              static_cast<long long>(_pageCount)));
}

void ComicArchiveLayer::setArrowVisible(long page) {
    if (!_pageView) return;
    // Signed on purpose of the test below: with no pages, pages - 1 is -1 and the right arrows
    // stay hidden, where an unsigned count would wrap round. With three pages, page 0 shows only
    // the right arrows, page 1 both sides and page 2 only the left.
    const auto pages = static_cast<long>(_pageView->getPages().size());
    for (const char* name : {"node_swipeLeft", "skipLeft"})
        setNodeVisible(name, page > 0);
    for (const char* name : {"node_SwipeRight", "skipRight"})
        setNodeVisible(name, page < pages - 1);
}

void ComicArchiveLayer::setupArrowButton() {
    auto* left = getObjectAs<SwipeLeft>("node_swipeLeft");
    auto* first2 = getObjectAs<SwipeLeft>("ccb_left2");
    auto* first3 = getObjectAs<SwipeLeft>("ccb_left3");
    auto* right = getObjectAs<SwipeRight>("node_SwipeRight");
    auto* last2 = getObjectAs<SwipeRight>("ccb_right2");
    auto* last3 = getObjectAs<SwipeRight>("ccb_right3");
    // All or nothing: if one of the six is absent from the layout, none gets a callback.
    if (!left || !first2 || !first3 || !right || !last2 || !last3) return;
    // Each arrow names its target page from the view as it stands when pressed.
    auto action = [this](std::function<long()> target) {
        return [this, target](SwipeLeft*) {
            // The null test must precede target(), because the lambdas below use _pageView
            // unchecked. Presses during a page move are dropped, so a step is counted from a
            // settled page.
            if (!_pageView || _pageView->isMovingPage()) return;
            const long page = target();
            // Filled before scrolling, so the page is not blank as it slides in.
            createPage(page);
            _pageView->scrollToPage(page);
            playSE("11001");
        };
    };
    auto current = [this] { return static_cast<long>(_pageView->getCurPageIndex()); };
    auto lastPage = [this] { return static_cast<long>(_pageView->getPages().size()) - 1; };
    left->callback = action([current] { return current() - 1; });
    right->callback = action([current] { return current() + 1; });
    first2->callback = first3->callback = action([] { return 0L; });
    last2->callback = last3->callback = action(lastPage);
}

void ComicArchiveLayer::onClickMoveButton(engine::Ref*, unsigned int) {
    PrinceGalleryPagePopup* list = PrinceGalleryPagePopup::createFromFile();
    if (!list) return;
    list->setDispData(static_cast<int>(_pageCount));
    // The page chosen is used as a zero-based index, like those from the arrows.
    list->setCallbackOnClick([this](int page) {
        createPage(page);
        if (!_pageView) return;
        playSE("11001");
        _pageView->scrollToPage(page);
    });
    list->setName(kPagePopupName);
    playSE("11001");
    addChild(list, kPopupZ);
}

void ComicArchiveLayer::onClickSearchButton(engine::Ref*, unsigned int) {
    ComicArchivePopup* popup = ComicArchivePopup::createFromFile();
    if (!popup) return;
    // The popup starts from the filter and popup page last applied.
    popup->setSearchTarget(static_cast<long>(_searchTargetPrinceId));
    popup->setSelectPageIndex(static_cast<long>(_popupPageIndex));
    popup->setCallbackOnOk([this, popup](std::vector<int> ids, long princeId) {
        // The popup's page is read before it is closed.
        applyFilter(ids, princeId, popup->getSelectPageIndex());
        popup->close();
    });
    playSE("11001");
    popup->open();
    popup->setName(kFilterPopupName);
    addChild(popup, kPopupZ);
}

// comicIds must not refer to _comicIdList itself, which is emptied before the copy is made. In
// both branches the list is set before createComicListView, which derives the page count from it.
void ComicArchiveLayer::applyFilter(const std::vector<int>& comicIds, long princeId, long popupPage) {
    _comicIdList.clear();
    _pageCount = 0;
    if (_pageView) _pageView->removeAllPages();
    if (princeId != 0) {
        _comicIdList = comicIds;
        createComicListView();
        _searchTargetPrinceId = princeId;
        _popupPageIndex = popupPage;
        setText("label_princeName", MCardDao::selectById(princeId).name);
        setNodeVisible("node_princeName", true);
    } else {
        setAllComicData();
        createComicListView();
        _searchTargetPrinceId = 0;
        _popupPageIndex = 0;
        setNodeVisible("node_princeName", false);
    }
    // The rebuilt view has only blank pages, so the first one is filled here.
    createPage(0);
}

// Returning false leaves the touch unclaimed; only the particle is wanted here.
bool ComicArchiveLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) showParticle(kTouchParticle, touch->getLocation(), this);
    return false;
}

// The change runs once the caption has gone, followed by the reset, which is static and so needs
// nothing from this layer.
void ComicArchiveLayer::leave(std::function<void()> change) {
    _pendingCaptionAction = [change] {
        change();
        resetClassStorage();
    };
    hideCaption();
}

void ComicArchiveLayer::pressedBack(Caption*) {
    // This tests the inherited caption member, not the unnamed argument, which is why
    // keyBackClicked can pass null.
    if (!caption || !caption->getButtonEnable()) return;
    // Disabled at once so that a second press cannot start leaving again.
    setCaptionEnable(false);
    playSE("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void ComicArchiveLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void ComicArchiveLayer::notifyCaptionEndComplete(Caption*) {
    if (!_pendingCaptionAction) return;
    // The member is emptied before the call, so a repeated notification finds nothing to run. The
    // explicit null is needed because a moved-from std::function may still hold something.
    std::function<void()> action = std::move(_pendingCaptionAction);
    _pendingCaptionAction = nullptr;
    action();
}

// Closes one thing per key press, in a fixed order: the current popup, the filter, the page list,
// and only then the screen itself.
void ComicArchiveLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    auto* filter = dynamic_cast<ComicArchivePopup*>(getChildByName(kFilterPopupName));
    if (filter && filter->isOpen()) {
        playSE("11002");
        filter->close();
        return;
    }
    // A second key while the filter closes would leave the screen under it.
    if (filter && filter->getState() == PelmoraPopupBase::kClosing) return;
    if (auto* list = dynamic_cast<PrinceGalleryPagePopup*>(getChildByName(kPagePopupName))) {
        playSE("11002");
        list->hide(0);
        return;
    }
    pressedBack(nullptr);
}
