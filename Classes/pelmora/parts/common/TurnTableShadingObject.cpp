#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"

namespace {
const engine::Color3B kShade(128, 128, 128);
} // namespace

TurnTableShadingObject* TurnTableShadingObject::create(engine::Node* picture) {
    auto* object = engine::createAutoreleased<TurnTableShadingObject>();
    if (object && picture) {
        object->_picture = picture;
        object->addChild(picture);
        object->setCascadeOpacityEnabled(true);
    }
    return object;
}

void TurnTableShadingObject::setShaded(bool shaded) {
    _shaded = shaded;
    if (_picture) _picture->setColor(shaded ? kShade : engine::Color3B::WHITE);
}
