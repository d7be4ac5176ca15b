// The wall of the memory-piece mode: its slots and twins, pictures and empty frames, the
// scroll view, taps, the focus on one slot and the still shown full screen.
#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

// Eight below the largest int, so the still drawn over the wall stays above practically any
// sibling while a few orders remain free on top of it.
constexpr int kStillZOrder = 2147483639;
// The zoom a focused slot is shown at. adjustFocus also computes its limits from this value, so it
// expects the wall to be still at this zoom.
constexpr float kFocusZoom = 1.22f;
// How far above the middle of the scroll area a focused slot comes to rest, which keeps it off the
// centre while the selector is slid in.
constexpr float kFocusRise = 140.f;
// Length of a wall move, in the unit that TimeUtil::getTime counts in.
constexpr double kFocusMoveTime = 0.2;

} // namespace

namespace modeNames = names::MemopiModeLayer;

namespace {
constexpr const char* kFrame = "frame";
constexpr const char* kClip = "clip";
constexpr const char* kEffectClip = "effect-clip";

// Builds a layout object name from a pattern with one number. The buffer holds 47 characters and a
// terminator; snprintf cuts anything longer, so a longer pattern needs a larger buffer.
std::string member(const char* format, int number) {
    char name[48];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Tests the touch in the node's own coordinates, so the scroll and zoom of the wall are already
// taken into account. The borders count as inside, and a null node or touch counts as outside.
bool inside(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) return false;
    const engine::Vec2 at = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    return at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height;
}

// The sprite of a slot's content that takes taps and tints.
engine::Sprite* frameImage(engine::Node* frame) {
    // A slot holds one of two kinds of content: a still frame, which hands out its picture itself,
    // or a loaded layout part, whose picture is the object named "image". A null or different node
    // gives null, so callers need no check beforehand.
    if (auto* still = dynamic_cast<MemopiStillFrame*>(frame)) return still->getImage();
    if (auto* part = dynamic_cast<PartsBase*>(frame))
        return dynamic_cast<engine::Sprite*>(part->getObject("image"));
    return nullptr;
}

// Binds the tap handlers to the picture itself, not to the slot. A slot whose content has been
// replaced therefore needs this again for the new picture, which is why the setMemopi methods call
// an enable method right after they display.
void listen(engine::Node* image, std::function<bool(engine::Touch*, engine::Event*)> began,
            std::function<void(engine::Touch*, engine::Event*)> ended) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so a drag that starts on a picture can still reach the scroll
    // view and move the wall.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = std::move(began);
    listener->onTouchEnded = std::move(ended);
    image->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, image);
}
} // namespace

// Slots are counted from 0 in code and from 1 in the layout: index 0 of the normal row is
// "frame_rare_3_1", and of the high row "frame_rare_5_1". A missing wall or an index out of range
// gives null, which the loops below simply skip.
engine::Node* MemopiModeLayer::findParentNode(int i, bool normal) const {
    if (!wallPart || i < 0 || i >= kSlotCount) return nullptr;
    return wallPart->getObject((member(normal ? "frame_rare_3_%d" : "frame_rare_5_%d", i + 1)).c_str());
}

// The twin is a second node that shows the same content as its slot. The setters fill twins for
// indices up to kSlotCount - 2 only; the last slot gets none.
engine::Node* MemopiModeLayer::findDummyParentNode(int i, bool normal) const {
    if (!wallPart || i < 0 || i >= kSlotCount) return nullptr;
    return wallPart->getObject(
        (member(normal ? "frame_rare_3_dummy_%d" : "frame_rare_5_dummy_%d", i + 1)).c_str());
}

engine::Node* MemopiModeLayer::findParentNode(int i, bool normal, bool twin) const {
    return twin ? findDummyParentNode(i, normal) : findParentNode(i, normal);
}

