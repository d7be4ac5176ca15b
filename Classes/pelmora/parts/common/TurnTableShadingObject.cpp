/*
 * Keeps one picture node as a child and darkens it by setting its node colour, which replaces any
 * tint the picture had. Shading and blinking act on the body set last and do nothing without one.
 */
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/parts/prince/EmotionalPrince.h"

TurnTableShadingObject* TurnTableShadingObject::create() {
    return engine::createAutoreleased<TurnTableShadingObject>();
}

TurnTableShadingObject* TurnTableShadingObject::create(engine::Node* body) {
    auto* object = create();
    if (object) {
        // Opacity set on the object now reaches the body too.
        object->setCascadeOpacityEnabled(true);
        object->setBodyObject(body);
    }
    return object;
}

void TurnTableShadingObject::setBodyObject(engine::Node* body) {
    // Without this return, setting the same body again would remove it first and could free it
    // before addChild.
    if (_bodyObject == body) return;
    if (_bodyObject) _bodyObject->removeFromParent();
    _bodyObject = body;
    if (_bodyObject) addChild(_bodyObject, 1);
}

void TurnTableShadingObject::updateShade(float shade) {
    if (!_bodyObject) return;
    const float x = std::clamp(shade, 0.0f, 1.0f);
    // A shade of 0.25 gives 0.75 * 255 = 191.25, so grey 191.
    const auto grey = static_cast<unsigned char>(std::lround((1.0f - x) * 255.0f));
    _bodyObject->setColor(engine::Color3B(grey, grey, grey));
}

void TurnTableShadingObject::startBlinking() {
    if (auto* prince = dynamic_cast<EmotionalPrince*>(_bodyObject)) prince->startBlinking();
}

void TurnTableShadingObject::stopBlinking() {
    if (auto* prince = dynamic_cast<EmotionalPrince*>(_bodyObject)) prince->stopBlinking();
}
