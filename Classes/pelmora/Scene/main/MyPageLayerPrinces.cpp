// The home screen's princes: the shown list, the prince change, touches (tap, hold,
// swipe, the all-prince drag and pinch), the voices by time slot and the cut-in.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/MyPageThemeLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

// The window starts with the first tap and later taps do not extend it, so the third tap has to
// come within one second of the first to start the cut-in.
constexpr float kTapWindowSeconds = 1.0f;
// How long the speech bubble stays after the voice has been found to be silent.
constexpr float kBubbleOffSeconds = 1.0f;
constexpr int kTutorialGuideTag = 102;

} // namespace

// The prince's scale at the moment of the press, before the press shrinks it. Releasing or
// cancelling the touch scales back to this value. It is static, so all instances of the layer
// share it.
float MyPageLayer::pressScale = 0;

namespace {

// Lower limit for the cut-in, in seconds: a voice of 2000 ms, or none at all, holds it for 3 s,
// and one of 4500 ms holds it for 4.5 s.
constexpr float kCutinMinSeconds = 3.0f;
// Saved as false once a prince change starts, which ends the swipe hint for players who have
// already swiped; a missing value counts as true.
constexpr const char* kShowPrincesSwipeKey = "pelmora:show_princes_swipe";
constexpr CardViewSituationType kHomeSituation = CardViewSituationType(1000);
constexpr float kBaseScale = 0.8f;
constexpr int kMessageLabelTag = 23;
// These schedules are often cancelled by a different method than the one that started them, so
// both sides must use the same constant. The voice and lesson keys go through ScheduleUtil, the
// others through the node's own schedule calls.
constexpr const char* kHoldKey = "updateTapHold";
constexpr const char* kTapWindowKey = "offPrinceTapContinuous";
constexpr const char* kCutinTimerKey = "updateCutinTimer";
constexpr const char* kVoiceWatchKey = "setupCallbackOnVoiceStopped";
constexpr const char* kVoiceOffKey = "executeCallbackOnVoiceStopped";
constexpr const char* kLessonMessageKey = "startBeginnerLessonMessage";
constexpr const char* kCoinParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
constexpr const char* kHeartParticle = "images/effects/particles/pd_heart_mypage.plist";
constexpr const char* kCutinLayout = "ccbi/parts/anim/mypage/PrinceMypageCutin";
// playCutinPrinceVoice pools a card's voices of all these types and draws one from the pool.
constexpr int kCutinVoiceTypes[] = {5, 11, 12, 15, 16, 17, 18, 19, 24, 25, 26};

float imageScale(std::int64_t card, float scale) {
    return PrinceImageUtil::getImageScale(card, kHomeSituation, scale);
}

// A card whose sheets are not on the device has nothing to load: the picture stays empty.
bool hasSheets(std::int64_t card) {
    // Both the body and the face sheet must exist; one of them alone is not enough to load a
    // picture.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->isFileExist(PelmoraResourceUtil::getCardBodyPlistPath(card, false)) &&
           files->isFileExist(PelmoraResourceUtil::getCardFacePlistPath(card, false));
}

// Applies a changed face or scale to the picture. Without its sheets the card is left as it is, so
// callers need not check first.
void reloadPicture(EmotionalPrince* picture) {
    if (hasSheets(picture->getCardId())) picture->reload();
}

std::int64_t dispCardOf(std::int64_t userCardId) {
    return CardStyleLogic::getDispCardId(TUserCardDao::selectById(userCardId));
}

// Measures the zoom against the base scale: 1 at the base, towards 0 when shrunk, above 1 when
// enlarged. With a base of 0.8, a scale of 0.4 gives 0.225 / 0.625 = 0.36 and a scale of 1.6 gives
// 2. The lower bounds on the divisors prevent a division by zero, and 0.175 is also the smallest
// scale a pinch allows.
float zoomRatio(float base, float s) {
    if (base > s)
        return (s > 0.175f ? s - 0.175f : 0.0f) / std::max(base - 0.175f, std::numeric_limits<float>::min());
    return s / std::max(base, 0.175f);
}

} // namespace

// ---- the shown list and the pictures

std::vector<std::int64_t> MyPageLayer::findShownUserCardIdList() {
    // The order of this list fixes the swipe order, and its indexes are the ones shownIndex and
    // emotionalPrinces use.
    std::vector<std::int64_t> ids;
    ids.reserve(8);
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    // Only the first favourites row is used. If there is one, its list is returned even when it is
    // empty; the main deck stands in only when there is no row at all.
    if (it != end) {
        for (const TUserFavoritePrinceCard& card : it->second.cardJson)
            ids.push_back(card.userCardId);
        return ids;
    }
    for (const TUserDeckCard& card : TUserDeckCustomDao::selectByMainDeck().deckCardList)
        ids.push_back(card.userCardId);
    return ids;
}

int MyPageLayer::selectNextShownIndex() const {
    // Wraps at the end: with three princes, index 2 leads to 3 % 3 = 0. An empty list gives 0 and
    // so avoids a remainder by zero, and a single prince leads back to itself.
    const int n = static_cast<int>(shownUserCardIds.size());
    return n == 0 ? 0 : (shownIndex + 1) % n;
}

