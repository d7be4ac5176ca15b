/*
 * Turns parsed JSON maps into description objects and back, and builds engine nodes from the
 * widget tree. Each description class pairs setup, which reads a ValueMap, with putBack, which
 * writes one under the same keys, so a key changed in one has to change in the other. The
 * containers own their parts through RefPtr and hand each element map down to the part's own
 * setup. A widget has to be set up before createNode walks it: that method picks the engine class
 * by the widget's class name, attaches the node to the parent and recurses into the children.
 */
#include "Classes/zelklib/network/ConfigWidget.h"

#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/utils/DictUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

using engine::Value;
using engine::ValueMap;

std::string str(const ValueMap& m, const char* k) {
    return DictUtil::asString(m, k);
}
int integer(const ValueMap& m, const char* k) {
    return DictUtil::asInt(m, k);
}
float real(const ValueMap& m, const char* k) {
    return DictUtil::asFloat(m, k);
}
// Keeps the low eight bits and does not clamp: 300 becomes 44 and -1 becomes 255.
unsigned char byte(const ValueMap& m, const char* k) {
    return static_cast<unsigned char>(DictUtil::asInt(m, k) & 0xFF);
}
// The button fields that the view items and the menu items both carry.
template <class Item> void readButton(Item& item, const ValueMap& m) {
    // Item may be any type with these five members; the keys here and in buttonMap have to stay
    // the same for a description to survive a round trip.
    item.img = str(m, "img");
    item.hImg = str(m, "hImg");
    item.label = str(m, "label");
    item.cmd = str(m, "cmd");
    item.cmdID = integer(m, "cmdID");
}
template <class Item> ValueMap buttonMap(const Item& item) {
    return {{"img", Value(item.img)},
            {"hImg", Value(item.hImg)},
            {"label", Value(item.label)},
            {"cmd", Value(item.cmd)},
            {"cmdID", Value(item.cmdID)}};
}
// Folds whatever is not 1 or 2 to 0, so 3 and -1 both give 0. makeLabel casts the stored number
// straight to an engine enum and relies on this range.
int alignment(int a) {
    return a == 1 || a == 2 ? a : 0;
}

// The element maps of a list member; a member of another kind gives none.
std::vector<ValueMap> maps(const ValueMap& m, const char* k) {
    // The result holds copies of the element maps, so callers may loop over it without depending
    // on the source map.
    std::vector<ValueMap> out;
    auto it = m.find(k);
    // A missing list is a normal case and stays silent; only a member of the wrong kind is logged.
    if (it == m.end()) return out;
    if (it->second.getType() != Value::Type::VECTOR) {
        engine::log(engine::LogLevel::Warn, "description: \"%s\" is not a list", k);
        return out;
    }
    for (const Value& v : it->second.asValueVector())
        out.push_back(v.asValueMap());
    return out;
}

// Picks the factory by fontKind. The alignments are cast unchecked, so code that assigns the
// public fields directly has to keep them within 0 to 2.
engine::Label* makeLabel(const ConfigWidgetOptions& o) {
    const auto h = static_cast<engine::TextHAlignment>(o.hAlignment);
    const auto v = static_cast<engine::TextVAlignment>(o.vAlignment);
    if (o.fontKind == 1)
        return engine::Label::createWithTTF(o.label, o.fontName, o.fontSize, engine::Size(o.w, o.h), h, v);
    // A bitmap font takes the font name before the text, and neither font size, height nor
    // vertical alignment is passed. The width loses its fraction: 120.7 goes in as 120.
    if (o.fontKind == 2)
        return engine::Label::createWithBMFont(o.fontName, o.label, h, static_cast<int>(o.w),
                                               engine::Vec2(0, 0));
    return engine::Label::createWithSystemFont(o.label, o.fontName, o.fontSize, engine::Size(o.w, o.h), h, v);
}

} // namespace

// --- options and command ---

