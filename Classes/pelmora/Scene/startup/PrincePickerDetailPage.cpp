/*
 * Shows one card of a list at a time, with its texts, picture and voice, and pages through the
 * list by arrow or swipe. A page change slides the contents away while the cover fades in, then
 * loadPrinceImage fills in the new card and onLoadedPrinceImage brings the contents back. _busy
 * stays raised from the start of a change until the picture is ready, and touches and changePage
 * are refused meanwhile. _highDetail chooses between an EmotionalPrince and the plain portrait
 * sprite.
 */
#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kPressScale = 0.75f;
constexpr float kRestScale = 0.8f;

} // namespace

namespace {
constexpr CardVoiceType kTapVoice = static_cast<CardVoiceType>(4);
constexpr CardVoiceType kStillVoice = static_cast<CardVoiceType>(16);
constexpr int kPictureScaleTag = 1700;

float visibleWidth() {
    return engine::Director::getInstance()->getVisibleSize().width;
}

// Scans the table for the first entry with this card id; a card without one gets the bare "CV: "
// prefix.
std::string voiceActorOf(long cardId) {
    std::string text = "CV: ";
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return text + MCvDao::selectById(it->second.cvId).cvName;
    return text;
}
} // namespace

PrincePickerDetailPage* PrincePickerDetailPage::create() {
    return engine::createAutoreleased<PrincePickerDetailPage>();
}

PrincePickerDetailPage::~PrincePickerDetailPage() {
    removeListener();
}

void PrincePickerDetailPage::removeListener() {
    // Both onExit and the destructor come through here; the reset makes the second call do
    // nothing.
    if (_listener && getEventDispatcher()) getEventDispatcher()->removeEventListener(_listener.get());
    _listener.reset();
}

void PrincePickerDetailPage::onEnter() {
    PartsBase::onEnter();
    // The page stays hidden, its cover opaque, until active(true) shows it.
    setVisible(false);
    _cover = getObjectAs<engine::LayerColor>("_fadeContents");
    if (_cover) {
        _cover->setVisible(true);
        _cover->setOpacity(255);
    } else {
        layoutmembers::reportAssertion("Classes/pelmora/Scene/startup/PrincePickerDetailPage", __LINE__,
                                       __func__);
    }
    _contents = getObject("_contents");
    _home = engine::Vec2(0, 0);
    setNodeVisible("_fadeLayer", false);
    // Entering the stage again must not leave two listeners, which would handle each touch twice.
    removeListener();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further, so nodes beneath the page do not react to
    // it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _listener = listener;
    _swipeLeft = getObjectAs<SwipeLeft>("_swipeLeft");
    _swipeRight = getObjectAs<SwipeLeft>("_swipeRight");
    if (_swipeLeft) _swipeLeft->callback = [this](SwipeLeft*) { changePage(-1); };
    if (_swipeRight) _swipeRight->callback = [this](SwipeLeft*) { changePage(1); };
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("wait")) runAnimationsForSequenceNamed("wait", 0.f);
}

void PrincePickerDetailPage::onExit() {
    removeListener();
    PartsBase::onExit();
}

void PrincePickerDetailPage::setupContents(std::vector<PrincePickerInfo> list) {
    _list = std::move(list);
    _count = static_cast<int>(_list.size());
    // A second call replaces the page indicator instead of stacking another on top.
    if (_pageController) _pageController->removeFromParent();
    _pageController = PageController::create();
    _pageController->setConfig(PageControllerConfig{_count, 10.f});
    _pageController->setPosition(visibleWidth() / 2.f, 120.f);
    addChild(_pageController);
    // An empty list has no prince to show (and no index to draw).
    if (_count == 0) return;
    // Starts on a random prince: with 5 entries, a random value of 13 opens index 3.
    _currentIndex = static_cast<int>(engine::random::shared().next() % static_cast<std::uint32_t>(_count));
    _pageController->setCurrentPage(_currentIndex);
    loadPrinceImage();
}

void PrincePickerDetailPage::setCurrentPage(int index) {
    if (_count == 0) return;
    // Does not test _busy, so it can overtake a load still under way; when the card differs, that
    // older load finds itself outdated and changes nothing.
    _busy = 1;
    // Clamps where changePage wraps: with 5 entries, -2 gives 0 and 9 gives 4.
    _currentIndex = std::clamp(index, 0, _count - 1);
    if (_pageController) _pageController->setCurrentPage(_currentIndex);
    loadPrinceImage();
}

void PrincePickerDetailPage::changePage(int delta) {
    if (_busy || _count == 0) return;
    // Adding _count before the second remainder keeps the index from going negative. With 5
    // entries, stepping back from 0 gives (-1 + 5) % 5 = 4, and stepping on from 4 gives 0.
    const int index = ((_currentIndex + delta) % _count + _count) % _count;
    // In a list of one, the step lands on the same page; returning before _busy is set keeps the
    // page responsive.
    if (index == _currentIndex) return;
    _currentIndex = index;
    _busy = 1;
    runPageChange(delta < 0 ? -1 : 1);
}

