/*
 * Implements the entries of a menu: a base item that holds a callback, and variants that show a
 * label, text in a shared font, sprites or image files. Menu drives them by calling selected and
 * unselected as the finger moves and, at the release, unselected followed by activate. Label items
 * answer selection with a zoom, sprite items by switching the visible image. The variants build on
 * one another, so each init passes its callback down to initWithCallback, which sets the flags the
 * later steps read.
 */
#include "engine/ui/MenuItem.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
// The font size and name are shared by all font items and read when an item is built, so a change
// affects items made afterwards and leaves existing ones alone.
int g_fontSize = 32;
std::string& fontName() {
    // Built on first use, so it is ready even when called during the start-up of other static
    // objects.
    static std::string name = "Marker Felt";
    return name;
}
constexpr float kSelectedZoom = 1.2f;
constexpr float kZoomDuration = 0.1f;
} // namespace

// --- MenuItem ---

MenuItem* MenuItem::create() {
    return create(ccMenuCallback());
}

// The new item is autoreleased: the caller has to retain it or add it to a parent to keep it. A
// failed init deletes it and gives null, as in the other create functions here.
MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItem();
    if (item->initWithTarget(target, selector)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    // Has to come before setTarget, because it overwrites the callback.
    if (!initWithCallback(nullptr)) return false;
    setTarget(target, selector);
    return true;
}

void MenuItem::setCallback(const ccMenuCallback& callback) {
    _callback = callback;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    // Both parts are needed for a call; if either is null, the item ends up with no callback and
    // activate does nothing.
    if (target && selector) {
        // The target is kept as a plain pointer without a reference, so it has to live as long as
        // this callback can be called.
        _callback = [target, selector](Ref* sender) { (target->*selector)(sender); };
    } else {
        _callback = nullptr;
    }
}

// The item's box in its parent's space, without its scale. Position (100, 50), size 40 by 20 and a
// centred anchor give the corner (80, 40).
Rect MenuItem::rect() const {
    return Rect(_position.x - _contentSize.width * _anchorPoint.x,
                _position.y - _contentSize.height * _anchorPoint.y, _contentSize.width, _contentSize.height);
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    retain(); // the callback may remove the item
    // Calls a copy, because the callback may set a new callback on this item and would otherwise
    // destroy the function that is still running.
    ccMenuCallback callback = _callback;
    callback(this);
    release();
}

void MenuItem::dumpProperties(DumpWriter& out) const {
    Node::dumpProperties(out);
    if (!_enabled) out.add("enabled", false);
    if (_selected) out.add("selected", true);
}

// --- MenuItemLabel ---

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    MenuItemLabel* item = create(label);
    // The item starts with no callback of its own, and setTarget then wraps the target and
    // selector in one.
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItemLabel::~MenuItemLabel() = default;

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    _originalScale = 1.f;
    _colorBackup = Color3B::WHITE;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

// The label sits in the item's corner and gives the item its size, which is also the area that
// takes touches. Null removes the present label and leaves the size as it was.
void MenuItemLabel::setLabel(Node* label) {
    if (label) {
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2::ZERO);
        addChild(label);
        setContentSize(label->getContentSize());
    }
    if (_label) removeChild(_label, true);
    _label = label;
}

void MenuItemLabel::setString(const std::string& text) {
    // Only a Label has text to set; with another kind of node the call does nothing, and getString
    // gives an empty string. The size is taken again because new text changes it.
    if (auto* l = dynamic_cast<Label*>(_label)) {
        l->setString(text);
        setContentSize(l->getContentSize());
    }
}

std::string MenuItemLabel::getString() const {
    auto* l = dynamic_cast<Label*>(_label);
    return l ? l->getString() : std::string();
}

