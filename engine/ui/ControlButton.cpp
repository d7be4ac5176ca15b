/*
 * Shows one title label and one background per control state and turns touches into button events.
 * The setters fill maps keyed by state, and the getters fall back to the normal state's entry when
 * a state has none. needsLayout is where it all meets: it picks the entries for getState, hides
 * the other nodes, sizes the background and the button, and centres both. The touch methods change
 * the pushed and highlighted flags first and send the control event afterwards, so handlers see
 * the new state. Layout does nothing until initWithLabelAndBackgroundSprite has got past
 * Control::init.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
constexpr const char* kDefaultFont = "Helvetica";
constexpr float kDefaultFontSize = 12.f;
int key(Control::State s) {
    return static_cast<int>(s);
}
} // namespace

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() {
    // Gives back the reference that setTitleLabelForState and setBackgroundSpriteForState took for
    // each map entry. _titleLabel and _backgroundSprite only point at such entries and own
    // nothing.
    for (auto& [state, label] : _titleLabels)
        label->release();
    for (auto& [state, sprite] : _backgroundSprites)
        sprite->release();
}

ControlButton* ControlButton::create() {
    return createAutoreleased<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    auto* b = new ControlButton();
    if (b->initWithBackgroundSprite(backgroundSprite)) {
        b->autorelease();
        return b;
    }
    // A button that failed to initialise has not been autoreleased yet, so it is deleted directly.
    delete b;
    return nullptr;
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* backgroundSprite, bool adjustBackGroundSize) {
    auto* b = new ControlButton();
    if (b->initWithLabelAndBackgroundSprite(label, backgroundSprite, adjustBackGroundSize)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    auto* b = new ControlButton();
    if (b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", kDefaultFont, kDefaultFontSize),
                                            Scale9Sprite::create(), true);
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont(title, fontName, fontSize),
                                            Scale9Sprite::create(), true);
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* sprite) {
    // With adjusting off, the background keeps its own preferred size instead of following the
    // empty title.
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", kDefaultFont, 30.f), sprite,
                                            false);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite,
                                                     bool adjustBackGroundSize) {
    if (!Control::init()) return false;
    // needsLayout returns at once while this is false, so a layout request made inside
    // Control::init has no effect on the half-built button.
    _parentInited = true;
    _isPushed = false;
    _preferredSize = Size::ZERO;
    _adjustBackgroundImage = adjustBackGroundSize;
    _zoomOnTouchDown = true;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (label) {
        // Text and colour go into the maps before the label is installed. setTitleLabelForState
        // runs needsLayout, which writes the map values back to the label; without these two lines
        // it would blank the text and turn the label white.
        if (auto* l = dynamic_cast<Label*>(label)) _titles[key(State::NORMAL)] = l->getString();
        _titleColors[key(State::NORMAL)] = label->getColor();
        setTitleLabelForState(label, State::NORMAL);
    }
    if (backgroundSprite) setBackgroundSpriteForState(backgroundSprite, State::NORMAL);
    needsLayout();
    return true;
}

// --- per-state values ---

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[key(state)] = title;
    // The normal value can also be what another state shows, so changing it lays out in any state.
    // A title set for SELECTED while the button is in NORMAL is just stored until the state
    // changes.
    if (getState() == state || state == State::NORMAL) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    auto it = _titles.find(key(state));
    // An empty title that was stored for the state counts as its own value and does not fall back.
    if (it != _titles.end()) return it->second;
    it = _titles.find(key(State::NORMAL));
    return it != _titles.end() ? it->second : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[key(state)] = color;
    if (getState() == state || state == State::NORMAL) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto it = _titleColors.find(key(state));
    if (it != _titleColors.end()) return it->second;
    it = _titleColors.find(key(State::NORMAL));
    return it != _titleColors.end() ? it->second : Color3B::WHITE;
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
    if (!label) return;
    // Retained before the old entry is released, so that passing the label already stored for this
    // state does not destroy it: it is removed, released once, stored again and added back as a
    // child.
    label->retain();
    auto it = _titleLabels.find(key(state));
    if (it != _titleLabels.end()) {
        Node* old = it->second;
        // Cleared so that the pointer does not outlive the label between this release and the next
        // layout.
        if (old == _titleLabel) _titleLabel = nullptr;
        if (old->getParent() == this) removeChild(old, true);
        old->release();
    }
    _titleLabels[key(state)] = label;
    // Hidden until needsLayout finds that its state is the one to show.
    label->setVisible(false);
    label->setAnchorPoint(_labelAnchorPoint);
    if (label->getParent() != this) {
        // A node can have only one parent, so a label taken from elsewhere is detached first,
        // without cleanup to leave its actions alone.
        if (label->getParent()) label->removeFromParentAndCleanup(false);
        // Order 1 draws the title above the backgrounds, which are added with the default order.
        addChild(label, 1);
    }
    if (getState() == state || state == State::NORMAL) needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) const {
    auto it = _titleLabels.find(key(state));
    if (it != _titleLabels.end()) return it->second;
    it = _titleLabels.find(key(State::NORMAL));
    return it != _titleLabels.end() ? it->second : nullptr;
}

Label* ControlButton::ensureLabelForState(State state) {
    auto* l = dynamic_cast<Label*>(getTitleLabelForState(state));
    // A label is made only when neither the state nor the normal state has one of type Label. A
    // plain node stored for the state is replaced by it, because fonts can be set only on a Label.
    if (!l) {
        l = Label::createWithSystemFont(getTitleForState(state), kDefaultFont, kDefaultFontSize);
        setTitleLabelForState(l, state);
    }
    return l;
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    ensureLabelForState(state)->setSystemFontName(fontName);
    needsLayout();
}

std::string ControlButton::getTitleTTFForState(State state) const {
    auto* l = dynamic_cast<Label*>(getTitleLabelForState(state));
    // Without a Label there is no font to report, so the name is empty; the size getter returns 0
    // in that case.
    return l ? l->getSystemFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    ensureLabelForState(state)->setSystemFontSize(size);
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    auto* l = dynamic_cast<Label*>(getTitleLabelForState(state));
    return l ? l->getSystemFontSize() : 0.f;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    if (!sprite) return;
    // Same swap as in setTitleLabelForState: retain first, so that setting the current sprite
    // again keeps it alive.
    sprite->retain();
    auto it = _backgroundSprites.find(key(state));
    if (it != _backgroundSprites.end()) {
        Scale9Sprite* old = it->second;
        if (old == _backgroundSprite) _backgroundSprite = nullptr;
        if (old->getParent() == this) removeChild(old, true);
        old->release();
    }
    _backgroundSprites[key(state)] = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (sprite->getParent() != this) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        addChild(sprite);
    }
    // setPreferredSize reaches only the sprites present when it is called, so one added later gets
    // the size here.
    if (_preferredSize.width != 0.f || _preferredSize.height != 0.f) sprite->setPreferredSize(_preferredSize);
    if (getState() == state || state == State::NORMAL) needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    auto it = _backgroundSprites.find(key(state));
    if (it != _backgroundSprites.end()) return it->second;
    it = _backgroundSprites.find(key(State::NORMAL));
    return it != _backgroundSprites.end() ? it->second : nullptr;
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    // If no sprite can be made from the frame, the state keeps the background it had.
    if (Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(s, state);
}

// --- layout ---

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    // Both sides must be zero to follow the title; a size of 100 by 0 still turns following off.
    _adjustBackgroundImage = size.width == 0.f && size.height == 0.f;
    if (!_adjustBackgroundImage) {
        for (auto& [state, sprite] : _backgroundSprites)
            sprite->setPreferredSize(size);
    }
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    // Kept as well as applied, because setTitleLabelForState gives it to labels added later.
    _labelAnchorPoint = anchor;
    for (auto& [state, label] : _titleLabels)
        label->setAnchorPoint(anchor);
    needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
    _marginH = static_cast<float>(marginH);
    _marginV = static_cast<float>(marginV);
    needsLayout();
}

void ControlButton::needsLayout() {
    // _doesLayout stops recursion: a call that comes back here while the nodes are being changed
    // returns at once.
    if (!_parentInited || _doesLayout) return;
    _doesLayout = true;
    // Everything is hidden first, since the nodes of the previous state are not tracked; the two
    // chosen ones are shown again at the end.
    for (auto& [state, label] : _titleLabels)
        label->setVisible(false);
    for (auto& [state, sprite] : _backgroundSprites)
        sprite->setVisible(false);

    State s = getState();
    _currentTitle = getTitleForState(s);
    _currentTitleColor = getTitleColorForState(s);
    _titleLabel = getTitleLabelForState(s);
    if (auto* l = dynamic_cast<Label*>(_titleLabel)) {
        // Text that has not changed is left alone, so a layout for a mere state change does not
        // set the string again.
        if (l->getString() != _currentTitle) l->setString(_currentTitle);
    }
    if (_titleLabel) _titleLabel->setColor(_currentTitleColor);

    Size titleSize;
    // Measured after the text is set, because the background and the button are sized from it.
    if (_titleLabel) titleSize = _titleLabel->getBoundingBox().size;
    _backgroundSprite = getBackgroundSpriteForState(s);
    if (_backgroundSprite) {
        if (_adjustBackgroundImage) {
            // The margin counts on both sides: a 60 by 20 title with the default margins of 8 and
            // 2 gives a background of 76 by 24.
            _backgroundSprite->setContentSize(
                Size(titleSize.width + _marginH * 2.f, titleSize.height + _marginV * 2.f));
        } else {
            Size preferred = _backgroundSprite->getPreferredSize();
            // A side without a preferred length takes the title's, with no margin added.
            if (preferred.width <= 0.f) preferred.width = titleSize.width;
            if (preferred.height <= 0.f) preferred.height = titleSize.height;
            _backgroundSprite->setContentSize(preferred);
        }
    }
    Size size = titleSize;
    if (_backgroundSprite) {
        Size bg = _backgroundSprite->getBoundingBox().size;
        // The button covers the larger of the two on each axis: a 120 by 20 title on a 100 by 40
        // background gives 120 by 40, with both centred at (60, 20).
        size.width = std::max(size.width, bg.width);
        size.height = std::max(size.height, bg.height);
    }
    setContentSize(size);
    Vec2 center(size.width * 0.5f, size.height * 0.5f);
    if (_titleLabel) {
        _titleLabel->setPosition(center);
        _titleLabel->setVisible(true);
    }
    if (_backgroundSprite) {
        _backgroundSprite->setPosition(center);
        _backgroundSprite->setVisible(true);
    }
    _doesLayout = false;
}

// --- state ---

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // The tag finds a zoom still running from the last change, which would otherwise work against
    // the new one.
    if (Action* zoom = getActionByTag(ZOOM_ACTION_TAG)) stopAction(zoom);
    if (_zoomOnTouchDown) {
        // Only an enabled, unselected button grows. The target is an absolute scale, so a zoom cut
        // off halfway still ends at exactly 1.1 or 1.
        float scale = (isHighlighted() && isEnabled() && !isSelected()) ? PRESSED_SCALE : 1.f;
        Action* zoom = ScaleTo::create(ZOOM_DURATION, scale);
        zoom->setTag(ZOOM_ACTION_TAG);
        runAction(zoom);
    }
}

// --- touches ---

bool ControlButton::isTouchInside(Touch* touch) {
    if (!touch) return false;
    Vec2 p = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    Rect box = getBoundingBox();
    // The margin is added on every side: with a margin of 10, a 40 by 20 box takes touches in 60
    // by 40.
    box.origin.x -= _touchExtendMargin;
    box.origin.y -= _touchExtendMargin;
    box.size.width += _touchExtendMargin * 2.f;
    box.size.height += _touchExtendMargin * 2.f;
    return box.containsPoint(p);
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed, so no move, end or cancel follows for it here.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    // A button disabled or selected in the middle of a drag loses its highlight and sends no drag
    // events.
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    // The highlight doubles as the memory of whether the last position was inside. Pressing,
    // leaving, moving on outside and coming back sends DRAG_EXIT, DRAG_OUTSIDE and DRAG_ENTER in
    // that order.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    _isPushed = false;
    setHighlighted(false);
    // Sending comes last because a handler may remove the button; sendActionsForControlEvents
    // keeps it alive only until it returns, so no member should be used after it.
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    // Where the touch was does not matter on a cancel, so no up event is sent and TOUCH_CANCEL
    // stands alone.
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

void ControlButton::dumpProperties(DumpWriter& out) const {
    Control::dumpProperties(out);
    out.add("title", _currentTitle);
    if (_touchExtendMargin > 0.f) out.add("touchExtendMargin", _touchExtendMargin);
}

} // namespace engine
