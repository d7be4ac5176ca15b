/*
 * Shows the web animations whose display period is running, current ones first and back numbers
 * under a header, with an optional banner. Entering starts an image download; when it finishes,
 * the lists are filled, the table is built from them and the loading cover goes away. Row buttons
 * open a watch popup, an information popup or the quest list. Information replies are sorted by
 * _infoOrigin, which is set before each request. Leaving takes two steps: leaveTo records the
 * target and hides the caption, and the caption's end callback changes the scene.
 */
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Config/ConfigInformation.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kMovieSceneType = 196;

} // namespace

namespace names::WebAnimationTopLayer {
const std::string POPUP = "pelmora-webanimation-popup";
const std::string INFO_POPUP = "pelmora-webanimation-info-popup";
const std::string CELL_TEXT_IMAGE = "images/ui/txt_00098.png";
} // namespace names::WebAnimationTopLayer

namespace {
namespace popupNames = names::WebAnimationTopLayer;
// One below the largest 32-bit int, so a popup lies over siblings of lower z order.
constexpr int kPopupZ = 2147483646;
constexpr int kQuestListScene = 32;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

// Both are static and so outlive the layer: onExit stores the offset, and a later createTableView
// uses it only if the keep flag is set.
bool WebAnimationTopLayer::_keepScrollOffsetY = false;
float WebAnimationTopLayer::_scrollOffsetY = 0.f;

WebAnimationTopLayer* WebAnimationTopLayer::create() {
    return engine::createAutoreleased<WebAnimationTopLayer>();
}

WebAnimationTopLayer::WebAnimationTopLayer()
    : _bannerLoader(EventBannerLoader::create()), _imageDownloader(new WebAnimImageDownloader()),
      _informationRequest(ConfigInformation::create()) {
    // Held by a plain pointer, hence the manual retain here and the matching release in the
    // destructor.
    _informationRequest->retain();
    _informationRequest->setDelegate(this);
}

WebAnimationTopLayer::~WebAnimationTopLayer() {
    // The delegate is cleared before the release, because the request may live on if something
    // else still holds it.
    _informationRequest->setDelegate(nullptr);
    _informationRequest->release();
    _imageDownloader->release();
}

bool WebAnimationTopLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    // A null node is reported but still stored, and the name counts as handled. The users of these
    // slots therefore test them before use.
    auto keep = [&](engine::RefPtr<engine::Node>& slot) {
        if (!node)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/webAnim/WebAnimationTopLayer", __LINE__);
        slot = node;
        return true;
    };
    if (n == "node_scroll") return keep(_scrollArea);
    if (n == "node_base") return keep(_baseNode);
    if (n == "node_baseScroll") return keep(_baseScrollNode);
    if (n == "node_banner") return keep(_bannerArea);
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler WebAnimationTopLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const char* name) {
    static constexpr handlertable::Button<WebAnimationTopLayer> kButtons[] = {
        {"onClickedShortInfo", &WebAnimationTopLayer::onClickedShortInfo},
        {"onClickedBanner", &WebAnimationTopLayer::onClickedBanner},
    };
    return handlertable::find(kButtons, name);
}

void WebAnimationTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", "0", true);
}

void WebAnimationTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With m_rootNode already set, neither the menus nor the download are started from here.
    if (m_rootNode) return;
    // Shared by the main menu and the status bar. Passing true marks a menu exit, which goes
    // straight to the chosen scene without walking back through the history.
    auto navigate = [this](PelmoraSceneType type) {
        leaveTo(type, true);
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(kSceneType, true, this);
    // The cover stays up until receivedMovieImages hides it.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    // The downloader goes with the screen and cancels what is left.
    _imageDownloader->load([this] { receivedMovieImages(); });
}

void WebAnimationTopLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Stores the distance scrolled from the top, which does not depend on the list's height. With
// content 1000 high, a view of 400 and an offset of -400, it is 1000 - 400 - 400 = 200; at the
// very top the offset is -600 and the result 0.
void WebAnimationTopLayer::onExit() {
    PelmoraCoreLayer::onExit();
    if (!_tableView) return;
    _scrollOffsetY = _tableView->getContainer()->getContentSize().height - _tableView->getViewSize().height +
                     _tableView->getContentOffset().y;
}

// The order matters: createTableView reads the lists for its rows and _banner for its height, and
// it leaves the table hidden until showList.
void WebAnimationTopLayer::receivedMovieImages() {
    setDispItems();
    createTableView();
    showList();
    hideLoadingLayer(0, 0);
}