int MyPageLayer::selectPrevShownIndex() const {
    // Adding n before subtracting 1 keeps the value from going negative: with three princes, index
    // 0 leads to (0 + 3 - 1) % 3 = 2.
    const int n = static_cast<int>(shownUserCardIds.size());
    return n == 0 ? 0 : (shownIndex + n - 1) % n;
}

// Null when the shown index has no picture. That can happen with a valid id, since the picture
// list is empty until it is built and can end early, so callers have to test the result.
EmotionalPrince* MyPageLayer::currentPrince() const {
    if (shownIndex < 0 || shownIndex >= static_cast<int>(emotionalPrinces.size())) return nullptr;
    return emotionalPrinces[shownIndex];
}

// Checks against the id list and not the pictures, so it also works before the pictures have been
// created. It returns 0 when no prince is shown.
std::int64_t MyPageLayer::currentDispCardId() const {
    if (shownIndex < 0 || shownIndex >= static_cast<int>(shownUserCardIds.size())) return 0;
    return dispCardOf(shownUserCardIds[shownIndex]);
}

float MyPageLayer::princeBaseScale() const {
    return imageScale(currentDispCardId(), kBaseScale);
}

// Creates the pictures in the order of the id list, so that one index serves both. It needs
// timeSlotVoiceDue to be settled beforehand, because that decides which faces are preloaded.
void MyPageLayer::createEmotionalPrinces() {
    multiTouchAllowed = false;
    engine::Node* parent = getObject("node_prince");
    if (!parent) return;
    emotionalPrinces.reserve(shownUserCardIds.size());
    for (std::size_t n = 0; n < shownUserCardIds.size(); ++n) {
        const std::int64_t card = dispCardOf(shownUserCardIds[n]);
        // The faces its voices may show are cut from the sheet now, before it is let go.
        std::vector<int> faces;
        if (timeSlotVoiceDue)
            for (const MVoice& voice :
                 CardVoiceLogic::findVoice(card, CardVoiceType(getVoiceType(kVoiceTimeSlot))))
                faces.push_back(voice.charaFaceId);
        // These faces are needed whether or not a time slot voice is due, since getVoiceType
        // returns 4 for the ordinary home voice.
        for (const MVoice& voice : CardVoiceLogic::findVoice(card, CardVoiceType(4)))
            faces.push_back(voice.charaFaceId);
        EmotionalPrince* picture = EmotionalPrince::create(kHomeSituation);
        // Later pictures would not line up with their ids: the rest stay without one.
        if (!picture) break;
        const float s = imageScale(card, kBaseScale);
        picture->setName("prince_" + std::to_string(shownUserCardIds[n]));
        picture->setTextureScale(s);
        // The card, the texture scale and the faces are set before the reload, so the picture is
        // built with them.
        picture->setCardId(static_cast<long>(card));
        for (int face : faces)
            picture->addPreloadFaceId(face);
        // A card whose sheets are missing shows what was found; the screen goes on.
        if (!hasSheets(card) || !picture->reload())
            engine::log(engine::LogLevel::Warn, "MyPageLayer: prince picture of card %lld is incomplete",
                        static_cast<long long>(card));
        picture->setAnchorPointToFaceCenter();
        picture->setScale(s);
        picture->startBlinking();
        addChildObject("node_prince", picture);
        // The pictures all stay loaded and one is visible; a prince change only swaps which one
        // that is.
        picture->setVisible(static_cast<int>(n) == shownIndex);
        emotionalPrinces.push_back(picture);
    }
}

// Plays the overlay of a prince change. startPrinceChange has set changeEffectPlaying beforehand,
// and every way through this method must lead to clearing it, because onTouchEnded accepts no
// swipe while it is set.
void MyPageLayer::changeEmotionalPrinceEffect() {
    if (!changeEffectPart) {
        // Without the effect nothing would end it: swipes would be refused for the visit.
        changeEffectPlaying = false;
        return;
    }
    changeEffectPart->setVisible(true);
    PartsBase* part = changeEffectPart;
    // The callback is installed before the timeline starts, and it holds the part itself so that
    // it hides the same one that was played.
    part->setAnimCallback([this, part](const char*) {
        part->setVisible(false);
        changeEffectPlaying = false;
    });
    engine::LayoutAnimationManager* timelines = part->getAnimationManager();
    if (!timelines || !timelines->hasSequenceNamed("start")) {
        // No timeline would ever end: the effect is skipped so swipes are not refused for good.
        part->setVisible(false);
        changeEffectPlaying = false;
        return;
    }
    part->runAnimationsForSequenceNamed("start", 0);
}

