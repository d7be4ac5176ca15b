/*
 * Sets up a node sized to the window and a variant that fills its rectangle with one colour. The
 * colour initialisers funnel into the one taking a width and height, which writes the inherited
 * Node colour, opacity and size. Node's canvas visit later calls paint, which reads the displayed
 * values, with any cascaded parent tint applied.
 */
#include "engine/scene/Layer.h"

#include <cstdio>

#include "engine/renderer/NodePaint.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace engine {

Layer::Layer() {
    // With this flag Node puts the layer's origin at its position, while scale and rotation still
    // pivot on the centre anchor. A 960 by 640 layer at (0, 0) spans 0 to 960 across, not -480 to
    // 480.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Layer::getDescription() const {
    return "<Layer | Tag = " + std::to_string(_tag) + ">";
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return true;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
void Layer::onKeyPressed(int, Event*) {}
void Layer::onKeyReleased(int, Event*) {}

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call is qualified because a virtual init() would reach LayerColor::init, which leads
    // back here without end. It also sets the window size, so the requested size has to be set
    // after it.
    if (!Layer::init()) return false;
    _displayedColor = _realColor = Color3B(color.r, color.g, color.b);
    _displayedOpacity = _realOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) {
    setContentSize(Size(w, _contentSize.height));
}
void LayerColor::changeHeight(float h) {
    setContentSize(Size(_contentSize.width, h));
}
void LayerColor::changeWidthAndHeight(float w, float h) {
    setContentSize(Size(w, h));
}

void LayerColor::dumpProperties(DumpWriter& out) const {
    char buf[16];
    // The layer's own colour, without parent tint or alpha. Seven characters and the terminator
    // fit the buffer.
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", _realColor.r, _realColor.g, _realColor.b);
    out.add("color", buf);
}

// The rectangle starts at the node's origin because paintVisit has already pushed the transform.
void LayerColor::paint(Canvas& canvas) {
    paintSolidRect(canvas, Rect(Vec2::ZERO, _contentSize),
                   paintColor(_displayedColor, _displayedOpacity, false), _blendFunc);
}

} // namespace engine