// Clears both lists first, so a repeated call does not double the rows. One time stamp serves all
// rows, so they are judged at the same moment.
void WebAnimationTopLayer::setDispItems() {
    _currentList.clear();
    _backNumberList.clear();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [it, end] = MWebAnimationDao::selectAll();
    for (; it != end; ++it) {
        const MWebAnimation& row = it->second;
        if (!DateUtil::isStillValidNow(now, row.showStartDate, row.showEndDate)) continue;
        (row.backNumberFlag == 1 ? _backNumberList : _currentList).push_back(row);
    }
    // std::sort is not stable, so rows with equal seq have no guaranteed order between them.
    auto bySeq = [](const MWebAnimation& a, const MWebAnimation& b) { return a.seq < b.seq; };
    std::sort(_currentList.begin(), _currentList.end(), bySeq);
    std::sort(_backNumberList.begin(), _backNumberList.end(), bySeq);

    const std::list<MBanner> banners = BannerLogic::findBannerList(BANNER_PLACE_WEB_ANIMATION);
    if (banners.empty()) {
        // A default banner stands for "none": createTableView and onClickedBanner both test for
        // bannerId 0.
        _banner = MBanner();
        if (_bannerArea) _bannerArea->setVisible(false);
        return;
    }
    // Only the first banner found is shown. Its image name is copied for the callback, which
    // reveals the button only if the file is really there.
    _banner = banners.front();
    const std::string image = _banner.imageId;
    _bannerLoader->load(_banner, [this, image] {
        if (!engine::FileUtils::getInstance()->isFileExist(image)) return;
        setBtnimg("btn_banner", image.c_str());
        setNodeVisible("btn_banner", true);
    });
    if (_bannerArea) _bannerArea->setVisible(true);
}

void WebAnimationTopLayer::createTableView() {
    // The table is built once; a later call skips to the scroll position below.
    if (!_tableView && _scrollArea) {
        engine::Node* header = getObject("headerPosNormal");
        // The view reaches from the scroll area's y up to the header marker's y: a marker at 900
        // and an area at 100 give a height of 800.
        engine::Size view(_scrollArea->getContentSize().width,
                          (header ? header->getPositionY() : 0.f) - _scrollArea->getPositionY());
        // Without a banner the list takes over its space. For a banner 120 high the area grows by
        // 120 and the view by 60.
        if (_banner.bannerId == 0 && _bannerArea) {
            const float banner = _bannerArea->getContentSize().height;
            engine::Size area = _scrollArea->getContentSize();
            area.height += banner;
            _scrollArea->setContentSize(area);
            view.height += banner / 2;
        }
        _tableView = PelmoraTableView::create(this, view);
        _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _tableView->setDelegate(this);
        _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        _tableView->setBounceable(false);
        _scrollArea->addChild(_tableView);
        // Must come before the offset test below, since loading the rows sets the content size and
        // with it the starting offset.
        _tableView->reloadData();
        _tableView->setVisible(false);
        _tableView->setCellOriginType(PelmoraTableView::kCellOriginCenter);
        // In a top-down table the starting offset is view height minus content height, so 800 -
        // 1000 = -200 means there is something to scroll. A list that fits gets no bar.
        if (_tableView->getContentOffset().y < 0) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar) {
                _scrollArea->addChild(_scrollBar);
                _scrollBar->init(_tableView, 0);
                _scrollBar->setPosition(
                    engine::Vec2(_tableView->getPositionX() + view.width - 3, _tableView->getPositionY()));
            }
        }
    }
    // Reverses the sum in onExit: with content 1000, a view of 400 and a stored 200, d is 400 and
    // the offset becomes -400.
    if (_tableView && _keepScrollOffsetY && _scrollOffsetY > 0) {
        const float d = _tableView->getContainer()->getContentSize().height -
                        _tableView->getViewSize().height - _scrollOffsetY;
        // A negative d means the list is now too short for the stored position; the table then
        // stays at its start.
        if (d >= 0) _tableView->setContentOffset(engine::Vec2(0, -d), false);
    }
    // Good for one use, and cleared even when nothing was restored.
    _keepScrollOffsetY = false;
}