void MenuItemLabel::activate() {
    if (!_enabled) return;
    // Menu calls unselected just before this, which starts the zoom back. Stopping it and setting
    // the scale at once lets the callback find the item at its normal size.
    stopActionByTag(ZOOM_ACTION_TAG);
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    MenuItem::selected();
    // While a zoom is running, the current scale is a value on the way and must not be taken as
    // the original. With an original of 1 and a zoom back that has reached 1.1, reading it would
    // make the next target 1.32 instead of 1.2.
    if (Action* zoom = getActionByTag(ZOOM_ACTION_TAG)) {
        stopAction(zoom);
    } else {
        _originalScale = getScale();
    }
    Action* zoom = ScaleTo::create(kZoomDuration, _originalScale * kSelectedZoom);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    MenuItem::unselected();
    // The old zoom is stopped first so that two actions don't pull at the scale together. The tag
    // is how the next call finds this one.
    stopActionByTag(ZOOM_ACTION_TAG);
    Action* zoom = ScaleTo::create(kZoomDuration, _originalScale);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change: disabling twice would otherwise save the disabled colour as the
    // backup. The base call that stores the new state therefore comes last.
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::dumpProperties(DumpWriter& out) const {
    MenuItem::dumpProperties(out);
    if (auto* l = dynamic_cast<Label*>(_label)) out.add("text", l->getString());
}

// --- MenuItemFont ---

MenuItemFont* MenuItemFont::create(const std::string& text, const ccMenuCallback& callback) {
    auto* item = new MenuItemFont();
    if (item->initWithString(text, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemFont* MenuItemFont::create(const std::string& text, Ref* target, SEL_MenuHandler selector) {
    MenuItemFont* item = create(text);
    if (item) item->setTarget(target, selector);
    return item;
}

bool MenuItemFont::initWithString(const std::string& text, const ccMenuCallback& callback) {
    Label* label = Label::createWithSystemFont(text, fontName(), static_cast<float>(g_fontSize));
    return initWithLabel(label, callback);
}

void MenuItemFont::setFontSize(int size) {
    g_fontSize = size;
}
int MenuItemFont::getFontSize() {
    return g_fontSize;
}
void MenuItemFont::setFontName(const std::string& name) {
    fontName() = name;
}
const std::string& MenuItemFont::getFontName() {
    return fontName();
}

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    MenuItemSprite* item = create(normal, selected, disabled, ccMenuCallback());
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    // Sets the enabled and selected flags first, since each image setter below picks the visible
    // image from them.
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (_normalImage) setContentSize(_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Swaps the child held in one of the three image fields; slot is a reference, so the field itself
// changes. Null empties it.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    // Without this check, setting the same image again would add it and then remove it as the old
    // one.
    if (image == slot) return;
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        // A node can have only one parent, so an image in use elsewhere is taken out there before
        // it is added here.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        addChild(image, z);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    // Needs the slot already updated, because it works from the fields; the new image may have to
    // be hidden.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, 0);
    // Only the normal image sets the item's size, so the touch area stays the same when another
    // image is shown.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, 0);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image, 0);
}

// Hides all the images and then shows at most one. A disabled item without a disabled image, or a
// selected one without a selected image, falls back to the normal image; if that is missing too,
// nothing is shown.
void MenuItemSprite::updateImagesVisibility() {
    if (_normalImage) _normalImage->setVisible(false);
    if (_selectedImage) _selectedImage->setVisible(false);
    if (_disabledImage) _disabledImage->setVisible(false);
    if (!_enabled) {
        if (_disabledImage) {
            _disabledImage->setVisible(true);
        } else if (_normalImage) {
            _normalImage->setVisible(true);
        }
    } else if (_selected && _selectedImage) {
        _selectedImage->setVisible(true);
    } else if (_normalImage) {
        _normalImage->setVisible(true);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    // Runs after the base call so that the image is chosen from the flags as that call leaves
    // them; unselected and setEnabled keep the same order.
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- MenuItemImage ---

MenuItemImage* MenuItemImage::create() {
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& callback) {
    return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback) {
    auto* item = new MenuItemImage();
    if (item->initWithNormalImage(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    MenuItemImage* item = create(normal, selected, disabled, ccMenuCallback());
    if (item) item->setTarget(target, selector);
    return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const ccMenuCallback& callback) {
    _normalFile = normal;
    _selectedFile = selected;
    _disabledFile = disabled;
    // An empty file name means no sprite for that state, and the null is passed on as an empty
    // slot.
    Node* n = normal.empty() ? nullptr : Sprite::create(normal);
    Node* s = selected.empty() ? nullptr : Sprite::create(selected);
    Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return initWithNormalSprite(n, s, d, callback);
}

void MenuItemImage::setNormalImageFile(const std::string& file) {
    // The name is stored whether or not a sprite can be made from it. If Sprite::create gives
    // null, the old image is removed and the slot stays empty; the other two file setters work the
    // same way.
    _normalFile = file;
    setNormalImage(Sprite::create(file));
}

void MenuItemImage::setSelectedImageFile(const std::string& file) {
    _selectedFile = file;
    setSelectedImage(Sprite::create(file));
}

void MenuItemImage::setDisabledImageFile(const std::string& file) {
    _disabledFile = file;
    setDisabledImage(Sprite::create(file));
}

void MenuItemImage::dumpProperties(DumpWriter& out) const {
    MenuItemSprite::dumpProperties(out);
    // Reports the normal image's file name whichever image is showing.
    out.add("image", _normalFile);
}

} // namespace engine
