#include "Classes/pelmora/parts/common/PelmoraMovieNode.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/core/PelmoraMoviePlayer.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/MoviePicture.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/zelklib/movie/MovieManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kZBackdrop = 99;
constexpr int kZMovie = 100;
constexpr int kZLoading = 101;
constexpr float kTurnSeconds = moviepicture::kTurnSeconds;
constexpr float kTapSlop = 10.f;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Where the bar or icon of the loading display sits for an orientation.
engine::Vec2 loadingPoint(int orientation, float a, float b) {
    const engine::Size w = winSize();
    switch (orientation) {
    case 1:
        return engine::Vec2(b, a);
    case 2:
        return engine::Vec2(a, w.height - b);
    case 3:
        return engine::Vec2(w.width - b, w.height - a);
    default:
        return engine::Vec2(w.width - a, b);
    }
}
} // namespace

PelmoraMovieNode* PelmoraMovieNode::create() {
    auto* node = new PelmoraMovieNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

PelmoraMovieNode::~PelmoraMovieNode() {
    // The player goes first: it finalizes its movie player against the manager.
    delete player;
    player = nullptr;
    if (movieManager) {
        movieManager->finalize();
        delete movieManager;
    }
    if (touchListener) touchListener->release();
}

void PelmoraMovieNode::createPlayer() {
    if (!movieManager) {
        movieManager = new MovieManager();
        movieManager->initialize();
    }
    if (player) return;
    player = new PelmoraMoviePlayer();
    player->initialize(movieManager);
    player->onPrepared = [this] { updateSpriteTexture(); };
    player->onCompletion = [this] {
        if (onCompletion) onCompletion();
    };
    player->onError = [this] {
        if (onError) onError();
    };
}

void PelmoraMovieNode::addFile(const std::string& movie) {
    createPlayer();
    player->addFile(movie);
}

void PelmoraMovieNode::addFile(const std::string& movie, const std::string& archive) {
    createPlayer();
    player->addFile(movie, archive);
}

void PelmoraMovieNode::setBgm(const std::string& cue) {
    if (player) player->setBgm(cue);
}
void PelmoraMovieNode::start() {
    if (player) player->start();
}
void PelmoraMovieNode::stop() {
    if (player) player->stop();
}
void PelmoraMovieNode::stopAndWaitCompletion() {
    if (player) player->stopAndWaitCompletion();
}
void PelmoraMovieNode::pause(bool flag) {
    if (player) player->pause(flag);
}
bool PelmoraMovieNode::isPaused() const {
    return player && player->isPaused();
}

float PelmoraMovieNode::getMovieSpriteScale(int o) const {
    return moviepicture::fitScale(player ? player->getFrameTexture() : nullptr, o);
}

void PelmoraMovieNode::updateSpriteTexture() {
    engine::Texture2D* texture = player ? player->getFrameTexture() : nullptr;
    if (!texture) return;
    if (movieSprite) {
        movieSprite->setTexture(texture);
        return;
    }
    movieSprite = moviepicture::place(this, texture, orientation, kZMovie);
}

void PelmoraMovieNode::setScreenOrientation(int o) {
    if (player && movieSprite) moviepicture::turn(movieSprite, player->getFrameTexture(), o);
    setLoadingOrientation(orientation, o);
    orientation = o;
}

float PelmoraMovieNode::downloadProgress() const {
    if (!player) return 0.f;
    const PelmoraMoviePlayer::DownloadRecord& d = player->getDownloadRecord();
    if (d.name.empty() || d.totalSize <= 0) return 0.f;
    return static_cast<float>(d.fetchedSize) / static_cast<float>(d.totalSize);
}

void PelmoraMovieNode::createLoading() {
    if (loadingStyle == LOADING_PROGRESS) {
        if (!progressBar) {
            progressBar = dynamic_cast<LoadingProgressBar*>(PartsBase::loadUI(LoadingProgressBar::kLayout));
            if (progressBar) {
                progressBar->setProgressFunction([this] { return downloadProgress(); });
                progressBar->setAnchorPoint(engine::Vec2(0, 0));
                addChild(progressBar, kZLoading);
            }
        }
        if (!downloadIcon) {
            downloadIcon = engine::Sprite::create("images/ui/ico_00052.png");
            if (downloadIcon) {
                downloadIcon->setAnchorPoint(engine::Vec2(0, 0));
                addChild(downloadIcon, kZLoading);
            }
        }
        setLoadingOrientation(orientation, orientation);
    }
    if (loadingStyle == LOADING_CONNECT && !connectCover) {
        auto* cover = dynamic_cast<PelmoraLoadingConnect*>(PartsBase::loadUI(PelmoraLoadingConnect::kLayout));
        if (cover) {
            cover->setBackGroundColor(engine::Color4B(0, 0, 0, 128));
            cover->setTouchEnableFlg(false);
            connectCover = cover;
            addChild(cover, kZLoading);
            setLoadingOrientation(orientation, orientation);
        }
    }
}

void PelmoraMovieNode::setLoadingVisible(bool visible) {
    const bool show = loadingStyle != LOADING_NONE && visible;
    if (connectCover) connectCover->setVisible(show);
    if (progressBar) progressBar->setVisible(show);
    if (downloadIcon) downloadIcon->setVisible(show);
}

void PelmoraMovieNode::setLoadingOrientation(int oldOrientation, int newOrientation) {
    const float angle = static_cast<float>(newOrientation * 90);
    if (connectCover) {
        if (engine::Node* base = connectCover->getObject("node_base")) {
            if (oldOrientation == newOrientation)
                base->setRotation(angle);
            else
                base->runAction(engine::EaseSineOut::create(engine::RotateTo::create(kTurnSeconds, angle)));
        }
    }
    if (progressBar) {
        progressBar->setRotation(angle);
        progressBar->setPosition(loadingPoint(newOrientation, 307, 18));
    }
    if (downloadIcon) {
        downloadIcon->setRotation(angle);
        downloadIcon->setPosition(loadingPoint(newOrientation, 81, 13));
    }
}

void PelmoraMovieNode::onEnter() {
    engine::Node::onEnter();
    const engine::Size w = winSize();
    if (!backdrop) {
        backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w.width, w.height);
        if (backdrop) addChild(backdrop, kZBackdrop);
    }
    if (!touchButton) {
        touchButton = engine::ControlButton::create();
        if (touchButton) {
            touchButton->setPreferredSize(w);
            touchButton->setContentSize(w);
            touchButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            touchButton->setPosition(engine::Vec2(w.width / 2, w.height / 2));
            addChild(touchButton);
            // The button's own listeners go; this node's one swallowing listener feeds it.
            engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
            events->removeEventListenersForTarget(touchButton);
            touchListener = engine::EventListenerTouchOneByOne::create();
            touchListener->retain();
            touchListener->setSwallowTouches(true);
            touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
                return onTouchBegan(t, e);
            };
            touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
            touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
            touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
                onTouchCancelled(t, e);
            };
            events->addEventListenerWithSceneGraphPriority(touchListener, this);
        }
    }
    createPlayer();
    if (!updating) {
        retain(); // kept alive while the per-frame update runs
        updating = true;
    }
    scheduleUpdate();
}

void PelmoraMovieNode::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
    if (updating) {
        updating = false;
        autorelease();
    }
}

void PelmoraMovieNode::update(float) {
    if (movieManager) movieManager->update();
    if (player) player->update();
    updateSpriteTexture();
    if (player && player->isWaitingDownload()) {
        createLoading();
        setLoadingVisible(true);
    } else {
        setLoadingVisible(false);
    }
}

bool PelmoraMovieNode::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touchButton || !touchButton->onTouchBegan(touch, event)) return false;
    const engine::Vec2 p = touch->getLocation();
    touchStartX = p.x;
    touchStartY = p.y;
    touchMoved = false;
    return true;
}

void PelmoraMovieNode::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (touchButton) touchButton->onTouchMoved(touch, event);
    const engine::Vec2 p = touch->getLocation();
    if (std::fabs(p.x - touchStartX) > kTapSlop || std::fabs(p.y - touchStartY) > kTapSlop) touchMoved = true;
}

void PelmoraMovieNode::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (touchButton) touchButton->onTouchEnded(touch, event);
    if (tapEnabled && !touchMoved && onTap) onTap(this);
}

void PelmoraMovieNode::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (touchButton) touchButton->onTouchCancelled(touch, event);
}
