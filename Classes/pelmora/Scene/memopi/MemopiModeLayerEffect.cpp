// The change effect of the memory-piece wall (the old picture wiped away inside the slot's
// frame shape) and the automatic refresh of random mode, one slot every five seconds of the
// app's clock.
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace modeNames = names::MemopiModeLayer;

namespace {
// Child names double as handles: a slot's parts are found, replaced and removed by these names, so
// setter and lookup must use the same one.
constexpr const char* kFrame = "frame";
constexpr const char* kClip = "clip";
constexpr const char* kEffectClip = "effect-clip";
constexpr const char* kEffect = "effect";
} // namespace

// Builds the clip that confines the change effect to the stencil's shape and returns it without
// attaching it; the caller adds it to the slot. onCue is fired by the effect layout's own callback
// and may be null.
engine::ClippingNode* MemopiModeLayer::createEffectClip(engine::Node* slot, engine::Sprite* stencil,
                                                        std::function<void()> onCue) {
    // A finished change leaves its effect clip on the slot, so a former one is removed here before
    // a second of the same name is added.
    if (slot->getChildByName(kEffectClip)) slot->removeChildByName(kEffectClip, true);
    engine::ClippingNode* clip = engine::ClippingNode::create();
    // Threshold 0 makes the stencil count only where its picture is not transparent, so the cut
    // follows the shape and not the rectangle.
    clip->setAlphaThreshold(0);
    clip->setName(kEffectClip);
    if (auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(kChangeEffectLayout))) {
        effect->setName(kEffect);
        if (onCue) effect->setCallFuncCcb([onCue](engine::Node*, PartsBase*) { onCue(); });
        clip->addChild(effect);
    } else {
        engine::log(engine::LogLevel::Error, "MemopiModeLayer: %s does not load", kChangeEffectLayout);
    }
    clip->setStencil(stencil);
    return clip;
}

// Lays the old picture over a slot that already holds the new piece, then wipes it away. Two clips
// work together: the effect plays on top at depth 2, and the old picture below it at depth 1 is
// cut by the effect's mask.
void MemopiModeLayer::addChangeEffect(engine::Node* slot, engine::Sprite* mask, long oldId, bool normal,
                                      std::function<void()> onEnd, std::function<void()> onCue) {
    engine::ClippingNode* effectClip = createEffectClip(slot, mask, std::move(onCue));
    slot->addChild(effectClip, 2);
    auto* effect = dynamic_cast<PartsBase*>(effectClip->getChildByName(kEffect));
    engine::Node* old = nullptr;
    // An id that is not a known piece, such as 0 for an index outside the set, is wiped away as
    // the default frame of its group.
    if (MMemoryPieceDao::isById(oldId))
        old = MemopiStillFrame::create(oldId, getObject("node_still"), false);
    else
        old = PartsBase::loadUI(normal ? kDefaultFrame3 : kDefaultFrame5);
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setName(kClip);
    clip->setAlphaThreshold(0);
    // Inverted, the old picture shows only outside the effect's mask, so wherever the timeline
    // spreads the mask the new piece appears.
    clip->setInverted(true);
    if (old) clip->addChild(old);
    if (effect) clip->setStencil(effect->getObject("image_mask"));
    slot->addChild(clip, 1);
    if (!effect) {
        // Without the effect nothing would ever end the change: it ends here.
        if (onEnd) onEnd();
        slot->removeChildByName(kClip, true);
        return;
    }
    // The effect sits inside the slot: the slot is there whenever its timeline ends.
    effect->setAnimCallback([onEnd, slot](const char*) {
        // Only the old picture's clip goes; the effect clip, whose timeline is making this call,
        // stays until createEffectClip or clearMemopiEffect removes it.
        if (onEnd) onEnd();
        slot->removeChildByName(kClip, true);
    });
    effect->runAnimationsForSequenceNamed("start", 0);
}