// Darkens and fades out the old picture, then brings in the new one from black, and calls done
// when that has ended. The two halves run one after the other, so the pictures do not overlap.
void MyPageLayer::changeEmotionalPrince(int from, int to, std::function<void()> done) {
    const int n = static_cast<int>(emotionalPrinces.size());
    // The target can be out of range when fewer pictures than ids were created. Calling done at
    // once still releases the locks that startPrinceChange and its callers have set.
    if (from < 0 || from >= n || to < 0 || to >= n) {
        if (done) done();
        return;
    }
    EmotionalPrince* out = emotionalPrinces[from];
    EmotionalPrince* in = emotionalPrinces[to];
    const std::int64_t fromCard = dispCardOf(shownUserCardIds[from]);
    const std::int64_t toCard = dispCardOf(shownUserCardIds[to]);
    // Everything is captured by value, because this closure runs from an action long after the
    // method has returned.
    auto fadeIn = [in, toCard, done] {
        const float c = imageScale(toCard, kBaseScale);
        in->setVisible(true);
        // The start values are set while the picture is still fully transparent or hidden behind
        // the wait, so it grows from 90 percent of its base scale and from black.
        in->setScale(c * 0.9f);
        in->setOpacity(0);
        in->setColor(engine::Color3B(0, 0, 0));
        in->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f),
            engine::Spawn::create(engine::ScaleTo::create(imageScale(toCard, 0.2f), c),
                                  engine::FadeIn::create(0.2f), engine::TintTo::create(0.2f, 255, 255, 255)),
            engine::CallFunc::create([done] {
                if (done) done();
            })));
    };
    out->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(
            engine::ScaleTo::create(imageScale(fromCard, 0.2f), imageScale(fromCard, out->getScale()) * 0.9f),
            engine::FadeOut::create(0.2f), engine::TintTo::create(0.2f, 0, 0, 0)),
        engine::CallFunc::create([out, fromCard, fadeIn] {
            // The old picture is put back to its resting state once it is hidden. The position
            // matters too, since a drag in all-prince mode may have moved it.
            out->setVisible(false);
            out->setScale(imageScale(fromCard, kBaseScale));
            out->setOpacity(255);
            out->setColor(engine::Color3B(255, 255, 255));
            out->setPosition(engine::Vec2(0, 0));
            fadeIn();
        })));
    CNUserDefault::setBoolForKey(kShowPrincesSwipeKey, false);
}

// Shows the back and front effects when the shown prince's user card id is among those recorded by
// princeCutinEffect. Passing true hides both regardless of the record.
void MyPageLayer::updatePrinceEffect(bool hide) {
    if (!princeBackEffectNode || !princeFrontEffectNode) return;
    bool show = false;
    if (!hide && shownIndex >= 0 && shownIndex < static_cast<int>(shownUserCardIds.size())) {
        const std::vector<std::int64_t>& seen = ConfigMypage::getInstance()->cutinShownPrinceIds;
        show = std::find(seen.begin(), seen.end(), shownUserCardIds[shownIndex]) != seen.end();
    }
    princeBackEffectNode->setVisible(show);
    princeFrontEffectNode->setVisible(show);
}

// Runs a whole change of prince: state first, then the overlay and the fade side by side, then
// voice and unlocking in the callback. With unlock set it also releases uiLocked, which the
// all-prince swipe has taken. Callers test currentPrince() before they lock, as the early return
// releases nothing.
void MyPageLayer::startPrinceChange(int to, bool unlock) {
    if (!currentPrince()) return;
    const int from = shownIndex;
    // The index moves before the animation starts, so the time slot check below and the voice at
    // the end already refer to the new prince. With a single prince both indexes are equal and the
    // same picture fades out and in again.
    shownIndex = to;
    setNodeVisible("node_serif", false);
    princeChanging = true;
    // This has to be set before the effect is started, since that call may clear it at once when
    // there is nothing to play.
    changeEffectPlaying = true;
    updateTimeSlotVoice();
    changeEmotionalPrinceEffect();
    changeEmotionalPrince(from, to, [this, unlock] {
        playPrinceVoice();
        swipeEnabled = true;
        princeChanging = false;
        // Taps made on the previous prince must not count towards the cut-in of the new one.
        unschedule(kTapWindowKey);
        princeTapCount = 0;
        isPrinceTapContinuous = false;
        if (unlock) uiLocked = false;
    });
}

// ---- touches