void ConfigWidgetOptions::setup(const ValueMap& m) {
    // An empty map leaves the object untouched, so a new one keeps its member defaults. With any
    // other map every field is assigned from its lookup, whether or not the key is there.
    if (m.empty()) return;
    className = str(m, "className");
    name = str(m, "name");
    x = real(m, "x");
    y = real(m, "y");
    w = real(m, "w");
    h = real(m, "h");
    anchorX = real(m, "anchorX");
    anchorY = real(m, "anchorY");
    scaleX = real(m, "scaleX");
    scaleY = real(m, "scaleY");
    // Some keys are spelled unlike their fields ("ZOrder", "blinkingtime", "fadeintime"), and the
    // highlight image is "himg" here but "hImg" in the button items. putBack writes the same
    // spellings.
    zOrder = integer(m, "ZOrder");
    tag = integer(m, "tag");
    colorR = byte(m, "colorR");
    colorG = byte(m, "colorG");
    colorB = byte(m, "colorB");
    colorA = byte(m, "colorA");
    // Zero alpha is read as opaque, so a description cannot ask for a fully transparent colour.
    // The test follows the masking in byte: 256 is cut to 0 and then also ends as 255.
    if (colorA == 0) colorA = 255;
    img = str(m, "img");
    himg = str(m, "himg");
    dimg = str(m, "dimg");
    menuKind = integer(m, "menuKind");
    label = str(m, "label");
    fontName = str(m, "fontName");
    fontSize = real(m, "fontSize");
    // Zero and negative sizes fall back to the same 28 as the member default.
    if (fontSize <= 0) fontSize = 28;
    fontKind = integer(m, "fontKind");
    hAlignment = alignment(integer(m, "hAlignment"));
    vAlignment = alignment(integer(m, "vAlignment"));
    blinkingTime = real(m, "blinkingtime");
    fadeInTime = real(m, "fadeintime");
}

// Writes every key, even for fields at their defaults, so the result is never empty and setup will
// not skip it. The alignments are folded again because the public fields may have been changed
// since setup.
ValueMap ConfigWidgetOptions::putBack() {
    return {
        {"className", Value(className)},
        {"name", Value(name)},
        {"x", Value(x)},
        {"y", Value(y)},
        {"w", Value(w)},
        {"h", Value(h)},
        {"anchorX", Value(anchorX)},
        {"anchorY", Value(anchorY)},
        {"scaleX", Value(scaleX)},
        {"scaleY", Value(scaleY)},
        {"ZOrder", Value(zOrder)},
        {"tag", Value(tag)},
        // Bytes: the JSON writer leaves them out.
        {"colorR", Value(colorR)},
        {"colorG", Value(colorG)},
        {"colorB", Value(colorB)},
        {"colorA", Value(colorA)},
        {"img", Value(img)},
        {"himg", Value(himg)},
        {"dimg", Value(dimg)},
        {"menuKind", Value(menuKind)},
        {"label", Value(label)},
        {"fontName", Value(fontName)},
        {"fontSize", Value(fontSize)},
        {"fontKind", Value(fontKind)},
        {"hAlignment", Value(alignment(hAlignment))},
        {"vAlignment", Value(alignment(vAlignment))},
        {"blinkingtime", Value(blinkingTime)},
        {"fadeintime", Value(fadeInTime)},
    };
}

void ConfigWidgetCmd::setup(const ValueMap& m) {
    if (m.empty()) return;
    cmdName = str(m, "cmdName");
    cmdID = integer(m, "cmdID");
}

ValueMap ConfigWidgetCmd::putBack() {
    return {{"cmdName", Value(cmdName)}, {"cmdID", Value(cmdID)}};
}

// --- widget tree ---