void WebAnimationTopLayer::showList() {
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void WebAnimationTopLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

// The extra row is the header between the two lists. Three current and two back numbers give 6
// rows; without back numbers there is no header and the count is 3.
ssize_t WebAnimationTopLayer::numberOfCellsInTableView(engine::TableView*) {
    const auto c = static_cast<ssize_t>(_currentList.size());
    const auto b = static_cast<ssize_t>(_backNumberList.size());
    return b == 0 ? c : c + b + 1;
}

// Null stands for the header row. With three current and two back numbers, indexes 0 to 2 are
// current, 3 gives back = -1 and so null, and 4 and 5 are back numbers 0 and 1. The pointer leads
// into the list and holds only until setDispItems refills it.
const MWebAnimation* WebAnimationTopLayer::recordAt(ssize_t idx) const {
    const auto c = static_cast<ssize_t>(_currentList.size());
    if (idx < 0) return nullptr;
    if (idx < c) return &_currentList[static_cast<std::size_t>(idx)];
    const ssize_t back = idx - c - 1;
    if (back < 0 || back >= static_cast<ssize_t>(_backNumberList.size())) return nullptr;
    return &_backNumberList[static_cast<std::size_t>(back)];
}

engine::Size WebAnimationTopLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return engine::Size(kRowWidth, recordAt(idx) ? kRowHeight : kHeaderHeight);
}

engine::TableViewCell* WebAnimationTopLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell may have held either a header or an animation row, so it is emptied before
    // being filled again.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::createAutoreleased<engine::TableViewCell>();
    const float width = table->getContainer()->getContentSize().width;
    const MWebAnimation* record = recordAt(idx);
    if (!record) {
        const std::string& header = popupNames::CELL_TEXT_IMAGE;
        // If the image is missing, the header row stays blank but keeps its place.
        if (engine::FileUtils::getInstance()->isFileExist(header))
            if (engine::Sprite* sprite = engine::Sprite::create(header)) {
                sprite->setPosition(width / 2, cell->getContentSize().height / 2 + 20);
                cell->addChild(sprite);
            }
        return cell;
    }
    auto* row = dynamic_cast<WebAnimCell*>(PartsBase::loadUI(kCellLayout));
    if (!row) return cell;
    row->setPosition(width / 2, row->getContentSize().height / 2 + 15);
    row->setDispData(*record);
    // Each callback keeps its own copy, because a tap comes long after this call and the lists may
    // have been refilled by then.
    const MWebAnimation copy = *record;
    row->setCallbackOnInfo([this, copy] { info(copy); });
    row->setCallbackOnWatch([this, copy] { watch(copy); });
    row->setCallbackOnPrologue([this, copy] { prologue(copy); });
    cell->addChild(row);
    return cell;
}

void WebAnimationTopLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar exists only when the list is taller than its view.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void WebAnimationTopLayer::watch(const MWebAnimation& record) {
    WebAnimPlayMoviePopup* popup = WebAnimPlayMoviePopup::createPopup(false);
    if (!popup) return;
    popup->setDispData(record);
    // Copied because the callbacks run after this function has returned, when the caller's record
    // may be gone.
    const std::string preview = record.previewVideoPath;
    const std::string film = record.videoPath;
    // Captures nothing, so both callbacks can hold a copy. The chosen path travels to the movie
    // screen in the scene parameter.
    auto play = [](const std::string& id) {
        auto* parameter = new WebMovieLayerParameter();
        parameter->url = id;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kMovieSceneType, parameter));
    };
    popup->setCallbackOnPreview([play, preview](WebAnimPlayMoviePopup*) { play(preview); });
    popup->setCallbackOnPlay([play, film](WebAnimPlayMoviePopup*) { play(film); });
    popup->setCallbackOnBack([](WebAnimPlayMoviePopup* p) {
        playSE("11002");
        p->close();
    });
    // keyBackClicked finds the popup by this name, so the two must stay the same.
    popup->setName(popupNames::POPUP);
    addChild(popup, kPopupZ);
    popup->open();
}

// The scene change carries no parameter: the area and the return scene travel in the shared
// ConfigQuest, and so must be set before it.
void WebAnimationTopLayer::prologue(const MWebAnimation& record) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->selectAreaId = static_cast<std::int64_t>(record.prequelAreaId);
    quest->areaGroupId = MAreaDao::selectById(record.prequelAreaId).areaGroupId;
    quest->beforeSceneId = kSceneType; // the quest list comes back here
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kQuestListScene, nullptr));
}