// The mask is a child that belongs to the layout, not to the displayed content. clearMemopiImage
// looks it up through here to spare it.
engine::Sprite* MemopiModeLayer::findMaskImage(int i, bool normal) const {
    if (!wallPart || i < 0 || i >= kSlotCount) return nullptr;
    return dynamic_cast<engine::Sprite*>(
        wallPart->getObject((member(normal ? "mask_rare3_%d" : "mask_rare5_%d", i + 1)).c_str()));
}

engine::Sprite* MemopiModeLayer::findDummyMaskImage(int i, bool normal) const {
    if (!wallPart || i < 0 || i >= kSlotCount) return nullptr;
    return dynamic_cast<engine::Sprite*>(
        wallPart->getObject((member(normal ? "mask_rare3_dummy_%d" : "mask_rare5_dummy_%d", i + 1)).c_str()));
}

engine::Sprite* MemopiModeLayer::findMaskImage(int i, bool normal, bool twin) const {
    return twin ? findDummyMaskImage(i, normal) : findMaskImage(i, normal);
}

// Records the piece and then shows it, in the slot and in its twin. An unknown id or a bad index
// changes nothing, neither the list nor the wall.
void MemopiModeLayer::setMemopiNormal(long id, int i) {
    if (!MMemoryPieceDao::isById(id) || i < 0 || i >= kSlotCount) return;
    // The list may still be empty on the first call; the places not yet set are filled with 0,
    // which stands for an empty frame.
    if (normalPieceIds.size() < kSlotCount) normalPieceIds.resize(kSlotCount, 0);
    normalPieceIds[static_cast<std::size_t>(i)] = id;
    engine::Node* slot = findParentNode(i, true);
    dispMemopiImage(slot, id);
    // Must follow the display call, since it looks for the frame just added. The twin gets the
    // picture but no listener, so taps are taken on the real slot only.
    enableMemopiImageTouch(slot);
    if (i < kSlotCount - 1) dispMemopiImage(findDummyParentNode(i, true), id);
}

// The same steps for the high row, which keeps its own id list and its own layout nodes.
void MemopiModeLayer::setMemopiHigh(long id, int i) {
    if (!MMemoryPieceDao::isById(id) || i < 0 || i >= kSlotCount) return;
    if (highPieceIds.size() < kSlotCount) highPieceIds.resize(kSlotCount, 0);
    highPieceIds[static_cast<std::size_t>(i)] = id;
    engine::Node* slot = findParentNode(i, false);
    dispMemopiImage(slot, id);
    enableMemopiImageTouch(slot);
    if (i < kSlotCount - 1) dispMemopiImage(findDummyParentNode(i, false), id);
}

// Turns the slot back into an empty frame and stores 0 for it, so a later refreshMemopiImage draws
// the empty frame again instead of the former piece.
void MemopiModeLayer::setMemopiDefaultNormal(int i) {
    if (i < 0 || i >= kSlotCount) return;
    if (normalPieceIds.size() < kSlotCount) normalPieceIds.resize(kSlotCount, 0);
    normalPieceIds[static_cast<std::size_t>(i)] = 0;
    engine::Node* slot = findParentNode(i, true);
    dispMemopiDefault(slot, kDefaultFrame3);
    enableMemopiDefaultTouch(slot);
    if (i < kSlotCount - 1) dispMemopiDefault(findDummyParentNode(i, true), kDefaultFrame3);
}

void MemopiModeLayer::setMemopiDefaultHigh(int i) {
    if (i < 0 || i >= kSlotCount) return;
    if (highPieceIds.size() < kSlotCount) highPieceIds.resize(kSlotCount, 0);
    highPieceIds[static_cast<std::size_t>(i)] = 0;
    engine::Node* slot = findParentNode(i, false);
    dispMemopiDefault(slot, kDefaultFrame5);
    enableMemopiDefaultTouch(slot);
    if (i < kSlotCount - 1) dispMemopiDefault(findDummyParentNode(i, false), kDefaultFrame5);
}

