/*
 * Builds a tappable skeleton figure of one character and keeps it moving. Both factories end in
 * build(), which loads the layers, hooks the animation callback and starts listening for touches.
 * Motions go through playMotion(), whose loop flag tells handleAnimationEvent() whether a
 * completed round matters. A touch that starts on the body and hardly moves becomes a tap(), which
 * shuts out further touches and pauses the node's actions until its one-shot motion completes and
 * the stored end callback restores both.
 */
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Autoreleased.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {

// Shared by the skeleton and the animation data laid over it in build(), so that both are loaded
// at the same size.
constexpr float kScale = 0.55f;

} // namespace

HideoutUICharacterViewController* HideoutUICharacterViewController::create(const std::string& characterId) {
    // The 0 is not read on this path: init() asks for the dress-up data by character id alone.
    auto* figure = new (std::nothrow) HideoutUICharacterViewController(characterId, 0);
    return figure ? autoreleased::ifInitialized(figure, figure->init()) : nullptr;
}

HideoutUICharacterViewController*
HideoutUICharacterViewController::createSelectedClothes(const std::string& characterId,
                                                        std::int64_t hideoutClothesId) {
    auto* figure = new (std::nothrow) HideoutUICharacterViewController(characterId, hideoutClothesId);
    return figure ? autoreleased::ifInitialized(figure, figure->initSelectedClothes()) : nullptr;
}

HideoutUICharacterViewController::HideoutUICharacterViewController(std::string characterId,
                                                                   std::int64_t hideoutClothesId)
    : _characterId(std::move(characterId)), _hideoutClothesId(hideoutClothesId) {}

HideoutUICharacterViewController::~HideoutUICharacterViewController() = default;

bool HideoutUICharacterViewController::init() {
    if (!Node::init()) return false;
    _dressUpData = HideoutSpineLoadDataFactory::createSpineDressUpData(_characterId);
    // With no layers there is nothing to draw, so creation stops before the skeleton loader is
    // called.
    if (_dressUpData.spineLoadDataList.empty()) return false;
    return build();
}

bool HideoutUICharacterViewController::initSelectedClothes() {
    if (!Node::init()) return false;
    // The clothes id comes from the constructor, so this initializer belongs to
    // createSelectedClothes(); after create() it would ask for clothes 0.
    _dressUpData =
        HideoutSpineLoadDataFactory::createSpineSelectedDressUpData(_characterId, _hideoutClothesId);
    return build();
}

// A layer list the skeleton loader refuses (a missing file) gives no figure at all rather
// than an empty node that screens would place and tap.
bool HideoutUICharacterViewController::build() {
    _skeletonAnimation =
        CustomSkeletonAnimation::createWithSpineDataList(_dressUpData.spineLoadDataList, kScale);
    if (!_skeletonAnimation) {
        engine::log(engine::LogLevel::Error, "HideoutUICharacterViewController: no skeleton for %s",
                    _characterId.c_str());
        return false;
    }
    // The lambda holds a bare this, so the skeleton must not go on reporting events after the
    // figure is gone.
    _skeletonAnimation->setAnimationCallback(
        [this](int track, CustomSkeletonAnimationEventType type, const engine::SkeletonEvent* event,
               int loops) { handleAnimationEvent(track, type, event, loops); });
    _skeletonAnimation->overwriteAnimation(HideoutSpineLoadDataFactory::createAnimSpineLoadData(), kScale);
    // Needs both the loaded skeleton and _dressUpData, so it can run no earlier than this.
    setupCostumeAttachment();
    addChild(_skeletonAnimation);

    // Comes after the failure return, so a figure without a skeleton is never registered for
    // touches.
    touchforwarding::listen(this, true);
    return true;
}

// The flag is stored before the motion starts, so an event raised by the new motion is judged by
// the new value. One flag serves every track: the latest call decides how the next completion is
// taken.
void HideoutUICharacterViewController::playMotion(int trackIndex, const std::string& motionName, bool loop) {
    _isLoopMotion = loop;
    if (_skeletonAnimation) _skeletonAnimation->setAnimation(trackIndex, motionName, loop);
}

// Keys that are absent behave in two ways: "animation" and "loop" fall back to an empty name and
// false for this call, while "tap" and "touchEnable" leave the earlier setting in force. A "tap"
// of "smile,wave" stores two names for later taps.
void HideoutUICharacterViewController::playMotionByTriggerNode(
    const std::map<std::string, engine::Value>& properties) {
    std::string motion;
    bool loop = false;
    if (auto it = properties.find("animation"); it != properties.end()) motion = it->second.asString();
    if (auto it = properties.find("loop"); it != properties.end()) loop = it->second.asBool();
    if (auto it = properties.find("tap"); it != properties.end())
        _tapMotionNames = PlatformUtils::split(it->second.asString(), ',');
    if (auto it = properties.find("touchEnable"); it != properties.end())
        _isTouchEnabled = it->second.asBool();
    playMotion(0, motion, loop);
}

