/*
 * Lays out a deck as a row of slots and turns touches on that row into slot numbers. setUserDeck
 * rebuilds everything: each slot number gets either a DeckTopAssignedSlotNode or an empty mark,
 * and the scale and texture calls are then passed on to those nodes. A touch is followed from
 * began to ended and reports at most one thing, a long tap while the finger is held or a plain tap
 * when it lifts. Both report the slot where the touch started, together with the number of the
 * deck set last.
 */
#include "Classes/pelmora/parts/prince/DeckTopMembersLayout.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"

namespace {

constexpr float kSlotWidth = 76.8f;
constexpr float kMarginRate = 0.085f;
constexpr float kOccupiedBandRaise = 60.0f;

} // namespace

namespace {
constexpr const char* kLongPressKey = "DeckTopMembersLayout.checkLongPressed";
}

DeckTopMembersLayout* DeckTopMembersLayout::create() {
    return engine::createAutoreleased<DeckTopMembersLayout>();
}

void DeckTopMembersLayout::setUserDeck(const TUserDeck& deck, ThumbnailViewItemDelegate* delegate) {
    // The node lists below are emptied along with the children, so they do not keep naming nodes
    // of the previous deck.
    removeAllChildren();
    _delegate = delegate;
    _emptyMarks.clear();
    _assignedSlots.clear();
    // Needed before the first place(), which spreads the slots by this count.
    _slotCount = PelmoraAppConfig::getDeckSlotCount();
    _assignedContainer = engine::Node::create();
    _emptyContainer = engine::Node::create();
    addChild(_assignedContainer);
    addChild(_emptyContainer);

    _members = deck.deckCardList;
    // Sorts the layout's own copy, so the caller's deck keeps its order. The walk below needs
    // ascending slot numbers, and entries with the same number keep their list order.
    std::stable_sort(_members.begin(), _members.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    _emptySlots.clear();
    // An entry that matches no slot stays current, so a stray slot number empties the rest.
    std::size_t next = 0;
    for (int i = 1; i <= _slotCount; ++i) {
        // With five slots and entries for 1 and 3, the walk fills 1, finds 3 waiting at 2 and
        // marks 2 empty, fills 3, then runs out of entries and marks 4 and 5 empty.
        if (next >= _members.size() || _members[next].slotNo != i) {
            // Noted before the mark is loaded, so the touch band treats the slot as empty even if
            // the mark's layout is missing.
            _emptySlots.insert(i);
            if (engine::Node* mark = PartsBase::loadUI(kEmptyMarkLayout)) {
                place(mark, i, _emptyContainer);
                _emptyMarks.push_back(mark);
            }
            continue;
        }
        const TUserDeckCard& entry = _members[next++];
        DeckTopAssignedSlotNode* node = DeckTopAssignedSlotNode::createNode();
        // The entry is already consumed, so later slots still line up. This slot shows nothing,
        // yet it counts as occupied for touches.
        if (!node) continue;
        TUserMemoryPiece piece;
        for (const TUserDeckMemoryPiece& m : deck.deckMemoryPieceList) {
            if (m.slotNo != i) continue;
            // The first entry for the slot decides. An id of 0 is not looked up, and the slot then
            // gets a default-made piece.
            if (m.userMemoryPieceId != 0) piece = TUserMemoryPieceDao::selectById(m.userMemoryPieceId);
            break;
        }
        // Must come before place(): adding the node to a layout already on stage makes it enter at
        // once, and entering reads these values.
        node->setUserData(TUserCardDao::selectById(entry.userCardId), piece, delegate, i);
        place(node, i, _assignedContainer);
        _assignedSlots.push_back(node);
    }
    _deckNo = deck.deckNo;
}

void DeckTopMembersLayout::place(engine::Node* node, int slotNo, engine::Node* container) {
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Taken from the content size at this moment, so the layout must have its size before
    // setUserDeck; a later resize does not move the slots.
    node->setPosition(engine::Vec2(slotNoToPointX(slotNo), getContentSize().height / 2));
    container->addChild(node, -slotNo); // lower slots are drawn above higher ones
}

// Empty marks change size at once, while occupied slots only remember the scale until they enter
// or receive a picture. A reload after this call brings both to the same scale.
void DeckTopMembersLayout::setSpriteScale(float scale) {
    for (DeckTopAssignedSlotNode* node : _assignedSlots)
        node->scaleSprite(scale);
    for (engine::Node* mark : _emptyMarks)
        mark->setScale(scale);
}

// True keeps the card pictures and only empties the memory-piece thumbnails; false drops the
// pictures too.
void DeckTopMembersLayout::releaseTexture(bool memoryPiecesOnly) {
    for (DeckTopAssignedSlotNode* node : _assignedSlots)
        node->releaseTexture(memoryPiecesOnly);
}

void DeckTopMembersLayout::reloadTexture() {
    for (DeckTopAssignedSlotNode* node : _assignedSlots)
        node->reloadTexture();
}

void DeckTopMembersLayout::reloadTextureAsync() {
    for (DeckTopAssignedSlotNode* node : _assignedSlots)
        node->reloadTextureAsync();
}

bool DeckTopMembersLayout::existThumbnailItem(const ThumbnailViewItem* item) const {
    return std::any_of(
        _assignedSlots.begin(), _assignedSlots.end(),
        [item](const DeckTopAssignedSlotNode* node) { return node->isMemopiThumbnailItem(item); });
}

// Acts on the marks of the empty slots. The setting is lost at the next setUserDeck, which makes a
// new container.
void DeckTopMembersLayout::setBadgeVisible(bool visible) {
    if (_emptyContainer) _emptyContainer->setVisible(visible);
}

float DeckTopMembersLayout::getSlotNoToPointX(int slotNo, float width, int count) {
    if (count <= 0) return width * 0.5f; // no slots configured: nothing to spread
    // The strip is centred in the width and loses a margin at each end; the rest is shared equally
    // and each slot sits in the middle of its share. For width 640 and 5 slots: strip 384, margin
    // 32.64, pitch 63.744, so slot 1 is at 192.512, slot 3 at 320 and slot 5 at 447.488.
    const float strip = static_cast<float>(count) * kSlotWidth;
    const float margin = strip * kMarginRate;
    const float pitch = (strip - 2 * margin) / static_cast<float>(count);
    return (width - strip) * 0.5f + margin + static_cast<float>(slotNo - 1) * pitch + pitch * 0.5f;
}

float DeckTopMembersLayout::slotNoToPointX(int slotNo) const {
    return getSlotNoToPointX(slotNo, getContentSize().width, _slotCount);
}

int DeckTopMembersLayout::pointToSlotNo(const engine::Vec2& point) const {
    const float width = getContentSize().width;
    const float m = width * kMarginRate;
    const float inner = static_cast<float>(_slotCount) * kSlotWidth + m * 0.5f;
    const float left = (width - inner) * 0.5f;
    const float x = point.x;
    // A quotient from 0 up to 1 means the point lies left of the row, which counts as the first
    // slot; the next test gives the last slot to points right of it. For width 640 and 5 slots,
    // left is 114.4 and the right limit 525.6, so x 100 gives 1 and x 600 gives 5.
    if (std::floor(x / left) == 0) return 1;
    if (std::floor(x / (inner + left)) == 1) return _slotCount;
    // Without slots (or with a pitch near 0) the quotient is infinite or NaN, and converting a
    // float past the int range is undefined: the slot is kept within the range first.
    const double slot = std::floor((x - left) / ((inner - 2 * m) / static_cast<float>(_slotCount))) + 1.0;
    // The cap is reached inside the row too: in the same example x 520 works out as 7 and is
    // returned as 5.
    return saturate::clamp<int>(std::min(slot, static_cast<double>(_slotCount)));
}

// Milliseconds; checkLongPressed divides by 1000 to compare with a limit in seconds.
std::int64_t DeckTopMembersLayout::getTick() {
    return static_cast<std::int64_t>(engine::clock::now() * 1000.0);
}

bool DeckTopMembersLayout::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 location = touch->getLocation();
    // With both areas at 0 there is no band test and the base class alone decides.
    if (touchAreaAbove != 0 || touchAreaBelow != 0) {
        const engine::Rect box = getBoundingBox();
        const float middle = box.origin.y + box.size.height / 2;
        float lower = middle - touchAreaBelow;
        // The band is measured from the middle of the box, and its lower edge is higher over an
        // occupied slot. With the middle at 200 and 150 below, an empty slot takes touches from y
        // 50, an occupied one from 110.
        if (!_emptySlots.count(pointToSlotNo(location))) lower += kOccupiedBandRaise;
        if (location.y > middle + touchAreaAbove || location.y < lower) return false;
    }
    const bool hit = engine::Layout::onTouchBegan(touch, event);
    if (hit) {
        _touchStart = location;
        _touchStartTick = getTick();
        _moved = false;
        // A long tap whose touch was cancelled never reached the end that clears the flag:
        // left set it would swallow this touch's tap.
        _longTapped = false;
        // The check runs repeatedly under this key until the hold is long enough or the touch
        // moves, ends or is cancelled.
        schedule([this](float dt) { checkLongPressed(dt); }, kLongPressKey);
    }
    return hit;
}

