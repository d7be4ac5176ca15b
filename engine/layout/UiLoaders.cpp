/*
 * Builds buttons, sliders, scroll views, edit boxes and menus from a layout and sets the
 * properties these controls add. A property name is first mapped to a value type by
 * propertyTypeOf, and the handler of that type then matches the name again to choose the setter.
 * Names or node classes that a handler doesn't match go on to NodeLoader. Button properties may
 * carry a state after a bar in the name, which splitState takes apart in both steps. The loaders
 * keep no data per node here, so one instance can serve many nodes.
 */
#include "engine/layout/UiLoaders.h"

#include <cstdlib>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Makes a loader the caller doesn't own: it sits in the autorelease pool and lives on only if
// someone retains it, as registerNodeLoader does.
template <class L> L* makeLoader() {
    auto* l = new L();
    l->autorelease();
    return l;
}

// "title|2" → ("title", HIGH_LIGHTED); a name without a bar is the normal state.
bool splitState(const std::string& name, std::string& base, Control::State& state) {
    // The first bar counts. Without one, find gives npos and substr(0, npos) returns the whole
    // name, so "title" gives base "title" and the normal state.
    std::size_t bar = name.find('|');
    base = name.substr(0, bar);
    // Set before any return, so the caller's state variable has a value even when the split fails.
    state = Control::State::NORMAL;
    if (bar == std::string::npos) return true;
    // atoi stops at the first character that is not a digit and gives 0 when there is no number.
    // So "title|4" gives 4, while "title|" and "title|x" give 0 and are refused below.
    int bit = std::atoi(name.c_str() + bar + 1);
    // Each number stands for exactly one state; they are not combined as a mask. "title|3"
    // therefore does not mean normal and highlighted together, but falls to the default case.
    switch (bit) {
    case 1:
        state = Control::State::NORMAL;
        return true;
    case 2:
        state = Control::State::HIGH_LIGHTED;
        return true;
    case 4:
        state = Control::State::DISABLED;
        return true;
    case 8:
        state = Control::State::SELECTED;
        return true;
    default:
        // False tells the caller not to use the base and state, although both have been written.
        return false;
    }
}

// Compares the text and not the pointers, which == on two char pointers would do. The name must
// not be null, since a std::string is built from it.
bool is(const char* name, const char* expected) {
    return std::string(name) == expected;
}

} // namespace

// --- ControlButton ---

ControlButtonLoader* ControlButtonLoader::loader() {
    return makeLoader<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) {
    return ControlButton::create();
}