// Replaces the frame child and leaves the slot's other children, such as the mask, in place.
// Without node_still nothing happens and the old picture stays. The old frame goes before the new
// one is created, so a failed creation leaves the slot without a frame.
void MemopiModeLayer::dispMemopiImage(engine::Node* slot, long id) {
    engine::Node* still = getObject("node_still");
    if (!still || !slot) return;
    if (slot->getChildByName(kFrame)) slot->removeChildByName(kFrame, true);
    MemopiStillFrame* frame = MemopiStillFrame::create(id, still, false);
    if (!frame) return;
    // The name is the link to the rest of the class: tap handling, tinting and the index searches
    // find the content by it.
    frame->setName(kFrame);
    slot->addChild(frame, 0);
}

void MemopiModeLayer::enableMemopiImageTouch(engine::Node* slot) {
    auto* frame = slot ? dynamic_cast<MemopiStillFrame*>(slot->getChildByName(kFrame)) : nullptr;
    engine::Sprite* image = frame ? frame->getImage() : nullptr;
    if (!image) return;
    listen(
        image, [this](engine::Touch* t, engine::Event* e) { return onTouchMemopiBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMemopiEnded(t, e); });
}

// Here the layout is loaded before the old frame is removed, so a layout that can't be read leaves
// the slot as it was.
void MemopiModeLayer::dispMemopiDefault(engine::Node* slot, const char* layoutFile) {
    if (!slot) return;
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layoutFile));
    if (!part) return;
    if (slot->getChildByName(kFrame)) slot->removeChildByName(kFrame, true);
    part->setName(kFrame);
    slot->addChild(part, 0);
}

void MemopiModeLayer::enableMemopiDefaultTouch(engine::Node* slot) {
    auto* part = slot ? dynamic_cast<PartsBase*>(slot->getChildByName(kFrame)) : nullptr;
    auto* image = part ? dynamic_cast<engine::Sprite*>(part->getObject("image")) : nullptr;
    if (!image) return;
    listen(
        image, [this](engine::Touch* t, engine::Event* e) { return onTouchDefaultMemopiBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchDefaultMemopiEnded(t, e); });
}

// The list is taken by value on purpose: refreshMemopiImage passes the member lists, and the
// setters called in this loop write to those same members. A list that isn't exactly kSlotCount
// long is ignored, so a refresh before any id was set draws nothing.
void MemopiModeLayer::dispMemopi(std::vector<std::int64_t> ids, bool normal) {
    if (ids.size() != kSlotCount) return;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::int64_t id = ids[static_cast<std::size_t>(i)];
        // An id without a piece, 0 included if it has none, becomes an empty frame, and the stored
        // id is overwritten with 0.
        if (MMemoryPieceDao::isById(id))
            normal ? setMemopiNormal(static_cast<long>(id), i) : setMemopiHigh(static_cast<long>(id), i);
        else
            normal ? setMemopiDefaultNormal(i) : setMemopiDefaultHigh(i);
        // Clips left on the slot are taken off so they don't cover the new content. Only the real
        // slot is searched, not its twin.
        if (engine::Node* slot = findParentNode(i, normal)) {
            slot->removeChildByName(kEffectClip, true);
            slot->removeChildByName(kClip, true);
        }
    }
}

void MemopiModeLayer::refreshMemopiImage() {
    dispMemopi(normalPieceIds, true);
    dispMemopi(highPieceIds, false);
}

// Empties the slots and twins but keeps the id lists, so refreshMemopiImage can rebuild the same
// wall afterwards.
void MemopiModeLayer::clearMemopiImage() {
    // An automatic change under way goes with the wall: its slot takes taps again.
    refreshingIndex = -1;
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false})
            for (bool twin : {false, true}) {
                engine::Node* slot = findParentNode(i, normal, twin);
                if (!slot) continue;
                engine::Node* mask = findMaskImage(i, normal, twin);
                // Children are gathered first and removed in a second loop, because removing a
                // child changes the very container being walked.
                std::vector<engine::Node*> gone;
                for (engine::Node* child : slot->getChildren())
                    if (child != mask) gone.push_back(child);
                for (engine::Node* child : gone)
                    slot->removeChild(child, true);
            }
}