bool MyPageLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // While the screen is locked, or a cut-in is playing, the touch is turned down before it can
    // change any state.
    if (uiLocked || touchBlocked || cutinPlaying) return false;
    if (uiManager) uiManager->onTouchBegin();
    EmotionalPrince* prince = currentPrince();
    if (allPrinceMode) {
        // Up to three touches are tracked. The fourth empties the list, which stops dragging and
        // pinching until new touches begin.
        if (allModeTouches.size() >= 3) {
            allModeTouches.clear();
            return true;
        }
        allModeTouches.push_back(touch);
        if (allModeTouches.size() == 1) {
            // The drag is measured in the coordinates of node_prince, the same space in which the
            // prince is positioned.
            dragPrevious = getConvertedPositionByName("node_prince", touch->getLocation());
            if (prince) pressPrincePosition = prince->getPosition();
        } else if (allModeTouches.size() == 2) {
            engine::Node* space = getParent() ? getParent() : this;
            // The starting distance must be measured in the same space as in
            // onTouchMovedAllScreenPrinceMode, or the first move would make the scale jump.
            pinchDistance = space->convertToNodeSpace(allModeTouches[0]->getLocation())
                                .distance(space->convertToNodeSpace(allModeTouches[1]->getLocation()));
        }
    }
    const engine::Vec2 location = touch->getLocation();
    bool hit = false;
    if (prince && prince->isVisible()) {
        engine::Node* space = prince->getParent() ? prince->getParent() : this;
        const engine::Vec2 local = space->convertToNodeSpace(location);
        // The content size is unscaled, so the box is scaled here and then shifted by the anchor.
        // A width of 200 at scale 0.5 with anchor 0.5 and position 0 covers -50 to 50.
        const engine::Size size(prince->getContentSize().width * prince->getScaleX(),
                                prince->getContentSize().height * prince->getScaleY());
        const engine::Vec2 anchor = prince->getAnchorPoint();
        const engine::Rect box(prince->getPositionX() - size.width * anchor.x,
                               prince->getPositionY() - size.height * anchor.y, size.width, size.height);
        hit = box.containsPoint(local);
    }
    engine::Node* particles = heartParticleNode ? heartParticleNode : this;
    // During a prince change a touch on the prince counts as a touch on the background, so
    // releasing it starts neither a tap nor a voice.
    if (!hit || princeChanging) {
        showParticle(kCoinParticle, particles->convertToNodeSpace(location), particles);
        princeTouched = false;
    } else {
        std::string heart = kHeartParticle;
        // Only a plain folder name: the row's text must not lead the path outside the resources.
        if (const std::string folder = resourcenames::folder(topBackground.themeId); !folder.empty()) {
            // The themed particle replaces the common one only if its file exists; otherwise the
            // common path stays in use.
            const std::string themed = folder + heart;
            if (engine::FileUtils::getInstance()->isFileExist(themed)) heart = themed;
        }
        showParticle(heart, particles->convertToNodeSpace(location), particles);
        // Taken before the shrinking below, so that the release can restore the exact scale.
        pressScale = prince->getScale();
        prince->runAction(engine::ScaleTo::create(0.1f, pressScale - 0.025f));
        PelmoraSoundManager::getInstance()->playSE("11005", false, 0.0f);
        touchMoved = false;
        princeTouched = true;
        // The press is timed from zero by updateTapHold, which runs per frame until the touch
        // ends, is cancelled or has lasted long enough.
        tapHoldTime = 0;
        schedule([this](float dt) { updateTapHold(dt); }, kHoldKey);
    }
    touchBeganLocation = location;
    if (swipeEnabled) scrollingUtil->handleTouchBegan(touchBeganLocation, 0);
    return true;
}

void MyPageLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (cutinPlaying) return;
    const engine::Vec2 location = touch->getLocation();
    // Worked out afresh from the starting point on each move and not latched, so a finger that
    // returns to its start counts as unmoved again.
    if (princeTouched) touchMoved = DispUtils::isScroll(touchBeganLocation, location, 10);
    if (swipeEnabled) scrollingUtil->handleTouchMoved(location);
    onTouchMovedAllScreenPrinceMode(touch);
}

void MyPageLayer::onTouchMovedAllScreenPrinceMode(engine::Touch* touch) {
    if (!allPrinceMode) return;
    EmotionalPrince* prince = currentPrince();
    // Cards of this type can be neither dragged nor pinched in all-prince mode.
    if (!prince || CharacterTypeUtil::getType(currentDispCardId()) == CharacterType(4)) return;
    const float base = princeBaseScale();
    const float s = prince->getScale();
    if (allModeTouches.size() == 1) {
        dragCurrent = getConvertedPositionByName("node_prince", touch->getLocation());
        // The prince moves by the finger's step since the last event and does not jump to the
        // finger's position.
        const engine::Vec2 step = dragCurrent - dragPrevious;
        dragPrevious = dragCurrent;
        const engine::Vec2 next = prince->getPosition() + step;
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const float r = zoomRatio(base, s);
        // The larger the prince, the further out it may be dragged. For a window 640 wide the
        // limit is 320 + 100 = 420 at the base scale and 520 at twice that scale.
        const float limX = win.width / 2 + 100 * r;
        const float limY = win.height / 2 + 100 * r;
        engine::Node* area = getObject("node_prince");
        const float offY = (area ? area->getPositionY() : 0.0f) - win.height / 2;
        prince->setPosition(engine::Vec2(std::min(std::max(next.x, -limX), limX),
                                         std::min(std::max(next.y, -limY - offY), limY)));
    } else if (allModeTouches.size() == 2) {
        engine::Node* space = getParent() ? getParent() : this;
        const float d = space->convertToNodeSpace(allModeTouches[0]->getLocation())
                            .distance(space->convertToNodeSpace(allModeTouches[1]->getLocation()));
        // A change of 40 units in finger distance alters the scale by 0.2. The distance is then
        // stored, so the next event adds just its own change.
        float scale = s + (d - pinchDistance) * 0.005f;
        pinchDistance = d;
        // The limits apply while the fingers are down. The release adds 0.025 in onTouchEnded, so
        // the resting scale lies between 0.2 and 5.05.
        if (scale >= 5.025f) scale = 5.025f;
        if (scale <= 0.175f) scale = 0.175f;
        prince->setScale(scale);
        reloadPicture(prince);
    }
}

void MyPageLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (cutinPlaying) return;
    const engine::Vec2 location = touch->getLocation();
    // Fetched before allScreenPrinceModeSwipe, which may move shownIndex, so that the code below
    // scales back the picture that was pressed and not the new one.
    EmotionalPrince* prince = currentPrince();
    if (allPrinceMode && allModeTouches.size() == 1 && prince) {
        releasePrincePosition = prince->getPosition();
        allScreenPrinceModeSwipe();
    }
    if (uiManager) uiManager->onTouchEnd();
    hideGlobalMainMenu(0, 0.2f);
    hideStatusBar(0, 0.2f);

    bool moving = scrollingUtil->isDragging;
    const engine::Vec2 axis = swipeDirection(touchBeganLocation);
    // Projects the finger's path onto the swipe axis, keeping the sign. With an axis of (1, 0), a
    // move of (-80, 10) gives -80.
    const float dx =
        axis.x * (location.x - touchBeganLocation.x) + axis.y * (location.y - touchBeganLocation.y);
    // A drag shorter than the threshold along the axis is not a swipe and is handled as a tap
    // below.
    if (swipeEnabled && moving) moving = std::fabs(dx) >= scrollingUtil->dragThreshold;
    // A drag during the change effect is not a swipe either, which keeps a second change from
    // starting on top of the first.
    const bool isSwipe = moving && !changeEffectPlaying;

    if (princeTouched) {
        // The timers of the previous voice are stopped first; otherwise they could hide the bubble
        // of the voice that this tap is about to start.
        ScheduleUtil::unschedule(this, kVoiceWatchKey);
        ScheduleUtil::unschedule(this, kVoiceOffKey);
        ScheduleUtil::unschedule(this, kLessonMessageKey);
        if (allPrinceMode) {
            // In all-prince mode a drag moves the picture, so the release counts as a tap only if
            // the finger stayed near its start. Outside that mode whatever is not a swipe is a
            // tap.
            if (!isSwipe && !DispUtils::isScroll(touchBeganLocation, location, 30)) onTouchPrince();
        } else if (!isSwipe) {
            onTouchPrince();
        }
        if (prince) {
            // A simple press returns to its old scale. After a pinch that value is out of date, so
            // only the 0.025 taken off by the press is added to the current scale.
            if (!allPrinceMode || allModeTouches.size() == 1)
                prince->runAction(engine::ScaleTo::create(0.1f, pressScale));
            else if (allModeTouches.size() == 2)
                prince->runAction(engine::ScaleTo::create(0.1f, prince->getScale() + 0.025f));
        }
        princeTouched = false;
        // Without this the hold timer would outlive the press that it measures.
        unschedule(kHoldKey);
    } else {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    }
    if (isSwipe && !allPrinceMode && currentPrince()) {
        swipeEnabled = false;
        // A positive path leads to the next prince, a negative one to the previous, and exactly
        // zero keeps the index. Swiping stays off until the change has finished.
        const int to = dx > 0 ? selectNextShownIndex() : dx < 0 ? selectPrevShownIndex() : shownIndex;
        startPrinceChange(to, false);
    }
    // Lifting one finger ends the gesture for the others as well, so the finger left over from a
    // pinch does not go on as a drag.
    allModeTouches.clear();
}

// A cancelled touch is freed by the engine: it leaves the all-prince list, and a press
// that it started opens no detail screen, starts no tap and no swipe.
void MyPageLayer::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    allModeTouches.erase(std::remove(allModeTouches.begin(), allModeTouches.end(), touch),
                         allModeTouches.end());
    if (!princeTouched) return;
    princeTouched = false;
    unschedule(kHoldKey);
    tapHoldTime = 0;
    if (EmotionalPrince* prince = currentPrince())
        prince->runAction(engine::ScaleTo::create(0.1f, pressScale));
}

void MyPageLayer::updateTapHold(float dt) {
    if (allPrinceMode || !princeTouched) return;
    // The frame times are added up until the hold time is reached. The timer is then removed
    // whatever follows, so a press opens the detail screen at most once.
    tapHoldTime += dt;
    if (tapHoldTime < kHoldSeconds) return;
    unschedule(kHoldKey);
    tapHoldTime = 0;
    // Movement is judged at this one moment: a finger that has moved away by now gets no detail
    // screen for the rest of the press.
    if (touchMoved || uiLocked || touchBlocked) return;
    if (shownIndex < 0 || shownIndex >= static_cast<int>(shownUserCardIds.size())) return;
    // Locked before the change of screen, so touches that arrive in the meantime are turned down
    // by onTouchBegan.
    uiLocked = true;
    PrinceDetailLayerParameter::changeToOwnPrince(shownUserCardIds[static_cast<std::size_t>(shownIndex)]);
}

// Counts taps inside the one-second window. The first and second each start a home voice and the
// third starts the cut-in; if the window has run out in between, the count begins at 1 again.
void MyPageLayer::onTouchPrince() {
    ++princeTapCount;
    if (!isPrinceTapContinuous) {
        // The count is set and not just increased, since the end of the window clears the flag but
        // leaves the old count behind.
        princeTapCount = 1;
        isPrinceTapContinuous = true;
        scheduleOnce([this](float dt) { offPrinceTapContinuous(dt); }, kTapWindowSeconds, kTapWindowKey);
    }
    if (princeTapCount <= 2) {
        updatePrinceVoice(kVoiceHome);
        return;
    }
    // This must come before the count is cleared, because princeCutinEffect reads it to decide
    // whether to record the prince.
    princeCutinEffect();
    unschedule(kTapWindowKey);
    princeTapCount = 0;
    isPrinceTapContinuous = false;
}

void MyPageLayer::offPrinceTapContinuous(float) {
    isPrinceTapContinuous = false;
}