void PrincePickerDetailPage::runPageChange(int sign) {
    const float w = visibleWidth();
    // Going back moves the contents right by one visible width, going on moves them left, in the
    // direction of the finger.
    const engine::Vec2 target(sign < 0 ? _home.x + w : _home.x - w, _home.y);
    if (_cover) {
        _cover->stopAllActions();
        _cover->setOpacity(0);
        // The fade takes as long as the slide, so the cover is opaque by the time the picture is
        // swapped.
        _cover->runAction(engine::FadeTo::create(kSlideTime, 255));
    }
    auto after = engine::CallFunc::create([this] {
        // changePage has already stored the new index, so the indicator and the load both use the
        // new page.
        if (_pageController) _pageController->setCurrentPage(_currentIndex);
        loadPrinceImage();
    });
    if (!_contents) {
        // With nothing to slide, the load starts at once; otherwise _busy would never be cleared.
        after->execute();
        return;
    }
    // Ends a slide home that may still be running, so that two moves do not pull on the same node.
    _contents->stopAllActions();
    _contents->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, target)), after, nullptr));
}

long PrincePickerDetailPage::getCardId() const {
    // An empty list gives 0.
    if (_currentIndex < 0 || _currentIndex >= _count) return 0;
    return _list[_currentIndex].cardId;
}

void PrincePickerDetailPage::active(bool on) {
    _active = on;
    setVisible(on);
    if (_cover) {
        _cover->setVisible(true);
        _cover->setOpacity(255);
    }
}

void PrincePickerDetailPage::loadPrinceImage() {
    _busy = 1;
    if (_count == 0) {
        // No load will follow to lower the flag, so it is lowered here.
        _busy = 0;
        return;
    }
    const PrincePickerInfo& info = _list[_currentIndex];
    const long id = info.cardId;
    const MCard& card = MCardDao::selectById(id);
    setText("name", card.name);
    setText("detail", card.detail);
    setText("shortDetail", card.shortDetail);
    setText("phrase", info.phrase);
    setText("voiceactor", voiceActorOf(id));

    if (_highDetail) {
        loadEmotionalPrince(id);
        return;
    }
    auto* portrait = getObjectAs<engine::Sprite>("portrait");
    const std::string path = PelmoraResourceUtil::getCardImagePath(id, PelmoraResourceUtil::CARD_IMAGE_FULL);
    if (!portrait || !engine::FileUtils::getInstance()->isFileExist(path)) {
        // No picture to wait for: show the texts and take touches again.
        if (portrait) portrait->setVisible(false);
        onLoadedPrinceImage();
        return;
    }
    retain(); // the page outlives the load even when it leaves the stage meanwhile
    engine::TextureCache::getInstance()->addImageAsync(
        path, [this, portrait, id](engine::Texture2D* texture) {
            // A page held by nothing but this load was dropped; a newer prince was asked for.
            if (getReferenceCount() > 1 && getCardId() == id) {
                // A failed load leaves the portrait as it was, yet onLoadedPrinceImage still runs
                // below, so the page takes touches again.
                if (texture) {
                    portrait->setTexture(texture);
                    // The rectangle is set to the whole texture, so pictures of different sizes
                    // show in full.
                    portrait->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
                    portrait->setVisible(true);
                }
                onLoadedPrinceImage();
            }
            release();
        });
}

void PrincePickerDetailPage::loadEmotionalPrince(long id) {
    setNodeVisible("portrait", false);
    if (_emotionalPrince) _emotionalPrince->removeFromParent();
    _emotionalPrince = EmotionalPrince::create(kSituation);
    _emotionalPrince->setPreInstallBind(true);
    _emotionalPrince->setCardId(id);
    // The faces of both voice kinds have to be registered before reloadAsync starts, as tapped
    // switches to one of them without loading.
    for (CardVoiceType kind : {kStillVoice, kTapVoice})
        for (const MVoice& voice : CardVoiceLogic::findVoice(id, kind))
            _emotionalPrince->addPreloadFaceId(voice.charaFaceId);
    addChildObject("_node_prince", _emotionalPrince);
    retain(); // the page outlives the load even when it leaves the stage meanwhile
    // The callback only compares this pointer with the current prince and never uses the object
    // through it.
    EmotionalPrince* picture = _emotionalPrince;
    picture->reloadAsync([this, picture] {
        // A page held by nothing but this load was dropped; a newer prince replaced this one.
        if (getReferenceCount() > 1 && picture == _emotionalPrince) onLoadedPrinceImage();
        release();
    });
}