void WebAnimationTopLayer::info(const MWebAnimation& record) {
    // Set before any request, since eventConnectionEnd reads it to decide where the reply is
    // stored.
    _infoOrigin = 0;
    auto cached = _informationCache.find(record.informationId);
    if (cached != _informationCache.end()) {
        openInfoPopup(cached->second);
        return;
    }
    requestInformation(record.informationId);
}

void WebAnimationTopLayer::requestInformation(int informationId) {
    _informationRequest->sendToInformationDetailApi(informationId);
}

void WebAnimationTopLayer::onClickedShortInfo(engine::Ref*, unsigned int) {
    playSE("11001");
    _infoOrigin = 1;
    // The first reply is kept for the life of the screen, so further taps open the popup without a
    // request.
    if (_shortInfoReceived) {
        openInfoPopup(_shortInfo);
        return;
    }
    requestInformation(PelmoraAppConfig::getAsInt(APP_CONFIG_WEB_ANIMATION_INTRODUCTION, 0));
}

void WebAnimationTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* config) {
    // Replies to other requests are ignored.
    if (config != _informationRequest) return;
    const InformationDetailDto detail = _informationRequest->getInformationDetail();
    // Origin 1 fills the single short-info slot; otherwise the detail is cached under its own id,
    // where info() looks it up next time.
    if (_infoOrigin == 1) {
        _shortInfo = detail;
        _shortInfoReceived = true;
    } else {
        _informationCache[detail.informationId] = detail;
    }
    openInfoPopup(detail);
}

// Serves both cached details and fresh replies. The web view is hidden before the popup closes, an
// order that keyBackClicked also keeps.
void WebAnimationTopLayer::openInfoPopup(const InformationDetailDto& detail) {
    WebAnimIntroPopup* popup = WebAnimIntroPopup::createPopup();
    if (!popup) return;
    popup->setDispData(detail);
    popup->setCallbackOnBack([](WebAnimIntroPopup* p) {
        playSE("11002");
        p->hideWebView();
        p->close();
    });
    popup->setName(popupNames::INFO_POPUP);
    addChild(popup, kPopupZ);
    popup->open();
}

void WebAnimationTopLayer::onClickedBanner(engine::Ref*, unsigned int) {
    if (_banner.bannerId == 0) return;
    BannerLogic::getBannerAction(_banner, 0).execute(this);
}

// Does not change the scene itself: the target waits in _nextScene until the caption has gone and
// notifyCaptionEndComplete runs.
void WebAnimationTopLayer::leaveTo(int sceneType, bool byMenu) {
    _nextScene = sceneType;
    hideCaption();
    if (byMenu) _menuExit = true;
    hideList();
}

// The argument is unused, which lets keyBackClicked pass null.
void WebAnimationTopLayer::pressedBack(Caption*) {
    playSE("11002");
    leaveTo(ApplicationManager::getInstance()->getPreviousSceneId(), false);
}

void WebAnimationTopLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void WebAnimationTopLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    // A menu choice is used as it stands; only a back press searches the history.
    if (!_menuExit) {
        // Back lands on the newer of the top page and the prince top, else the top page.
        while (_nextScene != SCENE_TOP_PAGE && _nextScene != SCENE_PRINCE_TOP) {
            // If the newest entry is the quest list and the top page lies under it, the quest list
            // is deleted, _nextScene becomes the top page and the loop ends. The check for an
            // empty history comes before the next id is read.
            app->deletePreviousScene();
            if (!app->hasPreviousScene()) {
                _nextScene = SCENE_TOP_PAGE;
                break;
            }
            _nextScene = app->getPreviousSceneId();
        }
    }
    app->changeSceneExec(SceneBuildInfo(_nextScene, nullptr));
}

// One press closes one thing: first an open popup of the base layer, then the watch popup, then
// the information popup. Only when none of them is there does it leave the screen.
void WebAnimationTopLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    // The cast also gives null when no child has the name, so a single test covers both cases.
    if (auto* popup = dynamic_cast<WebAnimPlayMoviePopup*>(getChildByName(popupNames::POPUP))) {
        playSE("11002");
        popup->close();
        return;
    }
    if (auto* popup = dynamic_cast<WebAnimIntroPopup*>(getChildByName(popupNames::INFO_POPUP))) {
        playSE("11002");
        popup->hideWebView();
        popup->close();
        return;
    }
    pressedBack(nullptr);
}