void MemopiModeLayer::setVisibleMaskImage(bool visible) {
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false})
            for (bool twin : {false, true})
                if (engine::Sprite* mask = findMaskImage(i, normal, twin)) mask->setVisible(visible);
}

// Tints the picture of a slot's content. A null slot, an empty slot or content without a picture
// is passed over silently.
void MemopiModeLayer::setFrameColor(engine::Node* slot, const engine::Color3B& colour) {
    engine::Node* frame = slot ? slot->getChildByName(kFrame) : nullptr;
    if (engine::Sprite* image = frameImage(frame)) image->setColor(colour);
}

// Darkens the wall around the focused slot. The focused one and its twin keep their colour, so
// focusIndex must be up to date before this is called.
void MemopiModeLayer::setGrayOut() {
    const engine::Color3B grey(128, 128, 128);
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false}) {
            // Both rows share one index: normal slots are 0 to kSlotCount - 1 and high slots
            // follow. High slot 2, for example, is kSlotCount + 2.
            if (focusIndex == (normal ? i : i + kSlotCount)) continue;
            setFrameColor(findParentNode(i, normal), grey);
            setFrameColor(findDummyParentNode(i, normal), grey);
        }
}

void MemopiModeLayer::clearGrayOut() {
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false})
            for (bool twin : {false, true})
                setFrameColor(findParentNode(i, normal, twin), engine::Color3B::WHITE);
}

// Builds the scroll view around the wall part, then fills the wall and connects the selector. It
// stops early without a scroll area or wall; without node_still the scroll view is in place but no
// pictures are drawn and the selector isn't wired.
void MemopiModeLayer::initMemopiMode() {
    engine::Node* baseScroll = getObject("node_baseScroll");
    engine::Node* area = getObject("_scrollArea");
    engine::Node* base = getObject("_scrollBase");
    if (!area || !wallPart) {
        engine::log(engine::LogLevel::Error, "MemopiModeLayer: the wall has no _scrollArea or part");
        return;
    }
    engine::Size view = area->getContentSize();
    // The area grows by as much as the real base is taller than the designed one. With an area of
    // 800, a baseScroll of 1100 and a base of 960, the view becomes 800 + 140 = 940 high.
    if (baseScroll && base)
        view.height += baseScroll->getContentSize().height - base->getContentSize().height;
    PinchScrollView* scroll = PinchScrollView::create(view, nullptr);
    if (!scroll) return;
    scroll->setPosition(engine::Vec2(0, 0));
    scroll->setContentOffset(engine::Vec2(0, 0), false);
    scroll->setDirection(engine::ScrollView::Direction::BOTH);
    // The wall can't be dragged yet; enableTouchScrollView turns this on later.
    scroll->setTouchEnabled(false);
    wallPart->convertTileNode("tile_sprite", "base_area");
    const engine::Size wall = wallPart->getContentSize();
    // Centres the wall in the view. A wall wider than the view gets a negative position: 640 and
    // 1000 give -180, so equal parts hang over on both sides.
    wallPart->setPosition(engine::Vec2((view.width - wall.width) / 2, (view.height - wall.height) / 2));
    scroll->setBounceable(false);
    scroll->setContainer(wallPart.get());
    scroll->minScale(kMinZoom);
    scroll->maxScale(kMaxZoom);
    scroll->setZoomScale(kMaxZoom);
    // The other methods find the scroll view again by this tag under _scrollArea; no pointer to it
    // is kept here.
    scroll->setTag(kScrollViewTag);
    // Set after the first zoom and offset, so that this setup doesn't reach the scrollViewDid
    // callbacks.
    scroll->setDelegate(this);
    area->addChild(scroll);
    engine::Node* still = getObject("node_still");
    if (!still) return;
    still->setLocalZOrder(kStillZOrder);
    refreshMemopiImage();
    wireSelector();
}