ConfigWidget* ConfigWidget::create() {
    auto* w = new ConfigWidget();
    if (!w->init()) {
        // Plain delete is right here, as no one else holds the object yet. After autorelease the
        // pool owns the creation reference, and a caller that keeps the widget has to retain it.
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

ConfigWidget* ConfigWidget::createWithFile(const std::string& path) {
    auto* w = new ConfigWidget();
    if (!w->initWithFile(path)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

// Replaces the whole subtree: options, command and children from an earlier setup are dropped even
// if the new map lacks them. Only an empty map leaves the old state in place.
void ConfigWidget::setup(const ValueMap& m) {
    if (m.empty()) return;
    m_className = str(m, "classname");
    m_name = str(m, "name");
    m_options = nullptr;
    if (DictUtil::hasDataForKey(m, "options")) {
        m_options = engine::RefPtr<ConfigWidgetOptions>(new ConfigWidgetOptions());
        // The RefPtr took a reference of its own, so this gives up the one from new (count 1, then
        // 2, then 1) and leaves the RefPtr as sole owner. The same pattern is used for every part
        // built in this file.
        m_options->release();
        m_options->setup(m.at("options").asValueMap());
    }
    m_cmd = nullptr;
    if (DictUtil::hasDataForKey(m, "cmd")) {
        m_cmd = engine::RefPtr<ConfigWidgetCmd>(new ConfigWidgetCmd());
        m_cmd->release();
        m_cmd->setup(m.at("cmd").asValueMap());
    }
    m_children.clear();
    // Recurses depth first. An empty element map still adds a blank child, so positions in
    // m_children match those in the list.
    for (const ValueMap& c : maps(m, "children")) {
        engine::RefPtr<ConfigWidget> child(new ConfigWidget());
        child->release();
        child->setup(c);
        m_children.push_back(child);
    }
}

// Parts that are not there are left out and not written as empty maps, so setup reads them back as
// null options, null command or no children.
ValueMap ConfigWidget::putBack() {
    ValueMap m{{"classname", Value(m_className)}, {"name", Value(m_name)}};
    if (m_options) m["options"] = Value(m_options->putBack());
    if (m_cmd) m["cmd"] = Value(m_cmd->putBack());
    if (!m_children.empty()) {
        engine::ValueVector list;
        for (const auto& c : m_children)
            list.emplace_back(c->putBack());
        m["children"] = Value(std::move(list));
    }
    return m;
}

// Returns null for an unknown class name, for an Image, Label or Button without options, and when
// the engine object could not be made. With a null parent the node is built but attached to
// nothing.
engine::Node* ConfigWidget::createNode(engine::Node* parent) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const ConfigWidgetOptions* o = m_options.get();
    engine::Node* node = nullptr;

    if (m_className == "Layer" || m_className == "LayerColor") {
        if (o) {
            // Both sides have to be nonzero for the given size to count: w 300 with h 0 yields the
            // full visible size, not a 300 wide layer.
            engine::Size size = o->w != 0 && o->h != 0 ? engine::Size(o->w, o->h) : visible;
            auto* layer = engine::LayerColor::create(
                engine::Color4B(o->colorR, o->colorG, o->colorB, o->colorA), size.width, size.height);
            layer->setAnchorPoint(engine::Vec2(o->anchorX, o->anchorY));
            layer->setPosition(engine::Vec2(o->x, o->y));
            layer->setScaleX(o->scaleX);
            layer->setScaleY(o->scaleY);
            if (parent) parent->addChild(layer, o->zOrder, o->tag);
            node = layer;
        } else {
            // A layer without options becomes an opaque black one, centred and as large as the
            // visible area.
            auto* layer =
                engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), visible.width, visible.height);
            layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            layer->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
            if (parent) parent->addChild(layer);
            node = layer;
        }
    } else if (m_className == "Image" && o) {
        if (engine::Sprite* sprite = ImageManager::createSprite(o->img)) {
            sprite->setAnchorPoint(engine::Vec2(o->anchorX, o->anchorY));
            sprite->setPosition(engine::Vec2(o->x, o->y));
            sprite->setScaleX(o->scaleX);
            sprite->setScaleY(o->scaleY);
            // Fading in wins over blinking: with both times set, only the fade runs. Opacity
            // starts at 0 so that the sprite does not show at full strength before the action
            // takes hold.
            if (o->fadeInTime > 0) {
                sprite->setOpacity(0);
                sprite->runAction(engine::FadeIn::create(o->fadeInTime));
            } else if (o->blinkingTime > 0) {
                // One blink takes the whole blinkingTime: 1.0 means half a second in and half a
                // second out, repeated without end.
                sprite->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeIn::create(o->blinkingTime / 2),
                                             engine::FadeOut::create(o->blinkingTime / 2), nullptr)));
            }
            if (parent) parent->addChild(sprite, o->zOrder, o->tag);
            node = sprite;
        }
    } else if (m_className == "Label" && o) {
        if (engine::Label* label = makeLabel(*o)) {
            label->setAnchorPoint(engine::Vec2(o->anchorX, o->anchorY));
            label->setPosition(engine::Vec2(o->x, o->y));
            label->setTextColor(engine::Color4B(o->colorR, o->colorG, o->colorB, o->colorA));
            if (parent) parent->addChild(label, o->zOrder, o->tag);
            node = label;
        }
    } else if (m_className == "Button" && o) {
        const engine::Vec2 anchor(o->anchorX, o->anchorY);
        const engine::Vec2 position(o->x, o->y);
        engine::MenuItem* item = nullptr;
        if (o->menuKind == 1) {
            engine::Label* label = makeLabel(*o);
            if (label) {
                label->setAnchorPoint(anchor);
                label->setPosition(position);
                label->setScaleX(o->scaleX);
                label->setScaleY(o->scaleY);
            }
            item = engine::MenuItemLabel::create(label);
        } else if (o->menuKind == 2) {
            // This kind takes only its text from the font and colour options; the colour is fixed
            // to white.
            auto* font = engine::MenuItemFont::create(o->label);
            font->setColor(engine::Color3B(255, 255, 255));
            item = font;
        } else {
            item = engine::MenuItemImage::create(o->img, o->himg, o->dimg);
        }
        if (item) {
            item->setAnchorPoint(anchor);
            item->setPosition(position);
            // A menu item needs a Menu around it. With the menu at the origin, the item's position
            // counts as if it sat directly in the parent, while the z-order and tag go to the
            // menu.
            engine::Menu* menu = engine::Menu::createWithItem(item);
            menu->setPosition(engine::Vec2(0, 0));
            if (parent) parent->addChild(menu, o->zOrder, o->tag);
            node = menu;
        }
    }

    // Children are built only once their parent node exists, and each attaches itself. A child
    // that gives null takes its own subtree with it, but its siblings are still built. Under a
    // Button they hang on the menu, not on the item.
    if (node)
        for (const auto& c : m_children)
            c->createNode(node);
    return node;
}