// Puts the new piece into the slot first and then plays the wipe over it. On false neither
// callback runs, although the piece has already been set, so a caller that relies on onEnd must
// handle that case itself.
bool MemopiModeLayer::changeEffect(long newId, int i, bool normal, std::function<void()> onEnd,
                                   std::function<void()> onCue, bool withTwin) {
    std::vector<std::int64_t>& set = setOf(normal);
    // The outgoing id is read before the setters below run, as the wipe needs the old picture.
    // With five ids, index 5 gives 0.
    const long oldId =
        i >= 0 && i < static_cast<int>(set.size()) ? static_cast<long>(set[static_cast<std::size_t>(i)]) : 0;
    if (MMemoryPieceDao::isById(newId))
        normal ? setMemopiNormal(newId, i) : setMemopiHigh(newId, i);
    else
        normal ? setMemopiDefaultNormal(i) : setMemopiDefaultHigh(i);
    engine::Node* slot = findParentNode(i, normal);
    engine::Sprite* mask = findMaskImage(i, normal);
    if (!slot || !mask) return false;
    addChangeEffect(slot, mask, oldId, normal, std::move(onEnd), onCue);
    engine::Node* twin = findDummyParentNode(i, normal);
    engine::Sprite* twinMask = findDummyMaskImage(i, normal);
    // The twin plays the same wipe without callbacks, so the sound and the end handling happen
    // once per change and not twice.
    if (withTwin && twin && twinMask) addChangeEffect(twin, twinMask, oldId, normal, nullptr, nullptr);
    return true;
}

void MemopiModeLayer::clearMemopiEffect() {
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false})
            for (bool twin : {false, true})
                if (engine::Node* slot = findParentNode(i, normal, twin))
                    slot->removeChildByName(kEffectClip, true);
}

// Starts a fresh round from slot 0 and does nothing outside random mode or when neither group may
// refresh. resumeScheduleRefresh differs only in keeping the cursor.
void MemopiModeLayer::startScheduleRefresh() {
    if (state != Random ||
        (!MemopiModeLogic::isRefreshNormalMemopi() && !MemopiModeLogic::isRefreshHighMemopi()))
        return;
    lastRefreshTime = TimeUtil::getTime();
    // Interval 0 checks on every frame; the five seconds are measured in checkRefresh against
    // lastRefreshTime, set just before.
    ScheduleUtil::scheduleInterval(this, 0, modeNames::CHECK_REFRESH, [this](float) { checkRefresh(); });
    refreshCursor = 0;
}

void MemopiModeLayer::resumeScheduleRefresh() {
    if (state != Random ||
        (!MemopiModeLogic::isRefreshNormalMemopi() && !MemopiModeLogic::isRefreshHighMemopi()))
        return;
    lastRefreshTime = TimeUtil::getTime();
    ScheduleUtil::scheduleInterval(this, 0, modeNames::CHECK_REFRESH, [this](float) { checkRefresh(); });
}

void MemopiModeLayer::endScheduleRefresh() {
    ScheduleUtil::unschedule(this, modeNames::CHECK_REFRESH);
}

// A mode change while a picture loads for an automatic change: that change is dropped, or it
// would put a random piece into the player's own set, saved by the next edit.
void MemopiModeLayer::dropPendingRefresh() {
    // Loads already under way carry the former number, so their callbacks return without touching
    // the wall.
    ++refreshGeneration;
    endScheduleRefresh();
}

void MemopiModeLayer::checkRefresh() {
    if (TimeUtil::getTime() - lastRefreshTime > kRefreshInterval) refreshMemopiFromTime();
}