// Changes the prince in all-prince mode when the picture rests at the left or right edge and is
// pushed there once more. A longer drag that merely ends at the edge changes nothing.
void MyPageLayer::allScreenPrinceModeSwipe() {
    if (uiLocked) return;
    EmotionalPrince* prince = currentPrince();
    // The distance is between the picture's positions at press and release, so this rejects drags
    // that really moved it by more than 30.
    if (!prince || pressPrincePosition.distance(releasePrincePosition) > 30) return;
    const float x = prince->getPositionX();
    const float r = engine::Director::getInstance()->getWinSize().width / 2 +
                    100 * zoomRatio(princeBaseScale(), prince->getScale()) - 30;
    int to;
    if (x > r)
        to = selectNextShownIndex();
    else if (x < -r)
        to = selectPrevShownIndex();
    else
        return;
    uiLocked = true;
    swipeEnabled = false;
    startPrinceChange(to, true);
}

// Returns false in either case, because the hint is only decoration and must not hold up the entry
// steps.
bool MyPageLayer::playSwipeArrow() {
    ConfigMypage* state = ConfigMypage::getInstance();
    const bool pending = state->swipeArrowPending;
    const bool show = CNUserDefault::getBoolForKey(kShowPrincesSwipeKey, true);
    // A pending request shows the hint even to a player who has already swiped, but not while
    // swiping is disabled.
    if (swipeEnabled && (show || pending)) {
        setNodeVisible("node_swipe", true);
        for (PartsBase* arrow : {swipeRightPart, swipeLeftPart}) {
            if (!arrow) continue;
            // The home runs its entry steps again when a scene pushed over it (a lesson's)
            // is popped: the last hint's timeline end hid the arrow, so a second hint would
            // show none.
            arrow->setVisible(true);
            arrow->setAnimCallback([arrow](const char*) { arrow->setVisible(false); });
            arrow->runAnimationsForSequenceNamed("Default Timeline", 0);
        }
    } else {
        setNodeVisible("node_swipe", false);
    }
    // The request is used up even if the hint could not be shown this time.
    state->swipeArrowPending = false;
    return false;
}

void MyPageLayer::stopSwipeArrow() {
    setNodeVisible("node_swipe", false);
}

void MyPageLayer::setTutorialArrowVisible(bool visible) {
    // The guide is looked up by its tag at each call, so having none on the screen is harmless.
    if (engine::Node* guide = getChildByTag(kTutorialGuideTag)) guide->setVisible(visible);
}

// ---- time slots and voices

void MyPageLayer::updateTimeSlot() {
    if (!topBackground.topBackgroundImageId.empty()) {
        const std::string path =
            resourcenames::join("images/backgrounds/", topBackground.topBackgroundImageId);
        // A picture that is missing or does not load leaves the layout's own.
        auto* image = dynamic_cast<engine::Sprite*>(getObject("img_background"));
        engine::Texture2D* texture = image && engine::FileUtils::getInstance()->isFileExist(path)
                                         ? engine::TextureCache::getInstance()->addImage(path)
                                         : nullptr;
        if (texture) {
            // The width is read before the picture is replaced. The new one is then scaled to fill
            // that width: a layout width of 640 and a picture width of 800 give 0.8.
            const float w = image->getContentSize().width;
            setImg("img_background", path);
            const float tw = texture->getContentSize().width;
            if (MyPageThemeLogic::isEnableAutoScale(topBackground) && tw > 0) image->setScale(w / tw);
        }
    }
    engine::Node* effectParent = getObject("node_background_effect");
    // The row names a layout: one outside the layout folder is refused (logged), not read.
    const std::string effectFile =
        resourcenames::inside(resourcenames::kLayoutFolder, topBackground.effectId);
    if (!effectFile.empty() && effectParent && engine::FileUtils::getInstance()->isFileExist(effectFile)) {
        if (engine::Node* effect = PartsBase::loadUI(effectFile.c_str())) {
            if (DefineFunc::getInstance()->isFullScreen()) {
                effect->setPositionY(effect->getPositionY() - 40);
                effect->setScale(1.15f);
            }
            effectParent->addChild(effect);
        }
    }
}