void PrincePickerDetailPage::scalePicture(float scale) {
    // The plain portrait has no press effect, so callers need not test the mode.
    if (!_highDetail || !_emotionalPrince) return;
    // The tag stops only an earlier press or release scaling and leaves other actions on the
    // prince running.
    _emotionalPrince->stopActionByTag(kPictureScaleTag);
    engine::Action* action = engine::ScaleTo::create(0.1f, scale);
    action->setTag(kPictureScaleTag);
    _emotionalPrince->runAction(action);
}

void PrincePickerDetailPage::onLoadedPrinceImage() {
    // Drops textures that nothing but the cache still holds. It comes after the new picture is in
    // place, so that one survives while those of the previous prince can go.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // After a page change the contents stand one screen width aside; this puts them back in a
    // single step.
    if (_contents) _contents->setPosition(_home);
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("start")) runAnimationsForSequenceNamed("start", 0.f);
    if (_highDetail && _emotionalPrince) {
        // The anchor goes to the face first, so this scaling and the later press effect are
        // centred on the face.
        _emotionalPrince->setAnchorPointToFaceCenter();
        _emotionalPrince->setScale(kRestScale);
        _emotionalPrince->startBlinking();
    } else if (_count > 0) {
        setNodePosition("portrait", _list[_currentIndex].offsetX, _list[_currentIndex].offsetY);
    }
    // Lowered last, once picture, position and scale are all set, because this lets touches and
    // page changes in again.
    _busy = 0;
}

// ---- touches

bool PrincePickerDetailPage::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Refusing the touch here also means that no move or end of it reaches this page.
    if (_busy || !_active) return false;
    // The contents may still be sliding home from an earlier drag, so the new drag starts from
    // their present offset instead of jumping to zero.
    _dragValue = _contents ? _contents->getPositionX() - _home.x : 0.f;
    _scroll.handleTouchBegan(touch->getLocation(), _dragValue);
    if (_highDetail) {
        scalePicture(kPressScale);
        PelmoraSoundManager::getInstance()->playSE("11005", false, 0.0f);
        if (engine::ParticleSystem* heart = engine::ParticleSystem::create(kHeartParticle)) {
            heart->setAutoRemoveOnFinish(true);
            engine::Vec2 at = touch->getLocation();
            if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
                at = scene->convertToNodeSpace(at);
            heart->setPosition(at);
            addChild(heart);
        }
    }
    return true;
}

void PrincePickerDetailPage::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (_busy || !_active) return;
    _scroll.handleTouchMoved(touch->getLocation());
    // Until the scroll helper counts the movement as a drag, the contents stay put and the touch
    // can still end as a tap.
    if (!_scroll.isDragging) return;
    _dragValue = _scroll.currentValue;
    if (_contents) _contents->setPositionX(_home.x + _dragValue);
    // A drag is no longer a press, so the prince returns to its resting size.
    scalePicture(kRestScale);
}

void PrincePickerDetailPage::slideHome() {
    if (_contents)
        _contents->runAction(engine::EaseSineOut::create(engine::MoveTo::create(kSlideTime, _home)));
}

void PrincePickerDetailPage::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_busy || !_active) return;
    // Read before the helper is told of the release, so the choice between tap and swipe rests on
    // the state during the touch.
    const bool dragged = _scroll.isDragging;
    _scroll.handleTouchEnded(touch->getLocation());
    if (!dragged) {
        tapped(touch);
        return;
    }
    const float w = visibleWidth();
    const int before = _currentIndex;
    // The drag must exceed a share of the screen width. At a rate of 0.25 and a width of 640, 161
    // to the right goes back a page, while 160 does not.
    if (_dragValue > kPageSwipeRate * w)
        changePage(-1);
    else if (_dragValue < -kPageSwipeRate * w)
        changePage(1);
    // An unchanged index covers both a drag that was too short and a list of one, where changePage
    // does nothing; either way the contents must return.
    if (_currentIndex == before) slideHome();
}

void PrincePickerDetailPage::tapped(engine::Touch* touch) {
    const long id = getCardId();
    if (!_highDetail) {
        const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(id, kStillVoice);
        // A card without a fitting voice file stays silent.
        if (!voice.voiceFileId.empty())
            PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
        return;
    }
    // Undoes the press before the area test, so a tap outside the area does not leave the prince
    // shrunk.
    scalePicture(kRestScale);
    if (!_contents) return;
    const engine::Size page = getContentSize();
    const engine::Size size = _contents->getContentSize();
    // A rectangle of the contents' size centred on the page: a page of 640 x 960 with contents of
    // 600 x 800 gives a corner at (20, 80). Taps outside it play no voice.
    const engine::Rect area(page.width / 2.f - size.width / 2.f, page.height / 2.f - size.height / 2.f,
                            size.width, size.height);
    if (!area.containsPoint(touch->getLocation())) return;
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(id, kTapVoice);
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    if (_emotionalPrince) {
        // The face was preloaded with the picture: no texture load here.
        _emotionalPrince->setFaceId(voice.charaFaceId);
        _emotionalPrince->reload();
    }
}