// Draws a new piece for the cursor's group and changes the slot once its picture is loaded. Checks
// restart through resumeScheduleRefresh when the effect ends.
void MemopiModeLayer::refreshSlot(bool normal) {
    const std::int64_t newId = normal ? MemopiModeLogic::findRandomNormalMemopi(normalPieceIds)
                                      : MemopiModeLogic::findRandomHighMemopi(highPieceIds);
    // No further checks while this change runs; stopped before the load, which may finish
    // at once and end its change before returning.
    endScheduleRefresh();
    lastRefreshTime = TimeUtil::getTime();
    if (!loader) loader = new MemopiLoader();
    // The cursor is read when the picture is ready, not now.
    loader->load(newId, [this, normal, newId, generation = refreshGeneration](std::int64_t) {
        if (generation != refreshGeneration) return;
        // The cursor counts both groups in one row, 0 to 4 normal and 5 to 9 high, so cursor 7
        // becomes index 2 of the high set.
        changeEffectFromAutoRefresh(normal ? refreshCursor : refreshCursor - kSlotCount, normal,
                                    static_cast<long>(newId));
    });
}

// Picks the next slot to change, passing over the one open full screen and groups that may not
// refresh.
void MemopiModeLayer::refreshMemopiFromTime() {
    const bool n = MemopiModeLogic::isRefreshNormalMemopi();
    const bool h = MemopiModeLogic::isRefreshHighMemopi();
    // A reference, so each assignment below moves the member that refreshSlot's load callback
    // reads later.
    int& c = refreshCursor;
    const int f = fullScreenIndex;
    // From the first slot again: the first normal slot unless its still is full screen.
    auto restart = [&]() -> bool {
        c = 0;
        if (f == 0) {
            c = 1;
            return false;
        }
        if (n) {
            refreshSlot(true);
        } else {
            c = kSlotCount;
            if (h) refreshSlot(false);
        }
        return true;
    };
    // The round is over past slot 9, or already past slot 4 when the high group does not refresh.
    if (c > 2 * kSlotCount - 1 || (c > kSlotCount - 1 && !h)) {
        // When slot 0 is full screen, restart returns false with the cursor at 1 and the choice
        // goes on below.
        if (restart()) return;
    } else if (c == f) {
        // Slots 0 to 8 have a successor; slot 9 wraps round to the first refreshing group.
        if (c <= 2 * kSlotCount - 2) {
            c += 1;
        } else {
            c = 0;
            if (n) {
                refreshSlot(true);
            } else {
                c = kSlotCount;
                if (h) refreshSlot(false);
            }
            return;
        }
    }
    if (n && c < kSlotCount) {
        refreshSlot(true);
        return;
    }
    // With the normal group off, a cursor of 0 moves to 5, the first high slot.
    if (c < kSlotCount) c += kSlotCount;
    if (h) refreshSlot(false);
}

// Changes only slots that hold a known piece; one showing a default frame is left alone.
bool MemopiModeLayer::changeEffectFromAutoRefresh(int i, bool normal, long newId) {
    const std::vector<std::int64_t>& set = setOf(normal);
    if (i < 0 || i >= static_cast<int>(set.size()) ||
        !MMemoryPieceDao::isById(set[static_cast<std::size_t>(i)]))
        return false;
    auto onCue = [] { PelmoraSoundManager::getInstance()->playSE("17018", false); };
    // Runs when the main slot's wipe ends: the slot is no longer marked as changing, the cursor
    // moves on, and a new five-second wait begins.
    auto onEnd = [this] {
        refreshingIndex = -1;
        refreshCursor += 1;
        resumeScheduleRefresh();
    };
    if (changeEffect(newId, i, normal, onEnd, onCue, true)) {
        refreshingIndex = refreshCursor;
        return true;
    }
    refreshCursor += 1;
    return false;
}

// Tells whether the given frame is the one now being changed, by node identity. A refreshingIndex
// of 6 matches the frame of high slot 1, and -1 matches none.
bool MemopiModeLayer::isAutoRefresh(engine::Node* frame) const {
    for (int p = 0; p < kSlotCount; ++p) {
        engine::Node* normal = findParentNode(p, true);
        if (normal && normal->getChildrenCount() > 0 && normal->getChildByName(kFrame) == frame &&
            refreshingIndex == p)
            return true;
        engine::Node* high = findParentNode(p, false);
        if (high && high->getChildrenCount() > 0 && high->getChildByName(kFrame) == frame &&
            refreshingIndex == p + kSlotCount)
            return true;
    }
    return false;
}
