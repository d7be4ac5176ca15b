/*
 * Lays out five support slots in a row and turns raw touches on the row into a slot tap or a long
 * press. setUserSupport fills two parallel lists from the support table, one for filled slots and
 * one for empty marks, using the content size set beforehand. A touch records its start point and
 * time and schedules a repeating check; movement, release or cancellation stops that check. Both
 * callbacks work from the point where the touch began, which pointToSlotNo maps back to a slot.
 */
#include "Classes/CN/support/SupportTopMembersLayout.h"

#include <cmath>
#include <string>

#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"

namespace {
// schedule and unschedule must use the same key, or the check would keep running after the touch
// ends.
constexpr const char* kCheckKey = "SupportTopMembersLayout.checkLongTimePressed";
}

SupportTopMembersLayout* SupportTopMembersLayout::create() {
    return engine::createAutoreleased<SupportTopMembersLayout>();
}

// Both lists get one entry per slot, so index 2 is slot 3 in either. The containers own the nodes
// as children and the lists hold plain pointers to them.
void SupportTopMembersLayout::setUserSupport(ThumbnailViewItemDelegate* delegate) {
    if (slotContainer) return; // built once
    slotContainer = engine::Node::create();
    emptyMarkContainer = engine::Node::create();
    addChild(slotContainer);
    addChild(emptyMarkContainer);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::int64_t id = TUserSupportDao::getSupportUserCardId(slot);
        SupportTopAssignedSlotNode* node = id >= 1 ? SupportTopAssignedSlotNode::createNode() : nullptr;
        // Reached for an empty slot and also when the slot layout could not be loaded; either way
        // the empty mark stands in. If the mark fails to load too, both entries are null.
        if (!node) {
            engine::Node* mark = PartsBase::loadUI(kEmptyMarkLayout);
            if (mark) place(mark, slot, emptyMarkContainer);
            emptyMarkNodes.push_back(mark);
            slotNodes.push_back(nullptr);
            continue;
        }
        const std::int64_t pieceId =
            TUserSupportDao::getSupportCardIdMemoryPiece(slot, PlatformUtils::getAccountId<long long>());
        // A piece id of 0 means none is set, and the slot gets a default-constructed piece without
        // a database lookup.
        const TUserMemoryPiece piece =
            pieceId != 0 ? TUserMemoryPieceDao::selectById(pieceId) : TUserMemoryPiece();
        // The card is set before the node is added to the row, because the slot applies it on
        // entering.
        node->setUserCard(TUserCardDao::selectById(id), piece, delegate, slot);
        place(node, slot, slotContainer);
        slotNodes.push_back(node);
        emptyMarkNodes.push_back(nullptr);
    }
}

// Reads the content size at the time of the call, so resizing the row afterwards does not move
// nodes already placed.
void SupportTopMembersLayout::place(engine::Node* node, int slotNo, engine::Node* container) {
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(engine::Vec2(slotNoToPointX(slotNo), getContentSize().height * 0.5f));
    node->setName("support_slot_" + std::to_string(slotNo));
    container->addChild(node, -slotNo); // slot 1 above slot 2 and so on
}

engine::Node* SupportTopMembersLayout::getSlotNode(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= emptyMarkNodes.size()) return nullptr;
    return emptyMarkNodes[static_cast<std::size_t>(index)];
}

// Switches the container, and with it all the empty marks at once.
void SupportTopMembersLayout::setBadgeVisible(bool visible) {
    if (emptyMarkContainer) emptyMarkContainer->setVisible(visible);
}

void SupportTopMembersLayout::releaseTexture() {
    for (SupportTopAssignedSlotNode* node : slotNodes)
        if (node) node->releaseTexture(false);
}

void SupportTopMembersLayout::reloadTexture() {
    for (SupportTopAssignedSlotNode* node : slotNodes)
        if (node) node->reloadTexture();
}

void SupportTopMembersLayout::reloadTextureAsync() {
    for (SupportTopAssignedSlotNode* node : slotNodes)
        if (node) node->reloadTextureAsync();
}

