/*
 * Shows one page picture at a time out of a list of comic ids. setSceneParameter supplies the list
 * and the position, and onEnter needs both in place to build the first view; the arrows then move
 * _index and build again. Each build covers the screen and starts a numbered download, whose
 * answer becomes a sprite inside a pinch view. Leaving goes through the caption: the scene change
 * waits in _pendingCaptionAction until the caption has closed.
 */
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"

#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchiveSupport.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace {

// The archive's number 228, not this screen's own kSceneType of 229.
constexpr int kCaptionType = 228;
constexpr float kShortPictureHeight = 500.f;

} // namespace

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}
} // namespace

ComicMoredetailLayer* ComicMoredetailLayer::create() {
    return engine::createAutoreleased<ComicMoredetailLayer>();
}

ComicMoredetailLayer::ComicMoredetailLayer() : _downloader(new PelmoraDownloader()) {
    multiTouchAllowed = true; // the second finger goes to the pinch view
}

ComicMoredetailLayer::~ComicMoredetailLayer() {
    // The download callbacks capture this as a raw pointer, so they are cancelled before the layer
    // goes away.
    _downloader->cancelAll();
    _downloader->release();
}

void ComicMoredetailLayer::setSceneParameter(ComicMoredetailLayerParameter* parameter) {
    // Without a parameter the list stays empty, and createComicView takes its nothing-to-show
    // path.
    if (!parameter) return;
    _comicIds = parameter->comicIdList;
    _index = parameter->index;
    _returnSceneName = parameter->returnSceneName;
}

