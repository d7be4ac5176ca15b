/*
 * Lays the texts out as labels down a scroll view's content and, frame by frame, pulls the content
 * to a whole row after a drag. createList comes first: it finds the scroll view and stores the
 * sizes and row count that the other methods compute with. Offsets run upwards from the first text
 * at the lowest offset to the last text at offset 0. The snap and the focus lookup share rowStep,
 * so the text reported is the one the drum settles on.
 */
#include "Classes/pelmora/parts/playerInfo/DrumControlItemList.h"

#include <cmath>

#include "engine/2d/Label.h"
#include "engine/ui/ScrollView.h"

DrumControlItemList* DrumControlItemList::create() {
    return engine::createAutoreleased<DrumControlItemList>();
}

bool DrumControlItemList::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || std::string(name) != "_addItemBaseNode") return false;
    _addItemBaseNode = node;
    return true;
}

void DrumControlItemList::onExit() {
    unscheduleUpdate();
    CoreCCBNode::onExit();
}

// The drum must already sit under its scroll view, because the search walks up the parents;
// otherwise the offset, focus and snap code has no view to work on.
void DrumControlItemList::createList(const std::vector<std::string>& texts, float rowHeight) {
    scheduleUpdate();
    // The scroll view holds the drum as its container or as the container's content.
    _scrollView = nullptr;
    for (engine::Node* n = getParent(); n && !_scrollView; n = n->getParent())
        _scrollView = dynamic_cast<engine::ScrollView*>(n);
    if (_scrollView) _viewSize = _scrollView->getViewSize();
    _itemCount = static_cast<int>(texts.size());
    _rowHeight = rowHeight;
    // An empty list is a row shorter than the view; outside a scroll view (no view height) that
    // would be a size below zero, which no node may have.
    const float height = std::max(0.0f, _viewSize.height + static_cast<float>(_itemCount - 1) * rowHeight);
    // The extra view height lets the end rows reach the middle. With a view of 240 and 12 rows of
    // 48, the height is 240 + 11 * 48 = 768.
    setContentSize(engine::Size(getContentSize().width, height));
    if (_scrollView) {
        _scrollView->setContentSize(engine::Size(getContentSize().width, height));
        // The lowest offset centres the first text.
        _scrollView->setContentOffset(
            engine::Vec2(_scrollView->maxContainerOffset().x, _scrollView->minContainerOffset().y), false);
    }
    if (_itemCount == 0) return;
    engine::Node* base = _addItemBaseNode ? _addItemBaseNode.get() : this;
    for (int n = 0; n < _itemCount; ++n) {
        engine::Label* label =
            engine::Label::createWithTTF(texts[static_cast<std::size_t>(n)], "fonts/ModeMinAStd-B.ttf", 32);
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        label->setTag(n);
        // Row n is centred at offset (n - count + 1) * rowHeight. In the 768 example row 0 lies at
        // 768 - 120 = 648, which offset -528 brings to the view's middle, 120.
        label->setPosition(
            engine::Vec2(0, height - static_cast<float>(n) * rowHeight - _viewSize.height / 2));
        base->addChild(label);
    }
}

// Counts rows up from the lowest offset, so createList must have run. The index is not checked
// against the count here.
void DrumControlItemList::setContentIndexOffset(int index) {
    if (!_scrollView) return;
    const engine::Vec2 offset = _scrollView->getContentOffset();
    _scrollView->setContentOffset(
        engine::Vec2(offset.x, _scrollView->minContainerOffset().y + _rowHeight * static_cast<float>(index)),
        false);
}

int DrumControlItemList::rowStep(float y, float r, int n) {
    const int iy = static_cast<int>(y);
    const int ih = static_cast<int>(r);
    // A row height below 1 truncates to 0 and would divide by zero.
    if (ih <= 0) return 0;
    const int q = iy / ih;
    const int rest = iy - q * ih;
    int d = q;
    // Division truncates towards zero, so q is the row on the zero side and rest is zero or
    // negative. For y = -130 and r = 48, q is -2 and rest -34; 34 is over 24, so d becomes -3.
    // Exactly half a row stays at q.
    if (-rest > static_cast<int>(r * 0.5f)) d = std::max(q - 1, 1 - n);
    return d;
}

int DrumControlItemList::centredIndex(float y, float v, float h, float r, int n) {
    if (n <= 0) return 0;
    // Past an end, during a bounce, the end row counts as centred. Between the ends the step
    // counts back from the last row: 12 rows at y = -130 give 11 - 3 = 8.
    if (y < v - h) return 0;
    if (y > 0) return n - 1;
    return n - 1 + rowStep(y, r, n);
}

int DrumControlItemList::centredIndexNow() const {
    if (!_scrollView) return 0;
    return centredIndex(_scrollView->getContentOffset().y, _viewSize.height, getContentSize().height,
                        _rowHeight, _itemCount);
}

std::string DrumControlItemList::getFocusString() {
    engine::Node* base = _addItemBaseNode ? _addItemBaseNode.get() : this;
    auto* label = dynamic_cast<engine::Label*>(base->getChildByTag(centredIndexNow()));
    // Without a label, as in an empty list, _focusIndex keeps its earlier value.
    if (!label) return "";
    _focusIndex = label->getTag();
    return label->getString();
}

void DrumControlItemList::setFocusValue() {
    _focusValue = getFocusString();
}

void DrumControlItemList::update(float) {
    if (!_scrollView) return;
    const float y = _scrollView->getContentOffset().y;
    switch (_snapState) {
    case kIdle:
        if (_scrollView->isDragging()) _snapState = kDragging;
        break;
    case kDragging:
        if (!_scrollView->isDragging()) _snapState = kReleased;
        break;
    case kReleased: {
        // Beyond an end the scroll view's bounce brings it back; nothing to snap.
        if (y < _viewSize.height - getContentSize().height || y > 0) {
            _snapState = kIdle;
            break;
        }
        // The outer min matters for an empty list, where 1 - _itemCount is 1.
        const int d = std::min(0, std::max(1 - _itemCount, rowStep(y, _rowHeight, _itemCount)));
        _snapTarget = _rowHeight * static_cast<float>(d);
        _snapState = kSnapping;
        break;
    }
    case kSnapping: {
        // A new drag cancels the snap, so the content does not pull against the finger.
        if (_scrollView->isDragging()) {
            _snapState = kDragging;
            _snapTarget = 0;
            break;
        }
        const float delta = _snapTarget - y;
        const float x = _scrollView->maxContainerOffset().x;
        // Each frame covers 0.4 of the remaining distance, which alone would never quite arrive;
        // within 2 units it lands exactly. From -130 to -144 the first step goes to -135.6.
        if (std::fabs(delta) <= 2) {
            _scrollView->setContentOffset(engine::Vec2(x, _snapTarget), false);
            _snapTarget = 0;
            _snapState = kIdle;
        } else {
            _scrollView->setContentOffset(engine::Vec2(x, y + 0.4f * delta), false);
        }
        break;
    }
    default:
        _snapState = kIdle;
        break;
    }
}
