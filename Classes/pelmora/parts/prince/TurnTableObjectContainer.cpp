#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"

TurnTableObjectContainer* TurnTableObjectContainer::create() {
    return engine::createAutoreleased<TurnTableObjectContainer>();
}

void TurnTableObjectContainer::setBodyObject(TurnTableShadingObject* body) {
    if (_body == body) return;
    if (_body) _body->removeFromParent();
    _body = body;
    if (_body) addChild(_body);
}