void DeckTopMembersLayout::checkLongPressed(float) {
    if (static_cast<double>(getTick() - _touchStartTick) / 1000.0 <= kLongPressSeconds) return;
    // Stopped before the callback, so one touch reports at most one long tap.
    unschedule(kLongPressKey);
    // Without a long-tap callback the flag stays clear, and a long hold ends as a plain tap.
    if (!_callbackOnLongTapped) return;
    _longTapped = true;
    _callbackOnLongTapped(_deckNo, pointToSlotNo(_touchStart));
}

void DeckTopMembersLayout::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchMoved(touch, event);
    if (_moved) return;
    const engine::Vec2 d = touch->getLocation() - _touchStart;
    // Compares squares, which spares the root. Once past the limit the touch stays a move, even if
    // the finger returns to its start, and gives neither kind of tap.
    if (d.x * d.x + d.y * d.y > kMoveLimitSquared) {
        _moved = true;
        unschedule(kLongPressKey);
    }
}

void DeckTopMembersLayout::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchEnded(touch, event);
    unschedule(kLongPressKey);
    // Tested before _moved, so the flag is also cleared when the finger slid away after the long
    // tap.
    if (_longTapped) {
        _longTapped = false;
        return;
    }
    if (_moved) return;
    if (_callbackOnSelected) _callbackOnSelected(_deckNo, pointToSlotNo(_touchStart));
}

void DeckTopMembersLayout::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::Layout::onTouchCancelled(touch, event);
    // A cancelled touch has no finger left to hold: the half-second check would otherwise
    // still report a long tap and open a popup nobody asked for.
    unschedule(kLongPressKey);
}