bool ComicMoredetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    if (std::string(name) == "node_ScrollArea") {
        if (!node)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer",
                                           __LINE__);
        _scrollArea = node;
        return true;
    }
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void ComicMoredetailLayer::buildViews() {
    auto navigate = [this](PelmoraSceneType type) {
        const int scene = type;
        // The target waits here while the caption closes; notifyCaptionEndComplete then makes the
        // change. There is one slot, so a later choice replaces an earlier one.
        _pendingCaptionAction = [scene] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(scene, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ComicMoredetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The caption comes before createComicView, which writes the comic's title into it.
    setCaption(kCaptionType, true, this);
    setupArrowButton();
    createComicView();
    // An index past the list would read outside it: no visit to report then.
    if (_index >= 0 && _index < static_cast<std::int64_t>(_comicIds.size()))
        sendRegisterActionHistory(PelmoraFormat::format("%d", _comicIds[static_cast<std::size_t>(_index)]),
                                  _returnSceneName);
}

void ComicMoredetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void ComicMoredetailLayer::createComicView() {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // Numbers this build so that late answers can be told apart: after two quick presses _request
    // has gone from 1 to 3, and the answers carrying 1 and 2 no longer match.
    const std::uint64_t request = ++_request;
    const bool inList = _index >= 0 && _index < static_cast<std::int64_t>(_comicIds.size());
    const int comicId = inList ? _comicIds[static_cast<std::size_t>(_index)] : 0;
    if (!_scrollArea || !inList || !MComicDao::isById(comicId)) {
        // Nothing to show: the cover comes down and back and the arrows still work.
        engine::log(engine::LogLevel::Error, "ComicMoredetailLayer: no comic %d to show", comicId);
        if (_scrollArea) _scrollArea->removeAllChildren();
        _pinchView = nullptr;
        _pageSprite = nullptr;
        setVisibleArrowButton();
        hideLoadingLayer(0.2f, 0.2f);
        return;
    }
    _scrollArea->removeAllChildren();
    // Both raw pointers refer to nodes under the area just cleared. The touch handlers test
    // _pinchView, so it must not outlive its node.
    _pinchView = nullptr;
    _pageSprite = nullptr;
    setVisibleArrowButton();
    if (caption) caption->setCaptionName(MComicDao::selectById(comicId).comicTitle);
    // The same relative path ends the server address and the cache address, and is what the sprite
    // is later created from.
    const std::string path = comicarchive::pagePath(comicId);
    _downloader->downloadFile(PelmoraDownloader::getServerUrl() + path,
                              PelmoraDownloader::getCachePath() + path,
                              [this, request, path] { comicPictureReady(request, path); });
}

void ComicMoredetailLayer::comicPictureReady(std::uint64_t request, const std::string& path) {
    // A stale answer returns without lifting the loading cover, which by then belongs to the newer
    // request.
    if (request != _request || !_scrollArea) return;
    engine::Sprite* sprite = engine::Sprite::create(path);
    _pageSprite = sprite;
    // A picture without width cannot be scaled to the area (a division by zero): not shown.
    if (sprite && sprite->getContentSize().width > 0) {
        const engine::Size area = _scrollArea->getContentSize();
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        // Fits the width and keeps the proportions: a 640 x 960 picture in an area 320 wide gets
        // scale 0.5 and a box of 320 x 480. The box is read after scaling for this reason.
        sprite->setScale(area.width / sprite->getContentSize().width);
        const engine::Size box = sprite->getBoundingBox().size;
        engine::Node* container = engine::Node::create();
        container->setContentSize(box);
        container->addChild(sprite);
        // The unscaled height decides, so the 960 high picture above counts as tall although its
        // box is 480. A short one gets a view of its own size, set a quarter of the area's height
        // up; a tall one gets a view as large as the area.
        if (sprite->getContentSize().height <= kShortPictureHeight) {
            _pinchView = PinchScrollView::create(box, container);
            _pinchView->setPositionY(0.25f * area.height);
        } else {
            _pinchView = PinchScrollView::create(area, container);
        }
        _pinchView->setDirection(engine::ScrollView::Direction::NONE);
        _pinchView->setBounceable(false);
        _pinchView->minScale(kMinZoom);
        _pinchView->maxScale(kMaxZoom);
        _pinchView->setZoomScale(1.0f);
        _pinchView->setContentOffset(_pinchView->minContainerOffset(), false);
        _scrollArea->addChild(_pinchView);
    }
    // Also reached when the picture could not be shown, so the cover does not stay up.
    hideLoadingLayer(0.2f, 0.2f);
}

void ComicMoredetailLayer::setupArrowButton() {
    auto* left = getObjectAs<SwipeLeft>("node_SwipeLeft");
    auto* right = getObjectAs<SwipeRight>("node_SwipeRight");
    if (!left || !right) return;
    // The callbacks do not check the range themselves: setVisibleArrowButton hides the arrow at
    // either end, and createComicView copes with an index outside the list.
    left->callback = [this](SwipeLeft*) {
        playSE("11001");
        --_index;
        createComicView();
    };
    right->callback = [this](SwipeLeft*) {
        playSE("11001");
        ++_index;
        createComicView();
    };
}

void ComicMoredetailLayer::setVisibleArrowButton() {
    auto* left = getObjectAs<SwipeLeft>("node_SwipeLeft");
    auto* right = getObjectAs<SwipeRight>("node_SwipeRight");
    if (!left || !right) return;
    left->setVisible(_index > 0);
    // The size is made signed before the subtraction: an empty list gives -1 and hides the arrow,
    // where an unsigned size would wrap to a huge value. With three comics, index 0 shows right
    // only, 1 both and 2 left only.
    right->setVisible(_index < static_cast<std::int64_t>(_comicIds.size()) - 1);
}

bool ComicMoredetailLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch) return false;
    showParticle(kTouchParticle, touch->getLocation(), this);
    if (_pinchView) _pinchView->onTouchBegan(touch, event);
    return false;
}

void ComicMoredetailLayer::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (_pinchView) _pinchView->onTouchMoved(touch, event);
}

void ComicMoredetailLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (_pinchView) _pinchView->onTouchEnded(touch, event);
}

void ComicMoredetailLayer::pressedBack(Caption*) {
    if (!caption || !caption->getButtonEnable()) return;
    setCaptionEnable(false);
    // Whole division, four comics to a page: indexes 0 to 3 give page 0, 4 to 7 give page 1. Set
    // before the scene change so that the archive can find it.
    ComicArchiveLayer::_pageIndex = _index / 4;
    playSE("11002");
    _pendingCaptionAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void ComicMoredetailLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void ComicMoredetailLayer::notifyCaptionEndComplete(Caption*) {
    if (!_pendingCaptionAction) return;
    // Moved to a local and the slot cleared before the call, so the action runs once and can
    // change the scene without depending on this member.
    std::function<void()> action = std::move(_pendingCaptionAction);
    _pendingCaptionAction = nullptr;
    action();
}

void ComicMoredetailLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key first; otherwise the key acts like the caption's back
    // button.
    PelmoraPopupBase* current = getCurrentPopup();
    if (current && current->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}