// --- view layout and global menu ---

void ConfigViewItem::setup(const ValueMap& m) {
    if (m.empty()) return;
    readButton(*this, m);
    type = integer(m, "type");
    x = real(m, "x");
    y = real(m, "y");
    w = real(m, "w");
    h = real(m, "h");
}

ValueMap ConfigViewItem::putBack() {
    ValueMap m = buttonMap(*this);
    // insert does not replace existing keys; the button keys and these five do not overlap, so
    // nothing is lost.
    m.insert({{"type", Value(type)}, {"x", Value(x)}, {"y", Value(y)}, {"w", Value(w)}, {"h", Value(h)}});
    return m;
}

void ConfigViewLayout::setup(const ValueMap& m) {
    if (m.empty()) return;
    // A map that has other keys but no "viewLayout" empties the layout, whereas an empty map has
    // already returned above.
    m_items.clear();
    for (const ValueMap& e : maps(m, "viewLayout")) {
        engine::RefPtr<ConfigViewItem> item(new ConfigViewItem());
        item->release();
        item->setup(e);
        m_items.push_back(item);
    }
}

ValueMap ConfigViewLayout::putBack() {
    // An empty layout gives an empty map, which setup ignores: passing it to a layout that already
    // has items leaves those items there.
    if (m_items.empty()) return {};
    engine::ValueVector list;
    for (const auto& i : m_items)
        list.emplace_back(i->putBack());
    return {{"viewLayout", Value(std::move(list))}};
}

void ConfigMenuItem::setup(const ValueMap& m) {
    if (m.empty()) return;
    readButton(*this, m);
}

ValueMap ConfigMenuItem::putBack() {
    return buttonMap(*this);
}

// Follows the same rules as the view layout: an empty map changes nothing, and any other map
// replaces the background and all entries.
void ConfigGlobalMenu::setup(const ValueMap& m) {
    if (m.empty()) return;
    m_background = str(m, "mainMenuBackground");
    m_entries.clear();
    for (const ValueMap& e : maps(m, "mainMenuList")) {
        engine::RefPtr<ConfigMenuItem> item(new ConfigMenuItem());
        item->release();
        item->setup(e);
        m_entries.push_back(item);
    }
}

ValueMap ConfigGlobalMenu::putBack() {
    // The background is written even when blank, so the map is never empty and setup, given it,
    // does clear old entries.
    ValueMap m{{"mainMenuBackground", Value(m_background)}};
    if (!m_entries.empty()) {
        engine::ValueVector list;
        for (const auto& e : m_entries)
            list.emplace_back(e->putBack());
        m["mainMenuList"] = Value(std::move(list));
    }
    return m;
}

// --- shop item ---

ConfigShopItem::ConfigShopItem(const ValueMap& map) {
    // During construction the virtual call reaches this class's own setup, not an override in a
    // derived class. The check keeps the member defaults, such as 50000 for gl, when the map is
    // empty.
    if (!map.empty()) setup(map);
}

// Resets by assigning a fresh object, which brings all fields back to their member defaults;
// fields added by a derived class are not touched.
bool ConfigShopItem::init() {
    *this = ConfigShopItem();
    return true;
}

// Unlike the other setups this one does not skip an empty map: every field is overwritten by its
// lookup. The constructor does that check itself.
void ConfigShopItem::setup(const ValueMap& m) {
    i = str(m, "i");
    gn = str(m, "gn");
    gt = str(m, "gt");
    gf = str(m, "gf");
    gp = real(m, "gp");
    s = integer(m, "s");
    n = str(m, "n");
    t = str(m, "t");
    p = integer(m, "p");
    f = str(m, "f");
    gc = integer(m, "gc");
    gu = str(m, "gu");
    gl = integer(m, "gl");
    hu = str(m, "hu");
}

ValueMap ConfigShopItem::putBack() {
    return {{"i", Value(i)},   {"gn", Value(gn)}, {"gt", Value(gt)}, {"gf", Value(gf)}, {"gp", Value(gp)},
            {"s", Value(s)},   {"n", Value(n)},   {"t", Value(t)},   {"p", Value(p)},   {"f", Value(f)},
            {"gc", Value(gc)}, {"gu", Value(gu)}, {"gl", Value(gl)}, {"hu", Value(hu)}};
}