void MemopiModeLayer::enableTouchScrollView(bool enabled) {
    engine::Node* area = getObject("_scrollArea");
    if (auto* scroll =
            area ? dynamic_cast<engine::ScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr)
        scroll->setTouchEnabled(enabled);
}

void MemopiModeLayer::stopScrollView() {
    engine::Node* area = getObject("_scrollArea");
    if (auto* scroll =
            area ? dynamic_cast<engine::ScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr)
        scroll->forceStopScrolling(false);
}

// Moving the wall disarms the current touch. A finger that drags and then lifts over a picture is
// therefore not taken as a tap; zooming does the same below.
void MemopiModeLayer::scrollViewDidScroll(engine::ScrollView*) {
    if (isShown(state) || state == Edit) touchArmed = false;
}

void MemopiModeLayer::scrollViewDidZoom(engine::ScrollView*) {
    if (isShown(state) || state == Edit) touchArmed = false;
}

// Returning true claims the touch, and only then does the ended handler run. touchArmed is shared
// by the whole wall and stays true until a scroll, a zoom or an accepted tap clears it.
bool MemopiModeLayer::onTouchMemopiBegan(engine::Touch* touch, engine::Event* event) {
    if (!isShown(state) && state != Edit) return false;
    if (!inside(event ? event->getCurrentTarget() : nullptr, touch)) return false;
    touchArmed = true;
    // Forgets the last slot shown in full, because onTouchMemopiEnded opens a still only while
    // this index is negative.
    fullScreenIndex = -1;
    return true;
}

// Empty frames have nothing to show in full, so they answer only in MySet, where a tap starts
// editing, and in Edit.
bool MemopiModeLayer::onTouchDefaultMemopiBegan(engine::Touch* touch, engine::Event* event) {
    if (state != MySet && state != Edit) return false;
    if (!inside(event ? event->getCurrentTarget() : nullptr, touch)) return false;
    touchArmed = true;
    return true;
}

// Common test for the end of a tap: the finger must lift inside the same picture, with no scroll
// in between. It returns the slot's content and not the picture, and that content is sure to have
// a parent, the slot. With checkRefresh, a slot under automatic change refuses the tap.
engine::Node* MemopiModeLayer::armedTapFrame(engine::Touch* touch, engine::Event* event, bool checkRefresh) {
    engine::Node* image = event ? event->getCurrentTarget() : nullptr;
    if (!inside(image, touch)) return nullptr;
    // The slot's content that holds the tapped image.
    engine::Node* frame = image->getParent();
    // The picture may sit at any depth inside its content, so the search climbs until it meets the
    // frame name.
    while (frame && frame->getName() != kFrame)
        frame = frame->getParent();
    if (!frame || !frame->getParent()) return nullptr;
    if (checkRefresh && isAutoRefresh(frame)) return nullptr;
    return getObject("node_still") && touchArmed ? frame : nullptr;
}

void MemopiModeLayer::onTouchMemopiEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* frame = armedTapFrame(touch, event, true);
    if (!frame) return;
    if (state == Edit)
        focusSlot(frame);
    else if (isShown(state) && fullScreenIndex < 0)
        openFullScreen(frame);
}

void MemopiModeLayer::onTouchDefaultMemopiEnded(engine::Touch* touch, engine::Event* event) {
    engine::Node* frame = armedTapFrame(touch, event, false);
    if (!frame) return;
    // The first tap on an empty frame in MySet does two things at once: it enters Edit with the
    // interface shown and its hiding timer ended, then goes on to focus the tapped slot.
    if (state == MySet) {
        state = Edit;
        endScheduleUIDeactive();
        setUIVisible(true);
    }
    if (state == Edit) focusSlot(frame);
}