void HideoutUICharacterViewController::tap() {
    // Further touches are refused until the end callback runs; otherwise a second tap would
    // restart the reaction halfway.
    _isTouchEnabled = false;
    pauseMotion();
    // Has to be in place before playMotion() below, because the completion of that motion is what
    // uses it up. It undoes the two steps above: touches are accepted again and the paused actions
    // resume.
    _motionEndCallback = [this] {
        _isTouchEnabled = true;
        playMotion(0, "idle", true);
        getActionManager()->resumeTarget(this);
    };
    // Without tap motions idle is played once, unlooped, so a completion still arrives and touches
    // come back.
    std::string motion = "idle";
    if (_tapMotionNames.size() == 1) {
        motion = _tapMotionNames.front();
    } else if (_tapMotionNames.size() > 1) {
        // Shuffling and taking the front gives a random choice. It reorders the stored list, which
        // matters to nobody since the order is not used elsewhere.
        engine::random::shared().shuffle(_tapMotionNames);
        motion = _tapMotionNames.front();
    }
    playMotion(0, motion, false);
}

void HideoutUICharacterViewController::pauseMotion() {
    // Only the actions run on the figure: its schedules and touch listener go on.
    getActionManager()->pauseTarget(this);
}

void HideoutUICharacterViewController::handleAnimationEvent(int trackIndex,
                                                            CustomSkeletonAnimationEventType type,
                                                            const engine::SkeletonEvent* event,
                                                            int loopCount) {
    (void)trackIndex;
    (void)event;
    (void)loopCount;
    // A looping motion may complete round after round; reacting to that would cut it off, so only
    // one-shot motions pass.
    if (type != kCustomSkeletonEventComplete || _isLoopMotion) return;
    if (_motionEndCallback) {
        // Moved out and cleared before the call, so it runs once, and a new callback set from
        // inside it would not be wiped afterwards.
        std::function<void()> callback = std::move(_motionEndCallback);
        _motionEndCallback = nullptr;
        callback();
        return;
    }
    // A one-shot motion started without a callback, for example by a timeline trigger, falls back
    // to looping idle instead of freezing on its last pose.
    playMotion(0, "idle", true);
}

// Looks through the atlases of the clothes layer for a hair accessory and swaps the base hair to
// the variant that goes with it. The first hit is enough, as further ones would make the same
// swap. Without a clothes layer the hair stays as loaded.
void HideoutUICharacterViewController::setupCostumeAttachment() {
    if (!_skeletonAnimation) return;
    auto it = _dressUpData.atlasPathListByType.find(HideoutSpineType::Clothes);
    if (it == _dressUpData.atlasPathListByType.end()) return;
    for (const std::string& path : it->second) {
        if (hasHairAcce(path)) {
            _skeletonAnimation->changeSlotAttachment("hairBase", "hairBase2");
            return;
        }
    }
}

bool HideoutUICharacterViewController::hasHairAcce(const std::string& atlasPath) const {
    return _skeletonAnimation && (_skeletonAnimation->hasAttachment(atlasPath, "hairAcce1") ||
                                  _skeletonAnimation->hasAttachment(atlasPath, "hairAcce2"));
}

// Shrinks the skeleton's box to 60 % each way and shifts it, so that the empty margins do not
// react. A box of 100 by 200 at (0, 0) gives 60 by 120 at (26, 24): 0.65 of the spare 40 lies on
// the left and 0.3 of the spare 80 below.
engine::Rect HideoutUICharacterViewController::getCharacterRect() const {
    if (!_skeletonAnimation) return {};
    const engine::Rect box = _skeletonAnimation->getBoundingBox();
    const float w = box.size.width * 0.6f;
    const float h = box.size.height * 0.6f;
    return engine::Rect(box.origin.x + 0.65f * (box.size.width - w),
                        box.origin.y + 0.3f * (box.size.height - h), w, h);
}

// The distance is cut to a whole number before it is compared. In a window 640 wide the limit is
// 6.4, so a shift of 6.9 counts as 6 and still passes, while 7 does not. Both axes must pass.
bool HideoutUICharacterViewController::isMoveDelta(engine::Touch* touch) const {
    const engine::Vec2 at = touch->getLocation();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return std::abs(static_cast<int>(_touchStartLocation.x - at.x)) < 0.01f * window.width &&
           std::abs(static_cast<int>(_touchStartLocation.y - at.y)) < 0.01f * window.height;
}

bool HideoutUICharacterViewController::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!_isTouchEnabled) return false;
    if (!getCharacterRect().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    // Kept in the touch's own coordinates, not node space, because isMoveDelta() compares it with
    // getLocation() again.
    _touchStartLocation = touch->getLocation();
    _touchState = 1;
    return true;
}

void HideoutUICharacterViewController::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Once the finger has strayed the touch is no longer a tap, even if it comes back to where it
    // started.
    if (!isMoveDelta(touch)) _touchState = 0;
}

void HideoutUICharacterViewController::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    // Read and cleared before tap(), so the next touch starts from a clean state whatever the tap
    // sets off.
    const int state = _touchState;
    _touchState = 0;
    if (state == 1) tap();
}

void HideoutUICharacterViewController::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    _touchState = 0;
}