std::int64_t SupportTopMembersLayout::getTick() {
    // Whole milliseconds: a clock value of 2.5 gives 2500. checkLongTimePressed divides by 1000
    // again to compare in seconds.
    return static_cast<std::int64_t>(engine::clock::now() * 1000.0);
}

// A tenth of the width is left free on each side and the rest is split into five columns. At width
// 1000 the margin is 100 and a column 160, so slot 2 is centred at 100 + 160 + 80 = 340.
float SupportTopMembersLayout::slotNoToPointX(int slotNo) const {
    const float w = getContentSize().width;
    const float margin = w * 0.1f;
    const float column = (w - 2 * margin) / kSlotCount;
    return margin + static_cast<float>(slotNo - 1) * column + column * 0.5f;
}

int SupportTopMembersLayout::pointToSlotNo(const engine::Vec2& point) const {
    // The slots start after the margin: a touch on a slot's centre is that slot.
    const float w = getContentSize().width;
    const float margin = w * 0.1f;
    // Must stay the same division as in slotNoToPointX, or touches would drift from the pictures.
    // At width 1000, x 340 gives floor(240 / 160) + 1 = 2.
    const float column = (w - 2 * margin) / kSlotCount;
    // A row without width would otherwise divide by zero.
    if (column <= 0) return 1;
    const int slot = static_cast<int>(std::floor((point.x - margin) / column)) + 1;
    if (slot <= 0) return 1;
    // Points in the margins go to the nearest end slot: at width 1000, x 950 works out as 6 and
    // becomes 5, and x 50 becomes 1.
    return slot >= 6 ? kSlotCount : slot;
}

bool SupportTopMembersLayout::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Where the touch lies in the row itself, wherever the row is placed.
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    // In a row 400 high, a band of 260 takes y from 70 to 330, both ends included. Outside it the
    // touch is refused before the base class sees it.
    if (touchBandHeight != 0) {
        const float middle = getContentSize().height * 0.5f;
        if (location.y > middle + touchBandHeight * 0.5f || location.y < middle - touchBandHeight * 0.5f)
            return false;
    }
    const bool hit = engine::Layout::onTouchBegan(touch, event);
    if (hit) {
        // Start point, time and moved flag are reset for each accepted touch before the check is
        // scheduled, since the check reads them.
        touchStartPoint = location;
        touchStartTick = getTick();
        touchMoved = false;
        schedule([this](float dt) { checkLongTimePressed(dt); }, kCheckKey);
    }
    return hit;
}

void SupportTopMembersLayout::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchMoved(touch, event);
    // Once moved, a touch stays moved, even if the finger comes back to where it began.
    if (touchMoved) return;
    const engine::Vec2 d = convertToNodeSpace(touch->getLocation()) - touchStartPoint;
    // Compares squares to avoid a root. A shift of (6, 8) gives exactly 100 and still counts as
    // still; (8, 7) gives 113 and ends the tap.
    if (d.x * d.x + d.y * d.y > kMoveLimitSquared) {
        touchMoved = true;
        stopCheck();
    }
}

void SupportTopMembersLayout::checkLongTimePressed(float) {
    // Exactly 500 ms is not yet a long press; 501 ms is.
    if (static_cast<double>(getTick() - touchStartTick) / 1000.0 <= kLongPressSeconds) return;
    // Stopped before the callback, so one touch reports at most one long press.
    stopCheck();
    if (callbackOnLongTimeTapped)
        callbackOnLongTimeTapped(callbackTag,
                                 TUserSupportDao::getSupportUserCardId(pointToSlotNo(touchStartPoint)));
}

void SupportTopMembersLayout::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchEnded(touch, event);
    stopCheck();
    if (touchMoved) return;
    // The slot comes from the start point, so a small slide across a column border still selects
    // the slot first touched.
    if (callbackOnSelected) callbackOnSelected(callbackTag, pointToSlotNo(touchStartPoint));
}

// A cancelled touch ends the check without reporting a tap.
void SupportTopMembersLayout::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchCancelled(touch, event);
    stopCheck();
}

void SupportTopMembersLayout::stopCheck() {
    unschedule(kCheckKey);
}
