#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"

TurnTableObjectContainer* TurnTableObjectContainer::create() {
    return engine::createAutoreleased<TurnTableObjectContainer>();
}

void TurnTableObjectContainer::setBodyObject(TurnTableShadingObject* body) {
    // The same body again is removed and added back: held meanwhile, or its removal could
    // free it before it is added.
    engine::RefPtr<TurnTableShadingObject> keep(body);
    if (_body) _body->removeFromParent();
    _body = body;
    if (_body) addChild(_body);
}