// Brings a slot to the upper middle of the area, opens the selector and locks scrolling. Running
// scrolling is stopped first, as it would pull the wall away from the computed move.
void MemopiModeLayer::focusSlot(engine::Node* frame) {
    engine::Node* slot = frame ? frame->getParent() : nullptr;
    engine::Node* area = getObject("_scrollArea");
    if (!slot || !area) return;
    stopScrollView();
    const engine::Size size = area->getContentSize();
    const engine::Vec2 at = slot->getPosition();
    // A slot appears at wall position + zoom * slot position, so this solves for the wall
    // position. In an area 640 by 1136, a slot at (500, 800) gives x = 320 - 610 = -290 and y =
    // 140 + 568 - 976 = -268, which puts the slot at (320, 708).
    const engine::Vec2 target(size.width * 0.5f - kFocusZoom * at.x,
                              kFocusRise + size.height * 0.5f - kFocusZoom * at.y);
    state = Focusing;
    moveingFocus(kFocusZoom, target);
    if (selectParts) selectParts->slideIn();
    // Must come before prepareSelector, which reads focusIndex to choose the rarity.
    updateFocusIndex(frame);
    prepareSelector();
    enableTouchScrollView(false);
    touchArmed = false;
}

// The rarity is written to the shared parameter before the comparison, so the check sees the newly
// focused row. Unchanged conditions only refresh the table; changed ones are handed over and the
// table and search button are brought in line.
void MemopiModeLayer::prepareSelector() {
    MemopiModeSearchParameter& shared = MemopiModeSearchParameter::getInstance();
    shared.leadRarity = focusIndex >= kSlotCount ? 5 : 4;
    if (!selectParts) return;
    if (selectParts->isSameSearchParam(shared)) {
        selectParts->updateUITableView();
        return;
    }
    selectParts->searchParam = shared;
    selectParts->restoreUITableView();
    selectParts->updateSearchButton();
}

// Glides the wall from where it is now to the target, in a straight line at even speed. A negative
// zoom means that the zoom is left alone.
void MemopiModeLayer::moveWall(const char* key, float zoom, engine::Vec2 target) {
    engine::Node* area = getObject("_scrollArea");
    auto* scroll = area ? dynamic_cast<engine::ScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr;
    if (!scroll || !wallPart) return;
    const float startZoom = scroll->getZoomScale();
    const engine::Vec2 start = wallPart->getPosition();
    const double began = TimeUtil::getTime();
    const std::string name = key;
    // A new move under the key replaces the running one: the scheduler would keep the old one.
    ScheduleUtil::unschedule(this, name);
    // Interval 0 runs the step on every frame, and progress comes from the clock, so the move
    // takes equally long at any frame rate.
    ScheduleUtil::scheduleInterval(this, 0, name, [=, this](float) {
        const double t = TimeUtil::getTime() - began;
        // The last step sets the exact target values, so no rounding or late frame leaves the wall
        // slightly off.
        if (t > kFocusMoveTime) {
            if (zoom >= 0) scroll->setZoomScale(zoom);
            wallPart->setPosition(target);
            ScheduleUtil::unschedule(this, name);
            return;
        }
        const float d = static_cast<float>(t / kFocusMoveTime);
        // Halfway, at 0.1 of 0.2, d is 0.5 and a zoom from 1.0 to 1.22 stands at 1.11. The
        // position is set after the zoom, so it has the last word on where the wall lies.
        if (zoom >= 0) scroll->setZoomScale(startZoom + d * (zoom - startZoom));
        wallPart->setPosition(
            engine::Vec2(start.x + d * (target.x - start.x), start.y + d * (target.y - start.y)));
    });
}

void MemopiModeLayer::moveingFocus(float zoom, engine::Vec2 target) {
    moveWall(modeNames::SELECTED_EDIT_MEMOPI.c_str(), zoom, target);
}