LayoutPropertyType ControlButtonLoader::propertyTypeOf(const std::string& name) const {
    std::string base;
    Control::State state;
    // Only these five properties may have a state. "titleColor|2" has the base "titleColor" and so
    // the type Color3; the handler splits the name again to learn the state. With a bad state, as
    // in "title|3", the block is skipped and the full name goes through the checks below to
    // NodeLoader.
    if (splitState(name, base, state)) {
        if (base == "title") return LayoutPropertyType::String;
        if (base == "titleTTF") return LayoutPropertyType::FontTTF;
        if (base == "titleTTFSize") return LayoutPropertyType::Float;
        if (base == "titleColor") return LayoutPropertyType::Color3;
        if (base == "backgroundSpriteFrame") return LayoutPropertyType::SpriteFrame;
    }
    // From here the full name is compared, so a state suffix is not accepted: "enabled|2" matches
    // nothing here and goes to NodeLoader.
    if (name == "preferredSize") return LayoutPropertyType::Size;
    if (name == "labelAnchorPoint") return LayoutPropertyType::Point;
    if (name == "zoomOnTouchDown" || name == "enabled" || name == "selected" ||
        name == "adjustBackgroundImage")
        return LayoutPropertyType::Check;
    if (name == "ccControl") return LayoutPropertyType::BlockControl;
    return NodeLoader::propertyTypeOf(name);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* name,
                                                 const std::string& value, LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    std::string base;
    Control::State state;
    // The order of the tests matters: base and state are filled by splitState, so they may be read
    // only after it has run and returned true. "title|8" sets the title for SELECTED, and plain
    // "title" sets it for NORMAL. The return ends the method, so a handled property doesn't reach
    // NodeLoader as well.
    if (b && splitState(name, base, state) && base == "title") return b->setTitleForState(value, state);
    NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* name,
                                                  const std::string& font, LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    std::string base;
    Control::State state;
    if (b && splitState(name, base, state) && base == "titleTTF") return b->setTitleTTFForState(font, state);
    NodeLoader::onHandlePropTypeFontTTF(node, parent, name, font, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* name, float value,
                                                LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    std::string base;
    Control::State state;
    // The size is a Float here, unlike the Integer "fontSize" of the edit box, so this name must
    // stay under Float in propertyTypeOf to arrive in this handler.
    if (b && splitState(name, base, state) && base == "titleTTFSize")
        return b->setTitleTTFSizeForState(value, state);
    NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* name,
                                                 const Color3B& color, LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    std::string base;
    Control::State state;
    if (b && splitState(name, base, state) && base == "titleColor")
        return b->setTitleColorForState(color, state);
    NodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name,
                                                      SpriteFrame* frame, LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    std::string base;
    Control::State state;
    if (b && splitState(name, base, state) && base == "backgroundSpriteFrame") {
        // A null frame leaves the state's background as it was. The return below still counts the
        // property as handled, so NodeLoader doesn't see it.
        if (frame) b->setBackgroundSpriteFrameForState(frame, state);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                               LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    // Sizes with other names, such as "contentSize", are left to NodeLoader.
    if (b && is(name, "preferredSize")) return b->setPreferredSize(size);
    NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* name, const Vec2& point,
                                                LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    if (b && is(name, "labelAnchorPoint")) return b->setLabelAnchorPoint(point);
    NodeLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                                LayoutReader* reader) {
    auto* b = dynamic_cast<ControlButton*>(node);
    // Names are tried one by one and the first match returns. A new switch needs a line here and
    // its name in propertyTypeOf; with only the latter it would pass through to NodeLoader.
    if (b && is(name, "zoomOnTouchDown")) return b->setZoomOnTouchDown(value);
    if (b && is(name, "enabled")) return b->setEnabled(value);
    if (b && is(name, "selected")) return b->setSelected(value);
    if (b && is(name, "adjustBackgroundImage")) return b->setAdjustBackgroundImage(value);
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const char* name,
                                                       const LayoutBlockControlData& block,
                                                       LayoutReader* reader) {
    // The cast is to Control and not to ControlButton, because the call below needs no more than
    // that; a subclass for another control could use this handler unchanged.
    auto* b = dynamic_cast<Control*>(node);
    if (b && is(name, "ccControl")) {
        // The action is added only when both the target and the handler were found. If either is
        // missing, the control stays without this action, and the property still counts as
        // handled.
        if (block.target && block.selControlHandler)
            b->addTargetWithActionForControlEvents(block.target, block.selControlHandler,
                                                   block.controlEvents);
        return;
    }
    NodeLoader::onHandlePropTypeBlockControl(node, parent, name, block, reader);
}

// --- ScrollView ---

ScrollViewLoader* ScrollViewLoader::loader() {
    return makeLoader<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) {
    return ScrollView::create();
}

LayoutPropertyType ScrollViewLoader::propertyTypeOf(const std::string& name) const {
    // "contentSize" is not listed because its type comes from NodeLoader, yet this class treats it
    // in its own way in onHandlePropTypeSize.
    if (name == "containerSize") return LayoutPropertyType::Size;
    if (name == "direction") return LayoutPropertyType::Integer;
    if (name == "bounces" || name == "clipsToBounds") return LayoutPropertyType::Check;
    return NodeLoader::propertyTypeOf(name);
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* name, const Size& size,
                                            LayoutReader* reader) {
    auto* s = dynamic_cast<ScrollView*>(node);
    // The two names cross over here: the file's "contentSize" is the size of the view, and
    // "containerSize" becomes the node's content size. Passing "contentSize" on to NodeLoader
    // instead would skip setViewSize.
    if (s && is(name, "contentSize")) return s->setViewSize(size);
    if (s && is(name, "containerSize")) return s->setContentSize(size);
    NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void ScrollViewLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                               LayoutReader* reader) {
    auto* s = dynamic_cast<ScrollView*>(node);
    if (s && is(name, "direction")) {
        // Limits the number to -1..2 before the cast, so a bad file can't produce a direction
        // outside that range: 7 becomes 2, -5 becomes -1, and 1 stays 1.
        int v = value < -1 ? -1 : (value > 2 ? 2 : value);
        return s->setDirection(static_cast<ScrollView::Direction>(v));
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                             LayoutReader* reader) {
    auto* s = dynamic_cast<ScrollView*>(node);
    if (s && is(name, "bounces")) return s->setBounceable(value);
    if (s && is(name, "clipsToBounds")) return s->setClippingToBounds(value);
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

// --- EditBox ---

EditBoxLoader* EditBoxLoader::loader() {
    return makeLoader<EditBoxLoader>();
}

Node* EditBoxLoader::createNode(Node*, LayoutReader*) {
    // The node is made before any property is applied, so the box starts with a fixed size of 100
    // by 30 and a new sprite of its own.
    return EditBox::create(Size(100, 30), Scale9Sprite::create());
}

LayoutPropertyType EditBoxLoader::propertyTypeOf(const std::string& name) const {
    // The types must agree with the two handlers below: strings go to onHandlePropTypeString, and
    // the length and font size go to onHandlePropTypeInteger.
    if (name == "placeHolder" || name == "text") return LayoutPropertyType::String;
    if (name == "maxLength" || name == "fontSize") return LayoutPropertyType::Integer;
    return NodeLoader::propertyTypeOf(name);
}

void EditBoxLoader::onHandlePropTypeString(Node* node, Node* parent, const char* name,
                                           const std::string& value, LayoutReader* reader) {
    auto* box = dynamic_cast<EditBox*>(node);
    // "placeHolder" and "text" have separate setters, so a file can give both, in either order,
    // without one replacing the other's call.
    if (box && is(name, "placeHolder")) return box->setPlaceHolder(value);
    if (box && is(name, "text")) return box->setText(value);
    NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* name, int value,
                                            LayoutReader* reader) {
    auto* box = dynamic_cast<EditBox*>(node);
    if (box && is(name, "maxLength")) return box->setMaxLength(value);
    if (box && is(name, "fontSize")) return box->setFontSize(value);
    NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

// --- Menus ---

MenuLoader* MenuLoader::loader() {
    return makeLoader<MenuLoader>();
}

Node* MenuLoader::createNode(Node*, LayoutReader*) {
    return Menu::create();
}

MenuItemImageLoader* MenuItemImageLoader::loader() {
    return makeLoader<MenuItemImageLoader>();
}

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) {
    return MenuItemImage::create();
}

LayoutPropertyType MenuItemImageLoader::propertyTypeOf(const std::string& name) const {
    // The three images share one type and thus one handler, which tells them apart by name.
    if (name == "normalSpriteFrame" || name == "selectedSpriteFrame" || name == "disabledSpriteFrame")
        return LayoutPropertyType::SpriteFrame;
    if (name == "block") return LayoutPropertyType::Block;
    if (name == "isEnabled") return LayoutPropertyType::Check;
    return NodeLoader::propertyTypeOf(name);
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* name,
                                                      SpriteFrame* frame, LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItemSprite*>(node);
    // A node of another class leaves at once, so the code below can use item without further
    // checks.
    if (!item) return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    // The item takes a sprite and not a frame, so a new sprite is made for it. Without a frame
    // image stays null, and the branches below then leave the item's current image alone.
    Sprite* image = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (is(name, "normalSpriteFrame")) {
        if (image) item->setNormalImage(image);
    } else if (is(name, "selectedSpriteFrame")) {
        if (image) item->setSelectedImage(image);
    } else if (is(name, "disabledSpriteFrame")) {
        if (image) item->setDisabledImage(image);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

void MenuItemImageLoader::onHandlePropTypeBlock(Node* node, Node* parent, const char* name,
                                                const LayoutBlockData& block, LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (item && is(name, "block")) {
        // As with the button's "ccControl", target and handler are needed together; if one is
        // missing, the item keeps the target it had and the property is not passed on.
        if (block.target && block.selMenuHandler) item->setTarget(block.target, block.selMenuHandler);
        return;
    }
    NodeLoader::onHandlePropTypeBlock(node, parent, name, block, reader);
}

void MenuItemImageLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* name, bool value,
                                                LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    // The switch is called "isEnabled" for menu items but "enabled" for buttons, so the two names
    // can't be exchanged in a layout file.
    if (item && is(name, "isEnabled")) return item->setEnabled(value);
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

// --- ControlSlider ---

ControlSliderLoader* ControlSliderLoader::loader() {
    return makeLoader<ControlSliderLoader>();
}

Node* ControlSliderLoader::createNode(Node*, LayoutReader*) {
    return ControlSlider::create(nullptr, nullptr, nullptr);
}

// Called by registerDefaultNodeLoaders after the stock and widget loaders. A name one of those has
// already taken keeps its first loader, and the new one made here is then not retained and goes
// away with the autorelease pool.
void registerUiNodeLoaders(NodeLoaderLibrary* library) {
    library->registerNodeLoader("ControlButton", ControlButtonLoader::loader());
    library->registerNodeLoader("ControlSlider", ControlSliderLoader::loader());
    library->registerNodeLoader("ScrollView", ScrollViewLoader::loader());
    library->registerNodeLoader("EditBox", EditBoxLoader::loader());
    library->registerNodeLoader("Menu", MenuLoader::loader());
    library->registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
}

} // namespace engine