void MyPageLayer::updateTimeSlotVoice() {
    // On entry this runs before the pictures exist, so it goes by the shown list.
    if (shownIndex < 0 || shownIndex >= static_cast<int>(shownUserCardIds.size())) return;
    const std::string today = DateUtil::format("%Y-%m-%d", TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // The days are kept per displayed card and time slot, so each prince has a time slot voice of
    // its own once a day in each slot.
    auto& days = ConfigMypage::getInstance()->timeSlotVoiceDays[currentDispCardId()];
    std::vector<std::string>& slot = days[topBackground.timeSlotType];
    timeSlotVoiceDue = std::find(slot.begin(), slot.end(), today) == slot.end();
    // The day is entered when the voice is found to be due, not when it is played. A second check
    // on the same day and in the same slot therefore gives false.
    if (timeSlotVoiceDue) slot.push_back(today);
}

int MyPageLayer::getVoiceType(int voiceType) const {
    if (voiceType != kVoiceTimeSlot) return 4;
    const int slot = topBackground.timeSlotType;
    // Slots 1 to 3 are used directly as voice types. With another slot, such as 0 or 5, even a
    // time slot request falls back to type 4.
    return slot >= 1 && slot <= 3 ? slot : 4;
}

// Without its area the label stays unset, and updatePrinceVoice then plays voices without showing
// a text.
void MyPageLayer::createMessageLabel() {
    engine::Node* area = getObject("node_char");
    if (!area) return;
    const engine::Size size = area->getContentSize();
    messageLabel = CharByCharLabel::createWithSysData(
        "", "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(64, 38, 0, 255), size,
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    messageLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    messageLabel->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    messageLabel->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    area->addChild(messageLabel, 10, kMessageLabelTag);
    setNodeVisible("node_serif", false);
}

// Plays a random voice of the requested kind and matches the face and the bubble to it. It then
// starts the chain of timers that takes the bubble away again.
void MyPageLayer::updatePrinceVoice(int voiceType) {
    if (!currentPrince()) return;
    const MVoice& voice =
        CardVoiceLogic::findVoiceAtRandom(currentDispCardId(), CardVoiceType(getVoiceType(voiceType)));
    // A prince without a voice of the kind gets the table's empty row: nothing to play.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    EmotionalPrince* prince = currentPrince();
    prince->setFaceId(voice.charaFaceId);
    // The new face becomes visible through the reload, so it has to follow setFaceId.
    reloadPicture(prince);
    if (!messageLabel) return;
    messageLabel->setString(voice.voiceText.empty() ? "……" : voice.voiceText);
    // The bubble stays hidden in all-prince mode, although its text is set there as well.
    setNodeVisible("node_serif", !allPrinceMode);
    messageLabel->start();
    // An interval of 0 polls on every frame. If nothing is playing, the first poll already starts
    // the countdown that hides the bubble.
    ScheduleUtil::scheduleInterval(this, 0, kVoiceWatchKey, [this](float) { setupCallbackOnVoiceStopped(); });
}

bool MyPageLayer::playPrinceVoice() {
    if (hasSceneChangeMypageAction()) return false;
    // Which kind is due was settled by updateTimeSlotVoice, so that method has to run first for
    // the prince now shown.
    updatePrinceVoice(timeSlotVoiceDue ? kVoiceTimeSlot : kVoiceHome);
    return false;
}

void MyPageLayer::setupCallbackOnVoiceStopped() {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    // The watch ends as soon as silence is found; otherwise each frame would start the countdown
    // again and the bubble would stay.
    ScheduleUtil::unschedule(this, kVoiceWatchKey);
    ScheduleUtil::scheduleOne(this, kBubbleOffSeconds, kVoiceOffKey,
                              [this](float) { executeCallbackOnVoiceStopped(); });
}

void MyPageLayer::executeCallbackOnVoiceStopped() {
    // A voice may have started during the countdown. The bubble then belongs to that voice, whose
    // own watch will hide it.
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    setNodeVisible("node_serif", false);
}

// ---- the cut-in

void MyPageLayer::princeCutinEffect() {
    // Set first, so that touches are ignored from here on, also while a tab is still closing. Each
    // path below that plays nothing has to clear it and enable the banner again.
    cutinPlaying = true;
    if (uiManager) uiManager->setEnableTouchBanner(false);
    if (uiManager && uiManager->checkOpenedTab()) {
        // An open tab is closed first, and the end of its animation calls this method again from
        // the start.
        uiManager->setAnimCallbackLeftTab([this](const char*) { princeCutinEffect(); });
        uiManager->setAnimationbackLeftTab(MyPageLeftButtons::Close);
        return;
    }
    if (!cutinPart) {
        // The part is loaded for the first cut-in and kept for later ones.
        cutinPart = dynamic_cast<MyPagePrinceCutin*>(PartsBase::loadUI(kCutinLayout));
        if (!cutinPart || !cutinNode) {
            engine::log(engine::LogLevel::Error, "MyPageLayer: no prince cut-in (%s)", kCutinLayout);
            cutinPart = nullptr;
            princeTapCount = 0;
            unschedule(kTapWindowKey);
            isPrinceTapContinuous = false;
            // Nothing plays: the screen takes touches again.
            cutinPlaying = false;
            if (uiManager) uiManager->setEnableTouchBanner(true);
            return;
        }
        cutinPart->setVisible(false);
        cutinNode->addChild(cutinPart, InformationPopup::getDefaultZOrder());
        cutinNode->setLocalZOrder(std::numeric_limits<int>::max() - 2);
    }
    EmotionalPrince* prince = currentPrince();
    if (!prince) {
        cutinPlaying = false;
        if (uiManager) uiManager->setEnableTouchBanner(true);
        return;
    }
    const std::int64_t id = shownUserCardIds[shownIndex];
    std::vector<std::int64_t>& seen = ConfigMypage::getInstance()->cutinShownPrinceIds;
    // Recorded once per user card and only when three taps led here. updatePrinceEffect uses this
    // record after the cut-in to show the effects.
    if (std::find(seen.begin(), seen.end(), id) == seen.end() && princeTapCount >= 3) seen.push_back(id);
    prince->setFaceId(-1);
    reloadPicture(prince);
    prince->stopBlinking();
    setNodeVisible("node_serif", false);
    // The home voice has to stop, because updateCutinTimer keeps the cut-in open for as long as a
    // voice is playing.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    const std::int64_t card = currentDispCardId();
    // The prince darkens, waits briefly, then grows by a tenth while fading out. The cut-in starts
    // after 0.2 + 0.02 + 0.33 = 0.55 s.
    prince->runAction(engine::Sequence::create(
        engine::TintTo::create(0.2f, 128, 128, 128), engine::DelayTime::create(0.02f),
        engine::Spawn::create(engine::ScaleTo::create(0.33f, prince->getScale() * 1.1f),
                              engine::FadeOut::create(0.33f)),
        engine::CallFunc::create([this, card] {
            if (!cutinPart) return;
            cutinPart->setImg("prince_image", PelmoraResourceUtil::getCardImagePath(card, 0));
            cutinPart->setVisible(true);
            cutinPart->runStartAnimation([this] {
                // The voice starts from the start animation's callback, and the time is counted
                // from there, so the length of that animation does not shorten the cut-in.
                const std::int64_t length = playCutinPrinceVoice();
                cutinElapsed = 0;
                cutinDuration = length / 1000.0f > kCutinMinSeconds ? length / 1000.0f : kCutinMinSeconds;
                schedule([this](float dt) { updateCutinTimer(dt); }, kCutinTimerKey);
            });
        })));
    // In all-prince mode just this one node is hidden, and the status bar and menu are not
    // animated. updateCutinTimer makes the same distinction when it restores the view.
    if (allPrinceMode) {
        if (uiManager) uiManager->setNodeVisible("node_all_prince_mode", false);
        return;
    }
    auto cutInView = [this] {
        if (uiManager) uiManager->setupPrinceCutInModeView();
        if (statusBar) statusBar->runAnimation(PelmoraStatusBar::CUT_IN_OPEN);
        if (globalMenu) globalMenu->runAnimation(PelmoraGlobalMenu::CUT_IN_OPEN);
        setTutorialArrowVisible(false);
    };
    if (!uiManager || !uiManager->checkOpenedTab()) {
        cutInView();
        return;
    }
    uiManager->setAnimCallbackLeftTab([cutInView](const char*) { cutInView(); });
    uiManager->setAnimationbackLeftTab(MyPageLeftButtons::Close);
}

std::int64_t MyPageLayer::playCutinPrinceVoice() {
    const std::int64_t card = currentDispCardId();
    std::vector<std::int64_t> voiceIds;
    for (int type : kCutinVoiceTypes) {
        auto [it, end] = MCardVoiceDao::selectAll();
        // The whole table is read once per type. A voice listed in two matching rows enters the
        // pool twice and is drawn twice as often.
        for (; it != end; ++it)
            if (it->second.cardId == card && it->second.voiceType == CardVoiceType(type))
                voiceIds.push_back(it->second.voiceId);
    }
    // A card without such voices still gets its cut-in, held for the minimum time.
    if (voiceIds.empty()) return 0;
    // The cast to unsigned keeps the index from becoming negative if the random number is.
    const MVoice& voice =
        MVoiceDao::selectById(voiceIds[static_cast<unsigned>(engine::random::rand()) % voiceIds.size()]);
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    return PelmoraSoundManager::getInstance()->getSoundLength(voice.voiceFileId);
}

void MyPageLayer::updateCutinTimer(float dt) {
    cutinElapsed += dt;
    // The minimum time must have passed and the voice must be silent. A voice that ends after 2.4
    // s still leaves the cut-in open until 3 s, and one that outlasts its reported length is not
    // cut off.
    if (cutinElapsed < cutinDuration || PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    // Removed before the end animation starts, so that animation is started only once.
    unschedule(kCutinTimerKey);
    if (!cutinPart) return;
    cutinPart->runEndAnimation([this] {
        cutinPart->setVisible(false);
        if (uiManager) {
            if (allPrinceMode) {
                uiManager->setupPrinceAllModeViewFromCutInView();
            } else {
                uiManager->setupPrinceNormalViewFromCutInView();
            }
        }
        if (!allPrinceMode) {
            if (statusBar) statusBar->runAnimation(PelmoraStatusBar::CUT_IN_CLOSE);
            if (globalMenu) globalMenu->runAnimation(PelmoraGlobalMenu::CUT_IN_CLOSE);
            setTutorialArrowVisible(true);
        }
        // The common end for both outcomes below: the banner and touches come back and the tap
        // count starts afresh.
        auto finish = [this] {
            if (uiManager) uiManager->setEnableTouchBanner(true);
            princeTapCount = 0;
            unschedule(kTapWindowKey);
            isPrinceTapContinuous = false;
            cutinPlaying = false;
        };
        EmotionalPrince* prince = currentPrince();
        if (!prince) {
            // The prince went while the cut-in played: without the same end the banner would
            // stay dead until the screen is built again.
            finish();
            return;
        }
        const std::int64_t card = currentDispCardId();
        // The prince comes back at its resting place, even if it had been dragged away in
        // all-prince mode before the cut-in.
        prince->setPosition(engine::Vec2(0, 0));
        prince->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::ScaleTo::create(imageScale(card, 0.25f), imageScale(card, kBaseScale)),
                engine::FadeIn::create(0.25f)),
            engine::TintTo::create(0.1f, 255, 255, 255), engine::CallFunc::create([this, finish] {
                // Touches are accepted again only after the prince has faded in and regained its
                // colour, so a new press cannot record a scale from the middle of that animation.
                updatePrinceEffect(false);
                finish();
                if (EmotionalPrince* shown = currentPrince()) shown->startBlinking();
            })));
    });
}