// Slides the wall back when the focus has left a gap at an edge. It does nothing if the view is
// already covered.
void MemopiModeLayer::adjustFocus() {
    engine::Node* area = getObject("_scrollArea");
    auto* scroll = area ? dynamic_cast<engine::ScrollView*>(area->getChildByTag(kScrollViewTag)) : nullptr;
    if (!scroll || !wallPart) return;
    const engine::Vec2 p = wallPart->getPosition();
    const engine::Size content = wallPart->getContentSize();
    const engine::Size view = scroll->getViewSize();
    // Allowed positions run from view - zoom * content up to 0. With a view of 640 and a content
    // of 1000 the lower limit is 640 - 1220 = -580: a wall at -700 moves to -580, one at 30 moves
    // to 0, and one at -300 stays.
    const float x = p.x > 0 ? 0.f : std::max(p.x, view.width - kFocusZoom * content.width);
    const float y = p.y > 0 ? 0.f : std::max(p.y, view.height - kFocusZoom * content.height);
    if (x == p.x && y == p.y) return;
    moveWall(modeNames::DECIDE_EDIT_MEMOPI.c_str(), -1.f, engine::Vec2(x, y));
}

// Finds the slot by comparing content pointers, among real slots and not twins. If nothing
// matches, the former index stays. The frame must not be null, or a slot that holds only its mask
// would match.
void MemopiModeLayer::updateFocusIndex(engine::Node* frame) {
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false}) {
            engine::Node* slot = findParentNode(i, normal);
            if (slot && slot->getChildrenCount() > 0 && slot->getChildByName(kFrame) == frame) {
                focusIndex = normal ? i : i + kSlotCount;
                return;
            }
        }
}

void MemopiModeLayer::updateFullScreenIndex(engine::Node* frame) {
    for (int i = 0; i < kSlotCount; ++i)
        for (bool normal : {true, false}) {
            engine::Node* slot = findParentNode(i, normal);
            if (slot && slot->getChildrenCount() > 0 && slot->getChildByName(kFrame) == frame) {
                fullScreenIndex = normal ? i : i + kSlotCount;
                return;
            }
        }
}

// Common end of both ways out of full screen: the still closing by itself and returnFullScreen.
// The state comes from the stored mode, not from the state before opening.
void MemopiModeLayer::backFromFullScreen() {
    state = static_cast<int>(storedMode());
    fullScreenIndex = -1;
    setUIVisible(true);
    startScheduleUIDeactive();
}

// Only a still frame can open; an empty frame is ignored. The state is OpeningFullScreen until the
// transition reports its end, which makes it FullScreen.
void MemopiModeLayer::openFullScreen(engine::Node* node) {
    auto* frame = dynamic_cast<MemopiStillFrame*>(node);
    if (!frame) return;
    // Clears what an earlier still left in the overlay before the new one starts.
    if (engine::Node* still = getObject("node_still")) still->removeAllChildren();
    frame->transitionToFullScreen([this] { state = FullScreen; });
    frame->callbackOnStillStateChanged = [this](MemopiStill::State s) {
        if (s == MemopiStill::kNormal) backFromFullScreen();
    };
    stopScrollView();
    updateFullScreenIndex(frame);
    endScheduleUIDeactive();
    touchArmed = false;
    state = OpeningFullScreen;
}

// Turns the shared index back into row and slot, kSlotCount + 2 becoming high slot 2, and lets
// that frame shrink. State and interface come back only when the transition has ended.
void MemopiModeLayer::returnFullScreen() {
    if (fullScreenIndex < 0) return;
    const bool normal = fullScreenIndex < kSlotCount;
    engine::Node* slot = findParentNode(normal ? fullScreenIndex : fullScreenIndex - kSlotCount, normal);
    auto* frame = slot ? dynamic_cast<MemopiStillFrame*>(slot->getChildByName(kFrame)) : nullptr;
    if (frame) frame->transitionToNormal([this] { backFromFullScreen(); });
}
